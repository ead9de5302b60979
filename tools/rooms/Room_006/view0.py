"""Camera point 0, the kitchen: its background and the pictures of its objects."""
import math
from svg import *
from layout import P0, px

FLOOR = 870          # wall meets floor (px)
DADO = 600           # top of the tiled splash band


def frost_pane(w, h, seed=0):
    """A frosted glass pane of w x h: pale ice with rime feathers from the corners."""
    items = [rect(0, 0, w, h, ICE), rect(0, 0, w, h, FROST, opacity=0.35)]
    for cx, cy, a0 in ((0, 0, 0), (w, 0, 90), (w, h, 180), (0, h, 270)):
        for k in range(5):
            a = math.radians(a0 + 10 + k * 17)
            L = min(w, h) * (0.45 - 0.04 * ((k + seed) % 3))
            x2, y2 = cx + L * math.cos(a), cy + L * math.sin(a)
            items.append(line(cx, cy, x2, y2, sw=4, stroke=FROST, opacity=0.9))
            for t in (0.35, 0.6, 0.82):
                bx, by = cx + L * t * math.cos(a), cy + L * t * math.sin(a)
                for s_ in (-1, 1):
                    b = a + s_ * 0.7
                    items.append(line(bx, by, bx + 18 * math.cos(b), by + 18 * math.sin(b), sw=3, stroke=FROST, opacity=0.85))
    for i in range(26):
        x = (i * 97 + seed * 31) % w
        y = (i * 53 + seed * 17) % h
        items.append(circle(x, y, 2 + i % 3, FROST, opacity=0.7))
    return items


