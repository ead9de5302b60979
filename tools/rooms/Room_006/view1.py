"""Camera point 1, the pantry: its background and the pictures of its objects."""
import math
from svg import *
from layout import P1, px
from view0 import frost_pane, local as _local

FLOOR = 870
COUNTER = 625        # top of the long counter with the sink and the rack


def local(name):
    return _local(name, P1)


def pantry_wall(items):
    items.append(rect(0, 0, 1920, FLOOR, BUTTER))
    items.append(rect(0, 0, 1920, FLOOR, "url(#cool)"))
    items.append(rect(0, 0, 1920, 46, WALNUT))
    items.append(rect(0, 46, 1920, 8, WALNUT_L))
    # vertical beadboard on the lower wall
    items.append(rect(0, 640, 1920, FLOOR - 640, BUTTER_L))
    for x in range(0, 1920, 36):
        items.append(line(x, 640, x, FLOOR, sw=2, stroke=BUTTER_DD, opacity=0.8))
    items.append(rect(0, 630, 1920, 14, WALNUT))
    # white tiles behind the sink
    for r in range(5):
        for c in range(12):
            x, y = 240 + c * 48, 360 + r * 48
            items.append(rect(x, y, 48, 48, FROST, sw=2, stroke=BUTTER_DD))
    items.append(rect(0, FLOOR - 24, 1920, 24, WALNUT))
    items.append(rect(0, FLOOR - 24, 1920, 5, WALNUT_L))
    items.append(rect(0, FLOOR, 1920, 1080 - FLOOR, "url(#floor)"))
    # burnt orange and cream floor tiles in perspective rows
    y, h, k = FLOOR, 30, 0
    while y < 1080:
        n = 12
        for c in range(-1, n + 1):
            if (c + k) % 2 == 0:
                x = c * 1920 / n + (k % 2) * 0
                items.append(rect(x, y, 1920 / n, h, ORANGE, opacity=0.55))
        items.append(line(0, y, 1920, y, sw=2, stroke=WALNUT_D, opacity=0.6))
        y += h
        h += 10
        k += 1
    items.append(rect(0, FLOOR, 1920, 10, OUT, opacity=0.2))


def counter():
    # the long counter from the left edge to the fridge, with cupboard doors below
    items = [rect(0, COUNTER, 1000, FLOOR - COUNTER, WALNUT_L, sw=5),
             rect(-10, COUNTER - 22, 1030, 30, BUTTER_D, rx=4, sw=5),
             rect(-10, COUNTER - 22, 1030, 8, FROST, opacity=0.6)]
    for x in (20, 690, 850):
        items.append(rect(x, COUNTER + 30, 140, FLOOR - COUNTER - 60, WALNUT, rx=6, sw=4))
        items.append(rect(x + 110, COUNTER + 90, 12, 40, COPPER, rx=6, sw=3))
    # the sink cabinet stands open (the broken pipe lives in it): a dark hollow
    items.append(rect(330, COUNTER + 20, 340, FLOOR - COUNTER - 44, "#3A1E10", sw=4))
    return items


def rack():
    # a wooden drying rack on the counter, behind the two cups
    items = [rect(720, 470, 220, 12, WALNUT, rx=5, sw=4), rect(720, COUNTER - 30, 220, 12, WALNUT, rx=5, sw=4)]
    for x in range(730, 940, 26):
        items.append(line(x, 482, x, COUNTER - 30, sw=4, stroke=WALNUT_L))
    items.append(rect(712, 460, 12, COUNTER - 460 - 20, WALNUT_D, rx=4, sw=3))
    items.append(rect(936, 460, 12, COUNTER - 460 - 20, WALNUT_D, rx=4, sw=3))
    # a plate leaning in the rack
    items.append(ellipse(900, 540, 26, 56, FROST, sw=4))
    items.append(ellipse(900, 540, 16, 38, "none", sw=3, stroke=ORANGE_L))
    return items


