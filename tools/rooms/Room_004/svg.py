"""Small helpers for writing room 4's flat-vector SVGs (the renderer's subset only)."""
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import f, attrs, group, lingrad, radgrad, svg, outlined, glyph_writer  # noqa: E402,F401

WINE = "#5A1F2B"; WINE_D = "#461520"; WINE_L = "#6E2A37"
CLARET = "#8E3B46"; CLARET_D = "#722C37"; CLARET_L = "#A9525D"
GOLD = "#D9B36C"; GOLD_D = "#B38E4C"; GOLD_L = "#EDD3A0"
IVORY = "#F1E4C8"; IVORY_D = "#DDCBA8"
UMBER = "#6E5A44"; UMBER_D = "#56452F"; UMBER_L = "#87705A"
OUT = "#2E2320"
STEEL = "#7C8087"; STEEL_D = "#5E626A"; STEEL_L = "#A3A7AD"
SKIN = "#EBC6A4"; SKIN_D = "#D3A784"
GLASS = "#BFD3D6"

st, rect, circle, ellipse, path, line, poly = outlined(OUT)


# Digit shapes drawn as strokes in a 100 x 100 box.
GLYPHS = {
    "0": "M50 16 C33 16 26 32 26 50 C26 68 33 84 50 84 C67 84 74 68 74 50 C74 32 67 16 50 16 Z",
    "3": "M31 27 C36 20 43 17 51 17 C62 17 69 24 69 33 C69 43 61 48 50 49 C62 49 72 55 72 66 C72 77 62 83 50 83 C41 83 34 79 29 73",
    "4": "M62 84 L62 16 L24 64 L78 64",
    "6": "M68 22 C62 17 56 16 51 16 C35 16 27 32 27 52 C27 72 36 84 51 84 C64 84 72 75 72 63 C72 51 64 44 52 44 C40 44 30 51 27 60",
}


glyph = glyph_writer(GLYPHS)


def at(items, x, y, s=None, rot=None):
    """Items drawn around (0, 0) placed at (x, y), optionally scaled and rotated."""
    t = "translate(%s %s)" % (f(x), f(y))
    if rot:
        t += " rotate(%s)" % f(rot)
    if s:
        t += " scale(%s)" % f(s)
    return group(items, transform=t)
