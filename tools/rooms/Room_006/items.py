"""Room 6's items: their looks lying in the room and their inventory pictures."""
from svg import *
from layout import P0, P1


def hammer_shape():
    # 200 x 100: a meat tenderiser, walnut handle, copper head with a waffle face
    items = [rect(14, 42, 128, 18, WALNUT_L, rx=9, sw=5),
             line(26, 47, 134, 47, sw=3, stroke=COPPER_L, opacity=0.5),
             rect(136, 14, 50, 74, COPPER, rx=6, sw=5),
             rect(144, 20, 10, 62, COPPER_L, rx=4)]
    for y in (26, 44, 62):
        for x in (170, 180):
            items.append(rect(x - 3, y, 6, 10, COPPER_D))
    items.append(circle(24, 51, 5, OUT))
    return items


def keycard_shape():
    # 200 x 130: orange card, a snowflake logo, a magnetic stripe
    items = [rect(8, 8, 184, 114, ORANGE_L, rx=14, sw=5),
             rect(8, 84, 184, 18, OUT, opacity=0.8),
             rect(22, 22, 40, 30, COPPER_L, rx=5, sw=3)]
    cx, cy = 140, 46
    for a in range(0, 180, 60):
        import math
        r = math.radians(a)
        dx, dy = 28 * math.cos(r), 28 * math.sin(r)
        items.append(line(cx - dx, cy - dy, cx + dx, cy + dy, sw=6, stroke=FROST))
    items.append(circle(cx, cy, 6, FROST))
    return items


def tape_shape():
    # 160 x 160: a roll of brown packing tape, a loose end
    return [circle(80, 80, 66, "#B07A45", sw=5),
            circle(80, 80, 60, "none", sw=3, stroke="#C99763"),
            circle(80, 80, 30, BUTTER_L, sw=5),
            circle(80, 80, 22, BUTTER_D),
            path("M140 96 L156 150 L128 154 L118 116", fill="#C99763", sw=4)]


def pipe_shape():
    # 200 x 90: a short bent copper pipe section with flanges, touched by frost
    return [path("M20 60 L110 60 C140 60 150 50 150 24 L150 10", sw=30, stroke=OUT),
            path("M20 60 L110 60 C140 60 150 50 150 24 L150 10", sw=22, stroke=COPPER),
            path("M24 54 L108 54 C132 54 142 46 143 24", sw=5, stroke=COPPER_L),
            rect(8, 42, 18, 36, COPPER_D, rx=4, sw=4),
            rect(134, 4, 34, 16, COPPER_D, rx=4, sw=4),
            path("M50 46 L58 44 M80 46 L90 44 M126 36 L134 30", sw=4, stroke=ICE),
            circle(66, 70, 3, FROST), circle(100, 72, 3, FROST)]


def valve_shape():
    # 140 x 140: a brass valve body with a red five-armed star handle
    import math
    items = [rect(20, 86, 100, 30, COPPER, rx=8, sw=5),
             rect(56, 56, 28, 40, COPPER_D, sw=5),
             rect(12, 82, 14, 38, COPPER_D, rx=3, sw=4),
             rect(114, 82, 14, 38, COPPER_D, rx=3, sw=4)]
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        r = 46 if k % 2 == 0 else 20
        pts.append((70 + r * math.cos(a), 48 + r * 0.55 * math.sin(a)))
    items.append(poly(pts, RED, sw=5))
    items.append(circle(70, 48, 8, COPPER_L, sw=3))
    return items


