"""Room 10's camera points: the three backgrounds (closed furniture drawn in) and every
object's own look, each drawn in its object's frame (w x h pixels, origin top-left)."""
from svg import *
from layout import P0, P1, P2, px

FLOOR_Y = 830      # where the wall meets the floor


def frame_of(name, table):
    x, y, w, h = table[name]
    cx, cy = px(x, y)
    return cx - w * 50, cy - h * 50, w * 100, h * 100


def at(name, table, shapes):
    x0, y0, _, _ = frame_of(name, table)
    return group(shapes, transform="translate(%s %s)" % (f(x0), f(y0)))


def room_shell(seed, lamp_x=None):
    """Striped leather-toned wallpaper, a dado rail, wainscot, a plank floor and a rug."""
    items = [rect(0, 0, 1920, FLOOR_Y, WALL)]
    for x in range(0, 1920, 96):
        items.append(rect(x + 34, 0, 28, 600, WALL_D))
        items.append(rect(x + 44, 0, 8, 600, WALL_L, opacity=0.5))
    items += [rect(0, 0, 1920, 46, WOOD_D), rect(0, 46, 1920, 14, WOOD_L),
              rect(0, 596, 1920, 20, WOOD_L, sw=4), rect(0, 616, 1920, FLOOR_Y - 616, LEATHER_D)]
    for x in range(20, 1920, 160):
        items.append(rect(x, 640, 120, FLOOR_Y - 664, LEATHER, rx=6, sw=4))
        items.append(rect(x + 10, 650, 100, 10, LEATHER_L, rx=4, opacity=0.6))
    items.append(rect(0, FLOOR_Y - 10, 1920, 18, WOOD_D, sw=4))
    items.append(rect(0, FLOOR_Y + 8, 1920, 1080 - FLOOR_Y, WOOD))
    for i, y in enumerate(range(FLOOR_Y + 8, 1080, 44)):
        items.append(line(0, y, 1920, y, sw=3, stroke=WOOD_D))
        off = (i * 173 + seed) % 300
        for x in range(off, 1920, 300):
            items.append(line(x, y, x, y + 44, sw=3, stroke=WOOD_D))
    items.append(rect(0, FLOOR_Y + 8, 1920, 60, OUT, opacity=0.18))
    if lamp_x is not None:
        items.append(ellipse(lamp_x, 300, 340, 260, GLOW_L, opacity=0.12))
        items.append(ellipse(lamp_x, 300, 180, 140, GLOW_L, opacity=0.12))
    return items


def books(x, y, w, h, seed=0):
    cols = [LEATHER, EMBER_D, "#5B6A4A", "#3F4E62", BRASS_D, LEATHER_L, "#6A3048"]
    out, cx, i = [], x, seed
    while cx < x + w - 10:
        bw = 14 + (i * 7) % 12
        bh = h - (i * 11) % 22
        if cx + bw > x + w:
            break
        lean = (i % 9 == 4)
        r = rect(cx, y + h - bh, bw, bh, cols[i % len(cols)], sw=3)
        if lean:
            r = group([r], transform="rotate(8 %s %s)" % (f(cx + bw), f(y + h)))
        out.append(r)
        out.append(rect(cx + 3, y + h - bh + 10, bw - 6, 4, BRASS_L, opacity=0.7))
        cx += bw + 1
        i += 1
    return out


# ---------------------------------------------------------------- point 0
def bookshelf(open_):
    # 300 x 600: a tall glass-fronted bookshelf
    items = [rect(6, 20, 288, 580, WOOD, sw=5), rect(0, 6, 300, 26, WOOD_L, rx=4, sw=5),
             rect(24, 50, 252, 520, WOOD_D)]
    for k, y in enumerate((50, 180, 310, 440)):
        items += books(30, y + 8, 240, 110, seed=k * 5)
        items.append(rect(22, y + 120, 256, 12, WOOD_L, sw=3))
    items.append(rect(136, 372, 100, 68, WOOD_D))     # the card's place on the third shelf
    items.append(rect(6, 570, 288, 30, WOOD_L, sw=5))
    if open_:
        # the glass panes slid to the sides
        items += [rect(12, 46, 40, 528, GLASS, opacity=0.45, sw=4),
                  rect(248, 46, 40, 528, GLASS, opacity=0.45, sw=4),
                  rect(40, 300, 8, 40, BRASS, rx=3, sw=3), rect(252, 300, 8, 40, BRASS, rx=3, sw=3)]
    else:
        items += [rect(22, 46, 128, 528, GLASS, opacity=0.38, sw=4),
                  rect(150, 46, 128, 528, GLASS, opacity=0.38, sw=4),
                  path("M40 80 L100 40 M40 150 L130 90", sw=6, stroke="#FFFFFF", opacity=0.35),
                  path("M170 300 L260 240", sw=6, stroke="#FFFFFF", opacity=0.3),
                  rect(132, 290, 8, 44, BRASS, rx=3, sw=3), rect(160, 290, 8, 44, BRASS, rx=3, sw=3)]
    return items


