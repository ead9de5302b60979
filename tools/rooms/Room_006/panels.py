"""Room 6's puzzle backgrounds: the card reader close-up and the sink for the water cups."""
from svg import *
from items import keycard_shape


def card_bg():
    # 1000 x 800; the panel puts its slot at (500, 505) 420 x 160, the card at (500, 432)
    w, h = 1000, 800
    items = [rect(0, 0, w, h, BUTTER, rx=40, sw=8),
             rect(24, 24, w - 48, h - 48, BUTTER_L, rx=28)]
    # the wall tiles around the reader
    for r in range(8):
        for c in range(10):
            if (r + c) % 2 == 0:
                items.append(rect(24 + c * 96, 24 + r * 94, 96, 94, ORANGE_L, opacity=0.35))
    items.append(rect(24, 24, w - 48, h - 48, "none", rx=28, sw=4, stroke=BUTTER_DD))
    # the reader: steel housing, screen above, the slot below
    items.append(rect(236, 92, 540, 640, OUT, rx=50, opacity=0.2))
    items.append(rect(230, 80, 540, 640, STEEL, rx=50, sw=8))
    items.append(rect(256, 106, 488, 588, STEEL_L, rx=36, opacity=0.5))
    items.append(rect(320, 150, 360, 170, RED, rx=20, sw=6))
    items.append(rect(340, 166, 140, 22, "#FFFFFF", rx=10, opacity=0.4))
    # a lock pictogram on the red screen
    items.append(rect(455, 220, 90, 70, OUT, rx=10))
    items.append(path("M470 222 L470 198 C470 170 530 170 530 198 L530 222", sw=12))
    # the slot
    items.append(rect(300, 480, 400, 50, OUT, rx=20))
    items.append(rect(312, 490, 376, 14, "#1F120B", rx=7))
    items.append(path("M300 540 L700 540", sw=6, stroke=STEEL_D))
    # the arrow above the slot: insert here
    items.append(poly([(470, 392), (530, 392), (530, 420), (556, 420), (500, 462), (444, 420), (470, 420)], COPPER, sw=5))
    for x, y in ((270, 120), (730, 120), (270, 680), (730, 680)):
        items.append(circle(x, y, 12, STEEL_D, sw=4))
    return svg(w, h, items)


def card_in():
    # 300 x 170: the orange key card half inside the slot
    w, h = 300, 170
    inner = group(keycard_shape(), transform="translate(50 0) scale(1)")
    return svg(w, h, [inner, rect(20, 118, 260, 40, OUT, rx=16)])


def pipe_bg():
    # 1500 x 800; the panel lays the tap at (230, 318), the drain at (270, 642) and the two
    # cup places at (815, 433) and (1135, 433), each 240 x 470 (their feet at y = 668)
    w, h = 1500, 800
    items = [rect(0, 0, w, h, BUTTER, rx=40, sw=8),
             rect(24, 24, w - 48, 640, FROST, rx=24)]
    for r in range(7):
        for c in range(15):
            items.append(rect(24 + c * 97, 24 + r * 92, 97, 92, "none", sw=3, stroke=BUTTER_DD))
    for r in range(7):
        for c in range(15):
            if (r + c) % 4 == 0:
                items.append(rect(24 + c * 97 + 4, 24 + r * 92 + 4, 89, 84, ICE, opacity=0.35))
    # the counter the cups stand on, and the sink basin under the tap
    items.append(rect(24, 668, w - 48, 108, WALNUT_L, sw=6))
    items.append(rect(12, 650, w - 24, 28, BUTTER_D, rx=6, sw=6))
    items.append(path("M70 520 L470 520 L440 760 L100 760 Z", fill=STEEL_L, sw=8))
    items.append(path("M100 546 L440 546 L416 736 L124 736 Z", fill=STEEL))
    items.append(path("M40 520 L500 520", sw=14))
    items.append(path("M40 520 L500 520", sw=8, stroke=STEEL_L))
    # frost in the corners of the tiles
    items.append(rect(0, 0, w, h, "none", rx=40, sw=8))
    return svg(w, h, items)
