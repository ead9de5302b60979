"""Room 9's palette (polished gold and mahogany), its digits and file writer; the shape
writers are svgkit's fixed() set."""
import os
import sys

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from svgkit import fixed  # noqa: E402

GOLD = "#F5D98B"
BRONZE = "#C9942F"
MAHOGANY = "#8A5A2B"
DARK = "#4D2E1A"
IVORY = "#E8E0CC"
RED = "#B23A2E"
INK = "#3b2a20"
SILVER = "#C9CDD2"
YELLOW, BLUE, GREEN, DRED = "#E8C12E", "#2F6DAE", "#3E8E4F", "#C23B2E"
SW, svg, rect, circ, ell, path, line, g = fixed(INK)


# Digits drawn as strokes in a 0..40 x 0..60 box.
DIGITS = {
    "2": "M4 14 Q6 2 20 2 Q36 2 36 16 Q36 26 24 34 L4 58 L38 58",
    "8": "M20 2 Q4 2 4 15 Q4 28 20 29 Q36 28 36 15 Q36 2 20 2 Z M20 29 Q2 31 2 44 Q2 58 20 58 Q38 58 38 44 Q38 31 20 29 Z",
    "1": "M10 12 L22 2 L22 58 M10 58 L34 58",
    "3": "M4 8 Q14 0 24 2 Q36 6 34 17 Q32 28 18 29 Q36 30 37 43 Q37 58 20 58 Q8 58 3 50",
}


def digit(ch, x, y, h, color=INK, w=None):
    s = h / 60.0
    sw = w if w is not None else 8 / s
    return ('<g transform="translate(%g %g) scale(%g)"><path d="%s" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-linecap="round" stroke-linejoin="round"/></g>' % (x, y, s, DIGITS[ch], color, sw))


def write(root, rel, text):
    p = os.path.join(root, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as fh:
        fh.write(text)
