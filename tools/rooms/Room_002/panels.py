"""The two lock panels' own backgrounds (the keypad, wheels and lamps come from the lock kit)."""
import math
from svg import *

IRON = "#7A6A62"; IRON_D = "#5D4F48"; IRON_L = "#978780"


def safe1_bg():
    # 1100 x 800: the floor safe's iron door, handle wheel left, hinges right
    items = [rect(6, 20, 1088, 776, OUT, rx=48, opacity=0.35),
             rect(6, 6, 1088, 780, IRON, rx=48, sw=8),
             rect(30, 30, 1040, 732, IRON_D, rx=32, sw=5),
             rect(44, 44, 1012, 704, "none", rx=26, sw=3, stroke=IRON_L, opacity=0.7)]
    # bolts along the rim
    for i in range(11):
        x = 70 + i * 96
        for y in (18, 774):
            items.append(circle(x, y, 7, IRON_L, sw=3))
    for j in range(7):
        y = 110 + j * 96
        for x in (18, 1082):
            items.append(circle(x, y, 7, IRON_L, sw=3))
    # handle wheel
    cx, cy = 150, 470
    items.append(circle(cx, cy + 6, 92, OUT, opacity=0.3))
    items.append(circle(cx, cy, 90, "none", sw=22, stroke=OUT))
    items.append(circle(cx, cy, 90, "none", sw=14, stroke=GILT))
    for k in range(3):
        a = math.radians(90 + k * 120)
        items.append(line(cx, cy, cx + 90 * math.cos(a), cy + 90 * math.sin(a), sw=22))
        items.append(line(cx, cy, cx + 90 * math.cos(a), cy + 90 * math.sin(a), sw=14, stroke=GILT))
        items.append(circle(cx + 104 * math.cos(a), cy + 104 * math.sin(a), 16, GILT_L, sw=5))
    items.append(circle(cx, cy, 30, GILT_D, sw=5))
    items.append(circle(cx, cy, 12, GILT_L, sw=3))
    # hinges on the right
    for y in (330, 600):
        items.append(rect(1010, y, 50, 110, IRON_L, rx=12, sw=5))
        items.append(rect(1022, y + 12, 26, 86, IRON, rx=8))
    # a small brass clover plate above the wheel
    items.append(rect(90, 110, 120, 120, GILT, rx=16, sw=5))
    items.append(clover(150, 170, 36, GILT_D, sw=4))
    items.append(circle(150, 170, 14, GILT_L, sw=3))
    # light streak
    items.append(path("M70 60 L400 60", sw=6, stroke=WHITE, opacity=0.18))
    return svg(1100, 800, items)


def safe2_bg():
    # 1200 x 640: the small wall safe's brass face, engraved border and clover corners
    items = [rect(6, 20, 1188, 616, OUT, rx=48, opacity=0.35),
             rect(6, 6, 1188, 620, GILT_D, rx=48, sw=8),
             rect(28, 28, 1144, 576, GILT, rx=32, sw=5),
             rect(52, 52, 1096, 528, "none", rx=24, sw=4, stroke=GILT_D),
             rect(64, 64, 1072, 504, "none", rx=20, sw=2, stroke=GILT_L)]
    for cx, cy in ((112, 112), (1088, 112), (112, 520), (1088, 520)):
        items.append(clover(cx, cy, 30, GILT_L, sw=4))
        items.append(circle(cx, cy, 10, GILT_D, sw=3))
    # engraved scrolls between the corners
    for y in (92, 548):
        items.append(path("M200 %d C260 %d 300 %d 360 %d C420 %d 460 %d 520 %d" % (y, y - 18, y + 18, y, y - 18, y + 18, y), sw=4, stroke=GILT_D))
        items.append(path("M680 %d C740 %d 780 %d 840 %d C900 %d 940 %d 1000 %d" % (y, y - 18, y + 18, y, y - 18, y + 18, y), sw=4, stroke=GILT_D))
    for x in (92, 1108):
        items.append(path("M%d 200 C%d 260 %d 300 %d 320 C%d 340 %d 380 %d 440" % (x, x - 16, x + 16, x, x - 16, x + 16, x), sw=4, stroke=GILT_D))
    items.append(path("M80 44 L560 44", sw=6, stroke=WHITE, opacity=0.35))
    return svg(1200, 640, items)
