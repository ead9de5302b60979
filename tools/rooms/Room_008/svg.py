"""Room 8's palette and its own stroke lettering; the shape writers are svgkit's tenths() set."""
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import tenths  # noqa: E402

WALNUT = "#4B3A2F"; WALNUT_D = "#3A2C23"; WALNUT_L = "#5E4A3C"
BRASS = "#A0743F"; BRASS_D = "#7E5A2F"
GOLD = "#D4A45A"; IVORY = "#F0DDB5"; IVORY_D = "#DCC69A"
OXBLOOD = "#7E2E24"; OXBLOOD_D = "#5E211A"; HIGH = "#E8C98F"
OUT = "#2A1F19"
STEEL = "#8A8F96"; STEEL_D = "#62666C"; STEEL_L = "#B9BDC2"
RED = "#C23B2E"; BLUE = "#2F6DAE"; GREEN = "#3E8E4F"; YELLOW = "#E3B52F"


n, svg, rect, circle, ellipse, path, poly, line, group = tenths(OUT)


# Digit strokes in a 60 x 100 box (the same hand as the shared puzzle kit).
DIGITS = {
    "0": '<ellipse cx="30" cy="50" rx="25" ry="45"/>',
    "1": '<path d="M14 22 L34 5 L34 96"/>',
    "2": '<path d="M7 27 C7 -2 55 -2 55 27 C55 52 8 68 6 95 L57 95"/>',
    "3": '<path d="M8 14 C20 -2 54 1 53 25 C52 42 38 47 27 47 C40 47 57 53 56 73 C55 100 14 102 5 84"/>',
    "4": '<path d="M44 96 L44 5 L5 68 L59 68"/>',
    "5": '<path d="M53 5 L14 5 L10 46 C24 37 57 37 57 67 C57 100 15 102 5 84"/>',
    "6": '<path d="M50 10 C30 -2 6 12 6 57 C6 102 55 102 55 68 C55 38 12 38 7 60"/>',
    "7": '<path d="M5 5 L56 5 L22 96"/>',
    "8": '<ellipse cx="30" cy="26" rx="21" ry="21"/><ellipse cx="30" cy="71" rx="25" ry="24"/>',
    "9": '<path d="M10 90 C30 102 54 88 54 43 C54 -2 5 -2 5 31 C5 62 47 62 53 40"/>',
}


def digits(text, cx, cy, height, color, stroke=13):
    s = height / 100.0
    adv = 70 * s
    total = adv * len(text) - 10 * s
    x0 = cx - total / 2
    out = []
    for i, ch in enumerate(text):
        out.append('<g transform="translate(%.1f %.1f) scale(%.4f)" fill="none" stroke="%s" '
                   'stroke-width="%s" stroke-linecap="round" stroke-linejoin="round">%s</g>'
                   % (x0 + i * adv, cy - height / 2, s, color, n(stroke), DIGITS[ch]))
    return "".join(out)


ROMAN = ["XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"]


def roman(text, cx, cy, h, color, sw):
    """Roman numerals as strokes, h px tall, centred at (cx, cy)."""
    widths = {"I": 0.18, "V": 0.6, "X": 0.6}
    gap = 0.12
    total = sum(widths[c] for c in text) * h + gap * h * (len(text) - 1)
    x = cx - total / 2
    top, bot = cy - h / 2, cy + h / 2
    out = []
    for c in text:
        w = widths[c] * h
        if c == "I":
            out.append(line(x + w / 2, top, x + w / 2, bot, color, sw))
        elif c == "V":
            out.append(path("M%s %s L%s %s L%s %s" % (n(x), n(top), n(x + w / 2), n(bot), n(x + w), n(top)),
                            "none", sw, color))
        else:
            out.append(line(x, top, x + w, bot, color, sw))
            out.append(line(x + w, top, x, bot, color, sw))
        x += w + gap * h
    return "".join(out)


def polar(cx, cy, r, hour):
    a = math.radians(hour * 30 - 90)
    return cx + r * math.cos(a), cy + r * math.sin(a)
