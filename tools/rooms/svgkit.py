"""The shared drawing kit of the room art generators: small writers for flat-vector SVG.

Every writer returns the element as a string; a picture is the list of strings handed to
svg(). Only what the game's SVG rasteriser draws is written: shapes, paths, groups with
transforms, opacity, dashes (pass stroke_dasharray=...), and gradients in user-space units.
No <text>, <use> or clip-path.

Numbers go through f(): two decimals at most, trailing zeros dropped, "-0" written "0".
Keyword arguments become attributes with "_" turned into "-" and a trailing "_" dropped
(class_="x" -> class="x"); an argument set to None is left out.

The outlined shapes (st, rect, circle, ellipse, path, line, poly) draw their outline in a
colour each room picks, so they come from outlined(colour):

    sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
    from svgkit import f, attrs, group, lingrad, radgrad, svg, outlined

    OUT = "#4A2B22"
    st, rect, circle, ellipse, path, line, poly = outlined(OUT)

A shape gets an outline only when given a stroke width sw (line always has one); stroke=
overrides the colour for one shape. Words and digits are drawn as strokes:
glyph = glyph_writer(GLYPHS) for a room's own table of letter paths.

Rooms 3, 5 and 12 draw with a second set of writers (colours passed as plain
arguments, newline-joined documents); styled(colour) below hands those out. The two sets
write different text for the same shape, so a room keeps the one its pictures were made
with. Palettes and the rooms' own drawings stay in the rooms' svg.py and drawing modules.
"""
import math


def f(v):
    """A number as written into the SVG: at most two decimals, no trailing zeros."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    """Keyword arguments as an attribute string (floats through f(), None left out)."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def outlined(outline):
    """The outlined shape writers with `outline` as their default stroke colour:
    (st, rect, circle, ellipse, path, line, poly)."""

    def st(sw=5, stroke=outline):
        return dict(stroke=stroke, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")

    def rect(x, y, w, h, fill, rx=None, sw=None, stroke=outline, opacity=None, **kw):
        a = dict(x=float(x), y=float(y), width=float(w), height=float(h), rx=None if rx is None else float(rx), fill=fill, opacity=opacity)
        if sw:
            a.update(st(sw, stroke))
        a.update(kw)
        return "<rect %s/>" % attrs(**a)

    def circle(cx, cy, r, fill, sw=None, stroke=outline, opacity=None, **kw):
        a = dict(cx=float(cx), cy=float(cy), r=float(r), fill=fill, opacity=opacity)
        if sw:
            a.update(st(sw, stroke))
        a.update(kw)
        return "<circle %s/>" % attrs(**a)

    def ellipse(cx, cy, rx, ry, fill, sw=None, stroke=outline, opacity=None, **kw):
        a = dict(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, opacity=opacity)
        if sw:
            a.update(st(sw, stroke))
        a.update(kw)
        return "<ellipse %s/>" % attrs(**a)

    def path(d, fill="none", sw=None, stroke=outline, opacity=None, **kw):
        a = dict(d=d, fill=fill, opacity=opacity)
        if sw:
            a.update(st(sw, stroke))
        a.update(kw)
        return "<path %s/>" % attrs(**a)

    def line(x1, y1, x2, y2, sw=4, stroke=outline, opacity=None, **kw):
        a = dict(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), opacity=opacity)
        a.update(st(sw, stroke))
        a.update(kw)
        return "<line %s/>" % attrs(**a)

    def poly(points, fill, sw=None, stroke=outline, opacity=None, **kw):
        pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
        a = dict(points=pts, fill=fill, opacity=opacity)
        if sw:
            a.update(st(sw, stroke))
        a.update(kw)
        return "<polygon %s/>" % attrs(**a)

    return st, rect, circle, ellipse, path, line, poly


def group(items, transform=None, opacity=None):
    """A <g> around the items; attributes only when given."""
    a = attrs(transform=transform, opacity=opacity)
    return "<g%s>%s</g>" % ((" " + a) if a else "", "".join(items))


def _stops(stops):
    # stops are (offset, colour) or (offset, colour, opacity)
    return "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                   for o, c, a in [(t + (None,))[:3] for t in stops])


def lingrad(id_, x1, y1, x2, y2, stops):
    """A linear gradient in user-space units (the only kind the rasteriser places right)."""
    return '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        id_, f(x1), f(y1), f(x2), f(y2), _stops(stops))


def radgrad(id_, cx, cy, r, stops):
    """A radial gradient in user-space units."""
    return '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
        id_, f(cx), f(cy), f(r), _stops(stops))


