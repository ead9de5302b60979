#!/usr/bin/env python3
"""Writes room 9's pictures: the three views, the objects' looks, the item pictures, the
scorecard, the monitor views and the two panel backgrounds. Run from anywhere."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from pieces import *

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOM = genout.out_dir("sprites", "rooms", "Room_009")
ITEMS = genout.out_dir("sprites", "items", "Room_009")


def X(x):
    return 960 + 100 * x


def Y(y):
    return 540 - 100 * y


def hall(wall_a, wall_b, floor_y=860, wains_y=640):
    """Striped wallpaper, a mahogany wainscot with panels, a plank floor; crown moulding."""
    b = rect(0, 0, 1920, 1080, wall_a, stroke=False)
    for i in range(0, 1920, 120):
        b += rect(i, 0, 60, wains_y, wall_b, stroke=False)
    for i in range(0, 1920, 120):
        b += circ(i + 90, 110, 6, GOLD, False, 'opacity="0.6"') + circ(i + 30, 330, 6, GOLD, False, 'opacity="0.5"')
    b += rect(0, 0, 1920, 46, DARK, stroke=False) + rect(0, 46, 1920, 16, BRONZE, stroke=False)
    b += rect(0, 62, 1920, 6, DARK, stroke=False, extra='opacity="0.5"')
    b += rect(0, wains_y, 1920, floor_y - wains_y, MAHOGANY, stroke=False)
    b += rect(0, wains_y - 14, 1920, 18, BRONZE, stroke=False) + rect(0, wains_y + 4, 1920, 6, DARK, stroke=False, extra='opacity="0.5"')
    for i in range(20, 1920, 240):
        b += rect(i, wains_y + 34, 200, floor_y - wains_y - 70, "#7A4D24", 8, extra='stroke-width="3" opacity="0.8"')
    b += rect(0, floor_y, 1920, 1080 - floor_y, "#5C3920", stroke=False)
    for j, yy in enumerate(range(floor_y + 30, 1080, 50)):
        b += line(0, yy, 1920, yy, DARK, 3, 'opacity="0.55"')
        for k in range(-200 + (j % 2) * 150, 1920, 300):
            b += line(k, yy - 50 + 3, k, yy, DARK, 3, 'opacity="0.4"')
    b += rect(0, floor_y - 10, 1920, 16, DARK, stroke=False)
    b += rect(0, floor_y + 6, 1920, 40, "#000000", stroke=False, extra='opacity="0.12"')
    return b


def pennant(x, y, color, s=1.0):
    return g(path("M0 0 L90 0 L45 110 Z", color) + circ(45, 32, 12, GOLD, extra='stroke-width="3"'), x, y, s)


def shadow(cx, cy, rx, ry=18):
    return ell(cx, cy, rx, ry, "#000000", False, 'opacity="0.22"')


def frame_picture(x, y, w, h, inner):
    return rect(x, y, w, h, BRONZE, 6) + rect(x + 14, y + 14, w - 28, h - 28, "#F3EAD2", 2, extra='stroke-width="3"') + inner


# ---------- point 0: the hall of honour ----------
def cabinet_closed():
    x0, y0, w, h = X(-6.5) - 140, Y(0) - 260, 280, 520
    b = shadow(X(-6.5), 862, 160)
    b += rect(x0 + 16, y0 + h - 10, 22, 60, DARK, 4) + rect(x0 + w - 38, y0 + h - 10, 22, 60, DARK, 4)
    b += rect(x0 - 12, y0 - 24, w + 24, 36, DARK, 6) + rect(x0, y0, w, h, MAHOGANY, 8)
    b += rect(x0 + 18, y0 + 18, w - 36, h - 36, "#3A2414", 4)
    for i in range(1, 4):
        b += rect(x0 + 18, y0 + 18 + i * 121 - 8, w - 36, 10, BRONZE, 2, extra='stroke-width="3"')
    # trophies on the shelves
    sy = [y0 + 18 + i * 121 - 8 for i in range(1, 4)] + [y0 + h - 18]
    b += cup(x0 + 80, sy[0], 0.85) + shield(x0 + 200, sy[0], 0.9)
    b += cup(x0 + 140, sy[1], 0.7, BRONZE) + medal(x0 + 70, sy[1] - 40, 0.7, SILVER, "#2F6DAE")
    b += shield(x0 + 80, sy[2], 0.8, SILVER) + cup(x0 + 200, sy[2], 0.85, SILVER)
    b += cup(x0 + 140, sy[3], 1.0)
    # the glass doors with their shine
    b += rect(x0 + 18, y0 + 18, (w - 36) / 2, h - 36, "#CFE3EA", 4, extra='opacity="0.35"')
    b += rect(x0 + w / 2, y0 + 18, (w - 36) / 2, h - 36, "#CFE3EA", 4, extra='opacity="0.35"')
    b += line(x0 + 40, y0 + 80, x0 + 100, y0 + 30, "#ffffff", 8, 'opacity="0.5"')
    b += line(x0 + 170, y0 + 330, x0 + 240, y0 + 260, "#ffffff", 8, 'opacity="0.45"')
    b += rect(x0 + w / 2 - 22, y0 + h / 2 - 20, 12, 40, GOLD, 4, extra='stroke-width="3"')
    b += rect(x0 + w / 2 + 10, y0 + h / 2 - 20, 12, 40, GOLD, 4, extra='stroke-width="3"')
    return b


def tube_bg():
    cx = X(1.8)
    b = rect(cx - 34, 0, 68, Y(0.2), "#B8862C", 0)  # the brass pipe from the ceiling
    b += rect(cx - 22, 0, 12, Y(0.2), GOLD, 0, False, 'opacity="0.7"')
    for yy in (120, 240):
        b += rect(cx - 44, yy, 88, 24, BRONZE, 6)
    # the split, hissing
    sy = Y(1.6)
    b += path("M%g %g L%g %g L%g %g L%g %g L%g %g" % (cx - 30, sy - 20, cx - 10, sy - 6, cx - 20, sy + 8, cx + 4, sy + 20, cx + 28, sy + 14),
              "none", extra='stroke="%s" stroke-width="7"' % DARK)
    for i, dx in enumerate((48, 70, 92)):
        b += path("M%g %g Q%g %g %g %g Q%g %g %g %g" % (cx + dx, sy + 10, cx + dx + 18, sy - 8, cx + dx, sy - 26, cx + dx - 18, sy - 44, cx + dx, sy - 62),
                  extra='stroke="#ffffff" stroke-width="6" opacity="%g"' % (0.85 - 0.2 * i))
    # the hatch box at the foot of the tube
    hy = Y(0.2)
    b += rect(cx - 70, hy - 70, 140, 150, BRONZE, 14) + rect(cx - 52, hy - 52, 104, 114, "#B8862C", 50)
    b += circ(cx, hy + 5, 40, "#A0701F") + circ(cx + 30, hy + 5, 8, GOLD, extra='stroke-width="3"')
    for (dx, dy) in ((-58, -58), (58, -58), (-58, 68), (58, 68)):
        b += circ(cx + dx, hy + dy, 6, GOLD, extra='stroke-width="3"')
    return b


def door_closed():
    x0, y0, w, h = X(5.5) - 130, Y(-0.4) - 280, 260, 560
    b = rect(x0 - 26, y0 - 30, w + 52, h + 30, DARK, 6)
    b += rect(x0 - 40, y0 - 52, w + 80, 30, BRONZE, 6)
    b += rect(x0, y0, w, h, MAHOGANY, 4)
    for (px, py, pw, ph) in ((22, 24, 216, 200), (22, 250, 216, 280)):
        b += rect(x0 + px, y0 + py, pw, ph, "#7A4D24", 8, extra='stroke-width="4"')
    # a laurel wreath on the upper panel
    cx, cy = x0 + w / 2, y0 + 124
    for side in (-1, 1):
        for k in range(5):
            ang = -60 + k * 28
            b += g(ell(0, -52, 9, 18, "#6FA34C", extra='stroke-width="3"'), cx, cy, 1, side * ang)
    b += medal(cx, cy + 6, 0.8, GOLD, None)
    b += circ(x0 + w - 34, y0 + 300, 16, GOLD) + rect(x0 + w - 42, y0 + 322, 16, 34, DARK, 4, extra='stroke-width="3"')
    b += circ(x0 + w - 34, y0 + 336, 5, "#000000", False)
    return b


def bg_p0():
    b = hall("#E9D49A", "#E2C887")
    # pennants and a picture of a cup
    for i, (xx, col) in enumerate(((560, RED), (680, BLUE), (800, GREEN))):
        b += pennant(xx, 110, col, 0.9)
    b += line(540, 110, 900, 110, DARK, 4)
    b += frame_picture(1660, 180, 200, 240, cup(1760, 380, 1.6))
    b += frame_picture(40, 160, 120, 160, medal(100, 250, 0.9, GOLD, RED))
    # a high shelf with small cups
    b += rect(1660, 440, 220, 22, DARK, 4) + cup(1710, 440, 0.7, SILVER) + cup(1820, 440, 0.7, BRONZE)
    b += cabinet_closed() + tube_bg() + door_closed()
    b += shadow(X(-2.0), 900, 210, 20)
    # a red carpet runner to the podium
    b += path("M%g 1080 L%g 920 L%g 920 L%g 1080 Z" % (X(-4.2), X(-3.0), X(-1.0), X(0.2)), RED)
    b += path("M%g 1080 L%g 920" % (X(-3.9), X(-2.8)), extra='stroke="%s" stroke-width="6"' % GOLD)
    b += path("M%g 1080 L%g 920" % (X(-0.1), X(-1.2)), extra='stroke="%s" stroke-width="6"' % GOLD)
    return svg(1920, 1080, b)


def podium():
    """Three steps: 2 left, 1 centre (tallest), 3 right; gold on 1, bronze on 3, hollow on 2."""
    b = rect(10, 118, 110, 78, SILVER, 6) + rect(125, 66, 110, 130, GOLD, 6) + rect(240, 144, 110, 52, BRONZE, 6)
    b += rect(4, 112, 122, 12, IVORY, 4) + rect(119, 60, 122, 12, IVORY, 4) + rect(234, 138, 122, 12, IVORY, 4)
    b += digit("2", 52, 136, 30, DARK, 8) + digit("1", 166, 84, 36, DARK, 8) + digit("3", 286, 158, 26, DARK, 8)
    b += medal(180, 38, 0.5, GOLD, RED) + medal(295, 118, 0.5, BRONZE, RED)
    # the second step's empty stand: a ring-shaped hollow waiting for its medal
    b += rect(61, 100, 8, 14, DARK, 2, extra='stroke-width="3"')
    b += ell(65, 86, 17, 17, "#7E7A70", extra='stroke-width="3"') + ell(65, 86, 10, 10, "#5D584F", False)
    return svg(360, 200, b)


# ---------- point 1: the music corner ----------
def chest_closed(x0, y0, w, h):
    b = shadow(x0 + w / 2, y0 + h + 2, w / 2 + 20)
    b += rect(x0, y0 + 50, w, h - 50, MAHOGANY, 10)
    b += path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (x0, y0 + 62, x0, y0 + 44, x0 + w / 2, y0 + 14, x0 + w, y0 + 44,
                                                     x0 + w, y0 + 62), "#7A4D24")
    for dx in (30, w - 54):
        b += rect(x0 + dx, y0 + 30, 24, h - 30, BRONZE, 4)
    b += rect(x0 + w / 2 - 20, y0 + 50, 40, 44, GOLD, 6) + circ(x0 + w / 2, y0 + 66, 6, DARK, False)
    return b


def bg_p1():
    b = hall("#E6CF95", "#DCC080")
    # records on the wall
    for i, (xx, col) in enumerate(((200, RED), (330, BLUE), (790, GREEN), (920, YELLOW))):
        b += circ(xx, 200 + (i % 2) * 40, 52, "#222222") + circ(xx, 200 + (i % 2) * 40, 20, col, extra='stroke-width="3"') + \
            circ(xx, 200 + (i % 2) * 40, 4, IVORY, False)
    # a framed picture of a big note
    b += frame_picture(1060, 140, 200, 240,
                       path("M1180 330 L1180 200 L1220 210 L1220 230 L1190 222 L1190 330", INK) + ell(1168, 334, 22, 16, INK, False))
    # the cracked plaster, high on the wall
    cx, cy = X(6.0), Y(1.6)
    b += path("M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z" % (cx - 70, cy - 50, cx - 20, cy - 72, cx + 60, cy - 60, cx + 72, cy + 10,
                                                           cx + 40, cy + 66, cx - 60, cy + 56), "#D8C39A", extra='stroke-width="3"')
    for d in ("M%g %g L%g %g L%g %g L%g %g" % (cx - 10, cy - 60, cx + 4, cy - 20, cx - 16, cy + 6, cx + 10, cy + 50),
              "M%g %g L%g %g L%g %g" % (cx + 4, cy - 20, cx + 40, cy - 8, cx + 58, cy + 20),
              "M%g %g L%g %g L%g %g" % (cx - 16, cy + 6, cx - 48, cy + 20, cx - 58, cy + 44)):
        b += path(d, extra='stroke-width="5"')
    b += circ(cx + 30, cy + 76, 6, "#D8C39A", extra='stroke-width="2"') + circ(cx - 12, cy + 90, 4, "#D8C39A", extra='stroke-width="2"')
    # a speaker and a low record shelf
    b += rect(1700, 520, 160, 340, DARK, 10) + circ(1780, 610, 50, "#222222") + circ(1780, 610, 18, BRONZE) + \
        circ(1780, 760, 62, "#222222") + circ(1780, 760, 22, BRONZE)
    b += shadow(X(-4.0), 866, 170)
    b += chest_closed(X(4.8) - 140, Y(-3.0) - 90, 280, 180)
    # a rug under the box
    b += ell(X(1.0), 960, 250, 50, RED, extra='opacity="0.9"') + ell(X(1.0), 960, 210, 36, "none", extra='stroke="%s" stroke-width="5"' % GOLD)
    return svg(1920, 1080, b)


def jukebox():
    w, h = 260, 440
    b = path("M10 430 L10 130 Q10 10 130 10 Q250 10 250 130 L250 430 Z", MAHOGANY)
    b += path("M36 420 L36 134 Q36 36 130 36 Q224 36 224 134 L224 420", "none", extra='stroke="%s" stroke-width="10"' % GOLD)
    b += path("M56 200 L56 140 Q56 60 130 60 Q204 60 204 140 L204 200 Z", "#F3D9A0")
    for i, col in enumerate((RED, YELLOW, GREEN, BLUE, RED)):
        b += path("M%g 198 Q%g 110 130 84 Q%g 110 %g 198" % (70 + i * 6, 70 + i * 6, 190 - i * 6, 190 - i * 6), extra='stroke="%s" stroke-width="6" opacity="0.7"' % col)
    b += rect(76, 222, 108, 70, "#1F2A2E", 8)  # the screen (its pictures come from the monitor)
    b += line(90, 234, 110, 234, "#ffffff", 3, 'opacity="0.25"')
    b += rect(66, 312, 128, 20, "#1A1A1A", 8)  # the disc slot
    b += rect(76, 318, 108, 6, "#444444", 3, False)
    for i in range(5):
        b += rect(58 + i * 30, 350, 22, 50, DARK, 6, extra='stroke-width="3"')
    b += rect(0, 420, 260, 20, DARK, 6)
    return svg(w, h, b)


def jukebox_light():
    b = rect(50, 300, 160, 44, YELLOW, 20, False, 'opacity="0.35"') + rect(60, 306, 140, 32, "#FFF4B8", 14, False, 'opacity="0.6"')
    b += rect(66, 312, 128, 20, "#FFE27A", 8, extra='stroke-width="3"')
    for dx in (40, 220):
        b += circ(dx, 322, 10, "#FFF4B8", False, 'opacity="0.9"')
    return svg(260, 440, b)


def monitor(col):
    b = rect(0, 0, 108, 70, col, 8, extra='stroke-width="3"')
    b += path("M8 35 Q20 10 32 35 Q44 60 56 35 Q68 10 80 35 Q92 60 100 35", extra='stroke="#ffffff" stroke-width="5"')
    b += rect(6, 6, 96, 58, "none", 6, extra='stroke="#ffffff" stroke-width="2" opacity="0.5"')
    return svg(108, 70, b)


def box_closed():
    b = shadow(100, 132, 96, 10)
    b += rect(8, 44, 184, 90, "#C89A5A", 4) + rect(2, 34, 196, 24, "#D8AD6C", 4)
    b += rect(88, 34, 24, 100, "#B8863E", 0, False, 'opacity="0.7"') + line(100, 34, 100, 58, INK, 3)
    b += cup(150, 112, 0.45, RED) + line(30, 80, 60, 80, INK, 3, 'opacity="0.4"') + line(30, 92, 70, 92, INK, 3, 'opacity="0.4"')
    return svg(200, 140, b)


def box_open():
    # back flap, the dark opening, side flaps folded out, the front flap hanging down
    b = path("M34 22 L46 -2 L154 -2 L166 22 Z", "#D8AD6C")
    b += path("M8 44 L34 22 L166 22 L192 44 Z", "#3A2414")
    b += path("M8 44 L34 22 L4 2 L-10 30 Z", "#E2BC82") + path("M192 44 L166 22 L196 2 L210 30 Z", "#E2BC82")
    b += rect(8, 44, 184, 90, "#C89A5A", 4)
    b += path("M8 44 L192 44 L186 64 L14 64 Z", "#D8AD6C", extra='stroke-width="4"')
    b += cup(150, 118, 0.45, RED) + line(30, 84, 60, 84, INK, 3, 'opacity="0.4"') + line(30, 96, 70, 96, INK, 3, 'opacity="0.4"')
    return svg(200, 140, g(b, 0, 2))


def chest_open():
    w, h = 280, 180
    b = path("M0 80 L14 0 L266 0 L280 80 Z", "#7A4D24") + path("M30 70 L38 14 L242 14 L250 70 Z", RED, extra='stroke-width="3"')
    for i in range(4):
        b += path("M%g 18 Q%g 44 %g 68" % (60 + i * 50, 80 + i * 50, 64 + i * 50), extra='stroke="%s" stroke-width="5"' % GOLD)
    b += rect(0, 70, w, h - 70, MAHOGANY, 10) + rect(14, 76, w - 28, 26, "#3A2414", 6)
    b += path("M30 90 Q70 70 110 92 Q150 72 190 94", extra='stroke="%s" stroke-width="10"' % RED)
    b += path("M120 96 Q170 76 250 92", extra='stroke="%s" stroke-width="8"' % BLUE)
    for dx in (30, w - 54):
        b += rect(dx, 70, 24, h - 70, BRONZE, 4)
    b += rect(w / 2 - 20, 104, 40, 30, GOLD, 6)
    return svg(w, h, b)


def breakpoint_open():
    b = path("M6 30 L50 4 L120 16 L136 70 L110 132 L20 128 L2 80 Z", "#E0CBA2")
    b += path("M26 40 L56 22 L106 32 L116 74 L98 112 L36 110 L22 78 Z", "#2A1A10")
    b += path("M40 48 L60 36 L96 44 L100 62", extra='stroke="#5C3920" stroke-width="6"')
    for (x, y, r) in ((20, 134, 6), (46, 136, 4), (120, 136, 5)):
        b += circ(x, y - 4, r, "#E0CBA2", extra='stroke-width="2"')
    return svg(140, 140, b)


# ---------- point 2: the changing room ----------
def tiles(b):
    for yy in range(70, 630, 60):
        b += line(0, yy, 1920, yy, "#C8B48A", 3, 'opacity="0.7"')
        for xx in range(((yy // 60) % 2) * 40, 1920, 80):
            b += line(xx, yy, xx, min(yy + 60, 622), "#C8B48A", 3, 'opacity="0.7"')
    return b


def closet_closed(cx, fill, emblem):
    x0, y0, w, h = cx - 150, Y(-0.2) - 280, 300, 560
    b = shadow(cx, 862, 170)
    b += rect(x0 - 10, y0 - 16, w + 20, 26, DARK, 6) + rect(x0, y0, w, h, fill, 8)
    b += rect(x0 + 14, y0 + 20, w / 2 - 20, h - 36, MAHOGANY, 6, extra='stroke-width="4"')
    b += rect(x0 + w / 2 + 6, y0 + 20, w / 2 - 20, h - 36, MAHOGANY, 6, extra='stroke-width="4"')
    for side in (0, 1):
        bx = x0 + 30 + side * (w / 2 - 6)
        for k in range(4):
            b += rect(bx, y0 + 50 + k * 16, w / 2 - 52, 6, DARK, 3, False, 'opacity="0.7"')
    b += rect(x0 + w / 2 - 22, y0 + 280, 12, 44, GOLD, 4, extra='stroke-width="3"')
    b += rect(x0 + w / 2 + 10, y0 + 280, 12, 44, GOLD, 4, extra='stroke-width="3"')
    b += emblem(cx, y0 + 420)
    return b


def jersey(x, y, col, s=1.0, num="8"):
    b = path("M-40 -50 L-16 -60 Q0 -48 16 -60 L40 -50 L58 -20 L38 -8 L34 50 L-34 50 L-38 -8 L-58 -20 Z", col)
    b += digit(num, -10, -20, 36, IVORY, 9)
    return g(b, x, y, s)


def ball(x, y, r):
    return circ(x, y, r, IVORY) + path("M%g %g Q%g %g %g %g" % (x - r, y, x, y - r * 0.5, x + r, y), extra='stroke-width="3"') + \
        path("M%g %g Q%g %g %g %g" % (x, y - r, x + r * 0.5, y, x, y + r), extra='stroke-width="3"')


def safe_closed(open_=False):
    x0, y0 = X(4.5) - 110, Y(-2.4) - 110
    b = shadow(X(4.5), 898, 140)
    b += rect(x0, y0, 220, 220, "#5E6670", 12) + rect(x0 + 16, y0 + 16, 188, 188, "#747D88", 8)
    b += rect(x0 + 40, y0 + 40, 100, 64, "#2B3036", 6)  # keypad
    for r in range(3):
        for c in range(3):
            b += rect(x0 + 48 + c * 30, y0 + 46 + r * 19, 24, 14, "#C9CDD2", 3, False)
    for i, col in enumerate((GREEN, RED, BLUE, YELLOW)):
        b += circ(x0 + 52 + i * 30, y0 + 128, 11, col, extra='stroke-width="3"')
    b += rect(x0 + 160, y0 + 60, 22, 80, "#C9CDD2", 8) + circ(x0 + 110, y0 + 170, 14, "#C9CDD2")
    return b


def bg_p2():
    b = hall("#EFE4C6", "#E6D8B4", wains_y=640)
    b = tiles(b)
    b += rect(0, 0, 1920, 46, DARK, stroke=False) + rect(0, 46, 1920, 16, BRONZE, stroke=False)
    # hooks with towels, a bench, a round mirror, a team banner
    for i, (xx, col) in enumerate(((960 + 200, RED), (960 + 330, BLUE), (960 + 460, GREEN))):
        b += circ(xx, 240, 10, GOLD) + path("M%g 250 L%g 250 L%g 400 L%g 400 Z" % (xx - 40, xx + 40, xx + 36, xx - 36), col)
        b += line(xx - 36, 380, xx + 36, 380, IVORY, 6)
    b += circ(1780, 260, 90, BRONZE) + circ(1780, 260, 72, "#CFE3EA") + line(1740, 230, 1790, 190, "#ffffff", 8, 'opacity="0.7"')
    b += rect(1620, 700, 280, 26, MAHOGANY, 6) + rect(1640, 726, 20, 120, DARK, 4) + rect(1860, 726, 20, 120, DARK, 4)
    b += ball(1700, 822, 40) + ball(1180, 840, 32)
    b += rect(40, 140, 150, 200, RED, 8) + medal(115, 240, 1.0, GOLD, None)
    b += closet_closed(X(-5.0), "#6B4326", lambda x, y: jersey(x, y, RED, 0.9, "1"))
    b += closet_closed(X(-1.0), "#6B4326", lambda x, y: ball(x, y, 46))
    b += safe_closed()
    return svg(1920, 1080, b)


def closet_open(contents):
    w, h, ww = 300, 560, 388
    ox = (ww - w) / 2
    b = rect(ox, 0, w, h, "#6B4326", 8) + rect(ox + 14, 20, w - 28, h - 36, "#2E1C10", 6)
    b += rect(ox + 14, 40, w - 28, 10, BRONZE, 3, extra='stroke-width="3"')
    b += contents(ox, 0)
    # the doors swung wide
    b += path("M%g 16 L%g 40 L%g %g L%g %g Z" % (ox + 2, 4, 4, h - 36, ox + 2, h - 10), MAHOGANY)
    b += path("M%g 16 L%g 40 L%g %g L%g %g Z" % (ox + w - 2, ww - 4, ww - 4, h - 36, ox + w - 2, h - 10), MAHOGANY)
    b += rect(18, 300, 10, 40, GOLD, 4, extra='stroke-width="3"') + rect(ww - 28, 300, 10, 40, GOLD, 4, extra='stroke-width="3"')
    return svg(ww, h, b)


def closet_contents(ox, oy):
    b = ""
    for i, col in enumerate((RED, BLUE, RED)):
        b += line(ox + 60 + i * 90, 46, ox + 60 + i * 90, 78, "#8E969E", 4) + jersey(ox + 60 + i * 90, 150, col, 0.8, "1")
    b += rect(ox + 14, 360, 272, 10, BRONZE, 3, extra='stroke-width="3"')
    b += path("M%g 520 L%g 470 L%g 470 L%g 520 Z" % (ox + 40, ox + 50, ox + 120, ox + 130), "#222222")
    return b


def closet01_contents(ox, oy):
    b = rect(ox + 14, 300, 272, 10, BRONZE, 3, extra='stroke-width="3"')
    b += ball(ox + 80, 250, 46) + g(rect(-8, -120, 16, 200, MAHOGANY, 6) + rect(-22, 70, 44, 20, DARK, 6), ox + 220, 170, 1, 20)
    b += path("M%g 520 Q%g 470 %g 520" % (ox + 170, ox + 220, ox + 270), "#3E8E4F")
    return b


def safe_open():
    b = rect(0, 0, 220, 220, "#5E6670", 12) + rect(18, 18, 184, 184, "#1E2226", 6)
    b += rect(18, 130, 184, 8, "#5E6670", 2, extra='stroke-width="3"')
    # the door swung to the left, seen edge-on
    b += path("M0 6 L-40 26 L-40 196 L0 214 Z", "#747D88")
    for i, col in enumerate((GREEN, RED, BLUE, YELLOW)):
        b += circ(-20, 60 + i * 30, 7, col, extra='stroke-width="2"')
    return svg(300, 220, g(b, 40, 0))


def door_open():
    w, h = 260, 560
    b = rect(0, 0, w, h, "#FFF2C4", 0) + rect(0, 0, w, h, "#F5D98B", 0, False, 'opacity="0.6"')
    for i in range(6):
        b += line(30 + i * 40, h, 80 + i * 30, 0, "#ffffff", 14, 'opacity="0.35"')
    b += path("M0 0 L-56 30 L-56 %g L0 %g Z" % (h + 10, h), MAHOGANY)
    b += circ(-40, 300, 10, GOLD, extra='stroke-width="3"')
    return svg(w + 120, h + 20, g(b, 60, 10))


def door_exit():
    b = rect(0, 0, 340, 640, "#FFF2C4", 40, False, 'opacity="0.25"') + rect(30, 30, 280, 580, "#FFF2C4", 30, False, 'opacity="0.35"')
    return svg(340, 640, b)


def wall_piece(x0, y0, w, h, ox, oy):
    """The hall's wallpaper over the view rectangle (x0, y0, w, h), drawn at -ox, -oy."""
    b = rect(x0 - ox, y0 - oy, w, h, "#E9D49A", stroke=False)
    for i in range(0, 1920, 120):
        lo, hi = max(i, x0), min(i + 60, x0 + w)
        if lo < hi:
            b += rect(lo - ox, y0 - oy, hi - lo, h, "#E2C887", stroke=False)
        for (cx, cy) in ((i + 90, 110), (i + 30, 330)):
            if x0 + 6 <= cx <= x0 + w - 6 and y0 + 6 <= cy <= y0 + h - 6:
                b += circ(cx - ox, cy - oy, 6, GOLD, False, 'opacity="0.5"')
    return b


