"""Camera point 1 of room 7: the workroom corner."""
from svg import *
from common import wall, lamp_glow
from layout import FLOOR1, px

FY = px(0, FLOOR1)[1]    # 900


def toolbox_closed():
    """The shut toolbox on the bench (px 500..720 x 600..720)."""
    return [rect(504, 630, 212, 90, RED, rx=8, sw=5),
            rect(500, 604, 220, 30, RUST, rx=8, sw=5),
            rect(580, 582, 60, 24, "none", rx=10, sw=6, stroke=IRON),
            rect(596, 626, 28, 18, STEEL, rx=3, sw=3),
            line(512, 676, 708, 676, sw=3, stroke=RUST_D, opacity=0.7)]


def poster_picture(x, y, w, h):
    """The concert poster: a guitarist in silhouette under a spotlight, with notes."""
    sx, sy = w / 180.0, h / 240.0
    t = "translate(%s %s) scale(%s %s)" % (f(x), f(y), f(sx), f(sy))
    items = [rect(0, 0, 180, 240, OCHRE, sw=4),
             rect(10, 10, 160, 220, CREAM),
             poly([(90, 10), (30, 230), (150, 230)], LAMP_L),
             circle(90, 70, 30, LAMP),
             # the guitarist
             circle(90, 104, 14, DARK_D),
             path("M72 122 Q90 114 108 122 L116 200 L64 200 Z", DARK_D),
             path("M66 200 L70 230 L84 230 L88 200 Z M92 200 L96 230 L110 230 L114 200 Z", DARK_D),
             path("M52 176 Q46 160 60 152 Q70 146 80 156 L124 130 L128 136 L86 164 Q92 176 80 186 Q62 196 52 176 Z", RUST, sw=3),
             circle(68, 172, 5, DARK_D),
             # notes
             path("M34 60 L34 30 L52 24 L52 54", sw=4, stroke=DARK),
             ellipse(30, 62, 7, 5, DARK), ellipse(48, 56, 7, 5, DARK),
             path("M142 86 L142 58", sw=4, stroke=TEAL), ellipse(138, 88, 7, 5, TEAL),
             path("M142 58 Q152 64 150 74", sw=3, stroke=TEAL),
             path("M136 150 L136 126", sw=4, stroke=RED), ellipse(132, 152, 7, 5, RED),
             # bands of colour where a title would be, no lettering
             rect(22, 206, 136, 8, RED, rx=4), rect(40, 218, 100, 5, DARK_L, rx=2),
             rect(0, 0, 180, 240, "none", sw=4)]
    return group(items, transform=t)


