# Palette and small SVG helpers for the Waking Room art.
WALL = "#F2D4C2"; WALL_L = "#F8E2D5"; WALL_D = "#E7C1AE"; WAINS = "#EAC3AF"
ROSE = "#D8A48F"; ROSE_L = "#E6BCA9"; ROSE_D = "#C0846F"
TERRA = "#A86A5C"; TERRA_L = "#BE8374"; TERRA_D = "#8E554A"; TERRA_DD = "#77463D"
PLUM = "#6B3F5E"; PLUM_L = "#8D5E80"; PLUM_LL = "#B38AA7"; PLUM_D = "#52304A"
AUB = "#3E2A35"
GLOW = "#FFE8B0"; BRASS = "#E6C487"; BRASS_D = "#C39A5E"
CREAM = "#FBF1E2"; CREAM_D = "#EADCC6"
TAN = "#D8A676"; TAN_L = "#E7BE90"; TAN_D = "#B9835A"; TAN_DD = "#8F5F3E"
STRAW = "#EDCF8C"; STRAW_D = "#D2AA62"
STEEL = "#A3909A"; STEEL_L = "#BDAAB3"; STEEL_D = "#7E6B76"; STEEL_DD = "#5E4C57"
SKY_T = "#FBDCC4"; SKY_B = "#FFF4DF"
SUN = "#F2B457"


def f(v):
    if isinstance(v, str):
        return v
    r = round(v, 2)
    return ("%d" % r) if r == int(r) else ("%g" % r)


def svg(w, h, body, comment=""):
    c = "<!-- %s -->\n" % comment if comment else ""
    return ('<?xml version="1.0" encoding="utf-8"?>\n%s<svg xmlns="http://www.w3.org/2000/svg" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n' % (c, w, h, w, h, body))


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def rect(x, y, w, h, fill, rx=None, stroke=None, sw=None, op=None, **kw):
    return "<rect %s/>" % attrs(x=f(x), y=f(y), width=f(w), height=f(h), rx=rx, fill=fill,
                                stroke=stroke, stroke_width=sw, opacity=op, **kw)


def circ(cx, cy, r, fill, stroke=None, sw=None, op=None, **kw):
    return "<circle %s/>" % attrs(cx=f(cx), cy=f(cy), r=f(r), fill=fill, stroke=stroke,
                                  stroke_width=sw, opacity=op, **kw)


def ell(cx, cy, rx, ry, fill, stroke=None, sw=None, op=None, **kw):
    return "<ellipse %s/>" % attrs(cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry), fill=fill,
                                   stroke=stroke, stroke_width=sw, opacity=op, **kw)


def path(d, fill="none", stroke=None, sw=None, op=None, lj="round", lc="round", **kw):
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, opacity=op,
                                stroke_linejoin=lj if stroke else None,
                                stroke_linecap=lc if stroke else None, **kw)


def poly(pts, fill, stroke=None, sw=None, op=None, **kw):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"
    return path(d, fill, stroke, sw, op, **kw)


def line(x1, y1, x2, y2, stroke, sw, op=None, lc="round"):
    return "<line %s/>" % attrs(x1=f(x1), y1=f(y1), x2=f(x2), y2=f(y2), stroke=stroke,
                                stroke_width=sw, opacity=op, stroke_linecap=lc)


def g(body, tx=0, ty=0, s=1, rot=0, op=None):
    t = []
    if tx or ty:
        t.append("translate(%s,%s)" % (f(tx), f(ty)))
    if rot:
        t.append("rotate(%s)" % f(rot))
    if s != 1:
        t.append("scale(%s)" % f(s))
    return "<g %s>\n%s\n</g>" % (attrs(transform=" ".join(t) if t else None, opacity=op), body)


def lingrad(id_, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a)
                for o, c, a in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
            'y2="%s">%s</linearGradient>' % (id_, f(x1), f(y1), f(x2), f(y2), s))


def radgrad(id_, cx, cy, r, stops):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a)
                for o, c, a in stops)
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
            '</radialGradient>' % (id_, f(cx), f(cy), f(r), s))


def defs(*items):
    return "<defs>%s</defs>" % "".join(items)
