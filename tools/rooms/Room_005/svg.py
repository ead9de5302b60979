# Small SVG writing helpers for the room 5 art (flat vector, nanosvg-safe subset).
import math

# Candlelight in the dark: the room's palette and a few shades of it.
OUT = "#1E1713"      # near-black shadows, outlines
BEAM = "#4A3426"     # dark beams
BEAM_D = "#3A281D"
BEAM_L = "#5C4131"
PINE = "#8A5A35"     # old pine boards
PINE_D = "#6E4629"
PINE_L = "#A06C42"
AMBER = "#E0A458"    # candle amber, lit areas
FLAME = "#FFD98A"
CLOTH = "#B8A48A"    # dust and cloth
CLOTH_D = "#9A8870"
CLOTH_L = "#D2C2A8"
BRASS = "#C9A15A"
BRASS_D = "#9C7838"
BRASS_L = "#E6C886"
IRON = "#4E4A48"
IRON_L = "#6E6966"
IRON_D = "#34302E"
MOON = "#BFC8D6"
HOLE = "#120D0A"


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


def star_flame(cx, cy, s, fill, stroke=OUT, sw=2):
    """A small stylised flame (teardrop with a flick), s = height."""
    w = s * 0.55
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
        f(float(v)) for v in (
            cx, cy - s / 2,
            cx + w * 0.9, cy - s * 0.1, cx + w * 0.7, cy + s * 0.5, cx, cy + s / 2,
            cx - w * 0.8, cy + s * 0.5, cx - w * 0.9, cy + s * 0.05, cx - w * 0.25, cy - s * 0.15,
            cx - w * 0.1, cy - s * 0.3, cx + w * 0.05, cy - s * 0.35, cx, cy - s / 2)))
    return path(d, fill, stroke, sw)
