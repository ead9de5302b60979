"""Room 4's furniture and small things, each drawn around its own centre (0, 0) in
pixels (100 per world unit), so the same drawing serves a background and an object."""
from svg import *  # noqa: F401,F403


def shadow(w, y, opacity=0.25):
    return ellipse(0, y, w / 2, 14, OUT, opacity=opacity)


# --- point 0 ---------------------------------------------------------------------------

def crate(open_=False):
    out = [shadow(250, 88)]
    out.append(rect(-118, -62, 236, 150, UMBER_L, rx=6, sw=5))
    for y in (-22, 18, 58):
        out.append(line(-112, y, 112, y, sw=3, stroke=UMBER_D))
    out += [rect(-118, -62, 26, 150, UMBER, sw=4), rect(92, -62, 26, 150, UMBER, sw=4)]
    for x in (-105, 105):
        for y in (-50, 76):
            out.append(circle(x, y, 4, OUT))
    # a stencilled wine glass: "handle with care"
    out.append(path("M-20 -8 L20 -8 C20 14 8 22 0 22 C-8 22 -20 14 -20 -8 Z M0 22 L0 44 M-14 46 L14 46",
                    fill="none", sw=5, stroke=WINE, opacity=0.7))
    if not open_:
        out.append(rect(-124, -88, 248, 30, UMBER, rx=5, sw=5))
        out.append(line(-116, -73, 116, -73, sw=2, stroke=UMBER_D))
        for x in (-100, 0, 100):
            out.append(circle(x, -73, 4, OUT))
        out.append(line(-96, -62, 96, 86, sw=10, stroke=UMBER))
        out.append(line(-96, -62, 96, 86, sw=2, stroke=UMBER_D))
    else:
        out.append(rect(-112, -62, 224, 22, UMBER_D))
        straw = "M-112 -50 " + " ".join("L%d %d" % (-112 + i * 14, -74 + (i % 2) * 22) for i in range(1, 17)) + " L112 -40 L-112 -40 Z"
        out.append(path(straw, fill="#D8B85C", sw=3))
        for i in range(9):
            x = -100 + i * 25
            out.append(line(x, -66, x + 12, -48, sw=3, stroke="#B8973C"))
        # the lid leans against the crate's right side
        out.append(group([rect(-16, -90, 32, 176, UMBER, rx=4, sw=5),
                          circle(0, -74, 4, OUT), circle(0, 70, 4, OUT),
                          line(0, -84, 0, 80, sw=2, stroke=UMBER_D)], transform="translate(100 0) rotate(10)"))
    return out


def diary(s=1.0):
    return [at([rect(-40, -26, 80, 52, "#6B4428", rx=6, sw=4),
                rect(-40, -26, 14, 52, "#553318", rx=4),
                rect(-18, -16, 40, 20, "#7E5636", rx=3, stroke=GOLD_D, sw=2),
                rect(34, -8, 12, 16, GOLD, rx=3, sw=3)], 0, 0, s)]


def wall_safe(open_=False):
    out = [rect(-80, -80, 160, 160, STEEL_D, rx=10, sw=5),
           rect(-70, -70, 140, 140, STEEL, rx=6, sw=3)]
    if not open_:
        out.append(rect(-46, -60, 92, 22, "#1E2A24", rx=4, sw=3))
        out.append(circle(54, -49, 7, CLARET, sw=2))
        for r in range(3):
            for c in range(3):
                out.append(rect(-40 + c * 28, -28 + r * 28, 22, 22, IVORY, rx=4, sw=2))
                out.append(rect(-36 + c * 28, -24 + r * 28, 14, 3, "#FFFFFF", opacity=0.6))
        for x, y in ((-62, -62), (62, -62), (-62, 62), (62, 62)):
            out.append(circle(x, y, 4, STEEL_L, sw=2))
    else:
        out.append(rect(-64, -64, 128, 128, "#2B2024", rx=4))
        out.append(rect(-64, 24, 128, 8, STEEL_D))
        out.append(path("M-64 -64 L-80 -76 L-80 76 L-64 64 Z", fill=STEEL_L, sw=3))
    return out


