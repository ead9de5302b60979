# Point 0, attic west: the broken partition with its black gap, the writing desk, the tall
# bookcase with one book sticking out, the round moon window.
import random
from svg import *
from common import *

FLOOR = 900
# The gap in the partition, in the object's own 240 x 260 picture (its centre is at view
# (-5, -1), screen (460, 640)).
GAP = [(18, 30), (52, 12), (84, 26), (118, 8), (150, 22), (186, 10), (222, 34), (230, 80),
       (216, 118), (232, 160), (220, 206), (228, 246), (184, 236), (140, 252), (100, 238),
       (58, 250), (16, 234), (24, 190), (10, 150), (22, 108), (8, 66)]
GAP_X0, GAP_Y0 = 340, 510          # the picture's top-left corner on screen

BOOK_COLOURS = ["#6B3A2E", "#4F5A3A", "#6A5535", "#3E4A5A", "#7A5A3A", "#5A3440", "#8A6A45", "#46523E"]


def poly_span(points, y):
    """The leftmost and rightmost x where the horizontal line at y crosses the polygon."""
    xs = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 <= y < y1) or (y1 <= y < y0):
            xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    return (min(xs), max(xs)) if xs else None


def partition():
    rnd = random.Random(7)
    out = [rect(110, 230, 700, FLOOR - 230, "#75654F")]
    # plaster stains and cracks
    out.append(ellipse(300, 420, 160, 90, "#68584A", op=0.6))
    out.append(ellipse(640, 760, 140, 80, "#66574A", op=0.5))
    for _ in range(18):
        x, y = rnd.randint(130, 790), rnd.randint(250, 880)
        out.append(ellipse(x, y, rnd.randint(10, 40), rnd.randint(6, 20), "#837259", op=0.35))
    out += [path("M600,260 L620,330 L604,390 L640,470", "none", "#5E5040", 3),
            path("M180,820 L230,760 L226,700", "none", "#5E5040", 3)]
    # broken plaster lip round the gap, with the laths showing
    lip = [(GAP_X0 + x + (x - 120) * 0.22, GAP_Y0 + y + (y - 130) * 0.2) for x, y in GAP]
    out.append(poly(lip, "#3A2C22", OUT, 3))
    # the laths show only inside the broken edge
    for k in range(6):
        y = GAP_Y0 - 8 + k * 50
        span = poly_span(lip, y + 8)
        if span:
            out.append(rect(span[0] + 6, y, span[1] - span[0] - 12, 16, PINE_D, OUT, 2))
    # studs framing the partition
    out += post(110, 200, FLOOR, 40) + post(810, 200, FLOOR, 40)
    out.append(rect(110, 862, 700, 38, BEAM, OUT, 3))
    return out


def window():
    cx, cy, r = 1010, 330, 105
    out = [circle(cx, cy, r + 30, BEAM, OUT, 4), circle(cx, cy, r + 14, PINE, OUT, 3),
           circle(cx, cy, r, "#22304A", OUT, 3),
           circle(cx + 30, cy - 34, 34, MOON), circle(cx + 42, cy - 42, 30, "#22304A", op=0.55),
           circle(cx - 50, cy + 20, 3, MOON), circle(cx - 20, cy - 60, 2.5, MOON),
           circle(cx + 60, cy + 50, 2, MOON),
           line(cx - r, cy, cx + r, cy, PINE, 10, lc="butt"), line(cx, cy - r, cx, cy + r, PINE, 10, lc="butt"),
           circle(cx, cy, r, "none", OUT, 3)]
    return out


def moonlight():
    gid = "moonbeam"
    d = [lin_grad(gid, 1010, 330, 1200, FLOOR, [(0, MOON, 0.24), (1, MOON, 0.04)])]
    return d, [poly([(930, 370), (1090, 290), (1440, FLOOR + 60), (1040, FLOOR + 90)], "url(#%s)" % gid),
               ellipse(1240, FLOOR + 60, 220, 36, MOON, op=0.12)]


def desk():
    out = [ellipse(1220, FLOOR + 8, 230, 18, OUT, op=0.4)]
    # legs
    for x in (1055, 1365):
        out.append(rect(x, 800, 26, FLOOR - 800, PINE_D, OUT, 3))
    out.append(rect(1040, 700, 360, 110, PINE, OUT, 4))               # body
    out.append(rect(1030, 686, 380, 22, PINE_L, OUT, 4, rx=4))      # top
    out.append(line(1040, 712, 1400, 712, OUT, 2, op=0.4))
    # the closed drawer
    out += [rect(1120, 720, 200, 80, PINE_D, OUT, 3, rx=3),
            rect(1128, 728, 184, 64, "none", PINE, 2, rx=2, op=0.7),
            circle(1220, 760, 9, BRASS, OUT, 2)]
    # things on the desk: a cold candlestick, papers, ink
    out += [ellipse(1090, 686, 34, 8, BRASS_D, OUT, 2), rect(1080, 640, 20, 46, BRASS, OUT, 2),
            rect(1083, 612, 14, 30, CLOTH_L, OUT, 2),
            poly([(1200, 684), (1290, 676), (1300, 686), (1210, 692)], CLOTH_L, OUT, 2),
            poly([(1215, 680), (1305, 670), (1315, 680), (1222, 688)], CLOTH, OUT, 2),
            rect(1340, 660, 30, 26, "#2A3340", OUT, 2, rx=4), rect(1348, 652, 14, 10, BRASS, OUT, 2),
            line(1356, 652, 1390, 610, CLOTH_L, 2)]
    return out


