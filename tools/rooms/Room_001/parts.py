# The pieces of the Waking Room, drawn in view pixels (1920 x 1080, origin top-left), so
# that a background and an object's own picture can share the same geometry.
from common import *

OUT = 5  # outline width of furniture


# ------------------------------------------------------------------ walls and floor
def wall(floor_y=885, seed=0):
    b = []
    b.append(rect(0, 0, 1920, floor_y, WALL))
    # wallpaper: soft vertical stripes with a small diamond between them
    for i in range(0, 25):
        x = i * 80 + 20
        b.append(rect(x, 28, 26, 572, WALL_L, op=0.55))
        for y in range(80, 600, 96):
            yy = y + (48 if i % 2 else 0)
            if yy < 590:
                b.append(poly([(x + 53, yy - 7), (x + 60, yy), (x + 53, yy + 7), (x + 46, yy)],
                              ROSE_L, op=0.55))
    # crown moulding
    b.append(rect(0, 0, 1920, 30, ROSE_L))
    b.append(rect(0, 24, 1920, 8, ROSE_D, op=0.55))
    # dado rail and the panelled lower wall
    b.append(rect(0, 612, 1920, floor_y - 612, WAINS))
    for x in range(30, 1920, 240):
        b.append(rect(x, 640, 200, floor_y - 700, "none", rx=6, stroke=ROSE_D, sw=4, op=0.5))
        b.append(rect(x + 4, 644, 200, 4, WALL_L, op=0.6))
    b.append(rect(0, 598, 1920, 16, TERRA_L, stroke=AUB, sw=3))
    b.append(rect(0, 598, 1920, 5, GLOW, op=0.35))
    # skirting board
    b.append(rect(0, floor_y - 32, 1920, 32, TERRA, stroke=AUB, sw=3))
    b.append(rect(0, floor_y - 30, 1920, 5, TERRA_L))
    return "\n".join(b)


def floor(floor_y=885):
    b = []
    b.append(rect(0, floor_y, 1920, 1080 - floor_y, TERRA))
    # planks fan out from a vanishing point far above the view centre
    vx, vy = 960, -900
    xs = list(range(-600, 2600, 130))
    for i, x0 in enumerate(xs[:-1]):
        x1 = xs[i + 1]

        def at(x, y):
            return vx + (x - vx) * (y - vy) / (floor_y - vy)
        pts = [(x0, floor_y), (x1, floor_y), (at(x1, 1080), 1080), (at(x0, 1080), 1080)]
        b.append(poly(pts, TERRA if i % 2 else "#A0645A"))
        b.append(line(pts[0][0], floor_y, pts[3][0], 1080, TERRA_DD, 3, op=0.55))
        # butt joints, staggered
        for k, yy in enumerate((930 + (i * 37) % 90, 1010 + (i * 53) % 60)):
            xa = at(x0, yy) + 2
            xb = at(x1, yy) - 2
            b.append(line(xa, yy, xb, yy, TERRA_DD, 3, op=0.45))
    # the wall's shadow on the floor and a warm sheen
    b.append(rect(0, floor_y, 1920, 26, AUB, op=0.16))
    b.append(rect(0, floor_y + 26, 1920, 10, AUB, op=0.06))
    return "\n".join(b)


def floor_shadow(cx, cy, rx, ry, op=0.22):
    return ell(cx, cy, rx, ry, AUB, op=op)


def glow(id_, cx, cy, r, op=0.45):
    return (defs(radgrad(id_, cx, cy, r, [(0, GLOW, op), (0.55, GLOW, op * 0.35), (1, GLOW, 0)]))
            + circ(cx, cy, r, "url(#%s)" % id_))


# ------------------------------------------------------------------ point 0 pieces
def bed():
    """The foot end of the bed, the rest of it beyond the left edge of the view."""
    b = []
    b.append(floor_shadow(140, 905, 190, 22, 0.25))
    b.append(rect(-20, 780, 300, 28, TERRA, stroke=AUB, sw=OUT))
    b.append(rect(-20, 660, 290, 110, CREAM, stroke=AUB, sw=OUT))
    # the pillow at the head end, just in view
    b.append(path("M-30,600 Q30,572 78,596 Q96,612 84,640 L-30,644 Z", "#FFF8EE", AUB, OUT))
    # duvet over the mattress, hanging down over its side with a soft hem
    b.append(path("M-20,640 L236,634 Q266,638 266,668 L268,792 Q242,808 216,794 Q190,810 164,794 "
                  "Q138,810 112,794 Q86,810 60,794 Q34,808 8,794 L-20,798 Z", ROSE, AUB, OUT))
    b.append(path("M-14,644 L232,639 Q256,642 260,664", "none", ROSE_L, 7))
    for x in (40, 96, 150):
        b.append(path("M%d,668 Q%d,730 %d,792" % (x, x + 8, x - 2), "none", ROSE_D, 5))
    # a striped throw across the foot end
    b.append(path("M176,636 L236,634 Q262,640 262,670 L262,800 Q236,812 210,800 L190,800 Z",
                  CREAM, AUB, 4))
    b.append(path("M188,640 L200,800", "none", ROSE_D, 6))
    b.append(path("M214,637 L228,804", "none", ROSE_D, 6))
    # footboard post
    b.append(rect(262, 584, 34, 312, TERRA, stroke=AUB, sw=OUT))
    b.append(rect(268, 592, 8, 296, TERRA_L))
    b.append(circ(279, 574, 20, TERRA_L, AUB, OUT))
    b.append(rect(-20, 808, 36, 86, TERRA_D, stroke=AUB, sw=OUT))
    return "\n".join(b)


