"""Small helpers for writing room 13's flat-vector SVGs (the renderer's subset only)."""
import math

BRONZE = "#2A1E14"; BRONZE_L = "#3D2B1C"; BRONZE_LL = "#543C26"
OLD = "#6B4A1E"; OLD_L = "#876029"
GOLD = "#C9962E"; GOLD_D = "#A67A22"; BRIGHT = "#F3D36B"; GLINT = "#FFF1C4"
VELVET = "#8A2E22"; VELVET_D = "#6A2019"; VELVET_L = "#A8443A"
OUT = "#1A110A"
WOOD = "#7A4B2A"; WOOD_D = "#5C361D"; WOOD_L = "#94603A"
STONE = "#8C7A64"; STONE_D = "#6E5E4B"; STONE_L = "#A8977F"
MARBLE = "#E9E1D2"; MARBLE_D = "#CFC3AE"
STEEL = "#8F8A80"; STEEL_D = "#67635C"; STEEL_L = "#B8B2A6"
PAPER = "#EFE3C6"; PAPER_D = "#D9C9A3"; PENCIL = "#4A4038"
WATER = "#7FC3E0"; WATER_D = "#4F9CC0"; GLASS = "#D8EEF2"
YELLOW = "#E8C12E"; BLACK = "#2B2B2B"; BLUE = "#2F6DAE"; GREEN = "#3E8E4F"; RED = "#C23B2E"
LAMP_GREEN = "#5FE07A"; LAMP_OFF = "#4B5A4E"
SKY = "#BFE3F2"; SKY_L = "#EAF6FA"; GRASS = "#7FB069"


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


