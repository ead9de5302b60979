"""Pieces that both views of room 7 paint: wall, wainscot, floor, lamps, edge arrows."""
from svg import *


def wall(floor_y, wainscot_top, defs_id):
    """Sand wall with faint stripes and a lamplit top, ochre wainscot, tan plank floor,
    all to the very edges of the 1920 x 1080 frame."""
    out = [rect(0, 0, 1920, 1080, SAND)]
    # wallpaper: soft vertical stripes with a small diamond row
    for x in range(0, 1920, 96):
        out.append(rect(x + 30, 0, 36, wainscot_top, SAND_L, opacity=0.45))
        for y in range(60, int(wainscot_top) - 40, 120):
            out.append(poly([(x, y - 10), (x + 8, y), (x, y + 10), (x - 8, y)], SAND_D, opacity=0.7))
    # ceiling cornice
    out.append(rect(0, 0, 1920, 34, OCHRE_D))
    out.append(rect(0, 34, 1920, 12, OCHRE_L))
    out.append(line(0, 46, 1920, 46, sw=3, stroke=OCHRE_D))
    # wainscot with panels and a chair rail
    out.append(rect(0, wainscot_top, 1920, floor_y - wainscot_top, OCHRE))
    out.append(rect(0, wainscot_top - 16, 1920, 22, TAN_L, sw=3, stroke=TAN_D))
    h = floor_y - wainscot_top - 60
    for x in range(20, 1920, 190):
        out.append(rect(x, wainscot_top + 26, 150, h, OCHRE_D, rx=6, opacity=0.55))
        out.append(rect(x + 8, wainscot_top + 34, 134, h - 16, OCHRE_L, rx=4, opacity=0.35))
    # skirting board
    out.append(rect(0, floor_y - 26, 1920, 26, TAN_D))
    out.append(line(0, floor_y - 26, 1920, floor_y - 26, sw=3, stroke=DARK))
    # plank floor
    out.append(rect(0, floor_y, 1920, 1080 - floor_y, TAN))
    rows = 4
    step = (1080 - floor_y) / rows
    for r in range(rows):
        y = floor_y + r * step
        out.append(rect(0, y, 1920, step * 0.45, TAN_L, opacity=0.35))
        out.append(line(0, y, 1920, y, sw=3, stroke=TAN_D))
        off = (r * 170) % 340
        for x in range(-off, 1920, 340):
            out.append(line(x, y, x, y + step, sw=3, stroke=TAN_D))
    out.append(line(0, floor_y, 1920, floor_y, sw=4, stroke=DARK))
    return out


def lamp_glow(cx, cy, r, gid):
    return radgrad(gid, cx, cy, r, [(0, LAMP_LL, 0.85), (0.35, LAMP, 0.45), (1, LAMP, 0)])


def sconce(cx, cy):
    """A brass wall lamp with a cream shade."""
    return [
        rect(cx - 10, cy + 10, 20, 60, BRASS_D, rx=6, sw=4),
        ellipse(cx, cy + 74, 26, 10, BRASS, sw=4),
        path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 46, cy + 12, cx - 28, cy - 52, cx + 28, cy - 52, cx + 46, cy + 12),
             LAMP_L, sw=5),
        path("M%d %d L%d %d" % (cx - 30, cy + 4, cx - 18, cy - 44), sw=5, stroke=LAMP_LL),
        rect(cx - 50, cy + 8, 100, 10, OCHRE, rx=5, sw=4),
    ]


def arrow(direction):
    """The edge arrow: a warm wooden disc with a cream chevron."""
    d = 1 if direction == "right" else -1
    pts = [(50 - 16 * d, 26), (50 + 18 * d, 50), (50 - 16 * d, 74)]
    items = [circle(50, 54, 44, OUT, opacity=0.25),
             circle(50, 50, 44, TAN, sw=5),
             circle(50, 50, 34, TAN_L, opacity=0.6),
             path("M%s %s L%s %s L%s %s" % (pts[0] + pts[1] + pts[2]), sw=12, stroke=CREAM)]
    return svg(100, 100, items)