def frame_picture(x, y, w, h):
    b = [rect(x + 6, y + 8, w, h, AUB, rx=4, op=0.18)]
    b.append(rect(x, y, w, h, TERRA, rx=4, stroke=AUB, sw=OUT))
    ix, iy, iw, ih = x + 16, y + 16, w - 32, h - 32
    b.append(rect(ix, iy, iw, ih, SKY_B, stroke=AUB, sw=3))
    b.append(circ(ix + iw * 0.7, iy + ih * 0.38, ih * 0.16, GLOW, SUN, 3))
    b.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (
        f(ix), f(iy + ih * 0.8), f(ix + iw * 0.3), f(iy + ih * 0.45), f(ix + iw * 0.55),
        f(iy + ih * 0.7), f(ix + iw * 0.8), f(iy + ih * 0.5), f(ix + iw), f(iy + ih * 0.65),
        f(ix + iw), f(iy + ih), f(ix), f(iy + ih)), ROSE, AUB, 3))
    b.append(path("M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (
        f(ix), f(iy + ih * 0.9), f(ix + iw * 0.5), f(iy + ih * 0.7), f(ix + iw), f(iy + ih * 0.88),
        f(ix + iw), f(iy + ih), f(ix), f(iy + ih)), ROSE_D, AUB, 3))
    return "\n".join(b)


def shelf():
    b = []
    b.append(rect(606, 432, 392, 14, AUB, op=0.16))  # shadow on the wall
    b.append(poly([(650, 441), (690, 441), (650, 500)], TERRA_D, AUB, 4))
    b.append(poly([(950, 441), (910, 441), (950, 500)], TERRA_D, AUB, 4))
    b.append(rect(600, 424, 400, 20, TERRA, stroke=AUB, sw=OUT))
    b.append(rect(603, 427, 394, 5, TERRA_L))
    # vase of dried flowers at the left end
    b.append(path("M632,424 Q622,400 640,386 L662,386 Q680,400 670,424 Z", CREAM, AUB, 4))
    b.append(path("M640,392 L662,392", "none", ROSE_D, 3))
    for (x2, y2, c) in ((618, 330, ROSE_D), (652, 318, ROSE), (684, 336, ROSE_D), (664, 300, ROSE)):
        b.append(path("M651,388 Q%d,%d %d,%d" % ((651 + x2) // 2, y2 + 30, x2, y2), "none",
                      TERRA_D, 3))
        b.append(circ(x2, y2, 9, c, AUB, 3))
    # candle jar at the right end
    b.append(rect(912, 384, 40, 40, CREAM_D, rx=6, stroke=AUB, sw=4))
    b.append(rect(916, 396, 32, 10, ROSE_L))
    b.append(line(932, 384, 932, 374, AUB, 3))
    return "\n".join(b)


def book_closed():
    """The thick book lying flat on the shelf, spine out, a sheet of paper sticking out."""
    b = []
    # the sheet, pushed in among the pages and sticking out at the top right
    b.append(poly([(790, 390), (812, 344), (848, 354), (828, 396)], CREAM, AUB, 3))
    b.append(line(814, 362, 836, 368, CREAM_D, 3))
    b.append(line(809, 372, 830, 378, CREAM_D, 3))
    # page block seen over the spine, then the spine
    b.append(rect(734, 380, 96, 14, CREAM, stroke=AUB, sw=3))
    b.append(rect(724, 388, 116, 37, TERRA_D, rx=6, stroke=AUB, sw=4))
    b.append(rect(740, 398, 8, 22, GLOW, op=0.85))
    b.append(rect(816, 398, 8, 22, GLOW, op=0.85))
    b.append(rect(756, 404, 52, 10, TERRA_DD, rx=2))
    b.append(rect(730, 395, 104, 4, TERRA_L, op=0.8))
    return "\n".join(b)


def book_open():
    """The book opened and propped against the wall: a spread of two pages."""
    b = []
    b.append(path("M700,424 L716,338 Q748,330 780,346 Q812,330 844,338 L860,424 Z", AUB, op=0.18))
    # cover
    b.append(path("M694,425 L710,336 Q746,326 780,342 Q814,326 850,336 L866,425 Z",
                  TERRA_D, AUB, 4))
    # pages
    b.append(path("M704,420 L718,344 Q750,336 780,352 L780,420 Q744,410 704,420 Z", CREAM, AUB, 3))
    b.append(path("M856,420 L842,344 Q810,336 780,352 L780,420 Q816,410 856,420 Z", "#FFF8EC",
                  AUB, 3))
    for k in range(5):
        y = 362 + k * 11
        b.append(path("M%d,%d Q750,%d 772,%d" % (722 - k, y, y - 6, y + 4), "none", CREAM_D, 3))
        b.append(path("M788,%d Q810,%d %d,%d" % (y + 4, y - 6, 838 + k, y), "none", CREAM_D, 3))
    b.append(line(780, 352, 780, 420, AUB, 3))
    b.append(rect(728, 418, 104, 8, TERRA_DD))
    return "\n".join(b)


def sconce(cx=1215, cy=250):
    b = [glow("sconceGlow", cx, cy + 30, 260, 0.5)]
    b.append(rect(cx - 14, cy + 30, 28, 60, TERRA, rx=8, stroke=AUB, sw=4))
    b.append(path("M%d,%d L%d,%d" % (cx, cy + 40, cx, cy + 10), "none", AUB, 5))
    b.append(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 42, cy + 24, cx + 42, cy + 24,
                                                   cx + 26, cy - 30, cx - 26, cy - 30),
                  GLOW, AUB, 4))
    b.append(path("M%d,%d L%d,%d" % (cx - 30, cy + 12, cx + 30, cy + 12), "none", BRASS, 4))
    return "\n".join(b)


