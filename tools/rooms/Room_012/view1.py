# Point 1, the workbench wall: background and the objects' own looks.
import random
from svg import *
from common import *
from pieces import *

# The pegboard's hooks, left to right, top row first: number and tool.
HOOKS = [(1, "saw"), (2, "screwdriver"), (3, "hammer"), (4, "file"), (5, "chisel"),
         (6, "wrench"), (7, "drill"), (8, "pliers"), (9, "clamp")]


def bench():
    out = [ellipse(640, 888, 330, 16, OUT, op=0.35),
           rect(350, 730, 26, 156, BENCH_D, OUT, 4), rect(904, 730, 26, 156, BENCH_D, OUT, 4),
           rect(376, 830, 528, 16, BENCH_D, OUT, 3),
           rect(320, 716, 640, 34, BENCH_L, OUT, 5, rx=4), rect(326, 720, 628, 6, LAMP, op=0.45),
           rect(320, 750, 640, 16, BENCH, OUT, 3),
           # a vice at the right end of the bench
           rect(860, 680, 70, 38, STEEL, OUT, 4, rx=4), rect(846, 690, 20, 26, STEEL_D, OUT, 3),
           line(930, 700, 960, 700, OUT, 6), circle(962, 700, 8, STEEL_L, OUT, 2),
           # shavings and a rag
           ellipse(470, 716, 40, 6, DUST, op=0.6), path("M600,716 L620,700 L660,704 L676,716 Z", RRED_L, OUT, 2)]
    return out


def drill_press(guard_open=False):
    """The floor drill press, painted in the background; x, y in view pixels (centre 1400)."""
    cx = 1400
    out = [ellipse(cx, 888, 120, 14, OUT, op=0.35),
           rect(cx - 100, 850, 200, 34, STEEL_D, OUT, 4, rx=6),
           rect(cx + 20, 360, 34, 500, STEEL, OUT, 4), rect(cx + 26, 360, 8, 500, STEEL_L, op=0.5),
           rect(cx - 70, 660, 150, 22, STEEL_L, OUT, 4, rx=4),
           rect(cx - 80, 330, 170, 110, RRED, OUT, 5, rx=14), rect(cx - 70, 338, 150, 20, RRED_L, op=0.6),
           rect(cx - 60, 440, 40, 70, STEEL_D, OUT, 4),
           rect(cx - 46, 510, 12, 80, STEEL_L, OUT, 3),
           path("M%d,590 L%d,590 L%d,620 Z" % (cx - 46, cx - 34, cx - 40), STEEL_L, OUT, 2),
           # the feed handles
           line(cx + 90, 420, cx + 150, 380, OUT, 7), line(cx + 90, 420, cx + 150, 470, OUT, 7),
           circle(cx + 150, 380, 10, OAK, OUT, 3), circle(cx + 150, 470, 10, OAK, OUT, 3),
           circle(cx + 90, 420, 14, STEEL, OUT, 3)]
    if not guard_open:
        out += [rect(cx - 86, 470, 96, 84, "#BFC9CB", OUT, 4, rx=18, op=0.85),
                rect(cx - 72, 478, 12, 68, "#EEF3F2", rx=6, op=0.7),
                rect(cx - 86, 462, 96, 16, RRED, OUT, 3, rx=6)]
    return out


def archway():
    """The stone archway with the dim corridor beyond (what shows once the bars are cut)."""
    cx, top, bot, half = 1720, 350, 880, 120
    d = "M%d,%d L%d,%d C%d,%d %d,%d %d,%d L%d,%d Z" % (cx - half, bot, cx - half, top + 110, cx - half, top - 30,
                                                        cx + half, top - 30, cx + half, top + 110, cx + half, bot)
    out = [path(d.replace("Z", "") + " L%d,%d L%d,%d C%d,%d %d,%d %d,%d L%d,%d Z" % (
        cx + half + 40, bot, cx + half + 40, top + 100, cx + half + 40, top - 80,
        cx - half - 40, top - 80, cx - half - 40, top + 100, cx - half - 40, bot), "#6E6258", OUT, 5),
        path(d, "url(#corr)", OUT, 5)]
    # the corridor: floor lines converging, a far lamp
    out += [path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - half, bot, cx - 30, 640, cx + 30, 640, cx + half, bot), BENCH_D, op=0.9),
            line(cx - 60, 760, cx + 60, 760, OAK, 3), line(cx - 45, 700, cx + 45, 700, OAK, 3),
            rect(cx - 30, 520, 60, 120, OAK, op=0.8),
            circle(cx, 470, 40, "url(#farlamp)"), circle(cx, 470, 7, LAMP_L)]
    return out