def bg():
    defs = [lamp_glow(610, 190, 520, "g1"), lamp_glow(1700, 300, 340, "g2")]
    out = wall(FY, 690, "p1")
    out += [rect(0, 0, 1920, 900, "url(#g1)")]
    # pegboard with tool outlines above the bench
    out.append(rect(250, 230, 630, 330, OCHRE_L, rx=8, sw=5))
    for gx in range(280, 870, 40):
        for gy in range(258, 550, 40):
            out.append(circle(gx, gy, 4, OCHRE_D))
    out.append(path("M310 300 L310 470", sw=14, stroke=TAN_D))           # hammer
    out.append(rect(282, 286, 56, 30, IRON, rx=4, sw=4))
    out.append(path("M390 290 L460 290 L470 470 L380 470 Z", STEEL, sw=4))  # saw
    out.append(path("M380 470 L470 470 L470 500 L380 500 Z", TAN, sw=4))
    for sx in range(384, 470, 10):
        out.append(line(sx, 470, sx + 5, 478, sw=2, stroke=STEEL_D))
    out.append(path("M540 290 Q520 380 560 470 M600 290 Q620 380 580 470", sw=10, stroke=RED))  # pliers
    out.append(circle(570, 300, 14, IRON, sw=4))
    out.append(path("M680 280 L680 500", sw=8, stroke=STEEL_D))            # screwdrivers
    out.append(rect(670, 420, 20, 80, TEAL, rx=6, sw=3))
    out.append(path("M730 280 L730 500", sw=8, stroke=STEEL_D))
    out.append(rect(720, 420, 20, 80, LAMP, rx=6, sw=3))
    out.append(circle(812, 380, 48, "none", sw=10, stroke=DARK_L))          # coil of rope
    out.append(circle(812, 380, 34, "none", sw=6, stroke=DARK_L, opacity=0.6))
    # the workbench
    out.append(rect(230, 720, 720, 34, TAN_L, rx=4, sw=5))
    out.append(rect(246, 754, 688, 40, TAN, sw=4))
    out.append(rect(560, 762, 80, 20, TAN_D, rx=6, sw=3))
    for x in (252, 900):
        out.append(rect(x, 794, 28, FY - 794, TAN_D, sw=4))
    out.append(rect(280, 850, 620, 18, TAN_D, sw=4))
    out.append(rect(320, 806, 120, 44, STEEL_D, rx=6, sw=4))                # a tin under the bench
    out.append(path("M760 850 Q760 800 800 800 Q840 800 840 850 Z", MOSS, sw=4))  # a bucket
    out += toolbox_closed()
    out.append(rect(770, 690, 110, 30, TAN_LL, sw=4))                        # a plank offcut
    out.append(circle(300, 706, 14, STEEL, sw=3))                            # a tape measure
    # a pendant lamp over the bench
    out.append(line(610, 46, 610, 130, sw=4, stroke=DARK))
    out.append(path("M540 190 Q540 130 610 130 Q680 130 680 190 Z", TEAL, sw=5))
    out.append(ellipse(610, 192, 30, 10, LAMP_LL, sw=3))
    # where the poster hangs: a brighter, unfaded patch and four pin marks
    x0, y0 = px(0.5 - 0.9, 2.0 + 1.2)
    out.append(rect(x0 + 4, y0 + 4, 172, 232, SAND_L, opacity=0.8))
    for (dx, dy) in ((12, 12), (168, 12), (12, 228), (168, 228)):
        out.append(circle(x0 + dx, y0 + dy, 4, DARK_L))
    # the kitchen cabinet, shut (px 1280..1540 x 430..850, plinth to the floor)
    out.append(rect(1268, 412, 284, 24, TAN_L, rx=4, sw=5))
    out.append(rect(1280, 430, 260, 420, OCHRE_L, sw=5))
    out.append(rect(1294, 446, 112, 388, OCHRE, rx=6, sw=4))
    out.append(rect(1414, 446, 112, 388, OCHRE, rx=6, sw=4))
    for x in (1306, 1426):
        out.append(rect(x, 460, 88, 160, OCHRE_L, rx=4, opacity=0.6))
        out.append(rect(x, 650, 88, 166, OCHRE_L, rx=4, opacity=0.6))
    out.append(rect(1394, 620, 8, 50, BRASS, rx=4, sw=3))
    out.append(rect(1418, 620, 8, 50, BRASS, rx=4, sw=3))
    out.append(rect(1280, 850, 260, FY - 850, TAN_D, sw=4))
    out.append(path("M1330 412 L1330 360 L1380 360 L1380 412", CREAM, sw=4))  # jars on top
    out.append(rect(1326, 352, 58, 12, RUST, rx=4, sw=3))
    out.append(path("M1420 412 Q1420 376 1450 376 Q1480 376 1480 412 Z", TEAL, sw=4))
    # a window with a dusky sky on the far right
    out.append(rect(1630, 200, 250, 330, TAN_D, sw=5))
    out.append(rect(1650, 220, 210, 290, DUSK))
    out.append(circle(1800, 280, 26, LAMP_L))
    out.append(path("M1650 470 Q1720 420 1790 460 Q1830 440 1860 450 L1860 510 L1650 510 Z", DUSK_D))
    out.append(line(1755, 220, 1755, 510, sw=8, stroke=TAN_D))
    out.append(line(1650, 365, 1860, 365, sw=8, stroke=TAN_D))
    out.append(rect(1620, 520, 270, 22, TAN_L, rx=4, sw=4))
    out.append(path("M1620 190 Q1640 360 1610 560 L1660 560 Q1680 360 1660 190 Z", RUST, sw=4))
    out.append(path("M1890 190 Q1870 360 1900 560 L1850 560 Q1830 360 1850 190 Z", RUST, sw=4))
    out.append(rect(1600, 176, 320, 16, DARK_L, rx=6, sw=3))
    out.append(rect(0, 0, 1920, 900, "url(#g2)", opacity=0.6))
    # a stool and a rag rug
    out.append(ellipse(1160, 1010, 220, 44, OCHRE_D, sw=4))
    out.append(ellipse(1160, 1010, 170, 30, OCHRE_L, opacity=0.7))
    out.append(ellipse(1160, 1010, 110, 18, MOSS, opacity=0.6))
    out.append(rect(1080, 760, 150, 26, TAN_L, rx=10, sw=5))
    for x, x2 in ((1092, 1076), (1206, 1222)):
        out.append(line(x, 786, x2, 990, sw=12, stroke=TAN_D))
    out.append(line(1096, 900, 1212, 900, sw=8, stroke=TAN_D))
    return svg(1920, 1080, out, defs, "Room 7, point 1: the workroom corner.")


