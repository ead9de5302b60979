#!/usr/bin/env python3
"""Generates the pictures of the screens around the rooms (SVG) into
content/sprites/frontend/: the title screen, the stage select, the settings and
pause panel and the end panel.

Run from anywhere:  python3 tools/make_frontend_art.py --out DIR

The pictures share the palette and the drawing helpers of the interface art
(tools/make_ui_art.py), so buttons and panels here match the ones in the rooms.
Only the SVG subset the game's renderer draws is used. The logo's letters are
outlines taken from a font through fontTools, because the renderer draws no
<text>. Everything is deterministic: running the script again rewrites the same
bytes. The cards/ sub-folder belongs to tools/make_card_faces.py and is left
alone.
"""

import importlib
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_ui_art import (  # noqa: E402  (the helpers live next to this script)
    INK, CREAM, CREAM_LIGHT, CREAM_DARK, AMBER, GOLD, GOLD_LIGHT, TERRA, TERRA_DARK,
    TEAL, TEAL_DARK, TEAL_LIGHT,
    fmt, ol, rect, circle, ellipse, line, path, poly, polyline, g, linear_gradient,
    radial_gradient, defs, svg, star, rounded_rect_path, round_button, reel, gear_path,
)

sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

# The door of the title picture: the camera zooms into a 996x560 window centred
# here when the game starts, so everything around it is drawn for that close-up.
DOOR_CX, DOOR_CY = 1415, 520
DOOR_W, DOOR_H = 300, 440
DOOR_X0, DOOR_X1 = DOOR_CX - DOOR_W // 2, DOOR_CX + DOOR_W // 2      # 1265 .. 1565
DOOR_Y0, DOOR_Y1 = DOOR_CY - DOOR_H // 2, DOOR_CY + DOOR_H // 2      # 300 .. 740
ARCH = 92  # rise of the door's arched top

LOGO_FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
              "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf"]

# Night tones of the title picture.
NIGHT = "#1d2140"
DUSK = "#33365c"
HILL_FAR = "#3e3c63"
HILL_NEAR = "#2a3351"
LAWN = "#28413f"
LAWN_DARK = "#172627"
WALL = "#7a5352"
WALL_DARK = "#5a3c44"
SLATE = "#2b2a45"
SLATE_LIGHT = "#3b3a5a"
STONE = "#d9c4a2"
STONE_SHADE = "#b59c80"
STONE_DARK = "#8e7763"
WOOD = "#9a4f33"
WOOD_DARK = "#763823"
WOOD_LIGHT = "#b8653f"
BRASS = "#e0a83e"
WARM_LIGHT = "#ffdf8e"
RED = "#d8483a"
GREY = "#b9b0a2"
GREY_DARK = "#8c8477"
FACE_TONE = "#f3dcb4"


def ellipse_gradient(gid, cx, cy, rx, ry, stops):
    """A radial gradient squashed to an ellipse, so glows can be wide and low."""
    st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a))
                 for o, c, a in stops)
    k = ry / float(rx)
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" '
            'gradientTransform="translate(0 %s) scale(1 %s)">%s</radialGradient>' % (
                gid, fmt(cx), fmt(cy), fmt(rx), fmt(cy * (1 - k)), fmt(k), st))


def poly_d(points):
    return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points) + " Z"


def scaled(children, cx, cy, s, ox=80, oy=78):
    """Icons are designed around (ox, oy) of a 160 px button; this places them
    around (cx, cy) at scale s."""
    return g(children, transform="translate(%s %s) scale(%s) translate(%s %s)" % (
        fmt(cx), fmt(cy), fmt(s), fmt(-ox), fmt(-oy)))


def button(size, icon_children, face=CREAM, ring=AMBER):
    """A round button of `size` px in the interface style, with an icon drawn in
    the coordinates of the 160 px interface buttons (centred on 80, 78)."""
    c = size / 2.0
    return round_button(size, scaled(icon_children, c, c - 2, size / 160.0), face=face, ring=ring)


# ----------------------------------------------------------------------------
# Font outlines for the logo


def _load_fonttools():
    try:
        importlib.import_module("fontTools")
    except ImportError:
        # The distribution's python3-fonttools lives outside a private Python's path.
        p = "/usr/lib/python3/dist-packages"
        if os.path.isdir(p) and p not in sys.path:
            sys.path.append(p)
    from fontTools.ttLib import TTFont
    from fontTools.pens.basePen import BasePen
    return TTFont, BasePen


class Glyphs:
    """Letters of a TrueType font as SVG path data in picture pixels."""

    def __init__(self, font_path):
        TTFont, BasePen = _load_fonttools()
        self.font = TTFont(font_path)
        self.gs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.upm = self.font["head"].unitsPerEm

        class Pen(BasePen):
            def __init__(self, gs, xf):
                BasePen.__init__(self, gs)
                self.xf = xf
                self.d = []

            def _p(self, p):
                x, y = self.xf(p)
                return "%s %s" % (fmt(x), fmt(y))

            def _moveTo(self, p):
                self.d.append("M" + self._p(p))

            def _lineTo(self, p):
                self.d.append("L" + self._p(p))

            def _curveToOne(self, a, b, c):
                self.d.append("C%s %s %s" % (self._p(a), self._p(b), self._p(c)))

            def _qCurveToOne(self, a, b):
                self.d.append("Q%s %s" % (self._p(a), self._p(b)))

            def _closePath(self):
                self.d.append("Z")

        self.Pen = Pen

    def name(self, ch):
        return self.cmap[ord(ch)]

    def advance(self, ch):
        return self.gs[self.name(ch)].width

    def bounds(self, ch):
        from fontTools.pens.boundsPen import BoundsPen
        bp = BoundsPen(self.gs)
        self.gs[self.name(ch)].draw(bp)
        return bp.bounds

    def outline(self, ch, xf):
        pen = self.Pen(self.gs, xf)
        self.gs[self.name(ch)].draw(pen)
        return " ".join(pen.d)


def find_font():
    for p in LOGO_FONTS:
        if os.path.exists(p):
            return p
    sys.exit("no serif font for the logo (looked for %s)" % ", ".join(LOGO_FONTS))


# ----------------------------------------------------------------------------
# Title screen


def keyhole_d(cx, cy, r, h):
    """A keyhole: a round head of radius r at (cx, cy) and a flared slot h below."""
    return ("M%s %s A%s %s 0 1 1 %s %s L%s %s H%s Z" % (
        fmt(cx - r * 0.55), fmt(cy + r * 0.8), fmt(r), fmt(r), fmt(cx + r * 0.55), fmt(cy + r * 0.8),
        fmt(cx + r * 0.95), fmt(cy + h), fmt(cx - r * 0.95)))


def arch_d(x0, x1, y_spring, rise, y_bottom):
    """An upright opening with an elliptical arched top."""
    rx = (x1 - x0) / 2.0
    return "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (
        fmt(x0), fmt(y_bottom), fmt(y_spring), fmt(rx), fmt(rise), fmt(x1), fmt(y_spring), fmt(y_bottom))


def arch_y(x, x0, x1, y_spring, rise):
    """Height of the arch's edge above x."""
    rx = (x1 - x0) / 2.0
    u = (x - (x0 + rx)) / rx
    u = max(-1.0, min(1.0, u))
    return y_spring - rise * math.sqrt(1 - u * u)


def title_sky():
    out = []
    out.append(rect(0, 0, 1920, 1080, fill="url(#t_sky)"))
    # Horizon glow where the sun went down, low on the left.
    out.append(rect(0, 380, 1920, 420, fill="url(#t_horizon)"))
    out.append(ellipse(520, 760, 900, 260, fill="url(#t_sunset)"))
    rnd = random.Random(4021)
    for _ in range(120):
        x, y = rnd.uniform(0, 1920), rnd.uniform(0, 560)
        r = rnd.choice((1.4, 1.8, 2.2, 2.2, 2.8))
        # Fewer stars where the title sits.
        if 100 < x < 1200 and 40 < y < 420 and rnd.random() < 0.55:
            continue
        out.append(circle(x, y, r, fill="#fff4dc", opacity=round(rnd.uniform(0.35, 0.85), 2)))
    for x, y, s in ((250, 110, 9), (760, 70, 7), (1190, 30, 8), (560, 470, 7), (90, 380, 8),
                    (880, 520, 6)):
        out.append(poly(star(x, y, s, s * 0.28, n=4, rot=0), fill="#fff4dc", opacity=0.9))
    # Moon with a halo, low over the hills.
    mx, my = 330, 548
    out.append(circle(mx, my, 230, fill="url(#t_moonhalo)"))
    out.append(circle(mx, my, 62, fill="#fbf0d2"))
    for dx, dy, r in ((16, -20, 11), (-22, 10, 15), (22, 24, 7), (-6, -34, 5)):
        out.append(circle(mx + dx, my + dy, r, fill="#efe0bb"))
    out.append(bat(560, 430, 1.0))
    out.append(bat(640, 470, 0.7))
    out.append(bat(500, 498, 0.55))
    # Long thin clouds, lit pink from below.
    for cx, cy, w, h, o in ((520, 600, 520, 22, 0.55), (210, 640, 330, 16, 0.45),
                            (860, 470, 360, 14, 0.35), (300, 300, 420, 14, 0.18),
                            (980, 640, 300, 14, 0.4)):
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx - w / 2), fmt(cy), fmt(cx - w / 4), fmt(cy - h * 1.6), fmt(cx), fmt(cy - h),
            fmt(cx + w / 4), fmt(cy - h * 1.9), fmt(cx + w / 2), fmt(cy),
            fmt(cx), fmt(cy + h * 0.7), fmt(cx - w / 2), fmt(cy)),
            fill="#c98ea0", opacity=o))
    return out


def title_land():
    out = []
    # Far hills with a few lit windows of a village.
    out.append(path("M0 668 Q150 616 320 640 T640 628 T980 650 L1000 800 H0 Z", fill=HILL_FAR))
    rnd = random.Random(77)
    for _ in range(9):
        x = rnd.uniform(420, 900)
        out.append(rect(x, 652 + rnd.uniform(0, 14), 5, 4, fill=WARM_LIGHT, opacity=0.7))
    out.append(path("M0 712 Q200 676 430 700 T860 690 T1100 712 V820 H0 Z", fill=HILL_NEAR))
    # Trees along the near hill: round crowns and the odd poplar.
    x = -20.0
    while x < 960:
        w = rnd.uniform(18, 34)
        hill = 712 - 14 * math.sin((x + 60) / 150.0) - (10 if 300 < x < 620 else 0)
        if rnd.random() < 0.22:
            hw, ht = w * 0.42, rnd.uniform(70, 100)
            out.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                fmt(x - hw), fmt(hill), fmt(x - hw * 1.2), fmt(hill - ht * 0.5), fmt(x - hw * 0.3),
                fmt(hill - ht * 0.8), fmt(x), fmt(hill - ht), fmt(x + hw * 0.3), fmt(hill - ht * 0.8),
                fmt(x + hw * 1.2), fmt(hill - ht * 0.5), fmt(x + hw), fmt(hill)), fill="#222e47"))
        else:
            h = rnd.uniform(22, 40)
            out.append(ellipse(x, hill - h / 2, w, h / 2 + 10, fill="#222e47"))
        x += w * rnd.uniform(1.1, 1.7)
    # The lawn.
    out.append(path("M0 770 Q500 742 1000 752 T1920 760 V1080 H0 Z", fill="url(#t_lawn)"))
    # The gravel path from the steps down towards the viewer.
    out.append(path("M1112 832 C1060 900 990 980 930 1080 H1960 C1880 990 1780 900 1718 832 Z",
                    fill="url(#t_path)"))
    out.append(path("M1112 832 C1060 900 990 980 930 1080", fill="none", stroke=LAWN_DARK,
                    stroke_width=8, opacity=0.5))
    out.append(path("M1718 832 C1780 900 1880 990 1960 1080", fill="none", stroke=LAWN_DARK,
                    stroke_width=8, opacity=0.5))
    # Flagstones near the steps only, so the bottom strip stays quiet.
    for y0, y1, n in ((840, 866, 5), (872, 900, 6)):
        t0 = (y0 - 832) / 248.0
        xl = 1112 - 190 * t0 - 10
        xr = 1718 + 240 * t0 + 10
        for k in range(1, n):
            x = xl + (xr - xl) * k / n
            out.append(line(x, y0, x + (x - 1415) * 0.12, y1, stroke="#3d3a48", stroke_width=4,
                            stroke_linecap="round", opacity=0.5))
        out.append(line(xl + 16, y1 + 3, xr - 16, y1 + 3, stroke="#3d3a48", stroke_width=4,
                        stroke_linecap="round", opacity=0.45))
    # Wrought-iron fence along the garden on the left.
    fence = "#1a2230"
    out.append(rect(0, 796, 900, 8, fill=fence))
    out.append(rect(0, 836, 900, 7, fill=fence))
    for x in range(14, 900, 30):
        out.append(line(x, 772, x, 860, stroke=fence, stroke_width=6))
        out.append(poly([(x - 6, 776), (x, 760), (x + 6, 776)], fill=fence))
    for x in (14, 314, 614, 884):
        out.append(rect(x - 11, 752, 22, 112, 3, fill=fence))
        out.append(circle(x, 746, 11, fill=fence))
    # An owl keeps watch from a gatepost.
    ox, oy = 614, 736
    out.append(path("M{l} {y0} C{l2} {y1} {l3} {y2} {l4} {y3} L{l5} {y4} H{r5} L{r4} {y3} "
                    "C{r3} {y2} {r2} {y1} {r} {y0} Q{ox} {y5} {l} {y0} Z".format(
                        ox=ox, l=ox - 20, r=ox + 20, l2=ox - 27, r2=ox + 27, l3=ox - 22, r3=ox + 22,
                        l4=ox - 19, r4=ox + 19, l5=ox - 9, r5=ox + 9, y0=oy, y1=oy - 30, y2=oy - 50,
                        y3=oy - 66, y4=oy - 57, y5=oy + 8), fill=fence))
    for dx in (-8, 8):
        out.append(circle(ox + dx, oy - 42, 5, fill=GOLD))
        out.append(circle(ox + dx, oy - 42, 2, fill=fence))
    return out


