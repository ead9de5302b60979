"""Camera point 0 of room 7: the hallway's end with the locked door."""
from svg import *
from common import wall, sconce, lamp_glow
from layout import FLOOR0, DOOR_TOP, DOOR_BOTTOM, px

FY = px(0, FLOOR0)[1]            # 950
DT = px(0, DOOR_TOP)[1]          # 260
DB = px(0, DOOR_BOTTOM)[1]       # 900
DL, DR = 820, 1100               # door leaf, px


def door_leaf(x0, y0, w, h):
    """The closed door leaf: dark wood with four raised panels."""
    out = [rect(x0, y0, w, h, DARK, sw=5)]
    pw = (w - 60) / 2
    for i in range(2):
        px_ = x0 + 20 + i * (pw + 20)
        out.append(rect(px_, y0 + 24, pw, h * 0.42, DARK_L, rx=6, sw=4))
        out.append(rect(px_ + 12, y0 + 36, pw - 24, h * 0.42 - 24, DARK, rx=4, opacity=0.5))
        out.append(rect(px_, y0 + 48 + h * 0.42, pw, h * 0.46, DARK_L, rx=6, sw=4))
        out.append(rect(px_ + 12, y0 + 60 + h * 0.42, pw - 24, h * 0.46 - 24, DARK, rx=4, opacity=0.5))
    out.append(line(x0 + 8, y0 + 6, x0 + 8, y0 + h - 6, sw=4, stroke=DARK_L, opacity=0.8))
    return out


