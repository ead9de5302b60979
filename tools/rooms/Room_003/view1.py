# Point 1, the music corner: the music cabinet with its turntable and empty disc tray, the
# wary mouse on top, the sideboard with a heavy book lying on it.
from svg import *
from shell import *
from view0 import mouse_head

LP = (610, 720)          # the music cabinet (view -3.5, -1.8)
MOUSE = (700, 520)       # view -2.6, 0.2
BOOK = (1260, 580)       # view 3.0, -0.4
SIDEBOARD = (1360, 780)  # view 4.0, -2.4


def cabinet():
    out = [ellipse(610, 884, 170, 12, OUT, op=0.3)]
    # legs
    for x in (486, 734):
        out.append(path("M%d 860 h16 l-3 24 h-10 z" % (x - 8), OAK_D, OUT, 3))
    # body
    out += [rect(465, 578, 290, 284, OAK, OUT, 5, rx=4),
            rect(465, 578, 14, 284, "#86543A"), rect(741, 578, 14, 284, OAK_D),
            # top board
            rect(452, 558, 316, 22, "#86543A", OUT, 4, rx=4),
            line(458, 562, 762, 562, OAK_LL, 3),
            # disc tray: a pulled-out drawer with an empty round well
            rect(492, 600, 236, 52, OAK_D, OUT, 4, rx=3),
            path("M500 640 h220 l8 18 h-236 z", "#86543A", OUT, 3),
            ellipse(610, 648, 70, 7, "#2A1C16"),
            ellipse(610, 646, 60, 4, "#3E2A20"),
            rect(596, 606, 28, 10, BRASS, OUT, 2, rx=2),
            # speaker grille with fretwork
            rect(490, 672, 240, 168, "#C9A27E", OUT, 4, rx=6)]
    for i in range(9):
        x = 500 + i * 28
        out.append(line(x, 680, x, 832, "#B48A64", 3, op=0.8))
    # fretwork arches
    out += [path("M490 760 Q550 690 610 760 Q670 690 730 760", "none", OAK_D, 10),
            path("M490 760 Q550 690 610 760 Q670 690 730 760", "none", OAK, 5),
            path("M520 840 Q565 780 610 840 Q655 780 700 840", "none", OAK_D, 10),
            path("M520 840 Q565 780 610 840 Q655 780 700 840", "none", OAK, 5),
            circle(610, 720, 16, OAK, OUT, 4), circle(610, 720, 6, BRASS)]
    # brass knobs under the grille
    out += [circle(520, 850, 8, BRASS, OUT, 3), circle(700, 850, 8, BRASS, OUT, 3)]
    # turntable plinth on top, with the bare platter and the parked tone arm
    out += [rect(476, 528, 176, 32, "#5E3826", OUT, 4, rx=4),
            line(482, 532, 646, 532, OAK_L, 2),
            ellipse(550, 528, 62, 12, "#3F3A38", OUT, 3),
            ellipse(550, 526, 50, 8, "#5A5452"),
            circle(550, 525, 3, BRASS_L),
            circle(628, 524, 9, BRASS, OUT, 3),
            path("M628 524 L618 492 L596 486", "none", OUT, 7),
            path("M628 524 L618 492 L596 486", "none", BRASS_L, 3),
            rect(586, 480, 16, 10, IRON, OUT, 2, rx=2),
            rect(640, 536, 8, 16, IRON_D, rx=2)]
    return out


def sideboard():
    out = [ellipse(1360, 894, 240, 12, OUT, op=0.3)]
    for x in (1160, 1560):
        out.append(path("M%d 868 h20 l-4 26 h-12 z" % (x - 10), OAK_D, OUT, 3))
    out += [rect(1140, 620, 440, 250, OAK, OUT, 5, rx=3),
            rect(1122, 600, 476, 24, "#86543A", OUT, 4, rx=4),
            line(1128, 604, 1592, 604, OAK_LL, 3),
            rect(1130, 622, 460, 6, OAK_DD, op=0.6),
            # drawers
            rect(1160, 632, 196, 34, "#6F432D", OAK_D, 4, rx=3),
            rect(1364, 632, 196, 34, "#6F432D", OAK_D, 4, rx=3),
            rect(1242, 644, 32, 10, BRASS, OUT, 2, rx=3), rect(1446, 644, 32, 10, BRASS, OUT, 2, rx=3),
            # closed doors
            rect(1160, 672, 198, 194, "#74472F", OUT, 4, rx=3),
            rect(1362, 672, 198, 194, "#74472F", OUT, 4, rx=3),
            rect(1180, 692, 158, 154, "#6A3F2A", OAK_DD, 3, rx=3),
            rect(1382, 692, 158, 154, "#6A3F2A", OAK_DD, 3, rx=3),
            line(1184, 696, 1334, 696, OAK_L, 2), line(1386, 696, 1536, 696, OAK_L, 2),
            circle(1344, 770, 7, BRASS, OUT, 2), circle(1376, 770, 7, BRASS, OUT, 2),
            rect(1140, 866, 440, 8, OAK_DD)]
    # a doily and a candlestick-free dish at the far end, to dress the top
    out += [ellipse(1500, 598, 60, 8, PARCH, op=0.8),
            path("M1468 596 q32 -30 64 0 z", "#C2703D", OUT, 3),
            path("M1476 590 q24 -16 48 0", "none", FIRE, 3)]
    return out


