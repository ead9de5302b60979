#!/usr/bin/env python3
"""Generates the shared interface pictures (SVG) into content/sprites/ui/.

Run from anywhere:  python3 tools/make_ui_art.py --out DIR

Every picture is flat vector art in one warm palette: creams, ambers, terracotta,
deep teal accents and round-capped dark brown outlines. Only the SVG subset the
game's renderer draws is used: rect, circle, ellipse, line, polygon, path, groups
with transforms, dashes, opacity and gradients in user-space coordinates. No
text, <use>, clip paths, masks, filters or style sheets; words are drawn by the
engine over the pictures. Each root <svg> carries pixel width/height and a
matching viewBox. The output is deterministic, so running the script again
reproduces the same files.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

# Palette.
INK = "#3b2a20"        # outlines
CREAM = "#f6ead2"
CREAM_LIGHT = "#fbf4e6"
CREAM_DARK = "#e8d5b0"
AMBER = "#e8a33d"
GOLD = "#f4c75a"
GOLD_LIGHT = "#ffe6a6"
TERRA = "#c8553d"
TERRA_DARK = "#9e3f2d"
TEAL = "#2f6f6a"
TEAL_DARK = "#224f4b"
TEAL_LIGHT = "#4f9189"
OWL = "#b0683a"
OWL_DARK = "#8a4e2b"
FACE = "#f3dcb4"
FILM = "#17110d"

SW = 7  # standard outline width


# ----------------------------------------------------------------------------
# Tiny SVG writer


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        out.append('%s="%s"' % (k, v))
    return (" " + " ".join(out)) if out else ""


def fmt(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def ol(width=SW, color=INK):
    """Outline attributes: round caps and joins."""
    return {"stroke": color, "stroke_width": width, "stroke_linecap": "round",
            "stroke_linejoin": "round"}


def el(tag, **kw):
    return "<%s%s/>" % (tag, _attrs(kw))


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=fmt(x), y=fmt(y), width=fmt(w), height=fmt(h),
              rx=fmt(rx) if rx else None, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=fmt(cx), cy=fmt(cy), rx=fmt(rx), ry=fmt(ry), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=fmt(x1), y1=fmt(y1), x2=fmt(x2), y2=fmt(y2), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, **kw):
    return el("polygon", points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points), **kw)


def polyline(points, **kw):
    return el("polyline", points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points),
              fill="none", **kw)


def g(children, **kw):
    return "<g%s>\n%s\n</g>" % (_attrs(kw), "\n".join(children))


def linear_gradient(gid, x1, y1, x2, y2, stops):
    """stops: list of (offset 0..1, colour, opacity)."""
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a))
                for o, c, a in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
            'y2="%s">%s</linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))


def radial_gradient(gid, cx, cy, r, stops):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a))
                for o, c, a in stops)
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
            '%s</radialGradient>' % (gid, fmt(cx), fmt(cy), fmt(r), s))


def defs(*items):
    return "<defs>%s</defs>" % "".join(items)


def svg(w, h, children):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s\n</svg>\n' % (w, h, w, h, "\n".join(children)))


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_rect_path(x, y, w, h, r):
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s "
            "V%s A%s %s 0 0 1 %s %s Z" % tuple(fmt(v) for v in (
                x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def rect_path(x, y, w, h):
    return "M%s %s H%s V%s H%s Z" % tuple(fmt(v) for v in (x, y, x + w, y + h, x))


# ----------------------------------------------------------------------------
# Shared pieces


def round_button(size, icon, face=CREAM, ring=AMBER):
    """A round button body with a soft drop shadow; the icon is drawn around the
    body's centre (size / 2, size / 2 - 2)."""
    c = size / 2.0
    r = size / 2.0 - 11
    return svg(size, size, [
        circle(c, c + 5, r + 2, fill=INK, opacity=0.28),
        circle(c, c - 2, r, fill=face, **ol()),
        circle(c, c - 2, r - 9, fill="none", stroke=ring, stroke_width=3, opacity=0.55),
        path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(c - r * 0.62), fmt(c - 2 - r * 0.5), fmt(r - 15),
                                           fmt(r - 15), fmt(c - r * 0.05), fmt(c - 2 - r * 0.79)),
             fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.6),
        icon,
    ])


def panel(w, h, radius=56, fill=CREAM, stitch=TERRA, extra=()):
    """A rounded panel with a shadow, an outline and a stitched inner border."""
    b = 6
    return svg(w, h, [
        rect(b, b + 12, w - 2 * b, h - 2 * b - 12, radius, fill=INK, opacity=0.3),
        rect(b, b, w - 2 * b, h - 2 * b - 12, radius, fill=fill, **ol(8)),
        rect(b + 22, b + 22, w - 2 * b - 44, h - 2 * b - 56, radius - 20, fill="none",
             stroke=stitch, stroke_width=4, stroke_dasharray="20 14", stroke_linecap="round",
             opacity=0.45),
    ] + [circle(x, y, 7, fill=AMBER, opacity=0.8)
         for x, y in ((b + 46, b + 46), (w - b - 46, b + 46),
                      (b + 46, h - b - 58), (w - b - 46, h - b - 58))] + list(extra))


