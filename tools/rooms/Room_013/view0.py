"""Camera point 0, the vault entrance: background and its objects' looks."""
from common import *
from layout import P0, px


def safe_closed(x, y, w, h):
    """The wall safe shut (drawn into the background at the safe's frame)."""
    return [rect(x + 6, y + 10, w, h, OUT, rx=14, opacity=0.4),
            rect(x, y, w, h, STEEL_D, rx=14, sw=6),
            rect(x + 18, y + 18, w - 36, h - 36, STEEL, rx=8, sw=4),
            circle(x + w / 2, y + h / 2, 36, STEEL_L, sw=5),
            circle(x + w / 2, y + h / 2, 10, STEEL_D, sw=3)] + \
           [line(x + w / 2, y + h / 2, x + w / 2 + 30 * c, y + h / 2 + 30 * s, sw=5, stroke=OUT)
            for c, s in ((1, 0), (-0.5, 0.87), (-0.5, -0.87))] + \
           [rect(x + w - 40, y + 70, 14, 60, GOLD, rx=5, sw=3)] + gold_corners(x + 18, y + 18, w - 36, h - 36, 18)


def lamp(cx, cy, on):
    out = [rect(cx - 24, cy + 6, 48, 14, STEEL_D, rx=4, sw=3)]
    if on:
        out.append(circle(cx, cy - 2, 30, LAMP_GREEN, opacity=0.35))
    out.append(path("M%s %s a18 18 0 0 1 36 0 z" % (f(cx - 18), f(cy + 6)), fill=LAMP_GREEN if on else LAMP_OFF, sw=3))
    if on:
        out.append(circle(cx - 5, cy - 4, 5, "#E6FFE9", opacity=0.9))
    return out


def vault_door_closed(cx, cy, r):
    out = [circle(cx + 8, cy + 14, r + 22, OUT, opacity=0.45),
           circle(cx, cy, r + 22, OLD, sw=6),
           circle(cx, cy, r, GOLD_D, sw=6),
           circle(cx, cy, r - 26, GOLD, sw=4)]
    for k in range(12):
        import math
        a = k * math.pi / 6
        out.append(circle(cx + (r - 12) * math.cos(a), cy + (r - 12) * math.sin(a), 6, BRIGHT, sw=2))
    # the spoked wheel
    out.append(circle(cx, cy, 70, "none", sw=10, stroke=OLD))
    for c, s in ((1, 0), (0, 1), (0.7, 0.7), (0.7, -0.7)):
        out.append(line(cx - 70 * c, cy - 70 * s, cx + 70 * c, cy + 70 * s, sw=9, stroke=OLD))
    out.append(circle(cx, cy, 22, BRIGHT, sw=4))
    # the diamond-shaped socket above the wheel
    sy = cy - r + 62
    out.append(poly([(cx, sy - 30), (cx + 24, sy), (cx, sy + 30), (cx - 24, sy)], BRONZE, sw=5))
    out.append(poly([(cx, sy - 18), (cx + 13, sy), (cx, sy + 18), (cx - 13, sy)], OUT))
    out.append(path("M%s %s a%s %s 0 0 1 %s %s" % (f(cx - r + 30), f(cy - 40), f(r - 30), f(r - 30), f(r - 60), f(-(r - 70))),
                    sw=6, stroke=GLINT, opacity=0.35))
    return out


