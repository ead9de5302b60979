"""Room 11's three views and their objects' looks: the exit wall, the guard's booth and
the locker row. Backgrounds are 1920 x 1080 (100 px per unit, view centre at 960, 540)."""
from svg import *
from glyphs import number
from layout import P0, P1, P2, px

W, H = 1920, 1080
FLOOR = 900


def wall(defs_id):
    """The riveted steel wall in warm light, the tread-plate floor, a ceiling rail."""
    defs = [lingrad(defs_id + "w", 0, 0, 0, FLOOR, [(0, BRONZE_D), (0.55, BRONZE), (1, BRONZE_L)]),
            radgrad(defs_id + "l", 960, 120, 900, [(0, WARM, 0.55), (1, WARM, 0)]),
            lingrad(defs_id + "f", 0, FLOOR, 0, H, [(0, STEEL_L), (1, STEEL)])]
    items = [rect(0, 0, W, FLOOR, "url(#%sw)" % defs_id)]
    for x in range(0, W, 240):
        items.append(rect(x, 90, 240, FLOOR - 150, "none", sw=4, stroke=BRONZE_D))
        for yy in (110, FLOOR - 80):
            for xx in (x + 20, x + 220):
                items.append(circle(xx, yy, 5, BRONZE_L, sw=2, stroke=BRONZE_D))
    items.append(rect(0, 0, W, H, "url(#%sl)" % defs_id))
    items.append(rect(0, 0, W, 90, STEEL, sw=0))
    items.append(rect(0, 80, W, 16, STEEL_D))
    for x in (320, 960, 1600):
        items.append(path("M%d 0 L%d 60" % (x, x), sw=6, stroke=OUT))
        items.append(path("M%d 60 L%d 60 L%d 96 L%d 96 Z" % (x - 90, x + 90, x + 70, x - 70), fill=STEEL_L, sw=5))
        items.append(ellipse(x, 100, 70, 10, WARM_L, opacity=0.9))
    # a pipe along the wall, the skirting and the floor
    items.append(rect(0, 150, W, 26, IRON_D, sw=4))
    items.append(rect(0, 156, W, 6, IRON_L, opacity=0.6))
    for x in range(120, W, 420):
        items.append(rect(x, 144, 24, 38, IRON, rx=4, sw=4))
    items.append(rect(0, FLOOR, W, H - FLOOR, "url(#%sf)" % defs_id))
    items.append(rect(0, FLOOR - 30, W, 34, STEEL, sw=5))
    for r in range(5):
        for c in range(26):
            x = c * 76 + (38 if r % 2 else 0)
            y = FLOOR + 28 + r * 36
            items.append(path("M%d %d L%d %d" % (x, y, x + 26, y - 12), sw=6, stroke=STEEL_D, opacity=0.7))
    return defs, items


def hazard(x, y, w, h):
    items = [rect(x, y, w, h, AMBER, sw=4)]
    for i in range(0, w, 40):
        items.append(poly([(x + i, y + h), (x + i + 20, y), (x + i + 40, y), (x + i + 20, y + h)], OUT, opacity=0.85))
    items.append(rect(x, y, w, h, "none", sw=4))
    return items