def nipper(s=1.0):
    return [at([path("M-6 -4 L-34 -14 C-40 -16 -44 -10 -38 -6 L-8 4 Z", fill=CLARET, sw=3),
                path("M-6 4 L-34 14 C-40 16 -44 10 -38 6 L-8 -4 Z", fill=CLARET_L, sw=3),
                path("M-8 -6 L22 -4 L34 0 L22 4 L-8 6 Z", fill=STEEL_L, sw=3),
                line(-4, 0, 32, 0, sw=2, stroke=STEEL_D),
                circle(-4, 0, 5, STEEL, sw=2)], 0, 0, s)]


def door_closed():
    out = [rect(-150, -300, 300, 600, GOLD_D, rx=6, sw=5),
           rect(-134, -284, 268, 584, "#3A2A22", sw=3),
           rect(-128, -278, 256, 556, UMBER_D, sw=4)]
    for x0 in (-110, 8):
        out.append(rect(x0, -256, 102, 230, UMBER, rx=4, stroke=GOLD_D, sw=3))
        out.append(rect(x0, 8, 102, 240, UMBER, rx=4, stroke=GOLD_D, sw=3))
    out.append(line(0, -276, 0, 276, sw=4, stroke="#3A2A22"))
    return out


def door_open():
    return [rect(-150, -300, 300, 600, GOLD_D, rx=6, sw=5),
            rect(-134, -284, 268, 584, GOLD_L),
            rect(-134, 150, 268, 134, "#E6D3AA"),
            path("M-134 150 L-60 60 L60 60 L134 150 Z", fill="#F5EAD2"),
            rect(-60, -200, 120, 260, "#FFF6E2"),
            rect(-134, -284, 40, 584, UMBER_D, sw=3)]


def door_glow():
    return [path("M-130 -280 L-40 -190 L40 -190 L130 -280 Z", fill="#FFF6DA", opacity=0.35),
            path("M-134 290 L-60 60 L60 60 L134 290 Z", fill="#FFF3D0", opacity=0.4),
            ellipse(0, -60, 90, 150, "#FFFBEF", opacity=0.45)]


def sensor_eye():
    return [rect(-34, -18, 68, 36, GOLD_D, rx=16, sw=4), circle(0, 0, 12, "#D23A32", sw=3),
            circle(-4, -4, 4, "#FF9B8E")]


def paint_cabinet(open_=False):
    out = [shadow(270, 176),
           rect(-130, -180, 260, 360, UMBER, rx=6, sw=5),
           rect(-140, -190, 280, 20, UMBER_D, rx=4, sw=4),
           rect(-112, -160, 224, 300, "#3A2A22", sw=3)]
    tube = ["#C8433C", "#E3B341", "#3D6FA8", "#4E9A5B", "#F1E4C8", "#8E3B46", "#D9793A"]
    for row, y in enumerate((-96, 4, 104)):
        out.append(rect(-112, y + 28, 224, 10, UMBER_L, sw=2))
        if row == 1:
            out.append(rect(-100, y - 12, 40, 40, "#A9855D", rx=4, sw=3))
            for i in range(4):
                out.append(line(-94 + i * 9, y - 12, -98 + i * 11, y - 46, sw=4, stroke=UMBER_D))
                out.append(circle(-98 + i * 11, y - 48, 4, tube[i + 2]))
            for i in range(3):
                out.append(rect(54 + i * 16, y - 6, 12, 34, tube[i], rx=3, sw=2))
        else:
            for i in range(9):
                out.append(rect(-100 + i * 23, y - 10 + (i % 2) * 4, 16, 38 - (i % 2) * 4, tube[(i + row) % 7], rx=3, sw=2))
                out.append(rect(-96 + i * 23, y - 16 + (i % 2) * 4, 8, 7, STEEL_L, sw=1))
    if not open_:
        out.append(rect(-112, -160, 224, 300, GLASS, opacity=0.35))
        out.append(path("M-90 -150 L-40 -150 L-110 -60 L-110 -120 Z", fill="#FFFFFF", opacity=0.3))
        out.append(rect(-112, -160, 224, 300, "none", sw=6, stroke=GOLD_D))
        out.append(circle(98, 0, 7, GOLD, sw=3))
    else:
        out.append(path("M112 -160 L150 -176 L150 156 L112 140 Z", fill=GLASS, sw=4, stroke=GOLD_D, opacity=0.9))
    out.append(rect(-130, 140, 260, 40, UMBER_D, sw=4))
    return out


