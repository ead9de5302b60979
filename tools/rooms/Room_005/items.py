# The eight item pictures (256 x 256, Id order), the pattern sketch note, and the door keypad's
# own panel and chalk dust.
import random
from svg import *
from view1 import digit5


def item(comment, body, defs=None):
    return doc(256, 256, [ellipse(128, 226, 88, 12, OUT, op=0.25)] + body, defs, comment="Item picture: %s." % comment)


def lighter():
    return item("item_lighter", [g([
        rect(-44, -30, 88, 120, BRASS, OUT, 6, rx=12),
        path("M-30,-20 L-20,-6", "none", BRASS_L, 6),
        path("M20,40 C10,50 14,60 24,58", "none", BRASS_D, 4),
        rect(-44, -66, 60, 36, BRASS_D, OUT, 6, rx=6),
        circle(34, -52, 16, IRON_L, OUT, 5), line(24, -52, 44, -52, OUT, 3),
        rect(-36, -80, 40, 16, IRON, OUT, 4, rx=3)], "translate(128 130) rotate(-8)")])


def candle():
    return item("item_candle", [g([
        rect(-28, -60, 56, 140, "#F2E8D4", OUT, 6, rx=8),
        path("M-28,-50 C-20,-38 -12,-52 0,-40 C10,-30 16,-50 28,-44", "none", CLOTH_L, 5),
        path("M14,-40 L14,0", "none", CLOTH_L, 8),
        line(0, -60, 0, -82, OUT, 5)], "translate(128 140)")])


def candle_fire():
    defs = [rad_grad("halo", 128, 70, 90, [(0, FLAME, 0.7), (1, FLAME, 0)])]
    return item("item_candleFire", [circle(128, 70, 90, "url(#halo)"), g([
        ellipse(0, 70, 80, 20, IRON_L, OUT, 6), rect(-70, 50, 140, 20, IRON, OUT, 5, rx=6),
        path("M70,58 C100,50 104,80 74,76", "none", IRON, 6),
        rect(-24, -40, 48, 100, "#F2E8D4", OUT, 6, rx=6),
        path("M-24,-30 C-14,-20 -6,-34 4,-24 C12,-16 18,-32 24,-26", "none", CLOTH_L, 5),
        line(0, -40, 0, -56, OUT, 4),
        star_flame(0, -86, 62, FLAME, OUT, 4), star_flame(0, -78, 28, "#FFF4CF", None, None)],
        "translate(128 150)")], defs)


def hammer():
    return item("item_hammer", [g([
        rect(-10, -10, 20, 150, PINE_L, OUT, 6, rx=8),
        line(-2, 10, -2, 120, "#C48E66", 4),
        rect(-70, -34, 140, 30, IRON_L, OUT, 6, rx=6),
        rect(-80, -30, 16, 22, IRON, OUT, 5, rx=3),
        rect(-18, -40, 36, 42, IRON, OUT, 6, rx=4)], "translate(132 110) rotate(-30)")])


def screwdriver():
    return item("Item_screwdriver", [g([
        rect(-20, 20, 40, 96, PINE_L, OUT, 6, rx=16), line(-6, 36, -6, 100, "#C48E66", 4),
        line(8, 36, 8, 100, PINE_D, 3),
        rect(-7, -80, 14, 102, IRON_L, OUT, 5), rect(-10, -100, 20, 24, IRON, OUT, 5, rx=2)],
        "translate(128 124) rotate(40)")])


def key05():
    return item("item_key_05", [g([
        circle(-60, 0, 38, "none", IRON, 18), circle(-60, 0, 38, "none", OUT, 3),
        circle(-60, 0, 47, "none", OUT, 3), circle(-60, 0, 29, "none", OUT, 3),
        rect(-22, -9, 120, 18, IRON, OUT, 5),
        rect(70, 9, 12, 24, IRON, OUT, 4), rect(90, 9, 10, 34, IRON, OUT, 4),
        digit5(-70, -16, 32, BRASS_L, 6)], "translate(118 128) rotate(-20)")])


def chalk_powder():
    return item("item_chalkPowder", [g([
        path("M-70,80 C-86,20 -60,-30 -30,-46 L30,-46 C60,-30 86,20 70,80 Z", "#E8E0D0", OUT, 6),
        path("M-30,-46 C-40,-70 -20,-80 0,-74 C20,-80 40,-70 30,-46", "#D8CEB8", OUT, 6),
        path("M-34,-46 C-10,-36 10,-36 34,-46", "none", "#7A3B33", 8),
        circle(-20, 20, 10, "#FFFFFF", op=0.8), circle(16, 40, 7, "#FFFFFF", op=0.7),
        circle(30, 0, 5, "#FFFFFF", op=0.7),
        ellipse(60, 96, 40, 10, "#F6F2EA", op=0.8)], "translate(124 122)")])


