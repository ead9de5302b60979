# Point 1, attic east behind the bookcase: the sewing table with its machine and oil lamp,
# the fabric chest with a 5 beside its keyhole, the sagging floorboards.
import random
from svg import *
from common import *

FLOOR = 900


def digit5(x, y, s, colour, sw):
    """A "5" drawn as a stroke path, s = height."""
    w = s * 0.6
    d = "M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % tuple(f(float(v)) for v in (
        x + w, y, x, y, x, y + s * 0.45,
        x + w * 0.4, y + s * 0.32, x + w * 1.05, y + s * 0.45, x + w, y + s * 0.72,
        x + w * 0.95, y + s * 1.02, x + w * 0.2, y + s * 1.05, x - w * 0.05, y + s * 0.85))
    return path(d, "none", colour, sw)


def shelf_of_cloth():
    rnd = random.Random(3)
    out = [rect(1440, 330, 420, 18, PINE, OUT, 3)]
    for x in (1470, 1830):
        out.append(poly([(x - 8, 348), (x + 8, 348), (x + 8, 380), (x - 8, 360)], PINE_D, OUT, 2))
    cols = ["#7A3B33", CLOTH, "#5E6A4A", "#8A6A8A", "#B07A4A", CLOTH_L, "#4E5E72"]
    x = 1460
    while x < 1840:
        w = rnd.randint(44, 70)
        col = cols[rnd.randrange(len(cols))]
        out.append(rect(x, 250, w - 4, 80, col, OUT, 2, rx=8))
        out.append(ellipse(x + (w - 4) / 2, 290, (w - 4) / 2 - 4, 8, OUT, op=0.15))
        x += w
    return out


def sewing_table():
    out = [ellipse(660, FLOOR + 10, 380, 20, OUT, op=0.45)]
    # iron treadle frame
    for x in (360, 940):
        out += [rect(x - 12, 760, 24, FLOOR - 760, IRON_D, OUT, 3),
                circle(x, 830, 34, "none", IRON_D, 8)]
    out += [path("M360,800 C480,760 560,880 660,840 C760,800 840,880 940,800", "none", IRON_D, 8),
            rect(520, 868, 280, 18, IRON, OUT, 3, rx=4),
            circle(900, 830, 44, "none", IRON, 6)]
    # the table top
    out += [rect(300, 740, 720, 26, PINE_L, OUT, 4, rx=4), rect(310, 766, 700, 14, PINE_D, OUT, 3)]
    # the machine: arm, head, wheel, with the base cavity below (the plate is the object)
    out += [rect(486, 660, 248, 82, "#2A1E16", OUT, 4, rx=6),
            rect(496, 668, 228, 66, HOLE),
            line(510, 700, 710, 700, "#3A2A1E", 3),
            rect(660, 520, 52, 142, "#2A2420", OUT, 4, rx=10),
            rect(500, 512, 212, 52, "#2A2420", OUT, 4, rx=18),
            rect(494, 520, 52, 108, "#2A2420", OUT, 4, rx=8),
            line(520, 628, 520, 652, IRON_L, 4),
            rect(512, 640, 16, 8, IRON_L, OUT, 1.5),
            path("M520,530 C580,522 640,522 690,540", "none", BRASS, 4),
            path("M560,548 C600,540 640,540 680,552", "none", BRASS_D, 3),
            circle(742, 560, 36, IRON, OUT, 4), circle(742, 560, 10, BRASS, OUT, 2),
            rect(596, 496, 12, 18, CLOTH_L, OUT, 2), rect(592, 490, 20, 8, PINE, OUT, 2)]
    # the oil lamp and scissors on the table
    out += [ellipse(880, 738, 40, 10, BRASS_D, OUT, 3),
            path("M850,736 C840,700 920,700 910,736 Z", BRASS, OUT, 3),
            rect(868, 688, 24, 16, BRASS_D, OUT, 2),
            path("M864,690 C852,650 860,610 872,596 L888,596 C900,610 908,650 896,690 Z",
                 "#F6E6C0", OUT, 3, op=0.4),
            star_flame(880, 640, 34, FLAME, OUT, 2),
            path("M330,736 L380,716 M330,716 L380,736", "none", IRON_L, 4),
            circle(326, 740, 7, "none", IRON_L, 3), circle(326, 712, 7, "none", IRON_L, 3),
            ellipse(960, 728, 18, 10, "#7A3B33", OUT, 2), rect(952, 716, 16, 14, "#7A3B33", OUT, 2)]
    return out


def chest():
    out = [ellipse(1260, 944, 170, 14, OUT, op=0.45),
           rect(1110, 790, 300, 150, PINE_D, OUT, 4, rx=6),
           rect(1100, 772, 320, 36, PINE, OUT, 4, rx=8),
           line(1110, 808, 1410, 808, OUT, 2, op=0.5)]
    for x in (1150, 1370):
        out.append(rect(x - 10, 772, 20, 168, IRON, OUT, 2))
    out += [rect(1240, 820, 40, 52, BRASS, OUT, 3, rx=6),
            circle(1260, 838, 6, OUT), poly([(1256, 840), (1264, 840), (1262, 858), (1258, 858)], OUT),
            digit5(1296, 826, 34, "#2A1E16", 5)]
    return out


