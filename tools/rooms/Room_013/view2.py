"""Camera point 2, the ingot room: background and its objects' looks."""
from common import *
from layout import P2, px

BOOK = ["#6A2019", "#3B4E6B", "#4E6B3B", "#6B4A1E", "#5B3A8A", "#8A2E22"]


def doors(w, h, top, bottom, fill=WOOD):
    """Two shut doors filling a frame between top and bottom."""
    out = []
    for x0 in (10, w / 2):
        out += wood_panel(x0, top, w / 2 - 10, bottom - top, fill)
    out += knob(w / 2 - 16, (top + bottom) / 2) + knob(w / 2 + 16, (top + bottom) / 2)
    return out


def cabinet_frame(w, h):
    return [shadow(w / 2, h - 4, w * 0.48), rect(0, 8, w, h - 14, WOOD_D, rx=8, sw=5),
            rect(-4, 0, w + 8, 20, WOOD_L, rx=6, sw=4)]


def books(x0, x1, base, height, seed=0):
    out, x, k = [], x0, seed
    while x < x1 - 18:
        bw = 16 + (k * 7) % 12
        bh = height - (k * 13) % 24
        out.append(rect(x, base - bh, bw, bh, BOOK[k % len(BOOK)], sw=3))
        out.append(line(x + 4, base - bh + 12, x + bw - 4, base - bh + 12, sw=2, stroke=GOLD, opacity=0.8))
        x += bw + 2
        k += 1
    return out


def shelf_open(w, h, n_shelves, top=20, seed=0):
    out = cabinet_frame(w, h) + [rect(14, top + 8, w - 28, h - top - 26, BRONZE, sw=3)]
    step = (h - top - 26) / n_shelves
    for i in range(n_shelves):
        base = top + 8 + step * (i + 1)
        out += books(20, w - 20, base - 6, step * 0.7, seed + i * 3)
        out.append(rect(14, base - 8, w - 28, 10, WOOD_L, sw=3))
    # the open doors seen edge-on
    out += [rect(-2, top + 4, 14, h - top - 16, WOOD, sw=3), rect(w - 12, top + 4, 14, h - top - 16, WOOD, sw=3)]
    return out


def shelf_closed(w, h, top=20):
    return cabinet_frame(w, h) + doors(w, h, top + 6, h - 14)


def obj_bookshelf():
    w, h = 280, 560
    out = shelf_open(w, h, 5, seed=1)
    return svg(w, h, out)


def obj_cabinet():
    w, h = 280, 140
    out = cabinet_frame(w, h) + [rect(14, 24, w - 28, h - 40, BRONZE, sw=3),
                                 rect(-2, 20, 14, h - 32, WOOD, sw=3), rect(w - 12, 20, 14, h - 32, WOOD, sw=3)]
    # curios: a little globe, a brass bell, a shell
    out += [circle(60, 84, 22, BLUE, sw=3), line(60, 62, 60, 110, sw=3, stroke=GOLD),
            path("M200 106 q0 -40 22 -40 q22 0 22 40 z", fill=GOLD, sw=3),
            path("M92 110 q14 -30 36 0 z", fill=PAPER, sw=3)]
    return svg(w, h, out)


def obj_bookcase_cabinet():
    w, h = 260, 440
    out = shelf_open(w, h, 4, seed=4)
    return svg(w, h, out)


PLAQUES = ["sun", "coal", "drop", "leaf", "flame"]


