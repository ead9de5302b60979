"""Point 1: the porcelain corner."""
from svg import *
from common import *


def window_left():
    items = [rect(46, 120, 220, 500, MAHOG, sw=5),
             rect(62, 136, 188, 468, "#DDEEF0"),
             path("M62 420 C120 380 180 410 250 370 L250 604 L62 604 Z", fill="#B7D1B0"),
             path("M62 500 C110 470 200 490 250 460 L250 604 L62 604 Z", fill="#9DBE8C"),
             circle(200, 200, 26, "#FFF3C4"),
             path("M156 136 L156 604 M62 370 L250 370", sw=8, stroke=MAHOG),
             rect(36, 612, 240, 18, MAHOG_L, sw=4),
             # curtains
             path("M20 96 C60 200 30 420 70 660 L10 660 L10 96 Z", fill=BLUSH_D, sw=5),
             path("M290 96 C250 200 280 420 240 660 L300 660 L300 96 Z", fill=BLUSH_D, sw=5),
             path("M30 140 C50 260 36 420 50 620", sw=3, stroke=BLUSH_L),
             path("M280 140 C262 260 274 420 260 620", sw=3, stroke=BLUSH_L),
             rect(0, 84, 320, 16, GILT, rx=6, sw=4)]
    return items


def pedestal():
    return [shadow(400, 905, 100, 12),
            rect(322, 788, 156, 20, MAHOG_L, rx=4, sw=4),
            rect(348, 808, 104, 76, MAHOG, sw=4),
            path("M360 816 L360 876 M440 816 L440 876", sw=3, stroke=MAHOG_L),
            rect(330, 882, 140, 22, MAHOG_L, rx=4, sw=4)]


def cabinet_base():
    # the lower part of the glass cabinet, below the object (640..1080, 220..700)
    items = [rect(652, 696, 416, 180, MAHOG, sw=5),
             rect(668, 712, 186, 70, MAHOG_L, rx=4, sw=4),
             rect(866, 712, 186, 70, MAHOG_L, rx=4, sw=4),
             circle(761, 747, 7, GILT, sw=3), circle(959, 747, 7, GILT, sw=3),
             rect(668, 794, 384, 70, MAHOG_L, rx=4, sw=4),
             path("M664 704 L1056 704", sw=3, stroke=MAHOG_L),
             rect(664, 874, 26, 30, MAHOG_D, sw=4), rect(1030, 874, 26, 30, MAHOG_D, sw=4)]
    return items


def chest_closed():
    # low chest in front of the cabinet: 710..1010, 830..970
    items = [shadow(860, 972, 170, 14, 0.22),
             rect(712, 862, 296, 108, MAHOG, rx=6, sw=5),
             path("M712 900 L1008 900 M712 936 L1008 936", sw=3, stroke=MAHOG_D),
             path("M706 866 C706 836 1014 836 1014 866 Z", fill=MAHOG_L, sw=5),
             path("M730 848 C800 838 920 838 990 848", sw=3, stroke="#BF7A66")]
    for x in (712, 988):
        items.append(rect(x, 862, 20, 20, GILT, sw=3))
        items.append(rect(x, 950, 20, 20, GILT, sw=3))
    items.append(rect(846, 858, 28, 34, GILT, rx=4, sw=4))
    items.append(circle(860, 876, 4, OUT))
    return items


def painting():
    inner = [rect(1148, 258, 164, 194, "#CFE3EA"),
             path("M1148 380 C1190 340 1240 360 1312 320 L1312 452 L1148 452 Z", fill="#A9C79A"),
             path("M1148 420 C1200 400 1260 430 1312 400 L1312 452 L1148 452 Z", fill="#8DB07F"),
             circle(1270, 300, 18, "#FFF1C2"),
             path("M1180 300 C1186 294 1194 294 1200 300 M1204 290 C1210 284 1218 284 1224 290", sw=3)]
    return [frame_picture(1130, 240, 200, 230, inner)]


def chair():
    return [shadow(1480, 910, 120, 10),
            rect(1388, 540, 22, 300, MAHOG, rx=6, sw=4), rect(1550, 540, 22, 300, MAHOG, rx=6, sw=4),
            path("M1384 548 C1420 520 1540 520 1576 548 L1576 574 C1540 552 1420 552 1384 574 Z", fill=MAHOG_L, sw=4),
            rect(1412, 574, 136, 150, BLUSH, rx=14, sw=4),
            path("M1430 600 L1430 700 M1480 596 L1480 704 M1530 600 L1530 700", sw=3, stroke=BLUSH_D),
            rect(1368, 816, 224, 30, BLUSH, rx=12, sw=4),
            rect(1376, 844, 208, 14, MAHOG, sw=4),
            rect(1384, 856, 16, 52, MAHOG, sw=4), rect(1560, 856, 16, 52, MAHOG, sw=4)]