DOOR = (1390, 320, 260, 560)  # x, y, w, h of the door leaf


def door_closed():
    x, y, w, h = DOOR
    b = []
    # casing
    b.append(rect(x - 26, y - 26, w + 52, h + 26, TERRA_L, stroke=AUB, sw=OUT))
    b.append(rect(x - 26, y - 26, w + 52, 8, GLOW, op=0.3))
    b.append(rect(x - 6, y - 6, w + 12, h + 6, AUB, op=0.35))
    # leaf with four panels
    b.append(rect(x, y, w, h, TERRA, stroke=AUB, sw=OUT))
    b.append(rect(x + 4, y + 4, 10, h - 8, TERRA_L, op=0.6))
    for (px, py, pw, ph) in ((x + 30, y + 30, 86, 230), (x + 144, y + 30, 86, 230),
                             (x + 30, y + 300, 86, 230), (x + 144, y + 300, 86, 230)):
        b.append(rect(px, py, pw, ph, TERRA_D, rx=4, stroke=AUB, sw=3))
        b.append(rect(px + 8, py + 8, pw - 16, ph - 16, TERRA, rx=3))
        b.append(rect(px + 8, py + 8, pw - 16, 5, TERRA_L))
    # hinges
    for hy in (y + 60, y + h - 90):
        b.append(rect(x - 4, hy, 12, 34, BRASS_D, rx=3, stroke=AUB, sw=3))
    # knob and the purple keyhole plate
    kx, ky = x + 222, y + 290
    b.append(circ(kx, ky + 62, 34, PLUM_LL, op=0.35))  # painted halo around the plate
    b.append(rect(kx - 16, ky + 24, 32, 78, PLUM, rx=10, stroke=AUB, sw=4))
    b.append(rect(kx - 11, ky + 29, 7, 66, PLUM_L, rx=3))
    b.append(circ(kx, ky + 52, 8, AUB))
    b.append(poly([(kx - 5, ky + 54), (kx + 5, ky + 54), (kx + 8, ky + 80), (kx - 8, ky + 80)], AUB))
    # a drip of the same paint below the plate
    b.append(path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" % (kx - 6, ky + 100, kx - 8, ky + 118,
                                                       kx - 3, ky + 122, kx + 2, ky + 118,
                                                       kx + 1, ky + 100), PLUM, AUB, 2))
    b.append(circ(kx, ky, 17, BRASS, AUB, 4))
    b.append(circ(kx - 5, ky - 5, 6, GLOW))
    # threshold
    b.append(rect(x - 30, y + h - 4, w + 60, 10, TERRA_D, stroke=AUB, sw=3))
    return "\n".join(b)


