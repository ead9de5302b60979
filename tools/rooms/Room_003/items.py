# The room's eight item pictures (256 x 256, for the inventory and the acquired display),
# the small pictures of the item objects lying in the room, and the mouse sketch note.
from svg import *
from glyphs import text_path

S = 256


def hammer():
    return [ellipse(128, 222, 90, 12, OUT, op=0.25),
            g([rect(-14, -20, 28, 170, "#A8714F", OUT, 6, rx=10),
               line(-4, 0, -4, 136, "#C48E66", 4), line(6, 30, 6, 110, "#8A5A3E", 3),
               rect(-16, 100, 32, 8, "#7A4A32", op=0.7), rect(-16, 120, 32, 6, "#7A4A32", op=0.6),
               rect(-58, -66, 116, 52, IRON, OUT, 6, rx=6),
               rect(-58, -66, 116, 13, IRON_L, rx=6),
               path("M-58 -64 h-16 l-8 12 v24 l8 12 h16 z", IRON_D, OUT, 5),
               path("M58 -58 q30 6 38 28 q-24 -8 -38 -8 z", IRON, OUT, 5)],
              "translate(132 124) rotate(-35) scale(0.86)")]


def capsule():
    return [ellipse(128, 214, 70, 12, OUT, op=0.25),
            ellipse(128, 128, 84, 74, "#D6EEF2", OUT, 6, op=0.95),
            ellipse(128, 146, 70, 52, "#8EC5D6", op=0.85),
            path("M58 140 q70 26 140 0 q-10 40 -70 48 q-60 -8 -70 -48 z", "#6FAFC4", op=0.6),
            ellipse(100, 96, 26, 14, "#FFFFFF", op=0.7),
            circle(160, 88, 6, "#FFFFFF", op=0.8),
            # the little drop printed on it
            path("M150 130 q-16 22 0 30 q16 -8 0 -30 z", "#3F7F98", OUT, 3)]


def disc():
    out = [ellipse(128, 222, 86, 12, OUT, op=0.25),
           circle(128, 124, 96, "#1A1414", OUT, 6)]
    for r in (84, 72, 60, 48):
        out.append(circle(128, 124, r, "none", "#3A3232", 3))
    out += [path("M60 70 A96 96 0 0 1 128 28", "none", "#FFFFFF", 6, op=0.45),
            path("M196 178 A96 96 0 0 1 150 214", "none", "#FFFFFF", 5, op=0.3),
            circle(128, 124, 34, "#C0392B", OUT, 4), circle(128, 124, 22, "none", "#E8A79C", 3),
            circle(128, 124, 7, PARCH, OUT, 3)]
    return out


def cheese():
    return [ellipse(128, 210, 96, 14, OUT, op=0.25),
            # waxed paper beneath
            path("M30 180 L70 120 L226 130 L214 196 Z", "#F3E6CE", OUT, 5),
            path("M40 176 l20 -30 M200 190 l8 -40", "none", "#D9C8B0", 3),
            # the wedge
            path("M52 168 L196 108 L214 170 Z", "#F2C94C", OUT, 6),
            path("M52 168 L196 108 L196 60 L56 126 Z", "#F7DA7A", OUT, 6),
            path("M196 60 L214 122 L214 170 L196 108 Z", "#E0B43A", OUT, 6),
            circle(110, 120, 9, "#E0B43A"), circle(150, 104, 7, "#E0B43A"), circle(130, 146, 8, "#E0B43A"),
            circle(176, 150, 6, "#C99A2A"), circle(90, 150, 6, "#C99A2A")]


def film():
    out = [ellipse(128, 216, 92, 12, OUT, op=0.25),
           # the strip unwinding from the reel
           path("M150 120 Q200 150 210 200 Q150 210 90 196", "none", OUT, 46),
           path("M150 120 Q200 150 210 200 Q150 210 90 196", "none", "#8A5A2E", 38),
           path("M150 120 Q200 150 210 200 Q150 210 90 196", "none", "#C2863F", 6, dash="8 8"),
           path("M116 202 l-12 -10 l-8 10 l-10 -8", "none", "#6B3F20", 4),
           circle(110, 110, 78, "#5E3826", OUT, 6),
           circle(110, 110, 60, "#8A5A2E", OUT, 4),
           circle(110, 110, 48, "none", "#C2863F", 4, op=0.7),
           circle(110, 110, 22, BRASS, OUT, 5), circle(110, 110, 8, OUT)]
    for a in range(0, 360, 60):
        import math
        x = 110 + 36 * math.cos(math.radians(a))
        y = 110 + 36 * math.sin(math.radians(a))
        out.append(circle(x, y, 7, "#3F2418"))
    return out