def side_table():
    return [shadow(1725, 910, 120, 10),
            rect(1596, 682, 258, 22, MAHOG_L, rx=6, sw=5),
            rect(1610, 704, 230, 26, MAHOG, sw=4),
            path("M1626 730 L1618 905 M1824 730 L1832 905", sw=14, stroke=OUT),
            path("M1626 730 L1618 905 M1824 730 L1832 905", sw=8, stroke=MAHOG),
            path("M1640 704 C1680 730 1770 730 1810 704", sw=3, stroke=WHITE, opacity=0.6)]


def bg():
    defs, items = wall_and_floor(seed_shift=50, light_x=260)
    items += window_left()
    items.append(sunbeam(90, 170, 380, 520, y_top=160, opacity=0.12))
    items.append(rug(960, 1000, 900, 110, main=BLUSH_L))
    items += pedestal()
    items += cabinet_base()
    items += painting()
    items += chair()
    items += side_table()
    items += chest_closed()
    return svg(1920, 1080, items, defs, comment="Room 2, camera point 1: the porcelain corner.")


# ---------------------------------------------------------------- objects

def vase_shape(glint=True):
    # 140 x 300, foot at the bottom
    items = [ellipse(70, 292, 46, 8, OUT, opacity=0.2),
             path("M52 14 L88 14 C86 40 80 50 84 70 C112 100 130 150 122 206 C116 250 98 276 92 288 L48 288 C42 276 24 250 18 206 C10 150 28 100 56 70 C60 50 54 40 52 14 Z",
                  fill=CREAM, sw=5),
             ellipse(70, 14, 20, 6, CREAM_D, sw=4),
             path("M30 120 C60 132 80 132 110 120", sw=8, stroke=GILT),
             path("M20 200 C55 214 85 214 120 200", sw=8, stroke=GILT),
             path("M26 160 C50 150 60 176 70 160 C80 144 92 172 114 160", sw=5, stroke=BLUSH_D),
             path("M40 104 C36 140 34 200 50 260", sw=6, stroke=WHITE, opacity=0.7)]
    return items


def obj_ceramics():
    items = vase_shape()
    # hairline crack and a glint through it
    items += [path("M92 92 L84 118 L96 140 L86 168 L94 186", sw=3),
              path("M90 150 L102 146", sw=2),
              circle(92, 146, 7, GILT_L, opacity=0.95), path("M92 134 L92 158 M80 146 L104 146", sw=2, stroke="#FFF6CC")]
    return svg(140, 300, items)


def obj_ceramics_open():
    # shards on the pedestal: the broken foot of the vase still stands, pieces around it
    items = [ellipse(70, 292, 60, 8, OUT, opacity=0.2),
             path("M40 288 C34 268 26 250 24 226 L40 214 L50 230 L62 208 L78 228 L92 206 L104 226 L118 220 C116 250 106 270 100 288 Z", fill=CREAM, sw=5),
             path("M30 236 C55 246 85 246 112 236", sw=7, stroke=GILT),
             path("M46 222 C44 244 44 264 52 282", sw=5, stroke=WHITE, opacity=0.7),
             poly([(4, 290), (18, 270), (34, 286)], CREAM, sw=4),
             poly([(104, 290), (122, 268), (138, 284), (126, 292)], CREAM, sw=4),
             poly([(18, 262), (8, 250), (26, 246)], CREAM_D, sw=3),
             poly([(120, 258), (134, 250), (132, 266)], CREAM_D, sw=3),
             path("M8 282 L20 276", sw=4, stroke=GILT)]
    return svg(140, 300, items)


