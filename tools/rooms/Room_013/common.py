"""Shared pieces of room 13's pictures: the walls, floor, spotlights and furniture drawn
both into the backgrounds (closed looks) and into the objects' own opened looks."""
from svg import *
from layout import px


def wall_and_floor(defs, floor_y=760, wall=BRONZE_L, tile=STONE_D):
    """The vault's wall with gold-trimmed panels, a frieze and a stone floor, 1920 x 1080."""
    defs.append(lingrad("wallg", 0, 0, 0, floor_y, [(0, BRONZE), (0.55, wall), (1, BRONZE_LL)]))
    defs.append(lingrad("floorg", 0, floor_y, 0, 1080, [(0, "#4A3826"), (1, "#2E2216")]))
    out = [rect(0, 0, 1920, floor_y, "url(#wallg)")]
    # frieze and ceiling moulding
    out.append(rect(0, 0, 1920, 70, BRONZE))
    out.append(rect(0, 62, 1920, 14, GOLD_D))
    out += [path("M%d 70 l20 -22 l20 22" % x, fill=OLD, opacity=0.8) for x in range(0, 1920, 40)]
    # wall panels
    for x in range(30, 1920, 320):
        out.append(rect(x, 130, 260, floor_y - 250, "none", rx=8, sw=4, stroke=OLD, opacity=0.75))
        out.append(rect(x + 14, 144, 232, floor_y - 278, "none", rx=4, sw=2, stroke=GOLD_D, opacity=0.35))
    # dado rail and skirting
    out.append(rect(0, floor_y - 90, 1920, 10, GOLD_D, opacity=0.8))
    out.append(rect(0, floor_y - 22, 1920, 22, BRONZE))
    out.append(rect(0, floor_y - 24, 1920, 5, GOLD))
    # floor
    out.append(rect(0, floor_y, 1920, 1080 - floor_y, "url(#floorg)"))
    for i, y in enumerate((floor_y + 40, floor_y + 100, floor_y + 180, floor_y + 290)):
        out.append(line(0, y, 1920, y, sw=3, stroke=OUT, opacity=0.35))
    for k in range(-8, 9):
        out.append(line(960 + k * 150, floor_y, 960 + k * 330, 1080, sw=3, stroke=OUT, opacity=0.3))
    return out


def spot(defs, idx, cx, top_w, bottom_y, bottom_w, alpha=0.22):
    """A soft cone of warm light from the ceiling onto a treasure."""
    gid = "spot%d" % idx
    defs.append(lingrad(gid, 0, 60, 0, bottom_y, [(0, GLINT, alpha), (1, BRIGHT, 0.02)]))
    return [poly([(cx - top_w / 2, 70), (cx + top_w / 2, 70), (cx + bottom_w / 2, bottom_y),
                  (cx - bottom_w / 2, bottom_y)], "url(#%s)" % gid),
            ellipse(cx, bottom_y, bottom_w / 2, bottom_w / 10, BRIGHT, opacity=0.10),
            ellipse(cx, 72, top_w / 2 + 6, 10, GOLD, sw=3)]


def vignette(defs):
    defs.append(radgrad("vig", 960, 520, 1150, [(0.6, BRONZE, 0), (1, BRONZE, 0.22)]))
    return [rect(0, 0, 1920, 1080, "url(#vig)")]


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry or rx * 0.16, OUT, opacity=0.35)


def frame_of(table, name):
    """(left, top, width, height) of an object's collider frame in background pixels."""
    x, y, w, h = table[name]
    cx, cy = px(x, y)
    return cx - w * 50, cy - h * 50, w * 100, h * 100


def wood_panel(x, y, w, h, fill=WOOD, sw=5):
    return [rect(x, y, w, h, fill, rx=6, sw=sw),
            rect(x + 12, y + 12, w - 24, h - 24, "none", rx=4, sw=3, stroke=WOOD_D, opacity=0.8)]


def knob(cx, cy, r=9):
    return [circle(cx, cy, r, GOLD, sw=3), circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, GLINT, opacity=0.8)]