def bg():
    defs = [glow("g1", 860, 320, 560), glow("g2", 1400, 260, 520), vig_def(),
            lin_grad("corr", 0, 350, 0, 880, [(0, "#2A2019"), (1, "#4A3526")]),
            rad_grad("farlamp", 1720, 470, 40, [(0, LAMP_L, 0.9), (1, LAMP, 0)])]
    out = brick_wall(0, 0, 1920, 880, 21)
    out += [rect(0, 0, 1920, 880, OAK, op=0.1)]
    # the cavity of the loose brick (the brick itself is an object)
    out += [rect(195, 775, 90, 50, HOLE, OUT, 3), rect(200, 780, 80, 12, OAK, op=0.6)]
    # the pegboard's frame shadow on the wall
    out += [rect(290, 242, 460, 300, OUT, op=0.3)]
    out += bench()
    out += drill_press()
    out += archway()
    out += ceiling(2)
    out += floor(880, 7)
    # the crate and the drill press's base stand on the floor
    out += crate_closed(1080, 860, 220, 180)
    out += [ellipse(1400, 888, 120, 14, OUT, op=0.35), rect(1300, 850, 200, 34, STEEL_D, OUT, 4, rx=6)]
    out += [path("M1600,880 L1840,880 L1800,1080 L1640,1080 Z", BENCH_D, op=0.6)]
    # oil can and a bucket of offcuts in the left corner
    out += [rect(60, 800, 90, 90, STEEL, OUT, 4, rx=6), ellipse(105, 800, 45, 12, STEEL_L, OUT, 3),
            line(70, 790, 60, 700, OUT, 4), line(140, 790, 150, 700, OUT, 4), path("M60,700 C80,680 130,680 150,700", "none", OUT, 4),
            rect(92, 760, 14, 60, BENCH_L, OUT, 2), rect(112, 770, 14, 50, BENCH_L, OUT, 2)]
    out += lamp(860, 76, 150, "g1") + lamp(1400, 76, 90, "g2")
    out += vignette()
    return doc(1920, 1080, out, defs, comment="Room 12, point 1: the workbench wall.")


def pegboard():
    w, h = 460, 300
    out = [rect(0, 0, w, h, "#A97F56", OUT, 6, rx=6), rect(8, 8, w - 16, h - 16, "none", BENCH_D, 3)]
    for yy in range(20, h - 10, 22):
        for xx in range(20, w - 10, 22):
            out.append(circle(xx, yy, 2.4, BENCH_D))
    # nine hooks: a row of five above a row of four
    slots = []
    for i in range(5):
        slots.append((18 + i * 86, 24))
    for i in range(4):
        slots.append((60 + i * 86, 160))
    for (n, name), (x, y) in zip(HOOKS, slots):
        out.append(rect(x, y, 80, 124, DUST, op=0.2, rx=6))
        out.append(digit_px(str(n), x + 40, y + 16, 24, OUT, 4))
        out.append(rect(x + 36, y + 32, 8, 10, STEEL_D, OUT, 1.5))
        out.append(shadow(name, x + 1, y + 40, 80))
        if name != "hammer":
            out.append(tool(name, x + 3, y + 38, 76))
    return doc(w, h, out, comment="Room 12: the pegboard: nine numbered hooks with tool shadows, "
               "the hammer's hook (3) empty.")


def brick():
    return doc(90, 50, [rect(2, 2, 86, 46, RRED, OUT, 3, rx=3), rect(6, 6, 78, 8, RRED_L, op=0.7),
                        path("M20,30 L34,36 L30,44", "none", RRED_D, 3), rect(0, 0, 90, 50, "none", LAMP, 2, op=0.4)],
               comment="Room 12: the loose brick.")


