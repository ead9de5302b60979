"""Point 0: the door wall."""
from svg import *
from common import *


# The doorway: frame 996..1324 from y 300 down to the floor, leaf 1030..1290 from y 330.
def door_frame():
    return [
        rect(1000, 312, 320, 594, OUT, opacity=0.14),
        rect(996, 300, 328, 606, MAHOG, sw=5),
        rect(1010, 314, 300, 592, MAHOG_D),
        path("M986 302 L1334 302 L1320 278 L1000 278 Z", fill=MAHOG_L, sw=5),
        rect(1060, 284, 200, 10, GILT, rx=4, sw=3),
        path("M1002 308 L1318 308", sw=3, stroke=MAHOG_L),
    ]


def closed_door():
    x0, y0, w, h = 1030, 330, 260, 575
    items = [rect(x0, y0, w, h, MAHOG, sw=5)]
    # four raised panels
    for (px, py, pw, ph) in ((1052, 352, 100, 232), (1168, 352, 100, 232),
                             (1052, 620, 100, 254), (1168, 620, 100, 254)):
        items.append(rect(px, py, pw, ph, MAHOG_D, rx=4, sw=4))
        items.append(rect(px + 12, py + 12, pw - 24, ph - 24, MAHOG_L, rx=3))
        items.append(path("M%d %d L%d %d" % (px + 16, py + 16, px + pw - 16, py + 16), sw=3, stroke="#BF7A66"))
    items.append(rect(x0 + 4, y0 + 4, 10, h - 8, MAHOG_L, opacity=0.6))
    # handle and keyhole plate
    items.append(rect(1242, 570, 26, 86, GILT, rx=10, sw=4))
    items.append(circle(1255, 595, 13, GILT_L, sw=4))
    items.append(path("M1255 622 L1255 638", sw=5))
    return items


def lamp(lit):
    """The wall lantern above the door, in a 120 x 90 box whose centre is the lamp."""
    glass = "#FFF2C0" if lit else "#D9D3C8"
    items = [rect(52, 0, 16, 16, GILT_D, rx=4, sw=4),
             path("M60 16 L60 24", sw=5),
             path("M34 26 L86 26 L78 18 L42 18 Z", fill=GILT, sw=4),
             path("M38 28 L82 28 L76 76 L44 76 Z", fill=glass, sw=4),
             path("M60 28 L60 76", sw=3, stroke=GILT_D),
             path("M46 34 L50 70", sw=4, stroke=WHITE, opacity=0.8 if lit else 0.5),
             rect(38, 76, 44, 10, GILT, rx=4, sw=4)]
    if lit:
        items.insert(4, path("M54 46 C54 38 66 38 66 46 C66 56 60 60 60 66 C60 60 54 56 54 46 Z", fill="#F3B53C"))
    return items


def dark_lamp():
    # the lantern's 120 x 90 box scaled to 0.8, centred on (1160, 238)
    return [group(lamp(False), transform="translate(1112 202) scale(0.8)")]


def safe2_closed():
    # wall safe recess with a brass cover and a clover keyhole; centre (1500, 500)
    items = [rect(1416, 416, 168, 168, OUT, rx=10, opacity=0.22),
             rect(1420, 420, 160, 160, "#7A6A62", rx=10, sw=5),
             rect(1432, 432, 136, 136, GILT, rx=8, sw=5),
             rect(1442, 442, 116, 116, GILT_D, rx=6, opacity=0.35),
             path("M1440 440 L1556 440", sw=4, stroke=GILT_L)]
    for cx, cy in ((1446, 446), (1554, 446), (1446, 554), (1554, 554)):
        items.append(circle(cx, cy, 5, GILT_L, sw=2))
    items.append(circle(1500, 500, 36, GILT_L, sw=4))
    items.append(clover(1500, 496, 17, "#3A2119", sw=3, stroke=GILT_D))
    items.append(rect(1496, 500, 8, 24, "#3A2119", rx=3))
    # hinge on the left
    items.append(rect(1424, 452, 10, 26, GILT_D, rx=3, sw=3))
    items.append(rect(1424, 522, 10, 26, GILT_D, rx=3, sw=3))
    return items