def note_card(s=1.0):
    return [at([rect(-38, -24, 76, 48, IVORY, rx=3, sw=3, stroke=GOLD_D),
                rect(-32, -18, 64, 36, "none", sw=2, stroke=GOLD),
                line(-24, -8, 22, -8, sw=2, stroke=UMBER_L), line(-24, 0, 18, 0, sw=2, stroke=UMBER_L),
                line(-24, 8, 10, 8, sw=2, stroke=UMBER_L)], 0, 0, s, rot=-6)]


# --- point 1 ---------------------------------------------------------------------------

def bench_chest(open_=False):
    out = [shadow(310, 64, 0.3), rect(-150, -40, 300, 104, UMBER, rx=8, sw=5)]
    for x in (-75, 0, 75):
        out.append(rect(x - 30, -26, 60, 76, UMBER_L, rx=5, stroke=UMBER_D, sw=3))
    for x in (-150, 136):
        out.append(rect(x, -40, 14, 104, GOLD_D, sw=3))
    if not open_:
        out.append(rect(-156, -70, 312, 36, CLARET, rx=14, sw=5))
        for x in (-110, -55, 0, 55, 110):
            out.append(circle(x, -52, 4, CLARET_D))
        out.append(rect(-14, -34, 28, 22, GOLD, rx=4, sw=3))
    else:
        out.append(rect(-150, -70, 300, 34, CLARET_D, rx=6, sw=5))
        out.append(rect(-138, -40, 276, 60, "#2B2024", rx=4))
        out.append(rect(-138, 10, 276, 10, UMBER_D))
    return out


def sketch_sheet(s=1.0):
    items = [rect(-38, -24, 76, 48, "#F4EEDD", rx=2, sw=3)]
    for i in (-1, 0, 1):
        items += [line(-30, i * 13 + 6.5, 30, i * 13 + 6.5, sw=1.5, stroke="#8A8A8A"),
                  line(i * 20 + 10, -18, i * 20 + 10, 18, sw=1.5, stroke="#8A8A8A")]
    items.append(ellipse(0, 0, 7, 4, "none", sw=1.5, stroke="#555"))
    items.append(circle(0, 0, 2, "#555"))
    return [at(items, 0, 0, s, rot=4)]


def rope_post(h=200):
    return [ellipse(0, h / 2, 34, 10, GOLD_D, sw=3), rect(-7, -h / 2, 14, h, GOLD, sw=4),
            circle(0, -h / 2 - 10, 14, GOLD, sw=4), circle(-4, -h / 2 - 14, 4, GOLD_L)]


def picture_lamp():
    return [rect(-6, 0, 12, 26, GOLD_D, sw=3),
            path("M-70 26 L70 26 L58 48 L-58 48 Z", fill=GOLD, sw=4),
            line(-56, 44, 56, 44, sw=2, stroke=GOLD_L)]


# --- point 2 ---------------------------------------------------------------------------

def landscape(open_=False):
    out = [rect(-220, -160, 440, 320, GOLD, rx=6, sw=5),
           rect(-204, -144, 408, 288, GOLD_D, sw=3),
           rect(-190, -130, 380, 260, "#8DB4C4", sw=3)]
    out.append(path("M-190 -10 C-140 -60 -90 -50 -40 -20 C0 -60 60 -80 120 -30 C150 -50 175 -40 190 -30 L190 130 L-190 130 Z", fill="#7E9A6A"))
    out.append(path("M-190 40 C-120 10 -40 30 20 20 C90 10 150 30 190 20 L190 130 L-190 130 Z", fill="#5F7E4E"))
    out.append(path("M-80 70 C-40 50 60 50 110 70 C70 90 -40 92 -80 70 Z", fill="#A8C8D2"))
    for x, y, r in ((-150, 30, 26), (-122, 40, 20), (150, 8, 30)):
        out += [rect(x - 4, y, 8, 30, UMBER_D), circle(x, y, r, "#4B6A3E")]
    out.append(circle(110, -90, 18, "#F4E3B0"))
    for dx in (-1, 1):
        out.append(path("M%d -96 q10 -8 20 0 q10 -8 20 0" % (-40 * dx - 20), fill="none", sw=3, stroke="#5A6A72"))
    if not open_:
        # the bulging corner: a lighter swell with its shadow
        out.append(path("M90 130 C100 70 150 50 190 40 L190 130 Z", fill="#FFFFFF", opacity=0.18))
        out.append(path("M95 130 C110 84 150 64 190 58", fill="none", sw=4, stroke=OUT, opacity=0.35))
        out.append(ellipse(150, 100, 28, 18, "#FFFFFF", opacity=0.2))
    else:
        # cut along the top and sides: the hole shows the bare stretcher, the flap hangs
        # down over the frame with its back turned out
        out.append(path("M86 130 L104 44 L190 30 L190 130 Z", fill="#2B2024"))
        out.append(rect(92, 78, 98, 12, "#C8A575", sw=2))
        out.append(rect(142, 34, 12, 96, "#C8A575", sw=2))
        out.append(path("M86 130 L104 44 L110 46 L94 130 Z", fill="#E9DEC4", sw=2))
        out.append(path("M88 128 L190 128 L182 156 L164 150 L148 158 L126 150 L100 156 Z", fill="#E9DEC4", sw=3))
        out.append(line(100, 140, 176, 140, sw=2, stroke="#C8B89A"))
    out.append(rect(-190, -130, 380, 260, "none", sw=3))
    for x, y in ((-212, -152), (212, -152), (-212, 152), (212, 152)):
        out.append(circle(x, y, 10, GOLD_L, sw=3))
    return out