def lighter():
    return [ellipse(128, 226, 66, 10, OUT, op=0.25),
            rect(76, 112, 104, 110, BRASS, OUT, 6, rx=12),
            rect(84, 120, 20, 94, BRASS_L, rx=6, op=0.8),
            line(76, 136, 180, 136, BRASS_D, 4),
            # hinged lid, flipped open, wheel and wick
            path("M180 112 L210 60 L232 70 L200 120 Z", BRASS, OUT, 6),
            rect(96, 78, 56, 36, "#B8B1AD", OUT, 5, rx=4),
            circle(140, 74, 14, IRON, OUT, 5),
            line(132, 66, 148, 82, IRON_D, 3),
            rect(106, 86, 16, 22, "#D9C8B0", OUT, 3, rx=3)]


def clover_key():
    out = [ellipse(128, 226, 94, 10, OUT, op=0.25)]
    key = []
    # four heart-shaped leaves meeting at the bow's centre
    heart = "M0 0 C-8 -8 -34 -20 -30 -40 C-27 -54 -8 -56 0 -42 C8 -56 27 -54 30 -40 C34 -20 8 -8 0 0 Z"
    for rot in (0, 90, 180, 270):
        key.append(g([path(heart, BRASS, OUT, 5), path("M0 -8 L0 -36", "none", BRASS_D, 3)],
                     "rotate(%d)" % (rot + 45)))
    key += [circle(0, 0, 17, BRASS_D, OUT, 4)]
    d, _ = text_path("3", 0, 11, 30, kind="sans-bold", face=1)
    key.append(path(d, PARCH))
    # shaft and bit
    key += [rect(-7, 44, 14, 112, BRASS, OUT, 5, rx=5),
            line(-1, 52, -1, 146, BRASS_L, 3),
            path("M7 122 h26 v12 h-10 v12 h16 v10 h-32 z", BRASS, OUT, 5)]
    out.append(g(key, "translate(104 96) rotate(-40)"))
    return out


def note_icon():
    return [ellipse(128, 222, 96, 10, OUT, op=0.25),
            g([rect(-96, -70, 192, 140, "#F1E2C6", OUT, 5, rx=4),
               rect(-96, -70, 192, 140, "none", "#D9C8B0", 2, rx=4),
               path("M70 -70 l26 26 v-26 z", "#D9C8B0", OUT, 3)] + sketch_lines(0.42, -96, -70),
              "translate(128 120) rotate(-6)")]


def sketch_lines(s, ox, oy):
    """The mouse sketch drawn in pencil, in a 460 x 330 frame scaled by s, at ox, oy."""
    P = "#5E5550"

    def X(x):
        return f(float(ox + x * s))

    def Y(y):
        return f(float(oy + y * s))

    def pt(x, y):
        return "%s %s" % (X(x), Y(y))

    w = max(2.0, 5 * s)
    out = []
    # floor and skirting
    out.append(path("M%s L%s" % (pt(14, 276), pt(446, 276)), "none", P, w))
    out.append(path("M%s L%s" % (pt(14, 254), pt(300, 254)), "none", P, w * 0.6))
    # the music cabinet on the left, notes rising from it
    out += [path("M%s H%s V%s H%s Z" % (pt(26, 130), X(126), Y(276), X(26)), "none", P, w),
            path("M%s H%s V%s H%s Z" % (pt(40, 170), X(112), Y(256), X(40)), "none", P, w * 0.6),
            path("M%s Q%s %s" % (pt(36, 128), pt(76, 112), pt(116, 128)), "none", P, w * 0.8)]
    for (x, y) in [(50, 96), (86, 70), (118, 94)]:
        out += [ellipse(float(X(x)), float(Y(y)), 9 * s, 7 * s, P),
                path("M%s L%s" % (pt(x + 8, y), pt(x + 8, y - 30)), "none", P, w * 0.7),
                path("M%s q%s %s %s %s" % (pt(x + 8, y - 30), f(10 * s), f(4 * s), f(10 * s), f(16 * s)),
                     "none", P, w * 0.6)]
    # the dotted run from the cabinet to the hole
    out.append(path("M%s Q%s %s" % (pt(132, 262), pt(220, 214), pt(304, 262)), "none", P, w * 0.7,
                    dash="%s %s" % (f(9 * s), f(9 * s))))
    # the mouse, running right: body, head, ear, tail, legs, fright marks
    out += [ellipse(float(X(214)), float(Y(222)), 30 * s, 17 * s, "none", P, w),
            circle(float(X(246)), float(Y(214)), 12 * s, "none", P, w),
            circle(float(X(240)), float(Y(200)), 8 * s, "none", P, w * 0.8),
            circle(float(X(250)), float(Y(212)), 2.2 * s, P),
            path("M%s C%s %s %s" % (pt(185, 224), pt(160, 214), pt(158, 236), pt(150, 230)), "none", P, w * 0.8),
            path("M%s l%s %s M%s l%s %s" % (pt(200, 236), f(-8 * s), f(12 * s), pt(226, 236), f(8 * s), f(12 * s)),
                 "none", P, w * 0.7),
            path("M%s l%s %s M%s l%s %s M%s l%s %s" % (
                pt(182, 196), f(-12 * s), f(-10 * s), pt(196, 188), f(-6 * s), f(-14 * s),
                pt(170, 210), f(-16 * s), f(-4 * s)), "none", P, w * 0.6)]
    # the hole in the skirting, a fireplace beside it
    out += [path("M%s V%s Q%s %s Q%s %s V%s Z" % (pt(304, 276), Y(256), pt(304, 232), pt(326, 232),
                                                 pt(348, 232), pt(348, 256), Y(276)), "#8C8480", P, w),
            path("M%s H%s V%s H%s Z" % (pt(366, 124), X(448), Y(276), X(366)), "none", P, w),
            path("M%s Q%s %s" % (pt(382, 276), pt(407, 170), pt(432, 276)), "none", P, w * 0.8),
            path("M%s L%s" % (pt(356, 120), pt(456, 120)), "none", P, w)]
    # a wedge of cheese with an arrow into the hole
    out += [path("M%s L%s L%s Z" % (pt(238, 312), pt(290, 292), pt(290, 316)), "none", P, w * 0.8),
            circle(float(X(268)), float(Y(306)), 3.5 * s, P), circle(float(X(280)), float(Y(300)), 2.5 * s, P),
            path("M%s Q%s %s" % (pt(294, 302), pt(322, 298), pt(326, 282)), "none", P, w * 0.8),
            path("M%s l%s %s l%s %s" % (pt(316, 288), f(10 * s), f(-12 * s), f(8 * s), f(14 * s)), "none", P,
                 w * 0.8)]
    return out


