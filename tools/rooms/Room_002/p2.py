"""Point 2: the back wall."""
from svg import *
from common import *


def closet_closed():
    # 340..680, 260..860 with crown and feet
    items = [shadow(510, 905, 200, 12, 0.22),
             rect(352, 850, 34, 55, MAHOG_D, sw=4), rect(634, 850, 34, 55, MAHOG_D, sw=4),
             rect(340, 258, 340, 604, MAHOG, sw=5),
             path("M324 262 L696 262 L684 234 L336 234 Z", fill=MAHOG_L, sw=5),
             rect(440, 222, 140, 16, GILT, rx=6, sw=4)]
    for x in (350, 514):
        items.append(rect(x, 272, 156, 578, MAHOG, sw=4))
        items.append(rect(x + 16, 290, 124, 230, MAHOG_L, rx=6, sw=4))
        items.append(rect(x + 16, 560, 124, 270, MAHOG_L, rx=6, sw=4))
        items.append(path("M%d 298 L%d 298" % (x + 26, x + 130), sw=3, stroke="#BF7A66"))
    items += [rect(490, 520, 18, 80, GILT, rx=6, sw=4), rect(512, 520, 18, 80, GILT, rx=6, sw=4),
              rect(494, 606, 32, 40, GILT, rx=6, sw=4), path("M510 618 L510 634", sw=5),
              circle(510, 618, 5, OUT)]
    # the clover with a 2, engraved beside the lock
    items.append(circle(580, 626, 30, MAHOG_D, opacity=0.6))
    items.append(clover(580, 626, 24, GILT_D, sw=3, stroke=OUT))
    items.append(circle(580, 626, 11, GILT_L, sw=2))
    items.append(glyph("2", 571, 617, 18, OUT, sw=14))
    return items


def window_mid():
    return [rect(800, 170, 280, 500, MAHOG, sw=5),
            rect(816, 186, 248, 468, "#DDEEF0"),
            path("M816 470 C880 430 980 460 1064 420 L1064 654 L816 654 Z", fill="#B7D1B0"),
            path("M816 560 C900 530 1000 550 1064 520 L1064 654 L816 654 Z", fill="#9DBE8C"),
            path("M900 300 C910 292 922 292 930 300 M940 280 C948 272 960 272 968 280", sw=3),
            path("M940 186 L940 654 M816 420 L1064 420", sw=8, stroke=MAHOG),
            rect(790, 662, 300, 18, MAHOG_L, sw=4),
            path("M772 150 C812 260 782 480 822 700 L752 700 L752 150 Z", fill=BLUSH_D, sw=5),
            path("M1108 150 C1068 260 1098 480 1058 700 L1128 700 L1128 150 Z", fill=BLUSH_D, sw=5),
            path("M770 200 C790 320 778 480 790 660", sw=3, stroke=BLUSH_L),
            path("M1110 200 C1090 320 1102 480 1090 660", sw=3, stroke=BLUSH_L),
            rect(740, 138, 400, 16, GILT, rx=6, sw=4)]


def side_table():
    # top 1130..1510 at 640; the floor safe stands underneath
    return [rect(1126, 636, 388, 24, MAHOG_L, rx=6, sw=5),
            rect(1140, 660, 360, 28, MAHOG, sw=4),
            path("M1160 688 L1152 905 M1480 688 L1488 905", sw=16, stroke=OUT),
            path("M1160 688 L1152 905 M1480 688 L1488 905", sw=9, stroke=MAHOG),
            # a brass candlestick and a stack of books on the table
            rect(1186, 626, 44, 12, GILT, rx=4, sw=3), rect(1200, 560, 16, 68, GILT, sw=3),
            rect(1202, 520, 12, 40, WHITE, sw=3), path("M1208 500 C1200 510 1204 518 1208 520 C1212 518 1216 510 1208 500 Z", fill="#F3C94E", sw=2),
            rect(1360, 608, 110, 28, TERRA, rx=3, sw=4), rect(1368, 582, 96, 26, "#6B8F8A", rx=3, sw=4),
            rect(1376, 560, 84, 22, MAHOG_L, rx=3, sw=4)]


def safe1_closed():
    # 1220..1420, 720..920: an iron floor safe with a keypad
    items = [shadow(1320, 922, 120, 10, 0.25),
             rect(1220, 720, 200, 200, "#7A6A62", rx=10, sw=5),
             rect(1236, 736, 168, 168, "#8C7B72", rx=6, sw=4),
             path("M1240 740 L1400 740", sw=3, stroke="#A89890"),
             rect(1262, 754, 116, 26, "#3E332D", rx=4, sw=3)]
    for r in range(3):
        for c in range(3):
            items.append(rect(1272 + c * 34, 792 + r * 32, 26, 24, CREAM_D, rx=4, sw=3))
    items += [rect(1238, 800, 14, 60, "#5D4F48", rx=4, sw=3), rect(1388, 800, 14, 60, "#5D4F48", rx=4, sw=3),
              rect(1230, 910, 30, 12, "#5D4F48", sw=3), rect(1380, 910, 30, 12, "#5D4F48", sw=3)]
    return items