def door_open():
    """The doorway with the leaf swung into a bright corridor."""
    x, y, w, h = DOOR
    b = []
    b.append(defs(lingrad("corr", 0, y, 0, y + h, [(0, "#FFF6DF", 1), (1, GLOW, 1)]),
                  radgrad("far", x + w * 0.58, y + h * 0.42, 140,
                          [(0, "#FFFFFF", 1), (1, "#FFF6DF", 0)])))
    b.append(rect(x, y, w, h, "url(#corr)"))
    # the corridor: side walls, far wall with a bright window, a runner on the floor
    fx0, fx1, fy0, fy1 = x + 80, x + 200, y + 150, y + 420
    b.append(poly([(x, y), (fx0, fy0), (fx0, fy1), (x, y + h)], "#F6DCC2"))
    b.append(poly([(x + w, y), (fx1, fy0), (fx1, fy1), (x + w, y + h)], "#F9E6CF"))
    b.append(rect(fx0, fy0, fx1 - fx0, fy1 - fy0, "#FFF1D8"))
    b.append(rect(fx0 + 28, fy0 + 40, 64, 110, "#FFFFFF", stroke="#F1D2A8", sw=4))
    b.append(line(fx0 + 60, fy0 + 40, fx0 + 60, fy0 + 150, "#F1D2A8", 3))
    b.append(circ(x + w * 0.58, y + h * 0.42, 140, "url(#far)"))
    b.append(poly([(x, y + h), (fx0, fy1), (fx1, fy1), (x + w, y + h)], "#E9C7A3"))
    b.append(poly([(x + 60, y + h), (fx0 + 30, fy1), (fx1 - 30, fy1), (x + w - 60, y + h)], ROSE))
    b.append(poly([(x + 80, y + h), (fx0 + 36, fy1), (fx1 - 36, fy1), (x + w - 80, y + h)],
                  "none", ROSE_L, 3))
    # the leaf, swung inwards on its left hinges
    b.append(poly([(x, y), (x + 66, y + 44), (x + 66, y + h - 30), (x, y + h)], TERRA_D, AUB, 4))
    b.append(poly([(x + 14, y + 30), (x + 50, y + 56), (x + 50, y + 250), (x + 14, y + 240)],
                  TERRA, AUB, 3))
    b.append(poly([(x + 14, y + 300), (x + 50, y + 310), (x + 50, y + h - 60), (x + 14, y + h - 40)],
                  TERRA, AUB, 3))
    b.append(poly([(x + 66, y + 44), (x + 76, y + 48), (x + 76, y + h - 32), (x + 66, y + h - 30)],
                  TERRA_DD, AUB, 2))
    b.append(circ(x + 58, y + 290, 9, BRASS, AUB, 3))
    b.append(rect(x, y, w, h, "none", stroke=AUB, sw=OUT))
    return "\n".join(b)


def exit_light(cx, cy):
    """Light spilling out of the open doorway onto the floor (drawn around the door)."""
    x, y, w, h = DOOR
    b = []
    b.append(defs(radgrad("halo", x + w / 2, y + h / 2, 380,
                          [(0, GLOW, 0.55), (0.6, GLOW, 0.22), (1, GLOW, 0)]),
                  lingrad("spill", 0, y + h, 0, 1080, [(0, GLOW, 0.75), (1, GLOW, 0)])))
    b.append(circ(x + w / 2, y + h / 2, 380, "url(#halo)"))
    b.append(poly([(x + 6, y + h), (x + w - 6, y + h), (x + w + 120, 1080), (x - 120, 1080)],
                  "url(#spill)"))
    for k in range(5):
        sx = x + 40 + k * 45
        b.append(line(sx, y + h - 40, sx + (sx - (x + w / 2)) * 0.6, y + h + 150, GLOW, 10,
                      op=0.35))
    return "\n".join(b)


def rug():
    b = [ell(1010, 1012, 360, 58, AUB, op=0.15)]
    b.append(ell(1000, 1000, 360, 56, ROSE, AUB, 4))
    b.append(ell(1000, 1000, 316, 44, "none", ROSE_L, 6))
    b.append(ell(1000, 1000, 250, 32, "none", ROSE_D, 4))
    b.append(ell(1000, 1000, 150, 18, ROSE_L))
    return "\n".join(b)


# The cardboard box: front face and top, in view pixels.
BOX_FRONT = (330, 835, 220, 115)


def box_body():
    x, y, w, h = BOX_FRONT
    b = [floor_shadow(446, 952, 138, 16, 0.28)]
    b.append(rect(x, y, w, h, TAN, stroke=AUB, sw=OUT))
    b.append(rect(x + 4, y + 4, w - 8, 8, TAN_L))
    b.append(rect(x + w - 40, y + 10, 28, h - 16, TAN_D, op=0.5))
    # printed arrows on the side ("this way up"), drawn as marks only
    b.append(path("M%d,%d L%d,%d M%d,%d L%d,%d L%d,%d" % (x + 40, y + 90, x + 40, y + 56,
                                                     x + 30, y + 66, x + 40, y + 56, x + 50, y + 66),
                  "none", TAN_DD, 4, op=0.7))
    b.append(path("M%d,%d L%d,%d M%d,%d L%d,%d L%d,%d" % (x + 66, y + 90, x + 66, y + 56,
                                                     x + 56, y + 66, x + 66, y + 56, x + 76, y + 66),
                  "none", TAN_DD, 4, op=0.7))
    return "\n".join(b)


def box_closed():
    x, y, w, h = BOX_FRONT
    b = [box_body()]
    top = [(x, y), (x + w, y), (x + w - 16, y - 42), (x + 16, y - 42)]
    b.append(poly(top, TAN_L, AUB, OUT))
    b.append(line(x + w / 2, y, x + w / 2, y - 42, TAN_D, 3))
    # the tape over the seam and down the front
    b.append(poly([(x + w / 2 - 14, y - 42), (x + w / 2 + 14, y - 42), (x + w / 2 + 16, y),
                   (x + w / 2 - 16, y)], "#F3E3C4", AUB, 2, op=0.95))
    b.append(rect(x + w / 2 - 16, y, 32, 30, "#F3E3C4", stroke=AUB, sw=2, op=0.95))
    return "\n".join(b)