def tube_patch():
    # the picture is 300 wide (the tube in its middle 100) and covers the view from x 990
    b = wall_piece(1176, 300, 84, 100, 990, 280)
    b += g(rect(12, 70, 76, 84, "#C9CDD2", 6) + line(20, 84, 80, 84, "#ffffff", 4, 'opacity="0.7"') +
           line(20, 140, 80, 140, "#8E969E", 3), 100, 0)
    return svg(300, 320, b)


def tube_capsule():
    # the tube's own picture goes off when the hatch opens, so this one repeats the patch
    patch = tube_patch().split("\n", 2)[2].rsplit("</svg>", 1)[0]
    b = ""
    hy = 240  # the hatch box centre in this picture, as in the view
    b += rect(-20, hy - 70, 140, 150, BRONZE, 14) + rect(-2, hy - 52, 104, 114, "#1E1208", 50)
    b += g(rect(-40, -16, 80, 32, GOLD, 16) + rect(-12, -16, 10, 32, BRONZE, 0, extra='stroke-width="3"') +
           line(-30, -8, 20, -8, "#ffffff", 4, 'opacity="0.7"'), 50, hy + 6)
    b += path("M-20 %g L-62 %g L-62 %g L-20 %g Z" % (hy - 40, hy - 56, hy + 56, hy + 40), "#A0701F")
    return svg(300, 320, patch + g(b, 100, 0))