def rotten_floor():
    out = [rect(720, 930, 320, 100, "#4A3020", OUT, 2)]
    for k in range(3):
        y = 930 + k * 34
        out.append(rect(722, y + 1, 316, 30, "#50341F" if k % 2 else "#4A2F1D"))
        out.append(line(730, y + 31, 1030, y + 31, FLAME, 3, op=0.6))
        out.append(line(730, y + 31, 1030, y + 31, AMBER, 8, op=0.18))
    out += [ellipse(880, 980, 170, 60, AMBER, op=0.08),
            path("M780,948 L800,958 L830,950", "none", OUT, 2),
            path("M960,990 L990,980 L1010,992", "none", OUT, 2)]
    return out


def dress_form():
    return [line(1660, 560, 1660, 880, IRON_D, 8), path("M1610,886 L1660,870 L1710,886", "none", IRON_D, 8),
            path("M1600,340 C1580,400 1620,440 1610,480 C1600,520 1600,560 1620,580 L1700,580 "
                 "C1720,560 1720,520 1710,480 C1700,440 1740,400 1720,340 C1700,320 1620,320 1600,340 Z",
                 CLOTH, OUT, 4),
            path("M1620,420 C1650,440 1680,440 1706,420", "none", CLOTH_D, 3),
            rect(1645, 304, 30, 30, PINE, OUT, 3, rx=6),
            line(1612, 360, 1700, 500, "#7A3B33", 6), circle(1640, 400, 4, BRASS)]


def bg_p1():
    defs, body = [], []
    body += roof(200, 700)
    body += plank_wall(0, 200, W, FLOOR, base="#5C3F2A", alt="#52381F", seed=9)
    body += tie_beam(190)
    body += post(130, 230, FLOOR) + post(1900, 230, FLOOR)
    body += shelf_of_cloth()
    # a pattern pinned to the wall, spools on pegs
    body += [poly([(260, 300), (420, 290), (430, 470), (250, 480)], CLOTH_L, OUT, 3, op=0.9),
             path("M280,330 L400,320 L410,450 L275,456 Z", "none", CLOTH_D, 2, dash="8 6"),
             circle(268, 306, 5, IRON_L), circle(414, 298, 5, IRON_L)]
    for i, col in enumerate(["#7A3B33", "#4E5E72", CLOTH, "#B07A4A"]):
        x = 1000 + i * 60
        body += [line(x, 420, x, 440, PINE_D, 6), rect(x - 14, 440, 28, 34, col, OUT, 2, rx=3),
                 rect(x - 18, 436, 36, 8, PINE, OUT, 2), rect(x - 18, 470, 36, 8, PINE, OUT, 2)]
    body += floorboards(FLOOR, base="#5A3A23", alt="#52351F", seed=10)
    body += rotten_floor()
    body += dress_form()
    body += sewing_table()
    body += chest()
    gd, gc = glow(880, 640, 560, AMBER, 0.42, "lamp")
    defs.append(gd)
    body.append(gc)
    gd, gc = shade("shade1", 880, 620, 1400, 0.42)
    defs.append(gd)
    body.append(gc)
    body += cobweb(130, 230, 80)
    return doc(W, H, body, defs, comment="Room 5, point 1: attic east by the oil lamp.")


def obj_machine():
    body = [rect(0, 80, 240, 80, "#2A2420", OUT, 4, rx=6),
            rect(10, 90, 220, 60, "#332B26", OUT, 2, rx=4),
            path("M30,120 C80,108 160,108 210,120", "none", BRASS, 4),
            path("M60,134 C100,126 140,126 180,134", "none", BRASS_D, 3)]
    for x, y in ((22, 96), (218, 96), (22, 144), (218, 144)):
        body += [circle(x, y, 6, BRASS_L, OUT, 2), line(x - 4, y, x + 4, y, OUT, 2)]
    return doc(240, 160, body, comment="Machine: the sewing machine's base plate, screwed on.")


def obj_key05():
    body = [circle(12, 15, 10, "none", IRON_L, 4), rect(20, 13, 40, 4, IRON_L, OUT, 1),
            rect(52, 17, 4, 7, IRON_L), rect(60, 17, 4, 9, IRON_L),
            digit5(8, 9, 12, BRASS_L, 2)]
    return doc(70, 30, body, comment="Key05: the small iron key in the machine's base.")


