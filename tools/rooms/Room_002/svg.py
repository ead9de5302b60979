"""Small helpers for writing the room's flat-vector SVGs (renderer subset only)."""
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import f, attrs, group, lingrad, radgrad, svg, outlined, glyph_writer  # noqa: E402,F401

CREAM = "#F6EADB"; CREAM_D = "#EADAC5"; CREAM_DD = "#DCC7AE"
BLUSH = "#E4B9A0"; BLUSH_D = "#D4A28A"; BLUSH_L = "#EFCDB8"
TERRA = "#C7785E"; TERRA_D = "#AC624B"; TERRA_L = "#D8917A"
MAHOG = "#8C4B3C"; MAHOG_D = "#6F392E"; MAHOG_L = "#A7604F"
GILT = "#E9C46A"; GILT_D = "#C9A04A"; GILT_L = "#F5DE9E"
OUT = "#4A2B22"
WHITE = "#FFFDF8"
GLAZE = {"blue": "#3D6FA8", "pink": "#E68FB3", "red": "#C0392B",
         "green": "#4E9A5B", "purple": "#7D4E9E", "yellow": "#E8B730"}

st, rect, circle, ellipse, path, line, poly = outlined(OUT)


# Letter and digit shapes drawn as strokes in a 100 x 100 box.
GLYPHS = {
    "G": "M73 31 C66 21 58 18 50 18 C33 18 22 32 22 50 C22 68 33 82 50 82 C62 82 72 75 75 64 L75 54 L56 54",
    "R": "M32 82 L32 18 L55 18 C68 18 74 26 74 35 C74 45 67 51 55 51 L32 51 M53 51 L73 82",
    "L": "M35 18 L35 82 L70 82",
    "O": "M50 18 C32 18 23 33 23 50 C23 67 32 82 50 82 C68 82 77 67 77 50 C77 33 68 18 50 18 Z",
    "S": "M70 29 C64 20 56 18 49 18 C37 18 29 25 29 34 C29 45 40 48 50 50 C61 52 72 56 72 67 C72 77 62 82 51 82 C42 82 33 79 28 70",
    "W": "M18 20 L34 82 L50 36 L66 82 L82 20",
    "2": "M31 34 C32 23 41 17 51 17 C63 17 70 25 70 35 C70 48 56 57 46 66 L31 82 L72 82",
    "3": "M31 27 C36 20 43 17 51 17 C62 17 69 24 69 33 C69 43 61 48 50 49 C62 49 72 55 72 66 C72 77 62 83 50 83 C41 83 34 79 29 73",
}


glyph = glyph_writer(GLYPHS)


def clover(cx, cy, r, fill, sw=None, stroke=OUT):
    """A four-leaf clover of four heart-shaped leaves around (cx, cy); r is a leaf's length."""
    k = lambda v: f(v * r)
    d = ("M0 0 C%s %s %s %s %s %s C%s %s %s %s 0 %s C%s %s %s %s %s %s C%s %s %s %s 0 0 Z" % (
        k(-0.15), k(-0.45), k(-0.95), k(-0.55), k(-0.55), k(-1.0),
        k(-0.3), k(-1.2), k(-0.02), k(-1.1), k(-0.86),
        k(0.02), k(-1.1), k(0.3), k(-1.2), k(0.55), k(-1.0),
        k(0.95), k(-0.55), k(0.15), k(-0.45)))
    out = []
    for ang in (45, 135, 225, 315):
        a = dict(d=d, fill=fill, transform="translate(%s %s) rotate(%d)" % (f(cx), f(cy), ang))
        if sw:
            a.update(st(sw, stroke))
        out.append("<path %s/>" % attrs(**a))
    return "".join(out)
