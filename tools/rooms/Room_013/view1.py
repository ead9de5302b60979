"""Camera point 1, the treasure hall: background and its objects' looks."""
import random
from common import *
from layout import P1, px


def chest_closed(w, h, fill=WOOD, band=GOLD, lid=None):
    out = [shadow(w / 2, h - 6, w * 0.46)]
    out += [path("M8 %s Q%s -6 %s %s Z" % (f(h * 0.42), f(w / 2), f(w - 8), f(h * 0.42)), fill=lid or WOOD_L, sw=5),
            rect(8, h * 0.42, w - 16, h * 0.52, fill, rx=6, sw=5)]
    for bx in (w * 0.22, w * 0.78):
        out.append(rect(bx - 10, h * 0.1, 20, h * 0.84, band, sw=3))
    out += [rect(w / 2 - 16, h * 0.36, 32, 34, band, rx=5, sw=3), circle(w / 2, h * 0.36 + 15, 5, OUT)]
    return out


def treasure_closed():
    w, h = 300, 200
    return chest_closed(w, h, VELVET, GOLD, VELVET_L) + gold_corners(8, h * 0.42, w - 16, h * 0.52, 22)


def obj_treasurebox():
    return svg(300, 200, treasure_closed())


def obj_treasurebox_open():
    w, h = 300, 200
    out = [shadow(w / 2, h - 6, w * 0.46),
           # lid thrown back, its gold-bound inside facing us
           poly([(12, h * 0.46), (w - 12, h * 0.46), (w - 24, 4), (24, 4)], VELVET_D, sw=5),
           rect(30, 14, w - 60, h * 0.3, VELVET, rx=6, sw=3),
           rect(8, h * 0.42, w - 16, h * 0.52, VELVET, rx=6, sw=5),
           rect(18, h * 0.42, w - 36, 18, OUT, opacity=0.6)]
    for bx in (w * 0.22, w * 0.78):
        out.append(rect(bx - 10, h * 0.46, 20, h * 0.48, GOLD, sw=3))
    out += gold_corners(8, h * 0.42, w - 16, h * 0.52, 22)
    out.append(rect(w / 2 - 16, h * 0.5, 32, 30, GOLD, rx=5, sw=3))
    return svg(w, h, out)


COLOURS = ["#E04B5A", "#3FA7D6", "#59CD90", "#F3D36B", "#B57EDC", "#FFFFFF", "#F29E4C", "#D8EEF2"]


def obj_gems():
    w, h = 260, 100
    rnd = random.Random(13)
    out = [path("M4 96 Q20 30 130 20 Q240 30 256 96 Z", fill=GOLD_D, sw=4)]
    for k in range(70):
        x = rnd.uniform(16, w - 16)
        top = 96 - 70 * (1 - ((x - 130) / 130) ** 2)
        y = rnd.uniform(top + 8, 92)
        if k % 3 == 0:
            out.append(ellipse(x, y, 11, 4, BRIGHT, sw=2))
        else:
            out += gem(x, y, rnd.uniform(8, 12), rnd.choice(COLOURS), sw=2)
    out += [sparkle(rnd.uniform(30, 230), rnd.uniform(30, 80), 9, GLINT, 0.9) for _ in range(6)]
    return svg(w, h, out)


def obj_item_diamond():
    out = gem(20, 22, 13, "#F4FBFF", sw=2) + [sparkle(30, 8, 8, GLINT, 0.95), sparkle(9, 30, 4, GLINT, 0.8)]
    return svg(40, 40, out)


def press(ram_down):
    """The hydraulic press, 240 x 400: two columns, a crossbeam, the ram and the tray."""
    w, h = 240, 400
    ram_bottom = 318 if ram_down else 210
    out = [shadow(w / 2, h - 8, w * 0.48),
           rect(20, 370, w - 40, 26, STEEL_D, rx=6, sw=5),               # foot
           rect(28, 20, 30, 356, STEEL, sw=5), rect(w - 58, 20, 30, 356, STEEL, sw=5),   # columns
           rect(10, 14, w - 20, 56, VELVET, rx=8, sw=5),                  # crossbeam
           rect(w / 2 - 40, 70, 80, 40, STEEL_D, sw=4),                    # cylinder
           rect(w / 2 - 18, 110, 36, ram_bottom - 130, STEEL_L, sw=4),     # piston
           rect(w / 2 - 56, ram_bottom - 24, 112, 24, STEEL_D, rx=4, sw=4),  # ram plate
           rect(50, 330, w - 100, 16, GOLD_D, rx=4, sw=4),                # tray
           rect(60, 346, w - 120, 24, STEEL, sw=4),
           circle(w - 44, 96, 16, GLINT, sw=3), line(w - 44, 96, w - 36, 86, sw=3, stroke=VELVET)]
    out += [line(34, 40 + k * 60, 52, 40 + k * 60, sw=3, stroke=STEEL_D) for k in range(6)]
    out.append(rect(20, 24, w - 40, 10, GLINT, opacity=0.25))
    return out