def bg():
    defs = [lamp_glow(650, 330, 420, "g1"), lamp_glow(1270, 330, 420, "g2"),
            lingrad("gap", 0, DB, 0, FY, [(0, SHADOW), (0.8, SHADOW), (1, DARK_D)])]
    out = wall(FY, 700, "p0")
    out += [rect(0, 0, 1920, 700, "url(#g1)"), rect(0, 0, 1920, 700, "url(#g2)")]
    # coat hooks and an umbrella stand at the far left
    out.append(rect(70, 290, 190, 26, TAN, rx=6, sw=4))
    for x in (100, 165, 230):
        out.append(path("M%d 312 Q%d 350 %d 346" % (x, x, x + 14), sw=6, stroke=BRASS_D))
    out.append(path("M150 318 L132 440 L200 440 L182 318 Z", MOSS, sw=5))       # a scarf
    out.append(path("M150 318 L150 470 L168 470 L172 318 Z", MOSS_D, sw=4))
    out.append(ellipse(230, 352, 40, 12, DARK_L, sw=4))                        # a hat
    out.append(path("M204 352 Q208 318 230 316 Q252 318 256 352 Z", DARK_L, sw=4))
    out.append(rect(100, 830, 100, 120, TEAL, rx=10, sw=5))
    out.append(rect(100, 850, 100, 14, CREAM, opacity=0.6))
    out.append(path("M128 832 L122 700 Q122 676 142 680", sw=7, stroke=DARK))
    out.append(path("M168 832 L176 720 Q178 694 198 700", sw=7, stroke=RUST_D))
    # the hall cabinet, shut (its open look is the object's own picture)
    out.append(rect(275, 500, 280, 24, TAN_L, rx=4, sw=5))
    out.append(rect(285, 520, 260, 340, TAN, sw=5))
    out.append(rect(300, 536, 230, 308, TAN_L, rx=6, sw=4))
    out.append(rect(318, 556, 194, 130, TAN, rx=4, opacity=0.55))
    out.append(rect(318, 700, 194, 126, TAN, rx=4, opacity=0.55))
    out.append(circle(506, 694, 10, BRASS, sw=4))
    out.append(rect(285, 860, 260, 30, TAN_D, sw=5))
    out.append(rect(295, 890, 22, 60, TAN_D, sw=4))
    out.append(rect(513, 890, 22, 60, TAN_D, sw=4))
    out.append(rect(330, 470, 80, 30, OCHRE, rx=4, sw=4))                     # a hat box
    out.append(rect(420, 460, 90, 40, RUST, rx=4, sw=4))
    # the door frame, the gap and the shut door
    out.append(rect(784, 226, 352, FY - 226, OCHRE_L, sw=5))
    out.append(rect(800, 242, 320, FY - 242, TAN_D, sw=4))
    out.append(rect(DL, DB, DR - DL, FY - DB, "url(#gap)"))
    out.append(rect(DL, FY - 6, DR - DL, 6, LAMP, opacity=0.35))
    out += door_leaf(DL, DT, DR - DL, DB - DT)
    # the lever handle above the keyhole plate (the plate is the keyhole's own picture)
    out.append(circle(1050, 500, 16, BRASS, sw=4))
    out.append(rect(980, 492, 72, 16, BRASS_L, rx=8, sw=4))
    out.append(rect(1026, 544, 48, 72, BRASS, rx=14, sw=4))
    out.append(circle(1050, 570, 10, SHADOW))
    out.append(poly([(1044, 574), (1056, 574), (1060, 600), (1040, 600)], SHADOW))
    # wall lamps either side of the door
    out += sconce(650, 330) + sconce(1270, 330)
    # a framed landscape and a console table on the right
    out.append(rect(1420, 240, 310, 230, TAN_D, sw=5))
    out.append(rect(1440, 260, 270, 190, LAMP_L))
    out.append(path("M1440 400 Q1520 330 1600 380 Q1660 340 1710 370 L1710 450 L1440 450 Z", MOSS))
    out.append(path("M1440 420 Q1540 380 1710 430 L1710 450 L1440 450 Z", MOSS_D))
    out.append(circle(1640, 310, 26, LAMP))
    out.append(rect(1440, 260, 270, 190, "none", sw=4))
    out.append(rect(1400, 700, 360, 26, TAN_L, rx=6, sw=5))
    out.append(rect(1420, 726, 320, 60, TAN, sw=4))
    out.append(rect(1560, 740, 40, 12, BRASS, rx=6))
    for x in (1426, 1714):
        out.append(rect(x, 786, 20, FY - 786, TAN_D, sw=4))
    out.append(path("M1470 700 Q1470 640 1520 640 Q1570 640 1570 700 Z", CREAM, sw=4))  # vase
    for dx, h in ((-30, 110), (0, 140), (30, 100)):
        out.append(path("M1520 645 Q%d %d %d %d" % (1520 + dx, 640 - h / 2, 1520 + dx * 1.6, 640 - h), sw=5, stroke=MOSS_D))
        out.append(ellipse(1520 + dx * 1.6, 640 - h, 18, 10, MOSS, sw=3))
    out.append(ellipse(1660, 690, 54, 12, BRASS_D, sw=4))                       # key bowl (empty)
    out.append(path("M1606 690 Q1660 730 1714 690", BRASS, sw=4))
    # the runner rug in front of the door
    out.append(poly([(770, 985), (1150, 985), (1240, 1080), (680, 1080)], RUST, sw=5))
    out.append(poly([(796, 998), (1124, 998), (1200, 1080), (720, 1080)], "none", sw=4, stroke=LAMP))
    for i in range(5):
        x = 880 + i * 40
        out.append(poly([(x, 1030), (x + 14, 1016), (x + 28, 1030), (x + 14, 1044)], OCHRE_L, opacity=0.8))
    return svg(1920, 1080, out, defs, "Room 7, point 0: the end of the hallway, the locked door.")


