"""Room 10's items: their looks lying in the room and their inventory pictures."""
from svg import *
import math
from layout import P0, P1, P2


def cane_shape():
    # 100 x 300: a dark walking cane, a hooked handle at the top, a brass ferrule
    return [path("M50 290 L50 70 C50 20 88 14 88 46 C88 62 74 66 70 58", sw=30, stroke=OUT),
            path("M50 290 L50 70 C50 20 88 14 88 46 C88 62 74 66 70 58", sw=20, stroke=LEATHER),
            path("M46 280 L46 74 C46 40 60 28 74 30", sw=4, stroke=LEATHER_L),
            rect(40, 268, 20, 26, BRASS, rx=4, sw=4),
            rect(40, 80, 20, 12, BRASS, rx=3, sw=4)]


def pda_shape():
    # 160 x 220: a small old PDA, green screen, four buttons, a stylus
    items = [rect(10, 10, 140, 200, IRON_L, rx=18, sw=5),
             rect(22, 24, 116, 110, SCREEN, rx=6, sw=4),
             rect(28, 30, 104, 6, SCREEN_L, opacity=0.35)]
    for i, y in enumerate((46, 62, 78, 94, 110)):
        items.append(rect(34, y, 40 + (i * 13) % 30, 6, SCREEN_L, opacity=0.8))
        items.append(circle(110, y + 3, 4, SCREEN_L, opacity=0.8))
    for x in (40, 68, 96, 124):
        items.append(circle(x - 4, 168, 9, IRON, sw=3))
    items += [rect(60, 146, 40, 8, IRON, rx=4), rect(146, 40, 8, 120, BRASS, rx=4, sw=3)]
    return items


def note_page_shape():
    # 200 x 260: a notebook page with ruled lines and a singed corner
    items = [path("M16 12 L184 12 L184 200 C170 214 168 236 150 248 L16 248 Z", fill=PAPER, sw=5),
             path("M184 200 C170 214 168 236 150 248 L160 222 Z", fill=EMBER_D, sw=3),
             path("M172 206 C162 220 160 232 152 242", sw=5, stroke=OUT, opacity=0.6),
             line(40, 12, 40, 248, sw=3, stroke=EMBER_L)]
    for y in range(44, 236, 24):
        items.append(line(50, y, 170 if y < 190 else 150, y, sw=3, stroke=PAPER_D))
    for i, y in enumerate(range(40, 200, 24)):
        items.append(path("M54 %d q10 -8 20 0 t20 0 t20 0 t20 0%s" % (y, " t20 0" if i % 2 else ""), sw=3, stroke=SMOKE))
    return items


def lamp_card_shape():
    # 240 x 160: a card with a little wheel-and-lamp diagram
    return [rect(8, 8, 224, 144, PAPER_L, rx=10, sw=5),
            rect(30, 30, 44, 56, PAPER, rx=6, sw=4), rect(94, 40, 36, 36, PAPER, rx=4, sw=4),
            circle(160, 58, 16, GREEN, sw=4), circle(200, 58, 16, YELLOW, sw=4),
            rect(30, 104, 180, 8, PAPER_D, rx=4), rect(30, 122, 120, 8, PAPER_D, rx=4),
            path("M44 44 L60 44 L50 72", sw=5, stroke=OUT), path("M104 48 L120 48 L110 70", sw=5, stroke=OUT)]


def magnet_shape():
    # 160 x 160: a red horseshoe magnet with steel tips
    return [path("M36 150 L36 74 A44 44 0 0 1 124 74 L124 150", sw=46, stroke=OUT),
            path("M36 150 L36 74 A44 44 0 0 1 124 74 L124 150", sw=36, stroke=RED),
            path("M26 124 L26 76 A54 54 0 0 1 80 22", sw=5, stroke="#E2786A"),
            rect(18, 118, 36, 34, SMOKE_LL, sw=5), rect(106, 118, 36, 34, SMOKE_LL, sw=5)]


def wire_shape():
    # 180 x 160: a coil of thin strong wire with a loose end
    items = []
    for i in range(5):
        items.append(ellipse(90, 82 + i * 3, 66 - i * 4, 50 - i * 3, "none", sw=6, stroke=OUT))
        items.append(ellipse(90, 82 + i * 3, 66 - i * 4, 50 - i * 3, "none", sw=3, stroke=SMOKE_LL))
    items.append(path("M150 96 C168 110 172 134 150 150", sw=6, stroke=OUT))
    items.append(path("M150 96 C168 110 172 134 150 150", sw=3, stroke=SMOKE_LL))
    return items


