# The "Hope" sampler above the mantel: the close-up (1300 x 720) and the small picture
# hanging in the room (260 x 144), each in Korean and English, before and after the heat of
# the fire browned the invisible ink (digits 4, 0, 7, 1 in the corners, clockwise from the
# top left). The words are drawn as paths.
from svg import *
from glyphs import text_path

CW, CH = 1300, 720
LINES = {"eng": ["Home is where", "hope burns"], "kor": ["희망이 타오르는", "곳이 집이다"]}
DIGITS = [("4", 160, 160), ("0", 1140, 160), ("7", 1140, 560), ("1", 160, 560)]
THREAD = "#9E3D2B"
THREAD_D = "#6B261A"
INK = "#6B3F20"


def flame_stitch(cx, cy, s):
    return [star_flame(cx, cy, s, EMBER, THREAD_D, 2.5), star_flame(cx, cy + s * 0.12, s * 0.55, FIRE, None)]


def sampler_body(lang, changed, room=False):
    out = []
    # frame
    out += [rect(6, 12, CW - 12, CH - 12, OUT, op=0.3, rx=12),
            rect(0, 0, CW - 12, CH - 12, OAK, OUT, 8, rx=12),
            rect(14, 14, CW - 40, CH - 40, "none", OAK_LL, 4, rx=8),
            rect(44, 44, CW - 100, CH - 100, OAK_D, OUT, 5, rx=4)]
    lx0, ly0, lx1, ly1 = 60, 60, CW - 72, CH - 72
    out.append(rect(lx0, ly0, lx1 - lx0, ly1 - ly0, "#F1DDB6"))
    # the weave
    if not room:
        for x in range(lx0 + 12, lx1, 18):
            out.append(line(x, ly0, x, ly1, "#D9C29A", 1.5, op=0.5, lc="butt"))
        for y in range(ly0 + 12, ly1, 18):
            out.append(line(lx0, y, lx1, y, "#D9C29A", 1.5, op=0.5, lc="butt"))
    if changed:
        out += [rect(lx0, ly0, lx1 - lx0, ly1 - ly0, "url(#heat)"),
                rect(lx0, ly0, lx1 - lx0, ly1 - ly0, "url(#heat2)")]
    # stitched inner border line
    out.append(rect(100, 100, CW - 212, CH - 212, "none", THREAD, 5, dash="14 10", rx=6))
    # border of little flames along the four sides, the corners left for the squares
    for x in range(270, CW - 260, 80):
        if x > 400:
            out += flame_stitch(x, 100, 44)
        out += flame_stitch(x, CH - 112, 44)
    for y in range(240, CH - 230, 80):
        out += flame_stitch(100, y, 44) + flame_stitch(CW - 112, y, 44)
    # corner squares
    for _, cx, cy in DIGITS:
        out += [rect(cx - 62, cy - 62, 124, 124, "#F1DDB6", THREAD, 5, dash="10 8", rx=8),
                poly([(cx, cy - 76), (cx + 10, cy - 66), (cx, cy - 56), (cx - 10, cy - 66)], EMBER)]
    # the stitched arrow running clockwise from the top-left corner square
    out += [path("M232 132 Q300 116 372 134", "none", THREAD_D, 6, dash="12 8"),
            poly([(372, 134), (348, 118), (352, 146)], THREAD_D)]
    # the saying, two lines
    size = 104 if lang == "eng" else 96
    for i, text in enumerate(LINES[lang]):
        d, _ = text_path(text, (CW - 12) / 2, 312 + i * 130, size, face=1)
        out += [path(d, THREAD_D, THREAD_D, 8), path(d, THREAD)]
    # a little stitched house with a flame in it, under the words
    hx, hy = (CW - 12) / 2, 528
    out += [poly([(hx - 46, hy + 40), (hx - 46, hy), (hx, hy - 38), (hx + 46, hy), (hx + 46, hy + 40)],
                 "none", THREAD, 5, closed=True)]
    out += flame_stitch(hx, hy + 14, 36)
    if changed:
        for digit, cx, cy in DIGITS:
            d, _ = text_path(digit, cx, cy + (24 if room else 34), 66 if room else 96,
                             kind="sans-bold", face=1)
            if room:
                out.append(path(d, "#9A6A48", op=0.35))
            else:
                out += [path(d, "#B07A4A", "#B07A4A", 14, op=0.35), path(d, INK)]
    return out


def heat_defs():
    return [rad_grad("heat", (CW - 12) / 2, CH + 60, 640, [(0, "#8A4A22", 0.38), (0.6, "#A8642F", 0.16),
                                                           (1, "#A8642F", 0)]),
            lin_grad("heat2", 0, 60, 0, CH - 72, [(0, "#B07A4A", 0.0), (1, "#B07A4A", 0.18)])]


def closeup(lang, changed):
    body = sampler_body(lang, changed)
    return doc(CW, CH, body, heat_defs() if changed else None,
               "The sampler close-up (%s, %s)." % (lang, "after the fire" if changed else "as found"))


def in_room(lang, changed):
    w, h = 260, 144
    body = [g(sampler_body(lang, changed, room=True), "scale(0.2)")]
    return doc(w, h, body, heat_defs() if changed else None,
               "The sampler hanging in the room (%s, %s)." % (lang, "browned" if changed else "as found"))


def register(add):
    for lang in ("kor", "eng"):
        for changed, tag in ((False, "default"), (True, "change")):
            add("rooms/Room_003/popup_Hope_text_%s_%s.svg" % (tag, lang),
                (lambda lang=lang, changed=changed: closeup(lang, changed)))
            add("rooms/Room_003/popup_Hope_text_obj_%s_%s.svg" % (tag, lang),
                (lambda lang=lang, changed=changed: in_room(lang, changed)))