def disc(size=50):
    s = size / 50.0
    body = [circle(25, 25, 23, STEEL_L, OUT, 3), circle(25, 25, 16, "none", STEEL, 3),
            circle(25, 25, 6, HOLE, OUT, 2)]
    for k in range(8):
        import math
        a = math.radians(k * 45)
        body.append(line(25 + 9 * math.cos(a), 25 + 9 * math.sin(a), 25 + 21 * math.cos(a), 25 + 21 * math.sin(a), STEEL, 1.5))
    return g(body, "scale(%s)" % f(s))


def lockbox(open_):
    out = [ellipse(80, 96, 76, 6, OUT, op=0.35)]
    if open_:
        out += [path("M10,36 L26,4 L134,4 L150,36 Z", STEEL, OUT, 4),
                rect(8, 34, 144, 60, STEEL_D, OUT, 4, rx=4), rect(16, 38, 128, 24, HOLE, op=0.8)]
    else:
        out += [rect(8, 20, 144, 74, STEEL_D, OUT, 4, rx=5), rect(8, 20, 144, 18, STEEL, OUT, 3, rx=4),
                circle(80, 60, 12, STEEL_L, OUT, 3), rect(77, 60, 6, 14, HOLE),
                path("M98,50 L110,50 L110,70 L98,70 Z", LAMP, OUT, 1.5), digit_px("9", 104, 60, 14, OUT, 2)]
    for x in (16, 144):
        out.append(circle(x, 88, 4, STEEL_L, OUT, 1.5))
    return doc(160, 100, out, comment="Room 12: the lock box, %s." % ("open" if open_ else "closed"))


def grinder_small():
    return doc(90, 50, [g(grinder_body(False, False), "translate(-4,-6) scale(0.38)")], comment="Room 12: the grinder in the lock box.")


def grinder_body(disc_on, battery_on):
    """An angle grinder seen from the side in a 256 x 160 box."""
    out = [rect(60, 60, 140, 52, RUST, OUT, 5, rx=22), rect(70, 66, 110, 10, LAMP, op=0.5),
           rect(180, 54, 40, 64, OAK, OUT, 5, rx=10),
           path("M40,58 L70,58 L70,114 L40,114 Z", STEEL, OUT, 5), rect(44, 114, 22, 18, STEEL_D, OUT, 4),
           rect(100, 30, 24, 34, OAK, OUT, 4, rx=8)]
    if disc_on:
        out += [ellipse(54, 138, 50, 10, STEEL_L, OUT, 4), ellipse(54, 138, 12, 3, HOLE)]
    if battery_on:
        out += [rect(210, 50, 40, 72, RRED, OUT, 5, rx=6), rect(216, 58, 28, 10, LAMP, OUT, 2)]
    else:
        out += [rect(214, 62, 10, 48, HOLE, op=0.8)]
    return out


def crate_broken():
    x, y, w, h = 0, 0, 220, 180
    out = [rect(8, h - 16, w - 4, 14, OUT, op=0.35),
           rect(6, 40, w - 12, h - 46, HOLE, OUT, 4), rect(6, 40, w - 12, h - 46, OAK, op=0.5),
           rect(6, 120, w - 12, 54, RUST, OUT, 4), line(10, 148, 210, 148, RUST_D, 3),
           path("M6,40 L40,40 L54,64 L30,78 L22,120 L6,120 Z", RUST, OUT, 4),
           path("M214,40 L176,40 L168,70 L190,86 L196,120 L214,120 Z", RUST, OUT, 4),
           rect(6, 40, 22, 134, BENCH, OUT, 4), rect(192, 40, 22, 134, BENCH, OUT, 4),
           path("M40,30 L110,6 L118,20 L52,44 Z", RUST_D, OUT, 3), path("M130,24 L200,14 L196,30 L132,38 Z", RUST_D, OUT, 3),
           # packing straw
           path("M40,116 C70,104 100,118 130,106 C150,100 170,112 184,104", "none", LAMP, 4),
           path("M34,110 C60,98 92,112 120,100 C146,92 168,106 188,96", "none", DUST_D, 3),
           circle(17, 60, 4, STEEL_D, OUT, 1.5), circle(203, 60, 4, STEEL_D, OUT, 1.5)]
    return doc(220, 180, out, comment="Room 12: the crate smashed open.")