# ---------------------------------------------------------------- point 0: the exit
def bg_p0():
    defs, items = wall("a")
    # the statue's plinth (the statue itself is an object)
    sx, sy = px(-6.0, -3.3)
    items.append(rect(sx - 130, sy - 10, 260, FLOOR - sy + 10, BRONZE_D, sw=5))
    items.append(rect(sx - 150, sy - 30, 300, 30, BRONZE_L, rx=4, sw=5))
    # the steel door in its frame, closed, with a warning band above it
    dx, dy = px(1.0, -0.4)
    x0, y0, x1, y1 = dx - 130, dy - 280, dx + 130, dy + 280
    items.append(rect(x0 - 40, y0 - 40, 340, y1 - y0 + 40, STEEL_D, sw=6))
    items += hazard(int(x0 - 40), int(y0 - 90), 340, 40)
    items.append(rect(x0, y0, 260, y1 - y0, IRON, sw=6))
    items.append(rect(x0 + 20, y0 + 20, 220, 230, IRON_L, sw=4))
    items.append(rect(x0 + 20, y0 + 280, 220, 230, IRON_L, sw=4))
    items.append(rect(x0 + 60, y0 + 60, 140, 90, GLASS, sw=5))
    items.append(path("M%d %d L%d %d" % (x0 + 80, y0 + 130, x0 + 120, y0 + 80), sw=6, stroke=WARM_L, opacity=0.7))
    items.append(rect(x0 + 200, y0 + 270, 22, 70, STEEL_D, rx=6, sw=4))
    items.append(line(x0 + 130, y0 + 10, x0 + 130, y1 - 10, sw=3, stroke=OUT, opacity=0.35))
    # the readers' wall plates
    for name in ("CardReader_blue", "CardReader_red"):
        rx, ry = px(*P0[name][:2])
        items.append(rect(rx - 55, ry - 75, 110, 150, BRONZE_D, rx=10, sw=4))
    # the red alarm lamp over the door
    items.append(rect(dx - 26, y0 - 150, 52, 40, ALARM, rx=18, sw=5))
    items.append(rect(dx - 14, y0 - 144, 14, 10, ALARM_L, rx=4))
    # a notice board of drawings beside the statue and a bench on the right
    items.append(rect(360, 340, 200, 230, WARM_L, sw=5))
    items.append(rect(386, 366, 148, 150, "none", sw=5, stroke=BRONZE_D))
    items.append(path("M386 430 L470 430 L470 366 M470 470 L534 470 M430 430 L430 516", sw=5, stroke=BRONZE_D))
    for x, y, c in ((420, 396, ALARM), (500, 400, AMBER), (410, 480, BLUE), (500, 496, AMBER)):
        items.append(circle(x, y, 9, c, sw=3))
    items.append(path("M386 546 L534 546", sw=6, stroke=BRONZE))
    for x in (376, 544):
        items.append(circle(x, 352, 6, ALARM, sw=2))
    items.append(rect(1450, 720, 340, 30, WOOD_L, rx=6, sw=5))
    items.append(rect(1470, 750, 20, 150, WOOD_D, sw=4))
    items.append(rect(1750, 750, 20, 150, WOOD_D, sw=4))
    items.append(rect(1500, 650, 90, 70, AMBER_D, rx=8, sw=5))
    items.append(path("M1520 650 C1520 620 1570 620 1570 650", sw=5))
    return svg(W, H, items, defs)


def statue_shape():
    # 200 x 460: a plaster night guard with a cap and a lantern
    items = [rect(40, 420, 120, 36, PLASTER_D, rx=6, sw=5),
             path("M54 420 L62 300 L138 300 L146 420 Z", fill=PLASTER, sw=5),
             line(100, 310, 100, 420, sw=4, stroke=PLASTER_D),
             path("M48 300 L44 170 C44 140 70 126 100 126 C130 126 156 140 156 170 L152 300 Z",
                  fill=PLASTER_L, sw=5),
             path("M44 176 C20 200 22 250 30 280", sw=22, stroke=OUT),
             path("M44 176 C20 200 22 250 30 280", sw=14, stroke=PLASTER),
             path("M156 176 C178 196 176 220 170 236", sw=22, stroke=OUT),
             path("M156 176 C178 196 176 220 170 236", sw=14, stroke=PLASTER),
             rect(150, 234, 44, 60, AMBER_L, rx=8, sw=5), path("M158 234 C160 216 184 216 186 234", sw=4),
             circle(172, 264, 10, WARM_L),
             circle(100, 92, 40, PLASTER_L, sw=5),
             path("M58 70 C60 36 140 36 142 70 Z", fill=PLASTER_D, sw=5),
             rect(50, 66, 100, 12, PLASTER_D, rx=5, sw=4),
             path("M86 98 L92 98 M108 98 L114 98", sw=5),
             path("M90 114 C96 118 104 118 110 114", sw=4),
             rect(72, 180, 56, 10, PLASTER_D, rx=4),
             circle(100, 220, 6, PLASTER_D)]
    return items