def bookcase(open_):
    # 300 x 200: a low bookcase with a single wooden door over its lower shelf
    items = [rect(4, 8, 292, 192, WOOD, sw=5), rect(0, 0, 300, 18, WOOD_L, rx=3, sw=5),
             rect(20, 28, 260, 160, WOOD_D)]
    items += books(24, 30, 252, 40, seed=3)
    items.append(rect(18, 70, 264, 10, WOOD_L, sw=3))
    if open_:
        items += books(24, 86, 70, 98, seed=1) + books(206, 86, 70, 98, seed=6)
        items.append(rect(96, 118, 108, 70, WOOD_D))
        items.append(path("M20 80 L-20 92 L-20 196 L20 188 Z", fill=WOOD_L, sw=5))
    else:
        items += [rect(20, 80, 260, 108, WOOD_L, sw=5), rect(40, 96, 220, 76, WOOD, rx=6, sw=3),
                  circle(150, 134, 8, BRASS, sw=3)]
    return items


def door_closed():
    # 260 x 560 drawn in the background: the hot door, its brass letter slot, keyhole, glow
    items = [rect(-24, -24, 308, 584, WOOD_D, sw=5), rect(0, 0, 260, 560, LEATHER_D, sw=5)]
    for x, y, w, h in ((24, 30, 92, 180), (144, 30, 92, 180), (24, 330, 92, 200), (144, 330, 92, 200)):
        items.append(rect(x, y, w, h, LEATHER, rx=4, sw=4))
        items.append(rect(x + 8, y + 8, w - 16, h - 16, EMBER_D, rx=3, opacity=0.5))
    items += [rect(60, 240, 140, 40, BRASS, rx=6, sw=5), rect(74, 254, 112, 12, OUT, rx=4),
              circle(214, 300, 16, BRASS, sw=4), circle(214, 296, 5, OUT), rect(211, 298, 6, 14, OUT),
              rect(196, 320, 40, 14, BRASS_D, rx=5, sw=4),
              ellipse(130, 556, 160, 14, GLOW, opacity=0.9), ellipse(130, 566, 220, 30, GLOW, opacity=0.35),
              rect(0, 546, 260, 10, GLOW_L)]
    # warm glow creeping into the lower panels, smoke rising along the door
    items.append(rect(0, 420, 260, 130, EMBER, opacity=0.22))
    for k, (x0, d) in enumerate(((30, 1), (120, -1), (210, 1))):
        items.append(path("M%d 550 C%d 480 %d 430 %d 360 C%d 300 %d 250 %d 190" % (
            x0, x0 + 30 * d, x0 - 30 * d, x0 + 10 * d, x0 + 40 * d, x0 - 20 * d, x0 + 20 * d),
            sw=18 - k * 3, stroke=SMOKE_LL, opacity=0.35))
    return items


def door_open():
    # 260 x 560: the door swung open, a hallway beyond, the last smoke clearing
    items = [rect(0, 0, 260, 560, "#2A1A12", sw=5), rect(10, 40, 240, 520, SMOKE, opacity=0.7),
             rect(60, 90, 140, 470, SMOKE_L, opacity=0.5),
             path("M0 0 L-40 24 L-40 580 L0 560 Z", fill=LEATHER_D, sw=5),
             rect(-34, 250, 20, 40, BRASS, rx=3, sw=3)]
    for k, (x, y, r) in enumerate(((90, 120, 50), (160, 200, 40), (110, 300, 36), (180, 90, 30))):
        items.append(circle(x, y, r, SMOKE_LL, opacity=0.25))
    return items


