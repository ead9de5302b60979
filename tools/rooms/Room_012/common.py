# Room 12's room-wide looks: the brick walls, the lamps, the floor, and the px helpers.
import random
from svg import *

SPR = "rooms/Room_012/"


def P(x, y):
    """View coordinates (units from the view centre) to background pixels."""
    return (x + 9.6) * 100, (5.4 - y) * 100


def brick_wall(x0, y0, w, h, seed, base=WALL, mortar=WALL_D, hi=WALL_L, bw=96, bh=40):
    rnd = random.Random(seed)
    out = [rect(x0, y0, w, h, mortar)]
    row = 0
    y = y0
    while y < y0 + h:
        off = (bw / 2) if row % 2 else 0
        x = x0 - off
        while x < x0 + w:
            c = rnd.choice([base, base, base, hi, WALL_D if base == WALL else base])
            out.append(rect(x + 3, y + 3, bw - 6, bh - 6, c, rx=3))
            if rnd.random() < 0.18:
                out.append(rect(x + 8, y + 6, bw - 20, 5, DUST, op=0.08))
            x += bw
        y += bh
        row += 1
    return out


def lamp(cx, top, cord, glow_id):
    """A hanging enamel work lamp with its warm glow (the glow gradient is glow_id)."""
    y = top + cord
    return [circle(cx, y + 60, 420, "url(#%s)" % glow_id),
            line(cx, top, cx, y, OUT, 4),
            path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(f(float(v)) for v in (
                cx - 18, y, cx + 18, y, cx + 70, y + 56, cx - 70, y + 56)), RRED, OUT, 4),
            path("M%s,%s L%s,%s" % (f(cx - 40.0), f(y + 28.0), f(cx + 40.0), f(y + 28.0)), "none", RRED_L, 4, op=0.7),
            ellipse(cx, y + 56, 70, 12, LAMP_L, OUT, 3),
            circle(cx, y + 62, 16, "#FFF1C8", OUT, 2)]


def glow(id_, cx, cy, r, op=0.45):
    return rad_grad(id_, cx, cy, r, [(0, LAMP_L, op), (0.45, LAMP, op * 0.45), (1, LAMP, 0)])


def floor(y0, seed):
    rnd = random.Random(seed)
    out = [rect(0, y0, 1920, 1080 - y0, BENCH_D)]
    yy = y0
    k = 0
    while yy < 1080:
        hgt = 34 + k * 10
        out.append(rect(0, yy, 1920, hgt - 3, BENCH if k % 2 else BENCH_D))
        x = rnd.randint(-200, 0)
        while x < 1920:
            out.append(line(x, yy + 2, x, yy + hgt - 4, OAK, 3))
            x += rnd.randint(260, 420)
        yy += hgt
        k += 1
    for _ in range(10):
        out.append(ellipse(rnd.randint(40, 1880), rnd.randint(y0 + 30, 1060), rnd.randint(30, 90),
                           rnd.randint(6, 14), DUST, op=0.25))
    out.append(rect(0, y0 - 22, 1920, 24, OAK, OUT, 3))
    out.append(rect(0, y0 - 22, 1920, 5, OAK_L))
    return out


def ceiling(seed):
    out = [rect(0, 0, 1920, 70, OAK), rect(0, 62, 1920, 14, OUT, op=0.5)]
    for x in range(-40, 1960, 320):
        out.append(rect(x, 0, 60, 96, OAK_L, OUT, 3))
        out.append(rect(x + 8, 0, 10, 92, BENCH_D, op=0.6))
    out.append(rect(0, 100, 1920, 18, STEEL_D, OUT, 3))
    out.append(rect(0, 103, 1920, 4, STEEL_L, op=0.5))
    for x in range(140, 1920, 420):
        out.append(rect(x, 96, 26, 28, STEEL, OUT, 2))
    return out


def vignette():
    """A soft warm darkening towards the corners, never black."""
    return [rect(0, 0, 1920, 1080, "url(#vig)")]


def vig_def():
    return rad_grad("vig", 960, 540, 1150, [(0, OAK, 0), (0.7, OAK, 0), (1, OAK, 0.35)])