def cup_shape(ml, water=0, line400=False):
    """A glass measuring cup: 300 ml small, 500 ml larger; water in ml up to its size."""
    h = 150 if ml == 300 else 190
    w = 110 if ml == 300 else 130
    x0, y0 = 20, 10
    items = []
    if water:
        fh = (h - 20) * water / ml
        items.append(rect(x0 + 6, y0 + h - 8 - fh, w - 12, fh, "#9FD3E0", opacity=0.85))
        items.append(line(x0 + 8, y0 + h - 8 - fh, x0 + w - 8, y0 + h - 8 - fh, sw=3, stroke="#FFFFFF", opacity=0.8))
    items.append(rect(x0, y0, w, h, ICE_L, rx=10, sw=5, opacity=None, fill_opacity=0.45))
    # handle
    items.append(path("M%d %d C%d %d %d %d %d %d" % (x0 + w, y0 + 30, x0 + w + 36, y0 + 34, x0 + w + 36, y0 + h - 40, x0 + w, y0 + h - 36), sw=9))
    items.append(path("M%d %d C%d %d %d %d %d %d" % (x0 + w, y0 + 30, x0 + w + 36, y0 + 34, x0 + w + 36, y0 + h - 40, x0 + w, y0 + h - 36), sw=4, stroke=ICE_L))
    # marks every 100 ml
    for k in range(1, ml // 100 + 1):
        y = y0 + h - 8 - (h - 20) * k * 100 / ml
        items.append(line(x0 + 10, y, x0 + 34, y, sw=3, stroke=OUT))
    if line400:
        y = y0 + h - 8 - (h - 20) * 400 / ml
        items.append(line(x0 + 8, y, x0 + w - 8, y, sw=5, stroke=RED))
    items.append(path("M%d %d L%d %d" % (x0 + w - 22, y0 + 16, x0 + w - 22, y0 + h - 24), sw=6, stroke="#FFFFFF", opacity=0.7))
    return items, w + 60, h + 20


def ice_shape():
    # 150 x 150: a clear block of ice shaped like the cup, with air bubbles
    return [path("M22 34 L118 34 L112 138 L28 138 Z", fill=ICE, sw=5),
            path("M22 34 L40 16 L136 16 L118 34 Z", fill=ICE_L, sw=5),
            path("M118 34 L136 16 L130 118 L112 138 Z", fill=ICE_D, sw=5),
            path("M38 50 L42 120", sw=8, stroke="#FFFFFF", opacity=0.7),
            circle(70, 80, 5, "#FFFFFF", opacity=0.8), circle(88, 104, 4, "#FFFFFF", opacity=0.8),
            circle(62, 112, 3, "#FFFFFF", opacity=0.8)]


def fit(w, h, box_w, box_h, shapes, rotate=0):
    s = min(w / box_w, h / box_h)
    tx, ty = (w - box_w * s) / 2, (h - box_h * s) / 2
    tr = "translate(%s %s) scale(%s)" % (f(tx), f(ty), f(s))
    if rotate:
        tr = "rotate(%d %s %s) " % (rotate, f(w / 2), f(h / 2)) + tr
    return group(shapes, transform=tr)


def small(name, table, box_w, box_h, shapes, rotate=0, scale=1.0):
    w, h = int(table[name][2] * 100 * scale), int(table[name][3] * 100 * scale)
    return svg(w, h, [fit(w, h, box_w, box_h, shapes, rotate)])


def picture(box_w, box_h, shapes, rotate=0):
    # a 400 x 400 inventory picture with a soft shadow
    items = [ellipse(200, 335, 140, 22, OUT, opacity=0.12),
             fit(400, 400, box_w, box_h, shapes, rotate).replace("<g ", "<g ", 1)]
    # leave a margin round the shape
    items[1] = group([fit(320, 320, box_w, box_h, shapes, rotate)], transform="translate(40 40)")
    return svg(400, 400, items)


def cup(ml, water=0, line400=False):
    shapes, bw, bh = cup_shape(ml, water, line400)
    return shapes, bw, bh


def room_objects():
    c3, w3, h3 = cup(300)
    c5, w5, h5 = cup(500, line400=True)
    return {
        "obj_Hammer": small("Hammer", P0, 200, 100, hammer_shape(), scale=1.1),
        "obj_Keycard": small("Keycard", P0, 200, 130, keycard_shape()),
        "obj_Tape": small("Tape", P0, 160, 160, tape_shape()),
        "obj_PipeSection": small("PipeSection", P0, 200, 90, pipe_shape(), scale=1.0),
        "obj_Valve": small("Valve", P0, 140, 140, valve_shape()),
        "obj_Cup300": small("Cup300", P1, w3, h3, c3),
        "obj_Cup500": small("Cup500", P1, w5, h5, c5),
        "obj_Ice": small("Ice", P1, 150, 150, ice_shape()),
    }


def item_pictures():
    c3, w3, h3 = cup(300)
    c5, w5, h5 = cup(500, line400=True)
    c5f, _, _ = cup(500, water=400, line400=True)
    return [
        ("00", picture(200, 100, hammer_shape(), rotate=-30)),
        ("01", picture(200, 130, keycard_shape(), rotate=-10)),
        ("02", picture(160, 160, tape_shape())),
        ("03", picture(200, 90, pipe_shape(), rotate=-10)),
        ("04", picture(140, 140, valve_shape())),
        ("05", picture(w3, h3, c3)),
        ("06", picture(w5, h5, c5)),
        ("07", picture(w5, h5, c5f)),
        ("08", picture(150, 150, ice_shape())),
    ]