def statue_closed():
    return svg(200, 460, statue_shape())


def statue_open():
    # the same statue with its chest broken open: a jagged dark hollow and fallen pieces
    items = statue_shape()
    items.append(path("M58 160 L80 150 L92 164 L112 148 L140 160 L146 210 L136 262 L118 254 "
                      "L100 270 L80 252 L60 262 L54 210 Z", fill=OUT, sw=5))
    items.append(path("M66 172 L82 164 L94 176 L112 162 L132 172 L136 210 L128 248 L100 256 L70 248 L64 210 Z",
                      fill=STEEL_D))
    items.append(poly([(20, 440), (40, 426), (52, 446)], PLASTER, sw=4))
    items.append(poly([(150, 446), (170, 430), (184, 452)], PLASTER_D, sw=4))
    items.append(poly([(96, 448), (110, 436), (124, 452)], PLASTER_L, sw=4))
    return svg(200, 460, items)


def reader(color, light, dark, lit):
    # 70 x 100: a card reader with its lamp on top and the slot below
    items = [rect(4, 4, 62, 92, dark, rx=10, sw=4),
             rect(10, 10, 50, 80, color, rx=7),
             rect(18, 52, 34, 8, OUT, rx=3),
             line(16, 70, 54, 70, sw=3, stroke=light, opacity=0.6),
             circle(35, 28, 10, IRON_D, sw=3)]
    if lit:
        items = [circle(35, 28, 30, light, opacity=0.3), circle(35, 28, 20, light, opacity=0.45),
                 circle(35, 28, 11, light, sw=3, stroke=OUT), circle(35, 28, 6, "#FFFFFF", opacity=0.9),
                 circle(32, 25, 2, "#FFFFFF")]
    return svg(70, 100, items)


def obj_door():
    # 260 x 560: the steel door slid aside into the wall: a bright corridor behind
    items = [rect(0, 0, 260, 560, WARM_L), rect(0, 0, 260, 560, AMBER_L, opacity=0.5),
             path("M0 560 L70 380 L190 380 L260 560 Z", fill=WARM_D),
             rect(70, 120, 120, 260, WARM, sw=3, stroke=WARM_D),
             rect(0, 0, 42, 560, IRON, sw=5), rect(6, 10, 20, 540, IRON_L),
             rect(0, 0, 260, 560, "none", sw=6)]
    return svg(260, 560, items)


def obj_door_exit():
    items = [rect(42, 0, 218, 560, WARM_L, opacity=0.35),
             poly([(42, 560), (0, 620), (300, 620), (260, 560)], WARM_L, opacity=0.4),
             path("M96 300 L150 250 L204 300", sw=22, stroke="#FFFFFF", opacity=0.75),
             path("M96 360 L150 310 L204 360", sw=22, stroke="#FFFFFF", opacity=0.5)]
    return svg(260, 560, items)


def arrow(right):
    pts = [(18, 34), (54, 34), (54, 14), (88, 50), (54, 86), (54, 66), (18, 66)]
    if not right:
        pts = [(100 - x, y) for x, y in pts]
    return svg(100, 100, [circle(50, 50, 46, OUT, opacity=0.35), poly(pts, WARM_L, sw=5)])


