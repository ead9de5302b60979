# Item pictures of the Waking Room, drawn on a 256 x 256 canvas.
import math
from common import *

ENAMEL_HI = "#A77799"


def _ring(cx, cy, r, w):
    return (circ(cx, cy, r, "none", AUB, w + 10) + circ(cx, cy, r, "none", PLUM, w) +
            path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx - r * 0.7), f(cy - r * 0.7), f(r), f(r),
                                                 f(cx + r * 0.2), f(cy - r * 0.98)),
                 "none", ENAMEL_HI, 5))


def _bow():
    # bow (ring) centred at (-78, 0) and the collar; key axis along +x
    b = [_ring(-78, 0, 34, 20)]
    b.append(rect(-50, -17, 22, 34, PLUM, rx=5, stroke=AUB, sw=5))
    b.append(rect(-46, -12, 6, 24, ENAMEL_HI, rx=3))
    return "\n".join(b)


def _shaft(x0, x1):
    return (rect(x0, -10, x1 - x0, 20, PLUM, stroke=AUB, sw=5) +
            rect(x0 + 2, -6, x1 - x0 - 4, 5, ENAMEL_HI))


def _bit():
    b = [path("M60,8 L60,44 L72,44 L72,34 L80,34 L80,48 L94,48 L94,8 Z", PLUM, AUB, 5)]
    b.append(rect(84, -14, 14, 28, PLUM, rx=4, stroke=AUB, sw=5))
    b.append(line(64, 16, 64, 38, ENAMEL_HI, 4))
    return "\n".join(b)


def _jagged(x, top=-10, bottom=10, right=True):
    s = 1 if right else -1
    return "L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s" % (
        f(x), f(top), f(x + 7 * s), f(-4), f(x - 3 * s), f(1), f(x + 6 * s), f(6), f(x), f(bottom))


def key_whole():
    return "\n".join([_shaft(-32, 90), _bow(), _bit()])


def key_head():
    b = [path("M-32,-10 L-2,-10 " + _jagged(-2) + " L-32,10 Z", PLUM, AUB, 5)]
    b.append(rect(-30, -6, 26, 5, ENAMEL_HI))
    b.append(_bow())
    return "\n".join(b)


def key_shaft():
    b = [path("M90,-10 L6,-10 " + _jagged(6, right=False) + " L90,10 Z", PLUM, AUB, 5)]
    b.append(rect(12, -6, 74, 5, ENAMEL_HI))
    b.append(_bit())
    return "\n".join(b)


def on_canvas(body, rot=-32, s=1.0, dx=0, dy=0):
    """Centres a key-frame drawing on the 256 canvas, with a soft drop shadow."""
    shadow = g(body, 128 + dx + 6, 128 + dy + 10, s, rot, op=0.18)
    shadow = shadow.replace(PLUM, AUB).replace(ENAMEL_HI, AUB)
    return shadow + "\n" + g(body, 128 + dx, 128 + dy, s, rot)


def item_key_purple():
    return on_canvas(key_whole(), s=1.02, dx=2, dy=-4)


def item_keyHead():
    return on_canvas(key_head(), s=1.45, dx=72, dy=-40)


def item_keyShaft():
    return on_canvas(key_shaft(), s=1.55, dx=-80, dy=18)


def item_pouch():
    b = [ell(132, 226, 78, 14, AUB, op=0.2)]
    # velvet body
    b.append(path("M96,92 Q54,120 52,170 Q52,224 128,226 Q204,224 204,170 Q202,120 160,92 Z",
                  PLUM, AUB, 6))
    b.append(path("M78,128 Q64,160 72,196", "none", PLUM_L, 9, op=0.8))
    b.append(path("M176,118 Q196,150 190,188", "none", PLUM_D, 8, op=0.6))
    # the stiff thing inside pressing through: a faint key shape
    b.append(path("M110,118 L110,196 L126,196 L126,184 L138,184 L138,200", "none", PLUM_L, 5,
                  op=0.7))
    # seam stitched shut down the middle
    b.append(line(128, 100, 128, 214, PLUM_D, 4))
    for y in range(108, 212, 14):
        b.append(line(120, y, 136, y + 8, CREAM, 4))
        b.append(line(136, y, 120, y + 8, CREAM, 4))
    # gathered neck, frill and drawstring bow
    b.append(path("M100,96 Q128,106 156,96 L152,80 Q128,88 104,80 Z", PLUM_D, AUB, 5))
    b.append(path("M104,80 Q90,50 104,40 Q116,58 128,44 Q140,58 152,40 Q166,50 152,80 Q128,88 "
                  "104,80 Z", PLUM, AUB, 5))
    b.append(path("M100,90 Q128,100 156,90", "none", GLOW, 6))
    b.append(path("M128,96 Q106,120 96,112 Q94,100 128,96 Q162,100 160,112 Q150,120 128,96 Z",
                  BRASS, AUB, 4))
    b.append(path("M128,98 Q118,130 108,140", "none", BRASS, 5))
    b.append(path("M128,98 Q140,130 152,142", "none", BRASS, 5))
    b.append(circ(128, 98, 7, BRASS, AUB, 3))
    return "\n".join(b)