def svg(w, h, items, defs=(), comment=None):
    """A whole SVG document of w x h pixels: optional comment line, <defs>, then the items."""
    head = '<?xml version="1.0" encoding="utf-8"?>\n'
    if comment:
        head += "<!-- %s -->\n" % comment
    d = "<defs>%s</defs>" % "".join(defs) if defs else ""
    return head + '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n%s\n</svg>\n' % (
        w, h, w, h, d, "\n".join(items))



def glyph_writer(glyphs):
    """glyph(ch, x, y, size, color, sw=None) for a room's table of stroke glyphs: each entry is
    the path of one character drawn in a 100 x 100 box; the glyph is drawn with its box's
    top-left at (x, y) and side `size`, stroke width sw (13 box units unless given)."""

    def glyph(ch, x, y, size, color, sw=None):
        s = size / 100.0
        width = sw if sw is not None else 13
        return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" transform="translate(%s %s) scale(%s)"/>' % (
            glyphs[ch], color, f(width), f(x), f(y), f(s))

    return glyph

# ---------------------------------------------------------------------------------------------
# The style-argument kit (rooms 3, 5 and 12). Its shapes take colours and widths as plain
# arguments (fill, stroke, sw, op) and outline nothing unless given a stroke; only line()
# falls back to the room's outline colour. Numbers: floats through two decimals as above,
# everything else (ints, strings) written as str(v). Groups, gradients and the document
# writer join their parts with newlines.
#
#     (f, attrs, style, rect, circle, ellipse, line, path, poly, g,
#      lin_grad, rad_grad, doc, arc_pts, star_flame) = styled(OUT)
# ---------------------------------------------------------------------------------------------


def styled(outline):
    """The style-argument writers with `outline` as the default stroke colour of line() and
    star_flame()."""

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

    def line(x1, y1, x2, y2, stroke=outline, sw=4, op=None, lc="round", dash=None):
        return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2,
                                    **style("none", stroke, sw, op, lc=lc, dash=dash))

    def path(d, fill="none", stroke=None, sw=None, op=None, lc="round", lj="round", dash=None,
             **kw):
        return "<path %s/>" % attrs(d=d, **style(fill, stroke, sw, op,
                                                 lc=lc if stroke else None,
                                                 lj=lj if stroke else None, dash=dash), **kw)

    def poly(points, fill="none", stroke=None, sw=None, op=None, closed=True):
        """A polygon, or with closed=False a polyline."""
        pts = " ".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in points)
        tag = "polygon" if closed else "polyline"
        return "<%s %s/>" % (tag, attrs(points=pts, **style(fill, stroke, sw, op,
                                                             lc="round" if stroke else None,
                                                             lj="round" if stroke else None)))

    def g(children, transform=None, op=None):
        body = "\n".join(children) if isinstance(children, (list, tuple)) else children
        return "<g %s>\n%s\n</g>" % (attrs(transform=transform, opacity=op), body)

    def stops_of(stops):
        return "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
            for o, c, a in [(s + (None,))[:3] for s in stops])

    def lin_grad(id_, x1, y1, x2, y2, stops):
        return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
                'y2="%s">%s</linearGradient>' % (id_, f(x1), f(y1), f(x2), f(y2), stops_of(stops)))

    def rad_grad(id_, cx, cy, r, stops):
        return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
                '%s</radialGradient>' % (id_, f(cx), f(cy), f(r), stops_of(stops)))

    def doc(w, h, body, defs=None, comment=None):
        head = '<?xml version="1.0" encoding="utf-8"?>\n'
        if comment:
            head += "<!-- %s -->\n" % comment
        d = "<defs>\n%s\n</defs>\n" % "\n".join(defs) if defs else ""
        inner = "\n".join(body) if isinstance(body, (list, tuple)) else body
        return ('%s<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n%s%s\n</svg>\n' % (head, w, h, w, h, d, inner))

    def star_flame(cx, cy, s, fill, stroke=outline, sw=2):
        """A small stylised flame (teardrop with a flick), s = height."""
        w = s * 0.55
        d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
            f(float(v)) for v in (
                cx, cy - s / 2,
                cx + w * 0.9, cy - s * 0.1, cx + w * 0.7, cy + s * 0.5, cx, cy + s / 2,
                cx - w * 0.8, cy + s * 0.5, cx - w * 0.9, cy + s * 0.05, cx - w * 0.25, cy - s * 0.15,
                cx - w * 0.1, cy - s * 0.3, cx + w * 0.05, cy - s * 0.35, cx, cy - s / 2)))
        return path(d, fill, stroke, sw)

    return f, attrs, style, rect, circle, ellipse, line, path, poly, g, lin_grad, rad_grad, doc, arc_pts, star_flame