def obj_cabinet():
    """The hall cabinet open: coats on a rail, the door swung to the left."""
    w, h = 420, 340
    x0 = 80
    out = [rect(x0, 0, 260, 340, TAN, sw=5),
           rect(x0 + 14, 14, 232, 312, TAN_D, sw=4),
           rect(x0 + 14, 14, 232, 40, DARK, opacity=0.35),
           line(x0 + 18, 72, x0 + 242, 72, sw=8, stroke=BRASS_D)]
    # coats
    for cx, col, dcol in ((x0 + 62, MOSS, MOSS_D), (x0 + 200, RUST, RUST_D)):
        out.append(path("M%d 72 L%d 78" % (cx, cx), sw=4, stroke=STEEL_D))
        out.append(path("M%d 80 L%d 96 L%d 270 L%d 270 L%d 96 Z" % (cx - 10, cx - 40, cx - 44, cx + 44, cx + 40), col, sw=5))
        out.append(path("M%d 80 L%d 170 L%d 80" % (cx - 10, cx, cx + 10), dcol, sw=4))
        out.append(line(cx, 170, cx, 266, sw=3, stroke=dcol))
        for by in (190, 220, 250):
            out.append(circle(cx + 6, by, 4, BRASS))
    # boots on the floor of the cabinet
    out.append(rect(x0 + 14, 280, 232, 46, TAN, opacity=0.6))
    out.append(path("M%d 322 L%d 268 L%d 268 L%d 300 L%d 306 L%d 322 Z" % (x0 + 90, x0 + 90, x0 + 112, x0 + 112, x0 + 140, x0 + 140), DARK, sw=4))
    out.append(path("M%d 322 L%d 272 L%d 272 L%d 302 L%d 308 L%d 322 Z" % (x0 + 150, x0 + 150, x0 + 172, x0 + 172, x0 + 200, x0 + 200), DARK_L, sw=4))
    # the open door, foreshortened on its hinge
    out.append(poly([(x0, 0), (6, -0 + 20), (6, 320), (x0, 340)], TAN_L, sw=5))
    out.append(poly([(x0 - 12, 26), (20, 40), (20, 300), (x0 - 12, 314)], TAN, opacity=0.6))
    out.append(circle(22, 180, 8, BRASS, sw=3))
    return svg(w, h, out)


def obj_hanger():
    out = [path("M60 6 Q72 6 72 16 Q72 24 60 26", sw=5, stroke=STEEL_D),
           path("M60 26 L10 50 Q4 54 12 55 L108 55 Q116 54 110 50 Z", "none", sw=5, stroke=IRON),
           path("M60 26 L12 52 L108 52 Z", "none", sw=2, stroke=STEEL_L),
           path("M54 28 Q60 22 66 28 Q60 34 54 28", "none", sw=3, stroke=IRON)]
    return svg(120, 60, out)


def obj_door():
    """The door swung open towards the room on its left hinges (the doorway's light is
    the exit glow, drawn over it)."""
    w, h = 560, 760
    ox, oy = 960 - w / 2, 560 - h / 2      # sprite origin in view pixels
    X = lambda x: x - ox
    Y = lambda y: y - oy
    out = [rect(X(DL), Y(DT), DR - DL, FY - DT, LAMP_L)]
    leaf = [(X(DL), Y(DT)), (X(DL - 130), Y(DT - 36)), (X(DL - 130), Y(DB + 36)), (X(DL), Y(DB))]
    out.append(poly(leaf, DARK, sw=5))
    out.append(poly([(X(DL - 18), Y(DT + 26)), (X(DL - 112), Y(DT)), (X(DL - 112), Y(DT + 300)), (X(DL - 18), Y(DT + 300))], DARK_L, sw=4))
    out.append(poly([(X(DL - 18), Y(DT + 340)), (X(DL - 112), Y(DT + 340)), (X(DL - 112), Y(DB)), (X(DL - 18), Y(DB - 24))], DARK_L, sw=4))
    out.append(line(X(DL - 124), Y(DT - 20), X(DL - 124), Y(DB + 20), sw=4, stroke=DARK_D))
    out.append(circle(X(DL - 110), Y(530), 12, BRASS, sw=4))
    return svg(w, h, out)