def shelves():
    # pantry shelves high up, jars of preserves and a sack
    items = []
    for y in (170, 290):
        items.append(rect(40, y, 640, 16, WALNUT, rx=3, sw=4))
        for x in (60, 640):
            items.append(path("M%d %d L%d %d L%d %d" % (x, y + 16, x, y + 46, x + 30, y + 16), sw=4, stroke=WALNUT_D))
    cols = [ORANGE_L, COPPER_L, "#B8492F", BUTTER_L, ICE, COPPER]
    for i in range(9):
        x = 60 + i * 66
        h = 60 + (i * 17) % 24
        items.append(rect(x, 170 - h, 46, h, cols[i % 6], rx=8, sw=4))
        items.append(rect(x - 2, 170 - h - 10, 50, 14, COPPER_D if i % 2 else WALNUT_L, rx=4, sw=3))
    for i in range(6):
        x = 70 + i * 100
        items.append(rect(x, 232, 60, 58, ICE_L if i % 2 else BUTTER_D, rx=10, sw=4))
        items.append(path("M%d 246 L%d 246" % (x + 10, x + 50), sw=3, stroke=FROST))
    # rime creeping along the shelf edges
    for x in range(60, 680, 50):
        items.append(path("M%d 186 L%d 198 L%d 186" % (x, x + 8, x + 16), fill=ICE, opacity=0.8))
    return items


def fridge_open_interior():
    # the open fridge's frosty insides, seen while the fridge picture is hidden; the door
    # stands swung open to the right, drawn inside the fridge's own outline so that the
    # closed fridge covers it whole
    cx, cy = px(*P1["Refrigerator"][:2])
    w, h = 260, 540
    x0, y0 = cx - w / 2, cy - h / 2
    bw = 196
    items = [rect(x0 + 8, y0 + 10, bw, h - 10, OUT, rx=18, opacity=0.18),
             rect(x0 + 3, y0 + 3, bw - 3, h - 6, BUTTER_L, rx=18, sw=6),
             rect(x0 + 14, y0 + 16, bw - 28, h - 32, "#E9F1F2", rx=10, sw=4),
             rect(x0 + 14, y0 + 16, bw - 28, h - 32, "url(#fridgeIn)", rx=10)]
    for k, y in enumerate((y0 + 150, y0 + 290, y0 + 420)):
        items.append(rect(x0 + 16, y, bw - 32, 10, ICE_D, sw=3))
        for x in range(int(x0 + 22), int(x0 + bw - 22), 20):
            items.append(path("M%d %d L%d %d L%d %d" % (x, y + 10, x + 6, y + 22, x + 12, y + 10), fill=ICE, opacity=0.9))
    # a few frosty things on the shelves
    items.append(rect(x0 + 30, y0 + 96, 56, 54, BUTTER, rx=8, sw=4))
    items.append(ellipse(x0 + 134, y0 + 128, 38, 20, ORANGE_L, sw=4))
    items.append(rect(x0 + 40, y0 + 230, 40, 60, ICE_L, rx=10, sw=4))
    items.append(rect(x0 + 100, y0 + 246, 64, 44, COPPER_L, rx=6, sw=4))
    items.append(rect(x0 + 26, y0 + h - 110, bw - 52, 70, ICE_L, rx=8, sw=4))
    for i in range(8):
        items.append(circle(x0 + 24 + (i * 37) % (bw - 48), y0 + 30 + (i * 61) % (h - 80), 3, "#FFFFFF", opacity=0.9))
    # the door's inner side in perspective, with its empty shelves and the back of the ice maker
    d = [(x0 + bw + 2, y0 + 14), (x0 + w - 8, y0 + 20), (x0 + w - 8, y0 + h - 20), (x0 + bw + 2, y0 + h - 14)]
    items.append(poly(d, STEEL_L, sw=5))
    items.append(poly([(x0 + bw + 12, y0 + 34), (x0 + w - 18, y0 + 38), (x0 + w - 18, y0 + h - 38), (x0 + bw + 12, y0 + h - 34)], "#E3ECEC", sw=3))
    for y in (y0 + 150, y0 + 300, y0 + 430):
        items.append(line(x0 + bw + 12, y, x0 + w - 18, y - 4, sw=6, stroke=ICE_D))
    return items


def side_counter():
    # the little counter under the scale, with the wire from the scale to the door lock
    items = [rect(1340, 690, 230, FLOOR - 690, WALNUT_L, sw=5),
             rect(1330, 672, 250, 24, BUTTER_D, rx=4, sw=5),
             rect(1360, 720, 190, 120, WALNUT, rx=6, sw=4),
             rect(1444, 760, 22, 12, COPPER, rx=5, sw=3)]
    return items


def wire():
    sx, sy = px(*P1["Scale"][:2])
    dx, dy = px(*P1["Door"][:2])
    lock_x, lock_y = dx - 92, dy + 10
    d = "M%d %d C%d %d %d %d %d %d" % (sx + 56, sy + 20, sx + 110, sy + 60, lock_x - 60, lock_y + 80, lock_x, lock_y + 8)
    return [path(d, sw=10, stroke=OUT), path(d, sw=5, stroke=RED),
            rect(lock_x - 12, lock_y - 28, 34, 56, STEEL, rx=6, sw=4),
            circle(lock_x + 5, lock_y - 12, 7, RED, sw=3)]


