"""Room 11's items: their looks lying in the room and their inventory pictures."""
from svg import *
from glyphs import number
from layout import P0, P1, P2


def claw_shape():
    # 240 x 90: a steel nail puller, a forked claw at the right end
    return [rect(14, 36, 170, 22, IRON, rx=10, sw=5),
            line(26, 41, 176, 41, sw=4, stroke=IRON_L),
            rect(14, 34, 46, 26, ALARM, rx=10, sw=5),
            path("M180 34 C206 30 220 16 232 6 L236 24 C224 36 214 44 206 47 "
                 "C214 50 224 58 236 70 L232 86 C220 76 206 64 180 60 Z", fill=IRON_L, sw=5),
            path("M206 47 L236 47", sw=5)]


def nail_shape():
    # 90 x 240: a thick iron nail, head up
    return [rect(10, 8, 70, 20, IRON, rx=6, sw=5),
            path("M32 28 L58 28 L56 190 L45 232 L34 190 Z", fill=IRON_L, sw=5),
            line(40, 34, 40, 186, sw=4, stroke="#C9C4BE")]


def wire_shape():
    # 200 x 160: a coil of copper wire, a loose end
    items = [ellipse(100, 86, 80, 56, COPPER_D, sw=5)]
    for i in range(6):
        items.append(ellipse(100, 86, 80 - i * 9, 56 - i * 7, "none", sw=6, stroke=COPPER_L if i % 2 else COPPER))
    items.append(ellipse(100, 86, 26, 16, WARM, sw=4))
    items.append(path("M176 74 C196 50 186 24 160 18", sw=6, stroke=COPPER))
    items.append(path("M176 74 C196 50 186 24 160 18", sw=2, stroke=COPPER_L))
    return items


def coil_shape():
    # 240 x 120: the nail lying, wound tightly with copper wire, two loose ends
    items = [rect(6, 38, 20, 56, IRON, rx=5, sw=5),
             path("M26 52 L196 54 L232 66 L196 78 L26 80 Z", fill=IRON_L, sw=5)]
    for x in range(44, 186, 12):
        items.append(rect(x, 46, 10, 40, COPPER, rx=4, sw=3))
        items.append(line(x + 3, 50, x + 3, 80, sw=2, stroke=COPPER_L))
    items.append(path("M46 48 C40 20 60 8 76 14", sw=5, stroke=COPPER_D))
    items.append(path("M182 48 C188 20 168 8 152 14", sw=5, stroke=COPPER_D))
    return items


def battery_shape():
    # 160 x 180: a big square lantern battery with two spring terminals
    return [rect(14, 40, 132, 130, BLUE_D, rx=10, sw=5),
            rect(14, 40, 132, 44, AMBER, rx=10, sw=5),
            rect(14, 70, 132, 14, AMBER),
            line(14, 84, 146, 84, sw=5),
            path("M38 40 L38 24 M30 24 C34 14 42 14 46 24 C50 14 58 14 62 24", sw=5),
            path("M110 40 L110 22 M100 22 L120 22", sw=6),
            path("M70 112 L70 136 M58 124 L82 124", sw=6, stroke=WARM),
            path("M106 124 L128 124", sw=6, stroke=WARM)]


def magnet_shape():
    # 260 x 200: the wound nail wired to the battery, a tiny spark at its tip
    items = [group(battery_shape(), transform="translate(0 40) scale(0.9)")]
    items.append(group(coil_shape(), transform="translate(110 96) scale(0.62)"))
    items.append(path("M34 62 C30 20 110 30 140 124", sw=6, stroke=COPPER_D))
    items.append(path("M99 60 C110 30 210 40 224 124", sw=6, stroke=COPPER_D))
    items.append(poly([(262, 120), (250, 104), (270, 108), (262, 88), (252, 126)], AMBER_L, sw=3))
    items.append(circle(258, 136, 5, AMBER_L))
    return items