def item_note_01():
    b = [poly([(58, 50), (214, 64), (200, 222), (44, 208)], AUB, op=0.18)]
    # one sheet, folded once across and opened again, a corner dog-eared
    sheet = [(46, 40), (204, 52), (192, 212), (34, 198)]
    b.append(poly(sheet, CREAM, AUB, 5))
    b.append(poly([(40, 119), (198, 132), (192, 212), (34, 198)], "#F4E6D0", AUB, 5))
    b.append(poly([(204, 52), (200, 92), (164, 70)], CREAM_D, AUB, 4))
    for k in range(4):
        y = 70 + k * 14
        b.append(path("M%d,%d q12,-6 24,0 t24,0 t24,0 t18,0" % (62 - k, y + k), "none", AUB, 4,
                      op=0.55))
    for k in range(3):
        y = 150 + k * 15
        b.append(path("M%d,%d q12,-6 24,0 t24,0 t24,0 t24,0" % (56 - k, y + k), "none", AUB, 4,
                      op=0.5))
    # the writer's little mark: a plum ink key
    b.append(g(_ring(0, 0, 7, 4) + rect(7, -3, 22, 6, PLUM), 140, 196, 1, -4))
    return "\n".join(b)


def item_note_02():
    b = [poly([(48, 58), (214, 52), (212, 214), (52, 218)], AUB, op=0.18)]
    torn = "M36,54 L60,44 L74,56 L92,42 L110,54 L130,40 L148,54 L166,42 L184,54 L206,44 L208,206 L40,212 Z"
    b.append(path(torn, CREAM, AUB, 5))
    # crayon marks: key halves, a plus, the sun
    b.append(circ(86, 112, 18, "none", PLUM, 8))
    b.append(line(104, 112, 122, 112, PLUM, 8))
    b.append(line(146, 104, 146, 128, AUB, 7))
    b.append(line(134, 116, 158, 116, AUB, 7))
    b.append(line(168, 116, 196, 116, PLUM, 8))
    b.append(line(190, 116, 190, 132, PLUM, 7))
    b.append(circ(172, 172, 16, SUN))
    for k in range(8):
        a = k * math.pi / 4
        b.append(line(172 + math.cos(a) * 22, 172 + math.sin(a) * 22, 172 + math.cos(a) * 30,
                      172 + math.sin(a) * 30, SUN, 5))
    b.append(path("M70,190 L70,150 L104,150 L104,190", "none", TERRA, 7))
    b.append(circ(96, 172, 5, PLUM))
    return "\n".join(b)


ITEMS = [
    ("item_key_purple", item_key_purple),
    ("item_keyHead", item_keyHead),
    ("item_keyShaft", item_keyShaft),
    ("item_pouch", item_pouch),
    ("item_note_01", item_note_01),
    ("item_note_02", item_note_02),
]


# ------------------------------------------------------------------ the crayon drawing
def _crayon(d, color, w=14, op=0.92):
    return path(d, "none", color, w, op=op)


def note_drawing():
    """The child's crayon drawing, 1000 x 640: ring + broken shaft -> whole key -> door, sun."""
    b = []
    torn = ("M30,60 L70,40 L100,58 L140,34 L175,56 L215,38 L250,60 L290,36 L330,58 L370,40 "
            "L410,62 L450,36 L490,58 L530,40 L570,60 L610,38 L650,58 L690,40 L730,62 L770,36 "
            "L810,58 L850,40 L890,60 L930,38 L970,56 L972,612 L28,618 Z")
    b.append(path(torn, AUB, op=0.16, transform="translate(8,12)"))
    b.append(path(torn, "#FFF9EE", AUB, 6))
    for y in range(130, 600, 56):  # faint ruled lines of the exercise book
        b.append(line(44, y, 958, y, "#E6D3C0", 3))
    b.append(line(100, 70, 100, 606, "#EDB9A8", 3))
    # left: the ring of a key and, beside it, a broken shaft
    b.append(_crayon("M150,262 m-52,0 a52,52 0 1,0 104,0 a52,52 0 1,0 -104,0", PLUM, 16))
    b.append(_crayon("M202,262 L226,262 L232,250 L238,272 L244,258", PLUM, 14))
    b.append(_crayon("M360,262 L366,250 L372,272 L380,262 L462,262 L462,300 L446,300 L446,286 "
                     "L430,286 L430,304", PLUM, 14))
    # a big plus between them and the arrow after
    b.append(_crayon("M298,230 L302,298", AUB, 14))
    b.append(_crayon("M268,265 L332,260", AUB, 14))
    b.append(_crayon("M500,262 L610,262 M580,232 L614,262 L580,292", ROSE_D, 16))
    # right: the whole key next to a door with a purple keyhole
    b.append(_crayon("M684,262 m-34,0 a34,34 0 1,0 68,0 a34,34 0 1,0 -68,0", PLUM, 16))
    b.append(_crayon("M718,262 L826,262 L826,298 L810,298 L810,284 L796,284 L796,302", PLUM, 14))
    b.append(_crayon("M856,560 L856,170 L950,170 L950,560", TERRA, 14))
    b.append(_crayon("M868,184 L938,184 L938,550 L868,550 Z", TERRA, 6, 0.6))
    b.append(circ(926, 360, 15, PLUM, op=0.95))
    b.append(_crayon("M926,366 L926,392", PLUM, 12))
    b.append(_crayon("M840,566 L962,566", TERRA_D, 10))
    # the smiling sun
    b.append(circ(560, 470, 62, SUN, op=0.95))
    for k in range(10):
        a = k * math.pi / 5 + 0.2
        b.append(_crayon("M%s,%s L%s,%s" % (f(560 + math.cos(a) * 80), f(470 + math.sin(a) * 80),
                                             f(560 + math.cos(a) * 112),
                                             f(470 + math.sin(a) * 112)), SUN, 12))
    b.append(circ(538, 455, 7, AUB))
    b.append(circ(582, 455, 7, AUB))
    b.append(_crayon("M530,488 Q560,516 590,488", AUB, 8))
    # grass scribble along the bottom
    b.append(_crayon("M120,560 q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 "
                     "q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 "
                     "q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 q20,-30 40,0 "
                     "q20,-30 40,0 q20,-30 30,0", "#C9A15A", 8, 0.7))
    return "\n".join(b)
