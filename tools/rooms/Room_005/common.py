# Shared pieces of the room 5 views: the attic's plank walls, roof timbers, floorboards and
# light pools, so that the three views read as one house.
import random
from svg import *

W, H = 1920, 1080


def X(vx):
    """Screen x of a view coordinate (view centre at 960)."""
    return 960 + 100 * vx


def Y(vy):
    return 540 - 100 * vy


def plank_wall(x0, y0, x1, y1, base="#5A3D29", alt="#51371F", seam=OUT, step=90, seed=1):
    rnd = random.Random(seed)
    out = [rect(x0, y0, x1 - x0, y1 - y0, base)]
    x = x0
    i = 0
    while x < x1:
        w = min(step + rnd.randint(-14, 14), x1 - x)
        if i % 2:
            out.append(rect(x, y0, w, y1 - y0, alt))
        out.append(line(x, y0, x, y1, seam, 3, op=0.55, lc="butt"))
        # grain and knots
        for _ in range(2):
            gx = x + rnd.randint(12, max(13, w - 12))
            out.append(line(gx, y0 + rnd.randint(0, 60), gx + rnd.randint(-4, 4), y1 - rnd.randint(0, 80),
                            seam, 1.5, op=0.18))
        if rnd.random() < 0.5:
            ky = rnd.randint(y0 + 40, y1 - 40)
            out.append(ellipse(x + w / 2, ky, 7, 12, "none", seam, 2, op=0.3))
        # nail heads where the boards meet the rails
        for ny in (y0 + 24, y1 - 24):
            out.append(circle(x + 10, ny, 3, "#2A1E16", op=0.7))
        x += w
        i += 1
    return out


def floorboards(y0, y1=H, base="#5E3D25", alt="#563720", seed=2, gap_from=None):
    rnd = random.Random(seed)
    out = [rect(0, y0, W, y1 - y0, base)]
    y = y0
    i = 0
    hs = [34, 40, 46, 52, 58]
    while y < y1:
        h = hs[min(i, len(hs) - 1)]
        if i % 2:
            out.append(rect(0, y, W, h, alt))
        out.append(line(0, y, W, y, OUT, 3, op=0.6, lc="butt"))
        x = rnd.randint(-200, 0)
        while x < W:
            x += rnd.randint(260, 520)
            out.append(line(x, y, x, y + h, OUT, 2.5, op=0.5, lc="butt"))
        y += h
        i += 1
    out.append(rect(0, y0, W, 10, OUT, op=0.35))
    return out


def roof(y_tie=190, peak_x=960, base="#3F2C20"):
    """The underside of the roof: sarking boards between rafters above the tie beam."""
    out = [rect(0, 0, W, y_tie, base)]
    for k in range(-14, 15):
        # sarking boards run along the slope
        x = peak_x + k * 120
        out.append(line(x, -40, x + (-1 if k < 0 else 1) * 260, y_tie, "#33241A", 2, op=0.6, lc="butt"))
    for k in (-7, -4, -1, 1, 4, 7):
        x = peak_x + k * 150
        d = -1 if k < 0 else 1
        out.append(poly([(x - 22, -10), (x + 22, -10), (x + 22 + d * 170, y_tie), (x - 22 + d * 170, y_tie)],
                        BEAM, OUT, 3))
        out.append(line(x - 14, -10, x - 14 + d * 170, y_tie, BEAM_L, 3, op=0.6))
    return out


def tie_beam(y, h=40):
    return [rect(0, y, W, h, BEAM), line(0, y + 4, W, y + 4, BEAM_L, 3, lc="butt"),
            rect(0, y + h, W, 8, OUT, op=0.45), line(0, y, W, y, OUT, 3, lc="butt"),
            line(0, y + h, W, y + h, OUT, 3, lc="butt")]


def post(x, y0, y1, w=44):
    return [rect(x - w / 2, y0, w, y1 - y0, BEAM, OUT, 3),
            line(x - w / 2 + 8, y0 + 4, x - w / 2 + 8, y1 - 4, BEAM_L, 3, op=0.6),
            rect(x + w / 2 - 8, y0, 8, y1 - y0, OUT, op=0.3)]


def glow(cx, cy, r, colour=AMBER, strength=0.55, gid="glow"):
    return rad_grad(gid, cx, cy, r, [(0, colour, strength), (0.5, colour, strength * 0.35), (1, colour, 0)]), \
        circle(cx, cy, r, "url(#%s)" % gid)


def shade(gid="shade", cx=960, cy=540, r=1250, strength=0.35):
    """A soft darkening towards the corners (never black: the edges keep their detail)."""
    return rad_grad(gid, cx, cy, r, [(0, OUT, 0), (0.55, OUT, 0), (1, OUT, strength)]), \
        rect(0, 0, W, H, "url(#%s)" % gid)


def cobweb(x, y, s, flip=1):
    out = []
    for a in (0, 25, 50, 75, 90):
        import math
        r = math.radians(a)
        out.append(line(x, y, x + flip * s * math.cos(r), y + s * math.sin(r), CLOTH_L, 1.5, op=0.35))
    for k in (0.35, 0.6, 0.85):
        pts = arc_pts(x, y, s * k, s * k, 0 if flip > 0 else 90, 90 if flip > 0 else 180, 6)
        out.append(poly(pts, "none", CLOTH_L, 1.5, op=0.3, closed=False))
    return out


def arrow_button(direction):
    """The round edge-arrow button, 100 x 100."""
    pts = [(62, 28), (34, 50), (62, 72)] if direction == "left" else [(38, 28), (66, 50), (38, 72)]
    body = [circle(50, 54, 44, OUT, op=0.35),
            circle(50, 50, 42, BEAM, OUT, 5),
            circle(50, 50, 35, "none", AMBER, 3, op=0.6),
            poly(pts, FLAME, OUT, 4)]
    return doc(100, 100, body, comment="Edge arrow: %s." % direction)


def faint_arrow(w, h, angle, comment):
    """A soft amber arrow pointing along `angle` (degrees, 0 = up) for passages in the room."""
    cx, cy = w / 2, h / 2
    s = min(w, h) / 100.0
    shape = poly([(0, -40), (30, -6), (12, -6), (12, 36), (-12, 36), (-12, -6), (-30, -6)],
                 FLAME, OUT, 3 / s, op=0.85)
    halo = circle(0, 0, 46, AMBER, op=0.18)
    return doc(w, h, [g([halo, shape], "translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(angle), f(s)))],
               comment=comment)