def door_exit():
    # 260 x 560: cool daylight through the open doorway
    return [rect(20, 40, 220, 520, "#F5E7C8", opacity=0.55), rect(70, 80, 120, 480, "#FFF8E6", opacity=0.6),
            path("M20 560 L-60 620 L320 620 L240 560 Z", fill="#FFF3D6", opacity=0.35)]


def bg_p0():
    items = room_shell(40, lamp_x=960)
    items.append(at("Bookshelf", P0, bookshelf(False)))
    items.append(at("Bookcase", P0, bookcase(False)))
    # a reading lamp and a small clock on the low bookcase
    items += [rect(-120 + 960, 450, 16, 180, IRON, sw=3), path("M800 440 L880 440 L860 392 L820 392 Z", fill=GLOW, sw=5),
              ellipse(840, 446, 60, 10, GLOW_L, opacity=0.6), rect(820, 624, 40, 10, IRON, sw=3),
              circle(1060, 606, 26, BRASS, sw=5), circle(1060, 606, 18, PAPER_L), line(1060, 606, 1060, 594, sw=3),
              line(1060, 606, 1070, 610, sw=3), rect(1044, 628, 32, 8, BRASS_D, sw=3)]
    items.append(at("Door", P0, door_closed()))
    items.append(ellipse(px(5, 0)[0], 880, 260, 40, GLOW, opacity=0.25))
    return svg(1920, 1080, items, comment="Room 10, point 0: the door wall")


# ---------------------------------------------------------------- point 1
def frame_pic():
    # 300 x 240: a heavy gilt frame with four screws and a hunting scene
    return [rect(4, 4, 292, 232, BRASS_D, sw=5), rect(18, 18, 264, 204, BRASS, sw=3),
            rect(34, 34, 232, 172, "#5B6A4A", sw=4), rect(34, 34, 232, 80, "#C8B27A"),
            ellipse(210, 74, 26, 26, GLOW_L, opacity=0.9),
            path("M34 140 C90 110 150 130 266 110 L266 206 L34 206 Z", fill="#4C5A3B"),
            path("M60 150 L60 110 L72 96 L84 110 L84 150 Z M120 140 L120 100 L134 84 L148 100 L148 140 Z", fill="#34402A"),
            path("M170 170 C176 150 200 148 210 156 L224 150 L226 160 L214 168 L214 186 M182 170 L180 188 M204 170 L206 188",
                 fill=EMBER_D, sw=4),
            path("M110 190 L130 176 L150 190 L144 192 L130 184 L116 192 Z", fill=LEATHER, sw=3)] + [
        g for x, y in ((26, 26), (274, 26), (26, 214), (274, 214))
        for g in (circle(x, y, 9, SMOKE_LL, sw=3), line(x - 5, y - 5, x + 5, y + 5, sw=3))]


def safe(open_):
    # 200 x 200: an iron floor safe, four number wheels, an OK button and 4 + 4 lamps
    items = [rect(4, 10, 192, 186, IRON, rx=10, sw=5), rect(16, 22, 168, 162, IRON_L, rx=6, sw=4)]
    if open_:
        items += [rect(22, 28, 156, 150, IRON_D, rx=4, sw=4), rect(30, 120, 140, 8, IRON, sw=3),
                  path("M16 22 L-40 4 L-40 200 L16 184 Z", fill=IRON_L, sw=5),
                  rect(-30, 60, 36, 40, IRON, rx=4, sw=3)]
        return items
    for i in range(4):
        items.append(rect(32 + i * 36, 44, 28, 40, PAPER_L, rx=4, sw=4))
        items.append(ellipse(46 + i * 36, 64, 7, 11, "none", sw=3, stroke=OUT))
    for i in range(4):
        items.append(circle(36 + i * 16, 112, 6, GREEN_D, sw=3))
        items.append(circle(116 + i * 16, 112, 6, BRASS_D, sw=3))
    items += [rect(74, 132, 52, 26, EMBER, rx=6, sw=4), path("M86 140 a5 5 0 1 0 0.1 0 M104 138 L104 152 M104 145 L112 138 M104 145 L112 152", sw=3, stroke=PAPER_L),
              rect(20, 186, 30, 12, IRON_D, sw=3), rect(150, 186, 30, 12, IRON_D, sw=3)]
    return items