def reel(cx, cy, r, body=TERRA, holes=CREAM, width=SW, spokes=5):
    out = [circle(cx, cy, r, fill=body, **ol(width))]
    for i in range(spokes):
        a = math.radians(-90 + i * 360.0 / spokes)
        out.append(circle(cx + 0.56 * r * math.cos(a), cy + 0.56 * r * math.sin(a), 0.22 * r,
                          fill=holes, **ol(max(3, width - 2))))
    out.append(circle(cx, cy, 0.14 * r, fill=INK))
    return out


def gear_path(cx, cy, r_out, r_in, teeth):
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            pts.append((cx + r * math.cos(a + da * step * 1.6), cy + r * math.sin(a + da * step * 1.6)))
    return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"


# ----------------------------------------------------------------------------
# The narrator: a round owl with a teal bow tie


def owl(frame=0, wave=False):
    """The narrator owl in a 300x300 box. frame 0 rests; 1-3 are talking poses."""
    open_by = {0: 0, 1: 9, 2: 18, 3: 12}[frame]
    out = []
    out.append(ellipse(150, 290, 96, 9, fill=INK, opacity=0.22))
    # Ear tufts behind the head.
    out.append(poly([(70, 92), (78, 28), (124, 70)], fill=OWL_DARK, **ol()))
    out.append(poly([(230, 92), (222, 28), (176, 70)], fill=OWL_DARK, **ol()))
    # Wings (the right one lifts in the lively poses or when waving).
    left_wing = path("M60 150 C28 170 26 236 62 262 C72 230 76 190 60 150 Z", fill=OWL_DARK, **ol())
    right_wing = path("M240 150 C272 170 274 236 238 262 C228 230 224 190 240 150 Z",
                      fill=OWL_DARK, **ol())
    lift = -52 if wave else {0: 0, 1: 0, 2: -28, 3: -12}[frame]
    out.append(left_wing)
    out.append(g([right_wing], transform="rotate(%d 240 156)" % lift) if lift else right_wing)
    # Body.
    out.append(ellipse(150, 172, 104, 112, fill=OWL, **ol()))
    # Belly with feather marks.
    out.append(ellipse(150, 234, 66, 50, fill=CREAM))
    for x, y in ((128, 236), (150, 230), (172, 236), (139, 256), (161, 256)):
        out.append(path("M%d %d q9 8 18 0" % (x - 9, y), fill="none", **ol(4, TERRA)))
    # Facial disc.
    out.append(circle(110, 122, 48, fill=FACE))
    out.append(circle(190, 122, 48, fill=FACE))
    out.append(ellipse(150, 156, 44, 34, fill=FACE))
    # Brows (raised on frame 2).
    brow = -9 if frame == 2 else 0
    out.append(path("M88 %d Q110 %d 132 %d" % (76 + brow, 66 + brow, 78 + brow), fill="none",
                    **ol(6)))
    out.append(path("M168 %d Q190 %d 212 %d" % (78 + brow, 66 + brow, 76 + brow), fill="none",
                    **ol(6)))
    # Eyes.
    for ex in (110, 190):
        out.append(circle(ex, 120, 32, fill="#fffaf0", **ol(6)))
        # Pupils look at the reader; on frame 3 they glance aside and up.
        px, py = (ex + 8, 116) if frame == 3 else (ex + 2, 122)
        out.append(circle(px, py, 15, fill=INK))
        out.append(circle(px - 6, py - 7, 5, fill="#ffffff"))
    # Beak / mouth.
    d = open_by
    if d:
        out.append(path("M134 150 L166 150 L162 %d Q150 %d 138 %d Z" % (160 + d, 176 + d, 160 + d),
                        fill="#6e2a22", **ol(5)))
        out.append(path("M141 %d L159 %d L150 %d Z" % (164 + d, 164 + d, 178 + d), fill=AMBER,
                        **ol(5)))
    out.append(path("M130 146 Q150 136 170 146 L150 172 Z", fill=AMBER, **ol(6)))
    # Bow tie.
    out.append(poly([(150, 206), (118, 192), (118, 220)], fill=TEAL, **ol(5)))
    out.append(poly([(150, 206), (182, 192), (182, 220)], fill=TEAL, **ol(5)))
    out.append(circle(150, 206, 8, fill=TEAL_LIGHT, **ol(5)))
    # Feet.
    for fx in (118, 182):
        out.append(path("M%d 276 q8 -12 16 0 q8 -12 16 0 Z" % (fx - 16), fill=AMBER, **ol(5)))
    return out


# ----------------------------------------------------------------------------
# The pictures