def magnet_wire_shape():
    # 160 x 260: the magnet hanging from a length of wire
    items = [path("M80 10 C60 30 100 50 80 70 C60 90 100 100 80 120", sw=6, stroke=OUT),
             path("M80 10 C60 30 100 50 80 70 C60 90 100 100 80 120", sw=3, stroke=SMOKE_LL),
             ellipse(80, 16, 22, 10, "none", sw=5, stroke=SMOKE_LL)]
    items.append(group(magnet_shape(), transform="translate(20 114) scale(0.75) rotate(180 80 80)"))
    return items


def shaft_shape(rusty=True):
    # 260 x 60: a screwdriver shaft with a flat tip
    col = EMBER_D if rusty else SMOKE_LL
    items = [rect(10, 22, 220, 16, col, rx=4, sw=5),
             path("M230 22 L252 26 L252 34 L230 38 Z", fill=col, sw=5)]
    if rusty:
        for x, y in ((40, 26), (90, 32), (150, 25), (196, 31)):
            items.append(circle(x, y, 5, "#7A3410", opacity=0.8))
    else:
        items.append(line(20, 27, 220, 27, sw=3, stroke="#FFFFFF", opacity=0.6))
    return items


def handle_shape():
    # 160 x 80: a wooden screwdriver handle with an empty socket at the tip
    return [path("M14 20 C14 8 30 8 40 12 L120 22 L140 30 L140 50 L120 58 L40 68 C30 72 14 72 14 60 Z", fill=WOOD_L, sw=5),
            line(40, 30, 118, 34, sw=3, stroke=WOOD_D), line(40, 50, 118, 46, sw=3, stroke=WOOD_D),
            rect(136, 32, 16, 16, BRASS, rx=3, sw=4), circle(150, 40, 4, OUT)]


def screwdriver_shape():
    # 380 x 80: the shaft fitted into the handle
    return [group(handle_shape()), group(shaft_shape(True), transform="translate(140 10) scale(0.9)")]


def key_blank_shape():
    # 220 x 100: an uncut brass key blank
    return [circle(46, 50, 36, BRASS, sw=5), circle(46, 50, 14, PAPER_L, sw=4),
            rect(78, 40, 130, 22, BRASS, rx=4, sw=5), line(90, 46, 200, 46, sw=3, stroke=BRASS_L)]


def key_09_shape():
    # 220 x 100: a freshly filed brass key with a "9" scratched on its bow
    return [circle(46, 50, 36, BRASS, sw=5), circle(46, 50, 12, PAPER_L, sw=4),
            path("M78 40 L208 40 L208 62 L196 62 L196 76 L184 76 L184 62 L166 62 L166 80 L152 80 L152 62 L132 62 L132 72 L120 72 L120 62 L78 62 Z",
                 fill=BRASS_L, sw=5),
            path("M40 26 A8 8 0 1 1 41 36 M49 29 L47 44", sw=4, stroke=OUT)]


def wax_wire_shape(keyed=False):
    # 240 x 100: a stiff wire thickly coated in yellow beeswax (pressed into teeth if keyed)
    if keyed:
        teeth = ("M96 36 L210 36 L210 58 L198 58 L198 72 L186 72 L186 58 L168 58 L168 78 L154 78 "
                 "L154 58 L134 58 L134 70 L120 70 L120 58 L96 58 Z")
        return [path("M14 48 C40 40 70 56 96 47", sw=10, stroke=OUT),
                path("M14 48 C40 40 70 56 96 47", sw=5, stroke=SMOKE_LL),
                path(teeth, fill="#E8B938", sw=5),
                path("M102 42 L204 42", sw=4, stroke="#F7DC7A"),
                path("M14 48 C40 40 70 56 96 47", sw=16, stroke="#E8B938", opacity=0.5)]
    return [path("M14 60 C60 40 120 76 226 46", sw=30, stroke=OUT),
            path("M14 60 C60 40 120 76 226 46", sw=22, stroke="#E8B938"),
            path("M24 54 C64 38 120 70 216 42", sw=5, stroke="#F7DC7A"),
            path("M4 62 L14 60 M226 46 L236 43", sw=6, stroke=SMOKE_LL)]