def obj_door_exit():
    """The open doorway full of warm light, with a glow spilling round it. It is drawn
    above the keyhole plate, which swings away with the door."""
    w, h = 480, 800
    ox, oy = 960 - w / 2, 560 - h / 2
    X = lambda x: x - ox
    Y = lambda y: y - oy
    defs = [radgrad("halo", w / 2, Y(560), 240, [(0, LAMP_LL, 0.9), (0.55, LAMP, 0.35), (1, LAMP, 0)]),
            lingrad("room", 0, Y(DT), 0, Y(FY), [(0, LAMP_LL), (0.7, LAMP_L), (1, LAMP)])]
    out = [rect(0, 0, w, h, "url(#halo)"),
           rect(X(DL), Y(DT), DR - DL, FY - DT, "url(#room)"),
           # a glimpse of the landing beyond: a far window and floor boards
           rect(X(DL + 90), Y(DT + 120), 100, 150, "#FFFFFF", opacity=0.7),
           line(X(DL + 140), Y(DT + 120), X(DL + 140), Y(DT + 270), sw=4, stroke=LAMP),
           poly([(X(DL), Y(FY)), (X(DR), Y(FY)), (X(DR - 40), Y(DB - 110)), (X(DL + 40), Y(DB - 110))], OCHRE_L, opacity=0.7),
           rect(X(DL), Y(DT), DR - DL, FY - DT, "none", sw=5)]
    return svg(w, h, out, defs)


def obj_door_puzzle():
    """The brass keyhole plate with the bit of the key on the far side filling the hole."""
    out = [rect(4, 4, 52, 72, BRASS, rx=16, sw=4),
           rect(10, 10, 40, 60, BRASS_L, rx=12, opacity=0.5),
           circle(30, 30, 10, SHADOW),
           poly([(24, 34), (36, 34), (40, 60), (20, 60)], SHADOW),
           rect(25, 26, 10, 30, IRON, rx=3),
           rect(27, 28, 4, 24, IRON_L, rx=2),
           circle(30, 6 + 2, 3, BRASS_D), circle(30, 72, 3, BRASS_D)]
    return svg(60, 80, out)


def obj_keyhole_light():
    """The keyhole empty, with light from the far side shining through."""
    w, h = 160, 180
    cx, cy = w / 2, h / 2
    defs = [radgrad("kl", cx, cy, 62, [(0, LAMP_LL, 0.95), (0.45, LAMP, 0.5), (1, LAMP, 0)])]
    X = lambda x: x + (w - 60) / 2
    Y = lambda y: y + (h - 80) / 2
    out = [circle(cx, cy, 62, "url(#kl)"),
           rect(X(4), Y(4), 52, 72, BRASS, rx=16, sw=4),
           rect(X(10), Y(10), 40, 60, BRASS_L, rx=12, opacity=0.5),
           circle(X(30), Y(30), 10, LAMP_LL, sw=2, stroke=BRASS_D),
           poly([(X(24), Y(34)), (X(36), Y(34)), (X(40), Y(60)), (X(20), Y(60))], LAMP_LL, sw=2, stroke=BRASS_D),
           circle(X(30), Y(8), 3, BRASS_D), circle(X(30), Y(72), 3, BRASS_D)]
    for a in range(0, 360, 45):
        import math
        r1, r2 = 44, 56
        out.append(line(cx + r1 * math.cos(math.radians(a)), cy + r1 * math.sin(math.radians(a)),
                        cx + r2 * math.cos(math.radians(a)), cy + r2 * math.sin(math.radians(a)),
                        sw=4, stroke=LAMP_LL, opacity=0.8))
    return svg(w, h, out, defs)


def obj_poster():
    """The poster's edge poking out through the gap under the door onto the floor."""
    out = [poly([(16, 20), (244, 20), (252, 40), (8, 40)], OCHRE_D, sw=3),
           poly([(8, 40), (252, 40), (258, 58), (2, 58)], CREAM, sw=4),
           poly([(20, 44), (240, 44), (244, 54), (16, 54)], OCHRE_L),
           poly([(96, 40), (150, 40), (156, 58), (92, 58)], DARK_L),
           rect(40, 46, 40, 6, RED, rx=3), rect(184, 46, 44, 6, RED, rx=3),
           ellipse(170, 50, 5, 4, TEAL), line(174, 50, 175, 42, sw=3, stroke=TEAL),
           line(8, 40, 252, 40, sw=3, stroke=SHADOW, opacity=0.6)]
    return svg(260, 60, out)