def sketch_marks(scale, sw):
    """The pencil path: a filled start circle, down, down, then right to an arrowhead."""
    s = scale
    pen = "#3A2A20"
    p = [(0, 0), (0, 1), (0, 2), (1, 2)]
    out = [circle(0, 0, 0.16 * s, pen)]
    for x, y in p[1:]:
        out.append(circle(x * s, y * s, 0.16 * s, "none", pen, sw))

    def arrow(x0, y0, x1, y1):
        dx, dy = x1 - x0, y1 - y0
        n = (dx * dx + dy * dy) ** 0.5
        ux, uy = dx / n, dy / n
        ax, ay = x0 * s + ux * 0.24 * s, y0 * s + uy * 0.24 * s
        bx, by = x1 * s - ux * 0.24 * s, y1 * s - uy * 0.24 * s
        hx, hy = -uy * 0.09 * s, ux * 0.09 * s
        return [line(ax, ay, bx, by, pen, sw),
                path("M%s,%s L%s,%s L%s,%s" % tuple(f(float(v)) for v in (
                    bx - ux * 0.14 * s + hx, by - uy * 0.14 * s + hy, bx, by,
                    bx - ux * 0.14 * s - hx, by - uy * 0.14 * s - hy)), "none", pen, sw)]
    out += arrow(0, 0, 0, 1) + arrow(0, 1, 0, 2) + arrow(0, 2, 1, 2)
    # the last stop carries the arrowhead of the finish
    out.append(path("M%s,%s L%s,%s L%s,%s" % tuple(f(float(v)) for v in (
        1.22 * s, 1.88 * s, 1.36 * s, 2 * s, 1.22 * s, 2.12 * s)), "none", pen, sw))
    return out


def pattern_paper(w, h, rnd):
    out = [poly([(6, 10), (w - 10, 4), (w - 4, h - 12), (10, h - 6)], "#B8875A", OUT, 4)]
    for _ in range(10):
        out.append(circle(rnd.randint(20, w - 20), rnd.randint(20, h - 20), rnd.randint(2, 4), "#9A6E46", op=0.6))
    return out


def note_sketch():
    rnd = random.Random(8)
    w, h = 820, 560
    body = [rect(14, 20, w - 20, h - 20, OUT, op=0.3)] + pattern_paper(w - 6, h - 6, rnd)
    # the dressmaker's printed pattern lines underneath (dashes and notches, no numbers)
    body += [path("M60,80 C200,60 300,120 420,90 C560,60 680,100 760,80", "none", "#7A5230", 3, dash="14 10", op=0.6),
             path("M80,500 L300,470 L520,500 L760,470", "none", "#7A5230", 3, dash="14 10", op=0.6),
             poly([(640, 160), (652, 140), (664, 160)], "#7A5230", op=0.6),
             poly([(120, 420), (132, 400), (144, 420)], "#7A5230", op=0.6)]
    body.append(g(sketch_marks(170, 7), "translate(300 110)"))
    return doc(w, h, body, comment="The pattern sketch from the chest: start, down, down, right.")


def note_item():
    rnd = random.Random(9)
    body = [g(pattern_paper(200, 170, rnd), "translate(28 48)"),
            g(sketch_marks(52, 4), "translate(96 78)")]
    return item("item_note_01", body)


def panel_bg():
    body = [rect(8, 22, 984, 772, OUT, op=0.35),
            rect(4, 4, 992, 784, PINE, OUT, 6, rx=40)]
    for x in range(40, 980, 70):
        body.append(line(x, 20, x, 770, PINE_D, 3, op=0.5))
    body += [rect(220, 100, 560, 640, BRASS, OUT, 6, rx=30),
             rect(236, 116, 528, 608, "none", BRASS_L, 4, rx=24),
             rect(260, 620, 480, 100, BRASS_D, op=0.25, rx=20)]
    for x, y in ((250, 130), (750, 130), (250, 710), (750, 710)):
        body += [circle(x, y, 12, BRASS_L, OUT, 3), line(x - 7, y, x + 7, y, OUT, 3)]
    return doc(1000, 800, body, comment="The door keypad's panel: brass plate on the pine door.")


def panel_chalk():
    rnd = random.Random(4)
    clear = [(260, 95), (260, 260), (260, 425), (425, 425)]  # keys 2, 5, 8, 9
    body = [rect(0, 0, 520, 520, "#F4EFE6", op=0.16, rx=30)]
    for _ in range(900):
        x, y = rnd.uniform(6, 514), rnd.uniform(6, 514)
        if any((x - cx) ** 2 + (y - cy) ** 2 < 48 ** 2 for cx, cy in clear):
            continue
        body.append(circle(x, y, rnd.choice([1.5, 2, 2.5, 3]), "#FFFFFF", op=rnd.choice([0.45, 0.6, 0.75])))
    return doc(520, 520, body, comment="Chalk dust over the keypad; four keys stay clear where fingers left grease.")


def register(add):
    for n, fn in enumerate([lighter, candle, candle_fire, hammer, screwdriver, key05, chalk_powder, note_item]):
        add("items/Room_005/%02d.svg" % n, fn)
    add("rooms/Room_005/notes/07_item_note_01.svg", note_sketch)
    add("rooms/Room_005/puzzle_DoorLock_bg.svg", panel_bg)
    add("rooms/Room_005/puzzle_DoorLock_chalk.svg", panel_chalk)
