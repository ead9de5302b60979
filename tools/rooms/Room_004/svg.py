"""Small helpers for writing room 4's flat-vector SVGs (the renderer's subset only)."""
import math

WINE = "#5A1F2B"; WINE_D = "#461520"; WINE_L = "#6E2A37"
CLARET = "#8E3B46"; CLARET_D = "#722C37"; CLARET_L = "#A9525D"
GOLD = "#D9B36C"; GOLD_D = "#B38E4C"; GOLD_L = "#EDD3A0"
IVORY = "#F1E4C8"; IVORY_D = "#DDCBA8"
UMBER = "#6E5A44"; UMBER_D = "#56452F"; UMBER_L = "#87705A"
OUT = "#2E2320"
STEEL = "#7C8087"; STEEL_D = "#5E626A"; STEEL_L = "#A3A7AD"
SKIN = "#EBC6A4"; SKIN_D = "#D3A784"
GLASS = "#BFD3D6"

def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def st(sw=5, stroke=OUT):
    return dict(stroke=stroke, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")


def rect(x, y, w, h, fill, rx=None, sw=None, stroke=OUT, opacity=None, **kw):
    a = dict(x=float(x), y=float(y), width=float(w), height=float(h), rx=None if rx is None else float(rx), fill=fill, opacity=opacity)
    if sw:
        a.update(st(sw, stroke))
    a.update(kw)
    return "<rect %s/>" % attrs(**a)


def circle(cx, cy, r, fill, sw=None, stroke=OUT, opacity=None, **kw):
    a = dict(cx=float(cx), cy=float(cy), r=float(r), fill=fill, opacity=opacity)
    if sw:
        a.update(st(sw, stroke))
    a.update(kw)
    return "<circle %s/>" % attrs(**a)


def ellipse(cx, cy, rx, ry, fill, sw=None, stroke=OUT, opacity=None, **kw):
    a = dict(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, opacity=opacity)
    if sw:
        a.update(st(sw, stroke))
    a.update(kw)
    return "<ellipse %s/>" % attrs(**a)


def path(d, fill="none", sw=None, stroke=OUT, opacity=None, **kw):
    a = dict(d=d, fill=fill, opacity=opacity)
    if sw:
        a.update(st(sw, stroke))
    a.update(kw)
    return "<path %s/>" % attrs(**a)


def line(x1, y1, x2, y2, sw=4, stroke=OUT, opacity=None, **kw):
    a = dict(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), opacity=opacity)
    a.update(st(sw, stroke))
    a.update(kw)
    return "<line %s/>" % attrs(**a)


def poly(points, fill, sw=None, stroke=OUT, opacity=None, **kw):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    a = dict(points=pts, fill=fill, opacity=opacity)
    if sw:
        a.update(st(sw, stroke))
    a.update(kw)
    return "<polygon %s/>" % attrs(**a)


def group(items, transform=None, opacity=None):
    a = attrs(transform=transform, opacity=opacity)
    return "<g%s>%s</g>" % ((" " + a) if a else "", "".join(items))


def lingrad(id_, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for o, c, a in [(t + (None,))[:3] for t in stops])
    return '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        id_, f(x1), f(y1), f(x2), f(y2), s)


def radgrad(id_, cx, cy, r, stops):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for o, c, a in [(t + (None,))[:3] for t in stops])
    return '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
        id_, f(cx), f(cy), f(r), s)


def svg(w, h, items, defs=(), comment=None):
    head = '<?xml version="1.0" encoding="utf-8"?>\n'
    if comment:
        head += "<!-- %s -->\n" % comment
    d = "<defs>%s</defs>" % "".join(defs) if defs else ""
    return head + '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n%s\n</svg>\n' % (
        w, h, w, h, d, "\n".join(items))


# Digit shapes drawn as strokes in a 100 x 100 box.
GLYPHS = {
    "0": "M50 16 C33 16 26 32 26 50 C26 68 33 84 50 84 C67 84 74 68 74 50 C74 32 67 16 50 16 Z",
    "3": "M31 27 C36 20 43 17 51 17 C62 17 69 24 69 33 C69 43 61 48 50 49 C62 49 72 55 72 66 C72 77 62 83 50 83 C41 83 34 79 29 73",
    "4": "M62 84 L62 16 L24 64 L78 64",
    "6": "M68 22 C62 17 56 16 51 16 C35 16 27 32 27 52 C27 72 36 84 51 84 C64 84 72 75 72 63 C72 51 64 44 52 44 C40 44 30 51 27 60",
}


def glyph(ch, x, y, size, color, sw=None):
    """A glyph whose 100-unit box has its top-left at (x, y) and side `size`."""
    s = size / 100.0
    width = sw if sw is not None else 13
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" transform="translate(%s %s) scale(%s)"/>' % (
        GLYPHS[ch], color, f(width), f(x), f(y), f(s))


def at(items, x, y, s=None, rot=None):
    """Items drawn around (0, 0) placed at (x, y), optionally scaled and rotated."""
    t = "translate(%s %s)" % (f(x), f(y))
    if rot:
        t += " rotate(%s)" % f(rot)
    if s:
        t += " scale(%s)" % f(s)
    return group(items, transform=t)