def gold_corners(x, y, w, h, s=26):
    out = []
    for (ax, ay, dx, dy) in ((x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)):
        out.append(poly([(ax, ay), (ax + dx * s, ay), (ax, ay + dy * s)], GOLD, sw=3))
    return out


def gem(cx, cy, r, colour, sw=3):
    """A faceted gem seen from the side: crown and pavilion."""
    pts = [(cx - r, cy - r * 0.2), (cx - r * 0.55, cy - r * 0.7), (cx + r * 0.55, cy - r * 0.7),
           (cx + r, cy - r * 0.2), (cx, cy + r * 0.9)]
    return [poly(pts, colour, sw=sw),
            path("M%s %s L%s %s L%s %s" % (f(cx - r), f(cy - r * 0.2), f(cx + r), f(cy - r * 0.2), f(cx), f(cy + r * 0.9)),
                 sw=max(1, sw - 1), stroke=OUT, opacity=0.5),
            poly([(cx - r * 0.55, cy - r * 0.7), (cx - r * 0.1, cy - r * 0.7), (cx - r * 0.4, cy - r * 0.2)], GLINT, opacity=0.6)]


def sparkle(cx, cy, r, fill=GLINT, opacity=1.0):
    d = "M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        f(cx), f(cy - r), f(cx + r * 0.2), f(cy - r * 0.2), f(cx + r), f(cy), f(cx + r * 0.2), f(cy + r * 0.2),
        f(cx), f(cy + r), f(cx - r * 0.2), f(cy + r * 0.2), f(cx - r), f(cy), f(cx - r * 0.2), f(cy - r * 0.2))
    return path(d, fill=fill, opacity=opacity)


def ingot(cx, cy, w, h, colour, sw=4):
    """A trapezoid ingot with a lit top face."""
    return [poly([(cx - w / 2, cy + h / 2), (cx + w / 2, cy + h / 2), (cx + w * 0.36, cy - h / 2),
                  (cx - w * 0.36, cy - h / 2)], colour, sw=sw),
            poly([(cx - w * 0.36, cy - h / 2), (cx + w * 0.36, cy - h / 2), (cx + w * 0.30, cy - h * 0.25),
                  (cx - w * 0.30, cy - h * 0.25)], GLINT, opacity=0.35),
            line(cx - w * 0.25, cy + h * 0.1, cx + w * 0.05, cy + h * 0.1, sw=max(2, sw - 1), stroke=GLINT, opacity=0.5)]


def measuring_cup(cx, bottom, w, h, level=0.0, mark=None, sw=4):
    """A glass measuring cup, water to `level` (0..1) of its height, an optional gold line."""
    x0, x1 = cx - w / 2, cx + w / 2
    out = []
    if level > 0:
        wy = bottom - h * level
        out.append(rect(x0 + 3, wy, w - 6, bottom - wy - 3, WATER, opacity=0.85))
        out.append(line(x0 + 3, wy, x1 - 3, wy, sw=2, stroke=GLINT, opacity=0.8))
    out.append(rect(x0, bottom - h, w, h, GLASS, rx=w * 0.08, sw=sw, opacity=None, fill_opacity=0.35))
    out.append(path("M%s %s q%s %s %s %s" % (f(x1), f(bottom - h * 0.8), f(w * 0.22), 0, f(w * 0.22), f(h * 0.22)),
                    sw=sw, stroke=OUT))
    for k in range(1, 5):
        out.append(line(x0 + 2, bottom - h * k / 5, x0 + w * 0.25, bottom - h * k / 5, sw=2, stroke=OUT, opacity=0.6))
    if mark is not None:
        my = bottom - h * mark
        out.append(line(x0 + 2, my, x1 - 2, my, sw=max(3, sw), stroke=GOLD))
    out.append(rect(x0 + w * 0.62, bottom - h * 0.9, w * 0.1, h * 0.6, GLINT, opacity=0.55))
    return out