def lantern(cx, cy, lit=1.0):
    """A wall lantern hanging from a curled bracket, centred on its glass."""
    out = []
    out.append(path("M%s %s Q%s %s %s %s" % (fmt(cx), fmt(cy - 44), fmt(cx), fmt(cy - 70),
                                            fmt(cx + 22), fmt(cy - 70)), fill="none", **ol(6)))
    out.append(poly([(cx - 26, cy - 30), (cx, cy - 50), (cx + 26, cy - 30)], fill=SLATE, **ol(5)))
    out.append(rect(cx - 20, cy - 30, 40, 58, 4, fill=WARM_LIGHT, **ol(5)))
    out.append(rect(cx - 10, cy - 22, 20, 40, 6, fill="#fff6da"))
    out.append(line(cx, cy - 30, cx, cy + 28, stroke=INK, stroke_width=3))
    out.append(poly([(cx - 24, cy + 28), (cx + 24, cy + 28), (cx + 12, cy + 40), (cx - 12, cy + 40)],
                    fill=SLATE, **ol(5)))
    out.append(circle(cx, cy + 46, 5, fill=BRASS, **ol(3)))
    return out


def window_lit(x, y, w, h, curtain=True):
    """A tall arched window with warm light behind half-drawn curtains."""
    rise = w * 0.42
    out = []
    out.append(path(arch_d(x - 14, x + w + 14, y + rise, rise + 8, y + h + 12), fill=STONE_DARK,
                    **ol(6)))
    out.append(path(arch_d(x, x + w, y + rise, rise, y + h), fill="url(#t_window)"))
    if curtain:
        out.append(path("M%s %s Q%s %s %s %s L%s %s Z" % (
            fmt(x), fmt(y + rise), fmt(x + w * 0.38), fmt(y + h * 0.45), fmt(x + w * 0.16),
            fmt(y + h), fmt(x), fmt(y + h)), fill=TERRA_DARK, opacity=0.85))
        out.append(path("M%s %s Q%s %s %s %s L%s %s Z" % (
            fmt(x + w), fmt(y + rise), fmt(x + w * 0.62), fmt(y + h * 0.45), fmt(x + w * 0.84),
            fmt(y + h), fmt(x + w), fmt(y + h)), fill=TERRA_DARK, opacity=0.85))
    out.append(line(x + w / 2, y, x + w / 2, y + h, stroke=INK, stroke_width=6))
    for k in (0.42, 0.7):
        out.append(line(x, y + h * k, x + w, y + h * k, stroke=INK, stroke_width=6))
    out.append(path(arch_d(x, x + w, y + rise, rise, y + h), fill="none", **ol(6)))
    out.append(rect(x - 22, y + h + 6, w + 44, 16, 4, fill=STONE, **ol(5)))
    return out


def title_house():
    out = []
    # Mansard roof with rows of slate scallops.
    out.append(path("M905 182 C930 120 950 40 975 -10 H1930 V182 Z", fill=SLATE, **ol()))
    for row, y in enumerate(range(8, 176, 26)):
        x0 = 976 - (y + 10) * 0.36 + 24
        off = 0 if row % 2 else 18
        d = []
        x = x0 + off
        while x < 1930:
            d.append("M%s %s q18 20 36 0" % (fmt(x), fmt(y)))
            x += 36
        out.append(path(" ".join(d), fill="none", stroke=SLATE_LIGHT, stroke_width=3, opacity=0.9))
    # A dormer on the right with a lamp still burning.
    out.append(path("M1742 186 V92 L1806 36 L1870 92 V186 Z", fill=WALL_DARK, **ol()))
    out.append(path("M1730 96 L1806 26 L1882 96", fill="none", **ol(14, SLATE)))
    out.append(path("M1730 96 L1806 26 L1882 96", fill="none", stroke=INK, stroke_width=4))
    out.append(path(arch_d(1774, 1838, 110, 26, 176), fill="url(#t_window)", **ol(5)))
    out.append(line(1806, 86, 1806, 176, stroke=INK, stroke_width=5))
    # A chimney behind the roof line on the left.
    out.append(rect(1010, -10, 70, 70, fill="#4a3340", **ol()))
    out.append(rect(1000, -10, 90, 18, fill="#5a3f48", **ol(6)))

    # The façade wall with clapboards.
    out.append(rect(920, 176, 1010, 590, fill="url(#t_wall)", **ol()))
    for y in range(204, 744, 26):
        out.append(line(924, y, 1926, y, stroke=WALL_DARK, stroke_width=3, opacity=0.45))
    # Corner stones on the left corner.
    for i, y in enumerate(range(190, 740, 48)):
        w = 46 if i % 2 else 30
        out.append(rect(920, y, w, 40, 3, fill=STONE_SHADE, **ol(4)))
    # Cornice with dentils.
    out.append(rect(904, 164, 1030, 26, 4, fill=STONE_SHADE, **ol(6)))
    for x in range(924, 1920, 22):
        out.append(rect(x, 190, 11, 10, fill=STONE_DARK))
    # Foundation.
    out.append(rect(912, 736, 1018, 64, fill="#5b4b52", **ol()))
    out.append(line(914, 768, 1928, 768, stroke="#433640", stroke_width=4))
    for x in range(950, 1920, 80):
        out.append(line(x, 738, x, 768, stroke="#433640", stroke_width=4))
        out.append(line(x + 40, 768, x + 40, 798, stroke="#433640", stroke_width=4))

    # Windows either side of the portico.
    out += window_lit(968, 372, 86, 250)
    out += window_lit(1776, 372, 86, 250)
    # Ivy up the left corner.
    rnd = random.Random(9)
    out.append(path("M958 760 C930 660 990 600 950 520 C920 450 980 400 962 300", fill="none",
                    stroke="#233a33", stroke_width=5, stroke_linecap="round"))
    for _ in range(46):
        t = rnd.uniform(0, 1)
        y = 760 - 470 * t
        x = 958 + 24 * math.sin(t * 7.5) + rnd.uniform(-26, 26)
        r = rnd.uniform(9, 15)
        colour = rnd.choice(("#2d5446", "#355f4f", "#24463b"))
        out.append(ellipse(x, y, r, r * 0.72, fill=colour,
                           transform="rotate(%d %s %s)" % (rnd.randint(-40, 40), fmt(x), fmt(y))))
    return out


def title_portico():
    out = []
    cx = DOOR_CX
    # Pediment with a keyhole window in its tympanum.
    out.append(poly([(1030, 204), (cx, 64), (1800, 204)], fill=STONE, **ol()))
    out.append(poly([(1094, 190), (cx, 94), (1736, 190)], fill=STONE_SHADE, **ol(5)))
    out.append(path(keyhole_d(cx, 142, 20, 44), fill="url(#t_keyglow)", **ol(5)))
    for s in (-1, 1):
        out.append(path("M%s 160 q%s -24 %s -8" % (fmt(cx + s * 40), fmt(s * 40), fmt(s * 80)),
                        fill="none", **ol(5, STONE_DARK)))
    # Entablature.
    out.append(rect(1040, 204, 750, 40, 4, fill=STONE, **ol()))
    out.append(rect(1056, 244, 718, 12, fill=STONE_DARK, **ol(5)))
    # Columns with capitals and bases.
    for x in (1090, 1688):
        out.append(rect(x, 262, 52, 462, fill="url(#t_column%d)" % (0 if x < cx else 1), **ol()))
        for k in (0.3, 0.55, 0.8):
            out.append(line(x + 52 * k, 276, x + 52 * k, 712, stroke=STONE_DARK, stroke_width=3,
                            opacity=0.6))
        out.append(rect(x - 14, 252, 80, 20, 4, fill=STONE, **ol(6)))
        out.append(path("M%s 272 q-10 8 0 16 M%s 272 q10 8 0 16" % (fmt(x - 2), fmt(x + 54)),
                        fill="none", **ol(5)))
        out.append(rect(x - 10, 712, 72, 22, 4, fill=STONE, **ol(6)))
        out.append(rect(x - 16, 730, 84, 14, 3, fill=STONE_SHADE, **ol(6)))
    # The stone arch around the door, with voussoirs and a keystone.
    band = 36
    outer = arch_d(DOOR_X0 - band, DOOR_X1 + band, DOOR_Y0 + ARCH, ARCH + band, DOOR_Y1)
    out.append(path(outer, fill=STONE, **ol()))
    x0o, x1o = DOOR_X0 - band, DOOR_X1 + band
    for i in range(1, 12):
        a = math.pi * i / 12.0
        ix = cx - DOOR_W / 2.0 * math.cos(a)
        iy = DOOR_Y0 + ARCH - ARCH * math.sin(a)
        ox_ = cx - (DOOR_W / 2.0 + band) * math.cos(a)
        oy_ = DOOR_Y0 + ARCH - (ARCH + band) * math.sin(a)
        if i != 6:
            out.append(line(ix, iy, ox_, oy_, stroke=STONE_DARK, stroke_width=4))
    for y in range(DOOR_Y0 + ARCH + 44, DOOR_Y1, 58):
        out.append(line(x0o + 4, y, DOOR_X0, y, stroke=STONE_DARK, stroke_width=4))
        out.append(line(DOOR_X1, y, x1o - 4, y, stroke=STONE_DARK, stroke_width=4))
    out.append(poly([(cx - 30, DOOR_Y0 - band - 14), (cx + 30, DOOR_Y0 - band - 14),
                     (cx + 20, DOOR_Y0 + 14), (cx - 20, DOOR_Y0 + 14)], fill=STONE, **ol(6)))
    out.append(path("M%s %s q10 12 0 24 q-10 -12 0 -24 Z" % (fmt(cx), fmt(DOOR_Y0 - band))
                    , fill=STONE_DARK))
    # Wall lanterns between the columns and the arch.
    out += lantern(1186, 430)
    out += lantern(1644, 430)
    return out


def hinge(x, y, side):
    """An iron strap hinge running from the hinge edge across a leaf, ending in a curl."""
    s = 1 if side == "left" else -1
    x_end = x + s * 112
    d = "M%s %s H%s q%s 0 %s 10 q0 10 %s 10 H%s Z" % (
        fmt(x), fmt(y - 9), fmt(x_end), fmt(s * 14), fmt(s * 14), fmt(-s * 14), fmt(x))
    out = [path(d, fill="#3a2c2c", **ol(4))]
    out.append(path("M%s %s q%s -26 %s -2" % (fmt(x + s * 60), fmt(y - 9), fmt(s * 20), fmt(s * 34)),
                    fill="none", **ol(5, "#3a2c2c")))
    out.append(path("M%s %s q%s 26 %s 2" % (fmt(x + s * 60), fmt(y + 11), fmt(s * 20), fmt(s * 34)),
                    fill="none", **ol(5, "#3a2c2c")))
    for k in (16, 46, 86):
        out.append(circle(x + s * k, y + 1, 3.5, fill=BRASS))
    return out