def brick_patch():
    """Plaster broken away low on the right wall: bricks and the hole of the loose one."""
    items = []
    rows = [(722, 0), (772, 45), (822, 0)]
    for y, off in rows:
        x = 1540 + off
        while x < 1920:
            items.append(rect(x + 3, y + 3, 84, 44, TERRA, rx=4, sw=3, stroke=TERRA_D))
            items.append(rect(x + 10, y + 8, 60, 6, TERRA_L, rx=3, opacity=0.7))
            x += 90
    hole = [(1606, 877), (1600, 840), (1614, 800), (1608, 770), (1634, 746), (1676, 742), (1700, 728),
            (1746, 738), (1790, 730), (1830, 744), (1866, 740), (1884, 772), (1878, 808), (1892, 846), (1886, 877)]
    inner = "M" + " L".join("%d %d" % p for p in hole) + " Z"
    outer = "M1520 718 L1920 718 L1920 877 L1520 877 Z "
    items.append(path(outer + inner, fill=BLUSH, fill_rule="evenodd"))
    items.append(path("M" + " L".join("%d %d" % p for p in hole[:-1]) + " L%d %d" % hole[-1], sw=5))
    items.append(path("M" + " L".join("%d %d" % (x + 4, y + 6) for x, y in hole[1:-1]), sw=4, stroke=BLUSH_D, opacity=0.8))
    # crumbs of plaster on the skirting
    for x, r in ((1618, 5), (1636, 4), (1860, 5), (1876, 3)):
        items.append(circle(x, 877 - r, r, CREAM_D, sw=2))
    # the cavity behind the loose brick (1675..1765, 815..865)
    items.append(rect(1675, 815, 90, 50, "#3A2119", rx=4, sw=4))
    items.append(rect(1681, 821, 78, 10, "#5A3528", rx=3))
    return items


def bg():
    defs, items = wall_and_floor(seed_shift=0, light_x=500, skip_panels=(6, 7))
    items.append(sunbeam(140, 260, 420, 420, opacity=0.10))
    items.append(rug(1160, 990, 760, 120))
    items += door_frame()
    items += closed_door()
    items += dark_lamp()
    items += safe2_closed()
    items += brick_patch()
    # a sconce between poster and tiles, and a small oval frame right of the safe
    items.append(frame_picture(1640, 300, 150, 190, [
        rect(1658, 318, 114, 154, "#CFE0E6"),
        path("M1658 430 C1690 400 1720 420 1772 395 L1772 472 L1658 472 Z", fill="#9DBE8C"),
        circle(1740, 350, 14, GILT_L)]))
    items.append(shadow(340, 660, 150, 10, 0.10))
    return svg(1920, 1080, items, defs, comment="Room 2, camera point 0: the door wall.")


def obj_door_open():
    # 320 x 640 centred on the door object (1160, 590), i.e. 1000..1320 x 270..910: the frame,
    # the opened leaf and the lit hall beyond
    defs = [lingrad("hall", 0, 60, 0, 636, [(0, "#F7E2B0"), (1, "#E9C46A")])]
    items = [rect(10, 44, 300, 592, MAHOG_D),
             rect(30, 60, 260, 576, "url(#hall)", sw=5),
             poly([(30, 530), (290, 530), (290, 636), (30, 636)], "#D9A77A"),
             rect(110, 250, 100, 280, "#F9EDD0", sw=4),
             path("M30 530 L110 480 M290 530 L210 480", sw=3, stroke="#C9925F"),
             # the opened leaf, swung into the room on its left hinge
             poly([(30, 60), (80, 40), (80, 640), (30, 636)], MAHOG, sw=5),
             poly([(42, 90), (70, 78), (70, 320), (42, 326)], MAHOG_L),
             poly([(42, 370), (70, 362), (70, 600), (42, 606)], MAHOG_L),
             rect(26, 30, 268, 8, MAHOG, opacity=0),
             rect(10, 44, 300, 592, "none", sw=5)]
    return svg(320, 640, items, defs)


def obj_door_light():
    # 260 x 220 centred on the lamp (1160, 240); the lantern box sits at its centre
    import math
    defs = [radgrad("halo", 130, 112, 126, [(0, "#FFF3C4", 0.95), (0.45, "#F5DE9E", 0.55), (1, "#F5DE9E", 0)])]
    items = [circle(130, 112, 126, "url(#halo)")]
    for ang in range(0, 360, 30):
        a = math.radians(ang)
        x1, y1 = 130 + 62 * math.cos(a), 110 + 54 * math.sin(a)
        x2, y2 = 130 + 92 * math.cos(a), 110 + 80 * math.sin(a)
        items.append(line(x1, y1, x2, y2, sw=6, stroke="#F3C94E", opacity=0.85))
    items.append(group(lamp(True), transform="translate(82 72) scale(0.8)"))
    return svg(260, 220, items, defs)


def obj_door_exit():
    # 320 x 640 glow over the open doorway, same frame as the open door
    defs = [radgrad("exit", 160, 380, 320, [(0, "#FFF8DC", 0.85), (0.6, "#F5DE9E", 0.4), (1, "#F5DE9E", 0)])]
    items = [rect(30, 60, 260, 576, "url(#exit)"),
             poly([(120, 330), (180, 330), (180, 300), (236, 360), (180, 420), (180, 390), (120, 390)], WHITE, sw=5, opacity=0.9)]
    return svg(320, 640, items, defs)