def knife_rack():
    return [shadow(300, 82, 0.3),
            path("M-140 20 L140 20 L120 80 L-120 80 Z", fill=UMBER, sw=5),
            path("M-150 0 L150 0 L140 20 L-140 20 Z", fill=CLARET, sw=5),
            rect(-80, 80, 20, 20, UMBER_D, sw=3), rect(60, 80, 20, 20, UMBER_D, sw=3),
            rect(-36, 32, 72, 30, IVORY, rx=3, sw=3, stroke=GOLD_D)]


def fabric_knife(s=1.0, wire=True, snipped=False):
    items = [path("M-10 -10 C20 -24 48 -20 66 -2 C44 -6 20 -2 -10 8 Z", fill=STEEL_L, sw=4),
             path("M-6 -4 C20 -12 40 -12 58 -4", fill="none", sw=2, stroke="#FFFFFF", opacity=0.7),
             rect(-64, -9, 58, 18, "#7A4B2A", rx=8, sw=4),
             rect(-12, -11, 8, 22, GOLD_D, sw=3)]
    if wire:
        w = "#4A4E55"
        for x in (-54, -44, -34, -24):
            items.append(path("M%d -13 C%d -4 %d 4 %d 13" % (x, x + 9, x - 4, x + 7), fill="none", sw=4, stroke=w))
        if snipped:
            items += [path("M-56 12 C-62 18 -66 20 -70 18", fill="none", sw=4, stroke=w),
                      path("M-22 12 C-16 18 -12 18 -8 16", fill="none", sw=4, stroke=w)]
        else:
            # the wire's two ends run down to the rack and are twisted round its pegs
            items += [path("M-56 12 C-64 22 -68 26 -70 30", fill="none", sw=4, stroke=w),
                      path("M-22 12 C-12 22 -6 26 -2 30", fill="none", sw=4, stroke=w),
                      circle(-70, 28, 4, w), circle(-2, 28, 4, w)]
    return [at(items, 0, 0, s)]


def locker(open_=False):
    out = [shadow(210, 246, 0.3), rect(-100, -250, 200, 500, STEEL_D, rx=6, sw=5)]
    if not open_:
        out.append(rect(-88, -238, 176, 476, STEEL, rx=4, sw=3))
        for i in range(5):
            out.append(rect(-50, -214 + i * 16, 100, 7, STEEL_D, rx=3))
        out.append(rect(-70, -40, 140, 60, "#3A3C40", rx=6, sw=3))
        for i in range(4):
            out.append(rect(-62 + i * 33, -32, 26, 44, IVORY, rx=4, sw=2))
            out.append(line(-56 + i * 33, -10, -42 + i * 33, -10, sw=2, stroke="#9A8F7A"))
        out.append(rect(58, 40, 14, 70, STEEL_L, rx=6, sw=3))
        for i in range(5):
            out.append(rect(-50, 150 + i * 16, 100, 7, STEEL_D, rx=3))
    else:
        out.append(rect(-88, -238, 176, 476, "#2B2C30", rx=4))
        for y in (-40, 90):
            out.append(rect(-88, y, 176, 10, STEEL_L, sw=2))
        out.append(rect(-30, 110, 60, 120, "#5A4636", rx=4, sw=3))
        out.append(path("M-88 -238 L-104 -250 L-104 250 L-88 238 Z", fill=STEEL_L, sw=3))
    return out


