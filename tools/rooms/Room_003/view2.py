# Point 2, the bookshelf wall: bookshelf with its little cupboard, the clay-filled crack in
# the plaster, a cracked brick where the plaster has fallen away, and the tool chest.
from svg import *
from shell import *
from view0 import bricks

SHELF_DOOR = (560, 740)    # view -4.0, -2.0
CRACK = (1060, 340)        # view 1.0, 2.0
BRICKHOLE = (1510, 390)    # view 5.5, 1.5
CHEST = (1310, 860)        # view 3.5, -3.2

BOOK_COLOURS = ["#7E2F21", "#5E3826", "#4F6B63", "#C9A15A", "#6B5B3A", "#9E3D2B", "#3F4A5E",
                "#A8714F", "#2F3B36", "#8A5A2E"]


def books_row(x0, x1, base, top, seed):
    out = []
    x = x0
    n = seed
    while x < x1 - 14:
        n = (n * 1103515245 + 12345) & 0x7FFFFFFF
        bw = 18 + n % 22
        bh = (base - top) - (n >> 8) % 40
        if x + bw > x1:
            bw = x1 - x
        c = BOOK_COLOURS[(n >> 4) % len(BOOK_COLOURS)]
        lean = (n >> 12) % 9 == 0 and x + bw + 20 < x1
        if lean:
            out.append(poly([(x, base), (x + bw, base), (x + bw + 22, base - bh + 6), (x + 22, base - bh)],
                            c, OUT, 3))
            x += bw + 24
            continue
        out += [rect(x, base - bh, bw, bh, c, OUT, 3, rx=2),
                line(x + 3, base - bh + 12, x + bw - 3, base - bh + 12, BRASS, 2, op=0.8),
                line(x + 3, base - 14, x + bw - 3, base - 14, BRASS, 2, op=0.6)]
        x += bw + 1
    return out


def bookshelf():
    out = [ellipse(560, 884, 260, 12, OUT, op=0.3),
           # carcass
           rect(330, 120, 460, 762, OAK, OUT, 5, rx=3),
           rect(310, 104, 500, 26, "#86543A", OUT, 4, rx=3), line(316, 108, 804, 108, OAK_LL, 3),
           rect(350, 142, 420, 452, "#3E2519")]
    shelves = [(142, 250), (262, 366), (378, 480), (492, 594)]
    for i, (top, base) in enumerate(shelves):
        out += books_row(356, 764, base, top + 8, seed=11 + i * 7)
        out += [rect(346, base, 428, 14, "#86543A", OUT, 3), line(350, base + 3, 770, base + 3, OAK_LL, 2)]
    # ornaments on the shelves
    out += [path("M690 366 q-4 -40 20 -44 q24 4 20 44 z", "#C9A15A", OUT, 3),
            ellipse(710, 320, 8, 6, BRASS_L)]
    # lower cupboard: side panels and the closed door
    out += [rect(346, 608, 428, 262, OAK, OUT, 4),
            rect(356, 626, 74, 226, "#6F432D", OAK_D, 3, rx=3),
            rect(690, 626, 74, 226, "#6F432D", OAK_D, 3, rx=3),
            rect(440, 620, 240, 240, "#74472F", OUT, 4, rx=3),
            rect(460, 640, 200, 200, "#6A3F2A", OAK_DD, 3, rx=3),
            line(464, 644, 656, 644, OAK_L, 2),
            rect(632, 726, 12, 30, BRASS, OUT, 2, rx=3),
            rect(330, 868, 460, 14, OAK_DD, OUT, 3)]
    return out


def plaster_patch(cx, cy, pts, colour="#C7AC8A"):
    return [poly(pts, "#B59877", OUT, 3), poly([(x + (cx - x) * 0.06, y + (cy - y) * 0.06) for x, y in pts],
                                              colour)]


def crack_bg():
    cx, cy = CRACK
    patch = [(960, 220), (1040, 196), (1130, 214), (1178, 270), (1168, 360), (1184, 430),
             (1130, 486), (1040, 476), (976, 440), (950, 350)]
    out = plaster_patch(cx, cy, patch)
    # curled wallpaper edges
    out += [path("M1130 214 q26 -6 40 16 q-20 -2 -30 10 z", "#97684E", OUT, 3),
            path("M976 440 q-24 16 -14 40 q10 -18 30 -20 z", "#97684E", OUT, 3)]
    # the crack, stopped with dry clay
    d = ("M1052 262 L1070 290 L1058 318 L1078 344 L1062 372 L1074 398 L1060 420 "
         "L1050 420 L1058 398 L1046 372 L1060 344 L1040 318 L1052 290 L1040 262 Z")
    out += [path(d, "#9A806C", OUT, 4),
            path("M1050 280 l8 10 M1054 330 l10 8 M1056 380 l-8 10", "none", "#6E5A4C", 2),
            path("M1040 262 L1020 240 M1070 420 L1084 446 M1078 344 L1100 350", "none", OUT, 2),
            circle(1062, 300, 3, "#B49A84"), circle(1056, 360, 3, "#B49A84")]
    return out


