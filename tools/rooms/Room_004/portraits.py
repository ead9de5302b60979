"""The four portraits of the long wall. Each sitter's eyes (and head) are turned hard in
the direction the safe's code needs, and each holds a detail with a tiny gold digit."""
from svg import *  # noqa: F401,F403

INK = "#241A16"


def eye(cx, cy, gx, gy, rx=17, ry=10):
    """An almond eye whose iris is pushed into the corner (gx, gy) (-1..1 each)."""
    ir = 7.5
    ix = cx + gx * (rx - ir - 1.5)
    iy = cy + gy * (ry - ir + 2.5)
    almond = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - rx), f(cy), f(cx), f(cy - ry * 1.7), f(cx + rx), f(cy), f(cx), f(cy + ry * 1.5), f(cx - rx), f(cy))
    return [path(almond, fill="#FFFFFF", sw=3, stroke=INK),
            circle(ix, iy, ir, "#4A3222"), circle(ix, iy, 4, INK), circle(ix - 2, iy - 2.5, 1.8, "#FFFFFF"),
            path("M%s %s Q%s %s %s %s" % (f(cx - rx - 2), f(cy - 1), f(cx), f(cy - ry * 1.9), f(cx + rx + 2), f(cy - 1)),
                 fill="none", sw=4, stroke=INK)]


def face(cx, cy, gx, gy, skin=SKIN, hair=None, brows="#4A3222", w=64, h=80):
    """A head turned slightly towards (gx, gy): the features shift that way."""
    fx, fy = gx * 9, gy * 6
    out = []
    if hair:
        out += hair
    out.append(ellipse(cx, cy, w, h, skin, sw=4, stroke=INK))
    ex = 26
    for side in (-1, 1):
        out += eye(cx + fx + side * ex, cy + fy - 6, gx, gy)
        out.append(path("M%s %s q%s %s %s 0" % (f(cx + fx + side * ex - 16), f(cy + fy - 28), 16, -8, 32),
                        fill="none", sw=4, stroke=brows))
    out.append(path("M%s %s q%s %s %s %s" % (f(cx + fx * 1.3), f(cy + fy + 4), f(gx * 4 - 6), 20, 2, 26),
                    fill="none", sw=3, stroke=SKIN_D))
    out.append(path("M%s %s q12 8 24 0" % (f(cx + fx * 1.2 - 12), f(cy + fy + 44)), fill="none", sw=3, stroke="#A0524A"))
    out += [ellipse(cx + fx - 38, cy + fy + 26, 10, 6, "#E9A090", opacity=0.5),
            ellipse(cx + fx + 38, cy + fy + 26, 10, 6, "#E9A090", opacity=0.5)]
    return out


def frame(inner, ground):
    out = [rect(-160, -190, 320, 380, GOLD, rx=8, sw=5),
           rect(-146, -176, 292, 352, GOLD_D, rx=4, sw=3),
           rect(-134, -164, 268, 328, ground, sw=3)]
    out += inner
    out.append(rect(-134, -164, 268, 328, "none", sw=4, stroke=INK))
    for x, y in ((-153, -183), (153, -183), (-153, 183), (153, 183)):
        out.append(circle(x, y, 8, GOLD_L, sw=3))
    out.append(rect(-40, 160, 80, 22, IVORY, rx=3, sw=3, stroke=GOLD_D))
    return out


def digit_plate(ch, cx, cy, size=30, plate="#1E2A44", r=20, shape="circle"):
    out = []
    if shape == "circle":
        out.append(circle(cx, cy, r, plate, sw=3, stroke=GOLD_D))
    out.append(glyph(ch, cx - size / 2, cy - size / 2, size, GOLD_L, sw=14))
    return out


def lady():
    # up and to the right
    gx, gy = 0.85, -0.85
    inner = [path("M-134 164 L-134 110 C-110 60 -60 40 0 40 C60 40 110 60 134 110 L134 164 Z", fill="#3A5A8C", sw=4, stroke=INK),
             path("M-40 42 C-20 70 20 70 40 42", fill="none", sw=4, stroke="#F1E4C8"),
             rect(-18, 8, 36, 40, SKIN, sw=3, stroke=INK)]
    hair = [ellipse(8, -108, 78, 64, "#6B3F24", sw=4, stroke=INK), circle(16, -168, 30, "#6B3F24", sw=4, stroke=INK)]
    inner += face(8, -56, gx, gy, hair=hair)
    # the jewelled brooch on the bodice
    inner += [ellipse(0, 106, 32, 28, GOLD, sw=4, stroke=INK)]
    inner += digit_plate("3", 0, 106, size=24, plate="#23355E", r=20)
    for a in range(0, 360, 45):
        import math
        inner.append(circle(40 * math.cos(math.radians(a)) * 0.85, 106 + 34 * math.sin(math.radians(a)) * 0.85, 4, "#C8E0F0", sw=1.5))
    return frame(inner, "#2F3A2E")


