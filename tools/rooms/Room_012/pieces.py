# Room 12's shared drawings: digits as strokes, the nine workshop tools (used on the pegboard,
# in the foreman's photo and as items), and the looks that appear both painted in a
# background and as an object's own picture.
from svg import *

# Digits drawn as strokes in a 10 x 16 box (no SVG text in the engine).
DIGITS = {
    "1": "M5,1 L5,15 M2.5,3.5 L5,1 M2.5,15 L7.5,15",
    "2": "M1.5,4.5 C1.5,0.5 8.5,0.5 8.5,4.5 C8.5,7.5 1.5,11 1.5,15 L8.5,15",
    "3": "M1.5,2.5 C3.5,0.2 8.5,0.5 8.5,4 C8.5,6.5 6,7.5 4,7.5 C6.5,7.5 9,8.5 9,11.5 C9,15.5 3,16 1.2,13.5",
    "4": "M7,15 L7,1 L1,11 L9,11",
    "5": "M8.5,1 L2.2,1 L1.6,7 C4,5.6 9,6 9,10.5 C9,15.5 3,16 1.2,13.5",
    "6": "M8,2 C4,0 1.5,4 1.5,9.5 C1.5,14 3.5,15.5 5.2,15.5 C7.5,15.5 9,13.5 9,11 C9,8.3 7.3,6.8 5.2,6.8 C3.4,6.8 2,8 1.5,9.5",
    "7": "M1,1 L9,1 L4,15",
    "8": "M5,7.5 C2,7.5 1.8,1 5,1 C8.2,1 8,7.5 5,7.5 C1.5,7.5 1,15.5 5,15.5 C9,15.5 8.5,7.5 5,7.5",
    "9": "M8.6,6 C8,8.3 6.6,9.2 4.8,9.2 C2.7,9.2 1,7.7 1,5 C1,2.5 2.5,0.6 4.8,0.6 C7.5,0.6 8.8,3 8.8,6.5 C8.8,12 6.5,15.5 2,14.6",
}


def digit_px(ch, cx, cy, h, color, width):
    """A digit centred at (cx, cy), h px tall, its stroke width in final pixels."""
    s = h / 16.0
    return path(DIGITS[ch], "none", color, width / s,
                transform="translate(%s,%s) scale(%s)" % (f(cx - 5 * s), f(cy - 8 * s), f(s)))


# --- the nine tools, each drawn hanging in a 100 x 100 box (top = hook end) -----------------
def _hammer(c, o):
    return [rect(44, 30, 12, 66, c["wood"], o, 3, rx=4),
            path("M18,10 L74,10 L84,16 L84,26 L18,30 Z", c["metal"], o, 3),
            rect(12, 10, 8, 20, c["metal_d"], o, 3, rx=2)]


def _wrench(c, o):
    return [path("M44,30 L56,30 L58,86 L42,86 Z", c["metal"], o, 3),
            path("M30,8 C30,30 70,30 70,8 L60,4 L60,16 C56,20 44,20 40,16 L40,4 Z", c["metal"], o, 3),
            circle(50, 88, 10, c["metal"], o, 3), circle(50, 88, 4, c["hole"], o, 2)]


def _saw(c, o):
    teeth = " ".join("L%d,%d L%d,%d" % (30 - i * 0.6, 34 + i * 8, 26 - i * 0.6, 38 + i * 8) for i in range(8))
    return [path("M34,32 L66,32 L62,96 L28,98 %s Z" % "", c["metal"], o, 3),
            path("M34,34 " + teeth + " L28,98", "none", o, 2.5),
            path("M28,4 L72,4 C78,4 78,34 70,34 L30,34 C24,34 22,4 28,4 Z", c["wood"], o, 3),
            rect(38, 12, 24, 12, c["hole"], o, 2, rx=6)]


def _pliers(c, o):
    return [path("M44,8 L50,4 L54,30 L46,32 Z", c["metal"], o, 3),
            path("M56,8 L50,4 L46,30 L54,32 Z", c["metal"], o, 3),
            circle(50, 34, 6, c["metal_d"], o, 3),
            path("M46,38 L30,94 L40,96 L52,40 Z", c["grip"], o, 3),
            path("M54,38 L70,94 L60,96 L48,40 Z", c["grip"], o, 3)]


def _screwdriver(c, o):
    return [rect(40, 4, 20, 42, c["grip"], o, 3, rx=8),
            line(45, 12, 45, 40, o, 2), line(55, 12, 55, 40, o, 2),
            rect(47, 46, 6, 46, c["metal"], o, 2.5), path("M47,92 L53,92 L51,98 L49,98 Z", c["metal_d"], o, 2)]


def _file(c, o):
    return [rect(45, 4, 10, 26, c["wood"], o, 3, rx=3),
            path("M42,30 L58,30 L56,96 L44,96 Z", c["metal"], o, 3)] + \
        [line(44, 36 + i * 8, 56, 40 + i * 8, c["metal_d"], 1.5) for i in range(7)]


def _chisel(c, o):
    return [rect(42, 4, 16, 44, c["wood"], o, 3, rx=6), rect(40, 44, 20, 6, c["metal_d"], o, 2),
            path("M45,50 L55,50 L58,92 L42,92 Z", c["metal"], o, 3)]


