"""The room's items: their looks lying in the room and their inventory pictures."""
from svg import *


def knife_shape():
    # in a 200 x 80 box: a bone handle with brass bolsters, an open blade
    return [path("M96 30 L186 28 C190 30 190 36 186 40 L112 50 C104 50 98 46 96 40 Z", fill="#DCE3E6", sw=5),
            path("M112 36 L180 33", sw=3, stroke=WHITE),
            path("M14 34 C14 24 24 22 34 24 L96 28 L96 52 L34 58 C24 60 14 56 14 46 Z", fill="#F1E6CF", sw=5),
            rect(88, 24, 14, 32, GILT, rx=3, sw=4),
            circle(26, 42, 4, GILT_D), circle(60, 42, 4, GILT_D),
            path("M30 32 L80 30", sw=3, stroke=WHITE, opacity=0.8)]


def hammer_shape():
    # in a 200 x 100 box
    return [rect(20, 44, 130, 18, "#7B4A2E", rx=8, sw=5),
            path("M30 49 L140 49", sw=3, stroke="#9C6A48"),
            rect(138, 12, 46, 80, GILT, rx=6, sw=5),
            rect(146, 18, 12, 68, GILT_L, rx=4),
            rect(130, 40, 10, 26, GILT_D, sw=3)]


def clover_key_shape(digit):
    # in a 200 x 120 box: clover bow on the left, shaft and bit on the right
    return [rect(70, 52, 110, 16, GILT, rx=6, sw=5),
            path("M150 68 L150 92 L164 92 L164 80 L176 80 L176 68", fill=GILT, sw=5),
            clover(50, 60, 34, GILT, sw=5),
            circle(50, 60, 17, GILT_L, sw=4),
            glyph(digit, 36, 46, 28, OUT, sw=15),
            path("M80 56 L170 56", sw=3, stroke=GILT_L)]


def letter_shape():
    # in a 200 x 130 box: a folded letter, gilt edge, a wax seal
    return [path("M14 20 L186 20 L186 118 L14 118 Z", fill="#F8EEDB", sw=5),
            path("M14 20 L100 76 L186 20", fill="#F1E2C8", sw=5),
            path("M20 112 L180 112", sw=4, stroke=GILT),
            path("M18 24 L18 114", sw=3, stroke=GILT),
            circle(100, 74, 14, GLAZE_SEAL, sw=4),
            path("M94 72 L106 72 M100 66 L100 80", sw=3, stroke="#E9A9A0")]


GLAZE_SEAL = "#A8413A"


def card_shape(w, h):
    """The colour card: blue, red, green, yellow dots in a row."""
    items = [rect(w * 0.04, h * 0.06, w * 0.92, h * 0.88, WHITE, rx=h * 0.08, sw=max(3, w / 60)),
             rect(w * 0.09, h * 0.16, w * 0.82, h * 0.68, "none", rx=h * 0.05, sw=max(2, w / 140), stroke=CREAM_DD)]
    for i, c in enumerate(("blue", "red", "green", "yellow")):
        items.append(circle(w * (0.2 + i * 0.2), h * 0.5, min(w, h) * 0.13, GLAZE[c], sw=max(2, w / 150)))
    return items


def small(w, h, box_w, box_h, shapes, rotate=0):
    s = min(w / box_w, h / box_h)
    tx, ty = (w - box_w * s) / 2, (h - box_h * s) / 2
    tr = "translate(%s %s) scale(%s)" % (f(tx), f(ty), f(s))
    if rotate:
        tr = "rotate(%d %s %s) " % (rotate, f(w / 2), f(h / 2)) + tr
    return svg(w, h, [group(shapes, transform=tr)])


def picture(box_w, box_h, shapes, rotate=0):
    # a 400 x 400 inventory picture with a soft round backdrop
    s = 320 / max(box_w, box_h)
    tx, ty = (400 - box_w * s) / 2, (400 - box_h * s) / 2
    tr = "translate(%s %s) scale(%s)" % (f(tx), f(ty), f(s))
    if rotate:
        tr = "rotate(%d 200 200) " % rotate + tr
    items = [ellipse(200, 330, 140, 22, OUT, opacity=0.12), group(shapes, transform=tr)]
    return svg(400, 400, items)


def room_objects():
    return {
        "obj_Knife": small(84, 34, 200, 80, knife_shape()),
        "obj_Hammer": small(104, 54, 200, 100, hammer_shape()),
        "obj_CloverKey2": small(74, 44, 200, 120, clover_key_shape("2")),
        "obj_CloverKey3": small(74, 44, 200, 120, clover_key_shape("3")),
        "obj_Letter": small(84, 54, 200, 130, letter_shape()),
    }


def item_pictures():
    return [
        ("00", picture(200, 80, knife_shape(), rotate=-30)),
        ("01", picture(200, 100, hammer_shape(), rotate=-30)),
        ("02", picture(200, 120, clover_key_shape("2"), rotate=-20)),
        ("03", picture(200, 120, clover_key_shape("3"), rotate=-20)),
        ("04", picture(200, 130, letter_shape())),
        ("05", svg(400, 400, [ellipse(200, 300, 150, 20, OUT, opacity=0.12)] +
                   [group(card_shape(320, 200), transform="translate(40 100) rotate(-8 160 100)")])),
    ]


def note_card():
    # full-size colour card for the observe view, 900 x 560
    return svg(900, 560, [rect(40, 46, 840, 500, OUT, rx=30, opacity=0.15),
                          group(card_shape(860, 520), transform="translate(20 10)")])