def floor_lamp(x=960):
    return [ellipse(x, FLOOR + 12, 60, 9, OUT, op=0.3),
            path("M%d %d q40 -4 40 -14 h-80 q0 10 40 14 z" % (x, FLOOR + 14), BRASS_D, OUT, 3),
            line(x, FLOOR, x, 320, BRASS_D, 8), line(x - 2, FLOOR, x - 2, 320, BRASS_L, 2),
            path("M%d 250 h80 l30 80 h-140 z" % (x - 40), "#E7CFA0", OUT, 4),
            path("M%d 256 l-22 70 M%d 256 l12 70" % (x - 10, x + 20), "none", "#D2B482", 3),
            rect(x - 6, 330, 12, 10, BRASS, OUT, 2)]


def wall_dressing():
    out = []
    # framed sheet of music above the cabinet
    out += [rect(520, 196, 180, 230, "#6A4230", OUT, 5), rect(534, 210, 152, 202, PARCH, OUT, 2)]
    for row in range(5):
        y = 236 + row * 34
        for k in range(5):
            out.append(line(546, y + k * 5, 674, y + k * 5, "#8C7456", 1, lc="butt"))
        for n in range(4):
            nx = 560 + n * 30 + (row * 7) % 13
            ny = y + (n * 7 + row * 3) % 20
            out += [ellipse(nx, ny, 5, 3.5, OUT), line(nx + 4, ny, nx + 4, ny - 16, OUT, 1.5)]
    # still-life painting above the sideboard
    out += [rect(1230, 200, 260, 200, "#6A4230", OUT, 5), rect(1244, 214, 232, 172, BRASS, OUT, 3),
            rect(1254, 224, 212, 152, "#5A4A3C"),
            ellipse(1330, 330, 40, 36, "#B5523B"), ellipse(1392, 340, 30, 26, "#C9A15A"),
            path("M1290 376 q70 -30 140 0 z", "#3E3029"),
            path("M1420 330 q10 -60 -10 -80 q30 10 26 80 z", "#6B7B5A")]
    # a violin hung on the wall beside the lamp
    vx, vy = 1080, 310
    out += [path("M%d %d q-26 10 -24 40 q2 20 -10 30 q-16 16 0 40 q18 20 34 20 q16 0 34 -20 "
                 "q16 -24 0 -40 q-12 -10 -10 -30 q2 -30 -24 -40 z" % (vx, vy), "#A8582E", OUT, 4),
            line(vx, vy - 70, vx, vy + 120, OUT, 6), line(vx, vy - 70, vx, vy + 110, "#2A201C", 3),
            path("M%d %d q-6 10 0 20 M%d %d q6 10 0 20" % (vx - 10, vy + 60, vx + 10, vy + 60),
                 "none", OUT, 3),
            ellipse(vx, vy - 80, 7, 12, "#5E3826", OUT, 3), circle(vx, vy - 98, 4, IRON_D)]
    return out


def potted_fern(x=1780):
    out = [ellipse(x, FLOOR + 16, 70, 10, OUT, op=0.3),
           path("M%d %d h100 l-14 90 h-72 z" % (x - 50, FLOOR - 74), BRICK, OUT, 4),
           rect(x - 56, FLOOR - 84, 112, 16, BRICK_L, OUT, 4, rx=3)]
    for k, (dx, dy) in enumerate([(-110, -120), (-70, -190), (-10, -220), (60, -190), (110, -110),
                                  (-130, -50), (130, -40)]):
        d = "M%d %d Q%d %d %d %d" % (x, FLOOR - 84, x + dx * 0.4, FLOOR - 84 + dy * 0.9,
                                     x + dx, FLOOR - 84 + dy)
        out += [path(d, "none", "#3E4A2E", 12), path(d, "none", "#6B7B4A", 6)]
    return out