def arrow(direction):
    d = "M20 50 L60 16 L60 36 L86 36 L86 64 L60 64 L60 84 Z" if direction == "left" else \
        "M80 50 L40 16 L40 36 L14 36 L14 64 L40 64 L40 84 Z"
    return svg(100, 100, circ(50, 50, 46, "#F3EAD2", extra='opacity="0.9"') + path(d, GOLD))


# ---------- item pictures (400 x 400) and their looks in the room ----------
def item_body(name):
    if name == "item_hammer":
        return hammer(200, 200, 2.4, -30)
    if name.startswith("item_cd_"):
        col = {"01": YELLOW, "02": BLUE, "03": GREEN, "04": DRED}[name[-2:]]
        return disc(200, 200, 140, col)
    if name == "item_note_01":
        return g(scorecard(), 36, 80, 0.4)
    if name == "item_tubeTape":
        return tape_roll(190, 210, 2.2)
    if name == "item_pump":
        return pump(190, 210, 2.0)
    if name == "item_medal_2":
        return medal(200, 240, 3.4, "#D5DAE0", BLUE, "2")
    if name == "item_key_08":
        return drawer(40, 140, 320, 180) + key8(210, 220, 1.6)
    raise KeyError(name)


ITEM_ORDER = ["item_hammer", "item_cd_01", "item_cd_02", "item_cd_03", "item_cd_04", "item_note_01",
              "item_tubeTape", "item_pump", "item_medal_2", "item_key_08"]


