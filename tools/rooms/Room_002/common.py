"""Pieces shared by the three views: wall, wainscot, floor, light."""
from svg import *

FLOOR_Y = 905
DADO_Y = 700


def wall_and_floor(seed_shift=0, light_x=600, skip_panels=()):
    items = []
    defs = [
        lingrad("wallShade", 0, 0, 0, DADO_Y, [(0, "#F1E2CF"), (0.35, CREAM), (1, "#F3E4D2")]),
        lingrad("floorShade", 0, FLOOR_Y, 0, 1080, [(0, TERRA_D), (1, TERRA_L)]),
        radgrad("sun", light_x, 380, 900, [(0, "#FFF6DC", 0.55), (1, "#FFF6DC", 0)]),
    ]
    items.append(rect(0, 0, 1920, DADO_Y, "url(#wallShade)"))
    # damask motifs, offset every other row
    for row in range(7):
        y = 110 + row * 86
        off = 0 if row % 2 == 0 else 60
        for col in range(-1, 17):
            x = 60 + col * 120 + off + seed_shift
            if x < -40 or x > 1960:
                continue
            items.append(damask(x, y))
    items.append(rect(0, 0, 1920, 1080, "url(#sun)"))
    # crown moulding
    items.append(rect(0, 0, 1920, 34, CREAM_DD))
    items.append(rect(0, 34, 1920, 10, MAHOG))
    items.append(rect(0, 44, 1920, 6, GILT, opacity=0.8))
    # wainscot
    items.append(rect(0, DADO_Y, 1920, FLOOR_Y - DADO_Y, BLUSH))
    for i in range(8):
        if i in skip_panels:
            continue
        x = 30 + i * 240
        items.append(rect(x, DADO_Y + 38, 200, 120, "none", rx=8, sw=5, stroke=BLUSH_D))
        items.append(path("M%d %d L%d %d" % (x + 12, DADO_Y + 50, x + 188, DADO_Y + 50), sw=3, stroke=BLUSH_L))
    items.append(rect(0, DADO_Y - 10, 1920, 22, MAHOG))
    items.append(rect(0, DADO_Y - 10, 1920, 6, MAHOG_L))
    items.append(rect(0, DADO_Y + 12, 1920, 5, MAHOG_D, opacity=0.5))
    # skirting board
    items.append(rect(0, FLOOR_Y - 28, 1920, 28, MAHOG))
    items.append(rect(0, FLOOR_Y - 28, 1920, 5, MAHOG_L))
    # floor boards
    items.append(rect(0, FLOOR_Y, 1920, 1080 - FLOOR_Y, "url(#floorShade)"))
    y = FLOOR_Y
    h = 30
    k = 0
    while y < 1080:
        items.append(line(0, y, 1920, y, sw=3, stroke=TERRA_D, opacity=0.8))
        step = 260 + 40 * (k % 3)
        x0 = (k * 137 + seed_shift) % step
        x = x0
        while x < 1920:
            items.append(line(x, y, x, y + h, sw=3, stroke=TERRA_D, opacity=0.7))
            x += step
        y += h
        h += 8
        k += 1
    items.append(rect(0, FLOOR_Y, 1920, 8, OUT, opacity=0.18))
    return defs, items


def damask(x, y):
    parts = []
    for dx, dy in ((0, -14), (14, 0), (0, 14), (-14, 0)):
        parts.append(ellipse(x + dx, y + dy, 7 if dx else 5, 5 if dx else 7, BLUSH))
    parts.append(circle(x, y, 4, BLUSH_D))
    parts.append(path("M%d %d L%d %d M%d %d L%d %d" % (x, y - 30, x, y - 22, x, y + 22, x, y + 30), sw=3, stroke=BLUSH))
    return group(parts, opacity=0.55)


def sunbeam(x_top, width_top, x_bottom, width_bottom, y_top=60, y_bottom=1080, opacity=0.13):
    return poly([(x_top, y_top), (x_top + width_top, y_top), (x_bottom + width_bottom, y_bottom), (x_bottom, y_bottom)],
                "#FFFBEF", opacity=opacity)


def rug(cx, cy, w, h, main=TERRA_L, border=GILT):
    items = [ellipse(cx, cy + 6, w / 2 + 6, h / 2 + 4, OUT, opacity=0.12),
             ellipse(cx, cy, w / 2, h / 2, border, sw=4),
             ellipse(cx, cy, w / 2 - 16, h / 2 - 9, main),
             ellipse(cx, cy, w / 2 - 44, h / 2 - 22, "none", sw=4, stroke=BLUSH)]
    return group(items)


def shadow(cx, cy, rx, ry, opacity=0.18):
    return ellipse(cx, cy, rx, ry, OUT, opacity=opacity)


def frame_picture(x, y, w, h, inner):
    """A gilt picture frame with `inner` items drawn in its window."""
    items = [rect(x + 6, y + 8, w, h, OUT, rx=6, opacity=0.15),
             rect(x, y, w, h, GILT, rx=6, sw=5),
             rect(x + 12, y + 12, w - 24, h - 24, GILT_D, rx=3),
             rect(x + 18, y + 18, w - 36, h - 36, "#F4E9D6", sw=3)]
    items += inner
    items.append(rect(x + 18, y + 18, w - 36, h - 36, "none", sw=3))
    items.append(path("M%d %d L%d %d" % (x + 10, y + 6, x + w - 10, y + 6), sw=3, stroke=GILT_L))
    return group(items)


def arrow(direction):
    """The edge arrow, 100 x 100, pointing right or left."""
    pts = [(22, 38), (54, 38), (54, 20), (84, 50), (54, 80), (54, 62), (22, 62)]
    if direction == "left":
        pts = [(100 - x, y) for x, y in pts]
    items = [circle(50, 54, 44, OUT, opacity=0.25),
             circle(50, 50, 44, MAHOG, sw=5),
             circle(50, 50, 34, MAHOG_L, opacity=0.6),
             poly(pts, GILT, sw=5),
             path("M20 34 A38 38 0 0 1 44 14", sw=4, stroke=WHITE, opacity=0.35)]
    return svg(100, 100, items)
