"""Room 11's puzzle backgrounds: the keypad locker's door and the two card readers."""
from svg import *
from items import card_shape


def locker_bg():
    # 1000 x 800; the keypad's key plate sits at (185..655, 130..750), the lamp at (810, 170)
    w, h = 1000, 800
    items = [rect(0, 0, w, h, BRONZE, rx=40, sw=8),
             rect(28, 28, w - 56, h - 56, BRONZE_L, rx=26, sw=4)]
    for i in range(6):
        items.append(line(720, 330 + i * 40, 930, 330 + i * 40, sw=10, stroke=BRONZE_D))
    items.append(rect(160, 106, 520, 670, STEEL, rx=20, sw=6))
    items.append(circle(810, 170, 76, STEEL, sw=6))
    items.append(rect(780, 600, 60, 120, IRON_D, rx=14, sw=5))
    for x, y in ((60, 60), (940, 60), (60, 740), (940, 740)):
        items.append(circle(x, y, 12, BRONZE_D, sw=4))
    return svg(w, h, items)


def reader_bg(color, light, dark):
    # 1000 x 800; the panel puts its slot at (500, 505) 420 x 160, the card at (500, 432)
    w, h = 1000, 800
    items = [rect(0, 0, w, h, BRONZE, rx=40, sw=8),
             rect(24, 24, w - 48, h - 48, BRONZE_L, rx=28)]
    for x in range(24, w - 24, 160):
        items.append(line(x, 24, x, h - 24, sw=3, stroke=BRONZE_D, opacity=0.5))
    items.append(rect(236, 92, 540, 640, OUT, rx=50, opacity=0.25))
    items.append(rect(230, 80, 540, 640, dark, rx=50, sw=8))
    items.append(rect(256, 106, 488, 588, color, rx=36))
    items.append(circle(500, 230, 70, IRON_D, sw=6))
    items.append(circle(500, 230, 44, STEEL, sw=4))
    items.append(circle(484, 214, 12, "#FFFFFF", opacity=0.25))
    items.append(rect(300, 480, 400, 50, OUT, rx=20))
    items.append(rect(312, 490, 376, 14, "#1A120D", rx=7))
    items.append(path("M300 540 L700 540", sw=6, stroke=light))
    items.append(poly([(470, 360), (530, 360), (530, 388), (556, 388), (500, 430), (444, 388), (470, 388)],
                      AMBER, sw=5))
    for x, y in ((270, 120), (730, 120), (270, 680), (730, 680)):
        items.append(circle(x, y, 12, light, sw=4))
    return svg(w, h, items)


def reader_card(color, light, dark):
    # 300 x 170: the card half inside the slot
    return svg(300, 170, [group(card_shape(color, light, dark), transform="translate(50 0)"),
                          rect(20, 118, 260, 40, OUT, rx=16)])