# ---------------------------------------------------------------- point 1: the booth
def bg_p1():
    defs, items = wall("b")
    # the monitors' console housing behind the screens
    mx, my = px(-3.5, 2.0)
    items.append(rect(mx - 280, my - 160, 560, 320, STEEL_D, rx=10, sw=6))
    for x in (mx - 200, mx + 200):
        items.append(path("M%d %d L%d 90" % (x, my - 160, x), sw=8, stroke=IRON_D))
    # the desk with its closed drawer
    top = 650
    items.append(rect(300, top, 640, 30, BRONZE_L, rx=6, sw=6))
    items.append(rect(320, top + 30, 600, FLOOR - top - 30, BRONZE, sw=6))
    dx, dy = px(-3.5, -2.0)
    items.append(rect(dx - 100, dy - 40, 200, 80, BRONZE_L, rx=6, sw=5))
    items.append(rect(dx - 30, dy - 8, 60, 16, IRON_D, rx=6, sw=3))
    items.append(rect(360, top + 60, 160, 160, BRONZE_D, sw=4))
    items.append(rect(720, top + 60, 160, 160, BRONZE_D, sw=4))
    # a desk lamp and a mug on the desk
    items.append(path("M360 650 L360 560 L430 520", sw=10))
    items.append(path("M410 500 L470 520 L440 560 Z", fill=AMBER, sw=5))
    items.append(rect(840, 600, 44, 50, ALARM, rx=6, sw=5))
    # the booth: thick window above the deal tray
    tx, ty = px(3.5, -0.8)
    items.append(rect(tx - 220, 150, 440, ty - 150 + 120, STEEL_D, sw=6))
    items.append(rect(tx - 190, 180, 380, ty - 180 - 40, GLASS, sw=6))
    items.append(rect(tx - 190, 180, 380, ty - 180 - 40, WARM_L, opacity=0.25))
    items.append(rect(tx - 160, 240, 200, 16, BRONZE_D, opacity=0.45))
    for i in range(6):
        items.append(rect(tx - 150 + i * 30, 196, 22, 44, (ALARM, AMBER_D, BLUE_D)[i % 3], opacity=0.35))
    items.append(path("M%d %d L%d %d L%d %d L%d %d Z" % (tx + 40, ty - 40, tx + 50, ty - 200, tx + 150, ty - 200,
                                                      tx + 160, ty - 40), fill=STEEL_D, opacity=0.45))
    items.append(path("M%d 220 L%d 420" % (tx - 130, tx - 30), sw=14, stroke="#FFFFFF", opacity=0.35))
    items.append(path("M%d 230 L%d 330" % (tx - 60, tx), sw=8, stroke="#FFFFFF", opacity=0.35))
    for x in (tx - 120, tx, tx + 120):
        items.append(circle(x, ty - 90, 10, STEEL, sw=3))
    # the tray: a trough running under the glass, empty
    items.append(path("M%d %d L%d %d L%d %d L%d %d Z" % (tx - 170, ty - 30, tx + 170, ty - 30, tx + 150, ty + 40,
                                                      tx - 150, ty + 40), fill=IRON, sw=6))
    items.append(path("M%d %d L%d %d" % (tx - 150, ty - 10, tx + 150, ty - 10), sw=4, stroke=IRON_D))
    items.append(rect(tx - 240, ty + 40, 480, FLOOR - ty - 40, STEEL, sw=6))
    for x in (tx - 200, tx + 20):
        items.append(rect(x, ty + 80, 180, FLOOR - ty - 120, STEEL_L, sw=4))
    items += hazard(int(tx - 240), FLOOR - 34, 480, 30)
    # the wooden post (the post is an object too; its foot stands on the floor here)
    items.append(rect(1696, 730, 48, 170, WOOD_D, sw=5))
    return svg(W, H, items, defs)


SCREENS = [("6", "trophy"), ("8", "vase"), ("0", "fridge"), ("1", "fire"), ("5", "candle"), ("3", "clock")]


