# Point 0, the workshop entrance: background and the objects' own looks.
import random
from svg import *
from common import *
from pieces import *


def desk_closed():
    x0, x1 = 690, 1030
    out = [ellipse(860, 886, 200, 14, OUT, op=0.35),
           rect(702, 700, 20, 184, BENCH_D, OUT, 4), rect(998, 700, 20, 184, BENCH_D, OUT, 4),
           rect(722, 790, 276, 14, BENCH_D, OUT, 3),
           rect(748, 700, 224, 82, BENCH, OUT, 4),
           rect(752, 704, 216, 74, BENCH_L, OUT, 3, rx=3),
           rect(836, 734, 48, 12, STEEL_L, OUT, 3, rx=5),
           rect(x0, 676, x1 - x0, 26, BENCH_L, OUT, 5, rx=4),
           rect(x0 + 6, 680, x1 - x0 - 12, 5, LAMP, op=0.5)]
    # things on the desk: papers, a mug, a small lamp
    out += [poly([(730, 676), (820, 676), (826, 668), (738, 664)], DUST, OUT, 2),
            line(748, 668, 806, 670, DUST_D, 2),
            rect(930, 640, 30, 36, STEEL_L, OUT, 3, rx=4), path("M960,648 C974,648 974,666 960,666", "none", OUT, 4),
            rect(870, 664, 50, 12, OAK, OUT, 3), line(895, 664, 875, 600, OUT, 5),
            path("M855,602 L895,590 L902,616 L868,626 Z", RUST, OUT, 3)]
    return out


def cabinet_closed():
    x, y, w, h = 1540, 460, 240, 400
    out = [rect(x + 10, y + h - 4, w, 18, OUT, op=0.35),
           rect(x, y, w, h, STEEL, OUT, 5, rx=6),
           rect(x + 10, y + 10, w / 2 - 14, h - 40, STEEL_L, OUT, 3, rx=4),
           rect(x + w / 2 + 4, y + 10, w / 2 - 14, h - 40, STEEL_L, OUT, 3, rx=4),
           rect(x + w / 2 - 14, y + 170, 8, 50, OAK, OUT, 2, rx=3),
           rect(x + w / 2 + 6, y + 170, 8, 50, OAK, OUT, 2, rx=3)]
    for side in (x + 30, x + w / 2 + 24):
        for k in range(5):
            out.append(rect(side, y + 40 + k * 14, 70, 6, STEEL_D, rx=3))
    out += [ellipse(x + 60, y + 300, 26, 40, RUST, op=0.35), ellipse(x + 190, y + 110, 18, 24, RUST, op=0.3),
            rect(x + 4, y + h - 30, w - 8, 26, STEEL_D, OUT, 3)]
    return out