def door_leaf(side):
    """One leaf of the closed double door, in place."""
    cx = DOOR_CX
    x0, x1 = (DOOR_X0, cx) if side == "left" else (cx, DOOR_X1)
    spring = DOOR_Y0 + ARCH
    out = []
    if side == "left":
        shape = "M%d %d V%d A%d %d 0 0 1 %d %d V%d Z" % (x0, DOOR_Y1, spring, DOOR_W // 2, ARCH,
                                                     cx, DOOR_Y0, DOOR_Y1)
    else:
        shape = "M%d %d V%d A%d %d 0 0 0 %d %d V%d Z" % (x1, DOOR_Y1, spring, DOOR_W // 2, ARCH,
                                                     cx, DOOR_Y0, DOOR_Y1)
    out.append(path(shape, fill="url(#t_wood)", **ol(6)))
    # Vertical planks.
    for k in (1, 2, 3):
        x = x0 + (x1 - x0) * k / 4.0
        top = arch_y(x, DOOR_X0, DOOR_X1, spring, ARCH)
        out.append(line(x, top + 4, x, DOOR_Y1 - 4, stroke=WOOD_DARK, stroke_width=3, opacity=0.7))
    # Raised panels: an arched upper panel and a lower one.
    px0, px1 = x0 + 24, x1 - 22
    if side == "right":
        px0, px1 = x0 + 22, x1 - 24
    top0 = arch_y(px0, DOOR_X0, DOOR_X1, spring, ARCH) + 34
    top1 = arch_y(px1, DOOR_X0, DOOR_X1, spring, ARCH) + 34
    midx = (px0 + px1) / 2.0
    topm = arch_y(midx, DOOR_X0, DOOR_X1, spring, ARCH) + 34
    up = "M%s 500 V%s Q%s %s %s %s V500 Z" % (fmt(px0), fmt(top0), fmt(midx), fmt(2 * topm - (top0 + top1) / 2),
                                          fmt(px1), fmt(top1))
    out.append(path(up, fill=WOOD_DARK, **ol(5)))
    out.append(path("M%s 490 V%s Q%s %s %s %s V490 Z" % (
        fmt(px0 + 12), fmt(top0 + 12), fmt(midx), fmt(2 * topm - (top0 + top1) / 2 + 12),
        fmt(px1 - 12), fmt(top1 + 12)), fill=WOOD, opacity=0.9))
    out.append(rect(px0, 588, px1 - px0, 122, 6, fill=WOOD_DARK, **ol(5)))
    out.append(rect(px0 + 12, 600, px1 - px0 - 24, 98, 4, fill=WOOD, opacity=0.9))
    # Carved diamond in each panel.
    for yc, hh in ((420, 34), (649, 26)):
        out.append(poly([(midx, yc - hh), (midx + 18, yc), (midx, yc + hh), (midx - 18, yc)],
                        fill=WOOD_LIGHT, **ol(4)))
    # Highlight along the panel tops.
    out.append(path("M%s %s Q%s %s %s %s" % (fmt(px0 + 14), fmt(top0 + 18), fmt(midx),
                                            fmt(2 * topm - (top0 + top1) / 2 + 18), fmt(px1 - 14),
                                            fmt(top1 + 18)),
                    fill="none", stroke="#d88a5a", stroke_width=3, opacity=0.7))
    # Iron hinge straps on the outer edge.
    hx = x0 if side == "left" else x1
    for y in (396, 676):
        out += hinge(hx, y, side)
    # Studs along the middle rail.
    for k in range(5):
        x = px0 + 8 + (px1 - px0 - 16) * k / 4.0
        out.append(circle(x, 548, 4, fill=BRASS, **ol(2)))
    return out


def door_closed():
    cx = DOOR_CX
    out = []
    out.append(path(arch_d(DOOR_X0, DOOR_X1, DOOR_Y0 + ARCH, ARCH, DOOR_Y1), fill="#2a1a16"))
    out += door_leaf("left")
    out += door_leaf("right")
    # Warm light leaking through the seam and under the door.
    out.append(line(cx, DOOR_Y0 + 6, cx, DOOR_Y1 - 3, stroke=WARM_LIGHT, stroke_width=2.5,
                    opacity=0.75))
    out.append(rect(DOOR_X0 + 6, DOOR_Y1 - 5, DOOR_W - 12, 4, 2, fill=WARM_LIGHT, opacity=0.8))
    # Astragal over the seam.
    out.append(rect(cx - 5, DOOR_Y0 + 8, 10, DOOR_H - 12, 4, fill=WOOD_DARK, **ol(3)))
    # Ring pulls.
    for s in (-1, 1):
        x = cx + s * 32
        out.append(circle(x, 520, 12, fill=BRASS, **ol(4)))
        out.append(ellipse(x, 552, 17, 22, fill="none", **ol(11)))
        out.append(ellipse(x, 552, 17, 22, fill="none", stroke=BRASS, stroke_width=5))
        out.append(circle(x, 520, 4, fill=INK))
    # The lock plate across the seam, with a keyhole that glows.
    out.append(path("M%d 574 Q%d 566 %d 574 V634 Q%d 650 %d 660 Q%d 650 %d 634 Z" % (
        cx - 22, cx, cx + 22, cx + 22, cx, cx - 22, cx - 22), fill=BRASS, **ol(5)))
    out.append(path("M%d 580 Q%d 575 %d 580" % (cx - 14, cx, cx + 14), fill="none",
                    stroke="#fff0b8", stroke_width=3, stroke_linecap="round"))
    out.append(path(keyhole_d(cx, 603, 8, 28), fill="#ffd36b", **ol(3)))
    out.append(circle(cx, 612, 34, fill="url(#t_keyhalo)"))
    return out


def door_open():
    cx = DOOR_CX
    spring = DOOR_Y0 + ARCH
    out = []
    # The hall inside, all lit.
    out.append(path(arch_d(DOOR_X0, DOOR_X1, spring, ARCH, DOOR_Y1), fill="url(#t_inside)"))
    # A floor running back to an inner doorway, and a staircase rising on the right.
    out.append(poly([(DOOR_X0, DOOR_Y1), (1330, 640), (1500, 640), (DOOR_X1, DOOR_Y1)],
                    fill="#f7c366", opacity=0.8))
    for k in range(1, 5):
        y = 640 + (DOOR_Y1 - 640) * (k / 5.0) ** 1.6
        xl = 1330 - (1330 - DOOR_X0) * (y - 640) / (DOOR_Y1 - 640)
        xr = 1500 + (DOOR_X1 - 1500) * (y - 640) / (DOOR_Y1 - 640)
        out.append(line(xl, y, xr, y, stroke="#e8a84a", stroke_width=3, opacity=0.6))
    for k in range(-3, 4):
        out.append(line(1415 + k * 26, 640, 1415 + k * 62, DOOR_Y1, stroke="#e8a84a", stroke_width=3,
                        opacity=0.45))
    out.append(path(arch_d(1368, 1462, 500, 36, 640), fill="#fff8e2"))
    out.append(path(arch_d(1368, 1462, 500, 36, 640), fill="none", stroke="#e8a84a", stroke_width=4,
                    opacity=0.8))
    # Stairs climbing to the right, their far end hidden behind the open leaf.
    for i in range(7):
        x = 1470 + i * 12
        y = 640 - i * 20
        out.append(rect(x, y - 20, DOOR_X1 - 8 - x, 20, fill="#f3b75c", opacity=0.6))
        out.append(line(x, y - 20, DOOR_X1 - 8, y - 20, stroke="#d98f3c", stroke_width=3, opacity=0.6))
    out.append(line(1470, 640, 1554, 500, stroke="#c97b36", stroke_width=5, opacity=0.6,
                    stroke_linecap="round"))
    for i in range(6):
        x = 1478 + i * 14
        out.append(line(x, 626 - i * 23.3, x, 600 - i * 23.3, stroke="#c97b36", stroke_width=3, opacity=0.5))
    # A chandelier glowing under the arch.
    out.append(line(cx, DOOR_Y0, cx, 372, stroke="#c97b36", stroke_width=4, opacity=0.7))
    out.append(path("M%d 372 Q%d 400 %d 400 Q%d 400 %d 372" % (cx - 46, cx - 40, cx, cx + 40, cx + 46),
                    fill="none", stroke="#c97b36", stroke_width=5, opacity=0.75, stroke_linecap="round"))
    for dx in (-46, -22, 0, 22, 46):
        out.append(ellipse(cx + dx, 362 + abs(dx) * 0.1, 5, 9, fill="#fffbe8"))
    out.append(circle(cx, 380, 90, fill="url(#t_chandelier)"))
    # Bloom filling the doorway.
    out.append(path(arch_d(DOOR_X0, DOOR_X1, spring, ARCH, DOOR_Y1), fill="url(#t_bloom)"))
    # The leaves swung inwards, seen edge-on against the jambs: the free edges are
    # further away, so they look shorter.
    lw = 52
    yl_top = arch_y(DOOR_X0 + 4, DOOR_X0, DOOR_X1, spring, ARCH)
    out.append(poly([(DOOR_X0, yl_top), (DOOR_X0 + lw, spring - 30), (DOOR_X0 + lw, DOOR_Y1 - 26),
                     (DOOR_X0, DOOR_Y1)], fill="url(#t_leafl)", **ol(6)))
    out.append(poly([(DOOR_X1, yl_top), (DOOR_X1 - lw, spring - 30), (DOOR_X1 - lw, DOOR_Y1 - 26),
                     (DOOR_X1, DOOR_Y1)], fill="url(#t_leafr)", **ol(6)))
    for s, x0 in ((1, DOOR_X0), (-1, DOOR_X1)):
        # Panel edges and the hinge straps, foreshortened.
        out.append(poly([(x0 + s * 10, spring + 10), (x0 + s * (lw - 10), spring - 8),
                         (x0 + s * (lw - 10), 480), (x0 + s * 10, 486)], fill=WOOD_DARK, opacity=0.8))
        out.append(poly([(x0 + s * 10, 590), (x0 + s * (lw - 10), 586),
                         (x0 + s * (lw - 10), 690), (x0 + s * 10, 700)], fill=WOOD_DARK, opacity=0.8))
        for y in (396, 676):
            out.append(poly([(x0, y - 9), (x0 + s * (lw - 6), y - 9 - 3), (x0 + s * (lw - 6), y + 7),
                             (x0, y + 11)], fill="#3a2c2c"))
        # Ring pull on the free edge.
        out.append(ellipse(x0 + s * (lw - 12), 552, 6, 20, fill="none", **ol(8)))
        out.append(ellipse(x0 + s * (lw - 12), 552, 6, 20, fill="none", stroke=BRASS, stroke_width=3))
    # The doorway's outline.
    out.append(path(arch_d(DOOR_X0, DOOR_X1, spring, ARCH, DOOR_Y1), fill="none", **ol(6)))
    return out


def title_steps():
    out = []
    steps = [(1200, 1630, 740, 768), (1150, 1680, 768, 798), (1100, 1730, 798, 832)]
    for x0, x1, y0, y1 in steps:
        out.append(rect(x0, y0, x1 - x0, y1 - y0, 4, fill=STONE_SHADE, **ol(6)))
        out.append(rect(x0 + 4, y0 + 3, x1 - x0 - 8, 7, 3, fill=STONE, opacity=0.9))
    # Stone urns with shrubs on the bottom step.
    for x in (1152, 1678):
        out.append(path("M%d 796 Q%d 770 %d 760 H%d Q%d 770 %d 796 Z" % (
            x - 20, x - 30, x - 28, x + 28, x + 30, x + 20), fill=STONE_SHADE, **ol(6)))
        out.append(rect(x - 34, 748, 68, 14, 4, fill=STONE, **ol(5)))
        out.append(ellipse(x, 722, 40, 34, fill="#2d5446", **ol(6)))
        out.append(ellipse(x - 12, 708, 16, 10, fill="#3e6c59"))
    return out


def title_bushes():
    out = []
    for x, y, rx, ry in ((990, 782, 90, 46), (1070, 792, 66, 34), (1850, 782, 96, 48),
                         (1760, 796, 60, 30)):
        out.append(ellipse(x, y, rx, ry, fill="#244438", **ol(6)))
        out.append(ellipse(x - rx * 0.3, y - ry * 0.45, rx * 0.4, ry * 0.3, fill="#34604f"))
    rnd = random.Random(5)
    for _ in range(18):
        x = rnd.choice((rnd.uniform(920, 1120), rnd.uniform(1720, 1930)))
        y = rnd.uniform(752, 800)
        out.append(circle(x, y, 4.5, fill=rnd.choice((TERRA, CREAM, GOLD)), opacity=0.9))
    return out


def garden_lamp(x, y):
    out = [circle(x, y, 150, fill="url(#t_lampglow)")]
    out.append(rect(x - 5, y + 30, 10, 250, fill="#1a2230"))
    out.append(rect(x - 14, y + 270, 28, 14, 3, fill="#1a2230"))
    out.append(poly([(x - 22, y - 24), (x, y - 46), (x + 22, y - 24)], fill="#1a2230"))
    out.append(rect(x - 17, y - 24, 34, 48, 4, fill=WARM_LIGHT, stroke="#1a2230", stroke_width=5))
    out.append(rect(x - 20, y + 22, 40, 10, 3, fill="#1a2230"))
    return out