def _drill(c, o):
    return [rect(44, 2, 12, 22, c["wood"], o, 3, rx=5), rect(48, 22, 4, 72, c["metal"], o, 2),
            circle(50, 48, 16, "none", o, 6), circle(50, 48, 16, "none", c["metal"], 3),
            path("M50,48 L74,36", "none", o, 4), rect(70, 30, 10, 14, c["wood"], o, 2.5, rx=4),
            path("M46,82 L54,82 L51,98 L49,98 Z", c["metal_d"], o, 2)]


def _clamp(c, o):
    return [path("M26,14 L70,14 L70,26 L38,26 L38,74 L70,74 L70,86 L26,86 Z", c["metal"], o, 3),
            rect(62, 26, 8, 48, c["metal_d"], o, 2), rect(58, 52, 20, 8, c["wood"], o, 2.5, rx=3)]


TOOLS = {"hammer": _hammer, "wrench": _wrench, "saw": _saw, "pliers": _pliers,
         "screwdriver": _screwdriver, "file": _file, "chisel": _chisel, "drill": _drill,
         "clamp": _clamp}

COLORS = dict(wood=BENCH_L, metal=STEEL_L, metal_d=STEEL, hole=WALL_D, grip=RRED_L)


def tool(name, x, y, size, colors=None, outline=OUT, rot=0, op=None):
    """Tool `name` with its 100 x 100 box placed at (x, y), size px wide."""
    c = dict(COLORS)
    if colors:
        c.update(colors)
    s = size / 100.0
    tr = "translate(%s,%s) scale(%s)" % (f(float(x)), f(float(y)), f(s))
    if rot:
        tr += " rotate(%s,50,50)" % f(float(rot))
    return g(TOOLS[name](c, outline), tr, op)


def shadow(name, x, y, size, color=OAK, op=0.75):
    """The painted silhouette of a tool."""
    c = {k: color for k in COLORS}
    return tool(name, x, y, size, c, color, op=op)


# --- looks shared by a background and an object ----------------------------------------------
def planks(x, y, w, h, base, dark, light, n, vertical=False):
    out = [rect(x, y, w, h, base)]
    for i in range(1, n):
        if vertical:
            xx = x + w * i / n
            out.append(line(xx, y + 3, xx, y + h - 3, dark, 3))
        else:
            yy = y + h * i / n
            out.append(line(x + 3, yy, x + w - 3, yy, dark, 3))
    out.append(rect(x, y, w, 5, light, op=0.6))
    return out


def crate_closed(cx, cy, w, h):
    """The nailed-shut crate: boards, cross braces and nail heads."""
    x, y = cx - w / 2, cy - h / 2
    out = [rect(x + 8, y + h - 6, w - 4, 14, OUT, op=0.35)]
    out += planks(x, y, w, h, RUST, RUST_D, LAMP, 4)
    out += [rect(x, y, w, h, "none", OUT, 5, rx=4),
            path("M%s,%s L%s,%s" % (f(x + 14), f(y + h - 14), f(x + w - 14), f(y + 14)), "none", BENCH, 18, lc="butt"),
            path("M%s,%s L%s,%s" % (f(x + 14), f(y + h - 14), f(x + w - 14), f(y + 14)), "none", OUT, 3, op=0.5),
            rect(x, y, 22, h, BENCH, OUT, 4), rect(x + w - 22, y, 22, h, BENCH, OUT, 4)]
    for nx in (x + 11, x + w - 11):
        for ny in (y + 16, y + h / 2, y + h - 16):
            out.append(circle(nx, ny, 4, STEEL_D, OUT, 1.5))
    return out


def chest_closed(cx, cy, w, h):
    x, y = cx - w / 2, cy - h / 2
    out = [ellipse(cx, y + h + 4, w * 0.55, 12, OUT, op=0.35),
           rect(x, y + h * 0.3, w, h * 0.7, BENCH, OUT, 5, rx=6),
           path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % tuple(f(float(v)) for v in (
               x, y + h * 0.32, x + w, y + h * 0.32, x + w, y - h * 0.05, x, y - h * 0.05, x, y + h * 0.32)),
               BENCH_L, OUT, 5),
           rect(x + w * 0.12, y, 16, h, STEEL_D, OUT, 3), rect(x + w * 0.88 - 16, y, 16, h, STEEL_D, OUT, 3),
           rect(cx - 18, y + h * 0.25, 36, 40, LAMP, OUT, 3, rx=4), circle(cx, y + h * 0.25 + 18, 5, OUT)]
    for i in range(1, 3):
        yy = y + h * 0.3 + h * 0.7 * i / 3
        out.append(line(x + 6, yy, x + w - 6, yy, BENCH_D, 3))
    return out


def arrow(direction):
    """An edge arrow on a lamp-yellow disc, 100 x 100."""
    pts = [(30, 50), (56, 24), (56, 40), (74, 40), (74, 60), (56, 60), (56, 76)]
    if direction == "right":
        pts = [(100 - x, y) for x, y in pts]
    return doc(100, 100, [circle(50, 54, 44, OUT, op=0.35), circle(50, 50, 44, LAMP, OUT, 5),
                          circle(50, 50, 36, "none", LAMP_L, 3, op=0.7),
                          poly(pts, OAK, OUT, 3)], comment="Edge arrow: %s." % direction)