def bg():
    rnd = random.Random(120)
    defs = [glow("g1", 560, 300, 520), glow("g2", 1000, 260, 560), vig_def()]
    out = brick_wall(0, 0, 1920, 880, 12)
    out += [rect(0, 0, 1920, 880, OAK, op=0.12)]
    # the plastered patch where the poster hangs (and the key is taped behind it)
    out += [rect(1120, 220, 280, 360, WALL_L, OUT, 3, rx=8, op=0.9),
            rect(1130, 230, 260, 340, DUST_D, op=0.12)]
    # left: a shelf of tins and jars, a coil of rope, an old saw
    out += [rect(60, 360, 460, 18, BENCH_L, OUT, 4), path("M80,378 L110,420 L80,420 Z", OAK, OUT, 3),
            path("M500,378 L470,420 L500,420 Z", OAK, OUT, 3)]
    xx = 80
    for c, wdt, hgt in ((RUST, 56, 70), (STEEL_L, 44, 54), (RRED, 60, 84), (LAMP, 40, 50), (STEEL, 70, 62), (RUST_D, 50, 76)):
        out += [rect(xx, 360 - hgt, wdt, hgt, c, OUT, 3, rx=4), rect(xx, 360 - hgt + 10, wdt, 8, OUT, op=0.25)]
        xx += wdt + 16
    out += [circle(180, 540, 60, "none", RUST_D, 14), circle(180, 540, 60, "none", OUT, 2),
            circle(180, 540, 44, "none", RUST, 8), line(180, 470, 180, 440, OUT, 4), circle(180, 436, 7, STEEL, OUT, 2)]
    out.append(tool("saw", 300, 450, 150, rot=-12))
    # right edge: a water pipe running down the wall with a valve wheel
    out += [rect(1850, 110, 34, 780, STEEL_D, OUT, 3), rect(1854, 110, 8, 780, STEEL_L, op=0.4),
            rect(1840, 300, 54, 22, STEEL, OUT, 3), rect(1840, 640, 54, 22, STEEL, OUT, 3),
            circle(1867, 470, 34, "none", RRED, 8), circle(1867, 470, 34, "none", OUT, 2), circle(1867, 470, 8, STEEL, OUT, 2)]
    # a fuse box and a wall clock between desk and poster
    out += [rect(1420, 300, 70, 100, STEEL, OUT, 4, rx=4), rect(1432, 314, 46, 30, STEEL_D, OUT, 2),
            line(1455, 400, 1455, 470, OUT, 4),
            circle(800, 300, 50, DUST, OUT, 5), circle(800, 300, 40, "none", DUST_D, 2),
            line(800, 300, 800, 268, OUT, 5), line(800, 300, 824, 312, OUT, 4), circle(800, 300, 5, OUT)]
    out += ceiling(1)
    out += floor(880, 5)
    out += [ellipse(1180, 960, 160, 26, OUT, op=0.35), ellipse(1160, 956, 90, 14, OAK, op=0.4)]
    out += desk_closed()
    out += cabinet_closed()
    # a sawhorse with a plank in the back-left corner
    out += [path("M560,880 L600,760 L620,760 L590,880 Z", BENCH, OUT, 3), path("M700,880 L660,760 L640,760 L670,880 Z", BENCH, OUT, 3),
            rect(540, 744, 190, 22, BENCH_L, OUT, 3)]
    out += lamp(560, 76, 150, "g1") + lamp(1000, 76, 90, "g2")
    out += vignette()
    return doc(1920, 1080, out, defs, comment="Room 12, point 0: the workshop entrance.")


def box(open_):
    w, h = 220, 160
    out = [ellipse(110, 150, 104, 10, OUT, op=0.35)]
    if open_:
        out += [path("M18,70 L34,8 L186,8 L202,70 Z", BENCH_D, OUT, 4),
                path("M40,16 L180,16 L190,62 L30,62 Z", OAK, op=0.6),
                rect(12, 66, 196, 82, RUST, OUT, 5, rx=5), rect(20, 66, 180, 20, HOLE, op=0.75),
                rect(12, 100, 196, 4, RUST_D), rect(12, 124, 196, 4, RUST_D),
                rect(12, 66, 196, 82, "none", OUT, 5, rx=5)]
    else:
        out += [rect(12, 58, 196, 90, RUST, OUT, 5, rx=5),
                rect(12, 92, 196, 4, RUST_D), rect(12, 120, 196, 4, RUST_D),
                path("M6,60 L12,40 L212,46 L214,66 Z", BENCH_L, OUT, 5),
                path("M80,40 C80,14 140,16 140,42", "none", OUT, 9), path("M80,40 C80,14 140,16 140,42", "none", STEEL_L, 4),
                rect(100, 70, 20, 22, STEEL_L, OUT, 3, rx=3)]
    for x in (26, 194):
        out.append(circle(x, 78 if open_ else 72, 4, STEEL_D, OUT, 1.5))
    return doc(w, h, out, comment="Room 12: the tool box, %s." % ("open" if open_ else "closed"))


def desk_open():
    out = [path("M6,44 L214,44 L220,80 L0,80 Z", OUT, op=0.35),
           path("M14,6 L206,6 L214,50 L6,50 Z", BENCH_D, OUT, 4),
           path("M24,12 L196,12 L202,44 L18,44 Z", OAK, op=0.9),
           line(60, 20, 90, 30, DUST, 3), rect(140, 18, 40, 16, DUST_D, OUT, 2, rx=2),
           rect(4, 46, 212, 32, BENCH_L, OUT, 4, rx=3), rect(86, 56, 48, 12, STEEL_L, OUT, 3, rx=5)]
    return doc(220, 80, out, comment="Room 12: the desk drawer pulled out.")