def fire_ex_shape():
    # 120 x 240: a small red fire extinguisher with a black hose
    return [rect(24, 64, 72, 166, RED, rx=30, sw=5),
            rect(34, 80, 12, 130, "#E2685A", rx=6),
            rect(24, 120, 72, 50, PAPER, sw=4),
            rect(44, 36, 32, 30, IRON, sw=5),
            path("M44 40 L18 28 L20 18 L60 30", fill=IRON_L, sw=5),
            path("M76 46 C110 46 112 90 104 130", sw=10, stroke=OUT),
            circle(60, 30, 10, BRASS, sw=4),
            path("M44 136 L76 136 M44 152 L68 152", sw=5, stroke=RED_D)]


def fit(w, h, box_w, box_h, shapes, rotate=0):
    # scale so that the turned shape still fits: the turned box's bounds decide
    a = math.radians(rotate)
    bw = abs(box_w * math.cos(a)) + abs(box_h * math.sin(a))
    bh = abs(box_w * math.sin(a)) + abs(box_h * math.cos(a))
    s = min(w / bw, h / bh)
    tx, ty = (w - box_w * s) / 2, (h - box_h * s) / 2
    tr = "translate(%s %s) scale(%s)" % (f(tx), f(ty), f(s))
    if rotate:
        tr = "rotate(%d %s %s) " % (rotate, f(w / 2), f(h / 2)) + tr
    return group(shapes, transform=tr)


def small(name, table, box_w, box_h, shapes, rotate=0, scale=1.0):
    w, h = int(table[name][2] * 100 * scale), int(table[name][3] * 100 * scale)
    return svg(w, h, [fit(w, h, box_w, box_h, shapes, rotate)])


def picture(box_w, box_h, shapes, rotate=0):
    # a 400 x 400 inventory picture with a soft shadow
    items = [ellipse(200, 335, 140, 22, OUT, opacity=0.12),
             group([fit(320, 320, box_w, box_h, shapes, rotate)], transform="translate(40 40)")]
    return svg(400, 400, items)


def room_objects():
    return {
        "obj_Item_pda": small("Item_pda", P0, 220, 160, [group(pda_shape(), transform="translate(30 -30) rotate(-84 80 110)")]),
        "obj_LampNote": small("LampNote", P0, 240, 160, lamp_card_shape()),
        "obj_OwnerNote": small("OwnerNote", P0, 260, 200, [group(note_page_shape(), transform="translate(30 -30) rotate(-80 100 130)")]),
        "obj_KeyBlank": small("KeyBlank", P1, 220, 100, key_blank_shape()),
        "obj_WaxWire": small("WaxWire", P1, 240, 100, wax_wire_shape()),
        "obj_Handle": small("Handle", P1, 160, 80, handle_shape()),
        "obj_Magnet": small("Magnet", P1, 160, 160, magnet_shape()),
        "obj_Cane": small("Cane", P2, 100, 300, cane_shape()),
        "obj_Wire": small("Wire", P2, 180, 160, wire_shape()),
        "obj_FireExtinguisher": small("FireExtinguisher", P2, 120, 240, fire_ex_shape()),
    }


def item_pictures():
    return [
        ("00", picture(100, 300, cane_shape(), rotate=-35)),
        ("01", picture(160, 220, pda_shape(), rotate=-8)),
        ("02", picture(200, 260, note_page_shape(), rotate=-6)),
        ("03", picture(240, 160, lamp_card_shape(), rotate=-8)),
        ("04", picture(160, 160, magnet_shape())),
        ("05", picture(180, 160, wire_shape())),
        ("06", picture(160, 260, magnet_wire_shape())),
        ("07", picture(260, 60, shaft_shape(True), rotate=-30)),
        ("08", picture(160, 80, handle_shape(), rotate=-20)),
        ("09", picture(380, 80, screwdriver_shape(), rotate=-30)),
        ("10", picture(220, 100, key_blank_shape(), rotate=-20)),
        ("11", picture(240, 100, wax_wire_shape(), rotate=-15)),
        ("12", picture(240, 100, wax_wire_shape(True), rotate=-15)),
        ("13", picture(220, 100, key_09_shape(), rotate=-20)),
        ("14", picture(120, 240, fire_ex_shape(), rotate=-10)),
    ]