def fireflies():
    """A few fireflies over the garden, the only things moving in a still night."""
    out = []
    rnd = random.Random(1415)
    for _ in range(14):
        x, y = rnd.uniform(160, 880), rnd.uniform(650, 880)
        if abs(x - 614) < 50 and y < 760:
            continue  # keep the owl's face clear
        # The glow is drawn round the origin and moved, so one gradient serves all.
        out.append(circle(0, 0, 16, fill="url(#t_firefly)", transform="translate(%s %s)" % (fmt(x), fmt(y))))
        out.append(circle(x, y, 2.6, fill="#fff2b0", opacity=0.95))
    return out


def bat(x, y, s):
    """A small bat in flight: two scalloped wings either side of a round body."""
    p = [(-28, -4), (-18, -14), (-6, -4), (-3, -9), (0, -6), (3, -9), (6, -4), (18, -14), (28, -4),
         (20, -2), (16, 4), (8, 0), (0, 6), (-8, 0), (-16, 4), (-20, -2)]
    d = "M%s %s" % (fmt(x + p[0][0] * s), fmt(y + p[0][1] * s))
    for i in range(1, len(p), 1):
        d += " L%s %s" % (fmt(x + p[i][0] * s), fmt(y + p[i][1] * s))
    return path(d + " Z", fill="#1c1b33", stroke="#1c1b33", stroke_width=2, stroke_linejoin="round")


def title_trees():
    """Dark trees framing the left edge, in front of everything."""
    out = []
    c = "#141b28"
    rim = "#25314a"
    out.append(path("M0 1080 V610 C30 640 46 700 44 760 C40 860 30 960 24 1080 Z", fill=c))
    out.append(path("M26 1080 C40 960 56 860 62 760 C66 700 88 640 120 600 L132 612 "
                    "C104 650 92 700 92 770 C92 870 96 980 110 1080 Z", fill=c))
    out.append(path("M66 720 C90 690 130 670 172 664", fill="none", stroke=c, stroke_width=12,
                    stroke_linecap="round"))
    rnd = random.Random(31)
    clumps = [(40, 140, 86, 70), (110, 230, 70, 56), (30, 300, 90, 74), (126, 380, 66, 52),
              (40, 470, 96, 76), (130, 540, 70, 56), (170, 650, 46, 34), (20, 590, 70, 60),
              (-10, 60, 80, 70)]
    for x, y, rx, ry in clumps:
        out.append(ellipse(x + rx * 0.18, y - ry * 0.12, rx, ry, fill=rim))
    for x, y, rx, ry in clumps:
        out.append(ellipse(x, y, rx, ry, fill=c))
        for _ in range(3):
            a = rnd.uniform(0, 2 * math.pi)
            out.append(ellipse(x + rx * 0.8 * math.cos(a), y + ry * 0.8 * math.sin(a), rx * 0.42,
                               ry * 0.42, fill=c))
    return out


def title_defs(open_):
    items = [
        linear_gradient("t_sky", 0, 0, 0, 800, [(0, NIGHT, 1), (0.35, DUSK, 1), (0.62, "#5d4870", 1),
                                                 (0.82, "#a7627a", 1), (1, "#e48f68", 1)]),
        linear_gradient("t_horizon", 0, 380, 0, 800, [(0, "#e48f68", 0), (1, "#f2a86a", 0.35)]),
        radial_gradient("t_sunset", 520, 760, 900, [(0, "#ffc27a", 0.5), (0.5, "#f39a6a", 0.18),
                                                    (1, "#f39a6a", 0)]),
        radial_gradient("t_moonhalo", 330, 548, 230, [(0, "#fff2cc", 0.5), (0.3, "#f8dcb0", 0.2),
                                                      (1, "#f8dcb0", 0)]),
        linear_gradient("t_lawn", 0, 750, 0, 1080, [(0, LAWN, 1), (1, LAWN_DARK, 1)]),
        linear_gradient("t_path", 0, 830, 0, 1080, [(0, "#6f6470", 1), (1, "#3a3440", 1)]),
        linear_gradient("t_wall", 0, 176, 0, 766, [(0, WALL_DARK, 1), (0.5, WALL, 1), (1, "#6b4749", 1)]),
        linear_gradient("t_window", 0, 380, 0, 620, [(0, "#fff0b6", 1), (1, "#f1a94a", 1)]),
        linear_gradient("t_column0", 1090, 0, 1142, 0, [(0, STONE, 1), (0.6, STONE, 1), (1, STONE_SHADE, 1)]),
        linear_gradient("t_column1", 1688, 0, 1740, 0, [(0, STONE_SHADE, 1), (0.4, STONE, 1), (1, STONE, 1)]),
        linear_gradient("t_wood", 0, DOOR_Y0, 0, DOOR_Y1, [(0, WOOD_LIGHT, 1), (0.45, WOOD, 1),
                                                            (1, WOOD_DARK, 1)]),
        radial_gradient("t_keyglow", DOOR_CX, 150, 40, [(0, "#fff3c4", 1), (1, "#f0a640", 1)]),
        radial_gradient("t_keyhalo", DOOR_CX, 612, 34, [(0, "#ffd36b", 0.4), (1, "#ffd36b", 0)]),
        radial_gradient("t_firefly", 0, 0, 16, [(0, "#ffe27a", 0.55), (1, "#ffe27a", 0)]),
        radial_gradient("t_lampglow", 860, 560, 150, [(0, "#ffd27a", 0.45), (1, "#ffd27a", 0)]),
        radial_gradient("t_glow_l", 1186, 430, 190, [(0, "#ffcf73", 0.45), (0.5, "#ffcf73", 0.14),
                                                     (1, "#ffcf73", 0)]),
        radial_gradient("t_glow_r", 1644, 430, 190, [(0, "#ffcf73", 0.45), (0.5, "#ffcf73", 0.14),
                                                     (1, "#ffcf73", 0)]),
        linear_gradient("t_shade", 0, 0, 0, 1080, [(0, "#0c0e1e", 0.35), (0.25, "#0c0e1e", 0),
                                                   (0.8, "#0c0e1e", 0), (1, "#0c0e1e", 0.45)]),
    ]
    if open_:
        items += [
            linear_gradient("t_inside", 0, DOOR_Y0, 0, DOOR_Y1, [(0, "#ffe7a0", 1), (0.6, "#ffd27a", 1),
                                                                  (1, "#f3b055", 1)]),
            radial_gradient("t_bloom", DOOR_CX, 560, 200, [(0, "#fffdf2", 0.75), (0.45, "#fff1c2", 0.35),
                                                           (1, "#fff1c2", 0)]),
            radial_gradient("t_chandelier", DOOR_CX, 380, 90, [(0, "#fffbe8", 0.8), (1, "#fffbe8", 0)]),
            linear_gradient("t_leafl", DOOR_X0, 0, DOOR_X0 + 52, 0, [(0, WOOD_DARK, 1), (1, WOOD, 1)]),
            linear_gradient("t_leafr", DOOR_X1, 0, DOOR_X1 - 52, 0, [(0, WOOD_DARK, 1), (1, WOOD, 1)]),
            linear_gradient("t_spill", 0, DOOR_Y1, 0, 1040, [(0, "#ffe7a0", 0.85), (0.55, "#ffd27a", 0.35),
                                                              (1, "#ffd27a", 0)]),
            linear_gradient("t_spill2", 0, DOOR_Y1, 0, 930, [(0, "#fff6d8", 0.7), (1, "#fff1c2", 0)]),
            ellipse_gradient("t_pool", DOOR_CX, 880, 420, 110, [(0, "#ffe3a0", 0.45), (0.6, "#ffd98a", 0.15),
                                                                (1, "#ffd98a", 0)]),
            radial_gradient("t_doorglow", DOOR_CX, 560, 520, [(0, "#ffd77e", 0.55), (0.4, "#ffc766", 0.22),
                                                              (1, "#ffc766", 0)]),
        ]
    return defs(*items)


def title_bg(open_):
    out = [title_defs(open_)]
    out += title_sky()
    out += title_land()
    out += garden_lamp(860, 560)
    out += title_house()
    out += title_portico()
    out += door_open() if open_ else door_closed()
    out += title_steps()
    out += title_bushes()
    # Lantern light on the wall and the columns.
    out.append(circle(1186, 430, 190, fill="url(#t_glow_l)"))
    out.append(circle(1644, 430, 190, fill="url(#t_glow_r)"))
    if open_:
        # Light from the hall over the porch, down the steps and along the path.
        out.append(ellipse(DOOR_CX, 600, 620, 470, fill="url(#t_doorglow)"))
        out.append(poly([(DOOR_X0 + 6, DOOR_Y1), (DOOR_X1 - 6, DOOR_Y1), (1740, 1040), (1090, 1040)],
                        fill="url(#t_spill)"))
        out.append(poly([(DOOR_X0 + 40, DOOR_Y1), (DOOR_X1 - 40, DOOR_Y1), (1610, 930), (1220, 930)],
                        fill="url(#t_spill2)"))
        out.append(ellipse(DOOR_CX, 880, 420, 110, fill="url(#t_pool)"))
    out += title_trees()
    out.append(rect(0, 0, 1920, 1080, fill="url(#t_shade)"))
    out += fireflies()
    return svg(1920, 1080, out)


def title_logo():
    W, H = 1100, 360
    glyphs = Glyphs(find_font())
    word = "ZELLORAN"
    track = -40  # font units between letters
    sy = 1.18    # letters drawn a little taller than the font's own shape
    total = sum(glyphs.advance(ch) for ch in word) + track * (len(word) - 1)
    cap = glyphs.bounds("Z")[3]
    stroke = 26
    width_px = W - 2 * 20 - (stroke + 34) - 26  # the arch tips the end letters outwards
    s = width_px / float(total)
    base_y = 44 + stroke / 2 + cap * s * sy
    R = 2600.0  # radius of the gentle arch the word sits on
    x = (W - total * s) / 2.0
    letters = []
    tops = []
    o_centre = None
    for ch in word:
        adv = glyphs.advance(ch) * s
        mid = x + adv / 2.0
        theta = (mid - W / 2.0) / R
        bx = W / 2.0 + R * math.sin(theta)
        by = base_y + R * (1 - math.cos(theta))
        c, sn = math.cos(theta), math.sin(theta)

        def xf(p, bx=bx, by=by, c=c, sn=sn, adv=adv):
            lx = p[0] * s - adv / 2.0
            ly = -p[1] * s * sy
            return bx + lx * c - ly * sn, by + lx * sn + ly * c

        letters.append(glyphs.outline(ch, xf))
        b = glyphs.bounds(ch)
        tops.append(xf((b[0] + 170, b[3] - 150)))
        if ch == "O":
            b = glyphs.bounds("O")
            o_centre = xf(((b[0] + b[2]) / 2.0, (b[1] + b[3]) / 2.0))
        x += adv + track * s
    d = " ".join(letters)
    top = 40
    bottom = base_y
    out = [defs(
        linear_gradient("l_gold", 0, top, 0, bottom, [(0, "#fff4c4", 1), (0.38, GOLD_LIGHT, 1),
                                                       (0.5, GOLD, 1), (0.78, AMBER, 1), (1, "#d98a2b", 1)]),
        linear_gradient("l_key", 0, 266, 0, 330, [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, AMBER, 1)]),
    )]
    # A warm halo so the dark outline still reads over the night sky, then the
    # shadow, the thick outline, a darker amber edge below and the gold face.
    for extra, op in ((34, 0.14), (18, 0.28)):
        out.append(path(d, fill="#ffd27a", stroke="#ffd27a", stroke_width=stroke + extra,
                        stroke_linejoin="round", opacity=op))
    out.append(path(d, fill=INK, stroke=INK, stroke_width=stroke, stroke_linejoin="round",
                    transform="translate(0 10)", opacity=0.35))
    out.append(path(d, fill="none", stroke="#fbe2a4", stroke_width=stroke + 6, stroke_linejoin="round"))
    out.append(path(d, fill=INK, stroke=INK, stroke_width=stroke, stroke_linejoin="round"))
    out.append(path(d, fill="#b86a22", stroke="#b86a22", stroke_width=4, stroke_linejoin="round"))
    out.append(path(d, fill="url(#l_gold)", transform="translate(0 -4)"))
    # Glints.
    for (gx, gy), gr in ((tops[1], 15), (tops[6], 12)):
        out.append(poly(star(gx, gy, gr, gr * 0.26, n=4, rot=0), fill="#ffffff", opacity=0.9))
    # A keyhole in the O.
    if o_centre:
        ox, oy = o_centre
        out.append(path(keyhole_d(ox, oy - 18, 14, 38), fill=GOLD, **ol(6)))
    # The key and flourishes under the word, drawn in three passes (warm rim,
    # ink outline, gold) so the outlines join up where the pieces touch.
    parts = logo_ornament(W / 2.0, 296)
    rim = "#fbe2a4"
    for kind, d, wdt in parts:
        if kind == "stroke":
            out.append(path(d, fill="none", stroke="#ffd27a", stroke_width=wdt + 30,
                            stroke_linecap="round", stroke_linejoin="round", opacity=0.14))
    for kind, d, wdt in parts:
        if kind == "stroke":
            out.append(path(d, fill="none", **ol(wdt + 18, rim)))
        else:
            out.append(path(d, fill=rim, **ol(18, rim)))
    for kind, d, wdt in parts:
        if kind == "stroke":
            out.append(path(d, fill="none", **ol(wdt + 12, INK)))
        else:
            out.append(path(d, fill=INK, **ol(12, INK)))
    for kind, d, wdt in parts:
        if kind == "stroke":
            out.append(path(d, fill="none", **ol(wdt, "url(#l_key)")))
        elif kind == "fill":
            out.append(path(d, fill="url(#l_key)"))
        else:
            out.append(path(d, fill=INK))
    cx = W / 2.0
    out.append(path("M%s 291 H%s" % (fmt(cx - 66), fmt(cx + 96)), fill="none", stroke="#fff6d0",
                    stroke_width=3, stroke_linecap="round", opacity=0.9))
    return svg(W, H, out)