def scale_shape(block):
    """The kitchen scale, 120 x 90: dial with the red 400 mark; block puts ice on the pan."""
    w, h = 120, 90
    items = [ellipse(60, 86, 56, 6, OUT, opacity=0.2),
             rect(14, 40, 92, 48, COPPER, rx=10, sw=4),
             circle(60, 62, 22, FROST, sw=3)]
    # ticks round the dial; the red mark at 400 (of 1000) at its angle
    for k in range(10):
        a = math.radians(-90 + k * 36)
        items.append(line(60 + 16 * math.cos(a), 62 + 16 * math.sin(a), 60 + 20 * math.cos(a), 62 + 20 * math.sin(a), sw=2))
    a4 = math.radians(-90 + 4 * 36)
    items.append(line(60 + 12 * math.cos(a4), 62 + 12 * math.sin(a4), 60 + 22 * math.cos(a4), 62 + 22 * math.sin(a4), sw=5, stroke=RED))
    needle = a4 if block else math.radians(-90)
    items.append(line(60, 62, 60 + 17 * math.cos(needle), 62 + 17 * math.sin(needle), sw=3, stroke=OUT))
    items.append(circle(60, 62, 3, OUT))
    # the pan
    items.append(rect(6, 32, 108, 10, STEEL_L, rx=5, sw=4))
    items.append(rect(54, 38, 12, 6, STEEL_D))
    if block:
        items.append(path("M28 32 L92 32 L88 0 L32 0 Z", fill=ICE, sw=4))
        items.append(path("M38 6 L40 28", sw=5, stroke="#FFFFFF", opacity=0.7))
        items.append(circle(70, 16, 3, "#FFFFFF", opacity=0.8))
    return items


def back_door_closed():
    cx, cy = px(*P1["Door"][:2])
    w, h = 240, 560
    x0, y0 = cx - w / 2, cy - h / 2
    items = [rect(x0 - 22, y0 - 26, w + 44, h + 26, WALNUT_D, rx=4, sw=4),
             rect(x0, y0, w, h, ORANGE, sw=5),
             rect(x0 + 24, y0 + 28, w - 48, 180, ORANGE_D, rx=4, sw=4)]
    items += [group(frost_pane(w - 72, 156, 3), transform="translate(%d %d)" % (x0 + 36, y0 + 40))]
    items.append(rect(x0 + 36, y0 + 40, w - 72, 156, "none", sw=4))
    items.append(line(x0 + w / 2, y0 + 40, x0 + w / 2, y0 + 196, sw=5))
    items.append(rect(x0 + 24, y0 + 240, w - 48, h - 270, ORANGE_D, rx=4, sw=4))
    items.append(rect(x0 + 40, y0 + 256, w - 80, h - 302, ORANGE_L, rx=4, opacity=0.6))
    # handle (the lock box sits on the left, drawn with the wire)
    items.append(rect(x0 + 26, y0 + 270, 16, 60, COPPER, rx=8, sw=4))
    # a row of snow on the threshold, a draught of rime
    items.append(rect(x0 - 10, y0 + h - 8, w + 20, 14, FROST, rx=6, sw=3))
    return items


def bg():
    defs = [lingrad("floor", 0, FLOOR, 0, 1080, [(0, BUTTER_D), (1, BUTTER_L)]),
            radgrad("cool", 1160, 420, 1100, [(0, "#EEF6F7", 0.45), (1, "#EEF6F7", 0)]),
            lingrad("fridgeIn", 0, 200, 0, 900, [(0, "#FFFFFF", 0.5), (1, ICE_D, 0.4)])]
    items = []
    pantry_wall(items)
    items += shelves()
    items += counter()
    items += rack()
    items += fridge_open_interior()
    items += side_counter()
    sx, sy = px(*P1["Scale"][:2])
    items.append(group(scale_shape(False), transform="translate(%d %d)" % (sx - 60, sy - 45)))
    items += back_door_closed()
    items += wire()
    # a hanging lamp and the cold light
    items.append(line(1160, 54, 1160, 110, sw=4))
    items.append(path("M1110 150 C1110 110 1210 110 1210 150 Z", fill=COPPER, sw=5))
    items.append(ellipse(1160, 152, 22, 8, "#FFF3C4"))
    # a mop bucket at the left edge and a rag rug
    items.append(ellipse(560, 990, 260, 40, ORANGE_D, sw=5))
    items.append(ellipse(560, 990, 220, 28, COPPER_L, opacity=0.8))
    items.append(ellipse(560, 990, 170, 18, "none", sw=4, stroke=ORANGE))
    return svg(1920, 1080, items, defs, "Room 6, point 1: the pantry.")


