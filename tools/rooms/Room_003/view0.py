# Point 0, the hearth wall: door, fireplace with the sampler above it, mouse hole, rug and
# floor safe; and the pictures of the objects placed there.
from svg import *
from shell import *

# Pixel centres of the objects (view x, y -> 960 + 100x, 540 - 100y).
DOOR = (240, 570)
FIREPLACE = (960, 720)
MHOLE = (1380, 825)
RUG = (1010, 980)
SAFE = (1010, 980)


def bricks(x0, y0, x1, y1, bw=60, bh=26, colours=(BRICK, "#A8452F", "#93382A", BRICK_D),
           mortar="#5E2A20", seed=1):
    out = [rect(x0, y0, x1 - x0, y1 - y0, mortar)]
    row = 0
    y = y0
    n = seed
    while y < y1:
        off = (bw // 2) if row % 2 else 0
        x = x0 - off
        while x < x1:
            n = (n * 1103515245 + 12345) & 0x7FFFFFFF
            c = colours[n % len(colours)]
            bx0, bx1 = max(x + 3, x0), min(x + bw - 3, x1)
            by1 = min(y + bh - 3, y1)
            if bx1 > bx0 + 4 and by1 > y + 4:
                out.append(rect(bx0, y + 3, bx1 - bx0, by1 - y - 3, c, rx=2))
                out.append(line(bx0 + 2, y + 5, bx1 - 2, y + 5, "#C0604A", 2, op=0.35,
                                lc="butt"))
            x += bw
        y += bh
        row += 1
    return out


def door_closed():
    x0, x1, y0, y1 = 125, 355, 290, FLOOR
    out = [
        # architrave
        rect(96, 262, 288, FLOOR - 262 + 2, "#5E3826", OUT, 4),
        rect(104, 270, 272, FLOOR - 270, "#6E432D"),
        line(106, 272, 374, 272, OAK_LL, 3),
        # leaf
        rect(x0, y0, x1 - x0, y1 - y0, OAK, OUT, 4),
        rect(x0, y0, 14, y1 - y0, "#86543A"),
    ]
    for (px, py, pw, ph) in [(150, 320, 80, 230), (250, 320, 80, 230),
                             (150, 590, 80, 240), (250, 590, 80, 240)]:
        out += [rect(px, py, pw, ph, "#6A3F2A", OAK_DD, 4, rx=3),
                rect(px + 12, py + 12, pw - 24, ph - 24, "#74472F", "#5A3424", 3, rx=2),
                line(px + 4, py + 4, px + pw - 4, py + 4, OAK_L, 2, op=0.7)]
    # brass clover escutcheon with keyhole, and the knob
    cx, cy = 322, 660
    for dx, dy in [(0, -13), (13, 0), (0, 13), (-13, 0)]:
        out.append(circle(cx + dx, cy + dy, 12, BRASS, OUT, 3))
    out += [circle(cx, cy, 10, BRASS),
            circle(cx, cy - 2, 4.5, HOLE), path("M%d %d l-4 12 h8 z" % (cx, cy), HOLE),
            circle(322, 610, 15, BRASS, OUT, 4), circle(318, 605, 5, BRASS_L),
            # hinges
            rect(121, 340, 10, 34, IRON, OUT, 2), rect(121, 760, 10, 34, IRON, OUT, 2),
            # threshold shadow
            rect(120, FLOOR - 6, 240, 6, OUT, op=0.4)]
    return out


def fireplace_cold():
    out = []
    # chimney breast: a lighter plaster column from ceiling to floor
    out += [rect(690, 40, 540, FLOOR - 40, "#A47A5C"),
            rect(690, 40, 16, FLOOR - 40, "#8C634A"), rect(1214, 40, 16, FLOOR - 40, "#7D573F"),
            rect(1230, 40, 14, FLOOR - 40, OUT, op=0.18), rect(676, 40, 14, FLOOR - 40, OUT, op=0.12)]
    # picture rail and dado continue across the breast
    out += [rect(690, 118, 540, 12, "#6A4230"), line(690, 119, 1230, 119, OAK_L, 2),
            rect(690, 130, 540, 5, OUT, op=0.25)]
    # brick surround
    out += bricks(760, 585, 1160, FLOOR, seed=7)
    out += [rect(760, 585, 400, FLOOR - 585, "none", OUT, 5)]
    # firebox: arched opening
    d = "M850 %d V690 Q850 640 960 640 Q1070 640 1070 690 V%d Z" % (FLOOR, FLOOR)
    out += [path(d, "#2B1C16", OUT, 6),
            path("M864 %d V696 Q866 656 960 654 Q1054 656 1056 696 V%d Z" % (FLOOR, FLOOR),
                 "#3A241B"),
            # soot streak up the back
            path("M900 %d Q930 700 960 660 Q990 700 1020 %d Z" % (FLOOR, FLOOR), "#24170F",
                 op=0.8)]
    # back wall bricks, dim
    for y in range(676, FLOOR - 10, 28):
        out.append(line(870, y, 1050, y, "#4A2A1F", 2, op=0.7))
    # cold grate with ash
    out += [path("M880 842 Q960 856 1040 842 L1032 808 H888 Z", "#5B5350", OUT, 4),
            ellipse(960, 836, 70, 12, "#7C7470"), ellipse(940, 832, 26, 6, "#8E8682"),
            ellipse(990, 838, 20, 5, "#6A625E")]
    for x in range(892, 1036, 18):
        out.append(line(x, 806, x + 2, 844, IRON_D, 5))
    out += [line(880, 806, 1040, 806, IRON_D, 7), line(884, 846, 884, 858, IRON_D, 6),
            line(1036, 846, 1036, 858, IRON_D, 6),
            # a charred stick
            path("M912 826 L1000 816", "none", "#2A201C", 10), circle(1004, 815, 5, "#2A201C")]
    # mantel shelf with corbels
    out += [rect(720, 548, 480, 34, OAK, OUT, 5, rx=3),
            line(726, 552, 1194, 552, OAK_LL, 3),
            rect(730, 578, 460, 10, OAK_DD),
            path("M748 588 h40 v34 q-20 0 -30 -14 q-10 -10 -10 -20 z", OAK, OUT, 4),
            path("M1172 588 h-40 v34 q20 0 30 -14 q10 -10 10 -20 z", OAK, OUT, 4),
            rect(716, 582, 488, 6, OUT, op=0.35)]
    # hearth slab
    out += [path("M720 %d H1200 L1214 %d H706 Z" % (FLOOR - 2, FLOOR + 30), "#5B4A42", OUT, 4),
            line(722, FLOOR, 1198, FLOOR, "#7A6A60", 3)]
    # a nail and a faint clean patch where the sampler hangs
    out += [rect(838, 218, 262, 146, OUT, op=0.22, rx=6), circle(960, 196, 4, IRON_D),
            line(960, 196, 900, 214, "#5A4A40", 2), line(960, 196, 1020, 214, "#5A4A40", 2)]
    # old soot above the mantel, and a few hairline cracks in the plaster
    out += [rect(700, 470, 520, 78, "url(#p0soot)"),
            path("M720 300 l14 20 l-6 16 l12 22", "none", "#8C634A", 2, op=0.6),
            path("M1190 420 l-10 14 l6 12", "none", "#8C634A", 2, op=0.6)]
    return out


def fire_tools():
    # iron stand with poker, brush and shovel, left of the hearth
    x = 650
    return [
        ellipse(x, FLOOR + 10, 40, 9, OUT, op=0.3),
        line(x, 640, x, FLOOR + 6, IRON_D, 7),
        path("M%d %d h44" % (x - 22, FLOOR + 6), "none", IRON_D, 8),
        line(x - 16, 646, x + 16, 646, IRON_D, 6),
        line(x - 14, 650, x - 20, 820, IRON, 5), circle(x - 14, 650, 7, BRASS, OUT, 2),
        path("M%d 820 l-8 22 l10 -6 z" % (x - 20), IRON, OUT, 2),
        line(x + 14, 650, x + 20, 790, IRON, 5), circle(x + 14, 650, 7, BRASS, OUT, 2),
        path("M%d 790 h20 l-4 46 h-12 z" % (x + 10), "#2E2420", OUT, 3),
        line(x + 2, 652, x + 2, 800, IRON, 5),
        path("M%d 800 h26 v30 q-13 10 -26 0 z" % (x - 11), IRON_L, OUT, 3),
    ]


def mouse_hole_bg():
    cx, cy = MHOLE
    d = "M%d %d V%d Q%d %d %d %d Q%d %d %d %d V%d Z" % (
        cx - 40, FLOOR, cy - 8, cx - 40, cy - 36, cx, cy - 36, cx + 40, cy - 36, cx + 40,
        cy - 8, FLOOR)
    return [path(d, "#C49A72", OUT, 4),
            path("M%d %d V%d Q%d %d %d %d Q%d %d %d %d V%d Z" % (
                cx - 32, FLOOR, cy - 6, cx - 32, cy - 28, cx, cy - 28, cx + 32, cy - 28,
                cx + 32, cy - 6, FLOOR), HOLE),
            # gnawed splinters
            path("M%d %d l6 -8 l4 8 l6 -6" % (cx - 30, cy - 20), "none", "#C49A72", 3)]


def rug_rolled_and_safe():
    out = []
    # uncovered floor: a lighter, cleaner patch where the rug lay
    out.append(poly([(786, 898), (1180, 898), (1226, 1062), (742, 1062)], "#6E4330", op=0.55))
    # the floor safe: a steel hatch set into the boards
    sx, sy = SAFE
    hatch = [(sx - 78, sy - 44), (sx + 78, sy - 44), (sx + 86, sy + 46), (sx - 86, sy + 46)]
    out += [poly([(sx - 92, sy - 50), (sx + 92, sy - 50), (sx + 100, sy + 54),
                  (sx - 100, sy + 54)], "#3A2A22", OUT, 4),
            poly(hatch, IRON, OUT, 4),
            poly([(sx - 70, sy - 38), (sx + 70, sy - 38), (sx + 76, sy + 40),
                  (sx - 76, sy + 40)], "none", IRON_L, 3),
            # keypad plate and handle
            rect(sx - 34, sy - 24, 68, 42, "#2E2A28", OUT, 3, rx=4),
            circle(sx + 24, sy - 16, 4, "#7A2A1E")]
    for r in range(3):
        for c in range(4):
            out.append(rect(sx - 28 + c * 14, sy - 18 + r * 12, 10, 8, "#9A948E", rx=1))
    out += [path("M%d %d h40" % (sx - 20, sy + 32), "none", IRON_D, 8),
            # bolts
            circle(sx - 70, sy - 32, 4, IRON_L), circle(sx + 70, sy - 32, 4, IRON_L),
            circle(sx - 76, sy + 36, 4, IRON_L), circle(sx + 76, sy + 36, 4, IRON_L)]
    # the rug rolled back to its right end: a thick roll lying across the boards
    out += [path("M1290 1058 L1216 1058", "none", OUT, 10, op=0.3),
            path("M1168 908 L1212 1050 L1286 1050 L1242 908 Z", "#7E2F21", OUT, 5),
            path("M1182 912 L1225 1046", "none", "#B5523B", 10),
            path("M1206 910 L1249 1046", "none", EMBER, 5, op=0.7),
            path("M1228 910 L1271 1046", "none", "#6B261A", 6, op=0.7),
            ellipse(1249, 1050, 37, 11, "#6B261A", OUT, 4),
            path("M1228 1050 q21 -8 42 0 q-21 10 -32 1 q10 -4 18 0", "none", FIRE, 3),
            ellipse(1205, 908, 37, 8, "#6B261A", OUT, 4)]
    return out


def decor():
    out = []
    # oval portrait between door and fireplace
    out += [ellipse(548, 300, 74, 94, "#6A4230", OUT, 5),
            ellipse(548, 300, 60, 80, BRASS, OUT, 3),
            ellipse(548, 300, 52, 72, "#5C4A3C"),
            ellipse(548, 270, 22, 26, "#B08A6A"), path("M510 370 q38 -60 76 0 z", "#3E3029"),
            path("M526 256 q22 -26 44 0 q-6 -14 -22 -16 q-16 2 -22 16z", "#2E241F")]
    # wall sconce, unlit
    out += [rect(540, 438, 16, 40, BRASS_D, OUT, 3), path("M534 440 h28 l-6 -16 h-16 z", BRASS,
                                                           OUT, 3),
            path("M524 424 q-2 -40 24 -44 q26 4 24 44 z", "#E8DCC4", OUT, 3, op=0.95),
            path("M534 418 q0 -26 14 -32", "none", "#FFFFFF", 3, op=0.6)]
    # landscape painting on the right wall
    out += [rect(1480, 190, 300, 210, "#6A4230", OUT, 5), rect(1496, 206, 268, 178, BRASS, OUT, 3),
            rect(1506, 216, 248, 158, "#8FA39B"),
            path("M1506 330 q60 -40 120 -10 q70 -50 128 -6 v60 h-248 z", "#5E6E5A"),
            path("M1506 356 q80 -30 150 0 q60 20 98 -6 v24 h-248 z", "#4C5A48"),
            circle(1700, 250, 18, "#E7CFA0", op=0.8)]
    # side table with a vase of dry stems
    tx = 1660
    out += [ellipse(tx, FLOOR + 8, 80, 10, OUT, op=0.3),
            rect(tx - 80, 690, 160, 18, OAK, OUT, 4, rx=3),
            line(tx - 64, 708, tx - 70, FLOOR + 4, OAK_D, 8), line(tx + 64, 708, tx + 70, FLOOR + 4, OAK_D, 8),
            line(tx - 60, 790, tx + 60, 790, OAK_D, 6),
            path("M%d 690 q-24 -30 -10 -70 h40 q14 40 -10 70 z" % (tx - 10), "#8C5A3C", OUT, 4),
            path("M%d 626 q-30 -80 -60 -110 M%d 626 q10 -90 -6 -140 M%d 626 q30 -70 56 -90" % (
                tx, tx + 4, tx + 8), "none", "#6B5B3A", 4),
            circle(tx - 60, 516, 7, "#A8714F"), circle(tx - 2, 486, 7, "#B5523B"),
            circle(tx + 64, 536, 7, "#A8714F")]
    # a cobweb in the top-left corner of the breast
    out += [path("M706 44 q30 30 60 0 M706 44 q20 46 50 66 M706 44 q6 40 0 80", "none",
                 "#D8C6AE", 2, op=0.5),
            path("M716 62 q20 4 30 -10 M712 84 q24 4 40 -14", "none", "#D8C6AE", 2, op=0.45)]
    return out


def bg_p0():
    p = "p0"
    body = shell(p)
    body += decor()
    body += fireplace_cold()
    body += fire_tools()
    body += door_closed()
    body += mouse_hole_bg()
    body += rug_rolled_and_safe()
    defs = shell_defs(p) + [lin_grad("p0soot", 0, 548, 0, 470, [(0, "#3B2A24", 0.35), (1, "#3B2A24", 0)])]
    return doc(W, H, body, defs,
               "Room 3, camera point 0: the hearth wall (closed door, cold fireplace, mouse "
               "hole, rolled-back rug over the closed floor safe).")


# ------------------------------------------------------------------ object pictures


def obj_door_open():
    w, h = 240, 580
    body = [
        rect(5, 0, 230, h, "url(#corr)"),
        # corridor floor and far wall seen through the doorway
        poly([(5, 470), (235, 470), (235, h), (5, h)], "#C9935E"),
        line(5, 470, 235, 470, "#A97848", 3),
        rect(70, 140, 110, 260, "#F7D7A0", op=0.7),
        # the leaf, swung inward against the hinge side
        poly([(5, 10), (58, 40), (58, h - 20), (5, h)], "#6A3F2A", OUT, 4),
        poly([(12, 60), (48, 78), (48, 270), (12, 262)], "#5E3826", op=0.8),
        poly([(12, 320), (48, 330), (48, 520), (12, 528)], "#5E3826", op=0.8),
        circle(48, 300, 7, BRASS, OUT, 2),
        rect(0, 0, w, h, "none", OUT, 6),
    ]
    defs = [lin_grad("corr", 0, 0, 0, h, [(0, "#FFF1D2"), (0.6, "#FBE3B8"), (1, FIRE)])]
    return doc(w, h, body, defs, "The door open: a warm corridor beyond the doorway.")


def obj_door_exit():
    w, h = 360, 700
    cx, cy = w / 2, h / 2
    body = [rect(0, 0, w, h, "url(#glow)"),
            rect(50, 50, 260, 600, "none", PARCH, 10, op=0.5, rx=10),
            rect(66, 66, 228, 568, "none", "#FFFFFF", 4, op=0.5, rx=6)]
    for (x, y, s) in [(40, 120, 16), (320, 200, 12), (30, 420, 12), (330, 520, 16), (180, 30, 12)]:
        body.append(path("M%s %s l%s %s l%s %s l%s %s l%s %s z" % (
            x, y - s, s * 0.3, s * 0.7, s * 0.7, s * 0.3, -s * 0.7, s * 0.3, -s * 0.3, s * 0.7),
            "#FFF6E0", op=0.9))
        body.append(path("M%s %s l%s %s l%s %s l%s %s l%s %s z" % (
            x, y + s, -s * 0.3, -s * 0.7, -s * 0.7, -s * 0.3, s * 0.7, -s * 0.3, s * 0.3, -s * 0.7),
            "#FFF6E0", op=0.9))
    defs = [rad_grad("glow", cx, cy, 340, [(0, FIRE, 0.55), (0.7, FIRE, 0.25), (1, FIRE, 0)])]
    return doc(w, h, body, defs, "The door's exit glow.")


def flame(cx, base, w, hgt, colour, op=None):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
        f(float(v)) for v in (
            cx - w / 2, base,
            cx - w * 0.6, base - hgt * 0.45, cx - w * 0.05, base - hgt * 0.6, cx + w * 0.05, base - hgt,
            cx + w * 0.3, base - hgt * 0.65, cx + w * 0.7, base - hgt * 0.4, cx + w / 2, base - hgt * 0.05,
            cx + w * 0.3, base + 4, cx - w * 0.3, base + 4, cx - w / 2, base)))
    return path(d, colour, op=op)


