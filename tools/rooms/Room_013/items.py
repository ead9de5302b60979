"""Room 13's item pictures (400 x 400, Id order), the small room looks of its item objects
and the keeper's sketch."""
from common import *
from view3 import balance


def canvas(items, d=()):
    return svg(400, 400, [circle(200, 210, 170, BRONZE_LL, opacity=0.0)] + items, d)


def bread(s=1.0, ox=0, oy=0):
    return [group([path("M40 260 Q40 130 200 120 Q360 130 360 260 Z", fill="#D9A65B", sw=8),
                   rect(40, 250, 320, 40, "#F4E6C8", rx=8, sw=8),
                   path("M110 170 q20 -20 40 0 M190 160 q20 -20 40 0 M270 170 q20 -20 40 0", sw=6, stroke="#A8763A")],
                  transform="translate(%s %s) scale(%s)" % (f(ox), f(oy), f(s)))]


def magnifier(s=1.0, ox=0, oy=0):
    return [group([rect(240, 250, 44, 130, WOOD, rx=14, sw=8, transform="rotate(-40 262 315)"),
                   circle(170, 170, 110, GOLD, sw=8), circle(170, 170, 84, GLASS, sw=6),
                   path("M120 130 q30 -40 80 -30", sw=10, stroke="#FFFFFF", opacity=0.8)],
                  transform="translate(%s %s) scale(%s)" % (f(ox), f(oy), f(s)))]


def diamond():
    out = [poly([(60, 150), (130, 80), (270, 80), (340, 150), (200, 340)], "#EAF7FF", sw=8),
           poly([(60, 150), (340, 150), (200, 340)], "#CFE9F7", sw=6),
           poly([(130, 80), (165, 150), (200, 80), (235, 150), (270, 80)], "#FFFFFF", sw=5),
           line(165, 150, 200, 340, sw=4), line(235, 150, 200, 340, sw=4),
           poly([(130, 80), (165, 150), (60, 150)], "#F9D6F0", opacity=0.8),
           poly([(270, 80), (340, 150), (235, 150)], "#D6F5DE", opacity=0.8),
           poly([(200, 150), (235, 150), (200, 340)], "#FFF1C4", opacity=0.8)]
    out += [sparkle(330, 70, 30), sparkle(70, 250, 20), sparkle(290, 260, 16, BRIGHT)]
    return out


def key10():
    return [circle(120, 200, 80, GOLD, sw=8), circle(120, 200, 50, BRONZE_LL, sw=6),
            rect(196, 184, 170, 32, GOLD, sw=8), rect(300, 214, 22, 44, GOLD, sw=6), rect(336, 214, 22, 60, GOLD, sw=6),
            # "10" as strokes on the bow
            line(98, 176, 98, 224, sw=10, stroke=BRIGHT), ellipse(136, 200, 16, 24, "none", sw=10, stroke=BRIGHT),
            path("M230 214 q10 26 -4 44", sw=10, stroke="#F4EFC9", opacity=0.9), circle(226, 262, 8, "#F4EFC9")]


def tennis_ball():
    return [circle(200, 200, 140, "#C9DB3A", sw=8),
            path("M90 110 Q200 200 90 300", sw=10, stroke="#F4F4EC"), path("M310 110 Q200 200 310 300", sw=10, stroke="#F4F4EC"),
            path("M74 200 Q200 180 326 200", sw=6, stroke=OUT, stroke_dasharray="14 10"),
            path("M150 196 q6 40 -6 70", sw=14, stroke="#F4EFC9"), circle(144, 272, 12, "#F4EFC9")]


IRONS = [("yellow", YELLOW), ("black", BLACK), ("blue", BLUE), ("green", GREEN), ("red", RED)]


def ingot_picture(colour):
    return ingot(200, 220, 300, 140, colour, sw=8)


def cup(cap, water):
    """An item cup: 300, 700 or 1000 ml, water in ml; the two big ones carry a gold 500 line."""
    w, h = {300: (120, 170), 700: (150, 260), 1000: (200, 300)}[cap]
    mark = None if cap == 300 else 500.0 / cap
    return measuring_cup(200, 360, w, h, water / float(cap), mark=mark, sw=8)