def teapot_tall(open_=False):
    # 100 x 130: the tall coffee pot called "Teapot"
    items = [ellipse(50, 124, 36, 6, OUT, opacity=0.2),
             path("M30 30 L70 30 C74 60 80 96 76 120 L24 120 C20 96 26 60 30 30 Z", fill=WHITE, sw=4),
             path("M30 30 C10 40 6 60 8 66 L16 72 C16 62 22 50 30 46", fill=WHITE, sw=4),
             path("M72 46 C96 50 96 96 76 102", sw=5),
             path("M28 80 L72 80", sw=5, stroke=GILT),
             path("M36 40 C34 60 32 90 36 112", sw=4, stroke=CREAM_D)]
    if open_:
        items += [ellipse(50, 30, 20, 5, "#5B3A2B", sw=3),
                  path("M38 30 L44 28 M52 31 L58 29", sw=2, stroke="#9B7A4C"),
                  # the hinged lid, lifted at the spout's side
                  group([path("M28 30 L72 30 C70 16 30 16 28 30 Z", fill=WHITE, sw=4),
                         circle(50, 12, 5, GILT, sw=3)], transform="rotate(-38 28 30)")]
    else:
        items += [path("M28 30 L72 30 C70 16 30 16 28 30 Z", fill=WHITE, sw=4),
                  circle(50, 12, 5, GILT, sw=3)]
    return svg(100, 130, items)


def hat_box(open_=False):
    # 180 x 120 on the chair seat: a cream hat box with terracotta stripes and lid
    items = [ellipse(80, 116, 72, 6, OUT, opacity=0.2),
             path("M12 40 L12 104 C12 116 148 116 148 104 L148 40 Z", fill="#F7EBDA", sw=5)]
    for x in (30, 52, 74, 96, 118, 138):
        items.append(path("M%d 44 L%d 110" % (x, x), sw=6, stroke=TERRA_L, opacity=0.7))
    items += [path("M12 40 L12 104 C12 116 148 116 148 104 L148 40", sw=5),
              path("M12 70 C40 78 120 78 148 70", sw=8, stroke=GILT),
              path("M12 70 C40 78 120 78 148 70", sw=2, stroke=GILT_D)]
    if open_:
        items += [ellipse(80, 40, 68, 14, "#F8F0E4", sw=4),
                  path("M28 40 C40 22 54 44 66 28 C78 14 92 42 104 26 C116 12 126 40 134 36", fill=WHITE, sw=3),
                  # the lid leaning on the box's right side
                  group([ellipse(0, 0, 16, 62, TERRA, sw=4), ellipse(0, 0, 7, 52, TERRA_L, opacity=0.9)],
                        transform="translate(152 70) rotate(12)")]
    else:
        items += [path("M8 40 L8 26 C8 8 152 8 152 26 L152 40 C152 54 8 54 8 40 Z", fill=TERRA, sw=5),
                  ellipse(80, 26, 72, 16, TERRA_L, sw=5),
                  path("M56 17 C68 8 92 8 104 17", sw=5, stroke=GILT),
                  path("M8 36 C40 48 120 48 152 36", sw=4, stroke=GILT)]
    return svg(180, 120, [group(items, transform="translate(10 0)")])


def obj_chest_open():
    # 300 x 280 centred on (860, 900): the body as in the background, lid tilted back
    items = [shadow(150, 212, 170, 14, 0.22),
             # the lid, tilted back: its lined inside faces the viewer
             path("M10 106 L26 40 C30 30 270 30 274 40 L290 106 Z", fill=MAHOG_D, sw=5),
             path("M30 98 L42 52 L258 52 L270 98 Z", fill=BLUSH, sw=3),
             path("M46 60 L254 60", sw=3, stroke=BLUSH_L),
             # the opening seen from above, the letter lies in it
             path("M2 104 L298 104 L290 146 L10 146 Z", fill="#5B3528", sw=5),
             path("M12 110 L288 110", sw=4, stroke="#7A4A38"),
             rect(2, 142, 296, 68, MAHOG, rx=4, sw=5),
             path("M2 176 L298 176", sw=3, stroke=MAHOG_D)]
    for x in (2, 278):
        items.append(rect(x, 142, 20, 20, GILT, sw=3))
        items.append(rect(x, 190, 20, 20, GILT, sw=3))
    items.append(rect(136, 140, 28, 26, GILT, rx=4, sw=4))
    return svg(300, 280, items)


