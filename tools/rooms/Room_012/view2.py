# Point 2, the corridor behind the bars: background, the objects' own looks, the foreman's
# photo and the keypad's panel.
import random
from svg import *
from common import *
from pieces import *

SEPIA = dict(wood="#B08A5E", metal="#C9B28E", metal_d="#9C845F", hole="#6B5338", grip="#A47A52")
PHOTO = "#D9C29A"
PHOTO_D = "#A88E66"


def frame(x, y, w, h, t=18):
    return [rect(x + 6, y + 8, w, h, OUT, op=0.35), rect(x, y, w, h, BENCH, OUT, 4, rx=3),
            rect(x + 4, y + 4, w - 8, 5, BENCH_L, op=0.7), rect(x + t, y + t, w - 2 * t, h - 2 * t, PHOTO_D, OUT, 3)]


def photo(x, y, w, h, tools_size):
    """The foreman's photo: the bench with four tools laid in a row (wrench, saw, pliers,
    hammer), in sepia."""
    out = [rect(x, y, w, h, PHOTO), rect(x, y + h * 0.55, w, h * 0.45, "#C8AE84"),
           rect(x, y + h * 0.55, w, h * 0.05, PHOTO_D, op=0.8),
           circle(x + w * 0.85, y + h * 0.18, h * 0.1, "#F0E0BC", op=0.7)]
    names = ("wrench", "saw", "pliers", "hammer")
    step = w / 4.0
    for i, n in enumerate(names):
        cx = x + step * (i + 0.5)
        out.append(tool(n, cx - tools_size / 2, y + h * 0.5 - tools_size / 2 + h * 0.08, tools_size, SEPIA, "#5A4530"))
    out.append(rect(x, y, w, h, "none", "#5A4530", 2, op=0.6))
    return out


def torn_paper(x, y, w, h, seed):
    """Yellowed paper pasted over the frame, ripped across, a corner curling."""
    rnd = random.Random(seed)
    top = [(x - 6, y - 4), (x + w + 8, y - 2)]
    right = [(x + w + 6 - rnd.randint(0, 10), y + h * i / 6.0) for i in range(1, 6)]
    rip = []
    for i in range(9):
        rip.append((x + w - w * i / 8.0, y + h * 0.52 + rnd.randint(-14, 14) + (i - 4) * 6))
    upper = top + right + rip
    lower = [(px, py + 10) for px, py in rip[::-1]] + [(x - 8, y + h + 4), (x + w * 0.6, y + h + 8), (x + w + 6, y + h + 2)]
    out = [poly(rip + [(x + w, y + h), (x, y + h)], HOLE),
           poly(upper, "#CDBB9A", OUT, 3), poly(lower, "#C4B08C", OUT, 3),
           poly([(x + w - 36, y + h + 4), (x + w + 6, y + h + 2), (x + w + 4, y + h - 40)], "#E6D7B6", OUT, 2.5),
           poly([(x + 18, y + 14), (x + 60, y + 10), (x + 40, y + 36)], "#DCCBA8", op=0.7)]
    for i in range(4):
        yy = y + 20 + i * 16
        out.append(line(x + 24, yy, x + w - 30 - i * 12, yy + 2, "#B5A27F", 3, op=0.6))
    out += [ellipse(x + w * 0.3, y + h * 0.8, 26, 12, OAK, op=0.25), ellipse(x + w * 0.75, y + h * 0.25, 18, 10, OAK, op=0.2)]
    return out