def chest(open_):
    # 280 x 160: an old sea chest with rope handles
    items = [rect(8, 54, 264, 104, LEATHER, rx=6, sw=5)]
    for x in (40, 240):
        items.append(rect(x - 10, 54, 20, 104, BRASS_D, sw=3))
    if open_:
        items += [rect(20, 40, 240, 30, WOOD_D, sw=4),
                  path("M8 54 L20 -40 L260 -40 L272 54", fill=LEATHER_D, sw=5),
                  rect(30, -30, 220, 70, LEATHER, opacity=0.4)]
    else:
        items += [path("M8 58 L8 30 C8 10 40 4 140 4 C240 4 272 10 272 30 L272 58 Z", fill=LEATHER_L, sw=5),
                  rect(124, 44, 32, 30, BRASS, rx=4, sw=4), circle(140, 58, 4, OUT)]
    items += [path("M0 100 C-10 110 -10 124 4 126", sw=6, stroke=PAPER_D), path("M280 100 C290 110 290 124 276 126", sw=6, stroke=PAPER_D)]
    return items


def sideboard(open_):
    # 360 x 260: a sideboard, two doors under a drawer row, a decanter on top
    items = [rect(8, 30, 344, 210, WOOD, sw=5), rect(0, 20, 360, 20, WOOD_L, rx=3, sw=5),
             rect(20, 48, 320, 40, WOOD_L, sw=4), circle(100, 68, 6, BRASS, sw=3), circle(260, 68, 6, BRASS, sw=3),
             rect(20, 240, 20, 20, WOOD_D, sw=3), rect(320, 240, 20, 20, WOOD_D, sw=3)]
    if open_:
        items += [rect(24, 96, 312, 136, WOOD_D, sw=4), rect(28, 160, 304, 8, WOOD_L),
                  path("M24 96 L-22 110 L-22 240 L24 232 Z", fill=WOOD_L, sw=5),
                  path("M336 96 L382 110 L382 240 L336 232 Z", fill=WOOD_L, sw=5),
                  rect(50, 130, 40, 30, PAPER_D, sw=3), circle(280, 150, 16, BRASS_D, sw=3),
                  rect(60, 180, 70, 40, LEATHER_L, sw=3), rect(250, 186, 60, 34, SMOKE_L, sw=3)]
    else:
        items += [rect(24, 96, 152, 136, WOOD_L, sw=4), rect(184, 96, 152, 136, WOOD_L, sw=4),
                  rect(40, 112, 120, 104, WOOD, rx=6, sw=3), rect(200, 112, 120, 104, WOOD, rx=6, sw=3),
                  rect(164, 150, 8, 30, BRASS, rx=3, sw=3), rect(188, 150, 8, 30, BRASS, rx=3, sw=3)]
    return items


def bg_p1():
    items = room_shell(120)
    # a wall lamp over the chest, a niche behind where the frame hangs
    fx, fy, fw, fh = frame_of("Frame", P1)
    items += [rect(fx + 90, fy + 80, 120, 80, IRON_D, sw=5), rect(fx + 96, fy + 140, 108, 14, WOOD_D),
              rect(fx - 6, fy - 6, fw + 12, fh + 12, WALL_D, opacity=0.5)]
    items += [rect(940, 290, 40, 90, BRASS_D, rx=12, sw=4), path("M960 330 C940 320 930 300 940 290", sw=6, stroke=BRASS),
              path("M900 250 L1020 250 L990 300 L930 300 Z", fill=GLOW, sw=5),
              ellipse(960, 300, 150, 110, GLOW_L, opacity=0.15)]
    items.append(at("Safe", P1, safe(False)))
    items.append(at("Chest", P1, chest(False)))
    items.append(at("Sideboard", P1, sideboard(False)))
    sx, sy, _, _ = frame_of("Sideboard", P1)
    items += [circle(sx + 90, sy - 4, 26, "#8A4A36", sw=4), rect(sx + 82, sy - 56, 16, 30, "#8A4A36", sw=4),
              circle(sx + 90, sy - 60, 8, BRASS, sw=3), ellipse(sx + 82, sy - 12, 6, 10, "#FFFFFF", opacity=0.35),
              rect(sx + 200, sy - 36, 90, 56, PAPER_D, sw=4), rect(sx + 210, sy - 26, 70, 36, "#5B6A4A")]
    return svg(1920, 1080, items, comment="Room 10, point 1: the desk wall")