def sketch_note():
    """The keeper's pencil sketch: a level balance, a tall and a wide cup each at 500, the open drawer."""
    w, h = 900, 560
    out = [rect(10, 10, w - 20, h - 20, PAPER, rx=10, sw=6, stroke=PAPER_D),
           rect(30, 30, w - 60, h - 60, "none", sw=2, stroke=PAPER_D)]
    g = balance(0, left="700", right="1000")
    out.append(group(g, transform="translate(180 36) scale(1.8)", opacity=0.9))
    # washed out to a pencil drawing on the keeper's paper
    out.append(rect(30, 30, w - 60, h - 60, PAPER, opacity=0.5))
    out += [line(60 + k * 26, 500, 90 + k * 26, 470, sw=2, stroke=PENCIL, opacity=0.25) for k in range(4)]
    # a pencil wash over it, then the "500" marks as strokes beside both cups
    def five_hundred(x, y, s):
        return [path("M%s %s h-%s v%s h%s v%s h-%s" % (f(x + 16 * s), f(y), f(16 * s), f(14 * s), f(14 * s), f(14 * s), f(16 * s)),
                     sw=4, stroke=PENCIL),
                ellipse(x + 30 * s, y + 14 * s, 8 * s, 14 * s, "none", sw=4, stroke=PENCIL),
                ellipse(x + 52 * s, y + 14 * s, 8 * s, 14 * s, "none", sw=4, stroke=PENCIL)]
    out += five_hundred(110, 196, 1.2) + five_hundred(740, 196, 1.2)
    out += [line(180, 214, 240, 214, sw=3, stroke=PENCIL, stroke_dasharray="8 6"),
            line(732, 214, 680, 214, sw=3, stroke=PENCIL, stroke_dasharray="8 6")]
    # the open drawer under the base with an ingot
    out += [rect(350, 462, 200, 60, "none", sw=5, stroke=PENCIL), line(370, 462, 390, 446, sw=3, stroke=PENCIL),
            line(530, 462, 510, 446, sw=3, stroke=PENCIL)]
    out += [group(ingot(450, 494, 110, 38, "#9A9088", sw=4), opacity=0.85)]
    return svg(w, h, out)


def item_pictures():
    pics = [bread(), magnifier(), diamond(), key10(), tennis_ball()]
    pics += [ingot_picture(c) for _, c in IRONS]
    pics += [cup(300, 0), cup(700, 0), cup(1000, 0), cup(700, 500), cup(1000, 500)]
    note = [rect(70, 90, 260, 220, PAPER, sw=8, transform="rotate(-6 200 200)"),
            group(balance(0), transform="translate(90 110) scale(0.75) rotate(-6 150 120)", opacity=0.8)]
    pics.append(note)
    return [("%02d" % i, canvas(p)) for i, p in enumerate(pics)]


def room_objects():
    """The item objects' small looks in the room."""
    def sized(w, h, content, scale, ox=0, oy=0):
        return svg(w, h, [group(content, transform="translate(%s %s) scale(%s)" % (f(ox), f(oy), f(scale)))])
    looks = {
        "obj_Bread": sized(80, 50, bread(), 0.2, 0, -14),
        "obj_Magnifier": sized(80, 60, magnifier(), 0.16, 8, 0),
        "obj_Key10": sized(70, 40, key10(), 0.17, 2, -14),
        "obj_TennisBall": sized(60, 60, tennis_ball(), 0.15),
        "obj_ScaleSketch": svg(80, 50, [rect(6, 6, 68, 38, PAPER, sw=3, transform="rotate(-6 40 25)"),
                                         path("M18 30 l20 -10 l20 10 M38 20 v14", sw=2, stroke=PENCIL)]),
        "obj_Cup300": svg(50, 70, measuring_cup(22, 67, 34, 46, sw=3)),
        "obj_Cup700": svg(60, 90, measuring_cup(26, 79, 36, 70, mark=5 / 7.0, sw=3)),
        "obj_Cup1000": svg(70, 110, measuring_cup(30, 89, 48, 78, mark=0.5, sw=3)),
    }
    for name, c in IRONS:
        looks["obj_%sIron" % name.capitalize()] = sized(80, 40, ingot(40, 22, 70, 30, c, sw=3), 1.0)
    return looks