def loading_bg():
    W, H = 1920, 1080
    out = [defs(
        linear_gradient("wall", 0, 0, 0, 820, [(0, "#3e2533", 1), (1, "#6a3f45", 1)]),
        linear_gradient("floor", 0, 820, 0, 1080, [(0, "#5a3a2c", 1), (1, "#36231b", 1)]),
        linear_gradient("sky", 0, 262, 0, 648, [(0, "#4c3560", 1), (0.45, "#b8637a", 1),
                                                 (0.8, "#ee9b62", 1), (1, "#f7c873", 1)]),
        linear_gradient("doorlight", 1068, 0, 1150, 0, [(0, "#fff4cf", 1), (1, "#ffd277", 1)]),
        linear_gradient("wedge", 0, 838, 0, 1080, [(0, "#ffd98a", 0.55), (1, "#ffd98a", 0)]),
        radial_gradient("glow", 1110, 540, 420, [(0, "#ffcf6e", 0.42), (0.5, "#ffb75a", 0.14),
                                                 (1, "#ffb75a", 0)]),
        radial_gradient("lamp", 1640, 560, 260, [(0, "#ffcf6e", 0.35), (1, "#ffcf6e", 0)]),
    )]
    out.append(rect(0, 0, W, 840, fill="url(#wall)"))
    # Wainscot band.
    out.append(rect(0, 690, W, 150, fill="#4f2f33", opacity=0.7))
    out.append(rect(0, 684, W, 10, fill="#7d4a45"))
    for x in range(60, W, 240):
        out.append(rect(x, 716, 180, 98, 10, fill="none", stroke="#3a2228", stroke_width=5,
                        opacity=0.6))
    # Floor with planks.
    out.append(rect(0, 838, W, H - 838, fill="url(#floor)"))
    out.append(rect(0, 832, W, 12, fill="#2e1d18"))
    for i, y in enumerate((880, 935, 1000, 1075)):
        out.append(line(0, y, W, y, stroke="#2e1d18", stroke_width=4, opacity=0.5))
        for x in range(90 + (i % 2) * 170, W, 340):
            out.append(line(x, y - (55 if i else 42), x, y, stroke="#2e1d18", stroke_width=4,
                            opacity=0.35))
    # Glow behind the door and the wedge of light on the floor.
    out.append(circle(1110, 540, 420, fill="url(#glow)"))
    out.append(poly([(1066, 838), (1152, 838), (1470, 1080), (760, 1080)], fill="url(#wedge)"))

    # Window with a dusk sky.
    wx, wy, ww, wh = 250, 262, 380, 386
    out.append(rect(wx - 26, wy - 26, ww + 52, wh + 52, 18, fill="#2e1d18", opacity=0.5))
    out.append(rect(wx, wy, ww, wh, 10, fill="url(#sky)"))
    out.append(circle(wx + 250, wy + wh - 40, 62, fill="#ffd98a"))
    out.append(path("M%d %d Q%d %d %d %d T%d %d V%d H%d Z" % (
        wx, wy + wh - 70, wx + 90, wy + wh - 120, wx + 190, wy + wh - 72, wx + ww, wy + wh - 92,
        wy + wh, wx), fill="#8a4a5a"))
    out.append(path("M%d %d Q%d %d %d %d T%d %d V%d H%d Z" % (
        wx, wy + wh - 30, wx + 120, wy + wh - 70, wx + 230, wy + wh - 38, wx + ww, wy + wh - 50,
        wy + wh, wx), fill="#5e3446"))
    for sx, sy, sr in ((wx + 60, wy + 60, 4), (wx + 150, wy + 40, 3), (wx + 300, wy + 80, 4),
                       (wx + 220, wy + 120, 3), (wx + 90, wy + 150, 2.5)):
        out.append(circle(sx, sy, sr, fill=CREAM, opacity=0.85))
    out.append(rect(wx, wy, ww, wh, 10, fill="none", **ol(16, "#5a3a2c")))
    out.append(line(wx + ww / 2, wy, wx + ww / 2, wy + wh, **ol(14, "#5a3a2c")))
    out.append(line(wx, wy + wh / 2, wx + ww, wy + wh / 2, **ol(14, "#5a3a2c")))
    out.append(rect(wx - 40, wy + wh + 6, ww + 80, 24, 8, fill="#7d4a3a", **ol(6)))
    # Plant on the sill.
    px = wx + ww - 70
    for a, ln in ((-40, 80), (-15, 100), (10, 95), (35, 78), (-60, 60), (55, 62)):
        rad = math.radians(a - 90)
        tipx, tipy = px + ln * math.cos(rad), wy + wh - 30 + ln * math.sin(rad)
        out.append(path("M%s %s Q%s %s %s %s" % (fmt(px), fmt(wy + wh - 30), fmt((px + tipx) / 2 + 12),
                                                  fmt((wy + wh - 30 + tipy) / 2), fmt(tipx), fmt(tipy)),
                        fill="none", **ol(16, TEAL)))
    out.append(path("M%d %d H%d L%d %d H%d Z" % (px - 38, wy + wh - 44, px + 38, px + 30, wy + wh + 6,
                                                 px - 30), fill=TERRA, **ol(6)))

    # Framed picture on the wall: hills and a sun.
    fx, fy = 720, 300
    out.append(rect(fx, fy, 220, 170, 8, fill=CREAM_DARK, **ol(10, "#5a3a2c")))
    out.append(circle(fx + 150, fy + 70, 24, fill=AMBER))
    out.append(path("M%d %d L%d %d L%d %d L%d %d L%d %d V%d H%d Z" % (
        fx + 8, fy + 140, fx + 70, fy + 80, fx + 110, fy + 118, fx + 150, fy + 96, fx + 212, fy + 140,
        fy + 162, fx + 8), fill=TEAL))

    # The door, ajar, with light through the gap.
    dx0, dx1, dy0, dy1 = 1060, 1420, 236, 838
    out.append(rect(dx0 - 34, dy0 - 34, dx1 - dx0 + 68, dy1 - dy0 + 34, 8, fill="#5a3a2c", **ol(8)))
    out.append(rect(dx0, dy0, dx1 - dx0, dy1 - dy0, fill="url(#doorlight)"))
    # Leaf hinged on the right, swung a little towards the room: its free edge is nearer,
    # so it looks taller.
    lx = 1150
    leaf = [(lx, dy0 - 16), (dx1, dy0), (dx1, dy1), (lx, dy1 + 14)]
    out.append(poly(leaf, fill="#a4472f", **ol(8)))
    # Leaf panels, following the perspective.
    def on_leaf(u, v):
        top = (dy0 - 16) + (dy0 - (dy0 - 16)) * u
        bot = (dy1 + 14) + (dy1 - (dy1 + 14)) * u
        return (lx + (dx1 - lx) * u, top + (bot - top) * v)
    for v0, v1 in ((0.07, 0.42), (0.52, 0.93)):
        pts = [on_leaf(0.17, v0), on_leaf(0.85, v0), on_leaf(0.85, v1), on_leaf(0.17, v1)]
        out.append(poly(pts, fill="#8c3b27", **ol(5, "#6a2c1e")))
    # Bright edge of the leaf and the knob.
    out.append(line(lx + 6, dy0 - 8, lx + 6, dy1 + 6, stroke=GOLD_LIGHT, stroke_width=6, opacity=0.7))
    out.append(circle(lx + 34, 560, 14, fill=GOLD, **ol(5)))
    out.append(rect(dx0 - 40, dy1 - 4, dx1 - dx0 + 80, 16, 6, fill="#3a2620"))

    # Floor lamp on the right, softly lit.
    out.append(circle(1640, 560, 260, fill="url(#lamp)"))
    out.append(line(1640, 520, 1640, 822, **ol(10, "#2e1d18")))
    out.append(ellipse(1640, 826, 60, 12, fill="#2e1d18"))
    out.append(path("M1580 520 L1600 430 H1680 L1700 520 Z", fill=GOLD, **ol(7)))
    # Rug.
    out.append(ellipse(560, 930, 330, 54, fill=TERRA, opacity=0.85))
    out.append(ellipse(560, 930, 280, 38, fill="none", stroke=AMBER, stroke_width=6,
                       stroke_dasharray="24 16", opacity=0.8))
    return svg(W, H, out)