# ---------------------------------------------------------------- point 2
def cabinet(open_):
    # 280 x 560: a tall cabinet of coats and canes
    items = [rect(6, 20, 268, 530, WOOD, sw=5), rect(0, 6, 280, 24, WOOD_L, rx=3, sw=5),
             rect(20, 550, 20, 10, WOOD_D, sw=3), rect(240, 550, 20, 10, WOOD_D, sw=3)]
    if open_:
        items += [rect(20, 40, 240, 500, WOOD_D, sw=4), rect(24, 80, 232, 10, BRASS_D, sw=3),
                  path("M70 90 L40 110 L40 420 L120 420 L110 110 Z", fill="#4E5A6A", sw=4),
                  path("M190 90 L160 110 L160 380 L236 380 L226 110 Z", fill=LEATHER, sw=4),
                  path("M20 40 L-30 56 L-30 540 L20 532 Z", fill=WOOD_L, sw=5),
                  path("M260 40 L310 56 L310 540 L260 532 Z", fill=WOOD_L, sw=5),
                  rect(96, 470, 88, 60, WOOD, sw=3)]
    else:
        items += [rect(22, 40, 116, 500, WOOD_L, sw=4), rect(142, 40, 116, 500, WOOD_L, sw=4),
                  rect(38, 60, 84, 220, WOOD, rx=6, sw=3), rect(158, 60, 84, 220, WOOD, rx=6, sw=3),
                  rect(38, 300, 84, 220, WOOD, rx=6, sw=3), rect(158, 300, 84, 220, WOOD, rx=6, sw=3),
                  rect(124, 270, 8, 40, BRASS, rx=3, sw=3), rect(148, 270, 8, 40, BRASS, rx=3, sw=3)]
    return items


def wastebasket(open_):
    # 100 x 120: a wicker waste basket of crumpled drafts
    items = []
    if open_:
        items += [circle(10, 24, 16, PAPER, sw=3), circle(90, 20, 14, PAPER_L, sw=3)]
    else:
        items += [circle(30, 24, 18, PAPER, sw=3), circle(62, 18, 20, PAPER_L, sw=3), circle(48, 34, 16, PAPER_D, sw=3)]
    items += [path("M6 36 L94 36 L84 116 L16 116 Z", fill="#9A6A3A", sw=5)]
    for x in range(16, 90, 14):
        items.append(line(x, 40, x + (50 - x) * 0.2, 112, sw=3, stroke="#6E4722"))
    items += [line(10, 64, 90, 64, sw=3, stroke="#6E4722"), line(14, 90, 86, 90, sw=3, stroke="#6E4722"),
              rect(2, 32, 96, 10, "#B07C46", rx=4, sw=4)]
    return items


def treasure_box(open_):
    # 260 x 180: an iron-bound treasure box with a keyhole like the door's
    items = [rect(10, 70, 240, 106, LEATHER, rx=6, sw=5)]
    for x in (40, 130, 220):
        items.append(rect(x - 8, 70, 16, 106, IRON, sw=3))
    if open_:
        # the lid thrown back: its velvet lining shows above the dark inside
        items += [path("M16 66 L34 -4 L226 -4 L244 66 Z", fill="#6A2F48", sw=5),
                  path("M40 56 L52 8 L208 8 L220 56 Z", fill="#8A3F5E"),
                  path("M34 -4 L226 -4", sw=10, stroke=IRON),
                  rect(14, 62, 232, 20, "#2A1A12", sw=4)]
    else:
        items += [path("M10 74 L10 46 C10 20 50 10 130 10 C210 10 250 20 250 46 L250 74 Z", fill=LEATHER_L, sw=5),
                  path("M40 16 L40 74 M130 10 L130 74 M220 16 L220 74", sw=10, stroke=IRON)]
    items += [rect(112, 84, 36, 44, BRASS, rx=4, sw=4), circle(130, 100, 6, OUT), rect(127, 102, 6, 14, OUT)]
    return items


