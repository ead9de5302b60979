#!/usr/bin/env python3
"""Writes room 4's pictures: backgrounds, object looks, item and note pictures, the two
lock panels' backgrounds.

    python3 tools/rooms/Room_004/gen_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *  # noqa: E402,F401,F403
import pieces as P  # noqa: E402
from portraits import PORTRAITS  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOM = genout.out_dir("sprites", "rooms", "Room_004")
ITEMS = genout.out_dir("sprites", "items", "Room_004")


def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write(text)


def px(x, y):
    return 960 + 100 * x, 540 - 100 * y


def obj(name, w, h, items, comment=None):
    write(os.path.join(ROOM, name + ".svg"), svg(w, h, [at(items, w / 2, h / 2)], comment=comment))


# --- the gallery's walls -----------------------------------------------------------------

def wall(lamps=(), floor_y=900):
    defs = [lingrad("wallshade", 0, 0, 0, floor_y, [(0, WINE_D), (0.35, WINE), (1, WINE)]),
            lingrad("floorshade", 0, floor_y, 0, 1080, [(0, UMBER_D), (1, UMBER)])]
    out = [rect(0, 0, 1920, floor_y, "url(#wallshade)")]
    for i in range(17):
        out.append(rect(i * 120 + 40, 70, 40, floor_y - 270, WINE_L, opacity=0.35))
    for i in range(16):
        for j in range(5):
            cx, cy = i * 120 + 120, 150 + j * 110
            out.append(poly([(cx, cy - 14), (cx + 9, cy), (cx, cy + 14), (cx - 9, cy)], GOLD, opacity=0.13))
    for k, (lx, ly, r) in enumerate(lamps):
        defs.append(radgrad("glow%d" % k, lx, ly + 120, r, [(0, "#F7D9A0", 0.42), (1, "#F7D9A0", 0)]))
        out.append(rect(lx - r, ly, 2 * r, 2 * r + 120, "url(#glow%d)" % k))
    out += [rect(0, 0, 1920, 58, GOLD_D), rect(0, 58, 1920, 10, GOLD), line(0, 70, 1920, 70, sw=4, stroke=OUT)]
    for i in range(32):
        out.append(rect(i * 60 + 14, 12, 32, 34, GOLD, rx=4, opacity=0.7))
    # wainscot
    top = floor_y - 200
    out += [rect(0, top, 1920, 200, CLARET_D), rect(0, top - 14, 1920, 18, GOLD_D, sw=3)]
    for i in range(12):
        out.append(rect(i * 160 + 16, top + 24, 128, 150, CLARET, rx=6, stroke=OUT, sw=3, opacity=0.9))
    out.append(rect(0, floor_y - 18, 1920, 18, UMBER_D, sw=3))
    # floor boards
    out.append(rect(0, floor_y, 1920, 1080 - floor_y, "url(#floorshade)"))
    for j, y in enumerate(range(floor_y + 40, 1080, 46)):
        out.append(line(0, y, 1920, y, sw=3, stroke=UMBER_D, opacity=0.8))
        for i in range(7):
            x = i * 300 + (j % 2) * 150
            out.append(line(x, y - 46, x, y, sw=3, stroke=UMBER_D, opacity=0.6))
    return defs, out


def bg_p0():
    sx, sy = px(-3.4, 1)
    dx, dy = px(0.6, -0.3)
    cx, cy = px(6, -1.5)
    defs, out = wall(lamps=[(sx, 250, 260), (1520, 200, 240), (400, 200, 240)])
    # a small framed print by the crate and a marble bust niche on the right
    out.append(at([rect(-90, -110, 180, 220, GOLD, sw=5), rect(-74, -94, 148, 188, "#E9DEC4", sw=3),
                   path("M-50 60 C-30 -10 0 -40 20 -20 C40 0 50 40 50 60 Z", fill="#B7A88A"),
                   circle(10, -40, 20, "#C8BDA2")], 400, 330))
    out += [at(P.picture_lamp(), 400, 186), at(P.picture_lamp(), 1520, 186)]
    out.append(at([rect(-110, -130, 220, 260, GOLD, sw=5), rect(-94, -114, 188, 228, "#27324A", sw=3),
                   circle(0, -20, 40, "#E9D9B8"), path("M-60 114 C-50 40 50 40 60 114 Z", fill="#8E3B46")], 1520, 330))
    out.append(at(P.wall_safe(False), sx, sy))
    out.append(at([rect(-40, -6, 80, 12, GOLD_D, sw=3)], sx, sy + 96))
    out.append(at([rect(-130, -20, 260, 24, "#8A7A6A", sw=4)], dx, 872))
    out.append(at(P.door_closed(), dx, dy))
    out.append(at(P.sensor_eye(), dx, dy - 330))
    out.append(at(P.paint_cabinet(False), cx, cy))
    out.append(at(P.rope_post(180), 1300, 820))
    out.append(at(P.rope_post(180), 200, 820))
    return svg(1920, 1080, out, defs, "Room 4, point 0: the entrance wall")


PORTRAIT_X = (-6.6, -2.2, 2.2, 6.6)


def bg_p1():
    lamps = [(px(x, 0)[0], 150, 240) for x in PORTRAIT_X]
    defs, out = wall(lamps=lamps)
    for x in PORTRAIT_X:
        X, Y = px(x, 1.6)
        out.append(rect(X - 166, Y - 192, 332, 392, OUT, opacity=0.3))
        out.append(at(P.picture_lamp(), X, 150))
    # a claret runner and the velvet rope before the wall
    out.append(path("M0 940 L1920 940 L1920 1080 L0 1080 Z", fill=CLARET_D, opacity=0.55))
    out.append(line(0, 950, 1920, 950, sw=6, stroke=GOLD_D, opacity=0.8))
    posts = (120, 560, 1360, 1800)
    for a, b in ((120, 560), (1360, 1800)):
        out.append(path("M%d 734 Q%d 800 %d 734" % (a, (a + b) / 2, b), fill="none", sw=14, stroke=CLARET))
        out.append(path("M%d 730 Q%d 792 %d 730" % (a, (a + b) / 2, b), fill="none", sw=3, stroke=CLARET_L))
    for p in posts:
        out.append(at(P.rope_post(200), p, 820))
    X, Y = px(0, -3.6)
    out.append(at(P.bench_chest(False), X, Y))
    return svg(1920, 1080, out, defs, "Room 4, point 1: the long wall of portraits")


def bg_p2():
    fx, fy = px(-4.5, 1)
    lx, ly = px(2, -0.6)
    defs, out = wall(lamps=[(fx, 160, 320), (lx, 220, 200), (1600, 200, 220)])
    out.append(at(P.picture_lamp(), fx, 214))
    out.append(rect(fx - 226, fy - 166, 452, 332, OUT, opacity=0.3))
    kx, ky = px(-4.5, -2.8)
    out.append(at(P.knife_rack(), kx, ky + 20))
    out.append(at(P.locker(False), lx, ly))
    # a reading lamp on a stand at the far left, a globe on the right
    out.append(at([rect(-6, -200, 12, 300, GOLD_D, sw=3), ellipse(0, 100, 50, 12, GOLD_D, sw=3),
                   path("M-50 -200 L50 -200 L30 -250 L-30 -250 Z", fill=GOLD, sw=4)], 110, 780))
    out.append(at([ellipse(0, 80, 40, 10, UMBER_D, sw=3), rect(-5, 20, 10, 60, GOLD_D, sw=2),
                   circle(0, -10, 44, "#5C7C8C", sw=4), path("M-30 -30 C-10 -40 10 -20 20 -40 C30 -10 10 10 -10 0 Z", fill="#8FA070"),
                   path("M-48 -10 A48 48 0 0 1 40 -40", fill="none", sw=4, stroke=GOLD_D)], 1830, 820))
    return svg(1920, 1080, out, defs, "Room 4, point 2: the archive corner")


def arrow(direction):
    pts = [(22, 38), (54, 38), (54, 20), (84, 50), (54, 80), (54, 62), (22, 62)]
    if direction == "left":
        pts = [(100 - x, y) for x, y in pts]
    return svg(100, 100, [circle(50, 54, 44, OUT, opacity=0.25), circle(50, 50, 44, CLARET, sw=5),
                          circle(50, 50, 34, CLARET_L, opacity=0.5), poly(pts, GOLD, sw=5)])


# --- items and notes -------------------------------------------------------------------

def item_pic(items, comment):
    return svg(400, 400, [ellipse(200, 330, 140, 22, OUT, opacity=0.12)] + [at(items, 200, 200)], comment=comment)


def note_eyes():
    from portraits import eye
    out = [rect(20, 20, 780, 520, "#F4EEDD", rx=10, sw=5),
           rect(20, 20, 780, 520, "none", sw=2, stroke="#C8BB9C"),
           path("M40 500 L120 470 L130 520 Z", fill="#E6DCC2")]
    gx0, gy0, cell = 410 - 240, 280 - 240, 160
    for r in range(3):
        for c in range(3):
            x, y = gx0 + c * cell, gy0 + r * cell
            out.append(rect(x, y, cell, cell, "none", sw=4, stroke="#6A6A6A"))
            out.append(at(eye(0, 0, c - 1, r - 1, rx=44, ry=26)[0:1] + [
                circle((c - 1) * 20, (r - 1) * 9, 15, "#6A6A6A"), circle((c - 1) * 20, (r - 1) * 9, 8, "#2A2A2A"),
                path("M-46 -1 Q0 -50 46 -1", fill="none", sw=5, stroke="#4A4A4A")], x + cell / 2, y + cell / 2))
    return svg(820, 560, out, comment="The eye sketch: a gaze's direction is a square of the 3 by 3 grid")


def note_details():
    out = [rect(20, 20, 780, 520, "#E9D9A6", rx=6, sw=5),
           path("M20 20 L90 20 L20 80 Z", fill="#D9C58C"), path("M800 540 L720 540 L800 470 Z", fill="#D9C58C")]
    pencil = "#5A5450"
    cxs = (120, 313, 506, 699)
    draws = [
        [circle(0, 10, 40, "none", sw=8, stroke=pencil), rect(-18, -56, 36, 30, "none", sw=5, stroke=pencil)],
        [path("M-50 -20 L40 -20 L32 40 C30 50 -42 50 -44 40 Z", fill="none", sw=6, stroke=pencil),
         path("M40 -8 C70 -8 70 30 36 30", fill="none", sw=6, stroke=pencil), ellipse(-5, 56, 64, 10, "none", sw=5, stroke=pencil)],
        [ellipse(0, 0, 48, 40, "none", sw=6, stroke=pencil), ellipse(0, 0, 30, 24, "none", sw=4, stroke=pencil)]
        + [circle(54 * math.cos(a * math.pi / 4), 46 * math.sin(a * math.pi / 4), 6, "none", sw=3, stroke=pencil) for a in range(8)],
        [rect(-44, -54, 88, 108, "none", sw=6, stroke=pencil), rect(-16, -58, 32, 116, "none", sw=5, stroke=pencil),
         line(-12, -36, 12, -36, sw=4, stroke=pencil), line(-12, 36, 12, 36, sw=4, stroke=pencil)],
    ]
    # where each magnifying glass looks: the little blank square on the thing
    spots = [(0, -41), (-6, 14), (0, 0), (0, 0)]
    for i, (cx, d) in enumerate(zip(cxs, draws)):
        out.append(at(d, cx, 230))
        sx, sy = spots[i]
        out.append(rect(cx + sx - 13, 230 + sy - 13, 26, 26, "#F6EBC6", sw=3, stroke=pencil))
        out.append(circle(cx + sx, 230 + sy, 40, "none", sw=6, stroke="#3E3A38"))
        out.append(line(cx + sx + 28, 230 + sy + 28, cx + sx + 62, 230 + sy + 62, sw=12, stroke="#3E3A38"))
        for k in range(i + 1):
            out.append(circle(cx - (i * 22) / 2 + k * 22, 420, 8, pencil))
    for cx in cxs[1:]:
        out.append(line(cx - 96, 120, cx - 96, 440, sw=2, stroke="#BFA870"))
    return svg(820, 560, out, comment="The pencil sketch: ring, teacup, brooch, book, each with its dots")


# --- lock panels -----------------------------------------------------------------------

def panel_safe():
    out = [rect(6, 20, 1088, 776, 48, OUT, opacity=0.35) if False else rect(6, 20, 1088, 776, OUT, rx=48, opacity=0.35),
           rect(6, 6, 1088, 780, STEEL_D, rx=48, sw=8),
           rect(30, 30, 1040, 732, STEEL, rx=34, sw=5),
           rect(60, 60, 980, 672, "none", sw=4, stroke=STEEL_L),
           rect(270, 220, 560, 560, "#4A4E55", rx=26, sw=5),
           rect(270, 40, 560, 190, "#4A4E55", rx=20, sw=4),
           circle(912, 132, 72, "#4A4E55", sw=4)]
    for x, y in ((70, 70), (1030, 70), (70, 722), (1030, 722), (70, 396), (1030, 396)):
        out.append(circle(x, y, 12, GOLD, sw=3))
    out.append(rect(100, 300, 120, 300, STEEL_D, rx=14, sw=4))
    out.append(rect(120, 330, 80, 240, STEEL_L, rx=10, sw=3))
    return svg(1100, 800, out, comment="The wall safe's door behind its keypad")


def panel_locker():
    out = [rect(6, 20, 1188, 616, OUT, rx=36, opacity=0.35),
           rect(6, 6, 1188, 620, STEEL_D, rx=36, sw=8),
           rect(28, 28, 1144, 576, STEEL, rx=24, sw=5)]
    for i in range(6):
        out.append(rect(80, 70 + i * 26, 300, 12, STEEL_D, rx=6))
        out.append(rect(820, 70 + i * 26, 300, 12, STEEL_D, rx=6))
    out.append(rect(110, 200, 980, 390, "#4A4E55", rx=30, sw=4))
    for x, y in ((56, 56), (1144, 56), (56, 576), (1144, 576)):
        out.append(circle(x, y, 12, GOLD, sw=3))
    return svg(1200, 640, out, comment="The steel locker's door behind its number wheels")


def main():
    write(os.path.join(ROOM, "bg_p0.svg"), bg_p0())
    write(os.path.join(ROOM, "bg_p1.svg"), bg_p1())
    write(os.path.join(ROOM, "bg_p2.svg"), bg_p2())
    for old in ("bg_0.svg", "bg_1.svg"):
        if os.path.exists(os.path.join(ROOM, old)):
            os.remove(os.path.join(ROOM, old))
    write(os.path.join(ROOM, "arrow_left.svg"), arrow("left"))
    write(os.path.join(ROOM, "arrow_right.svg"), arrow("right"))
    obj("obj_Box", 260, 200, P.crate(False))
    obj("obj_Box__Box_open", 260, 200, P.crate(True))
    obj("obj_Diary", 90, 60, P.diary())
    obj("obj_Safe", 160, 160, P.wall_safe(True))
    obj("obj_Nipper", 80, 40, P.nipper())
    obj("obj_Door", 300, 600, P.door_open())
    obj("obj_Door__Exit", 300, 600, P.door_glow())
    obj("obj_Cabinet", 300, 380, P.paint_cabinet(True))
    obj("obj_CuratorNote", 80, 50, P.note_card())
    for name, fn in PORTRAITS.items():
        obj("obj_" + name, 320, 380, fn())
    obj("obj_Chest", 320, 160, P.bench_chest(True))
    obj("obj_EyeSketch", 80, 50, P.sketch_sheet())
    obj("obj_PictureFrame", 440, 320, P.landscape(False))
    obj("obj_PictureFrame__PictureFrame_open", 440, 320, P.landscape(True))
    obj("obj_Item_knife", 150, 70, P.fabric_knife())
    obj("obj_Locker", 220, 520, P.locker(True))
    obj("obj_Battery", 70, 40, P.battery())
    obj("obj_Bookcase_Cabinet", 320, 540, P.bookcase(False))
    obj("obj_Bookcase_Cabinet__Bookcase_Cabinet_open", 320, 540, P.bookcase(True))
    obj("obj_Bookcase_Cabinet__Bookcase_Cabinet_diary", 320, 540, P.diary_spine(-16, "#6B4428"))
    obj("obj_Remote", 80, 50, P.remote())
    items = [P.nipper(4.4), P.fabric_knife(2.4, snipped=True), P.sketch_sheet(4.2), None, P.note_card(4.2),
             P.diary(3.6), P.remote(4.2), P.battery(4.6), P.remote(4.2, on=True)]
    sheet = [at([rect(-150, -110, 300, 220, "#E9D9A6", rx=4, sw=6), circle(-70, -10, 34, "none", sw=6, stroke="#5A5450"),
                 circle(70, -10, 34, "none", sw=6, stroke="#5A5450"), line(-110, 70, 110, 70, sw=4, stroke="#8A7A5A")], 0, 0, rot=-5)]
    items[3] = sheet
    names = ["item_nipper", "item_fabricKnife", "item_note_01", "item_note_02", "item_note_03", "item_diary",
             "item_remote", "item_battery", "remoteON"]
    for i, (its, name) in enumerate(zip(items, names)):
        write(os.path.join(ITEMS, "%02d.svg" % i), item_pic(its, "Item %d, %s" % (i + 1, name)))
    write(os.path.join(ROOM, "notes/02_item_note_01.svg"), note_eyes())
    write(os.path.join(ROOM, "notes/03_item_note_02.svg"), note_details())
    write(os.path.join(ROOM, "puzzle_Safe_bg.svg"), panel_safe())
    write(os.path.join(ROOM, "puzzle_Locker_bg.svg"), panel_locker())
    print("wrote", ROOM, "and", ITEMS)


main()