def bookcase():
    rnd = random.Random(11)
    x0, x1, y0, y1 = 1490, 1790, 300, FLOOR
    out = [rect(x0 + 10, y0 + 10, x1 - x0, y1 - y0, OUT, op=0.4),
           rect(x0, y0, x1 - x0, y1 - y0, PINE_D, OUT, 4),
           rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, "#2E2119")]
    shelves = [300, 420, 540, 660, 780, 900]
    for i in range(len(shelves) - 1):
        top, bot = shelves[i] + 18, shelves[i + 1]
        x = x0 + 22
        while x < x1 - 30:
            w = rnd.randint(18, 34)
            if i == 1 and 1590 <= x + w / 2 <= 1652:
                x = 1652             # the slot the loose book stands out of
                continue
            h = rnd.randint(70, 95) if i < 4 else rnd.randint(55, 80)
            if x + w > x1 - 22:
                break
            col = BOOK_COLOURS[rnd.randrange(len(BOOK_COLOURS))]
            out.append(rect(x, bot - h, w, h, col, OUT, 2))
            out.append(line(x + 3, bot - h + 12, x + w - 3, bot - h + 12, BRASS_D, 2, op=0.7))
            x += w + 1
        out.append(rect(x0 + 14, bot - 4, x1 - x0 - 28, 16, PINE, OUT, 3))
    out.append(rect(x0 - 10, y0 - 18, x1 - x0 + 20, 26, PINE_L, OUT, 4, rx=3))
    out += cobweb(x0 + 20, y0 + 20, 60)
    return out


def bg_p0():
    defs, body = [], []
    body += roof(200)
    body += plank_wall(0, 200, W, FLOOR, seed=3)
    body += tie_beam(190)
    body += post(40, 230, FLOOR) + post(1880, 230, FLOOR)
    body += window()
    d, mb = moonlight()
    defs += d
    body += partition()
    body += floorboards(FLOOR, seed=4)
    body += desk()
    body += bookcase()
    body += mb
    # dust in the moonbeam
    rnd = random.Random(5)
    for _ in range(40):
        t = rnd.random()
        x = 1010 + t * 230 + rnd.randint(-70, 70)
        y = 340 + t * 520
        body.append(circle(x, y, rnd.choice([1.5, 2, 2.5]), MOON, op=0.5))
    gd, gc = shade("shade0", 1000, 560, 1300, 0.4)
    defs.append(gd)
    body.append(gc)
    body += cobweb(1880, 230, 90, -1)
    return doc(W, H, body, defs, comment="Room 5, point 0: attic west by moonlight.")


def obj_break():
    body = [poly(GAP, HOLE, OUT, 4)]
    for y in (70, 150):
        body.append(poly([(14, y), (228, y - 6), (228, y + 8), (14, y + 14)], "#241A13", op=0.8))
    return doc(240, 260, body, comment="Break: the pitch-black gap in the partition.")


def obj_break_open():
    gid = "gaplit"
    defs = [rad_grad(gid, 70, 150, 200, [(0, FLAME, 0.95), (0.25, AMBER, 0.9), (0.7, "#7A4A28", 1),
                                          (1, "#3A2418", 1)])]
    body = [poly(GAP, "url(#%s)" % gid, OUT, 4)]
    # the back of the void: boards, a beam the hammer lies on
    for x in (40, 100, 160, 210):
        body.append(line(x, 20, x, 240, "#5A3A22", 3, op=0.5))
    body += [poly([(12, 200), (228, 196), (228, 222), (12, 226)], BEAM, OUT, 3),
             line(14, 203, 226, 199, PINE_L, 2, op=0.7)]
    # the candle standing on the beam
    body += [ellipse(62, 200, 22, 6, IRON, OUT, 2), rect(52, 148, 20, 52, "#F2E8D4", OUT, 3),
             line(62, 148, 62, 138, OUT, 2), star_flame(62, 120, 34, FLAME, OUT, 2),
             star_flame(62, 124, 16, "#FFF4CF", None, None)]
    return doc(240, 260, body, defs, comment="Break_open: the gap lit by the candle inside.")