def obj_break01():
    body = [rect(0, 0, 320, 100, "#3A2616", OUT, 3),
            poly([(0, 0), (150, 0), (170, 40), (150, 100), (0, 100)], "#4E321E", OUT, 3),
            poly([(180, 0), (320, 0), (320, 100), (176, 100), (196, 46)], "#4A2F1C", OUT, 3),
            path("M150,0 L176,20 L164,44 L186,70 L150,100", "none", FLAME, 3, op=0.8),
            path("M20,34 L140,36 M20,68 L146,70 M200,34 L316,32 M196,68 L316,70", "none", OUT, 2),
            path("M120,8 L136,22 M214,80 L230,92", "none", PINE_L, 3)]
    return doc(320, 100, body, comment="Break_01: the floorboards split and sagging.")


def obj_break01_open():
    gid = "below"
    defs = [lin_grad(gid, 0, 0, 0, 110, [(0, "#120D0A", 1), (1, "#6A4426", 1)])]
    hole = [(10, 8), (60, 0), (120, 10), (190, 2), (260, 12), (330, 4), (334, 60), (326, 104),
            (250, 110), (170, 100), (90, 110), (8, 100), (2, 56)]
    body = [poly([(x, y) for x, y in hole], "url(#%s)" % gid, OUT, 4)]
    for k in range(3):
        y = 38 + k * 24
        body += [rect(70 - k * 6, y, 200 + k * 12, 14, PINE if k % 2 == 0 else PINE_L, OUT, 2),
                 rect(70 - k * 6, y + 14, 200 + k * 12, 8, "#3A2616")]
    body += [line(60, 36, 44, 104, BEAM, 8), line(280, 36, 296, 104, BEAM, 8),
             poly([(0, 0), (340, 0), (340, 10), (0, 14)], PINE_D, OUT, 2),
             ellipse(170, 100, 120, 16, AMBER, op=0.25)]
    return doc(340, 110, body, defs, comment="Break_01_open: the hole in the floor, stairs going down.")


def obj_chest():
    # 320 x 270 round the chest's centre (screen 1260, 860): the lid thrown back over the
    # wall, the cloth-filled inside seen from above, the front over the closed chest.
    body = [ellipse(160, 222, 170, 14, OUT, op=0.4),
            poly([(18, 6), (302, 6), (312, 62), (8, 62)], PINE, OUT, 4),
            rect(40, 16, 240, 36, PINE_D, op=0.5),
            rect(36, 6, 20, 56, IRON, OUT, 2), rect(264, 6, 20, 56, IRON, OUT, 2),
            rect(6, 60, 308, 90, "#2E2119", OUT, 4, rx=4),
            rect(16, 70, 92, 74, "#7A3B33", OUT, 2, rx=10), rect(104, 72, 108, 72, CLOTH, OUT, 2, rx=10),
            rect(206, 70, 98, 74, "#4E5E72", OUT, 2, rx=10),
            path("M24,100 C50,92 80,92 104,100 M214,96 C240,88 270,88 298,96", "none", OUT, 2, op=0.35),
            rect(10, 146, 300, 72, PINE_D, OUT, 4, rx=6),
            rect(40, 146, 20, 72, IRON, OUT, 2), rect(260, 146, 20, 72, IRON, OUT, 2),
            rect(140, 152, 40, 46, BRASS, OUT, 3, rx=6), circle(160, 168, 6, OUT),
            digit5(196, 160, 32, "#2A1E16", 5)]
    return doc(320, 270, body, comment="Chest: the fabric chest with its lid up.")


def obj_chalk():
    body = [path("M10,46 C6,24 16,14 30,12 C44,14 54,24 50,46 Z", "#E8E0D0", OUT, 3),
            path("M20,14 L30,4 L40,14", "none", "#7A3B33", 3), circle(30, 30, 6, "#FFFFFF", op=0.7)]
    return doc(60, 50, body, comment="Chalk: the bag of tailor's chalk.")


def obj_pathsketch():
    body = [poly([(6, 10), (74, 4), (78, 42), (4, 46)], "#B8875A", OUT, 2),
            circle(24, 14, 4, "#3A2A20"), line(24, 18, 24, 34, "#3A2A20", 1.5),
            line(24, 36, 56, 36, "#3A2A20", 1.5), circle(58, 36, 3, "none", "#3A2A20", 1.5)]
    return doc(80, 50, body, comment="PathSketch: a scrap of pattern paper.")


def register(add):
    add("rooms/Room_005/bg_p1.svg", bg_p1)
    add("rooms/Room_005/arrow_left.svg", lambda: arrow_button("left"))
    add("rooms/Room_005/obj_Machine.svg", obj_machine)
    add("rooms/Room_005/obj_Key05.svg", obj_key05)
    add("rooms/Room_005/obj_Break_01.svg", obj_break01)
    add("rooms/Room_005/obj_Break_01__Break_01_open.svg", obj_break01_open)
    add("rooms/Room_005/obj_Stairs.svg",
        lambda: faint_arrow(120, 120, 180, "Stairs: a faint arrow down the stairs."))
    add("rooms/Room_005/obj_Chest.svg", obj_chest)
    add("rooms/Room_005/obj_Chalk.svg", obj_chalk)
    add("rooms/Room_005/obj_PathSketch.svg", obj_pathsketch)