def bg():
    defs = [glow("g1", 860, 260, 600), vig_def(),
            lin_grad("stone", 0, 0, 0, 880, [(0, "#4F3D31"), (1, "#5E4838")])]
    out = brick_wall(0, 0, 1920, 880, 33, base="#5E4838", mortar="#44332A", hi="#6C5443", bw=120, bh=48)
    out += [rect(0, 0, 1920, 880, OAK, op=0.15)]
    # left: the cut archway back into the workshop
    out += [rect(0, 300, 180, 580, "#6E6258", OUT, 4), rect(0, 340, 140, 540, "#2A2019"),
            rect(0, 340, 140, 540, BENCH_D, op=0.3)]
    for x in (16, 56, 96):
        out += [rect(x, 340, 12, 60, STEEL_D, OUT, 2), rect(x, 840, 12, 40, STEEL_D, OUT, 2)]
    # the picture's frame under its torn paper
    out += frame(490, 300, 240, 200)
    out += torn_paper(506, 316, 208, 168, 8)
    out += [circle(610, 292, 5, STEEL_L, OUT, 2), line(610, 292, 520, 304, OUT, 2), line(610, 292, 700, 304, OUT, 2)]
    # the stone door frame (the door itself is an object)
    out += [rect(1040, 250, 340, 640, "#74685E", OUT, 5), rect(1060, 270, 300, 620, "#5E5249", OUT, 3),
            rect(1040, 236, 340, 30, "#857870", OUT, 4)]
    for y in range(300, 880, 80):
        out += [line(1040, y, 1060, y, OUT, 2), line(1360, y, 1380, y, OUT, 2)]
    # right: a stack of parts crates and a pipe with a gauge
    out += crate_closed(1640, 820, 200, 140) + crate_closed(1680, 690, 160, 120)
    out += [rect(1500, 110, 26, 780, STEEL_D, OUT, 3), rect(1490, 420, 46, 20, STEEL, OUT, 3),
            circle(1513, 520, 34, DUST, OUT, 4), line(1513, 520, 1530, 500, RRED, 4), circle(1513, 520, 4, OUT),
            rect(1760, 180, 120, 160, BENCH, OUT, 4), rect(1772, 192, 96, 136, DUST, op=0.2)]
    for i in range(4):
        out.append(line(1780, 214 + i * 30, 1860, 214 + i * 30, DUST_D, 3))
    out += ceiling(3)
    out += floor(880, 9)
    out += chest_closed(610, 868, 280, 150)
    out += lamp(860, 76, 130, "g1")
    out += vignette()
    return doc(1920, 1080, out, defs, comment="Room 12, point 2: the corridor behind the bars.")


def rip_obj():
    out = frame(0, 0, 240, 200)[1:]
    out += photo(18, 18, 204, 164, 44)
    out += [poly([(18, 18), (60, 18), (40, 34), (18, 44)], "#CDBB9A", OUT, 2),
            poly([(222, 182), (180, 182), (200, 164), (222, 150)], "#CDBB9A", OUT, 2),
            poly([(222, 18), (196, 18), (222, 36)], "#CDBB9A", OUT, 2)]
    return doc(240, 200, out, comment="Room 12: the torn paper cut away, the foreman's photo in its frame.")


def rip_popup():
    out = [rect(10, 14, 1190, 706, OUT, op=0.35), rect(0, 0, 1190, 700, BENCH, OUT, 8, rx=6),
           rect(10, 10, 1170, 12, BENCH_L, op=0.7),
           rect(50, 50, 1090, 600, PHOTO_D, OUT, 5)]
    out += photo(64, 64, 1062, 572, 230)
    # a strip of the old paper still caught under the frame
    out += [poly([(64, 64), (190, 64), (150, 96), (110, 86), (64, 130)], "#CDBB9A", OUT, 3),
            poly([(1126, 636), (1010, 636), (1050, 606), (1126, 590)], "#CDBB9A", OUT, 3),
            rect(0, 0, 1190, 700, "none", OUT, 8, rx=6)]
    return doc(1200, 720, out, comment="Room 12: close-up of the foreman's photo: wrench, saw, pliers, "
               "hammer in a row (wordless, all languages).")


def chest_open():
    out = [ellipse(140, 150, 150, 10, OUT, op=0.35),
           path("M12,64 L30,6 L250,6 L268,64 Z", BENCH_L, OUT, 5), path("M40,14 L240,14 L254,58 L26,58 Z", BENCH_D, op=0.8),
           rect(6, 60, 268, 92, BENCH, OUT, 5, rx=6), rect(16, 60, 248, 26, HOLE, op=0.8),
           circle(90, 70, 18, STEEL_L, OUT, 3), circle(90, 70, 6, HOLE),
           path("M170,80 C176,60 196,60 202,80 C208,60 228,60 234,80", "none", STEEL_L, 5),
           rect(40, 64, 30, 16, RUST, OUT, 2), rect(6, 60, 268, 92, "none", OUT, 5, rx=6),
           rect(34, 60, 16, 92, STEEL_D, OUT, 3), rect(230, 60, 16, 92, STEEL_D, OUT, 3)]
    for yy in (100, 126):
        out.append(line(10, yy, 270, yy, BENCH_D, 3))
    return doc(280, 160, out, comment="Room 12: the spare-parts chest, lid up.")


def farewell(w=80, h=50):
    s = w / 80.0
    body = [path("M6,10 L74,10 L74,44 L6,44 Z", DUST, OUT, 2.5), path("M6,10 L40,30 L74,10", "none", DUST_D, 2.5),
            circle(40, 30, 9, RRED, OUT, 2), circle(40, 30, 4, RRED_L)]
    return doc(w, h, [g(body, "scale(%s)" % f(s))], comment="Room 12: the farewell card with its wax seal.")