def obj_fireplace_fire():
    # 1800 x 1400, centred on the fireplace; sprite x = bg x - 60, y = bg y - 20.
    w, h = 1800, 1400
    ox, oy = 60, 20
    fx = 960 - ox            # firebox centre x in the sprite
    base = 846 - oy          # grate level
    body = [rect(0, 0, w, h, "url(#warm)")]
    # the firebox lit from inside
    body += [path("M%d %d V%d Q%d %d %d %d Q%d %d %d %d V%d Z" % (
        864 - ox, 860 - oy, 696 - oy, 866 - ox, 656 - oy, fx, 654 - oy, 1054 - ox, 656 - oy,
        1056 - ox, 696 - oy, 860 - oy), "url(#box)")]
    # logs glowing on the grate
    body += [path("M%d %d L%d %d" % (fx - 70, base - 18, fx + 60, base - 30), "none", "#3A2118", 22),
             path("M%d %d L%d %d" % (fx - 50, base - 34, fx + 72, base - 14), "none", "#4A2A1C", 20),
             path("M%d %d L%d %d" % (fx - 64, base - 22, fx + 50, base - 32), "none", EMBER, 4, op=0.8),
             path("M%d %d L%d %d" % (fx - 40, base - 36, fx + 62, base - 18), "none", FIRE, 3, op=0.8)]
    # flames, back to front
    body += [flame(fx - 40, base - 20, 90, 150, EMBER), flame(fx + 40, base - 20, 96, 170, EMBER),
             flame(fx, base - 16, 130, 200, "#D9853F"),
             flame(fx - 36, base - 20, 64, 130, FIRE), flame(fx + 34, base - 18, 70, 150, FIRE),
             flame(fx, base - 18, 70, 120, "#F8C77E"), flame(fx, base - 22, 34, 70, PARCH)]
    # the iron grate in front of the flames
    for x in range(892, 1036, 18):
        body.append(line(x - ox, 806 - oy, x + 2 - ox, 844 - oy, IRON_D, 5))
    body += [line(880 - ox, 806 - oy, 1040 - ox, 806 - oy, IRON_D, 7),
             path("M%d %d Q%d %d %d %d" % (880 - ox, 842 - oy, fx, 856 - oy, 1040 - ox, 842 - oy),
                  "none", IRON_D, 6)]
    # sparks
    for (dx, dy, r) in [(-60, -230, 4), (30, -260, 3), (70, -200, 4), (-20, -300, 3), (10, -190, 3)]:
        body.append(circle(fx + dx, base + dy, r, "#FFE2A8", op=0.9))
    # warm light on the hearth slab and on the mantel underside
    body += [ellipse(fx, 870 - oy, 260, 22, FIRE, op=0.35),
             rect(730 - ox, 578 - oy, 460, 10, FIRE, op=0.3)]
    defs = [rad_grad("warm", fx, 760 - oy, 700, [(0, FIRE, 0.42), (0.35, FIRE, 0.22),
                                                (0.75, EMBER, 0.08), (1, EMBER, 0)]),
            lin_grad("box", 0, 650 - oy, 0, 860 - oy, [(0, "#6B2E18"), (0.6, "#A94E24"),
                                                       (1, "#D9853F")])]
    return doc(w, h, body, defs, "The fire burning in the grate, and the warm light it casts.")