def obj_safe2_open():
    # 240 x 170 centred on (1500, 500): the recess with four letter wheels, the cover swung left.
    # The wheels show their ribbed edges and no letter: the same picture stands before and
    # after the word is set, so any letters on it would be either wrong or the answer.
    ox, oy = 1380, 415
    items = [rect(40, 5, 160, 160, "#7A6A62", rx=10, sw=5),
             rect(54, 19, 132, 132, "#5D4F48", rx=6),
             rect(60, 48, 120, 74, "#3E332D", rx=6, sw=4)]
    for i in range(4):
        x = 66 + i * 28
        items.append(rect(x, 54, 24, 62, CREAM, rx=5, sw=3))
        items.append(path("M%d 62 L%d 62 M%d 108 L%d 108" % (x + 3, x + 21, x + 3, x + 21), sw=2, stroke=CREAM_DD))
        items.append(path("".join("M%d %d L%d %d " % (x + 5, y, x + 19, y) for y in (72, 79, 86, 93, 100)).strip(),
                          sw=2, stroke=CREAM_DD))
    items.append(rect(106, 128, 28, 14, GILT, rx=4, sw=3))
    # the cover, swung aside on its left hinge
    items.append(poly([(44, 12), (8, 30), (8, 150), (44, 160)], GILT, sw=5))
    items.append(poly([(36, 30), (16, 40), (16, 138), (36, 146)], GILT_D, opacity=0.5))
    items.append(path("M34 70 L20 76", sw=4))
    return svg(240, 170, items)


def obj_brick():
    # 104 x 64 over the cavity (1675..1765, 815..865): the loose brick, its mortar gone,
    # standing a little proud of the wall
    items = [rect(2, 2, 100, 60, "#3A2119", rx=6),
             rect(4, 10, 90, 50, OUT, rx=4, opacity=0.35),
             rect(9, 5, 90, 50, TERRA, rx=4, sw=4),
             rect(16, 10, 76, 8, TERRA_L, rx=3),
             path("M22 40 L34 36 L40 42 M66 44 L80 38", sw=3, stroke=TERRA_D),
             circle(96, 58, 3, CREAM_D), circle(12, 60, 2.5, CREAM_D)]
    return svg(104, 64, items)


def obj_colour_card():
    # 64 x 44: the card lying in the cavity, its dots just visible
    items = [rect(4, 6, 56, 34, WHITE, rx=4, sw=3, transform="rotate(-6 32 22)")]
    for i, c in enumerate(("blue", "red", "green", "yellow")):
        items.append(circle(14 + i * 12, 24 - i * 1.2, 4.5, GLAZE[c]))
    return svg(64, 44, items)


def obj_tiles():
    # 300 x 200: six glazed tiles in a mortar frame, letters in their own colours
    layout = [("G", "blue"), ("R", "pink"), ("L", "red"), ("O", "green"), ("S", "purple"), ("W", "yellow")]
    items = [rect(6, 10, 294, 190, OUT, rx=10, opacity=0.15),
             rect(2, 2, 296, 194, CREAM_DD, rx=10, sw=5)]
    for i, (ch, col) in enumerate(layout):
        r, c = divmod(i, 3)
        x, y = 12 + c * 94, 12 + r * 90
        items.append(rect(x, y, 88, 84, WHITE, rx=8, sw=4))
        items.append(rect(x + 6, y + 6, 76, 72, "none", rx=6, sw=5, stroke=GLAZE[col]))
        items.append(glyph(ch, x + 14, y + 12, 60, GLAZE[col], sw=16))
        items.append(path("M%d %d L%d %d" % (x + 12, y + 10, x + 34, y + 10), sw=3, stroke=WHITE, opacity=0.9))
    return svg(300, 200, items)


