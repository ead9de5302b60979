# The tutorial's pieces: the pointing finger, the window ring and one pictogram per step.
import math
from common import *

SHADE = AUB
SHADE_OP = 0.72


def finger(variant=""):
    """A hand pointing up and to the left, its fingertip at (46, 20) of the canvas; "_r" points
    up and to the right (tip at (134, 20)), "_down" down and to the right (tip at (134, 220))."""
    b = []
    body = ("M46,20 Q58,8 70,20 L84,96 Q92,84 106,88 Q118,80 130,88 Q144,82 154,94 Q170,98 170,120 "
            "L168,170 Q164,212 132,226 L90,232 Q62,228 52,200 L30,150 Q22,132 36,126 Q50,122 "
            "60,140 L66,150 L40,32 Q38,24 46,20 Z")
    b.append(path(body, AUB, op=0.25, transform="translate(6,8)"))
    b.append(path(body, "#F9DCC8", AUB, 6))
    b.append(path("M84,96 L90,130 M106,88 L110,128 M130,88 L132,126", "none", "#D9AE98", 5))
    b.append(path("M50,30 Q56,22 62,30", "none", "#FFFFFF", 5, op=0.8))
    b.append(path("M96,206 Q120,212 146,196", "none", "#E7BFA9", 5))
    body = "\n".join(b)
    if variant == "_r":
        body = '<g transform="translate(180,0) scale(-1,1)">%s</g>' % body
    elif variant == "_down":
        body = '<g transform="rotate(180,90,120)">%s</g>' % body
    return svg(180, 240, body, "Tutorial finger%s." % variant)


def badge(icon):
    b = [circ(84, 90, 74, AUB, op=0.25)]
    b.append(circ(80, 80, 72, CREAM, AUB, 6))
    b.append(circ(80, 80, 60, "none", GLOW, 5))
    b.append(icon)
    return svg(160, 160, "\n".join(b))


def pict_magnifier():
    return badge(circ(70, 70, 30, "#FFF8EC", AUB, 9) + line(92, 92, 118, 118, AUB, 14) +
                 path("M56,62 Q60,52 70,50", "none", PLUM_L, 6))


def pict_bag():
    return badge(path("M46,66 L114,66 L120,124 Q120,130 114,130 L46,130 Q40,130 40,124 Z",
                      TERRA, AUB, 6) +
                 path("M60,68 Q60,36 80,36 Q100,36 100,68", "none", AUB, 7) +
                 rect(70, 86, 20, 14, BRASS, rx=3, stroke=AUB, sw=3))


def pict_bulb():
    return badge(path("M80,30 Q114,30 114,66 Q114,86 98,98 L98,110 L62,110 L62,98 Q46,86 46,66 "
                      "Q46,30 80,30 Z", GLOW, AUB, 6) +
                 rect(64, 110, 32, 10, STEEL_L, stroke=AUB, sw=4) +
                 rect(68, 120, 24, 10, STEEL_L, stroke=AUB, sw=4) +
                 path("M68,70 L76,82 L84,70 L92,82", "none", SUN, 5))


def pict_gear():
    teeth = []
    for k in range(8):
        a = k * math.pi / 4
        cx, cy = 80 + math.cos(a) * 40, 80 + math.sin(a) * 40
        teeth.append(g(rect(-9, -10, 18, 20, STEEL, rx=3, stroke=AUB, sw=5), cx, cy,
                       rot=math.degrees(a)))
    return badge("\n".join(teeth) + circ(80, 80, 36, STEEL, AUB, 6) + circ(80, 80, 14, CREAM, AUB,
                                                                            5))


def pict_arrow():
    return badge(path("M40,70 L92,70 L92,50 L126,80 L92,110 L92,90 L40,90 Z", PLUM, AUB, 6))


PICTOGRAMS = [pict_magnifier, pict_bag, pict_bulb, pict_gear, pict_arrow]


SHADE_W, SHADE_H = 2400, 1300


def shade(hx, hy, hole):
    """The darkened screen of one step: 2400 x 1300, wider than any screen the canvas meets,
    with a round window of radius `hole` at (hx, hy) and a warm rim around it."""
    d = ("M0,0 L%d,0 L%d,%d L0,%d Z M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (
        SHADE_W, SHADE_W, SHADE_H, SHADE_H, f(hx - hole), f(hy), f(hole), f(hole), f(2 * hole),
        f(hole), f(hole), f(-2 * hole)))
    b = [path(d, SHADE, op=SHADE_OP, fill_rule="evenodd")]
    b.append(circ(hx, hy, hole, "none", GLOW, 8, op=0.95))
    b.append(circ(hx, hy, hole + 12, "none", GLOW, 3, op=0.5))
    return svg(SHADE_W, SHADE_H, "\n".join(b), "Tutorial shade with its window.")


# Where each step's window lies in its shade picture (see the scene's tutorial panels).
SHADES = [(680, 980, 150), (1730, 210, 104), (1910, 210, 104), (2090, 210, 104), (2100, 1080, 92)]