def obj_fireplace_film():
    # the reel of film laid in the grate; 200 x 80 around its centre
    w, h = 200, 80
    body = [ellipse(100, 62, 84, 10, OUT, op=0.3),
            path("M30 52 Q60 20 100 40 Q140 60 170 30", "none", "#2A1A10", 20),
            path("M30 52 Q60 20 100 40 Q140 60 170 30", "none", "#8A5A2E", 14),
            path("M30 52 Q60 20 100 40 Q140 60 170 30", "none", "#C2863F", 4, dash="6 6"),
            circle(150, 44, 22, "#5E3826", OUT, 4), circle(150, 44, 8, BRASS, OUT, 2),
            circle(150, 44, 15, "none", "#8A5A2E", 5)]
    return doc(w, h, body, comment="The film reel laid in the grate.")


def obj_mousehole_nest():
    w, h = 110, 80
    cx, top = 55, 14
    body = [path("M14 80 V40 Q14 12 55 12 Q96 12 96 40 V80 Z", "#E9D3A8", OUT, 4)]
    strips = [("M20 70 Q34 30 50 66", PARCH), ("M30 76 Q52 20 74 72", "#D9BE8C"),
              ("M56 70 Q72 28 90 68", PARCH), ("M24 48 Q54 30 86 48", "#CDB083"),
              ("M36 36 Q56 18 78 38", PARCH), ("M18 60 q36 -10 74 4", "#BFA074")]
    for d, c in strips:
        body.append(path(d, "none", OUT, 8))
        body.append(path(d, "none", c, 5))
    body += [path("M40 56 l8 -6 l6 8 l8 -6", "none", "#8C6B4A", 2),
             path("M28 40 l4 4 M70 30 l4 6 M80 56 l6 -2", "none", "#8C6B4A", 2)]
    return doc(w, h, body, comment="The paper nest plugging the mouse hole.")