def box_open():
    x, y, w, h = BOX_FRONT
    b = []
    tl, tr = (x + 16, y - 42), (x + w - 16, y - 42)
    # back flap standing up, side flaps folded out
    b.append(poly([tl, tr, (tr[0] - 6, tr[1] - 48), (tl[0] + 6, tl[1] - 48)], TAN_D, AUB, 4))
    b.append(poly([(x, y), tl, (tl[0] - 58, tl[1] - 8), (x - 46, y + 12)], TAN_L, AUB, 4))
    b.append(poly([(x + w, y), tr, (tr[0] + 58, tr[1] - 8), (x + w + 46, y + 12)], TAN_L, AUB, 4))
    # inside: dark walls and straw
    b.append(poly([(x, y), (x + w, y), tr, tl], TAN_DD, AUB, 4))
    b.append(poly([(x + 12, y - 2), (x + w - 12, y - 2), (tr[0] - 6, tr[1] + 10),
                   (tl[0] + 6, tl[1] + 10)], STRAW_D))
    b.append(box_body())
    b.append(path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d L%d,%d Z" % (
        x + 6, y + 4, x + 40, y - 34, x + 80, y - 22, x + 120, y - 44, x + 160, y - 24,
        x + 190, y - 38, x + w - 6, y - 6, x + w - 30, y + 14, x + 30, y + 14, x + 6, y + 4),
        STRAW, AUB, 3))
    for k in range(12):
        sx = x + 18 + k * 16
        sy = y - 20 + (k * 7) % 18
        b.append(path("M%d,%d q%d,%d %d,%d" % (sx, sy, 10, -12 + (k % 3) * 6, 22 - (k % 4) * 6,
                                              -4 + (k % 2) * 8), "none", STRAW_D, 3))
    # a few straws hanging over the front edge
    for k in range(6):
        sx = x + 26 + k * 34
        b.append(path("M%d,%d q%d,%d %d,%d" % (sx, y + 2, 4, 14, -2 + (k % 3) * 4, 24 + (k % 2) * 8),
                      "none", STRAW_D, 3))
    # torn tape ends on the side flaps
    b.append(poly([(x - 14, y - 14), (x + 8, y - 30), (x + 14, y - 20), (x - 6, y - 4)], "#F3E3C4",
                  AUB, 2))
    b.append(poly([(x + w + 14, y - 14), (x + w - 8, y - 30), (x + w - 14, y - 20),
                   (x + w + 6, y - 4)], "#F3E3C4", AUB, 2))
    return "\n".join(b)


def arrow(direction):
    """The edge arrow of a passage, 100 x 100: a plum-dark disc with a cream chevron."""
    b = [circ(50, 54, 44, AUB, op=0.25)]
    b.append(circ(50, 50, 44, AUB, stroke=GLOW, sw=4, op=0.88))
    b.append(circ(50, 50, 36, "none", stroke=PLUM_L, sw=3))
    if direction == "right":
        pts = "40,28 64,50 40,72"
    else:
        pts = "60,28 36,50 60,72"
    b.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="11" '
             'stroke-linecap="round" stroke-linejoin="round"/>' % (pts, GLOW))
    return "\n".join(b)


# ------------------------------------------------------------------ point 1 pieces
WINDOW = (830, 170, 260, 420)


def window():
    x, y, w, h = WINDOW
    b = []
    b.append(defs(lingrad("sky", 0, y, 0, y + h, [(0, SKY_T, 1), (1, SKY_B, 1)]),
                  radgrad("sun", x + 180, y + 110, 120, [(0, "#FFFFFF", 0.9), (1, GLOW, 0)])))
    b.append(rect(x - 24, y - 24, w + 48, h + 48, TERRA_L, stroke=AUB, sw=OUT))
    b.append(rect(x, y, w, h, "url(#sky)", stroke=AUB, sw=4))
    b.append(circ(x + 180, y + 110, 120, "url(#sun)"))
    b.append(circ(x + 180, y + 110, 34, GLOW))
    # soft clouds
    for (cx, cy, s) in ((x + 70, y + 90, 1.0), (x + 200, y + 210, 0.8)):
        b.append(path("M%s,%s q%s,%s %s,0 q%s,%s %s,%s q%s,%s %s,0 Z" % (
            f(cx - 40 * s), f(cy), f(10 * s), f(-26 * s), f(40 * s), f(12 * s), f(-34 * s),
            f(44 * s), f(4 * s), f(20 * s), f(-4 * s), f(-44 * s)), "#FFFFFF", op=0.85))
    # roofs and a tree far away
    b.append(path("M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z" % (
        x, y + 330, x + 40, y + 300, x + 80, y + 330, x + 80, y + 310, x + 130, y + 280,
        x + 180, y + 318, x + w, y + 300, x + w, y + h) + " L%d,%d Z" % (x, y + h),
        ROSE_L))
    b.append(circ(x + 215, y + 300, 34, ROSE))
    b.append(rect(x + 211, y + 320, 8, 40, ROSE_D))
    b.append(rect(x, y + 350, w, h - 350, ROSE))
    # glazing bars
    b.append(rect(x + w / 2 - 7, y, 14, h, TERRA_L, stroke=AUB, sw=3))
    b.append(rect(x, y + 200, w, 14, TERRA_L, stroke=AUB, sw=3))
    # sill
    b.append(rect(x - 40, y + h + 18, w + 80, 22, TERRA, stroke=AUB, sw=OUT))
    b.append(rect(x - 36, y + h + 21, w + 72, 5, TERRA_L))
    return "\n".join(b)