def bg_p1():
    p = "p1"
    body = shell(p)
    body += wall_dressing() + floor_lamp(930) + cabinet() + sideboard() + potted_fern()
    # a small round rug in front of the cabinet
    body += [ellipse(700, 980, 300, 52, "#7E2F21", OUT, 4), ellipse(700, 980, 250, 40, BRICK),
             ellipse(700, 980, 180, 28, "none", FIRE, 3, op=0.7),
             ellipse(700, 980, 90, 14, EMBER)]
    return doc(W, H, body, shell_defs(p),
               "Room 3, camera point 1: the music corner (silent music cabinet with an empty "
               "disc tray, closed sideboard).")


# ------------------------------------------------------------------ object pictures


def obj_lp_playing():
    # 360 x 640 around the cabinet's centre: bg x = sprite x + 430, bg y = sprite y + 400
    w, h = 360, 640
    ox, oy = 430, 400
    X = lambda x: x - ox
    Y = lambda y: y - oy
    body = [
        # the disc on the platter, spinning
        ellipse(X(550), Y(526), 60, 12, "#141010", OUT, 3),
        ellipse(X(550), Y(525), 46, 9, "none", "#3A3434", 2),
        ellipse(X(550), Y(525), 32, 6, "none", "#3A3434", 2),
        ellipse(X(550), Y(525), 13, 3.5, "#C0392B"),
        path("M%d %d q20 -6 40 -2" % (X(506), Y(521)), "none", "#FFFFFF", 2, op=0.6),
        # tone arm lowered onto the disc
        circle(X(628), Y(524), 9, BRASS, OUT, 3),
        path("M%d %d L%d %d L%d %d" % (X(628), Y(524), X(610), Y(506), X(576), Y(520)), "none", OUT, 7),
        path("M%d %d L%d %d L%d %d" % (X(628), Y(524), X(610), Y(506), X(576), Y(520)), "none",
             BRASS_L, 3),
        # warm glow from the grille and a lit dial
        rect(X(492), Y(672), 236, 166, FIRE, op=0.18, rx=6),
        circle(X(610), Y(720), 10, "#FFE2A8", op=0.9),
        # spin marks
        path("M%d %d q-14 8 0 16" % (X(478), Y(518)), "none", PARCH, 3),
        path("M%d %d q14 8 0 16" % (X(660), Y(518)), "none", PARCH, 3),
    ]
    # music notes rising
    notes = [(X(520), Y(470), 1.0, -12), (X(600), Y(440), 1.2, 8), (X(560), Y(400), 0.9, -6),
             (X(660), Y(420), 1.0, 14), (X(500), Y(420), 0.8, 4)]
    for (x, y, s, rot) in notes:
        n = [ellipse(0, 0, 11 * s, 8 * s, OUT, op=None),
             line(9 * s, -2 * s, 9 * s, -36 * s, OUT, 4 * s),
             path("M%s %s q14 4 12 20" % (f(9 * s), f(-36 * s)), "none", OUT, 4 * s),
             ellipse(-2, -2, 4 * s, 2.5 * s, "#8A7060")]
        body.append(g(n, "translate(%s %s) rotate(%s)" % (f(float(x)), f(float(y)), rot)))
    body += [path("M%d %d q40 -40 80 -10 q40 30 80 -20" % (X(470), Y(470)), "none", FIRE, 3,
                  op=0.7, dash="4 10")]
    return doc(w, h, body, comment="The music cabinet playing: the disc spins, notes rise.")


def obj_mouse_on_cabinet():
    # the grey mouse sitting on the cabinet top; 110 x 80 around view (-2.6, 0.2)
    w, h = 110, 80
    body = [ellipse(55, 74, 40, 5, OUT, op=0.3),
            path("M24 74 Q14 44 42 34 Q70 26 86 50 Q96 66 88 74 Z", "#8D8784", OUT, 3),
            path("M88 72 q18 2 18 -16 q0 -12 -8 -18", "none", "#C9A9A0", 3),
            ellipse(40, 70, 8, 4, "#B8B1AD", OUT, 2)]
    body += [g(mouse_head(0, 0, 0.72), "translate(34 36)")]
    return doc(w, h, body, comment="The wary mouse on top of the music cabinet.")