def scholar():
    gx, gy = 0, 0
    inner = [path("M-134 164 L-134 100 C-110 50 -60 34 0 34 C60 34 110 50 134 100 L134 164 Z", fill="#3B3452", sw=4, stroke=INK),
             path("M-30 36 L0 70 L30 36 Z", fill=IVORY, sw=3, stroke=INK)]
    hair = [ellipse(0, -96, 70, 52, "#CFCFCF", sw=4, stroke=INK)]
    inner += face(0, -60, gx, gy, hair=hair, brows="#8A8A8A")
    inner.append(path("M-44 -10 C-40 40 40 40 44 -10 C30 10 -30 10 -44 -10 Z", fill="#D8D8D8", sw=3, stroke=INK))
    for cx in (-26, 26):
        inner.append(circle(cx, -66, 20, "none", sw=3, stroke=GOLD_D))
    inner.append(line(-6, -66, 6, -66, sw=3, stroke=GOLD_D))
    # the thick book held up, spine to the viewer
    inner += [rect(-48, 62, 96, 96, "#7A2E2A", rx=4, sw=4, stroke=INK),
              rect(-20, 58, 40, 104, "#5E2020", rx=4, sw=4, stroke=INK),
              line(-16, 76, 16, 76, sw=3, stroke=GOLD), line(-16, 142, 16, 142, sw=3, stroke=GOLD)]
    inner += digit_plate("6", 0, 109, size=25, shape="none")
    inner += [ellipse(-56, 120, 16, 22, SKIN, sw=3, stroke=INK), ellipse(56, 120, 16, 22, SKIN, sw=3, stroke=INK)]
    return frame(inner, "#3E2E22")


def child():
    # down and to the left
    gx, gy = -0.85, 0.85
    inner = [path("M-120 164 L-120 120 C-100 76 -56 60 0 60 C56 60 100 76 120 120 L120 164 Z", fill=CLARET_L, sw=4, stroke=INK),
             path("M-40 64 C-20 90 20 90 40 64", fill="none", sw=5, stroke=IVORY)]
    hair = [ellipse(-6, -58, 70, 66, "#C99A50", sw=4, stroke=INK), circle(-66, -20, 18, "#C99A50", sw=3, stroke=INK),
            circle(54, -20, 18, "#C99A50", sw=3, stroke=INK)]
    inner += face(-6, -24, gx, gy, hair=hair, w=56, h=66, brows="#8A6030")
    # the tiny teacup held in both hands
    inner += [path("M-56 108 L-8 108 L-14 146 C-16 152 -48 152 -50 146 Z", fill="#2D4A70", sw=4, stroke=INK),
              path("M-8 116 C8 116 8 136 -11 136", fill="none", sw=5, stroke=INK),
              ellipse(-32, 108, 24, 5, "#A87A56", sw=2, stroke=INK),
              ellipse(-32, 152, 34, 6, "#2D4A70", sw=3, stroke=INK)]
    inner += digit_plate("0", -32, 128, size=23, shape="none")
    inner += [ellipse(-70, 136, 16, 14, SKIN, sw=3, stroke=INK), ellipse(6, 140, 14, 12, SKIN, sw=3, stroke=INK)]
    return frame(inner, "#3A4250")


def admiral():
    # to the left
    gx, gy = -1.0, 0.0
    inner = [path("M-134 164 L-134 100 C-110 50 -60 34 0 34 C60 34 110 50 134 100 L134 164 Z", fill="#1F2C4A", sw=4, stroke=INK),
             path("M-134 100 C-116 70 -90 60 -64 60 L-70 84 Z", fill=GOLD, sw=3, stroke=INK),
             path("M134 100 C116 70 90 60 64 60 L70 84 Z", fill=GOLD, sw=3, stroke=INK),
             path("M-20 36 L0 66 L20 36 Z", fill=IVORY, sw=3, stroke=INK)]
    for y in (84, 112, 140):
        inner += [circle(-24, y, 5, GOLD, sw=2), circle(24, y, 5, GOLD, sw=2)]
    hair = [ellipse(0, -100, 66, 46, "#EDEDED", sw=4, stroke=INK)]
    inner += face(0, -62, gx, gy, hair=hair, brows="#9A9A9A")
    inner.append(path("M-40 -8 C-30 8 30 8 40 -8 C20 -2 -20 -2 -40 -8 Z", fill="#E6E6E6", sw=3, stroke=INK))
    # a hand resting on the chest with the heavy ring
    inner += [path("M44 96 C70 86 104 94 108 116 C110 136 84 146 60 140 C46 136 40 110 44 96 Z", fill=SKIN, sw=4, stroke=INK),
              line(64, 106, 102, 108, sw=3, stroke=SKIN_D), line(62, 124, 102, 124, sw=3, stroke=SKIN_D)]
    inner += [rect(72, 98, 22, 40, GOLD, rx=4, sw=3, stroke=INK)]
    inner += digit_plate("4", 82, 118, size=23, plate="#5A1020", r=16)
    return frame(inner, "#3B2A2E")


PORTRAITS = {"Portrait_Lady": lady, "Portrait_Scholar": scholar, "Portrait_Child": child, "Portrait_Admiral": admiral}
