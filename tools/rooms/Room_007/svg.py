"""Small helpers for writing room 7's flat-vector SVGs (the renderer's subset only)."""
import math

# the lamplit hallway: sand walls, ochre wainscot and poster paper, tan and dark wood
SAND = "#E9D3B0"; SAND_D = "#DBC197"; SAND_DD = "#CDAF82"; SAND_L = "#F3E4C9"
OCHRE = "#C99A63"; OCHRE_D = "#B3844F"; OCHRE_L = "#DDB583"
TAN = "#9C6B3F"; TAN_D = "#845632"; TAN_L = "#B5854F"; TAN_LL = "#C89C68"
DARK = "#5E3B26"; DARK_D = "#4A2D1C"; DARK_L = "#744C33"
LAMP = "#F7C873"; LAMP_L = "#FCE3A9"; LAMP_LL = "#FFF3D6"
SHADOW = "#2F2018"
OUT = "#3A2619"
BRASS = "#C9A15A"; BRASS_D = "#A47F3E"; BRASS_L = "#E3C27F"
IRON = "#6E6862"; IRON_D = "#4F4A45"; IRON_L = "#9A948D"
STEEL = "#B9B2A8"; STEEL_D = "#8E877E"; STEEL_L = "#DAD5CD"
GLASS = "#CFE3E4"; GLASS_L = "#EEF6F5"
MOSS = "#7E8A57"; MOSS_D = "#65703F"; RUST = "#A8573A"; RUST_D = "#8A4329"
DUSK = "#6C7491"; DUSK_D = "#575E7A"; CREAM = "#F6EBD3"; RED = "#B8452F"; TEAL = "#4F8A86"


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