def mouse_head(cx, cy, s, look=1):
    """The grey mouse's head and paws, peeking; s = scale."""
    def P(x, y):
        return "%s %s" % (f(cx + x * s), f(cy + y * s))
    out = [
        circle(cx - 20 * s, cy - 20 * s, 15 * s, "#8D8784", OUT, 3 * s),
        circle(cx - 20 * s, cy - 20 * s, 8 * s, "#E3A9A0"),
        circle(cx + 20 * s, cy - 20 * s, 15 * s, "#8D8784", OUT, 3 * s),
        circle(cx + 20 * s, cy - 20 * s, 8 * s, "#E3A9A0"),
        path("M%s Q%s %s Q%s %s Z" % (P(-26, 10), P(-30, -22), P(0, -22), P(30, -22), P(26, 10)),
             "#9E9794", OUT, 3 * s),
        path("M%s Q%s %s" % (P(-26, 10), P(0, 26), P(26, 10)), "#9E9794", OUT, 3 * s),
        ellipse(cx, cy + 8 * s, 14 * s, 10 * s, "#B8B1AD"),
        circle(cx - 10 * s, cy - 4 * s, 4.5 * s, "#1B1412"), circle(cx + 10 * s, cy - 4 * s, 4.5 * s, "#1B1412"),
        circle(cx - 9 * s, cy - 6 * s, 1.6 * s, "#FFFFFF"), circle(cx + 11 * s, cy - 6 * s, 1.6 * s, "#FFFFFF"),
        circle(cx, cy + 10 * s, 4 * s, "#D97C74", OUT, 1.5 * s),
        path("M%s L%s M%s L%s M%s L%s M%s L%s" % (P(-6, 12), P(-30, 6), P(-6, 14), P(-30, 18),
                                                 P(6, 12), P(30, 6), P(6, 14), P(30, 18)),
             "none", "#3B2A24", 1.4 * s, op=0.8),
    ]
    return out


