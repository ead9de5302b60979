# Point 2, the landing below the attic: the stairs going up, a bare bulb, the exit door
# in its brass keypad lock.
import random
from svg import *
from common import *
from view1 import digit5

FLOOR = 850


def plaster_wall():
    rnd = random.Random(21)
    out = [rect(0, 0, W, FLOOR, "#7A6450")]
    for _ in range(26):
        x, y = rnd.randint(0, W), rnd.randint(40, 560)
        out.append(ellipse(x, y, rnd.randint(30, 90), rnd.randint(14, 40), "#846C56", op=0.45))
    # wainscot of old pine
    out += [rect(0, 560, W, FLOOR - 560, PINE_D), rect(0, 552, W, 18, PINE, OUT, 3)]
    for x in range(0, W, 120):
        out.append(rect(x + 14, 590, 92, 230, "none", OUT, 2, op=0.35))
    out += [rect(0, FLOOR - 30, W, 30, BEAM, OUT, 3), rect(0, 0, W, 36, BEAM, OUT, 3)]
    return out


def stairs():
    out = [poly([(0, 120), (380, 120), (480, FLOOR), (0, FLOOR)], "#3A281D")]
    n = 11
    for i in range(n):
        y = FLOOR - (i + 1) * 62
        x = 470 - i * 38
        out += [rect(0, y, x, 18, PINE_L, OUT, 3),              # tread
                rect(0, y + 18, x - 6, 44, PINE_D, OUT, 2)]     # riser
    out += [poly([(470, FLOOR), (520, FLOOR), (90, 60), (40, 60)], BEAM, OUT, 4),   # stringer
            line(560, 720, 120, 40, PINE, 12), line(560, 720, 120, 40, OUT, 2, op=0.5)]
    for i in range(8):
        x = 540 - i * 52
        y = 700 - i * 82
        out.append(line(x, y, x - 8, y + 130, PINE_D, 8))
    out += [rect(548, 700, 24, FLOOR - 700, BEAM, OUT, 3), circle(560, 696, 16, PINE, OUT, 3),
            poly([(0, 0), (400, 0), (380, 120), (0, 120)], "#1E1713", op=0.5)]
    return out


def door_frame():
    return [rect(960, 250, 340, 600, BEAM, OUT, 4),
            rect(984, 270, 292, 582, "#2A1E16"),
            rect(950, 236, 360, 26, PINE, OUT, 4, rx=3),
            rect(990, 840, 280, 14, "#2A1E16")]


def bulb():
    return [line(760, 36, 760, 200, OUT, 4), rect(748, 196, 24, 26, IRON, OUT, 2),
            circle(760, 240, 24, FLAME, OUT, 3), circle(754, 234, 8, "#FFF8E0")]


def furniture():
    out = [rect(1500, 430, 200, 150, PINE_D, OUT, 5),      # a wordless framed picture
           rect(1516, 446, 168, 118, "#5E6A4A"),
           poly([(1516, 564), (1580, 490), (1630, 540), (1660, 510), (1684, 564)], "#46523E"),
           circle(1640, 480, 14, AMBER, op=0.8)]
    out += [rect(1560, 680, 220, 20, PINE_L, OUT, 3, rx=3), rect(1575, 700, 18, 150, PINE_D, OUT, 2),
            rect(1747, 700, 18, 150, PINE_D, OUT, 2), rect(1590, 610, 40, 70, "#7A3B33", OUT, 2, rx=8),
            path("M1610,610 C1590,560 1630,540 1650,580", "none", "#5E6A4A", 6),
            rect(1680, 660, 60, 20, CLOTH_L, OUT, 2)]
    # a coat on its peg beside the door
    out += [rect(1372, 300, 16, 16, IRON, OUT, 2, rx=3),
            path("M1380,318 C1350,322 1334,340 1330,372 L1324,560 L1436,560 L1430,372 "
                 "C1426,340 1410,322 1380,318 Z", "#5A4030", OUT, 3),
            path("M1380,318 L1360,380 L1380,420 L1400,380 Z", "#3E2C22", OUT, 2),
            line(1380, 420, 1380, 556, OUT, 2, op=0.5),
            circle(1390, 450, 4, BRASS), circle(1390, 500, 4, BRASS),
            rect(1340, 470, 28, 6, OUT, op=0.35), rect(1396, 470, 28, 6, OUT, op=0.35)]
    return out