def plaque_icon(kind, cx, cy, s=1.0):
    if kind == "sun":
        out = [circle(cx, cy, 11 * s, YELLOW, sw=3)]
        import math
        out += [line(cx + 15 * s * math.cos(a), cy + 15 * s * math.sin(a), cx + 21 * s * math.cos(a), cy + 21 * s * math.sin(a), sw=3, stroke=OUT)
                for a in [k * math.pi / 4 for k in range(8)]]
        return out
    if kind == "coal":
        return [poly([(cx - 16 * s, cy + 8 * s), (cx - 10 * s, cy - 10 * s), (cx + 4 * s, cy - 14 * s), (cx + 16 * s, cy - 2 * s), (cx + 10 * s, cy + 12 * s)], BLACK, sw=3),
                line(cx - 4 * s, cy - 6 * s, cx + 6 * s, cy - 8 * s, sw=2, stroke=STEEL_L)]
    if kind == "drop":
        return [path("M%s %s Q%s %s %s %s A%s %s 0 1 0 %s %s Q%s %s %s %s Z" % (
            f(cx), f(cy - 18 * s), f(cx - 3 * s), f(cy - 8 * s), f(cx - 11 * s), f(cy + 2 * s), f(12 * s), f(12 * s),
            f(cx + 11 * s), f(cy + 2 * s), f(cx + 3 * s), f(cy - 8 * s), f(cx), f(cy - 18 * s)), fill=BLUE, sw=3),
                circle(cx - 4 * s, cy + 4 * s, 3 * s, GLINT, opacity=0.8)]
    if kind == "leaf":
        return [path("M%s %s q%s %s %s %s q%s %s %s %s z" % (f(cx - 16 * s), f(cy + 14 * s), f(0), f(-30 * s), f(32 * s), f(-30 * s),
                                                         f(0), f(30 * s), f(-32 * s), f(30 * s)), fill=GREEN, sw=3),
                line(cx - 16 * s, cy + 14 * s, cx + 8 * s, cy - 8 * s, sw=2, stroke=OUT)]
    return [path("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s z" % (
        f(cx), f(cy + 16 * s), f(-16 * s), f(0), f(-12 * s), f(-16 * s), f(4 * s), f(-8 * s), f(10 * s), f(-18 * s),
        f(4 * s), f(10 * s), f(10 * s), f(14 * s), f(8 * s), f(12 * s), f(-8 * s), f(20 * s)), fill=RED, sw=3),
        path("M%s %s q%s %s %s %s q%s %s %s %s z" % (f(cx), f(cy + 12 * s), f(-6 * s), f(-2 * s), f(-4 * s), f(-10 * s),
                                                 f(6 * s), f(2 * s), f(6 * s), f(10 * s)), fill=YELLOW)]


def obj_ironpuzzle():
    w, h = 500, 200
    out = [shadow(w / 2, h - 4, w * 0.48), rect(4, 30, w - 8, h - 44, OLD, rx=10, sw=5),
           rect(0, 18, w, 24, GOLD_D, rx=6, sw=4), rect(14, h - 30, w - 28, 14, GOLD_D, sw=3)]
    for i, kind in enumerate(PLAQUES):
        cx = 60 + i * 95
        out += [rect(cx - 36, 54, 72, 52, PAPER_D, rx=6, sw=3)] + plaque_icon(kind, cx, 80, 0.9)
        out += [rect(cx - 36, 116, 72, 44, BRONZE, rx=4, sw=4), rect(cx - 30, 150, 60, 6, OUT, opacity=0.5)]
    return svg(w, h, out)


def obj_ironpuzzle_glow():
    w, h = 500, 200
    d = [radgrad("rackglow", w / 2, h / 2, 280, [(0, GLINT, 0.7), (0.7, BRIGHT, 0.25), (1, BRIGHT, 0)])]
    out = [rect(0, 0, w, h, "url(#rackglow)")]
    colours = [YELLOW, BLACK, BLUE, GREEN, RED]
    for i, c in enumerate(colours):
        out += ingot(60 + i * 95, 140, 58, 28, c, sw=3)
    out += [sparkle(40 + k * 105, 30, 12, GLINT, 0.9) for k in range(5)]
    return svg(w, h, out, d)


def bg():
    d = []
    out = wall_and_floor(d)
    # the bookshelf and the bookcase cabinet, shut
    for name, top in (("Bookshelf", 20), ("Bookcase_cabinet", 20)):
        x, y, w, h = frame_of(P2, name)
        out.append("<g transform=\"translate(%s %s)\">%s</g>" % (f(x), f(y), "".join(shelf_closed(w, h, top))))
    # the low cabinet under the rack, shut
    x, y, w, h = frame_of(P2, "Cabinet")
    out.append("<g transform=\"translate(%s %s)\">%s</g>" % (f(x), f(y), "".join(cabinet_frame(w, h) + doors(w, h, 26, h - 14))))
    rx, ry, rw, rh = frame_of(P2, "IronPuzzle")
    out += spot(d, 0, rx + rw / 2, 140, ry + rh + 260, 620, 0.2)
    # a gold frame with an old map between the furniture
    out += [rect(470, 150, 170, 140, GOLD, sw=5), rect(486, 166, 138, 108, PAPER_D, sw=3),
            path("M500 250 q40 -60 70 -20 q20 20 40 -40", sw=3, stroke=OLD),
            rect(1280, 150, 170, 140, GOLD, sw=5), rect(1296, 166, 138, 108, VELVET_D, sw=3),
            circle(1365, 220, 30, BRIGHT, sw=3)]
    out += vignette(d)
    return svg(1920, 1080, out, d, "Room 13, camera point 2: the ingot room.")