def circle_d(cx, cy, r):
    return "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
        fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r), fmt(cy), fmt(r), fmt(r), fmt(cx - r), fmt(cy))


def logo_ornament(cx, cy):
    """(kind, path, width) pieces of the key and its flourishes: kind is "stroke"
    (a gold line of that width), "fill" (a gold shape) or "hole" (cut in ink)."""
    parts = []
    bx = cx - 104
    # Bow: a quatrefoil ring.
    for a in (0, 90, 180, 270):
        r = math.radians(a + 45)
        parts.append(("fill", circle_d(bx + 20 * math.cos(r), cy + 20 * math.sin(r), 15), 0))
    parts.append(("fill", circle_d(bx, cy, 24), 0))
    parts.append(("hole", circle_d(bx, cy, 10), 0))
    # Shaft with collars and the bit.
    parts.append(("stroke", "M%s %s H%s" % (fmt(bx + 30), fmt(cy), fmt(cx + 126)), 11))
    parts.append(("fill", rounded_rect_path(bx + 34, cy - 12, 14, 24, 5), 0))
    parts.append(("fill", rounded_rect_path(bx + 54, cy - 9, 10, 18, 4), 0))
    parts.append(("fill", "M%s %s H%s V%s H%s V%s H%s V%s H%s Z" % (
        fmt(cx + 84), fmt(cy), fmt(cx + 128), fmt(cy + 30), fmt(cx + 116), fmt(cy + 20),
        fmt(cx + 104), fmt(cy + 32), fmt(cx + 84)), 0))
    # Flourishes: a long S on each side ending in a curl, then a diamond and a dot.
    for sg in (-1, 1):
        x0 = cx + sg * (150 if sg < 0 else 160)
        d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
            fmt(x0), fmt(cy), fmt(x0 + sg * 60), fmt(cy - 4), fmt(x0 + sg * 110), fmt(cy + 22),
            fmt(x0 + sg * 180), fmt(cy + 10),
            fmt(x0 + sg * 230), fmt(cy + 2), fmt(x0 + sg * 246), fmt(cy - 26), fmt(x0 + sg * 222),
            fmt(cy - 34),
            fmt(x0 + sg * 204), fmt(cy - 38), fmt(x0 + sg * 194), fmt(cy - 20), fmt(x0 + sg * 208),
            fmt(cy - 14))
        parts.append(("stroke", d, 6))
        xe = x0 + sg * 282
        parts.append(("fill", "M%s %s L%s %s L%s %s L%s %s Z" % (
            fmt(xe), fmt(cy - 12), fmt(xe + 11), fmt(cy), fmt(xe), fmt(cy + 12), fmt(xe - 11), fmt(cy)), 0))
        parts.append(("fill", circle_d(xe + sg * 30, cy, 5), 0))
    return parts


# ----------------------------------------------------------------------------
# Stage select


def damask(cx, cy, s):
    """One repeat of the wallpaper motif: a flame-shaped fleur with curled leaves."""
    d = ("M{0} {1} C{2} {3} {4} {5} {0} {6} C{7} {5} {8} {3} {0} {1} Z "
         "M{0} {9} C{10} {11} {12} {13} {14} {15} C{16} {17} {18} {19} {0} {9} Z "
         "M{0} {9} C{20} {11} {21} {13} {22} {15} C{23} {17} {24} {19} {0} {9} Z "
         "M{0} {25} L{26} {27} L{0} {28} L{29} {27} Z").format(*[fmt(v) for v in (
             cx, cy - 46 * s, cx + 20 * s, cy - 20 * s, cx + 14 * s, cy + 10 * s, cy + 22 * s,
             cx - 14 * s, cx - 20 * s,
             cy + 12 * s, cx + 30 * s, cy - 4 * s, cx + 50 * s, cy + 20 * s, cx + 40 * s, cy + 34 * s,
             cx + 30 * s, cy + 28 * s, cx + 20 * s, cy + 18 * s,
             cx - 30 * s, cx - 50 * s, cx - 40 * s, cx - 30 * s, cx - 20 * s,
             cy + 34 * s, cx + 8 * s, cy + 44 * s, cy + 56 * s, cx - 8 * s)])
    return d


def stage_bg():
    W, H = 1920, 1080
    out = [defs(
        linear_gradient("s_wall", 0, 0, 0, H, [(0, "#4a1c28", 1), (0.45, "#5e2632", 1), (1, "#43192a", 1)]),
        ellipse_gradient("s_spot", 960, 540, 980, 560, [(0, "#ffcf8a", 0.12), (0.6, "#ffcf8a", 0.04),
                                                         (1, "#ffcf8a", 0)]),
        ellipse_gradient("s_vignette", 960, 540, 1180, 760, [(0, "#140a0e", 0), (0.62, "#140a0e", 0),
                                                              (1, "#140a0e", 0.6)]),
        linear_gradient("s_floor", 0, 950, 0, H, [(0, "#4a2a20", 1), (1, "#2a1712", 1)]),
        linear_gradient("s_pelmet", 0, 0, 0, 120, [(0, "#7d2430", 1), (1, "#9a3038", 1)]),
        *[ellipse_gradient("s_foot%d" % x, x, 940, 150, 90, [(0, "#ffd98a", 0.22), (1, "#ffd98a", 0)])
          for x in range(120, W, 240)],
        linear_gradient("s_beam", 0, 100, 0, 940, [(0, "#ffe4b0", 0.045), (1, "#ffe4b0", 0)]),
        linear_gradient("s_curtain_l", 0, 0, 96, 0, [(0, "#3a1018", 1), (1, "#6e2230", 1)]),
        linear_gradient("s_curtain_r", W, 0, W - 96, 0, [(0, "#3a1018", 1), (1, "#6e2230", 1)]),
    )]
    out.append(rect(0, 0, W, H, fill="url(#s_wall)"))
    # Damask, a little lighter than the wall so it stays behind the cards.
    motifs = []
    for row in range(-1, 9):
        for col in range(-1, 14):
            x = col * 150 + (75 if row % 2 else 0)
            y = row * 132 + 40
            motifs.append(damask(x, y, 0.9))
    out.append(path(" ".join(motifs), fill="#6c2f3b", opacity=0.55))
    # Thin vertical pinstripes between the motifs.
    for col in range(0, 14):
        x = col * 150 + 37
        out.append(line(x, 0, x, H, stroke="#6c2f3b", stroke_width=2, opacity=0.35))
    out.append(rect(0, 0, W, H, fill="url(#s_spot)"))
    # Two soft beams from the lamps above the stage.
    # Nested, so their edges fade instead of cutting.
    for k in (0, 40, 80):
        out.append(poly([(560 + k / 2, 100), (700 - k / 2, 100), (1120 - k * 1.4, 940), (620 + k * 1.4, 940)],
                        fill="url(#s_beam)"))
        out.append(poly([(1220 + k / 2, 100), (1360 - k / 2, 100), (1300 - k * 1.4, 940), (800 + k * 1.4, 940)],
                        fill="url(#s_beam)"))
    # Stage floor with boards and a gilt edge.
    out.append(rect(0, 950, W, 130, fill="url(#s_floor)"))
    for y in (984, 1026):
        out.append(line(0, y, W, y, stroke="#1f110d", stroke_width=3, opacity=0.6))
    for i, y0 in enumerate((950, 984, 1026)):
        for x in range(80 + 130 * (i % 2), W, 260):
            out.append(line(x, y0 + 2, x, y0 + (34 if i < 2 else 54), stroke="#1f110d", stroke_width=3,
                            opacity=0.5))
    out.append(rect(0, 942, W, 14, fill=AMBER, **ol(5)))
    out.append(line(0, 946, W, 946, stroke=GOLD_LIGHT, stroke_width=2, opacity=0.7))
    # Footlights along the edge.
    for x in range(120, W, 240):
        out.append(ellipse(x, 940, 150, 90, fill="url(#s_foot%d)" % x))
        out.append(ellipse(x, 948, 16, 7, fill=GOLD_LIGHT, **ol(4)))
    # Side curtains.
    for side in (0, 1):
        x0 = 0 if side == 0 else W
        sg = 1 if side == 0 else -1
        d = "M%s 0 H%s C%s 300 %s 700 %s 950 H%s Z" % (
            fmt(x0), fmt(x0 + sg * 110), fmt(x0 + sg * 96), fmt(x0 + sg * 70), fmt(x0 + sg * 90), fmt(x0))
        out.append(path(d, fill="url(#s_curtain_%s)" % ("l" if side == 0 else "r"), **ol()))
        for k in (28, 58, 84):
            out.append(path("M%s 40 C%s 300 %s 700 %s 940" % (
                fmt(x0 + sg * k), fmt(x0 + sg * (k - 6)), fmt(x0 + sg * (k - 14)), fmt(x0 + sg * (k - 4))),
                fill="none", stroke="#2a0c12", stroke_width=5, opacity=0.55))
    # Pelmet with swags, a gold trim and a fringe.
    sw_ = 240
    d = ["M0 0 H%d V60" % W]
    for i in range(W // sw_, 0, -1):
        x1 = i * sw_
        d.append("Q%s %s %s 60" % (fmt(x1 - sw_ / 2), fmt(150), fmt(x1 - sw_)))
    d.append("Z")
    out.append(path(" ".join(d), fill="url(#s_pelmet)", **ol()))
    trim = ["M%d 60" % W]
    for i in range(W // sw_, 0, -1):
        x1 = i * sw_
        trim.append("Q%s %s %s 60" % (fmt(x1 - sw_ / 2), fmt(136), fmt(x1 - sw_)))
    out.append(path(" ".join(trim), fill="none", stroke=GOLD, stroke_width=5, opacity=0.9))
    for i in range(W // sw_):
        for k in range(1, 12):
            t = k / 12.0
            x = i * sw_ + sw_ * t
            y = (1 - t) ** 2 * 60 + 2 * (1 - t) * t * 150 + t * t * 60
            out.append(line(x, y, x, y + 16, stroke=GOLD, stroke_width=4, stroke_linecap="round",
                            opacity=0.85))
        out.append(circle(i * sw_, 64, 9, fill=GOLD, **ol(4)))
    out.append(rect(0, 0, W, 22, fill="#5e1a24"))
    out.append(line(0, 22, W, 22, stroke=GOLD, stroke_width=4))
    out.append(rect(0, 0, W, H, fill="url(#s_vignette)"))
    return svg(W, H, out)


CARD_W, CARD_H = 900, 600
WIN_X0, WIN_Y0, WIN_X1, WIN_Y1 = 30, 30, 870, 502
WIN_R = 18
PLATE_Y0, PLATE_Y1 = 512, 584


def card_back():
    out = [defs(
        linear_gradient("c_body", 0, 0, 0, CARD_H, [(0, CREAM_LIGHT, 1), (0.55, CREAM, 1), (1, CREAM_DARK, 1)]),
        linear_gradient("c_plate", 0, PLATE_Y0, 0, PLATE_Y1, [(0, "#e2cba0", 1), (1, "#d6bb8c", 1)]),
    )]
    out.append(rect(4, 10, CARD_W - 8, CARD_H - 14, 36, fill=INK, opacity=0.28))
    out.append(rect(4, 4, CARD_W - 8, CARD_H - 12, 36, fill="url(#c_body)", **ol()))
    # A soft lit edge inside the outline.
    out.append(rect(12, 12, CARD_W - 24, CARD_H - 28, 28, fill="none", stroke="#ffffff", stroke_width=3,
                    opacity=0.5))
    # The picture window, dark until the room picture covers it.
    out.append(rect(WIN_X0, WIN_Y0, WIN_X1 - WIN_X0, WIN_Y1 - WIN_Y0, WIN_R, fill="#2a1d16"))
    # Title plate.
    out.append(rect(40, PLATE_Y0, CARD_W - 80, PLATE_Y1 - PLATE_Y0, 16, fill="url(#c_plate)",
                    stroke=INK, stroke_width=3, opacity=0.95))
    out.append(rect(48, PLATE_Y0 + 6, CARD_W - 96, 6, 3, fill="#ffffff", opacity=0.3))
    for x in (62, CARD_W - 62):
        out.append(circle(x, (PLATE_Y0 + PLATE_Y1) / 2.0, 7, fill=GOLD, **ol(3)))
    return svg(CARD_W, CARD_H, out)


def card_frame():
    x0, y0, x1, y1 = WIN_X0 - 8, WIN_Y0 - 8, WIN_X1 + 8, WIN_Y1 + 8
    ix0, iy0, ix1, iy1 = WIN_X0 + 6, WIN_Y0 + 6, WIN_X1 - 6, WIN_Y1 - 6
    ring = (rounded_rect_path(x0, y0, x1 - x0, y1 - y0, WIN_R + 8) + " " +
            rounded_rect_path(ix0, iy0, ix1 - ix0, iy1 - iy0, WIN_R - 6))
    out = [defs(linear_gradient("f_gold", 0, y0, 0, y1, [(0, GOLD_LIGHT, 1), (0.15, GOLD, 1), (0.85, AMBER, 1),
                                                         (1, "#c9832c", 1)]))]
    out.append(path(ring, fill="url(#f_gold)", fill_rule="evenodd"))
    # Bevel: a light line along the outer edge, a dark one along the inner edge.
    out.append(path(rounded_rect_path(x0 + 5, y0 + 5, x1 - x0 - 10, y1 - y0 - 10, WIN_R + 3), fill="none",
                    stroke=GOLD_LIGHT, stroke_width=2.5, opacity=0.9))
    out.append(path(rounded_rect_path(ix0 - 3, iy0 - 3, ix1 - ix0 + 6, iy1 - iy0 + 6, WIN_R - 3), fill="none",
                    stroke="#b87428", stroke_width=2.5, opacity=0.9))
    out.append(path(rounded_rect_path(x0, y0, x1 - x0, y1 - y0, WIN_R + 8), fill="none", **ol(5)))
    out.append(path(rounded_rect_path(ix0, iy0, ix1 - ix0, iy1 - iy0, WIN_R - 6), fill="none", **ol(4)))
    # Little rosettes on the corners and the middle of the long sides.
    for cx, cy in ((x0 + 10, y0 + 10), (x1 - 10, y0 + 10), (x0 + 10, y1 - 10), (x1 - 10, y1 - 10)):
        out.append(circle(cx, cy, 11, fill=GOLD, **ol(4)))
        out.append(circle(cx, cy, 4, fill=AMBER))
    for cx in ((x0 + x1) / 2.0,):
        for cy in (y0 + 7, y1 - 7):
            out.append(poly([(cx - 16, cy), (cx, cy - 8), (cx + 16, cy), (cx, cy + 8)], fill=GOLD, **ol(3)))
    return svg(CARD_W, CARD_H, out)


def chain(x0, y0, x1, y1, pitch=30):
    """Chain links along a line: flat rings alternating with links seen edge-on."""
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    n = int(math.hypot(x1 - x0, y1 - y0) / pitch)
    inks, metal, shine = [], [], []
    for i in range(n + 1):
        t = i / float(n)
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        tr = "rotate(%s %s %s)" % (fmt(ang), fmt(x), fmt(y))
        if i % 2 == 0:
            inks.append(ellipse(x, y, 21, 12, fill="none", stroke=INK, stroke_width=11, transform=tr))
            metal.append(ellipse(x, y, 21, 12, fill="none", stroke="#a89784", stroke_width=5, transform=tr))
            shine.append(path("M%s %s q10 -6 20 0" % (fmt(x - 10), fmt(y - 9)), fill="none",
                              stroke="#e6d8c0", stroke_width=2.5, stroke_linecap="round", transform=tr))
        else:
            inks.append(line(x - 17, y, x + 17, y, stroke=INK, stroke_width=12, stroke_linecap="round",
                             transform=tr))
            metal.append(line(x - 15, y, x + 15, y, stroke="#8d7d6c", stroke_width=5, stroke_linecap="round",
                              transform=tr))
    return inks + metal + shine


def lock_cover():
    W, H = 840, 472
    out = [defs(
        ellipse_gradient("k_ring", W / 2.0, H / 2.0, 470, 280, [(0, "#8a6a50", 0.05), (0.45, "#a07c5c", 0.13),
                                                                 (0.72, "#8a6a50", 0.06), (1, "#140c08", 0.3)]),
    )]
    out.append(rect(0, 0, W, H, WIN_R, fill="#2b1e17", opacity=0.82))
    out.append(rect(0, 0, W, H, WIN_R, fill="url(#k_ring)"))
    # Chains crossing over the picture, pinned near the corners.
    m = 34
    out += chain(m, m, W - m, H - m)
    out += chain(W - m, m, m, H - m)
    for cx, cy in ((m - 4, m - 4), (W - m + 4, m - 4), (m - 4, H - m + 4), (W - m + 4, H - m + 4)):
        out.append(circle(cx, cy, 12, fill="#6d5a48", **ol(5)))
        out.append(circle(cx, cy, 4, fill=INK))
    return svg(W, H, out)


def padlock(open_):
    W, H = 220, 260
    out = [defs(
        linear_gradient("p_body", 0, 112, 0, 248, [(0, GOLD_LIGHT, 1), (0.35, GOLD, 1), (1, AMBER, 1)]),
        linear_gradient("p_steel", 40, 0, 180, 0, [(0, "#cbbba2", 1), (0.5, "#efe3cc", 1), (1, "#b3a189", 1)]),
    )]
    lift = 34 if open_ else 0
    cy = 92 - lift
    r = 44
    xl, xr = 110 - r, 110 + r
    # Open, the shackle rides up on its long leg and the short one clears the body.
    left_end = cy + 14 if open_ else 124
    d = "M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (fmt(xl), fmt(left_end), fmt(cy), fmt(r), fmt(r), fmt(xr),
                                               fmt(cy), fmt(124))
    out.append(ellipse(110, 250, 84, 8, fill=INK, opacity=0.22))
    out.append(path(d, fill="none", stroke=INK, stroke_width=36, stroke_linecap="round", stroke_linejoin="round"))
    out.append(path(d, fill="none", stroke="url(#p_steel)", stroke_width=22, stroke_linecap="round"))
    out.append(path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(xl + 8), fmt(cy - 6), fmt(r - 6), fmt(r - 6),
                                                   fmt(110), fmt(cy - r + 2)),
                    fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.7))
    # Body.
    out.append(rect(26, 110, 168, 138, 34, fill="url(#p_body)", **ol()))
    out.append(rect(40, 122, 140, 18, 9, fill="#ffffff", opacity=0.35))
    out.append(path("M44 222 Q110 238 176 222", fill="none", stroke="#c9832c", stroke_width=5,
                    stroke_linecap="round", opacity=0.8))
    for x in (48, 172):
        out.append(circle(x, 150, 6, fill=GOLD_LIGHT, **ol(3)))
        out.append(circle(x, 214, 6, fill=GOLD_LIGHT, **ol(3)))
    # Keyhole on a round plate.
    out.append(circle(110, 178, 30, fill=GOLD_LIGHT, stroke="#c9832c", stroke_width=4))
    out.append(path(keyhole_d(110, 168, 11, 30), fill=INK))
    return svg(W, H, out)