def battery(s=1.0):
    return [at([rect(-26, -14, 52, 28, "#3C3C3C", rx=8, sw=3), rect(-26, -14, 20, 28, GOLD, rx=6, sw=3),
                rect(26, -6, 6, 12, STEEL_L, rx=2, sw=2), line(6, -6, 6, 6, sw=2, stroke=IVORY),
                line(0, 0, 12, 0, sw=2, stroke=IVORY)], 0, 0, s)]


DIARY_ROW = [(-112, "#6B4428"), (-88, "#5C3A22"), (-64, "#6B4428"), (-40, "#7A5030"), (-16, None),
             (8, "#6B4428"), (32, "#5C3A22"), (56, "#7A5030"), (80, "#6B4428")]


def diary_spine(x, colour):
    return [rect(x, -196, 22, 86, colour, rx=3, sw=3),
            line(x + 3, -180, x + 19, -180, sw=2, stroke=GOLD),
            line(x + 3, -126, x + 19, -126, sw=2, stroke=GOLD),
            rect(x + 6, -162, 10, 22, "#8A6242")]


def bookcase(open_=False, body_only=False):
    out = [shadow(290, 256, 0.3),
           rect(-140, -260, 280, 520, UMBER, rx=6, sw=5),
           rect(-148, -270, 296, 22, UMBER_D, rx=4, sw=4),
           rect(-122, -240, 244, 470, "#3A2A22", sw=3)]
    for y in (-110, 80):
        out.append(rect(-122, y, 244, 12, UMBER_L, sw=2))
    for x, c in DIARY_ROW:
        if c:
            out += diary_spine(x, c)
    out.append(rect(-16, -110, 22, 4, UMBER_D))
    # a brass rod runs from the row to the lock
    out.append(line(-120, -104, 120, -104, sw=3, stroke=GOLD_D))
    out.append(rect(-100, 40, 80, 40, "#4D3A2C", rx=3, sw=2))
    out.append(ellipse(60, 74, 44, 8, GOLD_D, sw=2))
    for i, c in enumerate(("#8E3B46", "#3D5A7A", "#5E6E4A", "#8E3B46", "#6B4428")):
        out.append(rect(-110 + i * 30, 130 + (i % 2) * 8, 24, 92 - (i % 2) * 8, c, rx=2, sw=2))
    out.append(rect(50, 168, 60, 54, "#A9855D", rx=3, sw=3))
    if not open_:
        for x0 in (-122, 0):
            out.append(rect(x0, -240, 122, 470, GLASS, opacity=0.3))
            out.append(rect(x0, -240, 122, 470, "none", sw=6, stroke=GOLD_D))
            out.append(path("M%d -230 L%d -230 L%d -120 L%d -160 Z" % (x0 + 10, x0 + 50, x0 + 10, x0 + 10),
                            fill="#FFFFFF", opacity=0.25))
        out.append(rect(-12, -20, 24, 34, GOLD, rx=4, sw=3))
        out.append(circle(0, -6, 4, OUT))
    else:
        out.append(path("M-122 -240 L-156 -256 L-156 246 L-122 230 Z", fill=GLASS, sw=4, stroke=GOLD_D, opacity=0.9))
        out.append(path("M122 -240 L156 -256 L156 246 L122 230 Z", fill=GLASS, sw=4, stroke=GOLD_D, opacity=0.9))
    out.append(rect(-140, 230, 280, 30, UMBER_D, sw=4))
    return out


def remote(s=1.0, on=False):
    items = [rect(-36, -20, 72, 40, GOLD, rx=12, sw=4),
             circle(-8, 0, 12, CLARET if on else CLARET_D, sw=3),
             circle(-11, -3, 4, "#FFFFFF", opacity=0.5)]
    if on:
        items += [rect(10, -12, 20, 24, GOLD_D, rx=4, sw=3), circle(26, -12, 5, "#4FD16A", sw=2)]
    else:
        items += [rect(10, -12, 20, 24, "#2B2024", rx=4, sw=3),
                  path("M30 -12 L44 -22 L44 4 L30 12 Z", fill=GOLD_D, sw=3)]
    return [at(items, 0, 0, s)]