def loading_bar_frame():
    return svg(1000, 48, [
        rect(4, 4, 992, 40, 20, fill=INK, opacity=0.45),
        rect(4, 4, 992, 40, 20, fill="none", **ol(6, CREAM)),
    ])


def loading_bar_fill():
    return svg(1000, 48, [
        defs(linear_gradient("bar", 0, 10, 0, 38, [(0, GOLD_LIGHT, 1), (0.45, GOLD, 1),
                                                    (1, AMBER, 1)])),
        rect(10, 10, 980, 28, 14, fill="url(#bar)"),
        rect(22, 14, 956, 7, 3.5, fill="#ffffff", opacity=0.45),
    ])


def btn_inventory():
    icon = g([
        path("M64 60 V50 Q64 34 80 34 Q96 34 96 50 V60", fill="none", **ol(8)),
        path("M50 64 Q50 58 56 58 H104 Q110 58 110 64 L114 108 Q114 118 104 118 H56 "
             "Q46 118 46 108 Z", fill=TERRA, **ol()),
        path("M50 64 Q50 58 56 58 H104 Q110 58 110 64 L111 82 Q80 96 49 82 Z",
             fill=TERRA_DARK, **ol()),
        rect(71, 80, 18, 18, 5, fill=GOLD, **ol(5)),
        path("M60 104 H100", fill="none", stroke=TERRA_DARK, stroke_width=5,
             stroke_linecap="round"),
    ])
    return round_button(160, icon)