def treasure_box_open():
    # the lid up: the closed picture hides while this one shows
    return treasure_box(True)


def armchair():
    return [path("M0 60 C0 20 30 0 80 0 L200 0 C250 0 280 20 280 60 L280 200 L0 200 Z", fill=LEATHER, sw=5),
            rect(-20, 120, 60, 150, LEATHER_L, rx=24, sw=5), rect(240, 120, 60, 150, LEATHER_L, rx=24, sw=5),
            rect(30, 170, 220, 60, EMBER_D, rx=16, sw=5), rect(10, 260, 20, 30, WOOD_D, sw=3),
            rect(250, 260, 20, 30, WOOD_D, sw=3), rect(60, 40, 160, 10, LEATHER_L, rx=4, opacity=0.6)]


def bg_p2():
    items = room_shell(200, lamp_x=1700)
    items.append(ellipse(1200, 960, 560, 80, EMBER_D, sw=5))
    items.append(ellipse(1200, 960, 500, 60, EMBER, opacity=0.5))
    items.append(group(armchair(), transform="translate(1580 600)"))
    items += [rect(1500, 360, 12, 540, IRON, sw=3), path("M1446 300 L1566 300 L1540 370 L1472 370 Z", fill=GLOW, sw=5),
              ellipse(1506, 890, 60, 12, IRON, sw=3)]
    # a window with a dusky sky between the cabinet and the chair
    items += [rect(880, 140, 320, 360, WOOD_D, sw=5), rect(900, 160, 280, 320, "#6E7E96"),
              ellipse(1040, 460, 220, 80, "#D48C5A", opacity=0.6), line(1040, 160, 1040, 480, sw=10, stroke=WOOD_D),
              line(900, 320, 1180, 320, sw=10, stroke=WOOD_D), rect(870, 496, 340, 20, WOOD_L, sw=4),
              path("M880 140 L840 140 L840 540 L900 520 Z M1200 140 L1240 140 L1240 540 L1180 520 Z", fill=EMBER_D, sw=4)]
    items.append(at("Cabinet", P2, cabinet(False)))
    items.append(at("Wastebasket", P2, wastebasket(False)))
    return svg(1920, 1080, items, comment="Room 10, point 2: the reading corner")


def own(name, table, shapes, pad=0):
    """An object's own picture in its frame (pad: extra room round it for doors that swing out)."""
    _, _, w, h = frame_of(name, table)
    if pad:
        return svg(w + 2 * pad, h + 2 * pad, [group(shapes, transform="translate(%d %d)" % (pad, pad))])
    return svg(w, h, shapes)


def arrow(right):
    pts = [(30, 30), (66, 50), (30, 70)] if right else [(70, 30), (34, 50), (70, 70)]
    return svg(100, 100, [circle(50, 54, 44, OUT, opacity=0.25), circle(50, 50, 44, LEATHER, sw=5),
                          circle(50, 50, 34, EMBER, opacity=0.5), poly(pts, PAPER_L, sw=5)])


def pictures():
    return {
        "bg_p0": bg_p0(), "bg_p1": bg_p1(), "bg_p2": bg_p2(),
        "obj_Bookshelf": own("Bookshelf", P0, bookshelf(True)),
        "obj_Bookcase": own("Bookcase", P0, bookcase(True), pad=30),
        "obj_Door": own("Door", P0, door_open(), pad=50),
        "obj_Door__Exit": own("Door", P0, door_exit(), pad=70),
        "obj_Frame": own("Frame", P1, frame_pic()),
        "obj_Safe": own("Safe", P1, safe(True), pad=50),
        "obj_Chest": own("Chest", P1, chest(True), pad=50),
        "obj_Sideboard": own("Sideboard", P1, sideboard(True), pad=30),
        "obj_Cabinet": own("Cabinet", P2, cabinet(True), pad=40),
        "obj_Wastebasket": own("Wastebasket", P2, wastebasket(True), pad=20),
        "obj_TreasureBox": own("TreasureBox", P2, treasure_box(False)),
        "obj_TreasureBox__TreasureBox_open": own("TreasureBox", P2, treasure_box_open(), pad=20),
        "obj_arrow_left": arrow(False), "obj_arrow_right": arrow(True),
    }