def obj_press_down():
    return svg(240, 400, press(True))


def obj_press_ball():
    w, h = 240, 400
    out = [ellipse(w / 2 - 30, 322, 34, 10, "#C9DB3A", sw=3), ellipse(w / 2 + 30, 322, 34, 10, "#C9DB3A", sw=3),
           path("M%s 318 q16 -8 30 0" % f(w / 2 - 58), sw=3, stroke=GLINT), path("M%s 318 q16 -8 30 0" % f(w / 2 + 2), sw=3, stroke=GLINT),
           ellipse(w / 2, 326, 14, 4, "#F4EFC9", opacity=0.9)]
    return svg(w, h, out)


def chest_open(w, h, fill, lid, contents):
    out = [shadow(w / 2, h - 6, w * 0.46),
           poly([(10, h * 0.46), (w - 10, h * 0.46), (w - 20, 4), (20, 4)], lid, sw=5),
           rect(8, h * 0.42, w - 16, h * 0.52, fill, rx=6, sw=5),
           rect(16, h * 0.42, w - 32, 16, OUT, opacity=0.6)]
    out += contents
    for bx in (w * 0.22, w * 0.78):
        out.append(rect(bx - 10, h * 0.5, 20, h * 0.44, GOLD_D, sw=3))
    return out


def obj_chest():
    w, h = 260, 160
    coins = [ellipse(30 + k * 17, 74 + (k % 3) * 3, 14, 6, BRIGHT if k % 2 else GOLD, sw=2) for k in range(12)]
    return svg(w, h, chest_open(w, h, WOOD, WOOD_D, coins))


def obj_chest2():
    w, h = 220, 160
    pouches = []
    for k, cx in enumerate((44, 92, 140, 180)):
        pouches += [path("M%d 86 q-20 -4 -14 -22 l10 -6 l8 0 l10 6 q6 18 -14 22 z" % (cx + 10),
                         fill=VELVET_L if k % 2 else "#5B3A8A", sw=3),
                    line(cx + 2, 62, cx + 20, 62, sw=3, stroke=GOLD)]
    return svg(w, h, chest_open(w, h, OLD, BRONZE_LL, pouches))


def bg():
    d = []
    out = wall_and_floor(d)
    # the press with its ram raised and an empty tray
    x, y, w, h = frame_of(P1, "HydraulicPress")
    out += spot(d, 0, x + w / 2, 110, y + h + 10, 420, 0.16)
    out.append("<g transform=\"translate(%s %s)\">%s</g>" % (f(x), f(y), "".join(press(False))))
    # the treasure chest's dais and its spotlight
    tx, ty, tw, th = frame_of(P1, "TreasureBox")
    out.append(rect(tx - 40, ty + th - 18, tw + 80, 30, VELVET_D, rx=6, sw=4))
    out += spot(d, 1, tx + tw / 2, 120, ty + th, 480, 0.24)
    # the two chests, shut
    for name, fill, lid in (("Chest", WOOD, WOOD_L), ("Chest2", OLD, OLD_L)):
        cx, cy, cw, ch = frame_of(P1, name)
        out.append("<g transform=\"translate(%s %s)\">%s</g>" % (f(cx), f(cy), "".join(chest_closed(cw, ch, fill, GOLD_D, lid))))
    # banners and a gold shield on the wall
    for bx in (420, 1500):
        out += [rect(bx - 70, 120, 140, 300, VELVET, sw=5), poly([(bx - 70, 420), (bx, 470), (bx + 70, 420)], VELVET, sw=5),
                circle(bx, 250, 40, GOLD, sw=4), circle(bx, 250, 22, BRIGHT, sw=3)]
    out += vignette(d)
    return svg(1920, 1080, out, d, "Room 13, camera point 1: the treasure hall.")
