"""Digits drawn as stroked paths (the renderer draws no SVG text): a rounded
seven-segment face, w x h at (x, y) top-left."""
from svg import path

SEG = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
       "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digit(ch, x, y, w, h, color, sw):
    pts = {"a": ((0, 0), (1, 0)), "b": ((1, 0), (1, .5)), "c": ((1, .5), (1, 1)),
           "d": ((0, 1), (1, 1)), "e": ((0, .5), (0, 1)), "f": ((0, 0), (0, .5)),
           "g": ((0, .5), (1, .5))}
    if ch == "1":
        # a one is a single upright with a small flag
        return [path("M%g %g L%g %g L%g %g" % (x + w * .25, y + h * .18, x + w * .6, y, x + w * .6, y + h),
                     sw=sw, stroke=color)]
    d = ""
    for s in SEG[ch]:
        (x1, y1), (x2, y2) = pts[s]
        d += "M%g %g L%g %g " % (x + x1 * w, y + y1 * h, x + x2 * w, y + y2 * h)
    return [path(d.strip(), sw=sw, stroke=color)]


def number(text, x, y, w, h, color, sw, gap=None):
    gap = w * 0.45 if gap is None else gap
    out = []
    for i, ch in enumerate(text):
        out += digit(ch, x + i * (w + gap), y, w, h, color, sw)
    return out
