"""Camera point 3, the fountain room: background and its objects' looks."""
from common import *
from layout import P3, px
from view2 import cabinet_frame, doors


def obj_closet_open():
    w, h = 240, 560
    out = cabinet_frame(w, h) + [rect(14, 28, w - 28, h - 46, BRONZE, sw=3),
                                 line(24, 80, w - 24, 80, sw=6, stroke=GOLD_D)]
    # the keeper's coat on its hanger and a shelf with the folded sketch
    out += [path("M80 84 l40 -16 l40 16", sw=4, stroke=STEEL_L),
            path("M70 96 q50 -20 100 0 l14 200 l-128 0 z", fill=VELVET_D, sw=4),
            line(120, 100, 120, 296, sw=3, stroke=OUT),
            rect(14, 300, w - 28, 12, WOOD_L, sw=3),
            rect(60, 470, 50, 60, WOOD, sw=3), rect(130, 480, 46, 50, OLD, sw=3)]
    out += [rect(-2, 24, 14, h - 38, WOOD, sw=3), rect(w - 12, 24, 14, h - 38, WOOD, sw=3)]
    return svg(w, h, out)


def obj_waterbasin():
    w, h = 320, 260
    out = [shadow(w / 2, h - 6, w * 0.46),
           rect(120, 150, 80, 100, MARBLE_D, sw=5), rect(90, 236, 140, 20, MARBLE, rx=4, sw=4),  # pedestal
           path("M14 110 Q160 230 306 110 Z", fill=MARBLE, sw=5),                                  # bowl
           ellipse(160, 110, 146, 26, MARBLE_D, sw=5), ellipse(160, 112, 128, 18, WATER, opacity=0.9),
           ellipse(160, 112, 18, 5, OUT, opacity=0.6),                                            # drain
           line(100, 108, 130, 104, sw=3, stroke=GLINT, opacity=0.9),
           # the brass tap rising from the rim
           rect(226, 34, 18, 74, GOLD, sw=4), path("M244 40 q-60 -30 -84 10 l0 16", sw=14, stroke=OUT),
           path("M244 40 q-60 -30 -84 10 l0 16", sw=8, stroke=GOLD), circle(235, 34, 14, BRIGHT, sw=3)]
    return svg(w, h, out)


PIVOT = (150, 60)


def balance(tilt, left=None, right=None):
    """The two-pan balance, 300 x 240; tilt -1 left pan down, 0 level, 1 right pan down.
    left/right: a cup drawn on that pan ('700' or '1000')."""
    w, h = 300, 240
    px0, py0 = PIVOT
    ly, ry = py0 + 26 * max(0, -tilt) - 26 * max(0, tilt), py0 + 26 * max(0, tilt) - 26 * max(0, -tilt)
    out = [shadow(w / 2, h - 6, w * 0.4),
           rect(96, 200, 108, 32, GOLD_D, rx=6, sw=5),       # base with its drawer
           rect(126, 208, 48, 16, OLD, rx=3, sw=3), circle(150, 216, 4, BRIGHT),
           rect(142, 70, 16, 132, GOLD, sw=4),               # post
           line(44, ly, 256, ry, sw=10, stroke=OUT), line(44, ly, 256, ry, sw=6, stroke=GOLD),
           circle(px0, py0, 12, BRIGHT, sw=4)]
    for cx, cy, cup in ((44, ly, left), (256, ry, right)):
        pan_y = cy + 80
        out += [line(cx, cy, cx - 34, pan_y, sw=2, stroke=OUT), line(cx, cy, cx + 34, pan_y, sw=2, stroke=OUT),
                path("M%s %s q40 22 80 0 z" % (f(cx - 40), f(pan_y)), fill=GOLD, sw=4)]
        if cup == "700":
            out += measuring_cup(cx, pan_y - 1, 30, 58, 5 / 7.0, mark=5 / 7.0, sw=3)
        elif cup == "1000":
            out += measuring_cup(cx, pan_y - 1, 40, 58, 0.5, mark=0.5, sw=3)
    return out


def obj_scale(tilt):
    return svg(300, 240, balance(tilt))