def obj_book_closed():
    w, h = 120, 70
    body = [ellipse(60, 62, 56, 6, OUT, op=0.3),
            path("M8 40 L20 16 H112 L100 40 Z", "#7E2F21", OUT, 4),
            path("M8 40 H100 V58 H8 Z", PARCH, OUT, 4),
            path("M100 40 L112 16 V34 L100 58 Z", "#6B261A", OUT, 4),
            line(12, 46, 96, 46, "#D9BE8C", 2), line(12, 52, 96, 52, "#D9BE8C", 2),
            path("M30 28 H90", "none", BRASS, 3),
            path("M44 22 L40 34 M76 22 L72 34", "none", BRASS, 2)]
    return doc(w, h, body, comment="The heavy book lying closed on the sideboard.")


def obj_book_open():
    w, h = 200, 80
    body = [ellipse(100, 72, 94, 7, OUT, op=0.3),
            path("M8 56 L24 22 H100 V62 H14 Z", PARCH, OUT, 4),
            path("M192 56 L176 22 H100 V62 H186 Z", PARCH, OUT, 4),
            path("M6 56 H100 V70 H6 Z", "#7E2F21", OUT, 3),
            path("M194 56 H100 V70 H194 Z", "#7E2F21", OUT, 3),
            # the hollow cut into the pages, across the spine
            path("M56 30 H144 L150 54 H50 Z", "#3A241B", OUT, 3),
            path("M58 34 H142 L144 40 H56 Z", "#24170F"),
            line(100, 22, 100, 30, OUT, 3)]
    for y in (30, 38, 46):
        body += [line(28, y, 50, y, "#C9B08F", 2), line(150, y, 174, y, "#C9B08F", 2)]
    return doc(w, h, body, comment="The book opened: its pages hollowed out.")


def obj_sideboard_open():
    # 600 x 240 around the doors; bg x = sprite x + 1060, bg y = sprite y + 660
    w, h = 600, 240
    ox, oy = 1060, 660
    X = lambda x: x - ox
    Y = lambda y: y - oy
    body = [rect(X(1160), Y(672), 400, 194, "#3A2319", OUT, 4),
            rect(X(1160), Y(672), 400, 30, "#2A1810"),
            # shelf
            rect(X(1164), Y(774), 392, 14, "#6F432D", OUT, 3),
            line(X(1360), Y(676), X(1360), Y(862), "#2A1810", 6),
            # things inside: stacked plates and a jar on the left, a tin on the right
            ellipse(X(1220), Y(770), 40, 6, "#E7D8BE", OUT, 2), ellipse(X(1220), Y(762), 40, 6, "#E7D8BE", OUT, 2),
            ellipse(X(1220), Y(754), 40, 6, "#F3E6CE", OUT, 2),
            rect(X(1280), Y(726), 34, 48, "#8EA89A", OUT, 3, rx=5, op=0.9),
            rect(X(1278), Y(720), 38, 10, BRASS, OUT, 2, rx=2),
            rect(X(1470), Y(806), 60, 56, "#7E2F21", OUT, 3, rx=4),
            rect(X(1470), Y(818), 60, 12, BRASS, op=0.8),
            rect(X(1200), Y(820), 90, 40, "#5E3826", OUT, 3, rx=3),
            # the doors swung open, seen edge-on
            poly([(X(1160), Y(672)), (X(1160), Y(866)), (X(1078), Y(886)), (X(1078), Y(656))],
                 "#74472F", OUT, 4),
            poly([(X(1150), Y(690)), (X(1150), Y(848)), (X(1092), Y(864)), (X(1092), Y(676))],
                 "#6A3F2A"),
            poly([(X(1560), Y(672)), (X(1560), Y(866)), (X(1642), Y(886)), (X(1642), Y(656))],
                 "#74472F", OUT, 4),
            poly([(X(1570), Y(690)), (X(1570), Y(848)), (X(1628), Y(864)), (X(1628), Y(676))],
                 "#6A3F2A"),
            circle(X(1098), Y(770), 6, BRASS, OUT, 2), circle(X(1622), Y(770), 6, BRASS, OUT, 2)]
    return doc(w, h, body, comment="The sideboard with its doors open.")


def register(add):
    add("rooms/Room_003/bg_p1.svg", bg_p1)
    add("rooms/Room_003/obj_Lp.svg", obj_lp_playing)
    add("rooms/Room_003/obj_Mouse.svg", obj_mouse_on_cabinet)
    add("rooms/Room_003/obj_Book.svg", obj_book_closed)
    add("rooms/Room_003/obj_Book__Book_open.svg", obj_book_open)
    add("rooms/Room_003/obj_Sideboard.svg", obj_sideboard_open)