def key_shape():
    # 240 x 120: a small iron key with a paper tag marked 11
    items = [circle(48, 56, 30, IRON, sw=5), circle(48, 56, 12, WARM_L, sw=4),
             rect(76, 48, 120, 16, IRON, rx=4, sw=5),
             path("M150 64 L150 86 L164 86 L164 64 M176 64 L176 80 L190 80 L190 64", fill=IRON, sw=5),
             line(82, 52, 190, 52, sw=3, stroke=IRON_L),
             path("M22 40 C10 30 8 18 14 10", sw=3),
             rect(2, 84, 64, 34, WARM_L, rx=5, sw=4, transform="rotate(-8 34 100)")]
    items += [group(number("11", 16, 90, 12, 22, OUT, 5, gap=10), transform="rotate(-8 34 100)")]
    return items


def hammer_shape():
    # 240 x 110: a heavy steel hammer, wooden grip
    return [rect(10, 48, 170, 22, WOOD_L, rx=10, sw=5),
            line(22, 53, 170, 53, sw=3, stroke=WARM, opacity=0.6),
            path("M160 14 L228 14 L232 22 L232 96 L228 104 L160 104 Z", fill=IRON, sw=5),
            rect(166, 20, 14, 78, IRON_L, rx=4),
            rect(214, 22, 18, 74, IRON_D)]


def card_shape(fill, light, dark):
    # 200 x 130: an access card with a gold chip and a stripe
    return [rect(8, 8, 184, 114, fill, rx=14, sw=5),
            rect(8, 88, 184, 16, dark),
            rect(24, 30, 44, 34, AMBER, rx=6, sw=3),
            path("M24 47 L68 47 M46 30 L46 64", sw=2, stroke=AMBER_D),
            circle(148, 46, 22, "none", sw=5, stroke=light),
            circle(148, 46, 10, light)]


def log_shape():
    # 160 x 120: a folded page of the shift log lying in the drawer
    items = [poly([(10, 16), (146, 8), (152, 110), (16, 116)], WARM_L, sw=5)]
    for i in range(4):
        y = 34 + i * 20
        items.append(line(26, y, 140, y - 4, sw=3, stroke=BRONZE_L))
    items.append(rect(26, 20, 14, 10, ALARM, opacity=0.7))
    return items


def note_page():
    # 820 x 560: the guard's shift log, four ticked rounds with their pictures
    w, h = 820, 560
    items = [rect(14, 14, w - 20, h - 20, OUT, rx=10, opacity=0.25),
             rect(6, 6, w - 20, h - 20, WARM_L, rx=10, sw=6),
             rect(6, 6, w - 20, 64, ALARM, rx=10, sw=6),
             rect(6, 50, w - 20, 20, ALARM),
             line(6, 70, w - 14, 70, sw=6)]
    # holes of the clipboard
    for x in (200, 400, 600):
        items.append(circle(x, 38, 12, WARM_L, sw=4))
    items.append(line(150, 70, 150, h - 14, sw=3, stroke=ALARM_L))
    for r in range(4):
        y = 90 + r * 112
        items.append(line(6, y + 112, w - 14, y + 112, sw=3, stroke=BRONZE_L))
        # a clock face standing for the round's time
        items.append(circle(80, y + 56, 32, WARM, sw=4))
        # the hour hand moves on round by round
        import math
        a = math.radians(60 + 40 * r)
        items.append(path("M80 %d L80 %d L%s %s" % (y + 34, y + 56, f(80 + 18 * math.sin(a)), f(y + 56 - 18 * math.cos(a))), sw=4))
        # the tick box
        items.append(rect(640, y + 26, 60, 60, WARM_L, rx=6, sw=5))
        items.append(path("M650 %d L668 %d L694 %d" % (y + 56, y + 76, y + 30), sw=8, stroke=ALARM))
        items.append(group(round_picture(r), transform="translate(230 %d)" % (y + 8)))
        # dotted line from the picture to the box
        items.append(line(420, y + 56, 620, y + 56, sw=4, stroke=BRONZE_L, stroke_dasharray="4 14"))
    return svg(w, h, items)


