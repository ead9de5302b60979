#!/usr/bin/env python3
"""Generates the pictures of the hint panel, the quest list and the stage-select
tutorial (SVG) into content/sprites/progress/.

Run from anywhere:  python3 tools/make_progress_art.py --out DIR

The panels, buttons and icons share the palette and the drawing helpers of the
interface art (tools/make_ui_art.py, tools/make_frontend_art.py), so a hint
panel opened in a room looks like the settings panel and the quest list like
the stage select around it. Only the SVG subset the game's renderer draws is
used; the hint numbers are glyph outlines taken from a font through fontTools,
because the renderer draws no <text>. Nothing random: running the script again
rewrites the same bytes.

Where the engine lays its own things over a picture (words, numbers, buttons,
the film counter) the picture keeps that place quiet; the constants below are
those places, in the picture's own pixels.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_ui_art import (  # noqa: E402  (the helpers live next to this script)
    INK, CREAM, CREAM_LIGHT, AMBER, GOLD, GOLD_LIGHT, TERRA, TERRA_DARK,
    TEAL, TEAL_DARK, TEAL_LIGHT, FACE,
    fmt, ol, rect, circle, line, path, poly, polyline, g, linear_gradient,
    radial_gradient, defs, svg, star, rounded_rect_path, reel,
)
from make_frontend_art import (  # noqa: E402
    GREY_DARK, Glyphs, button, circle_d,
)

sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

NUMBER_FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"]

# Where the engine puts things over the pictures.
HINT_PANEL = (1640, 940)
HINT_HEAD = 150                       # the row of hint buttons sits in this band
HINT_PAGE = (170, 210, 1470, 770)     # x0, y0, x1, y1: the hint text
HINT_FOOT = 800                       # below this the film counter goes
QUEST_PANEL = (1100, 900)
QUEST_HEAD = 130
QUEST_LIST = (50, 160, 1050, 860)     # the scrolling rows
SHADE_HOLE = 130                      # radius of the tutorial's window

# Greys of things that are not there yet.
ASH = "#d8d0c2"
ASH_DARK = "#bdb3a3"
ASH_INK = "#8a8173"
NUM_ASH = "#a49887"   # a washed-out number: still legible on ASH, clearly asleep
PAGE = "#fffaf0"
SKIN_SHADE = "#dcb98e"


# ----------------------------------------------------------------------------
# Shared pieces


def sheet(W, H, hb, gid, keyline=None, extra_head=()):
    """The cream panel sheet of the settings panel with a teal header band of
    height hb. keyline: (x0, y0, x1, y1) of the gold inner line, if any."""
    b = 6
    r = 56
    out = [defs(
        linear_gradient(gid + "_head", 0, b, 0, hb, [(0, TEAL_LIGHT, 1), (1, TEAL, 1)]),
        linear_gradient(gid + "_body", 0, hb, 0, H, [(0, CREAM_LIGHT, 1), (0.6, CREAM, 1),
                                                     (1, "#efdfc0", 1)]),
    )]
    out.append(rect(b, b + 12, W - 2 * b, H - 2 * b - 12, r, fill=INK, opacity=0.3))
    out.append(rect(b, b, W - 2 * b, H - 2 * b - 12, r, fill="url(#%s_body)" % gid))
    head = "M%s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s Z" % (
        fmt(b), fmt(hb), fmt(b + r), fmt(r), fmt(r), fmt(b + r), fmt(b), fmt(W - b - r), fmt(r), fmt(r),
        fmt(W - b), fmt(b + r), fmt(hb))
    out.append(path(head, fill="url(#%s_head)" % gid))
    out.append(rect(b + 40, b + 10, W - 2 * b - 80, 14, 7, fill="#ffffff", opacity=0.18))
    out += list(extra_head)
    out.append(line(b, hb, W - b, hb, stroke=INK, stroke_width=6))
    out.append(line(b + 4, hb + 8, W - b - 4, hb + 8, stroke=GOLD, stroke_width=4))
    if keyline:
        x0, y0, x1, y1 = keyline
        out.append(rect(x0, y0, x1 - x0, y1 - y0, 30, fill="none", stroke=GOLD, stroke_width=4,
                        opacity=0.85))
        out.append(rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, 24, fill="none", stroke=AMBER,
                        stroke_width=1.5, opacity=0.6))
    for x in (b + 56, W - b - 56):
        out.append(poly([(x, hb / 2.0 - 14), (x + 14, hb / 2.0), (x, hb / 2.0 + 14), (x - 14, hb / 2.0)],
                        fill=GOLD, **ol(4)))
    return out, (lambda: rect(b, b, W - 2 * b, H - 2 * b - 12, r, fill="none", **ol(8)))


def groove(x0, y0, x1, y1, gid):
    """A long rounded channel pressed into the teal header: darker inside, lit
    along its lower lip, so buttons laid in it look seated."""
    h = y1 - y0
    rr = h / 2.0
    return [
        defs(linear_gradient(gid, 0, y0, 0, y1, [(0, TEAL_DARK, 0.9), (1, TEAL, 0.55)])),
        rect(x0, y0, x1 - x0, h, rr, fill="url(#%s)" % gid),
        path("M%s %s A%s %s 0 0 0 %s %s H%s A%s %s 0 0 0 %s %s" % (
            fmt(x0 + 6), fmt(y0 + rr + 14), fmt(rr), fmt(rr), fmt(x0 + rr), fmt(y1 - 1), fmt(x1 - rr),
            fmt(rr), fmt(rr), fmt(x1 - 6), fmt(y0 + rr + 14)),
            fill="none", stroke=TEAL_LIGHT, stroke_width=3, stroke_linecap="round", opacity=0.9),
        rect(x0, y0, x1 - x0, h, rr, fill="none", stroke=INK, stroke_width=3, opacity=0.45),
    ]


def inset(x0, y0, x1, y1, r, fill, gid, border, border_w=3, border_op=1.0):
    """A sheet set a little into the panel: a dark lip along the top edge
    fading downwards, then the border."""
    return [
        defs(linear_gradient(gid, 0, y0, 0, y0 + 30, [(0, INK, 0.16), (1, INK, 0)])),
        rect(x0, y0 - 3, x1 - x0, y1 - y0 + 3, r, fill=INK, opacity=0.1),
        rect(x0, y0, x1 - x0, y1 - y0, r, fill=fill),
        rect(x0, y0, x1 - x0, 40, r, fill="url(#%s)" % gid),
        rect(x0, y0, x1 - x0, y1 - y0, r, fill="none", stroke=border, stroke_width=border_w,
             opacity=border_op),
    ]


def sparkle(cx, cy, s, colour="#ffffff", op=1.0):
    return poly(star(cx, cy, s, s * 0.3, n=4, rot=0), fill=colour, opacity=op)


# ----------------------------------------------------------------------------
# Hint panel


def hint_panel():
    W, H = HINT_PANEL
    px0, py0, px1, py1 = HINT_PAGE
    # The gold keyline frames the page and the arrow buttons beside it and stops
    # above the foot, which the film counter has to itself.
    out, outline = sheet(W, H, HINT_HEAD, "h", keyline=(30, HINT_HEAD + 24, W - 30, HINT_FOOT - 12),
                         extra_head=groove(104, 24, W - 104, 126, "h_groove"))
    out += inset(px0, py0, px1, py1, 26, PAGE, "h_lip", GOLD, 3)
    out.append(rect(px0 + 14, py0 + 14, px1 - px0 - 28, py1 - py0 - 28, 16, fill="none", stroke=GOLD,
                    stroke_width=1.5, opacity=0.45))
    # Small gold corner marks, outside the writing so they never touch a word.
    for cx, cy, sx, sy in ((px0 + 14, py0 + 14, 1, 1), (px1 - 14, py0 + 14, -1, 1),
                           (px0 + 14, py1 - 14, 1, -1), (px1 - 14, py1 - 14, -1, -1)):
        out.append(path("M%s %s Q%s %s %s %s" % (fmt(cx), fmt(cy + sy * 34), fmt(cx), fmt(cy),
                                                 fmt(cx + sx * 34), fmt(cy)),
                        fill="none", stroke=GOLD, stroke_width=4, stroke_linecap="round", opacity=0.8))
        out.append(circle(cx + sx * 8, cy + sy * 8, 3.5, fill=AMBER, opacity=0.8))
    out.append(outline())
    return svg(W, H, out)


def tile_base(kind):
    """A 110 px hint button. The middle 60 px stay free for the number."""
    S = 110
    c = S / 2.0
    r = 44
    out = []
    if kind == "inactive":
        # Sunk into the header: no drop shadow, a dark lip at the top instead.
        cy = 56
        out.append(defs(linear_gradient("t_face", 0, cy - r, 0, cy + r, [(0, ASH_DARK, 1), (0.35, ASH, 1),
                                                                        (1, "#e2dbce", 1)])))
        out.append(circle(c, cy - 1, r + 4, fill=INK, opacity=0.16))
        out.append(circle(c, cy, r, fill="url(#t_face)", **ol(6, ASH_INK)))
        out.append(path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(c - r + 9), fmt(cy - 6), fmt(r - 8), fmt(r - 8),
                                                       fmt(c + r - 9), fmt(cy - 6)),
                        fill="none", stroke=INK, stroke_width=5, stroke_linecap="round", opacity=0.13))
        out.append(circle(c, cy, r - 9, fill="none", stroke=ASH_INK, stroke_width=2, opacity=0.35))
        return svg(S, S, out)

    # Raised tiles float 1 px above the middle and cast their shadow below;
    # the number is laid on the middle of the picture.
    cy = 54
    if kind == "selected":
        out.append(defs(radial_gradient("t_glow", c, cy, c, [(0, "#fff6d0", 1), (0.74, "#fff6d0", 1),
                                                              (0.86, GOLD_LIGHT, 0.75), (1, GOLD_LIGHT, 0)])))
        out.append(circle(c, cy, c, fill="url(#t_glow)"))
    out.append(circle(c, cy + 4, r + 1, fill=INK, opacity=0.18 if kind == "selected" else 0.28))
    if kind == "lock":
        face = [(0, GOLD_LIGHT, 1), (0.45, GOLD, 1), (1, AMBER, 1)]
    elif kind == "selected":
        face = [(0, "#ffffff", 1), (0.5, CREAM_LIGHT, 1), (1, "#fbefd6", 1)]
    else:
        face = [(0, CREAM_LIGHT, 1), (1, CREAM, 1)]
    out.insert(0, defs(linear_gradient("t_face", 0, cy - r, 0, cy + r, face)))
    out.append(circle(c, cy, r, fill="url(#t_face)", **ol()))
    if kind == "lock":
        out.append(circle(c, cy, r - 8, fill="none", stroke="#c9832c", stroke_width=3, opacity=0.6))
    elif kind == "open":
        out.append(circle(c, cy, r - 8, fill="none", stroke=GOLD, stroke_width=5))
    else:
        # Lit: a teal ring hugging the outline, so the middle stays as wide as
        # on the open tile.
        out.append(circle(c, cy, r - 6, fill="none", stroke=TEAL, stroke_width=6))
        out.append(circle(c, cy, r - 10.5, fill="none", stroke=GOLD, stroke_width=2))
    out.append(path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(c - 27), fmt(cy - 21), fmt(r - 10), fmt(r - 10),
                                                   fmt(c - 2), fmt(cy - 34)),
                    fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.7))
    if kind == "lock":
        out += tiny_padlock(88, 86)
    return svg(S, S, out)


def tiny_padlock(cx, cy):
    """A padlock on a little cream seal, sitting on the rim of the tile."""
    return [
        circle(cx, cy + 2, 15, fill=INK, opacity=0.25),
        circle(cx, cy, 15, fill=CREAM_LIGHT, **ol(4)),
        path("M%s %s V%s A5.5 5.5 0 0 1 %s %s V%s" % (fmt(cx - 5.5), fmt(cy - 1), fmt(cy - 5), fmt(cx + 5.5),
                                                     fmt(cy - 5), fmt(cy - 1)),
             fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"),
        rect(cx - 8.5, cy - 2, 17, 12, 3, fill=TERRA, **ol(3)),
        circle(cx, cy + 3.5, 2, fill=INK),
    ]


def number(n, colour):
    """The number n as glyph outlines, centred in a 64 px square. All numbers
    share one digit height; 10 is squeezed a little so it fits the tile."""
    S = 64
    font = number_font()
    digits = "%d" % n
    height = 42.0
    s = height / 1493.0     # the digits' cap height in font units
    gap = 90                # between the two digits of 10, in font units
    # Lay the ink boxes side by side, then squeeze if the row is too wide.
    boxes = [font.bounds(ch) for ch in digits]
    widths = [bx[2] - bx[0] for bx in boxes]
    total = sum(widths) + gap * (len(digits) - 1)
    sx = min(s, 56.0 / total)
    x = (S - total * sx) / 2.0
    d = []
    for ch, bx, w in zip(digits, boxes, widths):
        ox = x - bx[0] * sx
        xf = (lambda ox_: lambda p: (ox_ + p[0] * sx, S / 2.0 + height / 2.0 - p[1] * s))(ox)
        d.append(font.outline(ch, xf))
        x += (w + gap) * sx
    return svg(S, S, [path(" ".join(d), fill=colour)])


_FONT = []


def number_font():
    """The font is opened once for all twenty numbers."""
    if not _FONT:
        for p in NUMBER_FONTS:
            if os.path.exists(p):
                _FONT.append(Glyphs(p))
                break
        else:
            sys.exit("no sans font for the hint numbers (looked for %s)" % ", ".join(NUMBER_FONTS))
    return _FONT[0]


def hint_open_box():
    W, H = 900, 440
    out = [defs(linear_gradient("o_card", 0, 18, 0, 416, [(0, CREAM_LIGHT, 1), (0.7, CREAM, 1),
                                                          (1, "#f0e0c2", 1)]))]
    out.append(rect(6, 12, W - 12, 424, 44, fill=INK, opacity=0.28))
    out.append(rect(6, 4, W - 12, 424, 44, fill=TERRA, **ol()))
    out.append(rect(13, 11, W - 26, 410, 37, fill="none", stroke=CREAM, stroke_width=2.5,
                    stroke_dasharray="14 10", stroke_linecap="round", opacity=0.55))
    out.append(rect(24, 22, W - 48, 388, 28, fill="url(#o_card)", stroke=TERRA_DARK, stroke_width=3))
    out.append(rect(36, 34, W - 72, 364, 18, fill="none", stroke=TERRA, stroke_width=2,
                    opacity=0.35))
    out.append(path("M102 114 Q114 130 130 122", fill="none", **ol(14)))
    out.append(path("M102 114 Q114 130 130 122", fill="none", **ol(6, AMBER)))
    out += reel(86, 88, 32, width=5.5)
    out.append(sparkle(132, 62, 9, GOLD, 1))
    out.append(sparkle(W - 84, 74, 10, GOLD, 0.9))
    out.append(sparkle(W - 110, 104, 6, GOLD, 0.8))
    return svg(W, H, out)


def page_button(direction):
    s = 1 if direction == "next" else -1
    pts = [(80 - 16 * s, 50), (80 + 20 * s, 78), (80 - 16 * s, 106)]
    return button(120, [polyline(pts, **ol(22)), polyline(pts, **ol(10, CREAM))], face=TEAL, ring=CREAM)


# ----------------------------------------------------------------------------
# Quest panel


def quest_panel():
    W, H = QUEST_PANEL
    lx0, ly0, lx1, ly1 = QUEST_LIST
    out, outline = sheet(W, H, QUEST_HEAD, "q")
    out.append(rect(lx0 - 12, ly0 - 12, lx1 - lx0 + 24, ly1 - ly0 + 24, 36, fill="none", stroke=GOLD,
                    stroke_width=4, opacity=0.85))
    out += inset(lx0, ly0, lx1, ly1, 28, "#eddcbb", "q_lip", "#b89c74", 3)
    out.append(outline())
    return svg(W, H, out)


def quest_row():
    W, H = 1000, 120
    out = [defs(linear_gradient("r_bar", 0, 6, 0, 110, [(0, CREAM_LIGHT, 1), (1, CREAM, 1)]))]
    out.append(rect(4, 12, W - 8, 104, 28, fill=INK, opacity=0.2))
    out.append(rect(4, 6, W - 8, 104, 28, fill="url(#r_bar)", **ol(4)))
    out.append(rect(30, 13, 760, 10, 5, fill="#ffffff", opacity=0.5))
    # A stitched seam between the words and the button.
    out.append(line(810, 26, 810, 90, stroke=AMBER, stroke_width=3, stroke_dasharray="8 7",
                    stroke_linecap="round", opacity=0.7))
    # The film reel of ui/film_icon, shrunk into its 70 px slot.
    icon = [
        path("M62 76 Q76 92 92 82", fill="none", **ol(18)),
        path("M62 76 Q76 92 92 82", fill="none", **ol(8, AMBER)),
    ] + reel(44, 44, 36, width=6)
    out.append(g(icon, transform="translate(650 24) scale(0.73)"))
    return svg(W, H, out)


def quest_pill(kind):
    W, H = 160, 96
    faces = {
        "progress": ([(0, "#e6dfd3", 1), (0.55, ASH, 1), (1, ASH_DARK, 1)], ASH_INK, 0.12),
        "collect": ([(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, AMBER, 1)], "#fff3c4", 0.4),
        "done": ([(0, TEAL_LIGHT, 1), (0.55, TEAL, 1), (1, TEAL_DARK, 1)], GOLD, 0.2),
    }
    stops, ring, shine = faces[kind]
    rr = 38
    out = [defs(linear_gradient("p_body", 0, 5, 0, 81, stops))]
    out.append(rect(5, 14, W - 10, 76, rr, fill=INK, opacity=0.28))
    out.append(rect(5, 5, W - 10, 76, rr, fill="url(#p_body)", **ol()))
    out.append(rect(28, 13, W - 56, 14, 7, fill="#ffffff", opacity=shine))
    out.append(rect(14, 14, W - 28, 58, rr - 9, fill="none", stroke=ring, stroke_width=3, opacity=0.7))
    cx, cy = 80, 43
    if kind == "progress":
        out += hourglass(cx, cy)
    elif kind == "collect":
        out += gift(cx, cy)
        out.append(sparkle(36, 30, 8))
        out.append(sparkle(126, 56, 7))
        out.append(sparkle(122, 26, 4.5, op=0.9))
    else:
        chk = [(cx - 20, cy + 1), (cx - 6, cy + 15), (cx + 20, cy - 13)]
        out.append(polyline(chk, **ol(18)))
        out.append(polyline(chk, **ol(8, CREAM_LIGHT)))
    return svg(W, H, out)


def hourglass(cx, cy):
    frame = "#7d766b"
    sand = "#a99b86"
    top, bot = cy - 24, cy + 24
    glass = ("M%s %s H%s Q%s %s %s %s Q%s %s %s %s H%s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
        cx - 13, top + 4, cx + 13, cx + 13, cy - 7, cx + 3, cy, cx + 13, cy + 7, cx + 13, bot - 4,
        cx - 13, cx - 13, cy + 7, cx - 3, cy, cx - 13, cy - 7, cx - 13, top + 4)))
    return [
        path(glass, fill="#f1ece3", **ol(4.5, frame)),
        # Most of the sand still waits in the top bulb.
        path("M%s %s H%s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx - 11), fmt(cy - 13), fmt(cx + 11), fmt(cx + 9), fmt(cy - 5), fmt(cx + 1.5), fmt(cy - 1),
            fmt(cx - 9), fmt(cy - 5), fmt(cx - 11), fmt(cy - 13)), fill=sand),
        line(cx, cy - 1, cx, cy + 15, stroke=sand, stroke_width=2.5, stroke_linecap="round"),
        path("M%s %s Q%s %s %s %s Z" % (fmt(cx - 10), fmt(bot - 6), fmt(cx), fmt(bot - 16), fmt(cx + 10),
                                        fmt(bot - 6)), fill=sand),
        line(cx - 19, top + 2, cx - 19, bot - 2, **ol(5, frame)),
        line(cx + 19, top + 2, cx + 19, bot - 2, **ol(5, frame)),
        rect(cx - 23, top - 4, 46, 9, 4.5, fill=GREY_DARK, **ol(4, frame)),
        rect(cx - 23, bot - 5, 46, 9, 4.5, fill=GREY_DARK, **ol(4, frame)),
    ]


def gift(cx, cy):
    """A present: terracotta box, cream ribbon, a bow on the lid."""
    ribbon = CREAM_LIGHT
    x0, x1 = cx - 22, cx + 22
    out = [
        # Bow loops behind the lid.
        path("M%s %s C%s %s %s %s %s %s Z" % (fmt(cx), fmt(cy - 14), fmt(cx - 22), fmt(cy - 34), fmt(cx - 26),
                                             fmt(cy - 14), fmt(cx), fmt(cy - 14)), fill=ribbon, **ol(4)),
        path("M%s %s C%s %s %s %s %s %s Z" % (fmt(cx), fmt(cy - 14), fmt(cx + 22), fmt(cy - 34), fmt(cx + 26),
                                             fmt(cy - 14), fmt(cx), fmt(cy - 14)), fill=ribbon, **ol(4)),
        rect(x0 + 3, cy - 4, 38, 30, 4, fill=TERRA, **ol(5)),
        rect(x0 + 3, cy - 4, 38, 9, 0, fill=TERRA_DARK, opacity=0.6),
        rect(x0 - 2, cy - 15, 48, 13, 4, fill=TERRA, **ol(5)),
        rect(cx - 5, cy - 15, 10, 41, 0, fill=ribbon),
        line(cx - 5, cy - 15, cx - 5, cy + 26, stroke=INK, stroke_width=2.5),
        line(cx + 5, cy - 15, cx + 5, cy + 26, stroke=INK, stroke_width=2.5),
        rect(x0 - 2, cy - 15, 48, 13, 4, fill="none", **ol(5)),
        rect(x0 + 3, cy - 2, 38, 28, 4, fill="none", **ol(5)),
        circle(cx, cy - 15, 5, fill=GOLD, **ol(3.5)),
        line(x0 + 4, cy - 11, x0 + 12, cy - 11, stroke="#ffffff", stroke_width=3, stroke_linecap="round",
             opacity=0.6),
    ]
    return out


# ----------------------------------------------------------------------------
# Stage-select tutorial


def tutorial_shade():
    W, H = 4000, 2400
    cx, cy, r = W / 2.0, H / 2.0, SHADE_HOLE
    glow = 52
    out = [defs(radial_gradient("s_rim", cx, cy, r + glow, [
        (0, GOLD_LIGHT, 0), (r / (r + glow), GOLD_LIGHT, 0.55), ((r + 14) / (r + glow), GOLD, 0.35),
        (1, GOLD, 0)]))]
    # The veil is one shape with the window cut out of it (even-odd), because
    # the renderer has no masks.
    out.append(path("M0 0 H%d V%d H0 Z %s" % (W, H, circle_d(cx, cy, r)), fill=INK, opacity=0.7,
                    fill_rule="evenodd"))
    # The warm rim only lives outside the window, so the hole stays clear.
    out.append(path(circle_d(cx, cy, r + glow) + " " + circle_d(cx, cy, r), fill="url(#s_rim)",
                    fill_rule="evenodd"))
    out.append(circle(cx, cy, r + 10, fill="none", stroke=GOLD, stroke_width=5))
    out.append(circle(cx, cy, r + 22, fill="none", stroke=GOLD_LIGHT, stroke_width=2.5, opacity=0.5,
                      stroke_dasharray="14 12", stroke_linecap="round"))
    return svg(W, H, out)


# The hand is drawn upright around its fingertip at (0, 0) and then turned
# and shrunk into place, so the tip stays exactly where the engine pivots.
FINGER_TIP = (46, 20)
FINGER_TURN = -27
FINGER_SCALE = 0.82
SW_HAND = 8.5   # drawn before the shrink, so it lands near the house's 7 px

HAND = ("M-16 16 A16 16 0 0 1 16 16 L16 80 "
        "C16 58 40 56 40 78 "
        "C42 60 64 62 63 84 "
        "C67 70 86 76 83 98 "
        "C86 124 80 146 62 160 "
        "L60 172 H0 "
        "C0 160 -8 150 -14 142 "
        "C-30 126 -42 112 -40 98 "
        "C-38 86 -24 84 -16 92 Z")


def tutorial_finger():
    W, H = 180, 240

    def place(dx, dy):
        return "translate(%s %s) rotate(%s) scale(%s)" % (
            fmt(FINGER_TIP[0] + dx), fmt(FINGER_TIP[1] + dy), fmt(FINGER_TURN), fmt(FINGER_SCALE))

    cuff = rounded_rect_path(-10, 164, 82, 32, 10)
    hand = [
        path(HAND, fill=FACE, **ol(SW_HAND)),
        # Shade along the outer edge of the palm.
        path("M81 108 C83 128 78 146 62 158 L60 170 H44 Q66 150 72 110 Z", fill=SKIN_SHADE, opacity=0.7),
        # The folded fingers and the thumb lying across the palm.
        path("M16 80 C17 92 19 100 22 106 M40 78 C41 88 42 96 45 102 M63 84 C64 92 65 98 67 102",
             fill="none", **ol(5)),
        path("M-16 92 C-10 100 -4 108 4 116", fill="none", **ol(5)),
        # Nail and a gleam on the pointing finger.
        path("M-8 24 Q-8 10 0 10 Q8 10 8 24 V32 Q0 36 -8 32 Z", fill="#fbe8cc", stroke=SKIN_SHADE,
             stroke_width=3, stroke_linejoin="round"),
        path("M-7 46 V70", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.65),
        path(HAND, fill="none", **ol(SW_HAND)),
        # A teal cuff hides where the wrist would end.
        path(cuff, fill=TEAL, **ol(SW_HAND)),
        path("M-4 176 H66", fill="none", stroke=GOLD, stroke_width=5, stroke_linecap="round"),
        path("M0 170 H40", fill="none", stroke=TEAL_LIGHT, stroke_width=4, stroke_linecap="round"),
        circle(54, 186, 4.5, fill=GOLD_LIGHT, **ol(3)),
    ]
    return svg(W, H, [
        g([path(HAND + " " + cuff, fill=INK, opacity=0.25)], transform=place(5, 7)),
        g(hand, transform=place(0, 0)),
    ])


def tutorial_bubble():
    W, H = 760, 200
    x0, y0, x1, y1, r = 8, 8, 752, 158, 40
    t0, t1, tip = 78, 140, (52, 190)
    d = ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s L%s %s L%s %s H%s "
         "A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z" % tuple(fmt(v) for v in (
             x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1, t1, tip[0], tip[1], t0, y1,
             x0 + r, r, r, x0, y1 - r, y0 + r, r, r, x0 + r, y0)))
    return svg(W, H, [
        defs(linear_gradient("b_fill", 0, y0, 0, y1, [(0, CREAM_LIGHT, 1), (1, CREAM, 1)])),
        path(d, fill=INK, opacity=0.28, transform="translate(0 8)"),
        path(d, fill="url(#b_fill)", **ol()),
        rect(x0 + 40, y0 + 10, x1 - x0 - 80, 10, 5, fill="#ffffff", opacity=0.6),
        rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, r - 16, fill="none", stroke=AMBER, stroke_width=3,
             stroke_dasharray="18 12", stroke_linecap="round", opacity=0.55),
    ])


# ----------------------------------------------------------------------------

PICTURES = {
    "hint_panel": hint_panel,
    "hint_inactive": lambda: tile_base("inactive"),
    "hint_active_lock": lambda: tile_base("lock"),
    "hint_open": lambda: tile_base("open"),
    "hint_selected": lambda: tile_base("selected"),
    "hint_open_box": hint_open_box,
    "hint_page_prev": lambda: page_button("prev"),
    "hint_page_next": lambda: page_button("next"),
    "quest_panel": quest_panel,
    "quest_row": quest_row,
    "quest_btn_progress": lambda: quest_pill("progress"),
    "quest_btn_collect": lambda: quest_pill("collect"),
    "quest_btn_done": lambda: quest_pill("done"),
    "tutorial_shade": tutorial_shade,
    "tutorial_finger": tutorial_finger,
    "tutorial_bubble": tutorial_bubble,
}
for _n in range(1, 11):
    PICTURES["hint_num_active_%02d" % _n] = (lambda n: lambda: number(n, INK))(_n)
    PICTURES["hint_num_inactive_%02d" % _n] = (lambda n: lambda: number(n, NUM_ASH))(_n)


def main():
    out_dir = genout.out_dir("sprites", "progress")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in PICTURES.items():
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(make())
    print("wrote %d pictures to %s" % (len(PICTURES), out_dir))


if __name__ == "__main__":
    main()