def bg_p2():
    defs, body = [], []
    body += plaster_wall()
    body += floorboards(FLOOR, base="#5A3A23", alt="#50331E", seed=22)
    body += [poly([(700, 1080), (820, FLOOR + 10), (1440, FLOOR + 10), (1560, 1080)], "#6A3030", OUT, 3),
             poly([(730, 1080), (840, FLOOR + 24), (1420, FLOOR + 24), (1530, 1080)], "none", BRASS_D, 3)]
    body += stairs()
    body += door_frame()
    body += furniture()
    body += bulb()
    gd, gc = glow(760, 250, 700, FLAME, 0.38, "bulb")
    defs.append(gd)
    body.append(gc)
    gd, gc = shade("shade2", 900, 480, 1350, 0.4)
    defs.append(gd)
    body.append(gc)
    return doc(W, H, body, defs, comment="Room 5, point 2: the landing under a bare bulb.")


def door_panels(x0, y0, w, h):
    out = []
    for (px, py, pw, ph) in ((22, 30, 88, 200), (150, 30, 88, 200), (22, 290, 88, 230), (150, 290, 88, 230)):
        out += [rect(x0 + px * w / 260, y0 + py, pw * w / 260, ph, "none", OUT, 3, op=0.5),
                rect(x0 + px * w / 260 + 8, y0 + py + 8, pw * w / 260 - 16, ph - 16, PINE_L, op=0.25)]
    return out


def obj_doorlock():
    body = [rect(0, 0, 260, 560, PINE, OUT, 4)] + door_panels(0, 0, 260, 560)
    body += [rect(176, 196, 70, 110, BRASS, OUT, 3, rx=8), rect(184, 204, 54, 20, "#2A1E16", OUT, 2)]
    for r in range(3):
        for c in range(3):
            body.append(rect(186 + c * 18, 232 + r * 22, 14, 16, BRASS_L, OUT, 1.5, rx=3))
    body += [circle(212, 330, 12, BRASS, OUT, 3), rect(196, 326, 40, 8, BRASS_D, OUT, 2, rx=4)]
    return doc(260, 560, body, comment="DoorLock: the closed door with its brass keypad.")


def obj_door():
    gid = "corr"
    defs = [lin_grad(gid, 0, 0, 0, 560, [(0, "#241A13", 1), (1, "#5A3A22", 1)])]
    body = [rect(0, 0, 260, 560, "url(#%s)" % gid, OUT, 4),
            poly([(110, 120), (170, 120), (200, 560), (70, 560)], AMBER, op=0.18),
            rect(120, 150, 40, 90, FLAME, op=0.35, rx=4),
            poly([(0, 0), (70, 40), (70, 530), (0, 560)], PINE_D, OUT, 3),
            circle(58, 300, 9, BRASS, OUT, 2)]
    return doc(260, 560, body, defs, comment="Door: the door standing open onto a dim corridor.")


def obj_door_exit():
    gid = "exitglow"
    defs = [rad_grad(gid, 130, 280, 320, [(0, FLAME, 0.55), (0.6, AMBER, 0.3), (1, AMBER, 0)])]
    body = [rect(0, 0, 260, 560, "url(#%s)" % gid), rect(4, 4, 252, 552, "none", FLAME, 6, op=0.7)]
    return doc(260, 560, body, defs, comment="Exit: the glow of the way out.")


def register(add):
    add("rooms/Room_005/bg_p2.svg", bg_p2)
    add("rooms/Room_005/obj_StairsUp.svg",
        lambda: faint_arrow(160, 160, -30, "StairsUp: a faint arrow up the stairs."))
    add("rooms/Room_005/obj_DoorLock.svg", obj_doorlock)
    add("rooms/Room_005/obj_Door.svg", obj_door)
    add("rooms/Room_005/obj_Door__Exit.svg", obj_door_exit)