def cost_tag():
    W, H = 320, 130
    outer = ("M48 10 H296 Q312 10 312 26 V104 Q312 120 296 120 H48 Q40 120 34 114 L10 74 Q6 65 10 56 "
             "L34 16 Q40 10 48 10 Z")
    inner = ("M50 20 H292 Q302 20 302 30 V100 Q302 110 292 110 H50 Q45 110 41 106 L20 70 Q18 65 20 60 "
             "L41 24 Q45 20 50 20 Z")
    hole = circle_d(34, 65, 8)
    out = [path(outer + " " + hole, fill=INK, opacity=0.28, fill_rule="evenodd", transform="translate(0 6)")]
    out.append(path(outer + " " + hole, fill=TERRA, fill_rule="evenodd", **ol(6)))
    out.append(path(inner + " " + circle_d(34, 65, 13), fill=CREAM_LIGHT, fill_rule="evenodd"))
    out.append(path(inner, fill="none", stroke=TERRA_DARK, stroke_width=2.5, stroke_dasharray="10 7",
                    opacity=0.5))
    out.append(circle(34, 65, 8, fill="none", **ol(4)))
    # Tear-off line between the icon and the number.
    out.append(line(128, 28, 128, 102, stroke=TERRA, stroke_width=4, stroke_dasharray="6 8",
                    stroke_linecap="round", opacity=0.7))
    # Film reel with a loose end of film.
    out.append(path("M98 82 Q108 96 120 90", fill="none", **ol(14)))
    out.append(path("M98 82 Q108 96 120 90", fill="none", **ol(6, AMBER)))
    out += reel(82, 62, 28, width=5)
    return svg(W, H, out)


def badge_new():
    W, H = 240, 110
    out = []
    # Tails behind the band.
    out.append(poly([(6, 40), (50, 40), (50, 100), (6, 100), (24, 70)], fill=TERRA_DARK, **ol(6)))
    out.append(poly([(234, 40), (190, 40), (190, 100), (234, 100), (216, 70)], fill=TERRA_DARK, **ol(6)))
    out.append(poly([(36, 86), (50, 100), (50, 86)], fill="#6f2a1e", **ol(4)))
    out.append(poly([(204, 86), (190, 100), (190, 86)], fill="#6f2a1e", **ol(4)))
    # The band, gently arched.
    band = "M30 22 Q120 8 210 22 V84 Q120 70 30 84 Z"
    out.append(path(band, fill=INK, opacity=0.28, transform="translate(0 5)"))
    out.append(path(band, fill="#d6503c", **ol(6)))
    out.append(path("M40 31 Q120 18 200 31", fill="none", stroke=GOLD, stroke_width=4, stroke_linecap="round"))
    out.append(path("M40 75 Q120 62 200 75", fill="none", stroke=GOLD, stroke_width=4, stroke_linecap="round"))
    out.append(path("M44 40 Q120 28 196 40", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
                    opacity=0.25))
    for x, y in ((30, 22), (210, 22)):
        out.append(poly(star(x, y + 2, 13, 6), fill=GOLD, **ol(4)))
    return svg(W, H, out)


def badge_clear():
    W = H = 260
    c = 130
    out = [defs(
        linear_gradient("b_seal", 0, 16, 0, 244, [(0, TEAL_LIGHT, 1), (0.5, TEAL, 1), (1, TEAL_DARK, 1)]),
        linear_gradient("b_disc", 0, 50, 0, 210, [(0, "#3f837c", 1), (1, TEAL_DARK, 1)]),
        linear_gradient("b_gold", 0, 40, 0, 220, [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, AMBER, 1)]),
    )]
    edge = []
    n = 180
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 111 + 6 * math.cos(18 * a)
        edge.append((c + r * math.cos(a), c - 2 + r * math.sin(a)))
    out.append(path(poly_d([(x, y + 7) for x, y in edge]), fill=INK, opacity=0.28))
    out.append(path(poly_d(edge), fill="url(#b_seal)", **ol()))
    out.append(circle(c, c - 2, 90, fill="none", stroke=INK, stroke_width=16))
    out.append(circle(c, c - 2, 90, fill="none", stroke="url(#b_gold)", stroke_width=9))
    out.append(circle(c, c - 2, 80, fill="url(#b_disc)"))
    # Dots around the rim.
    for i in range(24):
        a = 2 * math.pi * i / 24
        out.append(circle(c + 103 * math.cos(a), c - 2 + 103 * math.sin(a), 2.6, fill=GOLD_LIGHT, opacity=0.9))
    # Stars over the check.
    for x, y, r in ((c - 44, c - 50, 11), (c, c - 62, 14), (c + 44, c - 50, 11)):
        out.append(poly(star(x, y, r, r * 0.45), fill="url(#b_gold)", **ol(4)))
    chk = [(c - 46, c + 4), (c - 14, c + 36), (c + 50, c - 28)]
    out.append(polyline(chk, **ol(34)))
    out.append(polyline(chk, **ol(18, "url(#b_gold)")))
    out.append(polyline([(c - 40, c + 2), (c - 14, c + 28)], stroke="#fff4cf", stroke_width=5,
                        stroke_linecap="round", opacity=0.8))
    out.append(path("M%s %s A96 96 0 0 1 %s %s" % (fmt(c - 70), fmt(c - 66), fmt(c - 10), fmt(c - 104)),
                    fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.35))
    return svg(W, H, out)


# Icons for the round buttons, in the 160 px button's coordinates (centre 80, 78).