def sunlight_on_floor():
    x, y, w, h = WINDOW
    b = [defs(lingrad("sunfloor", 0, 885, 0, 1080, [(0, GLOW, 0.45), (1, GLOW, 0.12)]))]
    b.append(poly([(x + 10, 886), (x + w - 10, 886), (x + w + 150, 1080), (x + 70, 1080)],
                  "url(#sunfloor)"))
    return "\n".join(b)


def curtains():
    x, y, w, h = WINDOW
    b = []
    b.append(rect(x - 70, y - 48, w + 140, 10, AUB, rx=5))
    b.append(circ(x - 74, y - 43, 11, BRASS, AUB, 3))
    b.append(circ(x + w + 74, y - 43, 11, BRASS, AUB, 3))
    for side in (-1, 1):
        if side < 0:
            top0, top1 = x - 60, x + 52
            tie = x - 22
            d = ("M%d,%d L%d,%d Q%d,%d %d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" % (
                top0, y - 40, top1, y - 40, top1 - 10, y + 150, tie + 14, y + 250,
                tie + 40, y + 360, top1 - 10, y + 480, top0 + 6, y + 484, top0 - 10, y + 250,
                top0, y - 40))
            folds = [(top0 + 24, tie - 6), (top0 + 56, tie + 10), (top0 + 86, tie + 26)]
        else:
            top0, top1 = x + w + 60, x + w - 52
            tie = x + w + 22
            d = ("M%d,%d L%d,%d Q%d,%d %d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" % (
                top0, y - 40, top1, y - 40, top1 + 10, y + 150, tie - 14, y + 250,
                tie - 40, y + 360, top1 + 10, y + 480, top0 - 6, y + 484, top0 + 10, y + 250,
                top0, y - 40))
            folds = [(top0 - 24, tie + 6), (top0 - 56, tie - 10), (top0 - 86, tie - 26)]
        b.append(path(d, ROSE, AUB, OUT))
        for (fx, fm) in folds:
            b.append(path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d" % (
                fx, y - 34, (fx + fm) // 2, y + 120, fm, y + 250, (fx + fm) // 2, y + 380, fx,
                y + 476), "none", ROSE_D, 5))
        b.append(path("M%d,%d L%d,%d" % (top0, y - 36, top1, y - 36), "none", ROSE_L, 6))
        # tie-back
        b.append(rect(tie - 30, y + 240, 60, 18, PLUM_L if False else TERRA, rx=9, stroke=AUB,
                      sw=3))
    return "\n".join(b)


CHEST = (440, 660, 320, 240)  # x, y, w, h


def chest_body(top_drawer=True):
    x, y, w, h = CHEST
    b = [floor_shadow(x + w / 2 + 8, y + h + 4, w / 2 + 20, 16, 0.26)]
    b.append(rect(x, y + 8, w, h - 8, TERRA, stroke=AUB, sw=OUT))
    b.append(rect(x - 12, y - 8, w + 24, 22, TERRA_L, rx=4, stroke=AUB, sw=OUT))
    b.append(rect(x - 8, y - 5, w + 16, 5, GLOW, op=0.3))
    b.append(rect(x + 8, y + 240 - 26, 28, 30, TERRA_D, stroke=AUB, sw=3))
    b.append(rect(x + w - 36, y + 240 - 26, 28, 30, TERRA_D, stroke=AUB, sw=3))
    rows = [(y + 24, 62), (y + 94, 62), (y + 164, 52)]
    for i, (ry, rh) in enumerate(rows):
        if i == 0 and not top_drawer:
            continue
        b.append(drawer_front(x + 18, ry, w - 36, rh))
    return "\n".join(b)


def drawer_front(x, y, w, h, ajar=False):
    b = [rect(x, y, w, h, TERRA_D, rx=3, stroke=AUB, sw=4)]
    b.append(rect(x + 6, y + 6, w - 12, h - 12, TERRA, rx=2))
    b.append(rect(x + 6, y + 6, w - 12, 5, TERRA_L))
    for kx in (x + w * 0.28, x + w * 0.72):
        b.append(circ(kx, y + h / 2, 9, BRASS, AUB, 3))
        b.append(circ(kx - 2, y + h / 2 - 3, 3, GLOW))
    return "\n".join(b)