def screen_picture(kind):
    """A thing seen on a camera screen, drawn in a 150 x 90 box in amber tones."""
    if kind == "trophy":
        return [rect(20, 76, 110, 8, AMBER_D), path("M55 12 L95 12 L92 40 C90 52 60 52 58 40 Z", fill=AMBER_L, sw=3),
                path("M57 18 C40 18 40 38 60 40 M93 18 C110 18 110 38 90 40", sw=3),
                rect(68, 50, 14, 14, AMBER_L, sw=3), rect(58, 64, 34, 12, AMBER_D, sw=3)]
    if kind == "vase":
        return [path("M64 8 L86 8 L84 18 C104 28 106 56 92 72 L90 82 L60 82 L58 72 C44 56 46 28 66 18 Z",
                     fill=AMBER_L, sw=3), path("M54 44 C66 36 84 52 96 44", sw=3, stroke=AMBER_D)]
    if kind == "fridge":
        return [rect(50, 6, 50, 80, AMBER_L, rx=6, sw=3), line(50, 34, 100, 34, sw=3),
                line(90, 14, 90, 28, sw=4), line(90, 42, 90, 60, sw=4)]
    if kind == "fire":
        return [rect(30, 8, 90, 78, AMBER_D, sw=3), rect(48, 30, 54, 56, OUT),
                path("M56 86 C50 68 62 62 66 48 C72 60 78 56 80 40 C92 56 98 72 94 86 Z", fill=ALARM_L, sw=3),
                path("M66 86 C64 76 72 72 74 64 C80 74 84 78 82 86 Z", fill=AMBER_L)]
    if kind == "candle":
        return [rect(0, 0, 150, 90, OUT, opacity=0.6), rect(64, 40, 22, 44, AMBER_L, sw=3),
                path("M75 38 C66 28 72 18 75 10 C78 18 84 28 75 38 Z", fill=AMBER_L, sw=2),
                circle(75, 28, 22, AMBER_L, opacity=0.25)]
    return [circle(75, 44, 36, AMBER_L, sw=3), path("M75 44 L75 20 M75 44 L92 54", sw=4), circle(75, 44, 4, OUT)]


def obj_monitors():
    # 500 x 260: six screens in two rows, each with its digit plate under it
    items = []
    for i, (digit, kind) in enumerate(SCREENS):
        c, r = i % 3, i // 3
        x, y = 10 + c * 162, 8 + r * 128
        items.append(rect(x, y, 154, 124, IRON_D, rx=8, sw=4))
        items.append(rect(x + 8, y + 8, 138, 80, "#3B2A1A", rx=4))
        items.append(group(screen_picture(kind), transform="translate(%d %d) scale(0.88)" % (x + 11, y + 8)))
        items.append(rect(x + 8, y + 8, 138, 80, AMBER, rx=4, opacity=0.18))
        for yy in range(y + 14, y + 86, 8):
            items.append(line(x + 10, yy, x + 144, yy, sw=1, stroke=OUT, opacity=0.15))
        items.append(rect(x + 52, y + 94, 50, 26, WARM_L, rx=4, sw=3))
        items += number(digit, x + 70, y + 98, 12, 18, OUT, 4)
        items.append(circle(x + 138, y + 106, 5, ALARM_L))
    return svg(500, 260, items)


def obj_drawer():
    # 200 x 80: the drawer pulled out: its inside seen from above
    items = [path("M4 4 L196 4 L196 76 L4 76 Z", fill=BRONZE_D, sw=5),
             rect(14, 12, 172, 44, WOOD_D, sw=3),
             rect(4, 56, 192, 22, BRONZE_L, rx=4, sw=5),
             rect(70, 62, 60, 10, IRON_D, rx=5)]
    return svg(200, 80, items)


def obj_sendtable():
    # 300 x 120: the small iron key lying at the far end of the tray, behind the glass
    items = [group([circle(236, 56, 14, IRON, sw=4), circle(236, 56, 5, IRON_D),
                    rect(180, 51, 44, 10, IRON, rx=3, sw=4), rect(184, 58, 8, 10, IRON, sw=3),
                    rect(196, 58, 8, 8, IRON, sw=3)]),
             rect(240, 68, 30, 18, WARM_L, rx=3, sw=3, transform="rotate(10 255 77)")]
    return svg(300, 120, items)


def obj_post():
    # 60 x 400: a wooden post with its grain
    items = [rect(6, 0, 48, 400, WOOD, sw=5),
             path("M18 10 C22 120 14 220 20 390", sw=3, stroke=WOOD_D),
             path("M38 20 C34 140 42 260 36 380", sw=3, stroke=WOOD_L),
             rect(0, 0, 60, 24, WOOD_D, rx=4, sw=5),
             circle(28, 300, 8, WOOD_D)]
    return svg(60, 400, items)


