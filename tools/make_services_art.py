#!/usr/bin/env python3
"""Generates the pictures of the film shop, the short-film reel, the
achievements list and the storage permission popups (SVG) into
content/sprites/services/.

Run from anywhere:  python3 tools/make_services_art.py --out DIR

The sheets, pills and icons share the palette and the drawing helpers of the
interface art (tools/make_ui_art.py, tools/make_frontend_art.py,
tools/make_progress_art.py), so the shop opened from the stage select looks like
the quest list beside it and the achievements like the settings panel. Only the
SVG subset the game's renderer draws is used. Nothing random: running the
script again rewrites the same bytes.

Where the engine lays its own things over a picture (words, numbers, buttons,
badges, dates, the room pictures of the reel) the picture keeps that place
quiet; the constants below are those places, in the picture's own pixels.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_ui_art import (  # noqa: E402  (the helpers live next to this script)
    INK, CREAM, CREAM_LIGHT, CREAM_DARK, AMBER, GOLD, GOLD_LIGHT, TERRA, TERRA_DARK,
    TEAL, TEAL_DARK, TEAL_LIGHT, FILM,
    fmt, ol, rect, circle, ellipse, line, path, poly, polyline, g, linear_gradient,
    radial_gradient, defs, svg, star, reel,
)
from make_frontend_art import (  # noqa: E402
    RED, ellipse_gradient, poly_d,
)
from make_progress_art import (  # noqa: E402
    QUEST_PANEL, QUEST_HEAD, QUEST_LIST, ASH, ASH_DARK, ASH_INK,
    sheet, inset, sparkle,
)

sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

# Where the engine puts things over the pictures.
SHOP_PANEL = (1000, 760)
SHOP_HEAD = 130
OFFER = (800, 260)
OFFER_CARD = (6, 6, 788, 240, 40)     # x, y, w, h, corner: the card the cool-time veil covers
OFFER_ART = (30, 250)                 # x range of the offer's picture
OFFER_BUTTON = (520, 70, 770, 190)    # the watch button
WATCH = (250, 120)
REEL_BAND = 110                       # film bands top and bottom of the reel
ACH_PANEL = QUEST_PANEL               # the list sits where the quest list sits
ACH_HEAD = QUEST_HEAD
ACH_LIST = QUEST_LIST
ACH_ROW = (1000, 120)
ACH_BADGE = (14, 120)                 # x range of the badge in a row
ACH_DATE = (760, 986)                 # x range of the date in a row
POPUP = (1100, 700)
EMBLEM_Y = (30, 150)                  # the popup's emblem, centred across


# ----------------------------------------------------------------------------
# Shared pieces


def play_triangle(cx, cy, h, fill="#ffffff", width=6):
    """An upright play triangle of height h, balanced on its centroid so it
    looks centred in a round or pill-shaped seat."""
    w = h * 0.88
    x0 = cx - w / 3.0
    return poly([(x0, cy - h / 2.0), (x0 + w, cy), (x0, cy + h / 2.0)], fill=fill, **ol(width))


def popup_sheet(W, H, gid, gap=None):
    """A cream popup sheet with a gold inner line. gap: (x0, x1) where the top
    of the gold line breaks to leave room for an emblem."""
    b = 6
    r = 48
    m = 30
    out = [defs(linear_gradient(gid + "_body", 0, b, 0, H, [(0, CREAM_LIGHT, 1), (0.55, CREAM, 1),
                                                           (1, "#efdfc0", 1)]))]
    out.append(rect(b, b + 12, W - 2 * b, H - 2 * b - 12, r, fill=INK, opacity=0.3))
    out.append(rect(b, b, W - 2 * b, H - 2 * b - 12, r, fill="url(#%s_body)" % gid))
    out.append(rect(b + 44, b + 10, W - 2 * b - 88, 12, 6, fill="#ffffff", opacity=0.45))
    ky0, ky1 = b + m, H - b - 12 - m
    out.append(rect(b + m, ky0, W - 2 * b - 2 * m, ky1 - ky0, r - 22, fill="none", stroke=GOLD,
                    stroke_width=4, opacity=0.85))
    out.append(rect(b + m + 8, ky0 + 8, W - 2 * b - 2 * m - 16, ky1 - ky0 - 16, r - 28, fill="none",
                    stroke=AMBER, stroke_width=1.5, opacity=0.6))
    if gap:
        # The same gradient in the same place hides the lines without a seam.
        x0, x1 = gap
        out.append(rect(x0, ky0 - 6, x1 - x0, 22, fill="url(#%s_body)" % gid))
        for x, s in ((x0, -1), (x1, 1)):
            out.append(poly([(x, ky0 - 8), (x + 8 * s, ky0), (x, ky0 + 8), (x - 8 * s, ky0)], fill=GOLD,
                            **ol(3)))
    for x, y in ((b + m + 24, ky0 + 24), (W - b - m - 24, ky0 + 24), (b + m + 24, ky1 - 24),
                 (W - b - m - 24, ky1 - 24)):
        out.append(circle(x, y, 5, fill=AMBER, opacity=0.7))
    return out, (lambda: rect(b, b, W - 2 * b, H - 2 * b - 12, r, fill="none", **ol(8)))


# ----------------------------------------------------------------------------
# Film shop


def shop_panel():
    W, H = SHOP_PANEL
    out, outline = sheet(W, H, SHOP_HEAD, "s")
    x0, y0, x1, y1 = 30, SHOP_HEAD + 24, W - 30, H - 46
    out.insert(1, defs(ellipse_gradient("s_glow", W / 2.0, (y0 + y1) / 2.0, 520, 300, [
        (0, "#fffaf0", 0.8), (0.6, "#fffaf0", 0.3), (1, "#fffaf0", 0)])))
    out.append(ellipse(W / 2.0, (y0 + y1) / 2.0, 520, 300, fill="url(#s_glow)"))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, 30, fill="none", stroke=GOLD, stroke_width=4, opacity=0.85))
    out.append(rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, 24, fill="none", stroke=AMBER,
                    stroke_width=1.5, opacity=0.6))
    # Two little reels low in the corners, clear of the offer card.
    for cx, body in ((x0 + 38, TERRA), (x1 - 38, AMBER)):
        out += small_reel(cx, y1 - 38, 17, body)
    out.append(outline())
    return svg(W, H, out)


def small_reel(cx, cy, r, body):
    """A reel too small for outlined holes: plain cream holes read better."""
    out = [circle(cx, cy + 2, r, fill=INK, opacity=0.2), circle(cx, cy, r, fill=body, **ol(4))]
    for i in range(5):
        a = math.radians(-90 + i * 72)
        out.append(circle(cx + 0.55 * r * math.cos(a), cy + 0.55 * r * math.sin(a), 0.2 * r, fill=CREAM_LIGHT))
    out.append(circle(cx, cy, 0.13 * r, fill=INK))
    return out


def clapperboard():
    """The offer's picture: a clapperboard with a play button on its slate,
    inside OFFER_ART."""
    cx = (OFFER_ART[0] + OFFER_ART[1]) / 2.0
    out = [defs(
        radial_gradient("o_halo", cx, 128, 112, [(0, GOLD_LIGHT, 0.95), (0.7, GOLD_LIGHT, 0.45),
                                                 (1, GOLD_LIGHT, 0)]),
        linear_gradient("o_slate", 0, 110, 0, 222, [(0, "#3f8a82", 1), (1, TEAL_DARK, 1)]),
        linear_gradient("o_play", 0, 132, 0, 208, [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, AMBER, 1)]),
    )]
    out.append(circle(cx, 128, 112, fill="url(#o_halo)"))
    sx0, sx1, sy0, sy1 = cx - 98, cx + 98, 110, 222
    out.append(ellipse(cx, sy1 + 6, 100, 8, fill=INK, opacity=0.22))
    # Slate.
    out.append(rect(sx0, sy0, sx1 - sx0, sy1 - sy0, 16, fill="url(#o_slate)", **ol()))
    out.append(line(sx0 + 16, sy0 + 14, sx1 - 16, sy0 + 14, stroke=TEAL_LIGHT, stroke_width=4,
                    stroke_linecap="round", opacity=0.7))
    for x in (sx0 + 22, sx1 - 22):
        out.append(line(x, sy0 + 34, x, sy1 - 22, stroke=TEAL_LIGHT, stroke_width=3, stroke_linecap="round",
                        opacity=0.35))
    # The fixed striped bar along the top of the slate, and the clapper above it,
    # swung open about its hinge on the left.
    out += striped_bar(sx0, sy0 - 26, sx1 - sx0, 26)
    out.append(g(striped_bar(sx0, sy0 - 26, sx1 - sx0, 26), transform="rotate(-14 %s %s)" % (
        fmt(sx0 + 4), fmt(sy0 - 26))))
    out.append(circle(sx0 + 6, sy0 - 26, 8, fill=GOLD, **ol(4.5)))
    # Play button on the slate.
    py = 170
    out.append(circle(cx, py + 3, 38, fill=INK, opacity=0.25))
    out.append(circle(cx, py, 38, fill="url(#o_play)", **ol(6)))
    out.append(path("M%s %s A30 30 0 0 1 %s %s" % (fmt(cx - 26), fmt(py - 14), fmt(cx - 5), fmt(py - 31)),
                    fill="none", stroke="#ffffff", stroke_width=4.5, stroke_linecap="round", opacity=0.7))
    out.append(play_triangle(cx + 2, py, 36, width=5.5))
    out.append(sparkle(sx1 - 2, 46, 11, GOLD, 1))
    out.append(sparkle(sx1 + 8, 74, 6, GOLD, 0.9))
    out.append(sparkle(sx0 + 4, 40, 7, GOLD, 0.8))
    return out


def striped_bar(x, y, w, h):
    """A clapper bar: cream with slanted ink stripes that stay inside the bar."""
    out = [rect(x, y, w, h, 5, fill=CREAM_LIGHT)]
    skew, sw_, pitch = 12, 16, 32
    k = x + 10
    while k + sw_ + skew <= x + w - 6:
        out.append(poly([(k + skew, y), (k + skew + sw_, y), (k + sw_, y + h), (k, y + h)], fill=INK))
        k += pitch
    out.append(rect(x, y, w, h, 5, fill="none", **ol(6)))
    return out


def shop_offer():
    W, H = OFFER
    x, y, w, h, r = OFFER_CARD
    out = [defs(linear_gradient("o_card", 0, y + 16, 0, y + h - 16, [(0, CREAM_LIGHT, 1), (0.7, CREAM, 1),
                                                                      (1, "#f0e0c2", 1)]))]
    out.append(rect(x, y + 8, w, h, r, fill=INK, opacity=0.28))
    out.append(rect(x, y, w, h, r, fill=TERRA, **ol()))
    out.append(rect(x + 7, y + 7, w - 14, h - 14, r - 7, fill="none", stroke=CREAM, stroke_width=2.5,
                    stroke_dasharray="14 10", stroke_linecap="round", opacity=0.55))
    out.append(rect(x + 16, y + 16, w - 32, h - 32, r - 14, fill="url(#o_card)", stroke=TERRA_DARK,
                    stroke_width=3))
    out.append(rect(x + 40, y + 24, w - 80, 9, 4.5, fill="#ffffff", opacity=0.55))
    # A quiet seam between the picture and the words.
    out.append(line(OFFER_ART[1] + 14, 58, OFFER_ART[1] + 14, 202, stroke=AMBER, stroke_width=3,
                    stroke_dasharray="8 7", stroke_linecap="round", opacity=0.6))
    out += clapperboard()
    return svg(W, H, out)


def shop_watch_button():
    W, H = WATCH
    rr = (H - 20) / 2.0
    out = [defs(linear_gradient("w_body", 0, 5, 0, H - 15, [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1),
                                                               (1, AMBER, 1)]))]
    out.append(rect(5, 14, W - 10, H - 20, rr, fill=INK, opacity=0.28))
    out.append(rect(5, 5, W - 10, H - 20, rr, fill="url(#w_body)", **ol()))
    out.append(rect(30, 15, W - 60, 20, 10, fill="#ffffff", opacity=0.45))
    out.append(rect(15, 14, W - 30, H - 38, rr - 10, fill="none", stroke="#fff3c4", stroke_width=3,
                    opacity=0.75))
    # The triangle sits on a darker amber seat so the white reads on gold.
    cx, cy = 60, 55
    out.append(circle(cx, cy, 30, fill="#d98a2b", opacity=0.45))
    out.append(play_triangle(cx + 3, cy, 38, width=6))
    return svg(W, H, out)


def hourglass_cream(cx, cy, s):
    """A cream hourglass for dark grounds, about 46*s wide and 58*s tall."""
    top, bot = cy - 24 * s, cy + 24 * s
    glass = ("M%s %s H%s Q%s %s %s %s Q%s %s %s %s H%s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
        cx - 13 * s, top + 4 * s, cx + 13 * s, cx + 13 * s, cy - 7 * s, cx + 3 * s, cy, cx + 13 * s,
        cy + 7 * s, cx + 13 * s, bot - 4 * s, cx - 13 * s, cx - 13 * s, cy + 7 * s, cx - 3 * s, cy,
        cx - 13 * s, cy - 7 * s, cx - 13 * s, top + 4 * s)))
    return [
        path(glass, fill=CREAM, fill_opacity=0.16, stroke=CREAM, stroke_width=2.2 * s,
             stroke_linejoin="round"),
        # The sand has mostly run through: the offer is nearly back.
        path("M%s %s H%s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx - 7 * s), fmt(cy - 7 * s), fmt(cx + 7 * s), fmt(cx + 5 * s), fmt(cy - 3 * s), fmt(cx + 1 * s),
            fmt(cy - 1 * s), fmt(cx - 5 * s), fmt(cy - 3 * s), fmt(cx - 7 * s), fmt(cy - 7 * s)),
             fill=CREAM_LIGHT),
        line(cx, cy - 1 * s, cx, bot - 12 * s, stroke=CREAM_LIGHT, stroke_width=1.3 * s,
             stroke_linecap="round"),
        path("M%s %s Q%s %s %s %s Z" % (fmt(cx - 11.5 * s), fmt(bot - 5 * s), fmt(cx), fmt(bot - 19 * s),
                                        fmt(cx + 11.5 * s), fmt(bot - 5 * s)), fill=CREAM_LIGHT),
        line(cx - 19 * s, top + 2 * s, cx - 19 * s, bot - 2 * s, stroke=CREAM_DARK, stroke_width=2.6 * s,
             stroke_linecap="round"),
        line(cx + 19 * s, top + 2 * s, cx + 19 * s, bot - 2 * s, stroke=CREAM_DARK, stroke_width=2.6 * s,
             stroke_linecap="round"),
        rect(cx - 23 * s, top - 4 * s, 46 * s, 8 * s, 4 * s, fill=CREAM),
        rect(cx - 23 * s, bot - 4 * s, 46 * s, 8 * s, 4 * s, fill=CREAM),
    ]


def shop_cooltime():
    W, H = OFFER
    x, y, w, h, r = OFFER_CARD
    # Grown by half an outline so the veil also covers the card's ink edge.
    e = 3.5
    out = [rect(x - e, y - e, w + 2 * e, h + 2 * e, r + e, fill=INK, opacity=0.75)]
    cx = (OFFER_ART[0] + OFFER_ART[1]) / 2.0
    out += hourglass_cream(cx, y + h / 2.0, 2.17)
    return svg(W, H, out)


# ----------------------------------------------------------------------------
# Video reel


def reel_frame():
    W, H = 1920, 1080
    band = REEL_BAND
    hole_w, hole_h, pitch = 58, 40, 120
    out = [defs(ellipse_gradient("v_vign", W / 2.0, H / 2.0, 1100, 500, [
        (0, FILM, 0), (0.62, FILM, 0), (0.85, FILM, 0.22), (1, FILM, 0.5)]))]
    # The vignette lives only between the bands; the middle stays clear.
    out.append(rect(0, band, W, H - 2 * band, fill="url(#v_vign)"))
    for y0 in (0, H - band):
        out.append(rect(0, y0, W, band, fill=FILM))
    # Edge lines along the strip and the gold rule where the picture starts.
    out.append(line(0, 9, W, 9, stroke="#3a2d24", stroke_width=3))
    out.append(line(0, H - 9, W, H - 9, stroke="#3a2d24", stroke_width=3))
    for y in (band - 5, H - band + 5):
        out.append(line(0, y, W, y, stroke=GOLD, stroke_width=3, opacity=0.9))
    for y in (band - 12, H - band + 12):
        out.append(line(0, y, W, y, stroke=GOLD, stroke_width=1.2, opacity=0.35))
    for i in range(W // pitch):
        x = pitch / 2.0 + i * pitch - hole_w / 2.0
        for y in ((band - 10 - hole_h) / 2.0 + 1, H - band + 10 + (band - 10 - hole_h) / 2.0 - 1):
            out.append(rect(x, y, hole_w, hole_h, 10, fill="#efe3cb"))
            out.append(rect(x + 5, y + 4, hole_w - 10, 6, 3, fill="#ffffff", opacity=0.5))
        # Small frame ticks between the holes, like the marks on a real strip.
        for y in (band - 22, H - band + 18):
            out.append(rect(x + hole_w + 27, y, 6, 4, 1, fill="#6a5848"))
    return svg(W, H, out)


def reel_skip():
    W, H = 260, 100
    out = [rect(4, 10, W - 8, 80, 40, fill=INK, opacity=0.72)]
    out.append(rect(10, 16, W - 20, 68, 34, fill="none", stroke=CREAM, stroke_width=2.5, opacity=0.35))
    out.append(rect(34, 20, W - 68, 10, 5, fill="#ffffff", opacity=0.08))
    for dx in (0, 26):
        pts = [(190 + dx, 34), (208 + dx, 50), (190 + dx, 66)]
        out.append(polyline(pts, **ol(16)))
        out.append(polyline(pts, **ol(8, CREAM_LIGHT)))
    return svg(W, H, out)


def reel_progress_fill():
    W, H = 1200, 24
    return svg(W, H, [
        defs(linear_gradient("f_bar", 0, 4, 0, 20, [(0, GOLD_LIGHT, 1), (0.45, GOLD, 1), (1, AMBER, 1)])),
        rect(3, 3, W - 6, H - 6, (H - 6) / 2.0, fill="url(#f_bar)"),
        rect(12, 6, W - 24, 4, 2, fill="#ffffff", opacity=0.5),
    ])


def reel_progress_frame():
    W, H = 1200, 24
    return svg(W, H, [
        # A thin light hairline outside the ink, so the track shows on the dark film too.
        rect(1, 1, W - 2, H - 2, (H - 2) / 2.0, fill="none", stroke=CREAM, stroke_width=1.5, opacity=0.55),
        rect(3.5, 3.5, W - 7, H - 7, (H - 7) / 2.0, fill="none", stroke=INK, stroke_width=4),
    ])


def reel_countdown():
    S = 120
    c = S / 2.0
    out = [defs(radial_gradient("c_disc", c - 12, c - 16, 70, [(0, "#55402f", 1), (1, "#231812", 1)]))]
    out.append(circle(c, c + 3, 54, fill=INK, opacity=0.3))
    out.append(circle(c, c, 54, fill="url(#c_disc)", **ol(5)))
    out.append(circle(c, c, 46, fill="none", stroke=GOLD, stroke_width=3, opacity=0.95))
    out.append(path("M%s %s A40 40 0 0 1 %s %s" % (fmt(c - 34), fmt(c - 18), fmt(c - 10), fmt(c - 39)),
                    fill="none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round", opacity=0.22))
    return svg(S, S, out)


# ----------------------------------------------------------------------------
# Achievements


def ach_panel():
    W, H = ACH_PANEL
    lx0, ly0, lx1, ly1 = ACH_LIST
    out, outline = sheet(W, H, ACH_HEAD, "a")
    out.append(rect(lx0 - 12, ly0 - 12, lx1 - lx0 + 24, ly1 - ly0 + 24, 36, fill="none", stroke=GOLD,
                    stroke_width=4, opacity=0.85))
    out += inset(lx0, ly0, lx1, ly1, 28, "#eddcbb", "a_lip", "#b89c74", 3)
    out.append(outline())
    return svg(W, H, out)


def ach_row():
    W, H = ACH_ROW
    out = [defs(linear_gradient("r_bar", 0, 6, 0, 110, [(0, CREAM_LIGHT, 1), (1, CREAM, 1)]))]
    out.append(rect(4, 12, W - 8, 104, 28, fill=INK, opacity=0.2))
    out.append(rect(4, 6, W - 8, 104, 28, fill="url(#r_bar)", **ol(4)))
    out.append(rect(140, 13, 600, 10, 5, fill="#ffffff", opacity=0.5))
    # A faint seat under the badge, so a small badge still sits on something.
    bx = (ACH_BADGE[0] + ACH_BADGE[1]) / 2.0
    out.append(circle(bx, 58, 43, fill=CREAM_DARK, opacity=0.45))
    out.append(circle(bx, 58, 43, fill="none", stroke="#d8c197", stroke_width=2, opacity=0.7))
    # A stitched seam before the date.
    out.append(line(ACH_DATE[0] - 16, 26, ACH_DATE[0] - 16, 90, stroke=AMBER, stroke_width=3,
                    stroke_dasharray="8 7", stroke_linecap="round", opacity=0.7))
    return svg(W, H, out)


def medal(kind):
    """A 96 px medal on two ribbon tails; the emblem sits in the inner disc
    around (48, 42)."""
    S = 96
    c, cy = 48, 42
    locked = kind == "locked"
    if locked:
        rim = [(0, "#e6dfd3", 1), (0.5, ASH, 1), (1, ASH_DARK, 1)]
        disc = [(0, ASH, 1), (1, "#cfc6b7", 1)]
        ribbon, ribbon_dark, edge, ink = "#b8afa1", "#9d9486", ASH_INK, ASH_INK
    else:
        rim = [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, AMBER, 1)]
        disc = [(0, "#fff3c4", 1), (1, GOLD_LIGHT, 1)]
        ribbon, ribbon_dark, edge, ink = TEAL, TEAL_DARK, "#c9832c", INK
    out = [defs(
        linear_gradient("m_rim", 0, cy - 36, 0, cy + 36, rim),
        linear_gradient("m_disc", 0, cy - 25, 0, cy + 25, disc),
    )]
    # Ribbon tails behind the medal, notched at the ends.
    for s in (-1, 1):
        x_top = c + 12 * s
        x_bot = c + 26 * s
        out.append(poly([(x_top - 9, cy + 20), (x_top + 9, cy + 20), (x_bot + 9, 92), (x_bot, 85),
                         (x_bot - 9, 92)], fill=ribbon, **ol(4.5, ink)))
        out.append(line(x_top + 3 * s, cy + 26, x_bot + 3 * s, 83, stroke=ribbon_dark, stroke_width=3,
                        stroke_linecap="round", opacity=0.8))
    # Scalloped rim.
    n = 120
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 34.5 + 1.8 * math.cos(16 * a)
        pts.append((c + r * math.cos(a), cy + r * math.sin(a)))
    out.append(path(poly_d([(x, y + 3) for x, y in pts]), fill=INK, opacity=0.22))
    out.append(path(poly_d(pts), fill="url(#m_rim)", **ol(5, ink)))
    out.append(circle(c, cy, 26, fill="url(#m_disc)", stroke=edge, stroke_width=3))
    out.append(path("M%s %s A29 29 0 0 1 %s %s" % (fmt(c - 24), fmt(cy - 15), fmt(c - 6), fmt(cy - 29)),
                    fill="none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round",
                    opacity=0.5 if locked else 0.75))
    # Emblems are drawn for a 28 px disc and shrunk a touch into this one.
    out.append(g(EMBLEMS[kind](c, cy), transform="translate(%s %s) scale(0.92) translate(%s %s)" % (
        fmt(c), fmt(cy), fmt(-c), fmt(-cy))))
    return svg(S, S, out)


def emblem_locked(cx, cy):
    body, shade = "#a79d8e", "#8e8576"
    return [
        path("M%s %s V%s A9 9 0 0 1 %s %s V%s" % (fmt(cx - 9), fmt(cy), fmt(cy - 7), fmt(cx + 9), fmt(cy - 7),
                                                 fmt(cy)),
             fill="none", stroke=ASH_INK, stroke_width=9, stroke_linecap="round"),
        path("M%s %s V%s A9 9 0 0 1 %s %s V%s" % (fmt(cx - 9), fmt(cy), fmt(cy - 7), fmt(cx + 9), fmt(cy - 7),
                                                 fmt(cy)),
             fill="none", stroke="#ddd6ca", stroke_width=3.5, stroke_linecap="round"),
        rect(cx - 15, cy - 2, 30, 22, 5, fill=body, **ol(4, ASH_INK)),
        rect(cx - 11, cy + 1, 22, 4, 2, fill="#ffffff", opacity=0.3),
        circle(cx, cy + 7, 3.5, fill=shade),
        rect(cx - 1.8, cy + 8, 3.6, 7, 1.8, fill=shade),
    ]


def emblem_room(cx, cy):
    x0, x1, top, bot = cx - 13, cx + 13, cy - 18, cy + 19
    door = "M%s %s V%s A13 13 0 0 1 %s %s V%s Z" % (fmt(x0), fmt(bot), fmt(top + 13), fmt(x1), fmt(top + 13),
                                                   fmt(bot))
    return [
        path("M%s %s V%s A17 17 0 0 1 %s %s V%s Z" % (fmt(x0 - 4), fmt(bot + 1), fmt(top + 13), fmt(x1 + 4),
                                                     fmt(top + 13), fmt(bot + 1)), fill="#a4583a", **ol(4)),
        path(door, fill=TERRA, **ol(3.5)),
        rect(cx - 8, cy - 3, 16, 8, 2, fill="none", stroke=TERRA_DARK, stroke_width=2.5),
        rect(cx - 8, cy + 8, 16, 7, 2, fill="none", stroke=TERRA_DARK, stroke_width=2.5),
        circle(cx + 8, cy + 4, 2.6, fill=GOLD, **ol(1.5)),
        line(x0 - 8, bot + 1, x1 + 8, bot + 1, **ol(4)),
    ]


def emblem_video(cx, cy):
    out = [path("M%s %s Q%s %s %s %s" % (fmt(cx + 9), fmt(cy + 16), fmt(cx + 17), fmt(cy + 26), fmt(cx + 25),
                                        fmt(cy + 17)), fill="none", **ol(9)),
           path("M%s %s Q%s %s %s %s" % (fmt(cx + 9), fmt(cy + 16), fmt(cx + 17), fmt(cy + 26), fmt(cx + 25),
                                        fmt(cy + 17)), fill="none", **ol(4, AMBER))]
    return out + reel(cx - 2, cy - 2, 19, body=TERRA, holes=CREAM, width=4)


def emblem_hint(cx, cy):
    bulb = ("M{c} {t} C{l1} {t} {l2} {a} {l2} {b} C{l2} {d} {l3} {e} {l4} {f} L{l4} {g} H{r4} L{r4} {f} "
            "C{r3} {e} {r2} {d} {r2} {b} C{r2} {a} {r1} {t} {c} {t} Z").format(
        c=fmt(cx), t=fmt(cy - 22), l1=fmt(cx - 11), l2=fmt(cx - 16), a=fmt(cy - 16), b=fmt(cy - 7),
        d=fmt(cy), l3=fmt(cx - 12), e=fmt(cy + 3), l4=fmt(cx - 8), f=fmt(cy + 7), g=fmt(cy + 11),
        r4=fmt(cx + 8), r3=fmt(cx + 12), r2=fmt(cx + 16), r1=fmt(cx + 11))
    out = []
    for a in (-150, -115, -65, -30):
        r = math.radians(a)
        out.append(line(cx + 20 * math.cos(r), cy - 7 + 20 * math.sin(r), cx + 25 * math.cos(r),
                        cy - 7 + 25 * math.sin(r), **ol(3.5, AMBER)))
    out += [
        path(bulb, fill="#fff6d0", **ol(4)),
        path("M%s %s L%s %s Q%s %s %s %s L%s %s" % (fmt(cx - 4), fmt(cy + 9), fmt(cx - 4), fmt(cy), fmt(cx),
                                                   fmt(cy - 7), fmt(cx + 4), fmt(cy), fmt(cx + 4), fmt(cy + 9)),
             fill="none", stroke=AMBER, stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round"),
        path("M%s %s Q%s %s %s %s" % (fmt(cx - 10), fmt(cy - 12), fmt(cx - 8), fmt(cy - 17), fmt(cx - 3),
                                     fmt(cy - 18)), fill="none", stroke="#ffffff", stroke_width=3,
             stroke_linecap="round", opacity=0.9),
        rect(cx - 9, cy + 11, 18, 9, 3, fill=TEAL, **ol(3.5)),
        line(cx - 6, cy + 15.5, cx + 6, cy + 15.5, stroke=TEAL_DARK, stroke_width=2),
        rect(cx - 5, cy + 20, 10, 4, 2, fill=INK),
    ]
    return out


def emblem_film(cx, cy):
    """One frame of film with a star in its window, tipped a little."""
    w, h = 40, 40
    x0, y0 = cx - w / 2.0, cy - h / 2.0
    out = [rect(x0, y0, w, h, 6, fill="#2e2019", **ol(4))]
    for i in range(4):
        hx = x0 + 5 + i * 8.5
        out.append(rect(hx, y0 + 3.5, 5, 4.5, 1.3, fill=CREAM))
        out.append(rect(hx, y0 + h - 8, 5, 4.5, 1.3, fill=CREAM))
    out.append(rect(x0 + 5, y0 + 11, w - 10, h - 22, 3, fill=GOLD_LIGHT, stroke=GOLD, stroke_width=2))
    out.append(poly(star(cx, cy + 0.5, 8, 3.5), fill=AMBER, **ol(1.8)))
    return [g(out, transform="rotate(-12 %s %s)" % (fmt(cx), fmt(cy)))]


EMBLEMS = {
    "locked": emblem_locked,
    "room": emblem_room,
    "video": emblem_video,
    "hint": emblem_hint,
    "film": emblem_film,
}


# ----------------------------------------------------------------------------
# Storage permission


def folder(cx, cy):
    """An amber folder with a sheet peeking out, about 128 x 96 around (cx, cy)."""
    x0, x1 = cx - 64, cx + 64
    y0, y1 = cy - 44, cy + 48
    back = ("M%s %s V%s Q%s %s %s %s H%s L%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s Z" % tuple(
        fmt(v) for v in (x0, y1 - 10, y0 + 10, x0, y0, x0 + 10, y0, x0 + 40, x0 + 52, y0 + 12, x1 - 10, x1, y0 + 12,
                         x1, y0 + 22, y1 - 10, x1, y1, x1 - 10, y1, x0 + 10, x0, y1, x0, y1 - 10)))
    front = ("M%s %s L%s %s Q%s %s %s %s H%s Q%s %s %s %s L%s %s Q%s %s %s %s H%s Q%s %s %s %s Z" % tuple(
        fmt(v) for v in (x0, y1 - 6, x0 + 6, y0 + 36, x0 + 8, y0 + 28, x0 + 16, y0 + 28, x1 - 8, x1, y0 + 28,
                         x1 - 1, y0 + 36, x1 - 4, y1 - 6, x1 - 6, y1, x1 - 12, y1, x0 + 6, x0, y1, x0, y1 - 6)))
    return [
        defs(linear_gradient("f_front", 0, y0 + 28, 0, y1, [(0, GOLD_LIGHT, 1), (0.45, GOLD, 1), (1, AMBER, 1)])),
        ellipse(cx, y1 + 6, 70, 6, fill=INK, opacity=0.18),
        path(back, fill="#c9832c", **ol()),
        rect(x0 + 14, y0 + 14, x1 - x0 - 34, 40, 4, fill=CREAM_LIGHT, **ol(4),
             transform="rotate(-4 %s %s)" % (fmt(cx), fmt(y0 + 30))),
        line(x0 + 26, y0 + 26, x0 + 74, y0 + 23, stroke=CREAM_DARK, stroke_width=3, stroke_linecap="round"),
        path(front, fill="url(#f_front)", **ol()),
        path("M%s %s H%s" % (fmt(x0 + 16), fmt(y0 + 37), fmt(x1 - 16)), fill="none", stroke="#ffffff",
             stroke_width=4, stroke_linecap="round", opacity=0.6),
    ]


def shield(cx, cy):
    d = "M{c} {t} L{r} {a} V{b} Q{r} {e} {c} {bot} Q{l} {e} {l} {b} V{a} Z".format(
        c=fmt(cx), t=fmt(cy - 30), r=fmt(cx + 25), l=fmt(cx - 25), a=fmt(cy - 21), b=fmt(cy - 2),
        e=fmt(cy + 20), bot=fmt(cy + 31))
    chk = [(cx - 11, cy), (cx - 3, cy + 8), (cx + 12, cy - 9)]
    return [
        path(d, fill=INK, opacity=0.25, transform="translate(0 3)"),
        path(d, fill=TEAL, **ol(6)),
        path("M%s %s L%s %s V%s Q%s %s %s %s Z" % (fmt(cx), fmt(cy - 23), fmt(cx + 18), fmt(cy - 16), fmt(cy - 2),
                                                  fmt(cx + 18), fmt(cy + 15), fmt(cx), fmt(cy + 23)),
             fill=TEAL_LIGHT, opacity=0.5),
        polyline(chk, **ol(12)),
        polyline(chk, **ol(5, CREAM_LIGHT)),
    ]


def cross_badge(cx, cy):
    r = 23
    return [
        circle(cx, cy + 3, r, fill=INK, opacity=0.25),
        circle(cx, cy, r, fill=RED, **ol(6)),
        path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(cx - 14), fmt(cy - 9), fmt(r - 6), fmt(r - 6), fmt(cx - 3),
                                           fmt(cy - 16)), fill="none", stroke="#ffffff", stroke_width=3,
             stroke_linecap="round", opacity=0.5),
        path("M%s %s L%s %s M%s %s L%s %s" % (fmt(cx - 9), fmt(cy - 9), fmt(cx + 9), fmt(cy + 9), fmt(cx + 9),
                                             fmt(cy - 9), fmt(cx - 9), fmt(cy + 9)), fill="none", **ol(12)),
        path("M%s %s L%s %s M%s %s L%s %s" % (fmt(cx - 9), fmt(cy - 9), fmt(cx + 9), fmt(cy + 9), fmt(cx + 9),
                                             fmt(cy - 9), fmt(cx - 9), fmt(cy + 9)), fill="none",
             **ol(5, CREAM_LIGHT)),
    ]


def perm_sheet(denied):
    W, H = POPUP
    cx = W / 2.0
    ey0, ey1 = EMBLEM_Y
    out, outline = popup_sheet(W, H, "p", gap=(cx - 96, cx + 96))
    # The folder sits a little left so the badge at its corner keeps the whole
    # emblem centred.
    fx, fy = cx - 12, ey0 + 56
    hy = (ey0 + ey1) / 2.0
    out.append(defs(ellipse_gradient("p_halo", cx, hy, 130, 66, [(0, GOLD_LIGHT, 0.7), (0.6, GOLD_LIGHT, 0.3),
                                                                (1, GOLD_LIGHT, 0)])))
    out.append(ellipse(cx, hy, 130, 66, fill="url(#p_halo)"))
    out += folder(fx, fy)
    if denied:
        out += cross_badge(fx + 58, ey1 - 26)
    else:
        out += shield(fx + 56, ey1 - 34)
    out.append(outline())
    return svg(W, H, out)


# ----------------------------------------------------------------------------

PICTURES = {
    "shop_panel": shop_panel,
    "shop_offer": shop_offer,
    "shop_watch_button": shop_watch_button,
    "shop_cooltime": shop_cooltime,
    "reel_frame": reel_frame,
    "reel_skip": reel_skip,
    "reel_progress_fill": reel_progress_fill,
    "reel_progress_frame": reel_progress_frame,
    "reel_countdown": reel_countdown,
    "ach_panel": ach_panel,
    "ach_row": ach_row,
    "ach_badge_locked": lambda: medal("locked"),
    "ach_badge_room": lambda: medal("room"),
    "ach_badge_video": lambda: medal("video"),
    "ach_badge_hint": lambda: medal("hint"),
    "ach_badge_film": lambda: medal("film"),
    "perm_popup": lambda: perm_sheet(False),
    "perm_denied": lambda: perm_sheet(True),
}


def main():
    out_dir = genout.out_dir("sprites", "services")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in PICTURES.items():
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(make())
    print("wrote %d pictures to %s" % (len(PICTURES), out_dir))


if __name__ == "__main__":
    main()