def icon_shop():
    return [
        path("M70 98 Q86 118 106 108", fill="none", **ol(18)),
        path("M70 98 Q86 118 106 108", fill="none", **ol(8, AMBER)),
    ] + reel(68, 70, 34, width=6) + [
        circle(106, 104, 20, fill=GOLD, **ol(6)),
        circle(106, 104, 13, fill="none", stroke=AMBER, stroke_width=3),
        poly(star(106, 104.5, 8, 3.6), fill=AMBER),
    ]


def icon_quest():
    out = [
        rect(48, 40, 64, 80, 10, fill="#a86a3e", **ol(6)),
        rect(55, 50, 50, 64, 5, fill=CREAM_LIGHT, **ol(4)),
        rect(66, 32, 28, 16, 6, fill=GOLD, **ol(5)),
    ]
    for i, y in enumerate((62, 80, 98)):
        out.append(rect(60, y - 6, 12, 12, 3, fill=CREAM, **ol(3.5)))
        out.append(line(78, y, 98, y, stroke=INK, stroke_width=4, stroke_linecap="round", opacity=0.55))
        if i < 2:
            out.append(polyline([(60, y - 1), (65, y + 4), (75, y - 9)], **ol(5, TEAL)))
    return out


def icon_trophy():
    return [
        path("M58 48 C36 48 38 76 62 78", fill="none", **ol(14)),
        path("M102 48 C124 48 122 76 98 78", fill="none", **ol(14)),
        path("M58 48 C36 48 38 76 62 78", fill="none", **ol(6, GOLD)),
        path("M102 48 C124 48 122 76 98 78", fill="none", **ol(6, GOLD)),
        rect(62, 104, 36, 16, 4, fill=TEAL, **ol(6)),
        rect(72, 88, 16, 18, 2, fill=AMBER, **ol(5)),
        path("M54 40 H106 V58 Q106 92 80 92 Q54 92 54 58 Z", fill=GOLD, **ol()),
        path("M62 48 V58 Q62 74 72 82", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round",
             opacity=0.6),
        poly(star(82, 62, 11, 5), fill=AMBER, **ol(3)),
    ]


def icon_gear():
    return [path(gear_path(80, 78, 38, 29, 8), fill=TEAL, **ol(6)), circle(80, 78, 12, fill=CREAM, **ol(6))]


def icon_home():
    return [
        rect(92, 40, 12, 24, 2, fill=TERRA_DARK, **ol(5)),
        path("M58 76 V114 H102 V76", fill=TEAL, **ol()),
        poly([(44, 80), (80, 44), (116, 80)], fill=TERRA, **ol()),
        rect(72, 90, 16, 24, 4, fill=GOLD, **ol(5)),
        circle(84, 103, 2, fill=INK),
        path("M56 72 L80 48", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.4),
    ]


def notice_dot(cx, cy, r):
    return [
        circle(cx, cy + 3, r + 1, fill=INK, opacity=0.3),
        circle(cx, cy, r, fill=RED, **ol(5)),
        rect(cx - 3.5, cy - r * 0.6, 7, r * 0.78, 3.5, fill="#ffffff"),
        circle(cx, cy + r * 0.48, 3.8, fill="#ffffff"),
    ]


def btn_quest_ready():
    body = button(150, icon_quest())
    dot = "\n".join(notice_dot(119, 30, 22))
    return body.replace("\n</svg>\n", "\n" + dot + "\n</svg>\n")


def btn_plus():
    size = 96
    c = size / 2.0
    r = c - 9
    return svg(size, size, [
        circle(c, c + 4, r + 1, fill=INK, opacity=0.28),
        circle(c, c - 2, r, fill=TEAL_LIGHT, **ol(6)),
        circle(c, c - 2, r - 7, fill="none", stroke=CREAM, stroke_width=2.5, opacity=0.5),
        path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(c - r * 0.6), fmt(c - 2 - r * 0.45), fmt(r - 10), fmt(r - 10),
                                           fmt(c - r * 0.05), fmt(c - 2 - r * 0.75)),
             fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.55),
        path("M%s %s H%s M%s %s V%s" % (fmt(c - 17), fmt(c - 2), fmt(c + 17), fmt(c), fmt(c - 19), fmt(c + 15)),
             fill="none", **ol(16)),
        path("M%s %s H%s M%s %s V%s" % (fmt(c - 17), fmt(c - 2), fmt(c + 17), fmt(c), fmt(c - 19), fmt(c + 15)),
             fill="none", **ol(7, CREAM_LIGHT)),
    ])


def film_counter():
    W, H = 380, 110
    out = [defs(linear_gradient("n_plate", 0, 22, 0, 92, [(0, "#55402f", 1), (1, "#2e2019", 1)]))]
    out.append(rect(38, 26, 334, 72, 36, fill=INK, opacity=0.3))
    out.append(rect(38, 20, 334, 72, 36, fill="url(#n_plate)", **ol(6)))
    out.append(rect(46, 28, 318, 56, 28, fill="none", stroke=GOLD, stroke_width=3.5, opacity=0.9))
    out.append(rect(90, 30, 260, 8, 4, fill="#ffffff", opacity=0.1))
    icon = [
        path("M62 76 Q76 92 92 82", fill="none", **ol(18)),
        path("M62 76 Q76 92 92 82", fill="none", **ol(8, AMBER)),
    ] + reel(44, 44, 36, width=6)
    out.append(g(icon, transform="translate(10 8)"))
    return svg(W, H, out)


# ----------------------------------------------------------------------------
# Settings and pause


def panel_settings():
    W, H = 1080, 860
    b = 6
    r = 56
    hb = 130
    out = [defs(
        linear_gradient("q_head", 0, b, 0, hb, [(0, TEAL_LIGHT, 1), (1, TEAL, 1)]),
        linear_gradient("q_body", 0, hb, 0, H, [(0, CREAM_LIGHT, 1), (0.6, CREAM, 1), (1, "#efdfc0", 1)]),
    )]
    out.append(rect(b, b + 12, W - 2 * b, H - 2 * b - 12, r, fill=INK, opacity=0.3))
    out.append(rect(b, b, W - 2 * b, H - 2 * b - 12, r, fill="url(#q_body)"))
    head = "M%s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s Z" % (
        fmt(b), fmt(hb), fmt(b + r), fmt(r), fmt(r), fmt(b + r), fmt(b), fmt(W - b - r), fmt(r), fmt(r),
        fmt(W - b), fmt(b + r), fmt(hb))
    out.append(path(head, fill="url(#q_head)"))
    out.append(rect(b + 40, b + 14, W - 2 * b - 80, 16, 8, fill="#ffffff", opacity=0.18))
    out.append(line(b, hb, W - b, hb, stroke=INK, stroke_width=6))
    out.append(line(b + 4, hb + 8, W - b - 4, hb + 8, stroke=GOLD, stroke_width=4))
    # Gold keyline inside the sheet, and little diamonds at the ends of the header.
    out.append(rect(b + 24, hb + 26, W - 2 * b - 48, H - hb - 2 * b - 12 - 50, r - 24, fill="none",
                    stroke=GOLD, stroke_width=4, opacity=0.85))
    out.append(rect(b + 32, hb + 34, W - 2 * b - 64, H - hb - 2 * b - 12 - 66, r - 30, fill="none",
                    stroke=AMBER, stroke_width=1.5, opacity=0.6))
    for x in (b + 56, W - b - 56):
        out.append(poly([(x, hb / 2.0 - 14), (x + 14, hb / 2.0), (x, hb / 2.0 + 14), (x - 14, hb / 2.0)],
                        fill=GOLD, **ol(4)))
    out.append(rect(b, b, W - 2 * b, H - 2 * b - 12, r, fill="none", **ol(8)))
    return svg(W, H, out)


def icon_note(colour, stem=INK):
    return [
        path("M66 48 L112 38 V98", fill="none", **ol(16, stem)),
        path("M66 48 V108", fill="none", **ol(12, stem)),
        path("M66 48 L112 38", fill="none", **ol(14, stem)),
        ellipse(56, 108, 16, 12, fill=colour, transform="rotate(-20 56 108)", **ol(6, stem)),
        ellipse(102, 98, 16, 12, fill=colour, transform="rotate(-20 102 98)", **ol(6, stem)),
        path("M66 48 L112 38", fill="none", **ol(6, colour)),
    ]


def icon_speaker(colour, waves):
    out = [path("M44 64 H62 L90 40 V116 L62 92 H44 Q38 92 38 86 V70 Q38 64 44 64 Z", fill=colour, **ol())]
    if waves:
        for rr, op in ((16, 1), (30, 1)):
            d = "M%s %s A%s %s 0 0 1 %s %s" % (fmt(98 + rr * 0.0), fmt(78 - rr), fmt(rr + 6), fmt(rr + 6),
                                               fmt(98), fmt(78 + rr))
            out.append(path(d, fill="none", **ol(14)))
            out.append(path(d, fill="none", **ol(6, colour)))
    return out


def slash():
    d = "M42 38 L118 118"
    return [path(d, fill="none", **ol(22)), path(d, fill="none", **ol(11, TERRA))]


def switch(kind, on):
    if kind == "music":
        icon = icon_note(CREAM_LIGHT if on else "#b3aa9b", INK if on else "#7d766b")
    else:
        icon = icon_speaker(CREAM_LIGHT if on else GREY, on)
    if not on:
        icon = icon + slash()
    if on:
        return button(200, icon, face=TEAL, ring=GOLD_LIGHT)
    return button(200, icon, face="#ddd3c2", ring=GREY_DARK)


def pill(W, H, extra=()):
    out = [defs(linear_gradient("w_body", 0, 5, 0, H - 15, [(0, TEAL_LIGHT, 1), (0.55, TEAL, 1),
                                                               (1, TEAL_DARK, 1)]))]
    rr = (H - 20) / 2.0
    out.append(rect(5, 14, W - 10, H - 20, rr, fill=INK, opacity=0.28))
    out.append(rect(5, 5, W - 10, H - 20, rr, fill="url(#w_body)", **ol()))
    out.append(rect(30, 16, W - 60, 24, 12, fill="#ffffff", opacity=0.2))
    out.append(rect(15, 14, W - 30, H - 38, rr - 10, fill="none", stroke=GOLD, stroke_width=3, opacity=0.7))
    out += list(extra)
    return svg(W, H, out)


def btn_wide():
    return pill(440, 120)


def btn_language():
    cx, cy, r = 60, 55, 32
    globe = [
        circle(cx, cy, r, fill=CREAM_LIGHT, **ol(6)),
        ellipse(cx, cy, r * 0.45, r, fill="none", stroke=TEAL, stroke_width=4),
        line(cx, cy - r, cx, cy + r, stroke=TEAL, stroke_width=4),
        line(cx - r, cy, cx + r, cy, stroke=TEAL, stroke_width=4),
        path("M%s %s Q%s %s %s %s" % (fmt(cx - r * 0.86), fmt(cy - r * 0.5), fmt(cx), fmt(cy - r * 0.7),
                                     fmt(cx + r * 0.86), fmt(cy - r * 0.5)), fill="none", stroke=TEAL,
             stroke_width=3.5),
        path("M%s %s Q%s %s %s %s" % (fmt(cx - r * 0.86), fmt(cy + r * 0.5), fmt(cx), fmt(cy + r * 0.7),
                                     fmt(cx + r * 0.86), fmt(cy + r * 0.5)), fill="none", stroke=TEAL,
             stroke_width=3.5),
        circle(cx, cy, r, fill="none", **ol(6)),
    ]
    return pill(440, 120, globe)


def icon_shield():
    return [
        path("M80 36 L114 48 V76 Q114 106 80 122 Q46 106 46 76 V48 Z", fill=TEAL, **ol()),
        path("M80 46 L104 55 V76 Q104 98 80 111 Z", fill=TEAL_LIGHT, opacity=0.5),
        polyline([(64, 78), (76, 90), (98, 64)], **ol(16)),
        polyline([(64, 78), (76, 90), (98, 64)], **ol(7, CREAM_LIGHT)),
    ]


def icon_grid():
    out = []
    for (x, y), c in zip(((46, 44), (84, 44), (46, 82), (84, 82)), (TERRA, GOLD, TEAL, TEAL_LIGHT)):
        out.append(rect(x, y, 30, 30, 9, fill=c, **ol(6)))
        out.append(rect(x + 6, y + 5, 12, 5, 2.5, fill="#ffffff", opacity=0.45))
    return out


def icon_people():
    return [
        path("M84 116 V104 Q84 84 102 84 Q120 84 120 104 V116 Z", fill=TEAL, **ol(6)),
        circle(102, 66, 14, fill=FACE_TONE, **ol(6)),
        path("M40 120 V104 Q40 78 64 78 Q88 78 88 104 V120 Z", fill=TERRA, **ol(6)),
        circle(64, 56, 18, fill=FACE_TONE, **ol(6)),
    ]


def icon_mail():
    return [
        rect(40, 52, 80, 56, 8, fill=CREAM_LIGHT, **ol()),
        polyline([(44, 100), (70, 80)], **ol(5)),
        polyline([(116, 100), (90, 80)], **ol(5)),
        path("M42 56 L80 86 L118 56", fill=CREAM, **ol(6)),
        circle(80, 84, 8, fill=TERRA, **ol(4)),
    ]