def obj_poster():
    # 280 x 380: a faded theatre poster of a dancing teacup, corners peeling
    items = [rect(8, 12, 270, 366, OUT, opacity=0.14),
             path("M6 6 L274 6 L274 350 L250 374 L6 374 Z", fill="#EFD9BF", sw=5),
             rect(22, 22, 236, 330, "none", sw=3, stroke=TERRA_L),
             rect(30, 30, 220, 54, BLUSH),
             # title band drawn as wavy strokes instead of words
             path("M48 50 C62 42 76 58 90 50 C104 42 118 58 132 50 C146 42 160 58 174 50 C188 42 202 58 230 50", sw=6, stroke=MAHOG_L),
             path("M64 70 L216 70", sw=4, stroke=MAHOG_L, opacity=0.7),
             # stage floor and curtains
             path("M30 96 C60 130 70 200 56 330 L30 330 Z", fill=TERRA_L, opacity=0.7),
             path("M250 96 C220 130 210 200 224 330 L250 330 Z", fill=TERRA_L, opacity=0.7),
             ellipse(140, 318, 90, 16, BLUSH_D, opacity=0.7),
             # the dancing teacup: body, handle, little legs and arms
             path("M92 190 L188 190 C186 244 168 270 140 270 C112 270 94 244 92 190 Z", fill=WHITE, sw=5),
             path("M186 206 C214 204 214 246 180 244", sw=6),
             ellipse(140, 190, 48, 10, BLUSH_L, sw=4),
             path("M122 270 L108 306 L94 304 M158 270 L176 300 L190 292", sw=5),
             path("M96 214 L64 184 M184 222 L214 196", sw=5),
             circle(124, 228, 4, OUT), circle(156, 228, 4, OUT),
             path("M128 244 C136 252 146 252 152 244", sw=4),
             # music notes
             path("M70 140 L70 116 L84 112 L84 136", sw=4, stroke=MAHOG_L),
             circle(66, 140, 5, MAHOG_L), circle(80, 136, 5, MAHOG_L),
             path("M206 130 L206 108", sw=4, stroke=MAHOG_L), circle(202, 132, 5, MAHOG_L),
             # peeling corner, faded patches
             path("M274 350 L250 374 L244 346 Z", fill="#D9BFA3", sw=4),
             rect(6, 6, 268, 368, WHITE, opacity=0.18),
             circle(18, 18, 5, GILT, sw=2), circle(262, 18, 5, GILT, sw=2), circle(18, 362, 5, GILT, sw=2)]
    return svg(280, 380, items)


def icon_teapot(x, y, s):
    return group([path("M10 40 C10 18 50 18 50 40 C50 56 10 56 10 40 Z", fill=WHITE, sw=4),
                  path("M50 34 C62 30 64 22 70 18", sw=5),
                  path("M10 32 C-2 30 -2 48 10 46", sw=4),
                  path("M20 22 C24 14 36 14 40 22", fill=WHITE, sw=4),
                  circle(30, 12, 4, OUT)], transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def icon_cup(x, y, s):
    return group([path("M14 22 L48 22 C48 42 40 50 31 50 C22 50 14 42 14 22 Z", fill=WHITE, sw=4),
                  path("M48 28 C60 28 60 42 46 42", sw=4),
                  ellipse(31, 54, 28, 5, WHITE, sw=3)], transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def icon_plate(x, y, s):
    return group([circle(32, 34, 24, WHITE, sw=4), circle(32, 34, 14, "none", sw=3)],
                 transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def icon_bowl(x, y, s):
    return group([path("M6 26 L58 26 C56 46 44 54 32 54 C20 54 8 46 6 26 Z", fill=WHITE, sw=4),
                  ellipse(32, 26, 26, 5, WHITE, sw=4)], transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def obj_poster_open():
    # 280 x 380: the poster cut away; the old painted sign with the cabinet and four porcelain kinds
    items = [rect(8, 12, 270, 366, OUT, opacity=0.14),
             rect(16, 14, 248, 352, GILT, rx=10, sw=5),
             rect(28, 26, 224, 328, MAHOG_D, rx=6, sw=3),
             # the cabinet picture at the top
             rect(104, 34, 72, 78, MAHOG_L, rx=4, sw=4, stroke=CREAM),
             rect(112, 44, 56, 60, "#DDEBEA", sw=3),
             path("M140 44 L140 104", sw=3),
             path("M112 59 L168 59 M112 74 L168 74 M112 89 L168 89", sw=3),
             path("M100 34 L180 34 L172 26 L108 26 Z", fill=GILT, sw=3, stroke=CREAM)]
    for i, icon in enumerate((icon_teapot, icon_cup, icon_plate, icon_bowl)):
        y = 122 + i * 58
        items.append(icon(44, y - 4, 1.0))
        items.append(rect(156, y + 6, 64, 46, "#F3EEDF", rx=4, sw=4))
        items.append(path("M124 %d L144 %d" % (y + 29, y + 29), sw=5, stroke=CREAM))
    # torn strips of the poster left around the edges
    items += [path("M6 6 L70 6 L52 22 L30 18 L18 44 L6 56 Z", fill="#EFD9BF", sw=4),
              path("M274 6 L214 6 L232 20 L254 24 L262 50 L274 62 Z", fill="#EFD9BF", sw=4),
              path("M6 374 L6 318 L22 334 L20 356 L46 360 L62 374 Z", fill="#EFD9BF", sw=4),
              path("M274 374 L274 330 L258 344 L252 362 L230 374 Z", fill="#EFD9BF", sw=4),
              path("M6 170 L16 182 L6 196 Z", fill="#EFD9BF", sw=3)]
    return svg(280, 380, items)