def chest_closed():
    x, y, w, h = CHEST
    b = [chest_body(top_drawer=False)]
    # the top drawer sticks out a finger's width: a dark gap above it
    b.append(rect(x + 16, y + 14, w - 32, 12, AUB, op=0.9))
    b.append(drawer_front(x + 16, y + 24, w - 32, 64))
    return "\n".join(b)


def chest_open():
    x, y, w, h = CHEST
    b = [chest_body(top_drawer=False)]
    # the dark hole the drawer came out of
    b.append(rect(x + 18, y + 20, w - 36, 66, AUB))
    # drawer pulled out towards the viewer: its inside seen from above, then its front
    ix0, ix1 = x + 10, x + w - 10
    b.append(poly([(x + 22, y + 14), (x + w - 22, y + 14), (ix1, y + 70), (ix0, y + 70)],
                  TERRA_DD, AUB, 4))
    b.append(poly([(x + 32, y + 20), (x + w - 32, y + 20), (ix1 - 12, y + 66), (ix0 + 12, y + 66)],
                  "#B98878"))
    # the drawer's back and sides seen from above, and its shadow on the floor of it
    b.append(poly([(x + 32, y + 20), (x + w - 32, y + 20), (x + w - 34, y + 30), (x + 34, y + 30)],
                  AUB, op=0.35))
    b.append(poly([(x + 22, y + 14), (x + 32, y + 20), (ix0 + 12, y + 66), (ix0, y + 70)], TERRA_D))
    b.append(poly([(x + w - 22, y + 14), (x + w - 32, y + 20), (ix1 - 12, y + 66), (ix1, y + 70)],
                  TERRA_D))
    for k in range(3):
        yy = y + 40 + k * 9
        b.append(line(x + 50 - k * 4, yy, x + w - 50 + k * 4, yy, "#A97767", 2, op=0.7))
    b.append(drawer_front(ix0 - 4, y + 68, ix1 - ix0 + 8, 70))
    b.append(rect(ix0 - 4, y + 134, ix1 - ix0 + 8, 10, AUB, op=0.3))
    return "\n".join(b)


def table_lamp(cx=530, base_y=652):
    b = [glow("lampGlow", cx, base_y - 80, 230, 0.55)]
    b.append(path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" % (cx - 26, base_y, cx - 30, base_y - 40,
                                                       cx, base_y - 52, cx + 30, base_y - 40,
                                                       cx + 26, base_y), ROSE, AUB, 4))
    b.append(line(cx, base_y - 50, cx, base_y - 70, AUB, 5))
    b.append(poly([(cx - 56, base_y - 66), (cx + 56, base_y - 66), (cx + 38, base_y - 128),
                   (cx - 38, base_y - 128)], GLOW, AUB, 4))
    b.append(line(cx - 50, base_y - 78, cx + 50, base_y - 78, BRASS, 4))
    return "\n".join(b)


def photo_frame(x=655, y=596):
    b = [poly([(x + 8, y + 56), (x + 16, y + 56), (x + 30, y + 20)], TERRA_D, AUB, 3)]
    b.append(rect(x, y, 62, 56, TERRA, rx=3, stroke=AUB, sw=4))
    b.append(rect(x + 9, y + 9, 44, 38, SKY_B, stroke=AUB, sw=2))
    b.append(circ(x + 31, y + 24, 7, ROSE))
    b.append(path("M%d,%d Q%d,%d %d,%d Z" % (x + 16, y + 47, x + 31, y + 26, x + 46, y + 47),
                  ROSE_D))
    return "\n".join(b)


SAFE = (1260, 340, 200, 200)


def safe_frame():
    x, y, w, h = SAFE
    b = [rect(x - 14, y - 14, w + 28, h + 28, TERRA_L, rx=6, stroke=AUB, sw=OUT)]
    b.append(rect(x - 4, y - 4, w + 8, h + 8, AUB, op=0.4))
    b.append(rect(x, y, w, h, STEEL, stroke=AUB, sw=OUT))
    return "\n".join(b)