def obj_hammer():
    body = [ellipse(50, 44, 40, 4, OUT, op=0.3),
            rect(8, 25, 70, 9, PINE_L, OUT, 2, rx=4),
            rect(70, 10, 14, 36, IRON_L, OUT, 2, rx=2),
            rect(60, 12, 36, 10, IRON, OUT, 2, rx=3),
            line(12, 28, 70, 28, "#C48E66", 2)]
    return doc(100, 50, body, comment="Hammer: the upholsterer's hammer on the beam.")


def obj_drawer():
    body = [poly([(10, 4), (210, 4), (218, 58), (2, 58)], "#2E2119", OUT, 3),
            poly([(16, 10), (204, 10), (208, 52), (12, 52)], "#3C2A1E"),
            rect(0, 56, 220, 50, PINE_D, OUT, 3, rx=3),
            rect(8, 63, 204, 36, "none", PINE, 2, rx=2, op=0.7),
            circle(110, 81, 9, BRASS, OUT, 2),
            poly([(30, 20), (80, 16), (84, 40), (34, 44)], CLOTH_L, OUT, 1.5, op=0.9)]
    return doc(220, 110, body, comment="Drawer: pulled out of the desk.")


def obj_screwdriver():
    body = [rect(4, 9, 36, 13, PINE_L, OUT, 2, rx=6), line(10, 13, 34, 13, "#C48E66", 2),
            rect(38, 12, 40, 6, IRON_L, OUT, 1.5), rect(76, 11, 10, 8, IRON, OUT, 1.5)]
    return doc(90, 30, body, comment="Screwdriver: the small flat screwdriver in the drawer.")


def obj_book():
    body = [poly([(4, 14), (16, 4), (16, 104), (4, 108)], "#4A2620", OUT, 2),
            rect(16, 4, 38, 100, "#9A4A30", OUT, 3),
            line(20, 20, 50, 20, BRASS, 3), line(20, 88, 50, 88, BRASS, 3),
            poly([(35, 42), (44, 55), (35, 68), (26, 55)], BRASS_L, OUT, 1.5)]
    return doc(60, 110, body, comment="Book: the one book standing out of the shelf.")


def obj_book_open():
    gid = "way"
    defs = [lin_grad(gid, 0, 20, 0, 600, [(0, "#120D0A", 1), (0.7, "#2A1C12", 1), (1, "#5A3A20", 1)])]
    body = [rect(0, 0, 300, 600, PINE_D, OUT, 4),
            rect(18, 18, 264, 582, "url(#%s)" % gid),
            # faint light from the far side
            poly([(120, 120), (190, 120), (230, 600), (80, 600)], AMBER, op=0.12),
            rect(135, 150, 40, 120, AMBER, op=0.22, rx=4),
            # the boards of the narrow way
            poly([(110, 420), (200, 420), (282, 600), (18, 600)], "#3C2818")]
    for k in range(6):
        y = 430 + k * 30
        body.append(line(18 + (600 - y) * 0.2, y, 282 - (600 - y) * 0.2, y, OUT, 2, op=0.5))
    # the bookcase swung in on its hinge, seen edge-on
    body += [poly([(18, 18), (86, 70), (86, 552), (18, 600)], PINE, OUT, 3)]
    for k in range(1, 5):
        y0 = 18 + k * 116
        body.append(line(18, y0, 86, y0 + 40 - k * 4, OUT, 3))
    for k in range(5):
        for j in range(4):
            x = 26 + j * 14
            yb = 18 + (k + 1) * 116 - 6
            body.append(line(x, yb - 60, x, yb + (x - 18) * 0.2, BOOK_COLOURS[(k + j) % 8], 8, lc="butt"))
    body += [rect(-2, -2, 304, 24, PINE_L, OUT, 4, rx=3), rect(0, 0, 300, 600, "none", OUT, 4)]
    return doc(300, 600, body, defs, comment="Book_open: the bookcase swung inward, a narrow way behind it.")


def register(add):
    add("rooms/Room_005/bg_p0.svg", bg_p0)
    add("rooms/Room_005/obj_Break.svg", obj_break)
    add("rooms/Room_005/obj_Break__Break_open.svg", obj_break_open)
    add("rooms/Room_005/obj_Hammer.svg", obj_hammer)
    add("rooms/Room_005/obj_Drawer.svg", obj_drawer)
    add("rooms/Room_005/obj_Screwdriver.svg", obj_screwdriver)
    add("rooms/Room_005/obj_Book.svg", obj_book)
    add("rooms/Room_005/obj_Book__Book_open.svg", obj_book_open)
    add("rooms/Room_005/obj_SecretPassage.svg",
        lambda: faint_arrow(160, 160, 0, "SecretPassage: a faint arrow into the narrow way."))
