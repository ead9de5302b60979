# The ten item pictures (256 x 256, in Id order).
from svg import *
from pieces import *
import view1


def item(comment, body, defs=None):
    return doc(256, 256, [ellipse(128, 226, 88, 12, OUT, op=0.25)] + body, defs, comment="Item picture: %s." % comment)


def hammer():
    return item("item_hammer", [tool("hammer", 28, 24, 200, rot=40)])


def knife():
    return item("item_knife", [g([path("M8,10 L58,8 L62,22 L10,24 Z", LAMP, OUT, 3), rect(24, 12, 24, 6, RUST_D, rx=3),
                                   path("M58,9 L86,12 L80,21 L62,21 Z", STEEL_L, OUT, 2.5),
                                   line(66, 10, 63, 21, STEEL_D, 1.5), line(72, 11, 70, 21, STEEL_D, 1.5)],
                                  "translate(16,160) rotate(-30) scale(2.6)")])


def key():
    return item("item_key_09", [g([circle(16, 20, 12, STEEL_L, OUT, 2), circle(16, 20, 4, HOLE),
                                    rect(26, 16, 36, 8, STEEL_L, OUT, 1.6),
                                    path("M46,24 L46,32 L52,32 L52,24 M56,24 L56,30 L62,30 L62,24", STEEL_L, OUT, 1.4),
                                    path("M-2,2 L14,-8 L20,6 L6,14 Z", LAMP, OUT, 1.2),
                                    digit_px("9", 9, 3, 11, OUT, 1.3),
                                    path("M32,8 L42,7 L43,32 L33,32 Z", "#EDE0B8", OUT, 0.8, op=0.75)],
                                   "translate(24,70) scale(3.1)")])


def note1():
    body = [path("M40,60 L216,52 L222,190 L44,198 Z", DUST, OUT, 5)]
    for i, ln in enumerate((150, 130, 160, 90)):
        body.append(line(62, 88 + i * 26, 62 + ln, 86 + i * 26, DUST_D, 6))
    body += [ellipse(176, 170, 26, 16, OAK, op=0.35), circle(80, 70, 12, OAK, op=0.25)]
    return item("item_note_01", body)


def disc():
    return item("item_disc", [g([view1.disc()], "translate(28,28) scale(4)")])


def grinder(disc_on, battery_on, name):
    return item(name, [g(view1.grinder_body(disc_on, battery_on), "translate(-2,30) scale(1.04)")])


def battery():
    return item("item_battery", [rect(56, 70, 144, 130, RRED, OUT, 6, rx=14), rect(72, 86, 112, 26, LAMP, OUT, 3, rx=4),
                                  rect(92, 40, 72, 36, STEEL_D, OUT, 5, rx=6), rect(104, 48, 48, 10, STEEL_L),
                                  rect(56, 150, 144, 12, RRED_D), line(80, 128, 176, 128, RRED_L, 5)])


def note2():
    return item("item_note_02", [path("M36,70 L220,70 L220,196 L36,196 Z", DUST, OUT, 5),
                                  path("M36,70 L128,140 L220,70", "none", DUST_D, 5),
                                  circle(128, 140, 26, RRED, OUT, 4), circle(128, 140, 12, RRED_L)])


def register(add):
    pics = [hammer, knife, key, note1, disc,
            lambda: grinder(False, False, "item_grinder"),
            lambda: grinder(True, False, "item_grinderDisc"),
            battery,
            lambda: grinder(True, True, "item_cuttinMachine"),
            note2]
    for i, fn in enumerate(pics):
        add("items/Room_012/%02d.svg" % i, fn)
