"""Room 7's keyhole close-up: the panel background and the three views through the lens."""
import math
from svg import *


def door_wood(w, h, items):
    for x in range(0, w, 60):
        items.append(line(x + 20, 0, x + 34, h, sw=3, stroke=DARK_D, opacity=0.35))


def keyhole_bg():
    """1200 x 800: the door face close up, the big brass escutcheon and its keyhole with
    the key's bit inside, framed in light wood (the close button sits top right)."""
    W, H = 1200, 800
    out = [rect(6, 18, 1188, 776, OUT, rx=48, opacity=0.35),
           rect(6, 6, 1188, 776, TAN_L, rx=48, sw=8),
           rect(30, 30, 1140, 728, DARK, rx=30, sw=6)]
    door_wood(1140, 728, [])
    for x in range(60, 1160, 70):
        out.append(line(x, 34, x + 18, 754, sw=3, stroke=DARK_D, opacity=0.4))
    out.append(rect(60, 60, 1080, 668, "none", rx=22, sw=6, stroke=DARK_L))
    # the escutcheon, centred where the key hole button is (500 x 640 at the middle)
    cx, cy = 600, 394
    out += [rect(cx - 170, cy - 300, 340, 600, OUT, rx=140, opacity=0.3, transform="translate(8 10)"),
            rect(cx - 170, cy - 300, 340, 600, BRASS, rx=140, sw=8),
            rect(cx - 140, cy - 270, 280, 540, BRASS_L, rx=120, opacity=0.45),
            circle(cx, cy - 230, 16, BRASS_D, sw=4), circle(cx, cy + 230, 16, BRASS_D, sw=4),
            circle(cx, cy - 60, 80, SHADOW, sw=6),
            poly([(cx - 46, cy - 10), (cx + 46, cy - 10), (cx + 74, cy + 170), (cx - 74, cy + 170)], SHADOW, sw=6),
            # the bit of the key, seen end on, filling the hole
            rect(cx - 26, cy - 100, 52, 240, IRON, rx=10, sw=5),
            rect(cx - 14, cy - 88, 14, 210, IRON_L, rx=6),
            path("M%d %d Q%d %d %d %d" % (cx - 60, cy - 130, cx, cy - 170, cx + 60, cy - 130), sw=8, stroke=BRASS_L, opacity=0.8)]
    return svg(W, H, out, comment="Room 7: the keyhole close-up.")


def lens_view(state):
    """600 x 600: the view through the magnifier into the keyhole. plain: the key's shaft
    and bit inside, as the magnifier is first held up; ready: the key's shaft
    and bit clearly inside, the wire's tip poking in; wire_key: the wire pushes, the key
    tips away; noneKey: the hole empty, light beyond."""
    c = 290
    defs = [radgrad("beyond", c, c, 200, [(0, LAMP_LL), (0.6, LAMP), (1, LAMP, 0.6)])]
    out = [circle(c + 10, c + 14, 236, OUT, opacity=0.3),
           # brass handle to the lower right
           line(c + 160, c + 160, 560, 560, sw=60, stroke=OUT),
           line(c + 160, c + 160, 560, 560, sw=44, stroke=DARK_L),
           circle(c, c, 220, DARK),
           circle(c, c, 150, SHADOW)]
    if state == "noneKey":
        out += [circle(c, c, 150, "url(#beyond)"),
                path("M%d %d L%d %d L%d %d Z" % (c - 80, c + 150, c, c - 40, c + 80, c + 150), LAMP_LL, opacity=0.6)]
        for a in range(0, 360, 30):
            r1, r2 = 40, 140
            out.append(line(c + r1 * math.cos(math.radians(a)), c + r1 * math.sin(math.radians(a)),
                            c + r2 * math.cos(math.radians(a)), c + r2 * math.sin(math.radians(a)),
                            sw=6, stroke=LAMP_LL, opacity=0.6))
    else:
        tilt = 16 if state == "wire_key" else 0
        key = [rect(c - 40, c - 120, 80, 260, IRON, rx=14, sw=6),
               rect(c - 24, c - 106, 22, 230, IRON_L, rx=8),
               rect(c + 40, c + 40, 60, 36, IRON, sw=6), rect(c + 40, c + 90, 44, 30, IRON, sw=6)]
        out.append(group(key, transform="rotate(%d %d %d)" % (tilt, c, c + 140)))
        tip = (c - 20, c + 60) if state == "ready" else (c - 34, c - 10)
        if state != "plain":
                out += [line(c - 230, c + 190, tip[0], tip[1], sw=16, stroke=OUT),
                    line(c - 230, c + 190, tip[0], tip[1], sw=10, stroke=STEEL),
                    line(c - 226, c + 184, tip[0] - 4, tip[1] - 4, sw=3, stroke=STEEL_L)]
        if state == "wire_key":
            for dx, dy in ((70, -130), (100, -90), (60, -160)):
                out.append(line(c + dx, c + dy, c + dx + 30, c + dy - 20, sw=6, stroke=LAMP_L))
    out += [circle(c, c, 220, "none", sw=34, stroke=OUT),
            circle(c, c, 220, "none", sw=24, stroke=BRASS),
            circle(c, c, 212, "none", sw=4, stroke=BRASS_L),
            path("M%d %d Q%d %d %d %d" % (c - 150, c - 80, c - 120, c - 150, c - 40, c - 170), sw=14, stroke="#FFFFFF", opacity=0.35)]
    return svg(600, 600, out, defs)