def obj_mousehole_mouse():
    w, h = 110, 80
    body = mouse_head(55, 44, 1.05)
    body += [ellipse(38, 76, 9, 5, "#B8B1AD", OUT, 2), ellipse(72, 76, 9, 5, "#B8B1AD", OUT, 2)]
    return doc(w, h, body, comment="The mouse peeking out of its hole.")


def rug_flat():
    w, h = 580, 190
    ox, oy = 720, 885        # sprite origin in the background
    def P(x, y):
        return (x - ox, y - oy)
    outer = [P(786, 898), P(1266, 898), P(1296, 1062), P(742, 1062)]
    inner = [P(808, 912), P(1244, 912), P(1268, 1048), P(770, 1048)]
    core = [P(836, 930), P(1214, 930), P(1234, 1030), P(806, 1030)]
    body = [poly([(x, y + 8) for x, y in outer], OUT, op=0.3),
            poly(outer, "#7E2F21", OUT, 5), poly(inner, BRICK), poly(core, "#8A3425")]
    # border motif: small ember diamonds along the border
    for i in range(12):
        t = (i + 0.5) / 12
        x_top = 808 + (1244 - 808) * t
        x_bot = 770 + (1268 - 770) * t
        for (x, y, s) in [(x_top, 921, 5), (x_bot, 1039, 6)]:
            xx, yy = P(x, y)
            body.append(poly([(xx, yy - s), (xx + s * 1.4, yy), (xx, yy + s), (xx - s * 1.4, yy)], FIRE, op=0.9))
    # central medallion
    cx, cy = P(1010, 980)
    body += [ellipse(cx, cy, 110, 34, "#6B261A", PARCH, 3),
             ellipse(cx, cy, 70, 20, EMBER), ellipse(cx, cy, 30, 9, PARCH),
             poly([(cx - 150, cy), (cx - 118, cy - 10), (cx - 118, cy + 10)], EMBER),
             poly([(cx + 150, cy), (cx + 118, cy - 10), (cx + 118, cy + 10)], EMBER)]
    # fringe on the short ends
    for k in range(9):
        t = (k + 0.5) / 9
        x0, y0 = P(786 + (742 - 786) * t, 898 + 164 * t)
        body.append(line(x0, y0, x0 - 14, y0 + 2, PARCH, 3))
        x1, y1 = P(1266 + (1296 - 1266) * t, 898 + 164 * t)
        body.append(line(x1, y1, x1 + 14, y1 + 2, PARCH, 3))
    return doc(w, h, body, comment="The thick rug lying flat in front of the hearth.")