def obj_vitrine():
    # 440 x 480: the glass cabinet with 3 teapots, 5 cups, 2 plates and 7 bowls
    defs = [lingrad("glass", 0, 0, 440, 480, [(0, "#E6F1F1"), (1, "#CFE2E2")])]
    items = [rect(10, 30, 420, 450, MAHOG, rx=6, sw=5),
             path("M0 34 L440 34 L424 8 L16 8 Z", fill=MAHOG_L, sw=5),
             rect(170, 0, 100, 18, GILT, rx=8, sw=4),
             rect(32, 52, 376, 410, "url(#glass)", sw=4)]
    shelves = [150, 250, 350]
    for y in shelves:
        items.append(rect(32, y, 376, 12, MAHOG_L, sw=3))
    # shelf 1: three teapots (rows 52..150), two left of the door line and one right
    for cx in (78, 170, 318):
        items.append(teapot_small(cx, 146))
    # shelf 2: five cups with saucers (162..250), three left and two right
    for cx in (68, 126, 184, 272, 350):
        items.append(cup_small(cx, 246))
    # shelf 3: two plates standing upright (262..350)
    for i in range(2):
        items.append(plate_upright(130 + i * 180, 346))
    # shelf 4: bowls, stacks of four and three (362..462)
    items.append(bowl_stack(130, 458, 4))
    items.append(bowl_stack(310, 458, 3))
    # glass reflections, door line and handle
    items += [poly([(60, 60), (100, 60), (50, 300), (36, 300), (36, 120)], WHITE, opacity=0.28),
              poly([(300, 60), (316, 60), (230, 455), (214, 455)], WHITE, opacity=0.18),
              path("M220 52 L220 462", sw=5, stroke=MAHOG),
              rect(205, 290, 10, 34, GILT, rx=4, sw=3), rect(225, 290, 10, 34, GILT, rx=4, sw=3),
              rect(32, 52, 376, 410, "none", sw=5)]
    return svg(440, 480, items, defs)


def teapot_small(cx, base):
    # about 90 x 80 standing on `base`
    x, y = cx - 45, base - 82
    return group([path("M22 38 C22 16 70 16 70 38 C74 60 64 78 46 78 C28 78 18 60 22 38 Z", fill=WHITE, sw=4),
                  path("M70 44 C82 40 84 30 92 24", sw=5),
                  path("M22 40 C6 38 6 62 22 60", sw=4),
                  path("M30 24 C34 14 58 14 62 24", fill=WHITE, sw=4),
                  circle(46, 13, 5, GILT, sw=2),
                  path("M26 52 C40 58 54 58 68 52", sw=4, stroke=BLUSH_D),
                  path("M30 34 C28 44 28 56 34 66", sw=3, stroke=CREAM_D)],
                 transform="translate(%s %s)" % (f(x), f(y)))


def cup_small(cx, base):
    x, y = cx - 30, base - 46
    return group([ellipse(30, 42, 28, 5, CREAM, sw=3),
                  path("M10 14 L50 14 C50 32 42 40 30 40 C18 40 10 32 10 14 Z", fill=WHITE, sw=4),
                  path("M50 18 C62 18 62 32 48 32", sw=4),
                  path("M12 22 L48 22", sw=3, stroke=BLUSH_D)],
                 transform="translate(%s %s)" % (f(x), f(y)))


def plate_upright(cx, base):
    return group([rect(cx - 26, base - 10, 52, 10, GILT_D, rx=3, sw=3),
                  circle(cx, base - 44, 38, WHITE, sw=4),
                  circle(cx, base - 44, 26, "none", sw=3, stroke=BLUSH_D),
                  circle(cx, base - 44, 33, "none", sw=2, stroke=GILT)])


def bowl_stack(cx, base, n):
    """Stacked bowls, the upper ones nested in the lower ones so every rim shows."""
    items = []
    for i in reversed(range(n)):
        y = base - 18 - i * 21
        body = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(cx - 40), f(y), f(cx - 38), f(y + 12), f(cx - 20), f(y + 18), f(cx), f(y + 18),
            f(cx + 20), f(y + 18), f(cx + 38), f(y + 12), f(cx + 40), f(y))
        items.append(path(body, fill=WHITE, sw=4))
        if i == n - 1:
            items.append(ellipse(cx, y, 40, 6, CREAM_D, sw=4))
        else:
            items.append(path("M%s %s C%s %s %s %s %s %s" % (f(cx - 40), f(y), f(cx - 30), f(y + 8), f(cx + 30), f(y + 8), f(cx + 40), f(y)), sw=5))
        items.append(path("M%s %s C%s %s %s %s %s %s" % (f(cx - 31), f(y + 9), f(cx - 12), f(y + 13), f(cx + 12), f(y + 13), f(cx + 31), f(y + 9)), sw=3, stroke=BLUSH_D))
    return group(items)