def arc_pts(cx, cy, rx, ry, a0, a1, n=12):
    """n + 1 points along an elliptical arc from angle a0 to a1 (degrees)."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


# ---------------------------------------------------------------------------------------------
# Three older writer sets, each kept for the one room whose pictures were made with it (the
# text they write differs from the sets above in number form and attribute order, so the
# pictures stay byte for byte as they were):
#
#     tenths(OUT)  room 8: numbers to one decimal, outlines in OUT when given a width,
#                  polygons and lines written as paths, groups placed by translate/rotate/scale
#     fixed(INK)   room 9: numbers through %g, every shape outlined in INK at width 5 unless
#                  told stroke=False
#     loose()      room 1: numbers to two decimals through %g, no outline colour of its own
# ---------------------------------------------------------------------------------------------


def tenths(outline):
    """(n, svg, rect, circle, ellipse, path, poly, line, group) of room 8's set."""

    def n(v):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s

    def svg(w, h, body, note=None):
        head = '<?xml version="1.0" encoding="utf-8"?>\n'
        if note:
            head += "<!-- %s -->\n" % note
        return head + ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                       'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (w, h, w, h, "\n".join(body)))

    def finish(a, sw, stroke, op, extra=""):
        if sw:
            a += ' stroke="%s" stroke-width="%s"%s' % (stroke, n(sw), extra)
        if op is not None:
            a += ' opacity="%s"' % op
        return a

    def rect(x, y, w, h, fill, rx=0, sw=0, stroke=outline, op=None):
        a = 'x="%s" y="%s" width="%s" height="%s" fill="%s"' % (n(x), n(y), n(w), n(h), fill)
        if rx:
            a += ' rx="%s"' % n(rx)
        return "<rect %s/>" % finish(a, sw, stroke, op, ' stroke-linejoin="round"')

    def circle(cx, cy, r, fill, sw=0, stroke=outline, op=None):
        return "<circle %s/>" % finish('cx="%s" cy="%s" r="%s" fill="%s"' % (n(cx), n(cy), n(r), fill), sw, stroke, op)

    def ellipse(cx, cy, rx, ry, fill, sw=0, stroke=outline, op=None):
        a = 'cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (n(cx), n(cy), n(rx), n(ry), fill)
        return "<ellipse %s/>" % finish(a, sw, stroke, op)

    def path(d, fill="none", sw=0, stroke=outline, op=None, cap="round"):
        extra = ' stroke-linejoin="round" stroke-linecap="%s"' % cap
        return "<path %s/>" % finish('d="%s" fill="%s"' % (d, fill), sw, stroke, op, extra)

    def poly(pts, fill, sw=0, stroke=outline, op=None):
        d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts) + " Z"
        return path(d, fill, sw, stroke, op)

    def line(x1, y1, x2, y2, stroke=outline, sw=4, op=None):
        return path("M%s %s L%s %s" % (n(x1), n(y1), n(x2), n(y2)), "none", sw, stroke, op)

    def group(items, tx=0, ty=0, s=1.0, rot=0):
        t = "translate(%s %s)" % (n(tx), n(ty))
        if rot:
            t += " rotate(%s)" % n(rot)
        if s != 1.0:
            t += " scale(%s)" % ("%.4f" % s)
        return '<g transform="%s">%s</g>' % (t, "".join(items))

    return n, svg, rect, circle, ellipse, path, poly, line, group


def fixed(ink):
    """(SW, svg, rect, circ, ell, path, line, g) of room 9's set; SW is the outline's
    attribute text."""
    SW = 'stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"' % ink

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

    def line(x1, y1, x2, y2, color=ink, w=5, extra=""):
        return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round" %s/>'
                % (x1, y1, x2, y2, color, w, extra))

    def g(body, tx=0, ty=0, s=1, rot=0, extra=""):
        t = "translate(%g %g)" % (tx, ty)
        if rot:
            t += " rotate(%g)" % rot
        if s != 1:
            t += " scale(%g)" % s
        return '<g transform="%s" %s>%s</g>' % (t, extra, body)

    return SW, svg, rect, circ, ell, path, line, g


def loose():
    """(f, svg, attrs, rect, circ, ell, path, poly, line, g, lingrad, radgrad, defs) of
    room 1's set. Its attrs() writes values as given (f() is applied by the shapes)."""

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
        return " ".join('%s="%s"' % (k.rstrip("_").replace("_", "-"), v) for k, v in kw.items() if v is not None)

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

    def stops(items):
        return "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in items)

    def lingrad(id_, x1, y1, x2, y2, items):
        return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
                'y2="%s">%s</linearGradient>' % (id_, f(x1), f(y1), f(x2), f(y2), stops(items)))

    def radgrad(id_, cx, cy, r, items):
        return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
                '</radialGradient>' % (id_, f(cx), f(cy), f(r), stops(items)))

    def defs(*items):
        return "<defs>%s</defs>" % "".join(items)

    return f, svg, attrs, rect, circ, ell, path, poly, line, g, lingrad, radgrad, defs