def door_closed():
    w, h = 260, 560
    out = [rect(0, 0, w, h, BENCH, OUT, 5, rx=4)]
    for i in range(1, 5):
        out.append(line(w * i / 5, 6, w * i / 5, h - 6, BENCH_D, 4))
    out += [rect(0, 60, w, 26, STEEL_D, OUT, 3), rect(0, h - 100, w, 26, STEEL_D, OUT, 3)]
    for x in range(16, w, 38):
        out += [circle(x, 73, 4, STEEL_L, OUT, 1.5), circle(x, h - 87, 4, STEEL_L, OUT, 1.5)]
    # the keypad box
    out += [rect(168, 220, 70, 110, STEEL, OUT, 4, rx=6), rect(176, 228, 54, 16, "#3C5A46", OUT, 2)]
    for r in range(3):
        for c in range(3):
            out.append(rect(178 + c * 17, 252 + r * 24, 14, 18, STEEL_L, OUT, 1.5, rx=2))
    out += [rect(186, 350, 34, 60, STEEL_D, OUT, 3, rx=6), rect(192, 370, 22, 8, STEEL_L, OUT, 1.5)]
    return doc(w, h, out, comment="Room 12: the exit door with its keypad, closed.")


def door_open():
    w, h = 260, 560
    out = [rect(0, 0, w, h, "url(#beyond)", OUT, 5),
           path("M60,560 L120,300 L140,300 L200,560 Z", LAMP, op=0.35),
           rect(100, 160, 60, 140, LAMP_L, op=0.4),
           path("M0,0 L46,24 L46,540 L0,560 Z", BENCH, OUT, 4), line(22, 40, 22, 520, BENCH_D, 3),
           rect(30, 250, 10, 40, STEEL, OUT, 2)]
    defs = [lin_grad("beyond", 0, 0, 0, 560, [(0, "#6B4E2C"), (1, "#3A2A1C")])]
    return doc(w, h, out, defs, comment="Room 12: the exit door open.")


def door_exit():
    defs = [rad_grad("ex", 130, 300, 260, [(0, LAMP_L, 0.85), (0.6, LAMP, 0.35), (1, LAMP, 0)])]
    return doc(260, 560, [rect(0, 0, 260, 560, "url(#ex)")], defs, comment="Room 12: the exit glow.")


def keypad_panel():
    out = [rect(8, 22, 984, 772, OUT, op=0.35),
           rect(4, 4, 992, 784, STEEL, OUT, 6, rx=40), rect(24, 24, 952, 744, STEEL_L, op=0.35, rx=28),
           rect(40, 40, 920, 712, "none", STEEL_D, 3, rx=24)]
    for x, y in ((52, 52), (948, 52), (52, 740), (948, 740)):
        out += [circle(x, y, 14, STEEL_L, OUT, 3), line(x - 7, y - 7, x + 7, y + 7, OUT, 2)]
    # hazard stripes down both sides
    for side in (70, 870):
        out.append(rect(side, 120, 60, 600, LAMP, OUT, 3, rx=6))
        for k in range(10):
            y = 130 + k * 60
            out.append(poly([(side, y + 20), (side + 60, y - 10), (side + 60, y + 20), (side, y + 50)], OAK))
        out.append(rect(side, 120, 60, 600, "none", OUT, 3, rx=6))
    out += [rect(230, 100, 540, 200, STEEL_D, OUT, 4, rx=14), rect(220, 330, 560, 560 - 100, OAK, op=0.2, rx=20),
            ellipse(700, 700, 60, 18, RUST, op=0.35), ellipse(300, 120, 40, 10, RUST, op=0.3)]
    return doc(1000, 800, out, comment="Room 12: the door keypad's steel panel.")


def register(add):
    add("rooms/Room_012/bg_p2.svg", bg)
    add("rooms/Room_012/popup_RipPicture_obj_default.svg", rip_obj)
    add("rooms/Room_012/popup_RipPicture_default.svg", rip_popup)
    add("rooms/Room_012/obj_Chest.svg", chest_open)
    add("rooms/Room_012/obj_FarewellNote.svg", farewell)
    add("rooms/Room_012/obj_DoorLock.svg", door_closed)
    add("rooms/Room_012/obj_Door.svg", door_open)
    add("rooms/Room_012/obj_Door__Exit.svg", door_exit)
    add("rooms/Room_012/puzzle_DoorLock_bg.svg", keypad_panel)