def obj_pipe():
    """The sink with its under-sink pipe, 320 x 260; the gaps for the section and the valve."""
    w, h = local("Pipe")
    return svg(w, h, [group(pipe_base(w, h), transform=SINK_DOWN)])


# the sink's counter piece meets the background's counter 14 px lower than its frame's top
SINK_DOWN = "translate(0 14)"


def pipe_base(w, h):
    items = []
    # the counter piece with the basin (counter line at y = 36)
    items.append(rect(0, 20, w, 26, BUTTER_D, rx=4, sw=5))
    items.append(path("M40 30 L280 30 L268 86 L52 86 Z", fill=STEEL_L, sw=5))
    items.append(path("M58 38 L262 38 L254 78 L66 78 Z", fill=STEEL))
    # tap on the left at the back
    items.append(path("M90 24 L90 4 L136 4", sw=14, stroke=OUT))
    items.append(path("M90 24 L90 4 L136 4", sw=8, stroke=COPPER))
    items.append(rect(128, 0, 14, 16, COPPER_D, rx=3, sw=3))
    # drain pipe down from the basin: a straight drop, then the gap (section), then a trap
    items.append(rect(146, 86, 28, 44, COPPER, sw=5))          # upper stub
    items.append(rect(140, 126, 40, 10, COPPER_D, rx=3, sw=3)) # flange
    items.append(rect(140, 184, 40, 10, COPPER_D, rx=3, sw=3)) # flange below the gap
    items.append(path("M160 194 L160 226 C160 250 220 250 220 226 L220 200 L296 200", sw=26, stroke=OUT))
    items.append(path("M160 194 L160 226 C160 250 220 250 220 226 L220 200 L296 200", sw=18, stroke=COPPER))
    items.append(path("M154 196 L154 224", sw=4, stroke=COPPER_L))
    # supply pipe on the right, with a bare stem where the valve belongs
    items.append(path("M270 86 L270 150", sw=18, stroke=OUT))
    items.append(path("M270 86 L270 150", sw=12, stroke=COPPER))
    items.append(rect(262, 146, 16, 16, STEEL_D, sw=3))
    items.append(path("M270 172 L270 246", sw=18, stroke=OUT))
    items.append(path("M270 172 L270 246", sw=12, stroke=COPPER))
    # rime on the cold copper
    for x, y in ((150, 100), (166, 112), (276, 100), (264, 200), (230, 204)):
        items.append(circle(x, y, 3, ICE))
    return items


def obj_pipe_section():
    w, h = local("Pipe")
    return svg(w, h, [group([rect(146, 132, 28, 56, OUT), rect(150, 132, 20, 56, COPPER),
                             line(154, 136, 154, 184, sw=4, stroke=COPPER_L)], transform=SINK_DOWN)])


def obj_pipe_valve():
    w, h = local("Pipe")
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        r = 26 if k % 2 == 0 else 11
        pts.append((270 + r * math.cos(a), 146 + r * 0.55 * math.sin(a)))
    return svg(w, h, [group([rect(258, 144, 24, 32, COPPER, rx=4, sw=4), line(270, 146, 270, 136, sw=6),
                             poly(pts, RED, sw=4), circle(270, 146, 4, COPPER_L, sw=2)], transform=SINK_DOWN)])


def obj_pipe_water():
    w, h = local("Pipe")
    return svg(w, h, [group([path("M136 18 C130 30 128 36 136 40 C144 36 142 30 136 18 Z", fill="#9FD3E0", sw=3),
                             circle(134, 33, 2, "#FFFFFF"),
                             path("M134 52 C130 60 131 64 134 66 C138 64 138 60 134 52 Z", fill="#9FD3E0", opacity=0.8)],
                            transform=SINK_DOWN)])