def obj_scale_child(kind):
    if kind == "bottle7":
        return svg(300, 240, balance(-1, left="700"))
    if kind == "bottle10":
        return svg(300, 240, balance(1, right="1000"))
    if kind == "bottles":
        return svg(300, 240, balance(0, left="700", right="1000"))
    # level: a glow around the pans and the base drawer slid out (the frame reaches lower)
    w, h = 300, 340
    d = [radgrad("scaleglow", 150, 120, 148, [(0, GLINT, 0.55), (0.7, BRIGHT, 0.18), (1, BRIGHT, 0)])]
    out = [rect(0, 0, w, h, "url(#scaleglow)"),
           rect(100, 248, 100, 44, OLD, rx=3, sw=4), rect(108, 258, 84, 24, BRONZE, sw=2),
           rect(126, 208, 48, 16, OUT, rx=3)]
    out += [sparkle(40, 40, 12, GLINT, 0.9), sparkle(262, 36, 10, GLINT, 0.9), sparkle(150, 14, 8, GLINT, 0.8)]
    return svg(w, h, out, d)


def display_cabinet(open_):
    w, h = 260, 440
    out = cabinet_frame(w, h) + [rect(14, 96, w - 28, h - 116, VELVET_D, sw=3),
                                 rect(14, 96, w - 28, 40, OUT, opacity=0.3)]
    out += [rect(14, 275, w - 28, 10, WOOD_L, sw=3), rect(14, 370, w - 28, 10, WOOD_L, sw=3)]
    # the keypad plate above the glass
    out += [rect(70, 26, 120, 62, GOLD, rx=8, sw=4), rect(82, 34, 96, 16, BRONZE, rx=3)]
    out += [circle(92 + k * 19, 68, 5, BRIGHT, sw=2) for k in range(5)]
    if open_:
        # the glass door swung open to the left, seen edge-on
        out += [poly([(14, 96), (-30, 110), (-30, h - 30), (14, h - 20)], GLASS, sw=4, fill_opacity=0.5)]
    else:
        out += [rect(14, 96, w - 28, h - 116, GLASS, sw=4, opacity=0.55),
                line(40, 130, 90, 110, sw=5, stroke="#FFFFFF", opacity=0.6),
                line(40, 170, 130, 120, sw=4, stroke="#FFFFFF", opacity=0.4),
                rect(w - 40, 250, 10, 40, GOLD, rx=3, sw=2)]
    return out


def obj_doorlock():
    return svg(260, 440, display_cabinet(False))


def obj_doorlock_open():
    w, h = 260, 440
    return svg(w + 0, h, display_cabinet(True))


def bg():
    d = []
    out = wall_and_floor(d, tile=STONE)
    # the closet, shut
    x, y, w, h = frame_of(P3, "Closet_door")
    out.append("<g transform=\"translate(%s %s)\">%s</g>" % (f(x), f(y), "".join(cabinet_frame(w, h) + doors(w, h, 26, h - 14))))
    # a marble niche behind the fountain, a gold lion's-head spout above it
    bx, by, bw, bh = frame_of(P3, "WaterBasin")
    nx, nw = bx - 10, bw + 20
    out += [rect(nx, 300, nw, by + 40 - 300, "#B9AC98", sw=5),
            path("M%s 300 a%s %s 0 0 1 %s 0 z" % (f(nx), f(nw / 2), f(nw / 3), f(nw)), fill="#B9AC98", sw=5),
            rect(nx + 18, 310, nw - 36, by + 30 - 310, "#A39580", opacity=0.6),
            circle(bx + bw / 2, 330, 34, GOLD, sw=4), circle(bx + bw / 2 - 12, 322, 5, OUT), circle(bx + bw / 2 + 12, 322, 5, OUT),
            rect(bx + bw / 2 - 10, 346, 20, 14, OUT, rx=4),
            path("M%s 360 q4 60 -6 %s" % (f(bx + bw / 2), f(by - 300)), sw=8, stroke=WATER, opacity=0.8)]
    out += spot(d, 0, bx + bw / 2, 100, by + bh, 440, 0.16)
    sx, sy, sw_, sh = frame_of(P3, "Scale")
    out += spot(d, 1, sx + sw_ / 2, 100, sy + sh, 400, 0.18)
    out.append(rect(sx + 40, sy + sh - 8, sw_ - 80, 20, VELVET_D, rx=4, sw=3))
    out += vignette(d)
    return svg(1920, 1080, out, d, "Room 13, camera point 3: the fountain room.")
