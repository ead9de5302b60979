# Small SVG writing helpers for the room 12 art (flat vector, nanosvg-safe subset).
import math

# Oak, rust and lamplight: the room's palette and a few shades of it.
OUT = "#24180F"      # outlines, deepest shadows
OAK = "#3D2B1F"      # dark oak
OAK_L = "#4E3828"
BENCH = "#6F4A2F"    # workbench brown
BENCH_D = "#5A3B25"
BENCH_L = "#865C3C"
RUST = "#B8793B"     # rust orange
RUST_D = "#9A6230"
LAMP = "#E3B76A"     # lamp yellow
LAMP_L = "#F3D596"
DUST = "#F2E2C4"     # sawdust
DUST_D = "#D8C5A2"
RRED = "#8F3B2A"     # rust red
RRED_D = "#732E21"
RRED_L = "#A5503A"
STEEL = "#7D7F82"
STEEL_L = "#A9AAA8"
STEEL_D = "#55565A"
HOLE = "#170F0A"
WALL = "#5B4232"
WALL_D = "#4A3528"
WALL_L = "#6A4E3B"


def f(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return " ".join(out)


def style(fill="none", stroke=None, sw=None, op=None, lc=None, lj=None, dash=None, fop=None,
          sop=None):
    return dict(fill=fill, stroke=stroke, stroke_width=sw, opacity=op, stroke_linecap=lc,
                stroke_linejoin=lj, stroke_dasharray=dash, fill_opacity=fop, stroke_opacity=sop)


def rect(x, y, w, h, fill="none", stroke=None, sw=None, rx=None, op=None, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx,
                                **style(fill, stroke, sw, op, lj="round" if stroke else None),
                                **kw)


def circle(cx, cy, r, fill="none", stroke=None, sw=None, op=None, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **style(fill, stroke, sw, op), **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, op=None, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **style(fill, stroke, sw, op),
                                   **kw)


def line(x1, y1, x2, y2, stroke=OUT, sw=4, op=None, lc="round", dash=None):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2,
                                **style("none", stroke, sw, op, lc=lc, dash=dash))


def path(d, fill="none", stroke=None, sw=None, op=None, lc="round", lj="round", dash=None,
         **kw):
    return "<path %s/>" % attrs(d=d, **style(fill, stroke, sw, op,
                                             lc=lc if stroke else None,
                                             lj=lj if stroke else None, dash=dash), **kw)


def poly(points, fill="none", stroke=None, sw=None, op=None, closed=True):
    pts = " ".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in points)
    tag = "polygon" if closed else "polyline"
    return "<%s %s/>" % (tag, attrs(points=pts, **style(fill, stroke, sw, op,
                                                         lc="round" if stroke else None,
                                                         lj="round" if stroke else None)))


def g(children, transform=None, op=None):
    body = "\n".join(children) if isinstance(children, (list, tuple)) else children
    return "<g %s>\n%s\n</g>" % (attrs(transform=transform, opacity=op), body)


def lin_grad(id_, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
        for o, c, a in [(st + (None,))[:3] for st in stops])
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
            'y2="%s">%s</linearGradient>' % (id_, f(x1), f(y1), f(x2), f(y2), s))


def rad_grad(id_, cx, cy, r, stops):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
        for o, c, a in [(st + (None,))[:3] for st in stops])
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
            '%s</radialGradient>' % (id_, f(cx), f(cy), f(r), s))


def doc(w, h, body, defs=None, comment=None):
    head = '<?xml version="1.0" encoding="utf-8"?>\n'
    if comment:
        head += "<!-- %s -->\n" % comment
    d = "<defs>\n%s\n</defs>\n" % "\n".join(defs) if defs else ""
    inner = "\n".join(body) if isinstance(body, (list, tuple)) else body
    return ('%s<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n%s%s\n</svg>\n' % (head, w, h, w, h, d, inner))


def arc_pts(cx, cy, rx, ry, a0, a1, n=12):
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


