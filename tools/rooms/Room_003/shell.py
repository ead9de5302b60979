# The room's walls and floor, shared by the three views: wallpaper, wainscot, skirting and
# floorboards in one lighting, so that the views read as one room.
from svg import *

W, H = 1920, 1080
FLOOR = 860          # the wall meets the floor here (view y = -3.2)
DADO = 520
SKIRT = 830

PAPER = "#8E5F47"
PAPER_S = "#97684E"
PAPER_LINE = "#B0855E"
PAPER_DOT = "#7C513C"


def shell_defs(p):
    return [
        lin_grad(p + "wall", 0, 40, 0, DADO, [(0, "#6E4636"), (0.35, "#8A5C45"), (1, "#946650")]),
        lin_grad(p + "floor", 0, FLOOR, 0, H, [(0, "#4E2E21"), (0.45, "#633B2A"), (1, "#7A4A34")]),
        lin_grad(p + "wain", 0, DADO, 0, SKIRT, [(0, "#74462F"), (1, "#6A3F2A")]),
    ]


def wallpaper(p, x0=0, x1=W, y0=40, y1=DADO):
    out = [rect(x0, y0, x1 - x0, y1 - y0, "url(#%swall)" % p)]
    step = 80
    x = x0 - (x0 % step)
    while x < x1:
        out.append(rect(x + 40, y0, 40, y1 - y0, PAPER_S, op=0.35))
        out.append(line(x + 40, y0, x + 40, y1, PAPER_LINE, 2, op=0.35, lc="butt"))
        out.append(line(x + 80, y0, x + 80, y1, PAPER_LINE, 2, op=0.35, lc="butt"))
        # small damask diamonds down the plain stripe
        for yy in range(y0 + 70, y1 - 20, 110):
            cx = x + 20
            out.append(poly([(cx, yy - 12), (cx + 7, yy), (cx, yy + 12), (cx - 7, yy)],
                            PAPER_DOT, op=0.55))
        x += step
    return out


def cornice(y=40):
    return [
        rect(0, 0, W, y, "#674233"),
        rect(0, 0, W, 16, "#5C3B2D"),
        rect(0, y - 14, W, 8, "#7A4E38"),
        line(0, y - 14, W, y - 14, "#9A6A4D", 2, lc="butt"),
        rect(0, y - 6, W, 6, "#3F281E", op=0.6),
    ]


def picture_rail(y=118):
    return [rect(0, y, W, 12, "#6A4230"), line(0, y + 1, W, y + 1, "#946042", 2, lc="butt"),
            rect(0, y + 12, W, 5, OUT, op=0.25)]


def wainscot(p, x0=0, x1=W, panel_w=230, gap=26):
    out = [rect(x0, DADO, x1 - x0, SKIRT - DADO, "url(#%swain)" % p)]
    # dado rail
    out += [rect(x0, DADO - 6, x1 - x0, 30, "#86543A"),
            line(x0, DADO - 4, x1, DADO - 4, OAK_LL, 3, lc="butt"),
            rect(x0, DADO + 18, x1 - x0, 6, OAK_DD, op=0.7)]
    x = x0 + gap
    while x + 60 < x1:
        w = min(panel_w, x1 - x - gap)
        out += [rect(x, DADO + 52, w, SKIRT - DADO - 86, "#6F432D", OAK_D, 5, rx=4),
                line(x + 8, DADO + 60, x + w - 8, DADO + 60, "#8A583D", 3),
                line(x + 8, DADO + 60, x + 8, SKIRT - 42, "#8A583D", 3),
                line(x + 10, SKIRT - 40, x + w - 8, SKIRT - 40, OAK_DD, 3, op=0.6)]
        x += w + gap
    # skirting
    out += [rect(x0, SKIRT, x1 - x0, FLOOR - SKIRT, OAK_D),
            line(x0, SKIRT + 2, x1, SKIRT + 2, OAK_L, 3, lc="butt"),
            line(x0, SKIRT + 10, x1, SKIRT + 10, OAK_DD, 2, lc="butt", op=0.6)]
    return out


def floor(p, vx=960, vy=120):
    out = [rect(0, FLOOR, W, H - FLOOR, "url(#%sfloor)" % p)]
    k = (H - vy) / (FLOOR - vy)
    xs = list(range(-1400, W + 1500, 96))
    for i, xf in enumerate(xs):
        xb = vx + (xf - vx) * k
        out.append(line(xf, FLOOR, xb, H, "#4A2B1E", 3, op=0.8, lc="butt"))
    # board ends, staggered between neighbouring lines
    rows = [FLOOR + 26, FLOOR + 70, FLOOR + 130, FLOOR + 200]
    for i in range(len(xs) - 1):
        for j, yy in enumerate(rows):
            if (i + j) % 3:
                continue
            t = (yy - vy) / (FLOOR - vy)
            xa = vx + (xs[i] - vx) * t
            xb = vx + (xs[i + 1] - vx) * t
            out.append(line(xa, yy, xb, yy, "#4A2B1E", 2, op=0.7, lc="butt"))
    # highlights along some boards
    for i in range(0, len(xs) - 1, 2):
        xf = xs[i] + 48
        xb = vx + (xf - vx) * k
        out.append(line(xf, FLOOR + 4, xb, H, "#8A5A40", 2, op=0.25, lc="butt"))
    out.append(rect(0, FLOOR, W, 10, OUT, op=0.35))
    return out


def shell(p, wall_extra=None):
    """Wall, wainscot and floor; wall_extra is drawn over the wallpaper, under the rails."""
    out = wallpaper(p)
    if wall_extra:
        out += wall_extra
    out += cornice() + picture_rail() + wainscot(p) + floor(p)
    return out


def arrow_sprite(direction):
    # A round wooden token with a parchment chevron, like the room frame's buttons.
    pts = [(38, 28), (64, 50), (38, 72)] if direction == "right" else [(62, 28), (36, 50), (62, 72)]
    body = [
        circle(50, 54, 44, OUT, op=0.3),
        circle(50, 50, 42, "#7A4A32", OUT, 5),
        circle(50, 50, 35, "none", "#C9A15A", 3, op=0.8),
        path("M22 34 A32 32 0 0 1 44 20", "none", "#FFFFFF", 4, op=0.4),
        poly(pts, "none", OUT, 15, closed=False),
        poly(pts, "none", PARCH, 7, closed=False),
    ]
    return doc(100, 100, body)