def btn_hint():
    rays = []
    for a in (-150, -120, -90, -60, -30):
        r = math.radians(a)
        rays.append(line(80 + 36 * math.cos(r), 66 + 36 * math.sin(r),
                         80 + 46 * math.cos(r), 66 + 46 * math.sin(r), **ol(6, AMBER)))
    icon = g(rays + [
        path("M80 42 C64 42 55 53 55 66 C55 76 61 82 67 88 L67 96 H93 L93 88 C99 82 105 76 "
             "105 66 C105 53 96 42 80 42 Z", fill=GOLD, **ol()),
        path("M72 92 L73 78 Q80 66 87 78 L88 92", fill="none", **ol(4)),
        path("M66 56 Q70 49 78 48", fill="none", stroke="#ffffff", stroke_width=5,
             stroke_linecap="round", opacity=0.8),
        rect(66, 96, 28, 16, 5, fill=TEAL, **ol(6)),
        line(70, 104, 90, 104, stroke=TEAL_DARK, stroke_width=3),
        rect(73, 112, 14, 7, 3, fill=INK),
    ])
    return round_button(160, icon)


def btn_pause():
    icon = g([
        rect(56, 46, 18, 62, 7, fill=TEAL, **ol(6)),
        rect(86, 46, 18, 62, 7, fill=TEAL, **ol(6)),
    ])
    return round_button(160, icon)


def btn_settings():
    icon = g([
        path(gear_path(80, 78, 38, 29, 8), fill=TEAL, **ol(6)),
        circle(80, 78, 12, fill=CREAM, **ol(6)),
    ])
    return round_button(160, icon)


def btn_arrow(direction):
    s = 1 if direction == "right" else -1
    pts = [(80 - 18 * s, 50), (80 + 22 * s, 78), (80 - 18 * s, 106)]
    icon = g([polyline(pts, **ol(20)), polyline(pts, **ol(9, CREAM))])
    return round_button(160, icon, face=TEAL, ring=CREAM)


def btn_close():
    return svg(120, 120, [
        circle(60, 65, 50, fill=INK, opacity=0.28),
        circle(60, 58, 48, fill=TERRA, **ol()),
        path("M32 44 A32 32 0 0 1 54 26", fill="none", stroke="#ffffff", stroke_width=5,
             stroke_linecap="round", opacity=0.45),
        line(44, 42, 76, 74, **ol(20)), line(76, 42, 44, 74, **ol(20)),
        line(44, 42, 76, 74, **ol(10, CREAM)), line(76, 42, 44, 74, **ol(10, CREAM)),
    ])


def btn_generic():
    return svg(420, 120, [
        rect(5, 14, 410, 100, 46, fill=INK, opacity=0.28),
        rect(5, 5, 410, 100, 46, fill=AMBER, **ol()),
        rect(30, 16, 360, 28, 14, fill="#ffffff", opacity=0.25),
        path("M40 88 H380", fill="none", stroke=TERRA, stroke_width=4, stroke_linecap="round",
             opacity=0.35),
    ])


def panel_bg():
    return panel(1400, 900)


def popup_bg():
    return panel(1000, 560, radius=44)


def message_bar():
    return svg(1920, 100, [
        rect(0, 0, 1920, 100, fill=INK, opacity=0.8),
        rect(0, 0, 1920, 4, fill=AMBER, opacity=0.7),
        rect(0, 96, 1920, 4, fill=AMBER, opacity=0.7),
    ])


def touch_mark():
    return svg(120, 120, [
        circle(60, 60, 44, fill=CREAM, opacity=0.18),
        circle(60, 60, 46, fill="none", stroke=INK, stroke_width=16, opacity=0.35),
        circle(60, 60, 46, fill="none", stroke=CREAM, stroke_width=7),
        circle(60, 60, 34, fill="none", stroke=AMBER, stroke_width=3, opacity=0.8,
               stroke_dasharray="10 9"),
    ])


