"""Small helpers for writing room 11's flat-vector SVGs (the renderer's subset only)."""
import math

# the security room's palette: brown steel, bronze-grey lockers, amber screens, warm light
STEEL = "#4A3B32"; STEEL_D = "#3A2E27"; STEEL_L = "#5E4C40"
BRONZE = "#8C6E54"; BRONZE_D = "#735A44"; BRONZE_L = "#A88A6C"
AMBER = "#D9A441"; AMBER_D = "#B7862E"; AMBER_L = "#EBC479"
WARM = "#F2D7A7"; WARM_D = "#DDBD8A"; WARM_L = "#FAE9CC"
ALARM = "#B5482F"; ALARM_L = "#D0674B"
OUT = "#2B221D"
BLUE = "#2F6DAE"; BLUE_L = "#5B93CF"; BLUE_D = "#23527F"
RED = "#C23B2E"; RED_L = "#DE6657"; RED_D = "#922B21"
IRON = "#6F6A66"; IRON_L = "#9C9792"; IRON_D = "#4E4A47"
COPPER = "#C8743A"; COPPER_L = "#E9A066"; COPPER_D = "#9A5526"
WOOD = "#8A5A33"; WOOD_L = "#A8744A"; WOOD_D = "#6A4224"
PLASTER = "#E9DFCF"; PLASTER_D = "#CDBFA9"; PLASTER_L = "#F6EFE3"
GLASS = "#B9C7C4"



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


