"""Small SVG helpers for room 9's art: polished gold and mahogany, flat vector."""
import os

GOLD = "#F5D98B"
BRONZE = "#C9942F"
MAHOGANY = "#8A5A2B"
DARK = "#4D2E1A"
IVORY = "#E8E0CC"
RED = "#B23A2E"
INK = "#3b2a20"
SILVER = "#C9CDD2"
YELLOW, BLUE, GREEN, DRED = "#E8C12E", "#2F6DAE", "#3E8E4F", "#C23B2E"
SW = 'stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"' % INK


def svg(w, h, body):
    return ('<?xml version="1.0" encoding="utf-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def rect(x, y, w, h, fill, rx=0, stroke=True, extra=""):
    s = SW if stroke else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s %s/>' % (x, y, w, h, rx, fill, s, extra)


def circ(cx, cy, r, fill, stroke=True, extra=""):
    s = SW if stroke else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s %s/>' % (cx, cy, r, fill, s, extra)


def ell(cx, cy, rx, ry, fill, stroke=True, extra=""):
    s = SW if stroke else ""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s %s/>' % (cx, cy, rx, ry, fill, s, extra)


def path(d, fill="none", stroke=True, extra=""):
    s = SW if stroke else ""
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, s, extra)


def line(x1, y1, x2, y2, color=INK, w=5, extra=""):
    return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round" %s/>'
            % (x1, y1, x2, y2, color, w, extra))


def g(body, tx=0, ty=0, s=1, rot=0, extra=""):
    t = "translate(%g %g)" % (tx, ty)
    if rot:
        t += " rotate(%g)" % rot
    if s != 1:
        t += " scale(%g)" % s
    return '<g transform="%s" %s>%s</g>' % (t, extra, body)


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