def film_frame():
    W, H = 1920, 1080
    band = 118
    side = 56
    hole_w, hole_h, pitch = 60, 42, 120
    out = [path(rect_path(0, 0, W, H) + " " + rounded_rect_path(side, band, W - 2 * side, H - 2 * band, 26),
                fill=FILM, fill_rule="evenodd")]
    # Faint edge lines along the strip.
    out.append(line(0, 10, W, 10, stroke="#3a2d24", stroke_width=3))
    out.append(line(0, H - 10, W, H - 10, stroke="#3a2d24", stroke_width=3))
    out.append(path(rounded_rect_path(side - 6, band - 6, W - 2 * side + 12, H - 2 * band + 12, 30),
                    fill="none", stroke="#4a3a2e", stroke_width=4))
    for i in range(W // pitch):
        x = pitch / 2 + i * pitch - hole_w / 2
        for y in ((band - hole_h) / 2, H - band + (band - hole_h) / 2):
            out.append(rect(x, y, hole_w, hole_h, 10, fill="#efe3cb"))
            out.append(rect(x + 4, y + 4, hole_w - 8, 7, 3.5, fill="#ffffff", opacity=0.5))
    return svg(W, H, out)


def projector():
    W, H = 800, 600
    out = [defs(linear_gradient("beam", 560, 0, 800, 0, [(0, GOLD_LIGHT, 0.85), (1, GOLD_LIGHT, 0)]))]
    out.append(ellipse(330, 576, 210, 16, fill=INK, opacity=0.25))
    # Beam of light.
    out.append(poly([(566, 352), (800, 200), (800, 500), (566, 398)], fill="url(#beam)"))
    # Tripod.
    for x2, y2 in ((220, 572), (440, 572), (330, 584)):
        out.append(line(330, 466, x2, y2, **ol(12)))
        out.append(line(330, 466, x2, y2, **ol(5, "#7d5a40")))
    # Reel arms and the film running to the body.
    out.append(line(258, 196, 270, 304, **ol(12)))
    out.append(line(430, 220, 420, 304, **ol(12)))
    out.append(path("M170 210 Q168 300 214 306", fill="none", **ol(10)))
    out.append(path("M505 232 Q520 300 470 306", fill="none", **ol(10)))
    # Reels.
    out += reel(258, 192, 98, body=TERRA, holes=CREAM, width=8)
    out += reel(432, 220, 80, body=AMBER, holes=CREAM, width=8)
    # Body.
    out.append(rect(186, 298, 310, 172, 26, fill=TEAL, **ol(8)))
    out.append(rect(212, 324, 120, 92, 12, fill=TEAL_DARK))
    for y in (344, 364, 384, 404):
        out.append(line(228, y, 316, y, stroke=TEAL_LIGHT, stroke_width=6, stroke_linecap="round"))
    out.append(circle(398, 372, 30, fill=CREAM, **ol(6)))
    out.append(line(398, 372, 412, 356, **ol(6)))
    out.append(circle(398, 372, 5, fill=INK))
    out.append(rect(212, 436, 258, 14, 7, fill=TEAL_DARK))
    # Crank.
    out.append(line(186, 384, 150, 384, **ol(10)))
    out.append(line(150, 384, 150, 420, **ol(10)))
    out.append(circle(150, 426, 11, fill=TERRA, **ol(6)))
    # Lens.
    out.append(rect(494, 344, 62, 62, 10, fill=TEAL_DARK, **ol(8)))
    out.append(ellipse(562, 375, 16, 40, fill=GOLD_LIGHT, **ol(7)))
    out.append(ellipse(562, 375, 6, 20, fill="#ffffff", opacity=0.8))
    return svg(W, H, out)


def clear_badge():
    W, H = 600, 200
    out = []
    # Ribbon tails behind the band.
    out.append(poly([(12, 66), (120, 66), (120, 176), (12, 176), (48, 121)], fill=TERRA_DARK, **ol()))
    out.append(poly([(588, 66), (480, 66), (480, 176), (588, 176), (552, 121)], fill=TERRA_DARK, **ol()))
    out.append(poly([(80, 150), (120, 176), (120, 150)], fill="#6f2a1e", **ol(5)))
    out.append(poly([(520, 150), (480, 176), (480, 150)], fill="#6f2a1e", **ol(5)))
    # The band.
    out.append(rect(80, 30, 440, 120, 14, fill=TERRA, **ol()))
    out.append(line(100, 46, 500, 46, stroke=CREAM, stroke_width=4, stroke_dasharray="16 10",
                    stroke_linecap="round", opacity=0.7))
    out.append(line(100, 134, 500, 134, stroke=CREAM, stroke_width=4, stroke_dasharray="16 10",
                    stroke_linecap="round", opacity=0.7))
    # Stars at the ends.
    out.append(poly(star(40, 30, 20, 9), fill=GOLD, **ol(4)))
    out.append(poly(star(560, 30, 20, 9), fill=GOLD, **ol(4)))
    return svg(W, H, out)


def speech_box():
    W, H = 1800, 300
    tail = [(212, 70), (176, 8), (292, 70)]
    return svg(W, H, [
        rect(8, 52, W - 16, H - 62, 42, fill=INK, opacity=0.28),
        poly(tail, fill=CREAM_LIGHT, **ol()),
        rect(8, 40, W - 16, H - 60, 42, fill=CREAM_LIGHT, **ol()),
        poly([(218, 62), (184, 24), (284, 62)], fill=CREAM_LIGHT),
        rect(32, 64, W - 64, H - 108, 26, fill="none", stroke=AMBER, stroke_width=3,
             stroke_dasharray="18 12", stroke_linecap="round", opacity=0.55),
        poly([(1712, 226), (1744, 226), (1728, 246)], fill=TERRA, **ol(4)),
    ])


# The note paper of the observe view comes in three strips so that it can grow with its
# text without stretching its corners: the top and bottom strips keep their size and the
# middle one, whose edges run straight down, is stretched to the height of the text.
NOTE_W = 1240
NOTE_R = 36


def note_top():
    W, H = NOTE_W, 64
    return svg(W, H, [
        rect(8, 8, W - 16, 400, NOTE_R, fill=CREAM_LIGHT, **ol()),
        rect(32, 32, W - 64, 400, NOTE_R - 16, fill="none", stroke=AMBER, stroke_width=3,
             opacity=0.55),
        circle(56, 44, 6, fill=AMBER, opacity=0.8),
        circle(W - 56, 44, 6, fill=AMBER, opacity=0.8),
    ])


def note_middle():
    W, H = NOTE_W, 16
    return svg(W, H, [
        rect(8, -200, W - 16, 400, NOTE_R, fill=CREAM_LIGHT, **ol()),
        rect(32, -200, W - 64, 400, NOTE_R - 16, fill="none", stroke=AMBER, stroke_width=3,
             opacity=0.55),
    ])


def note_bottom():
    W, H = NOTE_W, 80
    return svg(W, H, [
        rect(8, -328, W - 16, 400, NOTE_R, fill=INK, opacity=0.28),
        rect(8, -340, W - 16, 400, NOTE_R, fill=CREAM_LIGHT, **ol()),
        rect(32, -364, W - 64, 400, NOTE_R - 16, fill="none", stroke=AMBER, stroke_width=3,
             opacity=0.55),
        circle(56, 24, 6, fill=AMBER, opacity=0.8),
        circle(W - 56, 24, 6, fill=AMBER, opacity=0.8),
    ])


def item_card():
    """The new-item popup: a framed card with the item's picture in its window and a teal
    band below for the item's name, so that it never reads as part of the room."""
    W, H = 520, 600
    return svg(W, H, [
        rect(10, 24, W - 20, H - 34, 44, fill=INK, opacity=0.3),
        rect(10, 10, W - 20, H - 34, 44, fill=CREAM, **ol(8)),
        rect(40, 40, W - 80, 380, 28, fill=CREAM_LIGHT, stroke=AMBER, stroke_width=5),
        rect(40, 40, W - 80, 380, 28, fill="none", stroke=GOLD_LIGHT, stroke_width=2,
             stroke_dasharray="14 10", opacity=0.9),
        rect(30, 444, W - 60, 112, 24, fill=TEAL, **ol(6)),
        rect(44, 456, W - 88, 10, 5, fill=TEAL_LIGHT, opacity=0.6),
        poly(star(W / 2, 24, 26, 11), fill=GOLD, **ol(4)),
        poly(star(58, 58, 14, 6), fill=GOLD, opacity=0.85),
        poly(star(W - 58, 58, 14, 6), fill=GOLD, opacity=0.85),
    ])


def speaker(frame):
    return svg(300, 300, owl(frame))


def white_square():
    return svg(16, 16, [rect(0, 0, 16, 16, fill="#ffffff")])


def end_panel_bg():
    W, H = 1400, 900
    sx, sy, sw_, sh = 60, 56, 1280, 520
    extra = [defs(
        linear_gradient("endsky", 0, sy, 0, sy + sh, [(0, "#f2a27a", 1), (0.6, "#f7c98a", 1),
                                                      (1, "#fbe3b0", 1)]),
        radial_gradient("endsun", 700, sy + sh - 120, 330, [(0, "#fff1c8", 0.9), (1, "#fff1c8", 0)]),
    )]
    extra.append(rect(sx, sy, sw_, sh, 34, fill="url(#endsky)"))
    extra.append(rect(sx, sy, sw_, sh, 34, fill="url(#endsun)"))
    # Sun rays and sun.
    for i in range(12):
        a = math.radians(-180 + i * 15 + 7.5)
        extra.append(line(700 + 150 * math.cos(a), sy + sh - 120 + 150 * math.sin(a),
                          700 + 230 * math.cos(a), sy + sh - 120 + 230 * math.sin(a),
                          stroke="#fff4d6", stroke_width=10, stroke_linecap="round", opacity=0.8))
    extra.append(circle(700, sy + sh - 120, 110, fill=GOLD_LIGHT))
    # Hills.
    extra.append(path("M%d %d Q300 400 520 470 T900 440 T%d 420 V%d H%d Z" % (
        sx, sy + 380, sx + sw_, sy + sh - 34, sx), fill="#d98c5f"))
    extra.append(path("M%d %d Q260 470 560 500 T1000 480 T%d 470 V%d H%d Z" % (
        sx, sy + 440, sx + sw_, sy + sh - 34, sx), fill=TEAL_LIGHT))
    extra.append(path("M%d %d Q%d %d %d %d V%d A34 34 0 0 1 %d %d H%d A34 34 0 0 1 %d %d Z" % (
        sx, sy + 486, 700, sy + 450, sx + sw_, sy + 490, sy + sh - 34, sx + sw_ - 34, sy + sh,
        sx + 34, sx, sy + sh - 34), fill=TEAL))
    # Bunting along the top.
    extra.append(path("M%d 92 Q700 190 %d 92" % (sx + 30, sx + sw_ - 30), fill="none", **ol(4)))
    colours = [TERRA, GOLD, TEAL_LIGHT, CREAM, AMBER]
    for i in range(13):
        t = (i + 0.5) / 13.0
        x = (1 - t) ** 2 * (sx + 30) + 2 * (1 - t) * t * 700 + t * t * (sx + sw_ - 30)
        y = (1 - t) ** 2 * 92 + 2 * (1 - t) * t * 190 + t * t * 92
        extra.append(poly([(x - 26, y - 2), (x + 26, y - 2), (x, y + 52)],
                          fill=colours[i % len(colours)], **ol(4)))
    # Confetti.
    rnd = random.Random(13)
    for _ in range(46):
        x = rnd.uniform(sx + 40, sx + sw_ - 40)
        y = rnd.uniform(sy + 150, sy + 430)
        if 560 < x < 840 and y > sy + 280 or 150 < x < 540 and y > sy + 180 or 980 < x < 1210 and y > sy + 170:
            continue
        c = rnd.choice([TERRA, GOLD, TEAL, CREAM_LIGHT, AMBER])
        if rnd.random() < 0.6:
            extra.append(rect(x, y, 14, 24, 3, fill=c, transform="rotate(%d %s %s)" % (
                rnd.randint(0, 179), fmt(x + 7), fmt(y + 12))))
        else:
            extra.append(circle(x, y, 8, fill=c))
    # Open door on the right with light, and the owl waving on the left.
    extra.append(rect(1010, 250, 190, 300, 8, fill="#5a3a2c", **ol(6)))
    extra.append(rect(1026, 266, 158, 284, fill=GOLD_LIGHT))
    extra.append(poly([(1026, 266), (1090, 248), (1090, 566), (1026, 550)], fill="#a4472f", **ol(6)))
    extra.append(circle(1076, 410, 8, fill=GOLD, **ol(4)))
    extra.append(poly([(1026, 550), (1184, 550), (1236, 574), (986, 574)], fill=GOLD_LIGHT, opacity=0.85))
    extra.append(g(owl(2, wave=True), transform="translate(180 250) scale(1.05)"))
    extra.append(rect(sx, sy, sw_, sh, 34, fill="none", **ol(7)))
    # Film reels on the cream band below, either side of where the words go.
    extra += reel(150, 760, 44, width=6)
    extra += reel(1250, 760, 44, body=AMBER, width=6)
    return panel(W, H, extra=extra)


def film_icon():
    return svg(96, 96, [
        path("M62 76 Q76 92 92 82", fill="none", **ol(18)),
        path("M62 76 Q76 92 92 82", fill="none", **ol(8, AMBER)),
    ] + reel(44, 44, 36, width=6))


def lock_icon():
    return svg(96, 96, [
        path("M30 46 V32 Q30 12 48 12 Q66 12 66 32 V46", fill="none", **ol(16)),
        path("M30 46 V32 Q30 12 48 12 Q66 12 66 32 V46", fill="none", **ol(6, "#c9bba3")),
        rect(16, 42, 64, 46, 11, fill=AMBER, **ol(6)),
        circle(48, 60, 8, fill=INK),
        path("M44 62 L41 76 H55 L52 62 Z", fill=INK),
    ])


def check_icon():
    return svg(96, 96, [
        circle(48, 50, 40, fill=INK, opacity=0.28),
        circle(48, 46, 40, fill=TEAL, **ol(6)),
        polyline([(28, 48), (42, 62), (68, 32)], **ol(18)),
        polyline([(28, 48), (42, 62), (68, 32)], **ol(9, CREAM)),
    ])


PICTURES = {
    "loading_bg": loading_bg,
    "loading_bar_frame": loading_bar_frame,
    "loading_bar_fill": loading_bar_fill,
    "btn_inventory": btn_inventory,
    "btn_hint": btn_hint,
    "btn_pause": btn_pause,
    "btn_settings": btn_settings,
    "btn_arrow_left": lambda: btn_arrow("left"),
    "btn_arrow_right": lambda: btn_arrow("right"),
    "btn_close": btn_close,
    "btn_generic": btn_generic,
    "panel_bg": panel_bg,
    "popup_bg": popup_bg,
    "message_bar": message_bar,
    "touch_mark": touch_mark,
    "film_frame": film_frame,
    "projector": projector,
    "clear_badge": clear_badge,
    "speech_box": speech_box,
    "note_top": note_top,
    "note_middle": note_middle,
    "note_bottom": note_bottom,
    "item_card": item_card,
    "speaker_0": lambda: speaker(0),
    "speaker_1": lambda: speaker(1),
    "speaker_2": lambda: speaker(2),
    "speaker_3": lambda: speaker(3),
    "fade_black": white_square,
    "white": white_square,
    "end_panel_bg": end_panel_bg,
    "film_icon": film_icon,
    "lock_icon": lock_icon,
    "check_icon": check_icon,
}


def main():
    out_dir = genout.out_dir("sprites", "ui")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in PICTURES.items():
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make())
    print("wrote %d pictures to %s" % (len(PICTURES), out_dir))


if __name__ == "__main__":
    main()