def bg():
    d = []
    out = wall_and_floor(d)
    # the plaster panel the stain sits on
    x, y, w, h = frame_of(P0, "Stain")
    out += [rect(x - 24, y - 24, w + 48, h + 48, OLD, rx=8, sw=5), rect(x, y, w, h, PAPER_D, rx=4, sw=3)]
    # the round vault door in its thick frame
    dx, dy, dw, dh = frame_of(P0, "Door")
    cx, cy = dx + dw / 2, dy + dh / 2 - 40
    out.append(rect(dx - 40, dy - 10, dw + 80, dh + 20, BRONZE, rx=30, sw=6))
    out.append(rect(dx - 20, dy + 10, dw + 40, dh - 20, STEEL_D, rx=20, sw=4))
    out += vault_door_closed(cx, cy, 165)
    out.append(rect(dx + 30, dy + dh - 80, dw - 60, 40, OLD, rx=8, sw=4))
    out += spot(d, 0, cx, 120, dy + dh + 10, 520, 0.18)
    # the safe set into the wall, its lamp on top (unlit)
    sx, sy, sw_, sh = frame_of(P0, "Safe")
    out.append(rect(sx - 20, sy - 20, sw_ + 40, sh + 40, BRONZE, rx=16))
    out += safe_closed(sx, sy, sw_, sh)
    lx, ly = px(*P0["Light"][:2])
    out += lamp(lx, ly - 2, False)
    out += spot(d, 1, sx + sw_ / 2, 80, sy + sh + 40, 380, 0.14)
    # a pedestal and a gold sconce or two for the hall's glitter
    for cx2 in (330, 1050):
        out += [rect(cx2 - 12, 300, 24, 70, GOLD_D, rx=6, sw=3), circle(cx2, 290, 20, BRIGHT, opacity=0.8),
                circle(cx2, 290, 48, BRIGHT, opacity=0.12)]
    # heaped coins by the door
    for k, (gx, gy) in enumerate(((1500, 930), (1540, 950), (1470, 955), (1520, 970), (1575, 965))):
        out.append(ellipse(gx, gy, 26, 9, GOLD if k % 2 else BRIGHT, sw=3))
    out += vignette(d)
    return svg(1920, 1080, out, d, "Room 13, camera point 0: the vault entrance.")


def obj_stain():
    w, h = 240, 160
    blob = "M30 60 C40 20 110 10 150 28 C200 12 230 50 214 86 C236 120 190 150 140 138 C100 156 40 150 34 118 C8 104 12 74 30 60 Z"
    out = [path(blob, fill="#6E5230", opacity=0.9), path(blob, fill="#4F3A20", opacity=0.5, transform="translate(20 14) scale(0.8)"),
           circle(60, 110, 10, "#4F3A20", opacity=0.7), circle(190, 40, 7, "#4F3A20", opacity=0.6),
           circle(150, 90, 14, "#5C4426", opacity=0.6)]
    # a faint hint of letters under the grime
    out += [line(80 + k * 22, 70, 80 + k * 22, 100, sw=5, stroke=GOLD_D, opacity=0.25) for k in range(4)]
    return svg(w, h, out)


def roman(strokes, ox, oy, s, colour, sw):
    """Roman numeral strokes in a unit box (0..1) scaled by s."""
    out = []
    for (x1, y1, x2, y2) in strokes:
        out.append(line(ox + x1 * s, oy + y1 * s, ox + x2 * s, oy + y2 * s, sw=sw, stroke=colour))
    return out


I_ = [(0.2, 0, 0.2, 1)]


def glyphs(text):
    """Strokes and advance for V, I, X, set as lines; '.' a middle dot."""
    out, x = [], 0.0
    for ch in text:
        if ch == "I":
            out.append([(x + 0.15, 0, x + 0.15, 1)]); x += 0.32
        elif ch == "V":
            out.append([(x, 0, x + 0.32, 1), (x + 0.32, 1, x + 0.64, 0)]); x += 0.74
        elif ch == "X":
            out.append([(x, 0, x + 0.6, 1), (x + 0.6, 0, x, 1)]); x += 0.72
        elif ch == " ":
            x += 0.28
    return out, x


def obj_stain_clean():
    w, h = 240, 160
    out = [rect(0, 0, w, h, PAPER_D, rx=4), rect(6, 6, w - 12, h - 12, "none", rx=3, sw=2, stroke=GOLD_D, opacity=0.6)]
    groups = ["VII", "III", "IX", "I"]
    # Sized so that the four groups and their gaps fit inside the inner border with room
    # to spare: at a larger size the leading V of "VII" ran past the plaque's edge.
    s, gap = 36, 20
    widths = [glyphs(g)[1] for g in groups]
    total = sum(widths) * s + (len(groups) - 1) * gap
    assert total < w - 2 * 18, "the numerals do not fit the plaque"
    x = (w - total) / 2
    top = 83 - s / 2
    for g, gw in zip(groups, widths):
        strokes, _ = glyphs(g)
        for st_ in strokes:
            out += roman(st_, x + 2, top + 2, s, OUT, 7)
            out += roman(st_, x, top, s, GOLD, 6)
        x += gw * s
        if g != groups[-1]:
            out.append(circle(x + gap / 2 - 3, 83, 4, OLD))
        x += gap
    out += [line(26, 126, 214, 126, sw=3, stroke=GOLD_D, opacity=0.7), line(26, 40, 214, 40, sw=3, stroke=GOLD_D, opacity=0.7)]
    return svg(w, h, out)