def knife():
    out = [path("M8,10 L58,8 L62,22 L10,24 Z", LAMP, OUT, 3), rect(24, 12, 24, 6, RUST_D, rx=3),
           path("M58,9 L86,12 L80,21 L62,21 Z", STEEL_L, OUT, 2.5), line(66, 10, 63, 21, STEEL_D, 1.5),
           line(72, 11, 70, 21, STEEL_D, 1.5)]
    return doc(90, 30, out, comment="Room 12: the utility knife in the drawer.")


def goggles(cx, cy, r):
    return [circle(cx, cy, r, DUST, RRED, 10), circle(cx, cy, r - 12, "#2F5C7A"),
            path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(f(float(v)) for v in (
                cx - r + 16, cy, cx - r + 20, cy - 30, cx + r - 20, cy - 30, cx + r - 16, cy)), "none", DUST, 6),
            ellipse(cx - 20, cy + 4, 20, 15, DUST, OUT, 3), ellipse(cx + 20, cy + 4, 20, 15, DUST, OUT, 3),
            rect(cx - 4, cy, 8, 6, DUST)]


def gloves(cx, cy, r):
    hand = "M-18,30 L-20,-4 C-22,-12 -14,-14 -12,-6 L-12,-22 C-12,-30 -4,-30 -4,-22 L-4,-26 C-4,-34 4,-34 4,-26 L4,-22 C4,-30 12,-30 12,-22 L12,-10 C14,-18 22,-16 20,-8 L16,30 Z"
    return [circle(cx, cy, r, DUST, RRED, 10), circle(cx, cy, r - 12, "#2F5C7A"),
            path(hand, LAMP, OUT, 3, transform="translate(%s,%s)" % (f(float(cx)), f(float(cy + 4))))]


def poster():
    out = [rect(8, 8, 232, 316, OUT, op=0.3),
           rect(4, 4, 230, 310, DUST, OUT, 4, rx=4),
           rect(14, 14, 210, 290, "none", RRED, 8),
           rect(14, 14, 210, 50, RRED)]
    # a wordless headline: the exclamation triangle
    out += [poly([(119, 20), (146, 58), (92, 58)], LAMP, OUT, 3), rect(116, 30, 6, 16, OUT), circle(119, 51, 3.5, OUT)]
    out += goggles(119, 126, 52) + gloves(119, 238, 52)
    for i in range(8):
        out.append(poly([(14 + i * 28, 304), (28 + i * 28, 304), (14 + i * 28 + 24, 290), (14 + i * 28 + 10, 290)], OAK, op=0.0))
    # the bulge: a soft highlight and a crease where something sits behind the paper
    out += [ellipse(119, 168, 46, 18, "#FFFFFF", op=0.18), path("M84,176 C104,162 134,162 154,176", "none", DUST_D, 3),
            circle(10, 10, 5, STEEL_L, OUT, 2), circle(228, 10, 5, STEEL_L, OUT, 2),
            circle(10, 308, 5, STEEL_L, OUT, 2), circle(228, 308, 5, STEEL_L, OUT, 2)]
    return doc(240, 320, out, comment="Room 12: the wordless safety poster (goggles, gloves).")


def poster_open():
    out = [path("M4,4 L70,4 L52,26 L38,18 L24,48 L4,40 Z", DUST, OUT, 3),
           path("M236,4 L170,4 L184,20 L200,16 L214,44 L236,52 Z", DUST, OUT, 3),
           path("M4,316 L4,250 L20,266 L34,252 L52,290 L80,300 L92,316 Z", DUST, OUT, 3),
           path("M236,316 L236,262 L218,280 L206,270 L188,304 L160,316 Z", DUST, OUT, 3),
           path("M4,4 L70,4 L52,26 L38,18 L24,48 L4,40 Z", "none", RRED, 6, op=0.8),
           circle(10, 10, 5, STEEL_L, OUT, 2), circle(230, 10, 5, STEEL_L, OUT, 2),
           circle(10, 310, 5, STEEL_L, OUT, 2), circle(230, 310, 5, STEEL_L, OUT, 2),
           # tape strips that held the key, and the pale patch where it hung
           rect(96, 142, 48, 36, DUST_D, op=0.35),
           path("M86,136 L112,132 L114,184 L88,188 Z", "#EDE0B8", OUT, 1.5, op=0.85),
           path("M128,134 L154,138 L152,188 L126,184 Z", "#EDE0B8", OUT, 1.5, op=0.85)]
    return doc(240, 320, out, comment="Room 12: the poster cut away; tape on the wall.")