def credits_sheet():
    W, H = 1000, 780
    rnd = random.Random(1780)
    # A slightly uneven edge, like cut paper.
    edge = []
    x0, y0, x1, y1 = 14, 12, W - 14, H - 24

    def jitter():
        return rnd.uniform(-2, 2)
    corners = 26
    for i in range(0, 12):
        edge.append((x0 + corners + (x1 - x0 - 2 * corners) * i / 12.0, y0 + jitter()))
    for i in range(0, 9):
        edge.append((x1 + jitter(), y0 + corners + (y1 - y0 - 2 * corners) * i / 9.0))
    for i in range(0, 12):
        edge.append((x1 - corners - (x1 - x0 - 2 * corners) * i / 12.0, y1 + jitter()))
    for i in range(0, 9):
        edge.append((x0 + jitter(), y1 - corners - (y1 - y0 - 2 * corners) * i / 9.0))
    # Through the midpoints with the points as controls, so the edge waves softly.
    mids = [((edge[i][0] + edge[(i + 1) % len(edge)][0]) / 2.0, (edge[i][1] + edge[(i + 1) % len(edge)][1]) / 2.0)
            for i in range(len(edge))]
    d = "M%s %s " % (fmt(mids[-1][0]), fmt(mids[-1][1])) + " ".join(
        "Q%s %s %s %s" % (fmt(edge[i][0]), fmt(edge[i][1]), fmt(mids[i][0]), fmt(mids[i][1]))
        for i in range(len(edge))) + " Z"
    out = [defs(
        ellipse_gradient("r_paper", W / 2.0, H / 2.0, 560, 440, [(0, "#fbf3df", 1), (0.7, "#f4e6c8", 1),
                                                                   (1, "#e6d0a6", 1)]),
    )]
    out.append(path(d, fill=INK, opacity=0.28, transform="translate(0 10)"))
    out.append(path(d, fill="url(#r_paper)", **ol(6)))
    # Thin gold double border with corner curls.
    m = 42
    out.append(rect(m, m, W - 2 * m, H - 2 * m - 12, 18, fill="none", stroke=GOLD, stroke_width=3.5))
    out.append(rect(m + 9, m + 9, W - 2 * m - 18, H - 2 * m - 30, 12, fill="none", stroke=AMBER,
                    stroke_width=1.5, opacity=0.7))
    for cx, cy, sx, sy in ((m, m, 1, 1), (W - m, m, -1, 1), (m, H - m - 12, 1, -1), (W - m, H - m - 12, -1, -1)):
        px, py = cx + sx * 18, cy + sy * 18
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
            fmt(px), fmt(py + sy * 50), fmt(px), fmt(py), fmt(px + sx * 50), fmt(py),
            fmt(px + sx * 10), fmt(py + sy * 10), fmt(px), fmt(py + sy * 50)), fill=GOLD, opacity=0.85))
        out.append(circle(px + sx * 4, py + sy * 4, 5, fill=AMBER))
    # A small flourish top and bottom centre.
    for y, s in ((m, 1), (H - m - 12, -1)):
        out.append(poly([(W / 2.0 - 12, y), (W / 2.0, y - 9 * s), (W / 2.0 + 12, y), (W / 2.0, y + 9 * s)],
                        fill=GOLD, stroke=AMBER, stroke_width=2))
    return svg(W, H, out)


# ----------------------------------------------------------------------------
# End panel


def end_art():
    W, H = 640, 380
    x0, y0, x1, y1 = 12, 10, 628, 364
    r = 42
    out = [defs(
        linear_gradient("e_wall", 0, y0, 0, y1, [(0, "#f1d3bf", 1), (1, "#e3b9a2", 1)]),
        linear_gradient("e_sky", 0, 70, 0, 270, [(0, "#9fd0d6", 1), (0.55, "#f7d9a4", 1), (1, "#ffe9bd", 1)]),
        linear_gradient("e_floor", 0, 290, 0, y1, [(0, "#b56b4f", 1), (1, "#8f4f3a", 1)]),
        linear_gradient("e_beam", 0, 290, 0, y1, [(0, "#fff2c4", 0.85), (1, "#fff2c4", 0)]),
        radial_gradient("e_sun", 336, 196, 150, [(0, "#fff8dc", 0.95), (0.35, "#fff1c2", 0.5), (1, "#fff1c2", 0)]),
        linear_gradient("e_key", 0, 250, 0, 330, [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, AMBER, 1)]),
    )]
    out.append(rect(x0, y0 + 8, x1 - x0, y1 - y0, r, fill=INK, opacity=0.25))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, r, fill="url(#e_wall)"))
    # Wall stripes and wainscot like the first room.
    for x in range(70, 620, 56):
        out.append(rect(x, y0 + 4, 20, 226, fill="#ffffff", opacity=0.12))
    out.append(rect(x0, 222, x1 - x0, 72, fill="#e8c2aa"))
    out.append(line(x0, 222, x1, 222, stroke="#a9685a", stroke_width=5))
    for x in (40, 120, 470, 550):
        out.append(rect(x, 236, 52, 46, 6, fill="none", stroke="#c98f7c", stroke_width=3))
    # Floor.
    out.append(path("M%s 290 H%s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s Z" % (
        fmt(x0), fmt(x1), fmt(y1 - r), fmt(r), fmt(r), fmt(x1 - r), fmt(y1), fmt(x0 + r), fmt(r), fmt(r),
        fmt(x0), fmt(y1 - r)), fill="url(#e_floor)"))
    for y in (312, 340):
        out.append(line(x0, y, x1, y, stroke="#7a3f2e", stroke_width=3, opacity=0.5))
    # The doorway: a bright garden outside with a path to the hills.
    dx0, dx1, dy0, dy1 = 256, 416, 64, 292
    out.append(rect(dx0 - 16, dy0 - 16, dx1 - dx0 + 32, dy1 - dy0 + 16, 6, fill="#a4583a", **ol(6)))
    out.append(rect(dx0, dy0, dx1 - dx0, dy1 - dy0, fill="url(#e_sky)"))
    out.append(circle(336, 196, 150, fill="url(#e_sun)"))
    for i in range(10):
        a = math.radians(-180 + 18 * i + 9)
        out.append(line(336 + 36 * math.cos(a), 170 + 36 * math.sin(a), 336 + 70 * math.cos(a),
                        170 + 70 * math.sin(a), stroke="#fffbe8", stroke_width=5, stroke_linecap="round",
                        opacity=0.8))
    out.append(circle(336, 170, 26, fill="#fff6d6"))
    out.append(path("M%d 220 Q300 196 350 212 T%d 206 V%d H%d Z" % (dx0, dx1, dy1, dx0), fill="#8fc3a0"))
    out.append(path("M%d 240 Q320 224 %d 236 V%d H%d Z" % (dx0, dx1, dy1, dx0), fill="#5fa585"))
    out.append(path("M322 222 Q316 250 290 %d H382 Q350 250 346 222 Z" % dy1, fill="#f6dca4"))
    out.append(path("M322 222 Q316 250 290 %d" % dy1, fill="none", stroke="#d9b27a", stroke_width=2))
    out.append(path("M346 222 Q350 250 382 %d" % dy1, fill="none", stroke="#d9b27a", stroke_width=2))
    for tx, ty, tr in ((280, 212, 14), (396, 206, 12), (372, 214, 8)):
        out.append(circle(tx, ty - tr, tr, fill="#3f8a6c"))
        out.append(line(tx, ty, tx, ty - tr + 2, stroke="#6a4a32", stroke_width=3))
    out.append(rect(dx0, dy0, dx1 - dx0, dy1 - dy0, fill="none", **ol(5)))
    # The leaf swung open into the room.
    out.append(poly([(dx1, dy0), (dx1 + 66, dy0 - 18), (dx1 + 66, dy1 + 22), (dx1, dy1)], fill="#b8653f",
                    **ol(6)))
    out.append(poly([(dx1 + 14, dy0 + 14), (dx1 + 54, dy0 + 2), (dx1 + 54, 160), (dx1 + 14, 164)],
                    fill="#9a4f33", **ol(3)))
    out.append(poly([(dx1 + 14, 186), (dx1 + 54, 184), (dx1 + 54, dy1 + 6), (dx1 + 14, dy1 - 6)],
                    fill="#9a4f33", **ol(3)))
    out.append(circle(dx1 + 58, 178, 6, fill=GOLD, **ol(3)))
    # Sunlight falling into the room.
    out.append(poly([(dx0, dy1), (dx1, dy1), (500, y1), (168, y1)], fill="url(#e_beam)"))
    # Confetti.
    rnd = random.Random(640)
    for _ in range(64):
        x = rnd.uniform(40, 600)
        y = rnd.uniform(26, 280)
        if dx0 - 30 < x < dx1 + 80 and 40 < y < 300:
            continue
        col = rnd.choice((TERRA, GOLD, TEAL, TEAL_LIGHT, AMBER, CREAM_LIGHT))
        if rnd.random() < 0.6:
            out.append(rect(x, y, 8, 14, 2, fill=col, transform="rotate(%d %s %s)" % (
                rnd.randint(0, 179), fmt(x + 4), fmt(y + 7))))
        else:
            out.append(circle(x, y, 4.5, fill=col))
    for x, y, s in ((200, 60, 10), (470, 46, 8), (150, 150, 7), (540, 140, 9)):
        out.append(poly(star(x, y, s, s * 0.3, n=4, rot=0), fill="#fffbe8"))
    # The golden key, lying in the light.
    out.append(g(end_key(), transform="rotate(-14 470 300)"))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, r, fill="none", **ol()))
    return svg(W, H, out)


def end_key():
    out = [ellipse(470, 336, 80, 8, fill=INK, opacity=0.2)]
    d_shaft = "M420 300 H540"
    d_bit = "M516 300 V322 H528 V314 H540 V326"
    for wdt, col in ((20, INK), (9, "url(#e_key)")):
        out.append(path(d_shaft, fill="none", **ol(wdt, col)))
        out.append(path(d_bit, fill="none", **ol(wdt, col)))
    out.append(circle(408, 300, 26, fill="url(#e_key)", **ol(6)))
    out.append(circle(408, 300, 10, fill=INK))
    out.append(rect(430, 290, 12, 20, 4, fill=GOLD, **ol(4)))
    out.append(path("M398 284 A18 18 0 0 1 416 280", fill="none", stroke="#ffffff", stroke_width=4,
                    stroke_linecap="round", opacity=0.7))
    out.append(poly(star(548, 280, 12, 3.5, n=4, rot=0), fill="#ffffff"))
    return out


# ----------------------------------------------------------------------------

PICTURES = {
    "title/title_bg_closed": lambda: title_bg(False),
    "title/title_bg_open": lambda: title_bg(True),
    "title/title_logo": title_logo,
    "stage/stage_bg": stage_bg,
    "stage/card_back": card_back,
    "stage/card_frame": card_frame,
    "stage/lock_cover": lock_cover,
    "stage/padlock_closed": lambda: padlock(False),
    "stage/padlock_open": lambda: padlock(True),
    "stage/cost_tag": cost_tag,
    "stage/badge_new": badge_new,
    "stage/badge_clear": badge_clear,
    "stage/btn_shop": lambda: button(150, icon_shop()),
    "stage/btn_quest": lambda: button(150, icon_quest()),
    "stage/btn_quest_ready": btn_quest_ready,
    "stage/btn_achievements": lambda: button(150, icon_trophy()),
    "stage/btn_settings": lambda: button(150, icon_gear()),
    "stage/btn_plus": btn_plus,
    "stage/film_counter": film_counter,
    "settings/panel_settings": panel_settings,
    "settings/switch_music_on": lambda: switch("music", True),
    "settings/switch_music_off": lambda: switch("music", False),
    "settings/switch_sound_on": lambda: switch("sound", True),
    "settings/switch_sound_off": lambda: switch("sound", False),
    "settings/btn_wide": btn_wide,
    "settings/btn_language": btn_language,
    "settings/link_privacy": lambda: button(140, icon_shield()),
    "settings/link_more_games": lambda: button(140, icon_grid()),
    "settings/link_social": lambda: button(140, icon_people()),
    "settings/link_mail": lambda: button(140, icon_mail()),
    "settings/btn_home": lambda: button(150, icon_home()),
    "settings/credits_sheet": credits_sheet,
    "end/end_art": end_art,
}


def main():
    out_dir = genout.out_dir("sprites", "frontend")
    for name, make in PICTURES.items():
        dst = os.path.join(out_dir, name + ".svg")
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        with open(dst, "w", encoding="utf-8", newline="\n") as f:
            f.write(make())
    print("wrote %d pictures to %s" % (len(PICTURES), out_dir))


if __name__ == "__main__":
    main()