def kitchen_wall(items):
    items.append(rect(0, 0, 1920, FLOOR, BUTTER))
    # soft light from the window on the left
    items.append(rect(0, 0, 1920, FLOOR, "url(#warm)"))
    # ceiling beam and cornice
    items.append(rect(0, 0, 1920, 46, WALNUT))
    items.append(rect(0, 46, 1920, 8, WALNUT_L))
    for x in range(0, 1920, 240):
        items.append(rect(x + 100, 0, 40, 46, WALNUT_D, opacity=0.6))
    # tiled splash band behind the counter line, burnt orange and cream checks
    items.append(rect(0, DADO, 1920, FLOOR - DADO, BUTTER_L))
    size = 54
    for r in range((FLOOR - DADO) // size + 1):
        for c in range(1920 // size + 1):
            if (r + c) % 2 == 0:
                items.append(rect(c * size, DADO + r * size, size, size, ORANGE_L, opacity=0.55))
    for r in range((FLOOR - DADO) // size + 1):
        items.append(line(0, DADO + r * size, 1920, DADO + r * size, sw=2, stroke=BUTTER_DD, opacity=0.7))
    for c in range(1920 // size + 1):
        items.append(line(c * size, DADO, c * size, FLOOR, sw=2, stroke=BUTTER_DD, opacity=0.7))
    items.append(rect(0, DADO - 14, 1920, 16, WALNUT))
    items.append(rect(0, DADO - 14, 1920, 5, WALNUT_L))
    # skirting and floor boards
    items.append(rect(0, FLOOR - 24, 1920, 24, WALNUT))
    items.append(rect(0, FLOOR - 24, 1920, 5, WALNUT_L))
    items.append(rect(0, FLOOR, 1920, 1080 - FLOOR, "url(#floor)"))
    y, h, k = FLOOR, 26, 0
    while y < 1080:
        items.append(line(0, y, 1920, y, sw=3, stroke=WALNUT_D, opacity=0.7))
        step = 300 + 50 * (k % 3)
        x = (k * 173) % step
        while x < 1920:
            items.append(line(x, y, x, y + h, sw=3, stroke=WALNUT_D, opacity=0.6))
            x += step
        y += h
        h += 9
        k += 1
    items.append(rect(0, FLOOR, 1920, 10, OUT, opacity=0.2))


def window_frame():
    """The empty window frame with the snowy yard outside and the outside sill."""
    cx, cy = px(*P0["Window"][:2])
    w, h = 320, 280
    x0, y0 = cx - w / 2, cy - h / 2
    items = [rect(x0 - 34, y0 - 34, w + 68, h + 80, OUT, rx=8, opacity=0.15),
             rect(x0 - 28, y0 - 28, w + 56, h + 56, WALNUT, rx=6, sw=5)]
    # outside: pale sky, snowy hills, a fir
    items.append(rect(x0, y0, w, h, "#EAF2F2"))
    items.append(path("M%d %d C%d %d %d %d %d %d L%d %d L%d %d Z" % (x0, y0 + 170, x0 + 90, y0 + 130, x0 + 200, y0 + 190, x0 + w, y0 + 150,
                                                              x0 + w, y0 + h, x0, y0 + h), fill=FROST))
    items.append(poly([(x0 + 240, y0 + 60), (x0 + 280, y0 + 160), (x0 + 200, y0 + 160)], "#8FA8A0", sw=3))
    items.append(poly([(x0 + 240, y0 + 40), (x0 + 270, y0 + 110), (x0 + 210, y0 + 110)], "#A4BCB3", sw=3))
    for i in range(18):
        items.append(circle(x0 + (i * 41) % w, y0 + (i * 67) % 150, 3, "#FFFFFF", opacity=0.9))
    # the outside sill, snow on it
    items.append(rect(x0, y0 + h - 58, w, 40, STEEL_L, sw=3))
    items.append(path("M%d %d C%d %d %d %d %d %d L%d %d Z" % (x0, y0 + h - 58, x0 + 60, y0 + h - 72, x0 + 200, y0 + h - 66, x0 + w, y0 + h - 60,
                                                        x0, y0 + h - 58), fill="#FFFFFF", sw=3))
    # inner frame, mullions drawn by the pane itself; the inside sill
    items.append(rect(x0, y0, w, h, "none", sw=6))
    items.append(rect(x0 - 44, y0 + h + 22, w + 88, 26, WALNUT_L, rx=4, sw=5))
    # curtains, butter gingham
    for side in (-1, 1):
        bx = x0 - 40 if side < 0 else x0 + w + 40
        d = ("M%d %d L%d %d C%d %d %d %d %d %d Z" % (bx, y0 - 46, bx - side * 70, y0 - 46, bx - side * 40, y0 + 80,
                                                  bx - side * 90, y0 + 220, bx, y0 + 250))
        items.append(path(d, fill=ORANGE_L, sw=5))
        items.append(path("M%d %d C%d %d %d %d %d %d" % (bx - side * 35, y0 - 40, bx - side * 20, y0 + 60, bx - side * 50, y0 + 160, bx - side * 10, y0 + 230),
                          sw=3, stroke=ORANGE_D, opacity=0.6))
    items.append(rect(x0 - 130, y0 - 56, w + 260, 14, COPPER, rx=7, sw=4))
    return items


def mirror_niche():
    cx, cy = px(*P0["Mirror"][:2])
    w, h = 160, 220
    x0, y0 = cx - w / 2, cy - h / 2
    return [rect(x0 - 22, y0 - 22, w + 44, h + 44, OUT, rx=14, opacity=0.15),
            rect(x0 - 18, y0 - 18, w + 36, h + 36, COPPER, rx=12, sw=5),
            rect(x0 - 8, y0 - 8, w + 16, h + 16, COPPER_D, rx=8),
            rect(x0, y0, w, h, WALNUT_D, rx=4, sw=4),
            rect(x0 + 10, y0 + 10, w - 20, h - 20, "#4B2412", rx=3),
            path("M%d %d L%d %d" % (x0 - 10, y0 - 12, x0 + w - 10, y0 - 12), sw=3, stroke=COPPER_L)]


def coat_hooks():
    items = [rect(640, 300, 120, 24, WALNUT, rx=6, sw=4)]
    for x in (662, 700, 738):
        items.append(path("M%d 324 L%d 346 C%d 356 %d 356 %d 346" % (x, x, x, x + 14, x + 14), sw=5, stroke=COPPER_D))
    # a scarf and an apron hanging
    items.append(path("M656 340 C640 400 650 470 640 540 L672 540 C676 470 672 400 676 340 Z", fill=ORANGE, sw=4))
    for y in (380, 430, 480):
        items.append(line(646, y, 674, y, sw=4, stroke=BUTTER, opacity=0.8))
    items.append(path("M716 346 C690 380 690 480 698 560 L770 560 C776 480 768 380 744 346 Z", fill=BUTTER_L, sw=4))
    items.append(rect(704, 470, 58, 40, BUTTER_D, rx=6, sw=3))
    return items


def shelf():
    cx, cy = px(*P0["BookCase"][:2])
    w, h = 220, 240
    x0, y0 = cx - w / 2, cy - h / 2
    items = [rect(x0 + 6, y0 + 8, w, h, OUT, rx=6, opacity=0.15),
             rect(x0, y0, w, h, WALNUT, rx=6, sw=5),
             rect(x0 + 12, y0 + 12, w - 24, h - 24, WALNUT_D)]
    for k, sy in enumerate((y0 + 12 + 100, y0 + h - 24)):
        items.append(rect(x0 + 4, sy, w - 8, 14, WALNUT_L, sw=3))
    # neat rows of cookbooks; the lower row stands in front of the tape
    cols = [ORANGE, COPPER, BUTTER_D, ORANGE_L, "#A9542A", COPPER_D, BUTTER, ORANGE, COPPER_L, WALNUT_L]
    for row, base in enumerate((y0 + 112, y0 + h - 24)):
        x = x0 + 18
        i = row * 3
        while x < x0 + w - 30:
            bw = 18 + (i * 7) % 12
            bh = 78 + (i * 13) % 18
            items.append(rect(x, base - bh, bw, bh, cols[i % len(cols)], rx=2, sw=3))
            items.append(line(x + 4, base - bh + 14, x + bw - 4, base - bh + 14, sw=2, stroke=FROST, opacity=0.7))
            x += bw + 2
            i += 1
    # a copper pot on top
    items.append(path("M%d %d L%d %d C%d %d %d %d %d %d Z" % (x0 + 40, y0 - 2, x0 + 40, y0 - 44, x0 + 40, y0 - 60, x0 + 110, y0 - 60, x0 + 110, y0 - 44), fill=COPPER, sw=4))
    items.append(rect(x0 + 34, y0 - 50, 82, 10, COPPER_D, rx=5, sw=3))
    items.append(ellipse(x0 + 170, y0 - 22, 26, 20, BUTTER_L, sw=4))
    items.append(path("M%d %d L%d %d" % (x0 + 150, y0 - 36, x0 + 190, y0 - 36), sw=4, stroke=ORANGE))
    return items


def reader_red():
    cx, cy = px(*P0["Card"][:2])
    return reader(cx, cy, RED)


def reader(cx, cy, screen):
    x0, y0 = cx - 35, cy - 50
    return [rect(x0 + 4, y0 + 6, 70, 100, OUT, rx=10, opacity=0.2),
            rect(x0, y0, 70, 100, STEEL, rx=10, sw=4),
            rect(x0 + 10, y0 + 10, 50, 30, screen, rx=5, sw=3),
            rect(x0 + 14, y0 + 13, 20, 6, "#FFFFFF", rx=3, opacity=0.45),
            rect(x0 + 12, y0 + 62, 46, 10, OUT, rx=4),
            path("M%d %d L%d %d" % (x0 + 8, y0 + 6, x0 + 56, y0 + 6), sw=3, stroke=STEEL_L)]


def sliding_door_closed():
    cx, cy = px(*P0["Passage"][:2])
    w, h = 260, 540
    x0, y0 = cx - w / 2, cy - h / 2
    items = [rect(x0 - 24, y0 - 30, w + 48, h + 30, WALNUT_D, rx=4),
             rect(x0 - 30, y0 - 44, w + 60, 22, COPPER, rx=6, sw=4)]
    items += door_leaf(x0, y0, w, h)
    return items


def door_leaf(x0, y0, w, h):
    items = [rect(x0, y0, w, h, WALNUT, sw=5),
             rect(x0 + 22, y0 + 24, w - 44, 200, WALNUT_L, rx=4, sw=4),
             rect(x0 + 22, y0 + 250, w - 44, h - 280, WALNUT_L, rx=4, sw=4)]
    # frosted little window in the upper panel
    items.append(rect(x0 + 50, y0 + 48, w - 100, 150, ICE, rx=4, sw=4))
    items.append(rect(x0 + 50, y0 + 48, w - 100, 150, FROST, rx=4, opacity=0.45))
    items.append(line(x0 + w / 2, y0 + 48, x0 + w / 2, y0 + 198, sw=4))
    items.append(line(x0 + 50, y0 + 123, x0 + w - 50, y0 + 123, sw=4))
    items.append(rect(x0 + 18, y0 + 290, 14, 90, COPPER, rx=7, sw=4))
    for i in range(3):
        items.append(line(x0 + 40, y0 + 290 + i * 70, x0 + w - 40, y0 + 290 + i * 70, sw=3, stroke=WALNUT_D, opacity=0.5))
    return items


def stove():
    # an enamel stove with a copper kettle, at the left edge
    x0, y0 = 30, 560
    items = [rect(x0 + 8, y0 + 12, 220, FLOOR - y0 - 4, OUT, rx=10, opacity=0.15),
             rect(x0, y0, 220, FLOOR - y0 + 10, ORANGE, rx=10, sw=5),
             rect(x0 - 8, y0 - 18, 236, 26, ORANGE_D, rx=6, sw=4),
             rect(x0 + 24, y0 + 70, 172, 150, ORANGE_D, rx=8, sw=4),
             rect(x0 + 44, y0 + 90, 132, 90, "#3A1E10", rx=6),
             rect(x0 + 60, y0 + 190, 100, 12, COPPER, rx=6, sw=3)]
    for i in range(4):
        items.append(circle(x0 + 40 + i * 46, y0 + 40, 11, BUTTER_L, sw=3))
    # kettle
    kx, ky = x0 + 110, y0 - 18
    items.append(path("M%d %d C%d %d %d %d %d %d Z" % (kx - 60, ky, kx - 60, ky - 90, kx + 60, ky - 90, kx + 60, ky), fill=COPPER, sw=5))
    items.append(path("M%d %d L%d %d L%d %d" % (kx + 50, ky - 30, kx + 96, ky - 64, kx + 104, ky - 58), sw=8, stroke=OUT))
    items.append(path("M%d %d L%d %d" % (kx + 50, ky - 30, kx + 96, ky - 64), sw=4, stroke=COPPER_D))
    items.append(path("M%d %d C%d %d %d %d %d %d" % (kx - 36, ky - 64, kx - 30, ky - 118, kx + 30, ky - 118, kx + 36, ky - 64), sw=6))
    items.append(path("M%d %d C%d %d %d %d" % (kx - 34, ky - 30, kx - 20, ky - 60, kx, ky - 66), sw=5, stroke=COPPER_L))
    items.append(circle(kx, ky - 74, 8, COPPER_D, sw=3))
    return items


def pot_rail():
    # copper pans hanging from a rail above the left wall
    items = [rect(1330, 150, 190, 12, COPPER_D, rx=6, sw=3)]
    for i, (x, r) in enumerate(((1360, 34), (1430, 42), (1495, 28))):
        items.append(line(x, 162, x, 200, sw=4))
        items.append(circle(x, 200 + r, r, COPPER, sw=4))
        items.append(circle(x, 200 + r, r * 0.65, COPPER_D, opacity=0.5))
        items.append(path("M%d %d A%d %d 0 0 1 %d %d" % (x - r * 0.7, 200 + r * 0.6, r, r, x - r * 0.1, 200 + r * 0.1), sw=4, stroke=COPPER_L))
    return items


def basket_in_bg():
    cx, cy = px(*P0["Wastedbasket"][:2])
    return basket(cx, cy, False)


def basket(cx, cy, open_):
    """The waste basket, 100 x 120 round (cx, cy); open_ shows the rubbish pushed aside."""
    x0, y0 = cx - 50, cy - 60
    items = [ellipse(cx, y0 + 118, 56, 10, OUT, opacity=0.2),
             path("M%d %d L%d %d L%d %d L%d %d Z" % (x0 + 4, y0 + 18, x0 + 96, y0 + 18, x0 + 84, y0 + 116, x0 + 16, y0 + 116), fill=COPPER_D, sw=5)]
    for i in range(1, 6):
        t = i / 6.0
        items.append(line(x0 + 4 + 12 * 0 + t * 92, y0 + 20, x0 + 16 + t * 68, y0 + 114, sw=3, stroke=WALNUT, opacity=0.6))
    items.append(ellipse(cx, y0 + 18, 48, 11, WALNUT_D, sw=5))
    if open_:
        # crumpled paper pushed to the sides, the valve visible in the middle
        items.append(circle(x0 + 16, y0 + 8, 16, FROST, sw=4))
        items.append(circle(x0 + 86, y0 + 6, 18, BUTTER_L, sw=4))
        items.append(path("M%d %d L%d %d L%d %d" % (x0 + 8, y0 + 2, x0 + 20, y0 + 14, x0 + 12, y0 + 18), sw=3))
    else:
        items.append(circle(cx - 14, y0 + 10, 17, FROST, sw=4))
        items.append(circle(cx + 12, y0 + 6, 19, BUTTER_L, sw=4))
        items.append(circle(cx + 2, y0 + 14, 14, BUTTER_D, sw=4))
    return items


def box_shape(open_):
    """The wooden tool box, 200 x 140 canvas centred at its object."""
    items = [ellipse(100, 132, 96, 10, OUT, opacity=0.2),
             rect(8, 50, 184, 84, WALNUT_L, rx=6, sw=5),
             line(8, 92, 192, 92, sw=3, stroke=WALNUT, opacity=0.7),
             rect(80, 70, 40, 12, COPPER, rx=4, sw=3)]
    if open_:
        # lid thrown back, dark inside
        items.insert(1, path("M10 50 L26 4 L174 4 L190 50 Z", fill=WALNUT, sw=5))
        items.append(rect(20, 50, 160, 22, "#3A1E10"))
        items.append(path("M8 50 L192 50", sw=5))
    else:
        items.append(rect(2, 36, 196, 24, WALNUT, rx=6, sw=5))
        items.append(rect(84, 56, 32, 18, COPPER, rx=3, sw=3))
    for x in (24, 176):
        items.append(circle(x, 112, 5, COPPER_D))
    return items


def floor_things():
    # a burlap sack of potatoes left of the box, a copper milk churn by the pantry door
    items = [ellipse(560, 902, 78, 12, OUT, opacity=0.2),
             path("M492 900 C480 840 500 790 530 770 L590 770 C620 790 640 840 628 900 Z", fill=BUTTER_DD, sw=5),
             path("M524 770 C530 750 590 750 596 770", sw=5),
             path("M510 820 L610 820 M506 860 L616 860", sw=3, stroke=WALNUT_L, opacity=0.6)]
    for x, y in ((536, 760), (566, 752), (592, 764)):
        items.append(circle(x, y, 16, "#B98A55", sw=4))
    cx = 1410
    items += [ellipse(cx, 906, 62, 12, OUT, opacity=0.2),
              path("M%d 900 L%d 790 C%d 770 %d 770 %d 760 L%d 730 L%d 730 L%d 760 C%d 770 %d 770 %d 790 L%d 900 Z" % (
                  cx - 52, cx - 52, cx - 52, cx - 30, cx - 30, cx - 22, cx + 22, cx + 30, cx + 30, cx + 52, cx + 52, cx + 52),
                  fill=COPPER, sw=5),
              rect(cx - 30, 716, 60, 18, COPPER_D, rx=6, sw=4),
              rect(cx - 56, 830, 112, 12, COPPER_D, sw=3),
              path("M%d 800 L%d 880" % (cx - 36, cx - 36), sw=6, stroke=COPPER_L, opacity=0.8)]
    # icicles hanging from the dado rail where the cold creeps in from the window
    for i, x in enumerate(range(270, 640, 46)):
        L = 14 + (i * 7) % 16
        items.append(poly([(x - 6, DADO + 2), (x + 6, DADO + 2), (x, DADO + 2 + L)], ICE, sw=2))
    return items


def bg():
    defs = [lingrad("floor", 0, FLOOR, 0, 1080, [(0, WALNUT), (1, WALNUT_L)]),
            radgrad("warm", 460, 380, 1100, [(0, "#FFF8E6", 0.5), (1, "#FFF8E6", 0)])]
    items = []
    kitchen_wall(items)
    items += stove()
    items += window_frame()
    items += coat_hooks()
    items += mirror_niche()
    items += shelf()
    items += pot_rail()
    items += reader_red()
    items += sliding_door_closed()
    items += basket_in_bg()
    items += floor_things()
    # a braided rug in front of the box and a cold draught of rime along the skirting
    items.append(ellipse(980, 985, 330, 48, ORANGE_D, sw=5))
    items.append(ellipse(980, 985, 290, 34, COPPER, opacity=0.8))
    items.append(ellipse(980, 985, 240, 22, "none", sw=4, stroke=BUTTER))
    return svg(1920, 1080, items, defs, "Room 6, point 0: the kitchen.")


def local(name, table=P0):
    """The picture frame of an object: (width px, height px)."""
    return int(table[name][2] * 100), int(table[name][3] * 100)


def obj_window():
    w, h = local("Window")
    items = frost_pane(w, h, 1)
    items.append(line(w / 2, 0, w / 2, h, sw=10, stroke=WALNUT))
    items.append(line(0, h / 2, w, h / 2, sw=10, stroke=WALNUT))
    items.append(rect(0, 0, w, h, "none", sw=8))
    # the dark shape seen through the rime on the sill
    items.append(rect(w / 2 - 60, h - 72, 120, 26, OUT, rx=10, opacity=0.28))
    return svg(w, h, items)


def obj_window_tape():
    w, h = local("Window")
    items = []
    for (x1, y1, x2, y2) in ((18, 18, w - 18, h - 18), (w - 18, 18, 18, h - 18)):
        items.append(line(x1, y1, x2, y2, sw=36, stroke=OUT, opacity=0.25))
        items.append(line(x1, y1, x2, y2, sw=30, stroke="#B07A45"))
        items.append(line(x1, y1, x2, y2, sw=10, stroke="#C99763", opacity=0.8))
    return svg(w, h, items)


def obj_mirror():
    w, h = local("Mirror")
    items = [rect(0, 0, w, h, "#DCEAEC", rx=4, sw=4),
             rect(6, 6, w - 12, h - 12, ICE, rx=3),
             path("M20 %d L%d 20" % (h - 60, w - 40), sw=14, stroke="#FFFFFF", opacity=0.55),
             path("M40 %d L%d 60" % (h - 20, w - 20), sw=6, stroke="#FFFFFF", opacity=0.5),
             # the square shadow behind the glass
             rect(w / 2 - 38, h / 2 - 24, 76, 48, OUT, rx=6, opacity=0.16)]
    items += [circle(14 + (i * 37) % (w - 28), 14 + (i * 59) % (h - 28), 3, FROST, opacity=0.8) for i in range(10)]
    return svg(w, h, items)


def obj_bookcase():
    # the lower row of cookbooks pulled aside: books leaning left and right, a gap in the middle
    w, h = local("BookCase")
    base = h - 24
    items = []
    cols = [ORANGE, COPPER, BUTTER_D, ORANGE_L, "#A9542A"]
    items.append(rect(14, base - 98, w - 28, 98, WALNUT_D))
    for i in range(3):
        x = 16 + i * 22
        items.append(group([rect(0, -88, 20, 88, cols[i], rx=2, sw=3)], transform="translate(%d %d) rotate(%d)" % (x + 20, base, -14 + i * 3)))
    for i in range(3):
        x = w - 36 - i * 22
        items.append(group([rect(-20, -88, 20, 88, cols[i + 2], rx=2, sw=3)], transform="translate(%d %d) rotate(%d)" % (x, base, 14 - i * 3)))
    return svg(w, h, items)


def obj_wastedbasket():
    w, h = local("Wastedbasket")
    return svg(w, h, basket(w / 2, h / 2, True))


def obj_box(open_):
    return svg(200, 140, box_shape(open_))


def obj_card():
    # the reader's screen turned green, over the red one of the background
    return svg(70, 100, reader(35, 50, GREEN) + [path("M22 26 L32 34 L48 18", sw=5, stroke="#FFFFFF")])


def obj_passage():
    # the sliding door pushed aside: the leaf slid into the wall, the pantry's cool doorway
    w, h = local("Passage")
    items = [rect(0, 0, w, h, BUTTER_D),
             rect(0, 0, w, h, "url(#pantry)"),
             # a glimpse of the pantry: shelves with jars, the floor
             rect(20, 60, w - 40, 14, WALNUT_L, sw=3),
             rect(20, 170, w - 40, 14, WALNUT_L, sw=3)]
    for i in range(5):
        x = 34 + i * 40
        items.append(rect(x, 22, 28, 38, COPPER_L if i % 2 else BUTTER_L, rx=5, sw=3))
        items.append(rect(x + 2 + (i % 2) * 4, 126, 26, 44, ICE if i % 2 else ORANGE_L, rx=5, sw=3))
    items.append(rect(0, h - 110, w, 110, WALNUT_D))
    items.append(path("M0 %d L%d %d" % (h - 110, w, h - 110), sw=4))
    # the leaf, slid to the right edge, seen edge-on
    items.append(rect(w - 34, 0, 34, h, WALNUT, sw=4))
    items.append(rect(w - 26, 280, 10, 80, COPPER, rx=5, sw=3))
    items.append(rect(0, 0, w, h, "none", sw=6))
    defs = [lingrad("pantry", 0, 0, 0, h, [(0, ICE, 0.55), (0.7, BUTTER_DD, 0.3), (1, WALNUT, 0.5)])]
    return svg(w, h, items, defs)


def obj_reader_light():
    w, h = local("Passage")
    items = [rect(w / 2 - 26, -2, 52, 26, STEEL_D, rx=8, sw=3),
             circle(w / 2, 11, 18, GREEN, opacity=0.35),
             circle(w / 2, 11, 9, GREEN_L, sw=3)]
    return svg(w, h, items)


def obj_move():
    w, h = local("Passage")
    cx, cy = w / 2, h - 60
    pts = [(-70, -22), (10, -22), (10, -48), (70, 0), (10, 48), (10, 22), (-70, 22)]
    items = [ellipse(cx, cy + 8, 82, 24, OUT, opacity=0.25),
             poly([(cx + x, cy + y * 0.55) for x, y in pts], COPPER, sw=5),
             path("M%d %d L%d %d" % (cx - 60, cy - 6, cx, cy - 6), sw=4, stroke=COPPER_L)]
    return svg(w, h, items)