def item_picture(name):
    return svg(400, 400, ell(200, 350, 140, 20, "#3E2216", False, 'opacity="0.12"') + item_body(name))


def main():
    w = write
    w(ROOM, "bg_p0.svg", bg_p0())
    w(ROOM, "bg_p1.svg", bg_p1())
    w(ROOM, "bg_p2.svg", bg_p2())
    w(ROOM, "arrow_left.svg", arrow("left"))
    w(ROOM, "arrow_right.svg", arrow("right"))
    # point 0
    w(ROOM, "obj_Cabinet.svg", closet_open(lambda ox, oy: (
        rect(ox + 14, 140, 272, 10, BRONZE, 3, extra='stroke-width="3"') + cup(ox + 70, 140, 0.8) + shield(ox + 230, 140, 0.8) +
        rect(ox + 14, 280, 272, 10, BRONZE, 3, extra='stroke-width="3"') + cup(ox + 230, 280, 0.7, BRONZE) +
        rect(ox + 14, 420, 272, 10, BRONZE, 3, extra='stroke-width="3"') + shield(ox + 70, 420, 0.8, SILVER) + cup(ox + 230, 420, 0.8, SILVER) +
        cup(ox + 150, 540, 1.0))).replace('width="388" height="560"', 'width="388" height="520"').replace('viewBox="0 0 388 560"', 'viewBox="0 20 388 520"'))
    w(ROOM, "obj_Podium.svg", podium())
    w(ROOM, "obj_Key08.svg", svg(80, 40, drawer(2, 2, 76, 36) + key8(40, 20, 0.3)))
    w(ROOM, "obj_DiscBlue.svg", svg(60, 60, disc(30, 30, 27, BLUE)))
    w(ROOM, "obj_Tube.svg", tube_patch())
    w(ROOM, "obj_Tube__Tube_capsule.svg", tube_capsule())
    w(ROOM, "obj_Door.svg", door_open())
    w(ROOM, "obj_Door__Exit.svg", door_exit())
    # point 1
    w(ROOM, "obj_CDPlayer.svg", jukebox())
    w(ROOM, "obj_CDPlayer__CDLight.svg", jukebox_light())
    for col, hexc in (("yellow", YELLOW), ("blue", BLUE), ("green", GREEN), ("red", DRED)):
        w(ROOM, "obj_CDPlayer_monitor_%s.svg" % col, monitor(hexc))
    w(ROOM, "obj_Box.svg", box_closed())
    w(ROOM, "obj_Box__Box_open.svg", box_open())
    w(ROOM, "obj_Hammer.svg", svg(100, 40, hammer(50, 20, 0.62)))
    w(ROOM, "obj_Chest.svg", chest_open())
    w(ROOM, "obj_DiscYellow.svg", svg(60, 60, disc(30, 30, 27, YELLOW)))
    w(ROOM, "obj_BeepNote.svg", svg(80, 50, g(scorecard(), 2, 2, 0.0925)))
    w(ROOM, "obj_BreakPoint.svg", breakpoint_open())
    w(ROOM, "obj_DiscGreen.svg", svg(60, 60, disc(30, 30, 27, GREEN)))
    # point 2
    w(ROOM, "obj_Closet.svg", closet_open(closet_contents))
    w(ROOM, "obj_Closet_01.svg", closet_open(closet01_contents))
    w(ROOM, "obj_DiscRed.svg", svg(60, 60, disc(30, 30, 27, DRED)))
    w(ROOM, "obj_Pump.svg", svg(60, 140, pump(30, 72, 0.6)))
    w(ROOM, "obj_Safe.svg", safe_open())
    w(ROOM, "obj_TubeTape.svg", svg(60, 60, tape_roll(28, 32, 0.42)))
    # the scorecard, the panels
    w(ROOM, "notes/05_item_note_01.svg", svg(820, 560, scorecard()))
    w(ROOM, "puzzle_Safe_bg.svg", safe_panel())
    w(ROOM, "puzzle_Podium_bg.svg", podium_panel())
    w(ROOM, "puzzle_Podium_card.svg", svg(300, 170, medal(150, 100, 2.2, "#D5DAE0", None, "2")))
    for i, name in enumerate(ITEM_ORDER):
        w(ITEMS, "%02d.svg" % i, item_picture(name))


