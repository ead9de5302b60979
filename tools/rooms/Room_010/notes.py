"""Room 10's picture notes (the PDA's log, the lamp card) and the safe's panel picture."""
from svg import *

# seven-segment digits drawn as paths: segments a b c d e f g
SEG = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
       "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcfgd"}


def digit(ch, x, y, w, h, col, sw):
    pts = {"a": ((0, 0), (1, 0)), "b": ((1, 0), (1, 0.5)), "c": ((1, 0.5), (1, 1)), "d": ((0, 1), (1, 1)),
           "e": ((0, 0.5), (0, 1)), "f": ((0, 0), (0, 0.5)), "g": ((0, 0.5), (1, 0.5))}
    out = []
    for s in SEG[ch]:
        (x1, y1), (x2, y2) = pts[s]
        out.append(line(x + x1 * w, y + y1 * h, x + x2 * w, y + y2 * h, sw=sw, stroke=col))
    return out


LOG = [("2379", 2, 1), ("1530", 0, 0), ("8672", 0, 2), ("0721", 1, 1), ("9607", 0, 2)]


def pda_note():
    # 820 x 560: the PDA held up close, its green screen showing five tries and their lamps
    items = [rect(20, 10, 780, 540, IRON_L, rx=40, sw=6), rect(30, 20, 760, 20, "#FFFFFF", rx=10, opacity=0.15),
             rect(70, 50, 680, 440, SCREEN, rx=14, sw=5), rect(80, 60, 660, 14, SCREEN_L, opacity=0.2)]
    for r, (code, g, yl) in enumerate(LOG):
        y = 84 + r * 80
        for i, ch in enumerate(code):
            items += digit(ch, 130 + i * 70, y, 36, 56, SCREEN_L, 8)
        items.append(line(430, y + 28, 470, y + 28, sw=5, stroke=SCREEN_L, opacity=0.5))
        dots = [GREEN] * g + [YELLOW] * yl
        if not dots:
            items.append(line(510, y + 28, 560, y + 28, sw=6, stroke=SCREEN_L, opacity=0.6))
        for k, col in enumerate(dots):
            items.append(circle(520 + k * 56, y + 28, 20, col, sw=4, stroke="#0E1E10"))
    for x in (250, 350, 450, 550):
        items.append(circle(x + 10, 522, 14, IRON, sw=4))
    return svg(820, 560, items)


def wheel(x, y, ch, col=PAPER_L):
    return [rect(x, y, 80, 110, col, rx=10, sw=5)] + digit(ch, x + 22, y + 22, 36, 66, OUT, 8)


def lamp_note():
    # 820 x 560: the lamp card: in place = green, elsewhere = yellow, absent = none
    items = [rect(20, 20, 780, 520, PAPER_L, rx=20, sw=6), rect(40, 40, 740, 480, "none", rx=12, sw=3, stroke=PAPER_D)]
    # left: the wheel's 7 matches the box's 7 -> green
    items += wheel(90, 70, "7")
    items += [rect(80, 200, 100, 120, PAPER, rx=8, sw=4)] + digit("7", 112, 226, 36, 66, EMBER_D, 8)
    items += [path("M200 190 L260 190", sw=8, stroke=OUT), poly([(256, 174), (284, 190), (256, 206)], OUT),
              circle(330, 190, 34, GREEN, sw=5), circle(320, 180, 10, "#FFFFFF", opacity=0.6)]
    # right: the wheel's 7 is not its box's 3 but stands in another box -> yellow
    items += wheel(430, 70, "7")
    items += [rect(420, 200, 100, 120, PAPER, rx=8, sw=4)] + digit("3", 452, 226, 36, 66, EMBER_D, 8)
    items += [rect(540, 200, 100, 120, PAPER, rx=8, sw=4)] + digit("7", 572, 226, 36, 66, EMBER_D, 8)
    items += [path("M530 125 L640 125", sw=6, stroke=OUT, stroke_dasharray="10 8"),
              path("M654 190 L680 190", sw=8, stroke=OUT), poly([(676, 174), (704, 190), (676, 206)], OUT),
              circle(740, 190, 30, YELLOW, sw=5), circle(732, 182, 9, "#FFFFFF", opacity=0.6)]
    # below: a 5 that no box holds -> no lamp lit
    items += wheel(300, 370, "5")
    items += [rect(410, 400, 70, 70, PAPER, rx=8, sw=4), rect(500, 400, 70, 70, PAPER, rx=8, sw=4),
              path("M590 436 L640 436", sw=8, stroke=OUT),
              poly([(636, 420), (664, 436), (636, 452)], OUT),
              circle(710, 436, 30, SMOKE_L, sw=5), line(690, 416, 730, 456, sw=6, stroke=OUT)]
    return svg(820, 560, items)


def safe_panel():
    # 1400 x 800: the guessing lock's face; wheels at x -390..390 (+700), lamps at y 200 below centre
    items = [rect(10, 10, 1380, 780, IRON, rx=40, sw=8), rect(40, 40, 1320, 720, IRON_L, rx=28, sw=5),
             rect(60, 60, 1280, 16, "#FFFFFF", rx=8, opacity=0.12)]
    for x in (40, 1360):
        for y in (40, 760):
            items += [circle(x, y, 16, BRASS, sw=4), line(x - 8, y, x + 8, y, sw=4)]
    # the wheel window behind the four wheels
    items.append(rect(160, 150, 1080, 320, IRON_D, rx=20, sw=5))
    for cx in (310, 570, 830, 1090):
        items.append(rect(cx - 104, 170, 208, 280, "#241E1A", rx=14))
    # the lamp rows: green on the left, yellow on the right
    for i in range(4):
        items.append(circle(140 + i * 100, 900 - 400 - 0 + 100, 46, GREEN_D, sw=5, opacity=0.9))
        items.append(circle(960 + i * 100, 600, 46, BRASS_D, sw=5, opacity=0.9))
    items += [rect(84, 530, 412, 140, "none", rx=30, sw=5, stroke=GREEN_D),
              rect(904, 530, 412, 140, "none", rx=30, sw=5, stroke=BRASS_D)]
    # embers painted at the corners
    items += [path("M60 740 C120 700 160 720 200 680", sw=8, stroke=EMBER, opacity=0.5),
              path("M1340 740 C1280 700 1240 720 1200 680", sw=8, stroke=EMBER, opacity=0.5)]
    return svg(1400, 800, items)