def round_picture(r):
    """The four things of the rounds (trophy, vase, fireplace, clock), 150 x 96 each."""
    if r == 0:
        return [path("M48 8 L102 8 L98 40 C96 56 84 62 75 62 C66 62 54 56 52 40 Z", fill=AMBER, sw=4),
                path("M50 16 C30 16 30 40 54 42 M100 16 C120 16 120 40 96 42", sw=4),
                rect(68, 62, 14, 14, AMBER_D, sw=4), rect(54, 76, 42, 14, WOOD, rx=3, sw=4)]
    if r == 1:
        return [path("M62 6 L88 6 L86 18 C110 30 112 62 96 80 L94 90 L56 90 L54 80 C38 62 40 30 64 18 Z",
                     fill=PLASTER_L, sw=4),
                path("M52 48 C66 40 84 56 98 48", sw=4, stroke=BLUE),
                circle(75, 64, 6, BLUE)]
    if r == 2:
        return [rect(24, 6, 102, 86, BRONZE_L, sw=4), rect(46, 30, 58, 62, OUT),
                path("M56 92 C50 74 62 66 66 52 C72 66 78 60 80 44 C92 60 100 76 94 92 Z", fill=ALARM_L, sw=3),
                path("M66 92 C64 80 72 76 74 68 C80 78 86 82 84 92 Z", fill=AMBER_L),
                rect(16, 2, 118, 12, WOOD, rx=3, sw=4)]
    return [circle(75, 48, 40, WARM, sw=5), circle(75, 48, 32, "none", sw=2, stroke=BRONZE),
            path("M75 48 L75 24 M75 48 L92 58", sw=5), circle(75, 48, 5, OUT),
            line(75, 88, 75, 94, sw=5)]


def fit(w, h, box_w, box_h, shapes, rotate=0):
    s = min(w / box_w, h / box_h)
    tx, ty = (w - box_w * s) / 2, (h - box_h * s) / 2
    tr = "translate(%s %s) scale(%s)" % (f(tx), f(ty), f(s))
    if rotate:
        tr = "rotate(%d %s %s) " % (rotate, f(w / 2), f(h / 2)) + tr
    return group(shapes, transform=tr)


def small(name, table, box_w, box_h, shapes, rotate=0, scale=1.0):
    w, h = int(table[name][2] * 100 * scale), int(table[name][3] * 100 * scale)
    return svg(w, h, [fit(w, h, box_w, box_h, shapes, rotate)])


def picture(box_w, box_h, shapes, rotate=0):
    # a 400 x 400 inventory picture with a soft shadow, a margin round the shape
    return svg(400, 400, [ellipse(200, 335, 140, 22, OUT, opacity=0.12),
                          group([fit(320, 320, box_w, box_h, shapes, rotate)], transform="translate(40 40)")])


def room_objects():
    return {
        "obj_Claw": small("Claw", P1, 240, 90, claw_shape(), scale=1.2),
        "obj_ShiftLog": small("ShiftLog", P1, 160, 120, log_shape(), scale=1.1),
        "obj_BlueCard": small("BlueCard", P2, 200, 130, card_shape(BLUE, BLUE_L, BLUE_D)),
        "obj_RedCard": small("RedCard", P0, 200, 130, card_shape(RED, RED_L, RED_D)),
        "obj_Hammer": small("Hammer", P2, 240, 110, hammer_shape(), scale=1.1),
        "obj_Battery": small("Battery", P2, 160, 180, battery_shape()),
        "obj_CopperWire": small("CopperWire", P2, 200, 160, wire_shape()),
        # the nail driven into the post: only its head and a bit of the shank stand out
        "obj_Item_nail": svg(50, 50, [rect(16, 22, 30, 8, IRON_L, sw=3), rect(8, 10, 12, 32, IRON, rx=3, sw=3),
                                      circle(25, 26, 20, AMBER_L, opacity=0.25)]),
    }


def item_pictures():
    return [
        ("00", picture(240, 90, claw_shape(), rotate=-30)),
        ("01", picture(90, 240, nail_shape(), rotate=30)),
        ("02", picture(200, 160, wire_shape())),
        ("03", picture(240, 120, coil_shape(), rotate=-20)),
        ("04", picture(160, 180, battery_shape())),
        ("05", picture(275, 210, magnet_shape())),
        ("06", picture(240, 120, key_shape(), rotate=-15)),
        ("07", picture(240, 110, hammer_shape(), rotate=-30)),
        ("08", picture(200, 130, card_shape(BLUE, BLUE_L, BLUE_D), rotate=-10)),
        ("09", picture(200, 130, card_shape(RED, RED_L, RED_D), rotate=-10)),
        ("10", picture(160, 120, log_shape(), rotate=-6)),
    ]