def key09(size=(70, 40), tape=True):
    w, h = size
    s = w / 70.0
    out = [g([circle(16, 20, 12, STEEL_L, OUT, 3), circle(16, 20, 4, HOLE),
              rect(26, 16, 36, 8, STEEL_L, OUT, 2.5), path("M46,24 L46,32 L52,32 L52,24 M56,24 L56,30 L62,30 L62,24", STEEL_L, OUT, 2),
              path("M4,8 L14,2 L16,10 L8,14 Z", LAMP, OUT, 1.5),
              digit_px("9", 10, 8, 8, OUT, 1.4)], "scale(%s)" % f(s))]
    if tape:
        out.append(g([path("M30,4 L44,2 L46,38 L32,38 Z", "#EDE0B8", OUT, 1, op=0.7)], "scale(%s)" % f(s)))
    return doc(w, h, out, comment="Room 12: key 9 taped to the wall.")


def cabinet_open():
    x, y, w, h = 0, 0, 240, 400
    out = [rect(0, 0, 240, 400, "none"),
           rect(34, 6, 172, 364, HOLE, OUT, 4), rect(34, 6, 172, 364, OAK, op=0.45),
           rect(40, 150, 160, 10, STEEL, OUT, 2), rect(40, 250, 160, 10, STEEL, OUT, 2),
           # overalls on a rail
           line(44, 30, 196, 30, STEEL_L, 5),
           path("M60,32 L100,32 L106,140 L88,140 L80,80 L72,140 L54,140 Z", RRED, OUT, 3),
           path("M116,32 L160,32 L166,144 L146,144 L138,84 L130,144 L110,144 Z", "#5C6B78", OUT, 3),
           # papers and boxes
           rect(56, 200, 60, 50, DUST, OUT, 2), rect(62, 194, 60, 56, DUST_D, OUT, 2),
           rect(140, 212, 48, 38, RUST, OUT, 3), rect(54, 304, 130, 62, BENCH, OUT, 3), line(54, 334, 184, 334, OUT, 2),
           # the doors swung outward, seen edge-on
           path("M34,6 L2,26 L2,384 L34,370 Z", STEEL_L, OUT, 4),
           path("M206,6 L238,26 L238,384 L206,370 Z", STEEL_L, OUT, 4),
           rect(10, 180, 8, 44, OAK, OUT, 2, rx=3), rect(222, 180, 8, 44, OAK, OUT, 2, rx=3)]
    return doc(240, 400, out, comment="Room 12: the metal cabinet, doors open.")


def memo(w=80, h=50, seed=4, comment="the foreman's grease-stained memo card"):
    s = w / 80.0
    rnd = random.Random(seed)
    body = [rect(4, 6, 72, 40, DUST, OUT, 2.5, rx=2), line(12, 16, 66, 16, DUST_D, 2), line(12, 24, 60, 24, DUST_D, 2),
            line(12, 32, 64, 32, DUST_D, 2), line(12, 40, 40, 40, DUST_D, 2),
            ellipse(58, 36, 9, 6, OAK, op=0.4), circle(20 + rnd.random() * 8, 12, 4, OAK, op=0.3)]
    return doc(w, h, [g(body, "scale(%s)" % f(s))], comment="Room 12: %s." % comment)


def register(add):
    add("rooms/Room_012/bg_p0.svg", bg)
    add("rooms/Room_012/arrow_right.svg", lambda: arrow("right"))
    add("rooms/Room_012/arrow_left.svg", lambda: arrow("left"))
    add("rooms/Room_012/obj_Box.svg", lambda: box(False))
    add("rooms/Room_012/obj_Box__Box_open.svg", lambda: box(True))
    add("rooms/Room_012/obj_Hammer.svg", lambda: doc(100, 40, [tool("hammer", 8, -28, 84, rot=90)],
                                                     comment="Room 12: the hammer in the box."))
    add("rooms/Room_012/obj_Desk.svg", desk_open)
    add("rooms/Room_012/obj_Knife.svg", knife)
    add("rooms/Room_012/obj_Poster.svg", poster)
    add("rooms/Room_012/obj_Poster__Poster_open.svg", poster_open)
    add("rooms/Room_012/obj_Key09.svg", key09)
    add("rooms/Room_012/obj_Cabinet.svg", cabinet_open)
    add("rooms/Room_012/obj_ForemanNote.svg", memo)