def safe_panel():
    b = rect(6, 20, 1088, 776, "#000000", 48, False, 'opacity="0.35"')
    b += rect(6, 6, 1088, 780, "#5E6670", 48) + rect(26, 26, 1048, 740, "#747D88", 32, extra='stroke="%s" stroke-width="8"' % BRONZE)
    b += rect(280, 230, 540, 540, "#2B3036", 24)
    for (x, y) in ((54, 54), (1046, 54), (54, 732), (1046, 732)):
        b += circ(x, y, 9, "#C9CDD2")
    # the four dots, left of the display, in the door's order
    b += rect(54, 92, 200, 80, "#2B3036", 20)
    for i, col in enumerate((GREEN, RED, BLUE, YELLOW)):
        b += circ(84 + i * 47, 132, 18, col, extra='stroke-width="4"')
    return svg(1100, 800, b)


def podium_panel():
    b = rect(6, 20, 988, 776, "#000000", 48, False, 'opacity="0.35"')
    b += rect(6, 6, 988, 780, MAHOGANY, 48) + rect(26, 26, 948, 740, "#E9D49A", 32, extra='stroke="%s" stroke-width="8"' % BRONZE)
    # the second step close up: its top edge, its front with the "2"
    b += rect(120, 230, 760, 460, SILVER, 16) + rect(100, 210, 800, 44, IVORY, 12)
    b += digit("2", 470, 560, 90, DARK, 14)
    # the medal-shaped hollow where the medal sits
    b += circ(500, 432, 72, "#7E7A70", extra='stroke-width="5"') + circ(500, 432, 56, "#5D584F", False)
    b += medal(330, 120, 1.3, GOLD, RED) + medal(680, 120, 1.3, BRONZE, RED)
    return svg(1000, 800, b)


if __name__ == "__main__":
    main()
    print("art written")