def obj_safe_open():
    # 200 x 200 around the safe's centre (bg 910..1110, 880..1080)
    w, h = 200, 200
    ox, oy = 910, 880
    sx, sy = SAFE[0] - ox, SAFE[1] - oy
    body = [
        # the open shaft
        poly([(sx - 78, sy - 44), (sx + 78, sy - 44), (sx + 86, sy + 46), (sx - 86, sy + 46)],
             "#171210", OUT, 4),
        poly([(sx - 78, sy - 44), (sx + 78, sy - 44), (sx + 70, sy - 20), (sx - 70, sy - 20)],
             "#3A3432"),
        rect(sx - 60, sy + 10, 120, 30, "#2A2220", rx=3),
        # the lid, flipped up behind the opening
        poly([(sx - 78, sy - 44), (sx + 78, sy - 44), (sx + 70, sy - 110), (sx - 70, sy - 110)],
             IRON_L, OUT, 4),
        poly([(sx - 60, sy - 52), (sx + 60, sy - 52), (sx + 54, sy - 102), (sx - 54, sy - 102)],
             "none", IRON, 3),
        rect(sx - 12, sy - 86, 24, 14, "#3A8A4A", OUT, 2, rx=3),
        circle(sx - 70, sy - 46, 5, IRON_D), circle(sx + 70, sy - 46, 5, IRON_D),
    ]
    return doc(w, h, body, comment="The floor safe open, its lid flipped up.")