def portrait():
    inner = [rect(1638, 248, 184, 254, "#CDB8A4"),
             path("M1680 502 C1684 430 1776 430 1780 502 Z", fill="#6B8F8A"),
             ellipse(1730, 380, 38, 46, BLUSH_L, sw=3),
             path("M1692 372 C1690 320 1770 320 1768 372 C1760 350 1700 350 1692 372 Z", fill=MAHOG_D),
             circle(1716, 380, 4, OUT), circle(1744, 380, 4, OUT),
             path("M1716 398 C1724 404 1736 404 1744 398", sw=3)]
    return [frame_picture(1620, 230, 220, 290, inner)]


def plant(cx, base):
    # a potted palm on the floor by the right wall
    leaves = []
    for dx, dy, rot in ((-70, -150, -50), (70, -150, 50), (-40, -210, -20), (40, -210, 20), (0, -230, 0), (-90, -90, -75), (90, -90, 75)):
        leaves.append(group([path("M0 0 C-26 -40 -20 -90 0 -120 C20 -90 26 -40 0 0 Z", fill="#7FA06A", sw=4),
                             path("M0 -10 L0 -104", sw=3, stroke="#A7C28E")],
                            transform="translate(%d %d) rotate(%d)" % (cx, base - 70, rot)))
    return [shadow(cx, base, 80, 10, 0.2)] + leaves + [
        path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 60, base - 80, cx + 60, base - 80, cx + 44, base, cx - 44, base), fill=TERRA, sw=5),
        rect(cx - 66, base - 92, 132, 18, TERRA_L, rx=6, sw=4)]


def bg():
    defs, items = wall_and_floor(seed_shift=20, light_x=940)
    items += window_mid()
    items.append(sunbeam(830, 220, 700, 520, y_top=190, opacity=0.12))
    items.append(rug(940, 1000, 820, 110, main=TERRA_L))
    items += closet_closed()
    items += portrait()
    items += side_table()
    items += safe1_closed()
    items += plant(1760, 905)
    return svg(1920, 1080, items, defs, comment="Room 2, camera point 2: the back wall.")


def obj_closet_open():
    # 480 x 640 centred on (510, 560): doors swung open, two shelves, linen below
    ox, oy = 270, 240
    items = [rect(70, 18, 340, 604, MAHOG, sw=5),
             rect(84, 32, 312, 576, "#5B3528"),
             rect(84, 32, 312, 24, "#4A2B22", opacity=0.4),
             # upper shelf (key rests on it at y 480 -> 240 here)
             rect(84, 258, 312, 14, MAHOG_L, sw=4),
             rect(84, 272, 312, 8, OUT, opacity=0.3),
             # lower shelf with folded linen
             rect(84, 440, 312, 14, MAHOG_L, sw=4),
             rect(110, 396, 120, 44, CREAM, rx=8, sw=4), rect(116, 366, 108, 32, BLUSH_L, rx=8, sw=4),
             rect(250, 404, 120, 36, WHITE, rx=8, sw=4),
             # hanging rail hint
             path("M100 100 L380 100", sw=6, stroke=GILT),
             path("M150 100 L140 130 L200 130 Z M300 100 L290 130 L350 130 Z", sw=4, stroke=GILT_D),
             # the doors, swung open on their outer hinges
             poly([(72, 20), (6, 50), (6, 600), (72, 622)], MAHOG, sw=5),
             poly([(58, 60), (18, 76), (18, 300), (58, 290)], MAHOG_L, sw=3),
             poly([(58, 340), (18, 346), (18, 580), (58, 596)], MAHOG_L, sw=3),
             poly([(408, 20), (474, 50), (474, 600), (408, 622)], MAHOG, sw=5),
             poly([(422, 60), (462, 76), (462, 300), (422, 290)], MAHOG_L, sw=3),
             poly([(422, 340), (462, 346), (462, 580), (422, 596)], MAHOG_L, sw=3),
             rect(70, 18, 340, 604, "none", sw=5)]
    return svg(480, 640, items)


def obj_safe1_open():
    # 360 x 200 centred on (1320, 820): door swung open to the right, shelf inside
    items = [rect(80, 0, 200, 200, "#7A6A62", rx=10, sw=5),
             rect(96, 16, 168, 168, "#3E332D", rx=4),
             rect(96, 16, 168, 14, OUT, opacity=0.5),
             rect(96, 120, 168, 10, "#5D4F48", sw=3),
             rect(110, 150, 50, 28, GILT_D, rx=3, sw=3), rect(170, 156, 60, 22, CREAM_D, rx=3, sw=3),
             poly([(280, 6), (352, 28), (352, 176), (280, 196)], "#8C7B72", sw=5),
             poly([(292, 30), (340, 44), (340, 160), (292, 172)], "#7A6A62", sw=3),
             rect(300, 70, 32, 22, "#3E332D", rx=3, sw=2),
             path("M300 104 L332 108 M300 122 L332 126 M300 140 L332 144", sw=4, stroke=CREAM_D)]
    return svg(360, 200, items)