def battery_small():
    return doc(60, 50, [rect(8, 8, 44, 36, RRED, OUT, 3, rx=5), rect(14, 14, 32, 8, LAMP, OUT, 1.5),
                        rect(20, 2, 20, 8, STEEL_D, OUT, 2)], comment="Room 12: the battery pack in the crate.")


def machine_open():
    """The drill press with its guard swung aside, over the painted press (centre 1400,480)."""
    # canvas 180 x 400 centred at view px (1400, 620)
    out = [path("M1,38 L112,38 L112,150 L1,150 Z", STEEL_D, OUT, 3),
           path("M8,132 L20,124 L30,134 L44,122 L58,134 L72,124 L90,136", "none", STEEL_L, 2),
           # the spindle and bit, which the plate would hide
           rect(30, 20, 40, 70, STEEL_D, OUT, 4), rect(44, 90, 12, 80, STEEL_L, OUT, 3),
           path("M44,170 L56,170 L50,200 Z", STEEL_L, OUT, 2)]
    out += [path("M118,70 L176,52 L178,140 L120,150 Z", "#BFC9CB", OUT, 4),
            path("M128,76 L138,73 L140,144 L130,146 Z", "#EEF3F2", op=0.7),
            path("M114,60 L176,42 L178,56 L116,74 Z", RRED, OUT, 3),
            ellipse(60, 236, 44, 8, STEEL_L, op=0.8), path("M30,236 L40,230 L48,238 L60,228 L70,238 L84,232", "none", STEEL, 2)]
    return doc(180, 400, out, comment="Room 12: the drill press, its guard swung aside.")


def bars():
    cx, w, h = 130, 260, 500
    out = []
    for i in range(7):
        x = 14 + i * 38
        out += [rect(x, 6, 14, h - 12, STEEL_D, OUT, 3, rx=6), rect(x + 3, 6, 4, h - 12, STEEL_L, op=0.5)]
    out += [rect(4, 60, w - 8, 20, STEEL, OUT, 3, rx=4), rect(4, 300, w - 8, 20, STEEL, OUT, 3, rx=4),
            rect(4, h - 30, w - 8, 20, STEEL, OUT, 3, rx=4),
            ellipse(60, 310, 20, 10, RUST, op=0.5), ellipse(200, 70, 18, 8, RUST, op=0.5)]
    return doc(w, h, out, comment="Room 12: iron bars across the archway.")


def to_exit():
    pts = [(110, 130), (170, 220), (135, 220), (135, 330), (85, 330), (85, 220), (50, 220)]
    return doc(220, 460, [poly(pts, LAMP, OUT, 4, op=0.75), poly(pts, "none", LAMP_L, 2, op=0.6)],
               comment="Room 12: the faint arrow into the corridor.")


def register(add):
    add("rooms/Room_012/bg_p1.svg", bg)
    add("rooms/Room_012/obj_Pegboard.svg", pegboard)
    add("rooms/Room_012/obj_Brick.svg", brick)
    add("rooms/Room_012/obj_Disc.svg", lambda: doc(50, 50, [disc()], comment="Room 12: the cutting disc in the cavity."))
    add("rooms/Room_012/obj_LockBox.svg", lambda: lockbox(False))
    add("rooms/Room_012/obj_LockBox__LockBox_open.svg", lambda: lockbox(True))
    add("rooms/Room_012/obj_Grinder.svg", grinder_small)
    add("rooms/Room_012/obj_WoodBox.svg", crate_broken)
    add("rooms/Room_012/obj_Battery.svg", battery_small)
    add("rooms/Room_012/obj_Machine.svg", machine_open)
    add("rooms/Room_012/obj_Passage2.svg", bars)
    add("rooms/Room_012/obj_Passage2__ToExit.svg", to_exit)