def fridge_closed(w, h):
    items = [rect(8, 10, w - 8, h - 10, OUT, rx=18, opacity=0.18),
             rect(3, 3, w - 6, h - 6, BUTTER_L, rx=18, sw=6),
             line(6, 150, w - 6, 150, sw=5),
             rect(w - 36, 40, 14, 80, STEEL_D, rx=7, sw=3),
             rect(w - 36, 180, 14, 120, STEEL_D, rx=7, sw=3),
             path("M20 14 L%d 14" % (w - 20), sw=5, stroke="#FFFFFF", opacity=0.8),
             rect(40, h - 26, w - 80, 18, STEEL, rx=6, sw=3)]
    # the ice maker on the door front: a water tank and, below, the ice tray (ice at y = 290)
    items.append(rect(70, 170, 120, 94, STEEL_L, rx=10, sw=5))
    items.append(rect(84, 182, 92, 70, "#E4EEF0", rx=6, sw=3))
    items.append(rect(84, 182, 92, 70, ICE, rx=6, opacity=0.35))
    items.append(rect(72, 300, 116, 26, STEEL, rx=6, sw=4))
    items.append(rect(84, 272, 92, 32, "#4B3C36", rx=4))
    items.append(circle(130, 346, 10, GREEN_L, sw=3))
    # copper badge and frost on the freezer part
    items.append(rect(96, 66, 68, 20, COPPER, rx=10, sw=3))
    for i in range(9):
        items.append(circle(24 + (i * 29) % (w - 48), 24 + (i * 23) % 110, 3, ICE))
    return items


def obj_refrigerator():
    w, h = local("Refrigerator")
    return svg(w, h, fridge_closed(w, h))


def obj_refrigerator_cup():
    # the 500 ml cup standing upside down in the water tank, water running down
    w, h = local("Refrigerator")
    items = [rect(96, 176, 68, 84, ICE_L, rx=8, sw=4, fill_opacity=0.6),
             rect(100, 214, 60, 40, "#9FD3E0", opacity=0.85),
             line(100, 190, 160, 190, sw=4, stroke=RED),
             path("M150 186 L150 250", sw=5, stroke="#FFFFFF", opacity=0.7)]
    return svg(w, h, items)


def obj_scale():
    return svg(120, 90, scale_shape(True))


def obj_door():
    # the back door open onto the snowy yard
    w, h = local("Door")
    items = [rect(0, 0, w, h, "#E8F1F3"),
             path("M0 %d C60 %d 160 %d %d %d L%d %d L0 %d Z" % (h - 200, h - 240, h - 180, w, h - 220, w, h, h), fill="#FFFFFF"),
             poly([(170, 140), (220, 300), (120, 300)], "#8FA8A0", sw=4),
             poly([(170, 110), (206, 220), (134, 220)], "#A4BCB3", sw=4),
             rect(164, 300, 14, 40, WALNUT, sw=3),
             path("M30 %d L90 %d L80 %d L40 %d Z" % (h - 150, h - 150, h - 90, h - 90), fill=WALNUT_L, sw=4)]
    for i in range(22):
        items.append(circle((i * 53) % w, (i * 71) % (h - 200), 3 + i % 2, "#FFFFFF"))
    # the door leaf swung in, seen edge on at the left
    items.append(poly([(0, 0), (40, -0), (40, h), (0, h)], ORANGE, sw=5))
    items.append(rect(0, 0, w, h, "none", sw=6))
    # the lock box with the scale's wire, as the background has it beside the closed door
    lx, ly = w / 2 - 92, h / 2 + 10
    items.append(rect(lx - 12, ly - 28, 34, 56, STEEL, rx=6, sw=4))
    items.append(circle(lx + 5, ly - 12, 7, RED, sw=3))
    return svg(w, h, items)


def obj_door_light():
    w, h = local("Door")
    lx, ly = -92 + w / 2 + 5, h / 2 + 10 - 12
    return svg(w, h, [circle(lx, ly, 20, GREEN, opacity=0.35), circle(lx, ly, 9, GREEN_L, sw=3)])


def obj_door_exit():
    w, h = local("Door")
    defs = [radgrad("glow", w / 2, h / 2, h / 2, [(0, "#FFFBE8", 0.75), (1, "#FFFBE8", 0)])]
    return svg(w, h, [rect(0, 0, w, h, "url(#glow)")], defs)


def obj_passage_back():
    pts = [(78, 38), (46, 38), (46, 20), (16, 50), (46, 80), (46, 62), (78, 62)]
    items = [circle(50, 54, 44, OUT, opacity=0.25),
             circle(50, 50, 44, WALNUT, sw=5),
             circle(50, 50, 34, WALNUT_L, opacity=0.6),
             poly(pts, COPPER, sw=5),
             path("M20 34 A38 38 0 0 1 44 14", sw=4, stroke=FROST, opacity=0.4)]
    return svg(100, 100, items)