def box_body(w, h, open_):
    out = [shadow(w / 2, h - 8, w * 0.46)]
    if open_:
        # lid tipped back
        out.append(poly([(14, 40), (w - 14, 40), (w - 30, 4), (30, 4)], WOOD_D, sw=5))
        out.append(rect(14, 40, w - 28, 22, BRONZE, sw=4))
    else:
        out.append(rect(10, 30, w - 20, 30, WOOD_L, rx=6, sw=5))
    out += [rect(14, 56, w - 28, h - 70, WOOD, rx=4, sw=5),
            line(14, 90, w - 14, 90, sw=3, stroke=WOOD_D), rect(w / 2 - 14, 50, 28, 22, GOLD, rx=4, sw=3)]
    out += [rect(14, 56, 16, h - 70, GOLD_D, sw=3), rect(w - 30, 56, 16, h - 70, GOLD_D, sw=3)]
    return out


def obj_box(open_):
    return svg(200, 140, box_body(200, 140, open_))


def obj_safe_open():
    w, h = 200, 200
    out = [rect(0, 0, w, h, STEEL_D, rx=14, sw=6), rect(18, 18, w - 36, h - 36, BRONZE, rx=8, sw=4),
           rect(26, 120, w - 52, 10, STEEL_D), rect(30, 30, w - 60, 10, OUT, opacity=0.4)]
    # the door swung open to the left, seen edge-on
    out += [poly([(0, 6), (-2, 6), (-2, 194), (0, 194)], STEEL, sw=4)]
    out += [poly([(4, 10), (36, 24), (36, 176), (4, 190)], STEEL, sw=5), circle(20, 100, 9, STEEL_L, sw=3)]
    return svg(w, h, out)


def obj_light():
    return svg(60, 40, [g for g in lamp(30, 18, True)])


def obj_door_open():
    import math
    w, h = 360, 600
    d = [lingrad("day", 0, 0, 0, h, [(0, SKY), (0.6, SKY_L), (0.61, GRASS), (1, "#5E8E4C")])]
    cx, cy, r = w / 2, h / 2 - 40, 165
    out = [rect(0, 0, w, h, BRONZE, rx=30, sw=6), rect(20, 20, w - 40, h - 40, STEEL_D, rx=20, sw=4),
           circle(cx, cy, r + 8, OUT), circle(cx, cy, r, "url(#day)", sw=6)]
    # a path leading out into the morning, a sun low on the horizon
    out += [poly([(cx - 20, cy + r - 2), (cx + 20, cy + r - 2), (cx + 6, cy + 40), (cx - 6, cy + 40)], PAPER, opacity=0.9),
            circle(cx + 60, cy + 10, 26, BRIGHT, opacity=0.9)]
    # the heavy door swung aside, seen nearly edge-on at the right
    out += [ellipse(w - 36, cy, 34, r + 20, GOLD_D, sw=6), ellipse(w - 36, cy, 18, r - 10, GOLD, sw=3)]
    out.append(rect(30, h - 80, w - 60, 40, OLD, rx=8, sw=4))
    return svg(w, h, out, d)


def obj_door_exit():
    w, h = 360, 600
    d = [radgrad("exitg", w / 2, h / 2 - 40, 260, [(0, GLINT, 0.85), (0.6, BRIGHT, 0.35), (1, BRIGHT, 0)])]
    out = [rect(0, 0, w, h, "url(#exitg)")]
    out += [sparkle(w / 2 + dx, h / 2 - 40 + dy, 16, GLINT, 0.9) for dx, dy in ((-110, -120), (120, -60), (-90, 130), (100, 150))]
    return svg(w, h, out, d)


def arrow(direction):
    pts = [(22, 38), (54, 38), (54, 20), (84, 50), (54, 80), (54, 62), (22, 62)]
    if direction == "left":
        pts = [(100 - x, y) for x, y in pts]
    return svg(100, 100, [circle(50, 54, 44, OUT, opacity=0.3), circle(50, 50, 44, VELVET, sw=5),
                          circle(50, 50, 34, VELVET_L, opacity=0.5), poly(pts, BRIGHT, sw=5)])