# ---------------------------------------------------------------- point 2: the lockers
def locker_body(x, y, w, h):
    return [rect(x, y, w, h, BRONZE, sw=6),
            rect(x + 14, y + 14, w - 28, h - 28, BRONZE_L, sw=4)] + [
        line(x + 50, y + 40 + i * 18, x + w - 50, y + 40 + i * 18, sw=6, stroke=BRONZE_D) for i in range(5)]


def bg_p2():
    defs, items = wall("c")
    # a row of lockers: two that open and two fixed ones at the ends, a bench in front
    for name in ("Locker_01", "Locker_02"):
        lx, ly = px(*P2[name][:2])
        items += locker_body(lx - 100, ly - 260, 200, 520)
    for lx in (160, 1560, 1760):
        items += locker_body(lx - 100, 320, 200, 520)
        items.append(rect(lx + 60, 560, 14, 60, IRON_D, rx=5))
    # locker 1: a keyhole with its "11" plate
    lx, ly = px(*P2["Locker_01"][:2])
    items.append(rect(lx + 40, ly - 40, 46, 90, IRON_L, rx=6, sw=4))
    items.append(circle(lx + 63, ly - 10, 9, OUT))
    items.append(poly([(lx + 58, ly - 8), (lx + 68, ly - 8), (lx + 72, ly + 20), (lx + 54, ly + 20)], OUT))
    items.append(rect(lx - 40, ly + 90, 80, 44, WARM_L, rx=5, sw=4))
    items += number("11", lx - 24, ly + 98, 14, 28, OUT, 5, gap=14)
    # locker 2: a keypad with its OK key and a lamp
    lx, ly = px(*P2["Locker_02"][:2])
    items.append(rect(lx + 10, ly - 70, 76, 120, STEEL, rx=6, sw=4))
    for r in range(4):
        for c in range(3):
            items.append(rect(lx + 18 + c * 22, ly - 56 + r * 24, 16, 18, IRON_L, rx=3))
    items.append(rect(lx + 62, ly - 56 + 72, 16, 18, AMBER, rx=3))
    items.append(circle(lx + 48, ly - 86, 8, ALARM, sw=3))
    # the bench
    items.append(rect(420, 800, 1080, 34, WOOD_L, rx=6, sw=5))
    for x in (460, 940, 1440):
        items.append(rect(x, 834, 24, 66, STEEL, sw=4))
    items.append(rect(1200, 760, 120, 40, ALARM, rx=8, sw=5))
    return svg(W, H, items, defs)


def obj_locker_open(inside_light, shelves):
    # 200 x 520: the locker's door swung open to the left, shelves inside under the things
    # lying there; the bench in front is drawn again over its foot, as in the room
    items = [rect(0, 0, 200, 520, STEEL_D, sw=6),
             rect(12, 12, 176, 496, STEEL, sw=3),
             rect(12, 12, 176, 496, inside_light, opacity=0.18),
             rect(12, 70, 176, 10, BRONZE_L, sw=3)]
    for y in shelves:
        items.append(rect(12, y, 176, 12, BRONZE_L, sw=3))
    items.append(path("M30 40 L30 66 M100 40 L100 66 M170 40 L170 66", sw=5, stroke=IRON_L))
    items.append(poly([(0, 0), (-60, 30), (-60, 490), (0, 520)], BRONZE_L, sw=6))
    for i in range(5):
        items.append(line(-50, 70 + i * 18, -10, 60 + i * 18, sw=5, stroke=BRONZE_D))
    bench = [rect(-2, 480, 204, 34, WOOD_L), line(-2, 480, 202, 480, sw=5), line(-2, 514, 202, 514, sw=5)]
    # the door swings beyond the picture's left edge; keep it inside by narrowing
    return svg(200, 520, [group(items, transform="translate(50 0) scale(0.75 1)")] + bench)