def inside(pt, poly_pts):
    x, y = pt
    c = False
    n = len(poly_pts)
    for i in range(n):
        x1, y1 = poly_pts[i]
        x2, y2 = poly_pts[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def bricks_inside(pts, x0, y0, x1, y1, bw, bh):
    # whole bricks only, where all four corners lie inside the broken patch
    out = []
    colours = (BRICK, "#A8452F", "#93382A", BRICK_D)
    n = 5
    row = 0
    y = y0
    while y < y1:
        x = x0 - (bw // 2 if row % 2 else 0)
        while x < x1:
            n = (n * 1103515245 + 12345) & 0x7FFFFFFF
            corners = [(x + 3, y + 3), (x + bw - 3, y + 3), (x + 3, y + bh - 3), (x + bw - 3, y + bh - 3)]
            if all(inside(c, pts) for c in corners):
                out.append(rect(x + 3, y + 3, bw - 6, bh - 6, colours[n % 4], rx=2))
                out.append(line(x + 5, y + 5, x + bw - 5, y + 5, "#C0604A", 2, op=0.35, lc="butt"))
            x += bw
        y += bh
        row += 1
    return out


def brick_patch_bg():
    cx, cy = BRICKHOLE
    patch = [(1370, 280), (1450, 250), (1560, 262), (1640, 244), (1690, 300), (1676, 400),
             (1700, 470), (1630, 520), (1520, 506), (1420, 524), (1364, 460), (1382, 380)]
    out = [poly(patch, "#B59877", OUT, 3)]
    inner = [(x + (cx - x) * 0.07, y + (cy - y) * 0.07) for x, y in patch]
    # bricks inside the patch, drawn as a grid trimmed to its bounding box, then plaster
    # fragments laid over the ragged edge
    out.append(poly(inner, "#7A5E4E"))
    out += bricks_inside(inner, 1350, 264, 1700, 530, bw=80, bh=36)
    out += [poly(inner, "none", "#B59877", 10), poly(patch, "none", OUT, 3)]
    # the cracked brick in the middle
    out += [rect(1473, 375, 74, 30, "#A8452F", OUT, 3, rx=2),
            path("M1482 376 L1496 388 L1490 394 L1506 404 M1520 376 L1514 386 L1530 392 L1538 404",
                 "none", OUT, 3),
            path("M1496 388 L1514 386", "none", OUT, 2),
            path("M1466 412 q20 6 40 2 q20 -4 40 4", "none", "#D9C8B0", 3, op=0.6)]
    return out


def chest_closed():
    cx, cy = CHEST
    out = [ellipse(cx, 948, 170, 12, OUT, op=0.35),
           rect(1170, 800, 280, 146, OAK, OUT, 5, rx=4),
           rect(1170, 800, 280, 12, OAK_DD, op=0.6),
           # lid
           path("M1164 806 V780 Q1310 748 1456 780 V806 Z", "#86543A", OUT, 5),
           path("M1172 784 Q1310 756 1448 784", "none", OAK_LL, 3),
           # iron bands and hasp
           rect(1200, 776, 16, 170, IRON, OUT, 3), rect(1404, 776, 16, 170, IRON, OUT, 3),
           rect(1292, 796, 36, 40, IRON_L, OUT, 3, rx=3), circle(1310, 820, 6, IRON_D),
           # side handle
           path("M1450 850 h14 v30 h-14", "none", IRON_D, 6)]
    for y in (840, 880, 920):
        out.append(line(1176, y, 1444, y, OAK_D, 2, op=0.6))
    return out


def globe(x=1790):
    return [ellipse(x, FLOOR + 14, 70, 10, OUT, op=0.3),
            path("M%d %d l-40 %d M%d %d l40 %d M%d %d v%d" % (x, 760, 110, x, 760, 110, x, 760, 110),
                 "none", OAK_D, 8),
            path("M%d %d a70 70 0 1 1 0 -140" % (x + 8, 752), "none", BRASS, 6),
            circle(x, 682, 62, "#8FA39B", OUT, 4),
            path("M%d %d q20 -30 50 -20 q10 20 -10 40 q-30 10 -40 -20 z" % (x - 40, 670), "#C9A15A", OUT, 2),
            path("M%d %d q20 10 30 40 q-20 0 -30 -40 z" % (x + 10, 640), "#C9A15A", OUT, 2),
            rect(x - 30, 752, 60, 10, OAK_D, OUT, 3)]


def botanical_print(x=1810, y=400):
    # a framed botanical print
    return [rect(x - 70, y - 90, 140, 180, "#6A4230", OUT, 5), rect(x - 58, y - 78, 116, 156, PARCH, OUT, 2),
            path("M%d %d q-20 -60 0 -110 q20 50 0 110 z" % (x, y + 60), "#6B7B4A", OUT, 2),
            path("M%d %d q-30 -30 -36 -60 q30 10 36 60 z" % (x, y + 30), "#8A9A5A", OUT, 2),
            path("M%d %d q30 -30 36 -60 q-30 10 -36 60 z" % (x, y + 20), "#8A9A5A", OUT, 2)]


def bg_p2():
    p = "p2"
    body = shell(p, wall_extra=crack_bg() + brick_patch_bg())
    body += botanical_print() + bookshelf() + globe() + chest_closed()
    return doc(W, H, body, shell_defs(p),
               "Room 3, camera point 2: the bookshelf wall (closed cupboard door, clay-filled "
               "crack, cracked brick, closed tool chest).")


# ------------------------------------------------------------------ object pictures


def obj_bookshelf_door_open():
    # 360 x 260 around the cupboard; bg x = sprite x + 380, bg y = sprite y + 610
    w, h = 360, 260
    X = lambda x: x - 380
    Y = lambda y: y - 610
    body = [rect(X(440), Y(620), 240, 240, "#2E1C14", OUT, 4),
            rect(X(440), Y(620), 240, 24, "#22140E"),
            rect(X(446), Y(770), 228, 12, "#6F432D", OUT, 3),
            # a few things kept inside: folded cloth, a tin
            rect(X(600), Y(810), 60, 44, "#4F6B63", OUT, 3, rx=4),
            path("M%d %d h70 v20 h-70 z" % (X(456), Y(746)), "#C9A27E", OUT, 3),
            # the door swung open to the left
            poly([(X(440), Y(620)), (X(440), Y(860)), (X(388), Y(850)), (X(388), Y(630))], "#74472F",
                 OUT, 4),
            poly([(X(432), Y(640)), (X(432), Y(842)), (X(396), Y(836)), (X(396), Y(646))], "#6A3F2A"),
            rect(X(404), Y(730), 8, 26, BRASS, OUT, 2, rx=2)]
    return doc(w, h, body, comment="The bookshelf's cupboard door open.")


def obj_crack_open():
    # 120 x 180 around the crack
    w, h = 120, 180
    X = lambda x: x - 1000
    Y = lambda y: y - 250
    d = ("M1046 258 L1076 288 L1064 318 L1086 344 L1070 374 L1082 400 L1064 426 "
         "L1044 426 L1050 398 L1036 372 L1052 344 L1032 318 L1046 290 L1030 262 Z")
    pts = []
    body = [path(g_d(d, X, Y), "#6B5446", OUT, 4),
            path(g_d("M1050 272 L1066 292 L1054 320 L1072 344 L1058 372 L1068 398 L1056 416 "
                     "L1052 416 L1056 398 L1046 372 L1062 344 L1044 320 L1056 292 L1040 272 Z", X, Y),
                 HOLE),
            # drops of water on the rim
            circle(X(1082), Y(300), 4, "#8EC5D6", op=0.8), circle(X(1034), Y(352), 3, "#8EC5D6", op=0.8),
            circle(X(1080), Y(410), 3, "#8EC5D6", op=0.8)]
    return doc(w, h, body, comment="The crack with its clay washed out: a dark hole.")


def g_d(d, X, Y):
    # shifts the coordinates of an M/L path written in background pixels
    out = []
    for tok in d.split():
        if tok[0] in "ML" and len(tok) > 1:
            x = float(tok[1:])
            out.append(tok[0] + f(X(x)))
        elif tok == "Z":
            out.append("Z")
        else:
            out.append(f(Y(float(tok))))
    return " ".join(out)


def obj_crack_trickle():
    # 80 x 220, hung below the crack (child at local 0, -1.7: centre bg y 510)
    w, h = 80, 220
    body = [path("M30 0 Q26 60 32 110 Q36 160 30 200 Q40 218 50 200 Q46 150 50 100 Q54 50 50 0 Z",
                 "#4E3A2E", op=0.7),
            path("M38 4 Q36 60 40 110 Q42 150 40 190", "none", "#8EC5D6", 3, op=0.6),
            path("M22 0 Q20 40 24 70 Q28 82 30 70 Q28 40 30 0 Z", "#5E4638", op=0.4),
            circle(40, 206, 6, "#5E4638", op=0.55), circle(26, 78, 4, "#5E4638", op=0.45)]
    return doc(w, h, body, comment="Water trickling down the plaster below the crack.")


def obj_crack01_open():
    # 140 x 120 around the brick: bg x = sprite x + 1440, bg y = sprite y + 330
    w, h = 140, 120
    X = lambda x: x - 1440
    Y = lambda y: y - 330
    body = [path("M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z" % (
                X(1462), Y(370), X(1494), Y(364), X(1530), Y(372), X(1558), Y(366), X(1560), Y(412),
                X(1510), Y(418), X(1460), Y(412)), "#2A1A14", OUT, 4),
            rect(X(1474), Y(378), 72, 28, HOLE),
            # broken brick edges left in place
            poly([(X(1462), Y(370)), (X(1478), Y(370)), (X(1472), Y(390)), (X(1462), Y(394))], "#A8452F", OUT, 2),
            poly([(X(1558), Y(366)), (X(1544), Y(370)), (X(1550), Y(394)), (X(1560), Y(398))], "#A8452F", OUT, 2),
            path("M%d %d l10 -6 l8 4" % (X(1490), Y(414)), "none", "#D9C8B0", 3, op=0.7)]
    return doc(w, h, body, comment="The cracked brick broken open: a niche behind it.")


def obj_crack01_rubble():
    # 180 x 60 on the floor below the brick (child at local 0, -4.85)
    w, h = 180, 60
    body = [ellipse(90, 44, 80, 10, "#D9C8B0", op=0.35)]
    for (x, y, s, c) in [(40, 36, 16, "#A8452F"), (74, 42, 12, BRICK), (104, 34, 18, "#93382A"),
                         (134, 42, 10, "#A8452F"), (60, 24, 8, "#B59877"), (120, 24, 7, "#C7AC8A")]:
        body.append(poly([(x - s, y), (x - s * 0.4, y - s * 0.8), (x + s * 0.7, y - s * 0.6), (x + s, y + s * 0.3),
                          (x, y + s * 0.6)], c, OUT, 2))
    for (x, y) in [(24, 46), (150, 48), (90, 50), (114, 52)]:
        body.append(circle(x, y, 3, "#C7AC8A"))
    return doc(w, h, body, comment="Brick rubble on the floor below the broken brick.")


def obj_chest_open():
    # 320 x 320 around the chest; bg x = sprite x + 1150, bg y = sprite y + 700
    w, h = 320, 320
    X = lambda x: x - 1150
    Y = lambda y: y - 700
    body = [
        # the lid standing open behind the box
        path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (X(1166), Y(800), X(1180), Y(716), X(1310), Y(690),
                                                      X(1440), Y(716), X(1454), Y(800)), "#86543A", OUT, 5),
        path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (X(1186), Y(794), X(1196), Y(730), X(1310), Y(708),
                                                      X(1424), Y(730), X(1434), Y(794)), "#6A3F2A"),
        rect(X(1200), Y(712), 16, 88, IRON, OUT, 3), rect(X(1404), Y(712), 16, 88, IRON, OUT, 3),
        # the open box, its inside dark, with a saw and a tin of nails
        rect(X(1170), Y(800), 280, 146, OAK, OUT, 5, rx=4),
        path("M%d %d H%d L%d %d H%d Z" % (X(1176), Y(806), X(1444), X(1430), Y(846), X(1190)), "#2E1C14"),
        path("M%d %d L%d %d L%d %d Z" % (X(1196), Y(836), X(1290), Y(812), X(1296), Y(826)), "#B8B1AD", OUT, 2),
        rect(X(1380), Y(816), 40, 26, IRON_L, OUT, 2, rx=3),
        rect(X(1200), Y(800), 16, 146, IRON, OUT, 3), rect(X(1404), Y(800), 16, 146, IRON, OUT, 3),
        path("M%d %d h14 v30 h-14" % (X(1450), Y(850)), "none", IRON_D, 6),
    ]
    for y in (870, 910):
        body.append(line(X(1176), Y(y), X(1444), Y(y), OAK_D, 2, op=0.6))
    return doc(w, h, body, comment="The tool chest with its lid open.")


def register(add):
    add("rooms/Room_003/bg_p2.svg", bg_p2)
    add("rooms/Room_003/obj_Bookshelf_door.svg", obj_bookshelf_door_open)
    add("rooms/Room_003/obj_Crack.svg", obj_crack_open)
    add("rooms/Room_003/obj_Crack__Crack_trickle.svg", obj_crack_trickle)
    add("rooms/Room_003/obj_Crack_01.svg", obj_crack01_open)
    add("rooms/Room_003/obj_Crack_01__Crack_01_rubble.svg", obj_crack01_rubble)
    add("rooms/Room_003/obj_Chest.svg", obj_chest_open)
