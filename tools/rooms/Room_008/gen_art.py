#!/usr/bin/env python3
"""Draws room 8's pictures (the Clockmaker's Room): backgrounds, object looks, item
pictures and the clock dial panel.

    python3 tools/rooms/Room_008/gen_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *  # noqa: F401,F403,E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOM = genout.out_dir("sprites", "rooms", "Room_008")
ITEMS = genout.out_dir("sprites", "items", "Room_008")


def X(x):
    return 960 + 100 * x


def Y(y):
    return 540 - 100 * y


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


# ---------------------------------------------------------------- shared room shell
def shell(floor=900, window_x=None):
    b = [rect(0, 0, 1920, 1080, WALNUT)]
    # upper wall: tall panels between pilasters
    for i in range(8):
        x = 20 + i * 240
        b.append(rect(x + 14, 110, 212, 430, WALNUT_L, rx=6, op=0.55))
        b.append(rect(x + 30, 126, 180, 398, "none", rx=4, sw=4, stroke=WALNUT_D))
    b.append(rect(0, 0, 1920, 90, WALNUT_D))
    b.append(rect(0, 84, 1920, 18, BRASS))
    b.append(rect(0, 100, 1920, 8, OUT, op=0.35))
    # faint gear pattern along the frieze
    for i in range(16):
        cx = 60 + i * 120
        b.append(circle(cx, 45, 22, "none", sw=5, stroke=BRASS_D))
        b.append(circle(cx, 45, 6, BRASS_D))
    # dado rail and wainscot
    b.append(rect(0, 560, 1920, 20, BRASS))
    b.append(rect(0, 578, 1920, 8, OUT, op=0.3))
    b.append(rect(0, 586, 1920, floor - 586, WALNUT_D))
    for i in range(10):
        x = 12 + i * 192
        b.append(rect(x + 10, 612, 172, floor - 650, WALNUT, rx=6, sw=4, stroke=OUT))
        b.append(rect(x + 24, 626, 144, floor - 678, "none", rx=4, sw=3, stroke=WALNUT_L))
    # skirting and floor boards
    b.append(rect(0, floor - 16, 1920, 16, OXBLOOD_D))
    b.append(rect(0, floor, 1920, 1080 - floor, "#6A4A30"))
    for i in range(7):
        y = floor + 8 + i * 28
        b.append(line(0, y, 1920, y, "#553A25", 4))
    for i in range(14):
        y0 = floor + 8 + (i % 6) * 28
        x = (i * 173 + (i % 6) * 61) % 1920
        b.append(line(x, y0, x, y0 + 28, "#553A25", 3))
    b.append(rect(0, floor, 1920, 10, OUT, op=0.25))
    return b


def light_and_dust(x0, x1):
    """A slanting shaft of light from the upper left with motes in it."""
    b = [poly([(x0, 0), (x0 + 260, 0), (x1 + 300, 1080), (x1, 1080)], HIGH, op=0.07),
         poly([(x0 + 60, 0), (x0 + 170, 0), (x1 + 180, 1080), (x1 + 60, 1080)], HIGH, op=0.06)]
    for i in range(26):
        t = (i * 37 % 100) / 100.0
        x = x0 + 40 + (x1 - x0 + 140) * t + (i * 53 % 160)
        y = t * 1040 + (i * 29 % 40)
        b.append(circle(x, y, 2 + i % 3, HIGH, op=0.45))
    return b


def rug(cx, cy, w, h):
    return [ellipse(cx, cy + 6, w / 2 + 6, h / 2 + 4, OUT, op=0.25),
            ellipse(cx, cy, w / 2, h / 2, OXBLOOD, sw=4),
            ellipse(cx, cy, w / 2 - 22, h / 2 - 10, "none", sw=5, stroke=GOLD),
            ellipse(cx, cy, w / 2 - 60, h / 2 - 22, OXBLOOD_D)]


def hook(x, y):
    return [circle(x, y, 7, BRASS, sw=3), line(x, y, x, y + 10, OUT, 3)]


def ghost_clock(cx, cy, r):
    """The pale ring a clock left on the panelling: part of the still, emptied walls."""
    return [circle(cx, cy, r, "none", sw=6, stroke=WALNUT_L, op=0.7)] + hook(cx, cy - r - 12)


def gear(cx, cy, r, fill, teeth=10, sw=4, hole=True):
    pts = []
    import math
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.8
        a1 = a - math.pi / teeth / 2
        a2 = a + math.pi / teeth / 2
        pts.append((cx + rr * math.cos(a1), cy + rr * math.sin(a1)))
        pts.append((cx + rr * math.cos(a2), cy + rr * math.sin(a2)))
    b = [poly(pts, fill, sw=sw)]
    if hole:
        b.append(circle(cx, cy, r * 0.28, WALNUT_D, sw=sw * 0.6))
    return b


# ---------------------------------------------------------------- wall clocks (clues)
def wall_clock(rim, hour, size=160):
    c = size / 2
    b = [circle(c, c + 5, 74, OUT, op=0.3),
         circle(c, c, 74, rim, sw=5),
         circle(c, c, 60, IVORY, sw=3),
         circle(c, c, 56, "none", sw=1.5, stroke=IVORY_D)]
    for h in range(12):
        x1, y1 = polar(c, c, 52, h)
        x2, y2 = polar(c, c, 56, h)
        b.append(line(x1, y1, x2, y2, BRASS_D, 2))
        tx, ty = polar(c, c, 42, h)
        b.append(roman(ROMAN[h], tx, ty, 11, OUT, 2))
    # the one hand stops short of the numerals so the one it points at stays readable
    hx, hy = polar(c, c, 24, hour)
    b.append(line(c, c, hx, hy, OUT, 5))
    tipx, tipy = polar(c, c, 33, hour)
    lx, ly = polar(c, c, 22, hour - 0.5)
    rx_, ry_ = polar(c, c, 22, hour + 0.5)
    b.append(poly([(tipx, tipy), (lx, ly), (rx_, ry_)], OUT))
    b.append(circle(c, c, 6, GOLD, sw=2))
    b.append(path("M%s %s A 66 66 0 0 1 %s %s" % (n(c - 46), n(c - 46), n(c + 10), n(c - 66)),
                  "none", 4, "#FFFFFF", op=0.35))
    return svg(size, size, b, "one-hand wall clock")


# ---------------------------------------------------------------- the great clock
def great_clock(opened):
    """200 x 640: hood with the dial (centre 100,100), trunk, plinth."""
    b = [rect(4, 26, 192, 620, OUT, rx=8, op=0.25)]
    # crown
    b.append(path("M14 70 C14 20 60 6 100 6 C140 6 186 20 186 70 Z", BRASS_D, sw=4))
    b.append(circle(100, 10, 9, GOLD, sw=3))
    # hood
    b.append(rect(8, 40, 184, 150, "#5A3A26", rx=8, sw=4))
    b.append(rect(4, 184, 192, 16, BRASS, sw=3))
    # dial
    b.append(circle(100, 112, 70, BRASS, sw=4))
    b.append(circle(100, 112, 62, IVORY, sw=3))
    for h in range(12):
        x1, y1 = polar(100, 112, 54, h)
        x2, y2 = polar(100, 112, 60, h)
        b.append(line(x1, y1, x2, y2, BRASS_D, 3 if h % 3 == 0 else 1.5))
    sockets = [(0, RED), (3, BLUE), (6, GREEN), (9, YELLOW)]
    tiles = {0: "10", 3: "2", 6: "7", 9: "5"}
    for h, col in sockets:
        sx, sy = polar(100, 112, 38, h)
        b.append(circle(sx, sy, 15, col, sw=2.5))
        if opened:
            b.append(circle(sx, sy, 11, IVORY, sw=1.5))
            b.append(digits(tiles[h], sx, sy, 12, OUT, 14))
        else:
            b.append(circle(sx, sy, 10, OUT, op=0.85))
    b.append(circle(100, 112, 6, GOLD, sw=2))
    if opened:
        b.append(line(100, 112, 100, 82, OUT, 4))
        b.append(line(100, 112, 122, 104, OUT, 4))
    # trunk
    b.append(rect(26, 200, 148, 340, "#5A3A26", sw=4))
    if opened:
        b.append(rect(42, 214, 116, 312, "#2E201A", rx=4, sw=3))
        b.append(rect(48, 220, 104, 300, OXBLOOD_D, rx=3))
        b.append(path("M56 230 A 44 44 0 0 0 144 230", "none", 3, GOLD, op=0.4))
        # the glass door swung out to the left
        b.append(poly([(42, 214), (12, 232), (12, 508), (42, 526)], "#9FB4B0", sw=3, op=0.6))
        b.append(poly([(42, 214), (12, 232), (12, 508), (42, 526)], "none", sw=4))
        b.append(circle(18, 370, 4, GOLD))
    else:
        b.append(rect(42, 214, 116, 312, "#2E201A", rx=4, sw=3))
        b.append(rect(48, 220, 104, 300, "#394743", rx=3, op=0.9))
        b.append(line(60, 236, 100, 290, "#FFFFFF", 4, op=0.18))
        b.append(line(70, 300, 120, 370, "#FFFFFF", 3, op=0.12))
        b.append(line(100, 224, 100, 420, BRASS_D, 3, op=0.5))
        b.append(circle(100, 440, 20, BRASS_D, op=0.5))
        b.append(circle(148, 370, 5, GOLD, sw=2))
    # plinth
    b.append(rect(10, 540, 180, 96, "#5A3A26", sw=4))
    b.append(rect(28, 556, 144, 62, "none", rx=4, sw=3, stroke=BRASS_D))
    b.append(rect(4, 620, 192, 18, WALNUT_D, sw=3))
    return svg(200, 640, b, "the great clock, %s" % ("open and complete" if opened else "closed"))


def pendulum():
    """Child of the clock: 120 x 340, the swinging pendulum with its motion arcs."""
    b = [path("M26 268 A 110 110 0 0 0 94 268", "none", 3, HIGH, op=0.5),
         path("M34 290 A 100 100 0 0 0 86 290", "none", 2, HIGH, op=0.35)]
    b.append(group([line(0, 0, 0, 232, BRASS, 6), line(0, 0, 0, 232, OUT, 1, op=0.4),
                    circle(0, 250, 24, GOLD, sw=4), circle(-7, 243, 7, HIGH, op=0.7)],
                   60, 10, rot=-6))
    b.append(circle(60, 10, 7, BRASS_D, sw=2))
    return svg(120, 340, b, "pendulum swinging")


# ---------------------------------------------------------------- door
def door_closed_parts():
    x0, y0 = X(4) - 130, Y(-0.4) - 280
    b = [rect(x0 - 22, y0 - 24, 304, 604, WALNUT_D, sw=5),
         rect(x0 - 10, y0 - 12, 280, 592, BRASS_D, sw=3),
         rect(x0, y0, 260, 560, "#6B4028", sw=5)]
    for (px, py, pw, ph) in [(24, 26, 92, 220), (144, 26, 92, 220), (24, 290, 92, 240), (144, 290, 92, 240)]:
        b.append(rect(x0 + px, y0 + py, pw, ph, "#5A3520", rx=6, sw=3))
        b.append(rect(x0 + px + 10, y0 + py + 10, pw - 20, ph - 20, "none", rx=4, sw=2, stroke="#7E5034"))
    b.append(circle(x0 + 226, y0 + 290, 13, GOLD, sw=3))
    b.append(rect(x0 + 218, y0 + 306, 16, 30, BRASS, rx=4, sw=2))
    b.append(rect(x0 + 223, y0 + 314, 6, 14, OUT))
    # the dark lamp above the door, its globe centred where the lit lamp (child) shows
    lx, ly = X(4), Y(3.0)
    b.append(rect(lx - 50, ly - 104, 100, 14, BRASS, rx=5, sw=3))
    b.append(line(lx, ly - 90, lx, ly - 66, BRASS_D, 5))
    b.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (n(lx - 30), n(ly - 66), n(lx + 30), n(ly - 66),
                                                     n(lx + 44), n(ly - 14), n(lx - 44), n(ly - 14)),
                  BRASS, sw=3))
    b.append(ellipse(lx, ly, 30, 26, "#4A4238", sw=3))
    b.append(ellipse(lx - 8, ly - 6, 8, 6, "#6C6356", op=0.8))
    return b


def door_open():
    b = [rect(0, 0, 260, 560, "#1C1411"),
         poly([(20, 560), (240, 560), (200, 260), (60, 260)], "#3A2A1E", op=0.8),
         rect(40, 40, 180, 480, HIGH, op=0.22),
         rect(70, 80, 120, 440, HIGH, op=0.22),
         # the leaf swung inwards against the left jamb
         poly([(0, 0), (46, 22), (46, 538), (0, 560)], "#6B4028", sw=4),
         circle(36, 290, 7, GOLD, sw=2)]
    return svg(260, 560, b, "door standing open")


def door_light():
    b = [circle(100, 100, 96, HIGH, op=0.18), circle(100, 100, 70, HIGH, op=0.25),
         path("M70 34 L130 34 L144 86 L56 86 Z", BRASS, sw=3),
         ellipse(100, 100, 30, 26, "#FFE9A8", sw=3), ellipse(92, 94, 10, 7, "#FFFFFF", op=0.85)]
    for i in range(5):
        x1, y1 = polar(100, 100, 40, 3 + i * 1.5)
        x2, y2 = polar(100, 100, 58, 3 + i * 1.5)
        b.append(line(x1, y1, x2, y2, "#FFE9A8", 4, op=0.7))
    return svg(200, 200, b, "the lamp above the door, lit")


def door_exit():
    b = [rect(6, 6, 308, 608, "none", rx=16, sw=12, stroke="#FFE9A8", op=0.55),
         rect(16, 16, 288, 588, "none", rx=12, sw=6, stroke="#FFFFFF", op=0.45),
         rect(30, 30, 260, 560, HIGH, op=0.12)]
    return svg(320, 620, b, "exit glow")


# ---------------------------------------------------------------- point 1 furniture
def chest_body(x0, y0, opened):
    """300 x 180 chest drawn at (x0, y0)."""
    b = [ellipse(x0 + 150, y0 + 176, 150, 10, OUT, op=0.3),
         rect(x0 + 6, y0 + 76, 288, 100, "#6B4028", rx=6, sw=4)]
    b += [rect(x0 + 30, y0 + 76, 18, 100, BRASS, sw=2), rect(x0 + 252, y0 + 76, 18, 100, BRASS, sw=2)]
    if opened:
        b.append(rect(x0 + 2, y0 + 4, 296, 70, "#6B4028", rx=8, sw=4))
        b.append(rect(x0 + 14, y0 + 12, 272, 56, OXBLOOD, rx=6, sw=3))
        b.append(rect(x0 + 26, y0 + 20, 248, 40, OXBLOOD_D, rx=4))
        b.append(rect(x0 + 10, y0 + 62, 280, 24, "#3A2418", sw=3))
        b.append(rect(x0 + 18, y0 + 66, 264, 16, OXBLOOD, rx=3))
        for gx in (80, 150, 220):
            b.append(line(x0 + gx, y0 + 66, x0 + gx, y0 + 82, OXBLOOD_D, 3))
    else:
        b.append(path("M%s %s L%s %s C%s %s %s %s %s %s Z" % (
            n(x0 + 6), n(y0 + 80), n(x0 + 6), n(y0 + 50), n(x0 + 60), n(y0 + 22), n(x0 + 240), n(y0 + 22),
            n(x0 + 294), n(y0 + 50)), "#7A4A2E", sw=4))
        b.append(line(x0 + 294, y0 + 50, x0 + 294, y0 + 80, OUT, 4))
        b.append(rect(x0 + 30, y0 + 30, 18, 50, BRASS, sw=2))
        b.append(rect(x0 + 252, y0 + 30, 18, 50, BRASS, sw=2))
        b.append(rect(x0 + 136, y0 + 70, 28, 34, GOLD, rx=4, sw=3))
        b.append(circle(x0 + 150, y0 + 84, 4, OUT))
    return b


CUPBOARD_TOP = 112  # the top board's upper edge in the picture


def cupboard():
    """300 x 350, centred on the object; the top at y 112, feet at 350.

    The cupboard stands low so that, zoomed in on the tile lying on it, the gap beneath
    (where key 7 glints) stays above the message bar that names it."""
    t = CUPBOARD_TOP
    b = [rect(4, t + 8, 292, 290 - t - 8, OUT, rx=6, op=0.25),
         rect(0, t, 300, 20, "#7A4A2E", rx=4, sw=4),
         rect(10, t + 18, 280, 270 - t - 18, "#6B4028", sw=4)]
    door_h = 254 - t - 34
    for dx in (22, 156):
        b.append(rect(dx, t + 34, 122, door_h, "#5A3520", rx=6, sw=3))
        b.append(rect(dx + 12, t + 46, 98, door_h - 24, "none", rx=4, sw=2, stroke="#7E5034"))
    knob_y = t + 34 + door_h / 2
    b.append(circle(138, knob_y, 7, GOLD, sw=2))
    b.append(circle(162, knob_y, 7, GOLD, sw=2))
    b.append(rect(10, 268, 280, 14, WALNUT_D, sw=3))
    # the dark gap beneath, between the short legs
    b.append(rect(28, 282, 244, 62, "#140E0B"))
    b.append(rect(28, 282, 244, 14, OUT, op=0.6))
    for lx in (14, 262):
        b.append(path("M%d 282 L%d 282 L%d 348 L%d 348 Z" % (lx, lx + 24, lx + 18, lx + 6), "#5A3520", sw=3))
    return svg(300, 350, b, "low cupboard with a dark gap beneath it")


def toolbox_parts(x0, y0, opened):
    """240 x 120 toolbox drawn at (x0, y0)."""
    b = [ellipse(x0 + 120, y0 + 118, 118, 7, OUT, op=0.3),
         rect(x0 + 4, y0 + 48, 232, 70, "#3F5F57", rx=6, sw=4),
         rect(x0 + 4, y0 + 48, 232, 12, "#2E4640")]
    if opened:
        b.append(rect(x0 + 1, y0 + 2, 238, 56, "#3F5F57", rx=6, sw=4))
        b.append(poly([(x0 + 16, y0 + 6), (x0 + 224, y0 + 6), (x0 + 234, y0 + 50), (x0 + 6, y0 + 50)],
                      "#557A70", sw=3))
        b.append(rect(x0 + 30, y0 + 14, 180, 28, "#2E4640", rx=4))
        b.append(line(x0 + 60, y0 + 28, x0 + 110, y0 + 22, STEEL_L, 5))
        b.append(line(x0 + 140, y0 + 30, x0 + 196, y0 + 24, STEEL_L, 4))
        b.append(rect(x0 + 10, y0 + 46, 220, 14, WALNUT_D))
        b.append(rect(x0 + 104, y0 + 60, 32, 26, STEEL, rx=3, sw=3))
        b.append(rect(x0 + 116, y0 + 66, 8, 12, OUT))
    else:
        b.append(rect(x0 + 2, y0 + 22, 236, 34, "#557A70", rx=6, sw=4))
        b.append(path("M%s %s L%s %s L%s %s L%s %s" % (n(x0 + 80), n(y0 + 22), n(x0 + 80), n(y0 + 4),
                                                       n(x0 + 160), n(y0 + 4), n(x0 + 160), n(y0 + 22)),
                      "none", 8, STEEL_D))
        b.append(rect(x0 + 104, y0 + 48, 32, 34, STEEL, rx=3, sw=3))
        b.append(circle(x0 + 120, y0 + 60, 5, OUT))
        b.append(rect(x0 + 118, y0 + 62, 4, 12, OUT))
        b.append(digits("7", x0 + 156, y0 + 66, 22, IVORY, 14))
    return b


# ---------------------------------------------------------------- items
def tile(number, size):
    c = size / 2
    s = size / 400.0
    h = 120 if len(number) == 1 else 110
    return [circle(c, c + 12 * s, 150 * s, OUT, op=0.3),
            circle(c, c, 150 * s, BRASS, sw=10 * s),
            circle(c, c, 124 * s, IVORY, sw=5 * s),
            path("M%s %s A %s %s 0 0 1 %s %s" % (n(c - 90 * s), n(c - 70 * s), n(110 * s), n(110 * s),
                                                 n(c + 40 * s), n(c - 108 * s)), "none", 10 * s, "#FFFFFF", op=0.4),
            digits(number, c, c, h * s, OUT, 15)]


def ruler(w, h):
    b = [rect(2, 4, w - 4, h - 6, OUT, rx=3, op=0.3),
         rect(2, 0, w - 4, h - 6, GOLD, rx=3, sw=max(1.5, h / 12)),
         rect(4, 2, w - 8, (h - 6) * 0.3, HIGH, op=0.5)]
    for i in range(1, 20):
        x = 2 + (w - 4) * i / 20
        b.append(line(x, 0, x, (h - 6) * (0.55 if i % 5 == 0 else 0.32), OUT, max(1, h / 16)))
    b.append(circle(w - 12 * w / 400, (h - 6) / 2 + 2, max(2, h / 10), WALNUT_D))
    return b


def key07(size):
    s = size / 400.0
    return [group([ellipse(0, 70, 150, 16, OUT, op=0.25),
                   circle(-90, 0, 62, STEEL, sw=8), circle(-90, 0, 26, "#FFFFFF", op=0),
                   rect(-34, -14, 190, 28, STEEL, rx=6, sw=8),
                   rect(108, 14, 20, 40, STEEL, sw=6), rect(140, 14, 16, 28, STEEL, sw=6),
                   rect(-30, -10, 180, 8, STEEL_L, op=0.6),
                   circle(-112, -22, 12, STEEL_L, op=0.7),
                   digits("7", -90, 0, 64, OUT, 14)], 200 * s + 4 * s, 200 * s, s * (1.12 if size >= 400 else 1.0))]


def item_pictures():
    pics = [("item_ruler", group([group(ruler(380, 84), -190, -42)], 200, 200, rot=-30)),
            ("item_key_07", "".join(key07(400)))]
    for num in ("1", "2", "5", "7", "10", "12"):
        pics.append(("item_num_%02d" % int(num), "".join(tile(num, 400))))
    for i, (name, body) in enumerate(pics):
        write(ITEMS, "%02d" % i, svg(400, 400, [body], "Item %d, %s" % (i + 1, name)))


# ---------------------------------------------------------------- backgrounds
def bg_p0():
    b = shell()
    b += light_and_dust(120, 560)
    b += rug(X(0.5), 980, 900, 120)
    # the great clock stands here closed (its open look is the object's own sprite)
    b.append(group([great_clock(False).split("viewBox", 1)[1].split(">", 1)[1].rsplit("</svg>", 1)[0]],
                   X(-3.5) - 100, Y(0) - 320))
    b += door_closed_parts()
    # a shelf of small silent mantel clocks between the two
    sx = X(0.2)
    b.append(rect(sx - 150, Y(1.2), 300, 18, "#7A4A2E", rx=3, sw=4))
    b.append(path("M%s %s L%s %s L%s %s" % (n(sx - 120), n(Y(1.2) + 18), n(sx - 100), n(Y(1.2) + 60),
                                            n(sx - 100), n(Y(1.2) + 18)), "#5A3520", sw=3))
    b.append(path("M%s %s L%s %s L%s %s" % (n(sx + 120), n(Y(1.2) + 18), n(sx + 100), n(Y(1.2) + 60),
                                            n(sx + 100), n(Y(1.2) + 18)), "#5A3520", sw=3))
    for dx, r in ((-90, 34), (0, 44), (90, 30)):
        cy = Y(1.2) - r - 10
        b.append(rect(sx + dx - r - 6, cy - 4, 2 * r + 12, r + 14, "#5A3520", rx=6, sw=3))
        b.append(circle(sx + dx, cy, r, BRASS, sw=3))
        b.append(circle(sx + dx, cy, r - 8, IVORY_D, sw=2))
        b.append(line(sx + dx, cy, sx + dx, cy - r + 14, OUT, 3))
    # gears on the wall between
    b += gear(X(-0.6), Y(3.1), 60, BRASS, 12)
    b += gear(X(0.4), Y(2.6), 40, GOLD, 9)
    b += gear(X(1.1), Y(3.4), 30, BRASS_D, 8)
    b += ghost_clock(X(-7.4), Y(2.4), 70)
    b += ghost_clock(X(7.6), Y(2.0), 60)
    # a velvet side chair by the far wall, seen from the front
    cx, seat = X(-7.6), Y(-2.2)
    b.append(ellipse(cx, 904, 84, 10, OUT, op=0.3))
    for lx in (-62, 46):
        b.append(rect(cx + lx, seat - 170, 16, 170, "#5A3520", sw=3))
        b.append(rect(cx + lx, seat + 18, 16, 900 - seat - 14, "#5A3520", sw=3))
    b.append(rect(cx - 48, seat - 160, 96, 120, OXBLOOD, rx=14, sw=4))
    b.append(rect(cx - 34, seat - 146, 68, 92, "none", rx=10, sw=3, stroke=OXBLOOD_D))
    b.append(rect(cx - 74, seat - 8, 148, 30, OXBLOOD, rx=10, sw=4))
    b.append(rect(cx - 70, seat + 18, 140, 10, "#5A3520", sw=3))
    return svg(1920, 1080, b, "room 8, point 0: the great clock and the door")


def bg_p1():
    b = shell()
    b += light_and_dust(760, 1200)
    b += rug(X(0), 990, 1000, 110)
    # hooks and the pale rings of clocks long taken down; the two that stayed are objects
    b += hook(X(-5.5), Y(2.2) - 92)
    b += hook(X(5.5), Y(2.4) - 92)
    b += ghost_clock(X(-2.2), Y(3.0), 55)
    b += ghost_clock(X(-0.9), Y(2.0), 60)
    b += ghost_clock(X(2.8), Y(3.4), 45)
    b += ghost_clock(X(-8.2), Y(1.4), 50)
    b += ghost_clock(X(8.3), Y(1.0), 45)
    # a pendulum regulator case on the wall, its pendulum still
    rx0 = X(0.6)
    b.append(rect(rx0 - 60, Y(0.9), 120, 260, "#5A3A26", rx=8, sw=4))
    b.append(rect(rx0 - 44, Y(0.9) + 16, 88, 228, "#394743", rx=4, sw=3))
    b.append(line(rx0, Y(0.9) + 20, rx0, Y(0.9) + 190, BRASS, 4))
    b.append(circle(rx0, Y(0.9) + 200, 18, GOLD, sw=3))
    b.append(line(rx0 - 30, Y(0.9) + 30, rx0 + 10, Y(0.9) + 90, "#FFFFFF", 3, op=0.15))
    b += chest_body(X(-4) - 150, Y(-3) - 90, False)
    # shadow where the cupboard stands
    b.append(ellipse(X(3.5), 930, 170, 14, OUT, op=0.35))
    return svg(1920, 1080, b, "room 8, point 1: the wall of two clocks, the chest and the cupboard")


def bg_p2():
    b = shell()
    b += light_and_dust(1300, 1600)
    b += hook(X(-5), Y(2.4) - 92)
    b += hook(X(1), Y(2.8) - 92)
    b += ghost_clock(X(-2.1), Y(3.3), 50)
    b += ghost_clock(X(4.9), Y(1.9), 55)
    b += ghost_clock(X(7.6), Y(2.3), 45)
    # pegboard with the clockmaker's tools
    px0, py0 = X(-3.2), Y(1.2)
    b.append(rect(px0, py0, 640, 200, "#8A6A48", rx=6, sw=4))
    for i in range(15):
        for j in range(4):
            b.append(circle(px0 + 24 + i * 42, py0 + 26 + j * 48, 4, "#5E4630"))
    b.append(group([line(0, 0, 0, 120, STEEL_D, 10), rect(-22, -20, 44, 28, STEEL, rx=4, sw=3)], px0 + 70, py0 + 50))
    b.append(group([line(0, 0, 0, 110, STEEL, 6), rect(-8, 100, 16, 50, OXBLOOD, rx=4, sw=3)], px0 + 150, py0 + 20))
    b.append(group([path("M0 0 L-14 120 M0 0 L14 120", "none", 6, STEEL_D)], px0 + 240, py0 + 30))
    b.append(group([circle(0, 0, 36, "#9FB4B0", sw=5, op=0.9), line(24, 26, 70, 90, OUT, 10)], px0 + 360, py0 + 70))
    b.append(group([rect(-50, -12, 100, 24, GOLD, rx=3, sw=3)], px0 + 500, py0 + 60))
    b.append(group([line(0, 0, 0, 130, STEEL, 5), line(-10, 0, 10, 0, STEEL, 5)], px0 + 590, py0 + 30))
    # the workbench: top surface from y -1.5 to -2.0, front edge and legs to the floor
    top, front = Y(-1.5), Y(-2.0)
    bx0, bx1 = X(-4.6), X(8.4)
    b.append(rect(bx0 + 20, front + 40, 24, 900 - front - 40 + 10, "#4A2E1E", sw=3))
    b.append(rect(bx1 - 44, front + 40, 24, 900 - front - 40 + 10, "#4A2E1E", sw=3))
    b.append(rect(bx0 + 40, 840, bx1 - bx0 - 80, 18, "#4A2E1E", sw=3))
    b.append(poly([(bx0 + 16, top), (bx1 - 16, top), (bx1, front), (bx0, front)], "#8A5A34", sw=4))
    for i in range(6):
        b.append(line(bx0 + 60 + i * 210, top + 10, bx0 + 40 + i * 212, front - 8, "#7A4A2E", 3))
    b.append(rect(bx0, front, bx1 - bx0, 40, "#6B4028", sw=4))
    b.append(rect(bx0 + 300, front + 8, 160, 26, "#5A3520", rx=4, sw=3))
    b.append(circle(bx0 + 380, front + 21, 5, GOLD))
    # scattered gears, a loupe and an oil can on the bench
    for gx, gy, r, col in ((-2.9, -1.66, 30, BRASS), (-2.3, -1.8, 18, GOLD), (0.9, -1.62, 22, GOLD),
                           (2.5, -1.78, 26, BRASS), (1.2, -1.86, 14, BRASS_D), (2.9, -1.58, 12, GOLD),
                           (-1.2, -1.75, 16, BRASS_D)):
        b.append(group(gear(0, 0, r, col, 10, 3), X(gx), Y(gy), 1.0))
    b.append(group([rect(-36, -40, 72, 50, "#3A3A3A", rx=10, sw=4), circle(0, -46, 18, "#9FB4B0", sw=4)], X(-0.4), Y(-1.55)))
    b.append(group([ellipse(0, 0, 34, 22, BRASS, sw=4), line(10, -16, 50, -60, BRASS_D, 6)], X(7.3), Y(-1.65)))
    # a desk lamp bent over the bench
    b.append(group([ellipse(0, 0, 60, 14, "#2F3B38", sw=4), line(0, 0, -40, -180, "#2F3B38", 10),
                    line(-40, -180, 60, -240, "#2F3B38", 10),
                    path("M40 -260 L110 -220 L80 -190 Z", "#3F5F57", sw=4),
                    poly([(92, -200), (190, 10), (20, 10)], HIGH, op=0.1)],
                   X(-3.9), Y(-1.55)))
    b += toolbox_parts(X(4.5) - 120, Y(-1.4) - 60, False)
    # a stool under the bench
    b.append(rect(X(-0.5) - 80, 800, 160, 22, OXBLOOD, rx=8, sw=4))
    b.append(rect(X(-0.5) - 66, 822, 16, 96, "#4A2E1E", sw=3))
    b.append(rect(X(-0.5) + 50, 822, 16, 96, "#4A2E1E", sw=3))
    return svg(1920, 1080, b, "room 8, point 2: the workbench wall")


# ---------------------------------------------------------------- panel
def puzzle_bg():
    w, h = 1100, 800
    c = (550, 400)
    b = [rect(0, 0, w, h, "#3b2a20", rx=40),
         rect(14, 14, w - 28, h - 28, WALNUT, rx=30, sw=6, stroke="#c9a15a")]
    for gx, gy, r in ((110, 130, 60), (990, 670, 70), (120, 690, 40), (980, 140, 46)):
        b += gear(gx, gy, r, BRASS_D, 10, 4)
    b.append(circle(c[0], c[1] + 10, 372, OUT, op=0.35))
    b.append(circle(c[0], c[1], 370, BRASS, sw=8))
    b.append(circle(c[0], c[1], 338, IVORY, sw=5))
    for m in range(60):
        x1, y1 = polar(c[0], c[1], 326 if m % 5 else 312, m / 5.0)
        x2, y2 = polar(c[0], c[1], 334, m / 5.0)
        b.append(line(x1, y1, x2, y2, BRASS_D, 6 if m % 5 == 0 else 2.5))
    for hgt in (1, 2, 4, 5, 7, 8, 10, 11):
        tx, ty = polar(c[0], c[1], 280, hgt)
        b.append(roman(ROMAN[hgt], tx, ty, 44, OUT, 7))
    for hr, col in ((0, RED), (3, BLUE), (6, GREEN), (9, YELLOW)):
        sx, sy = polar(c[0], c[1], 260, hr)
        b.append(circle(sx, sy + 6, 94, OUT, op=0.3))
        b.append(circle(sx, sy, 92, col, sw=6))
        b.append(circle(sx, sy, 74, "#2A1F19", sw=4))
        b.append(circle(sx, sy, 60, "#3A2C23", op=0.8))
    b += gear(c[0], c[1], 70, GOLD, 12, 5)
    b.append(circle(c[0], c[1], 18, BRASS, sw=4))
    return svg(w, h, b, "the great clock's dial, close up, with four coloured sockets")


def arrow(right):
    pts = [(22, 32), (58, 32), (58, 16), (88, 50), (58, 84), (58, 68), (22, 68)]
    if not right:
        pts = [(100 - x, y) for x, y in pts]
    b = [circle(50, 54, 44, OUT, op=0.3), circle(50, 50, 44, BRASS, sw=5),
         circle(50, 50, 36, BRASS_D, op=0.5), poly(pts, IVORY, sw=4)]
    return svg(100, 100, b, "passage arrow")


def main():
    write(ROOM, "bg_p0", bg_p0())
    write(ROOM, "bg_p1", bg_p1())
    write(ROOM, "bg_p2", bg_p2())
    write(ROOM, "obj_ClockNumber", great_clock(True))
    write(ROOM, "obj_ClockNumber__Pendulum", pendulum())
    write(ROOM, "obj_Door", door_open())
    write(ROOM, "obj_Door__light", door_light())
    write(ROOM, "obj_Door__Exit", door_exit())
    for name, rim, hour in (("ClockRed", RED, 10), ("ClockBlue", BLUE, 2),
                            ("ClockGreen", GREEN, 7), ("ClockYellow", YELLOW, 5)):
        write(ROOM, "obj_" + name, wall_clock(rim, hour))
    write(ROOM, "obj_Chest", svg(300, 180, chest_body(0, 0, True), "chest, lid open"))
    write(ROOM, "obj_Cupboard", cupboard())
    write(ROOM, "obj_Toolbox", svg(240, 120, toolbox_parts(0, 0, True), "toolbox, lid open"))
    write(ROOM, "obj_Item_key", svg(100, 30, [group(key07(100)[0:1], 0, -35), rect(0, 0, 100, 30, "#140E0B", op=0.35)],
                                    "key 7 glinting in the gap"))
    write(ROOM, "obj_Ruler", svg(100, 30, [group(ruler(100, 24), 0, 4)], "brass ruler"))
    for num in ("1", "2", "5", "7", "10", "12"):
        write(ROOM, "obj_Tile%02d" % int(num), svg(50, 50, tile(num, 50), "number tile %s" % num))
    write(ROOM, "puzzle_ClockNumber_bg", puzzle_bg())
    write(ROOM, "arrow_right", arrow(True))
    write(ROOM, "arrow_left", arrow(False))
    item_pictures()
    for old in ("bg_0", "bg_1"):
        p = os.path.join(ROOM, old + ".svg")
        if os.path.exists(p):
            os.remove(p)


if __name__ == "__main__":
    main()
