"""Small helpers for writing room 10's flat-vector SVGs (the renderer's subset only)."""
import math

# leather, embers and smoke
OUT = "#3A241A"          # charred brown outline
LEATHER = "#7B3F22"; LEATHER_D = "#5E2E18"; LEATHER_L = "#9A5534"
EMBER = "#C8622E"; EMBER_D = "#A24C22"; EMBER_L = "#DE8450"
GLOW = "#F0A04B"; GLOW_L = "#F8C98A"
PAPER = "#EAD7B7"; PAPER_D = "#D4BC96"; PAPER_L = "#F5EAD6"
SMOKE = "#5C5048"; SMOKE_L = "#8A7D73"; SMOKE_LL = "#B4A89E"
WALL = "#9C6B4E"; WALL_D = "#8C5E43"; WALL_L = "#AE7C5D"
WOOD = "#6B3B22"; WOOD_D = "#4E2A17"; WOOD_L = "#85502F"
BRASS = "#C9A15A"; BRASS_D = "#A07C3C"; BRASS_L = "#E2C488"
IRON = "#4A423D"; IRON_L = "#6E6560"; IRON_D = "#2F2925"
GLASS = "#BFD3D0"; GREEN = "#6BCB5A"; GREEN_D = "#3E8A34"; YELLOW = "#F2CF3A"; RED = "#C23A2A"; RED_D = "#8E2618"
SCREEN = "#1E3A22"; SCREEN_L = "#7EE07A"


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