def obj_toolbox():
    """The toolbox with its lid thrown back: odds and ends inside (240 x 240, centred on
    the box; the box itself fills px 500..720 x 600..720, the lid rises above)."""
    ox, oy = 610 - 120, 660 - 120
    X = lambda x: x - ox
    Y = lambda y: y - oy
    out = [poly([(X(494), Y(636)), (X(726), Y(636)), (X(730), Y(548)), (X(490), Y(548))], RUST, sw=5),
           poly([(X(516), Y(624)), (X(704), Y(624)), (X(710), Y(560)), (X(510), Y(560))], RUST_D, opacity=0.5),
           rect(X(504), Y(630), 212, 90, RED, rx=8, sw=5),
           rect(X(514), Y(634), 192, 24, SHADOW, rx=4, opacity=0.85),
           # odds and ends sticking up: screws, a pencil, a ruler
           line(X(530), Y(640), X(560), Y(612), sw=8, stroke=LAMP),
           line(X(676), Y(642), X(700), Y(608), sw=10, stroke=STEEL),
           circle(X(650), Y(646), 6, STEEL_L), circle(X(664), Y(650), 5, STEEL_L),
           line(X(512), Y(676), X(708), Y(676), sw=3, stroke=RUST_D, opacity=0.7)]
    return svg(240, 240, out)


def obj_lens_frame():
    """The magnifier frame and handle, no glass in it."""
    out = [circle(26, 25, 18, "none", sw=7, stroke=BRASS_D),
           circle(26, 25, 18, "none", sw=3, stroke=BRASS_L),
           line(40, 36, 74, 46, sw=9, stroke=OUT),
           line(40, 36, 74, 46, sw=5, stroke=DARK_L)]
    return svg(80, 50, out)


def obj_poster_on_wall():
    return svg(180, 240, [poster_picture(0, 0, 180, 240),
                          circle(12, 12, 5, RED, sw=2), circle(168, 12, 5, RED, sw=2),
                          circle(12, 228, 5, RED, sw=2), circle(168, 228, 5, RED, sw=2)])


def obj_cabinet2():
    """The kitchen cabinet with both doors open: shelves with jars and plates and a cloth
    bundle on the middle shelf (where the lens lies)."""
    w, h = 460, 420
    x0 = 100
    out = [rect(x0, 0, 260, 420, OCHRE_L, sw=5),
           rect(x0 + 14, 16, 232, 388, TAN_D, sw=4)]
    for y in (100, 176, 290):
        out.append(rect(x0 + 14, y, 232, 12, TAN_L, sw=3))
    # top shelf: jars
    for i, col in enumerate((CREAM, MOSS, RUST)):
        x = x0 + 34 + i * 70
        out.append(rect(x, 36, 50, 64, col, rx=8, sw=4))
        out.append(rect(x - 2, 28, 54, 14, DARK_L, rx=4, sw=3))
    # middle shelf: cups left, room for the cloth bundle (the lens) in the middle
    out.append(path("M%d 176 L%d 140 L%d 140 L%d 176 Z" % (x0 + 24, x0 + 28, x0 + 62, x0 + 58), CREAM, sw=4))
    out.append(path("M%d 176 L%d 146 L%d 146 L%d 176 Z" % (x0 + 190, x0 + 194, x0 + 228, x0 + 224), TEAL, sw=4))
    # lower shelf: plates standing
    for i in range(4):
        out.append(ellipse(x0 + 60 + i * 22, 252, 8, 38, CREAM if i % 2 == 0 else SAND_L, sw=3))
    out.append(rect(x0 + 160, 250, 70, 40, RUST, rx=6, sw=4))
    # bottom: a basket
    out.append(path("M%d 396 L%d 330 L%d 330 L%d 396 Z" % (x0 + 40, x0 + 30, x0 + 230, x0 + 220), OCHRE, sw=4))
    for x in range(x0 + 50, x0 + 220, 24):
        out.append(line(x, 334, x - 4, 394, sw=3, stroke=OCHRE_D))
    # the doors, open on their hinges
    out.append(poly([(x0, 0), (12, 24), (12, 396), (x0, 420)], OCHRE, sw=5))
    out.append(poly([(x0 + 260, 0), (w - 12, 24), (w - 12, 396), (x0 + 260, 420)], OCHRE, sw=5))
    out.append(rect(26, 200, 8, 44, BRASS, rx=4, sw=3))
    out.append(rect(w - 34, 200, 8, 44, BRASS, rx=4, sw=3))
    return svg(w, h, out)


def obj_lens():
    """The lens wrapped in a checked cloth, its glass peeping out."""
    out = [path("M6 40 Q4 14 24 8 Q44 4 46 26 Q48 44 26 46 Q10 46 6 40 Z", CREAM, sw=3),
           line(10, 20, 44, 34, sw=3, stroke=RED, opacity=0.7),
           line(8, 32, 40, 44, sw=3, stroke=RED, opacity=0.7),
           line(20, 8, 14, 44, sw=3, stroke=RED, opacity=0.7),
           circle(30, 20, 11, GLASS, sw=3),
           path("M24 16 Q28 12 33 14", sw=3, stroke=GLASS_L)]
    return svg(50, 50, out)