def note_full():
    w, h = 820, 560
    body = [rect(8, 14, w - 16, h - 20, OUT, op=0.25, rx=10),
            rect(4, 4, w - 16, h - 16, "#F1E2C6", OUT, 6, rx=10),
            rect(24, 24, w - 56, h - 56, "none", "#D9C8B0", 3, rx=6),
            path("M%d 4 l56 56 v-56 z" % (w - 72), "#D9C8B0", OUT, 4),
            # a torn corner and a smudge
            path("M4 %d l40 0 l-12 -18 l-28 -6 z" % (h - 12), "#E4D2B2", op=0.9),
            ellipse(620, 420, 60, 20, "#8C8480", op=0.15)]
    body += sketch_lines(1.6, 40, 10)
    return doc(w, h, body, comment="The pencil sketch from behind the brick: music scares the "
                                    "mouse home, cheese goes into its hole.")


ITEMS = [("00", "item_hammer", hammer), ("01", "item_water_capsule_na", capsule),
         ("02", "item_cd", disc), ("03", "item_cheese", cheese), ("04", "item_film", film),
         ("05", "item_lighter", lighter), ("06", "four_key_03", clover_key),
         ("07", "item_note_01", note_icon)]

# Item objects in the room: (object name, item picture, size in px, rotation)
IN_ROOM = [("FilmStrip", film, 80, 0), ("CloverKey3", clover_key, 80, 0),
           ("Lighter", lighter, 56, 0), ("Capsule", capsule, 56, 0), ("Cheese", cheese, 76, 0),
           ("Disc", disc, 64, 0), ("MouseNote", note_icon, 70, 0), ("Hammer", hammer, 110, -55)]


def item_doc(fn, name):
    return doc(S, S, fn(), comment="Item picture: %s." % name)


def in_room_doc(fn, size, rot, name):
    k = size / S
    parts = fn()
    if rot:
        parts = parts[1:]
    body = [g(parts, "translate(%s %s) rotate(%d) scale(%s) translate(-128 -128)" % (
        f(size / 2), f(size / 2), rot, f(k)))]
    return doc(size, size, body, comment="%s lying in the room." % name)


def register(add):
    for nn, name, fn in ITEMS:
        add("items/Room_003/%s.svg" % nn, (lambda fn=fn, name=name: item_doc(fn, name)))
    for name, fn, size, rot in IN_ROOM:
        add("rooms/Room_003/obj_%s.svg" % name,
            (lambda fn=fn, size=size, rot=rot, name=name: in_room_doc(fn, size, rot, name)))
    add("rooms/Room_003/notes/07_item_note_01.svg", note_full)