def safe_door_face(pts):
    """Door outline points tl, tr, br, bl; the door's details placed inside it."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = pts
    b = [poly(pts, STEEL_L, AUB, OUT)]
    cx = (x0 + x1 + x2 + x3) / 4
    cy = (y0 + y1 + y2 + y3) / 4
    sx = (x1 - x0) / 180.0
    b.append(poly([(x0 + 12 * sx, y0 + 12), (x1 - 12 * sx, y1 + 12), (x2 - 12 * sx, y2 - 12),
                   (x3 + 12 * sx, y3 - 12)], "none", STEEL_D, 3))
    # dial and handle
    b.append(ell(cx - 18 * sx, cy, 34 * sx, 34, STEEL, AUB, 4))
    b.append(ell(cx - 18 * sx, cy, 20 * sx, 20, STEEL_DD, AUB, 3))
    for k in range(8):
        import math
        a = k * math.pi / 4
        b.append(line(cx - 18 * sx + math.cos(a) * 27 * sx, cy + math.sin(a) * 27,
                      cx - 18 * sx + math.cos(a) * 32 * sx, cy + math.sin(a) * 32, AUB, 2))
    b.append(rect(cx + 40 * sx - 5, cy - 34, 12, 68, BRASS, rx=5, stroke=AUB, sw=3))
    return "\n".join(b)


def safe_closed_ajar():
    x, y, w, h = SAFE
    b = [safe_frame()]
    # a dark sliver on the right where the door stands open a crack
    b.append(rect(x + w - 26, y + 6, 20, h - 12, AUB))
    b.append(rect(x + w - 26, y + 6, 6, h - 12, STEEL_DD))
    b.append(safe_door_face([(x + 6, y + 6), (x + w - 22, y), (x + w - 22, y + h),
                             (x + 6, y + h - 6)]))
    for hy in (y + 30, y + h - 56):
        b.append(rect(x - 2, hy, 12, 26, STEEL_DD, rx=3, stroke=AUB, sw=2))
    return "\n".join(b)


def safe_open():
    x, y, w, h = SAFE
    b = [safe_frame()]
    # inside: back wall, side walls in perspective, one shelf
    b.append(rect(x + 8, y + 8, w - 16, h - 16, STEEL_DD))
    b.append(poly([(x + 8, y + 8), (x + 36, y + 32), (x + 36, y + h - 32), (x + 8, y + h - 8)],
                  STEEL_D))
    b.append(poly([(x + w - 8, y + 8), (x + w - 36, y + 32), (x + w - 36, y + h - 32),
                   (x + w - 8, y + h - 8)], STEEL_D))
    b.append(poly([(x + 8, y + 8), (x + w - 8, y + 8), (x + w - 36, y + 32), (x + 36, y + 32)],
                  AUB))
    b.append(rect(x + 36, y + 32, w - 72, h - 64, "#4F3E49"))
    b.append(poly([(x + 8, y + 150), (x + w - 8, y + 150), (x + w - 36, y + 132),
                   (x + 36, y + 132)], STEEL_L, AUB, 3))
    b.append(rect(x + 8, y + 150, w - 16, 8, STEEL, stroke=AUB, sw=2))
    b.append(poly([(x + 8, y + h - 8), (x + w - 8, y + h - 8), (x + w - 36, y + h - 32),
                   (x + 36, y + h - 32)], STEEL))
    # the door swung fully open to the left, seen almost edge on
    hx = x - 6
    b.append(poly([(hx, y - 4), (hx - 96, y - 30), (hx - 96, y + h + 30), (hx, y + h + 4)],
                  STEEL_L, AUB, OUT))
    b.append(poly([(hx - 10, y + 12), (hx - 84, y - 8), (hx - 84, y + h + 8), (hx - 10, y + h - 12)],
                  "none", STEEL_D, 3))
    b.append(ell(hx - 52, y + h / 2, 16, 36, STEEL, AUB, 4))
    b.append(ell(hx - 52, y + h / 2, 9, 20, STEEL_DD, AUB, 3))
    b.append(poly([(hx, y - 4), (hx + 8, y - 2), (hx + 8, y + h + 2), (hx, y + h + 4)], STEEL_DD,
                  AUB, 3))
    return "\n".join(b)


def side_table():
    b = [floor_shadow(1690, 902, 110, 14, 0.24)]
    b.append(rect(1600, 770, 180, 20, TERRA_L, rx=4, stroke=AUB, sw=OUT))
    b.append(rect(1614, 790, 152, 40, TERRA, stroke=AUB, sw=4))
    b.append(circ(1690, 810, 7, BRASS, AUB, 2))
    for lx in (1618, 1748):
        b.append(rect(lx, 828, 14, 70, TERRA_D, stroke=AUB, sw=4))
    # a jug of dried grass
    b.append(path("M1660,770 Q1648,730 1668,704 L1704,704 Q1724,730 1712,770 Z", CREAM, AUB, 4))
    b.append(path("M1672,712 L1700,712", "none", ROSE_D, 4))
    for (x2, y2) in ((1650, 620), (1676, 600), (1700, 606), (1726, 628), (1688, 590)):
        b.append(path("M1686,706 Q%d,%d %d,%d" % ((1686 + x2) // 2, y2 + 50, x2, y2), "none",
                      BRASS_D, 4))
        b.append(ell(x2, y2, 6, 14, BRASS, AUB, 2))
    return "\n".join(b)


def floor_plant(cx=960, base=905):
    b = [floor_shadow(cx, base, 70, 12, 0.24)]
    b.append(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 48, base - 90, cx + 48, base - 90,
                                                   cx + 36, base, cx - 36, base), ROSE_D, AUB, 4))
    b.append(rect(cx - 54, base - 102, 108, 18, ROSE, rx=4, stroke=AUB, sw=4))
    for (dx, dy, r) in ((-40, -180, -30), (0, -210, 0), (38, -176, 30), (-20, -150, -15),
                        (22, -150, 15)):
        b.append(g(path("M0,0 Q-22,-40 0,-80 Q22,-40 0,0 Z", TERRA_L, AUB, 3) +
                   line(0, -6, 0, -70, TERRA_D, 2), cx + dx * 0.4, base - 100, rot=r))
    return "\n".join(b)
