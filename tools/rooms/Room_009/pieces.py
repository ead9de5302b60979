"""Room 9's drawn pieces: trophies, medals, discs and the items, each in its own local box."""
from svg import *


def cup(x, y, s=1.0, fill=GOLD):
    """A trophy cup standing with its foot at (x, y), about 60 x 90 at s = 1."""
    b = (path("M-26 -86 L26 -86 Q26 -46 0 -38 Q-26 -46 -26 -86 Z", fill) +
         path("M-26 -78 Q-44 -78 -40 -62 Q-36 -52 -20 -50", extra='stroke-width="4"') +
         path("M26 -78 Q44 -78 40 -62 Q36 -52 20 -50", extra='stroke-width="4"') +
         rect(-5, -40, 10, 18, fill) + rect(-20, -22, 40, 10, fill, 2) + rect(-26, -12, 52, 12, DARK, 2) +
         path("M-16 -80 Q-16 -56 -4 -48", extra='stroke="#ffffff" stroke-width="4" opacity="0.6"'))
    return g(b, x, y, s)


def shield(x, y, s=1.0, fill=BRONZE):
    b = (path("M-30 -80 L30 -80 L30 -40 Q30 -10 0 0 Q-30 -10 -30 -40 Z", fill) +
         path("M-18 -68 L18 -68 L18 -42 Q18 -22 0 -14 Q-18 -22 -18 -42 Z", GOLD, extra='stroke-width="3"') +
         circ(0, -46, 8, RED, extra='stroke-width="3"'))
    return g(b, x, y, s)


def medal(x, y, s=1.0, fill=GOLD, ribbon=RED, mark=None, hole=False):
    """A medal on its ribbon, the disc centred at (x, y), disc radius 30 at s = 1."""
    b = ""
    if ribbon:
        b += path("M-22 -70 L-4 -22 L6 -26 L-8 -70 Z", ribbon) + path("M22 -70 L4 -22 L-6 -26 L8 -70 Z", ribbon)
    b += circ(0, 0, 30, fill) + circ(0, 0, 21, "none", extra='stroke-width="3" opacity="0.55"')
    b += path("M-14 -14 Q-20 0 -12 12", extra='stroke="#ffffff" stroke-width="4" opacity="0.6"')
    if mark:
        b += digit(mark, -8, -12, 24, INK, 9)
    return g(b, x, y, s)


def disc(x, y, r, label, extra_ring=True):
    b = (circ(0, 0, r, "#D9DDE3") +
         circ(0, 0, r * 0.82, "none", extra='stroke-width="2" opacity="0.35"') +
         path("M%g %g A %g %g 0 0 1 %g %g" % (-r * 0.7, -r * 0.35, r * 0.78, r * 0.78, r * 0.1, -r * 0.78),
              extra='stroke="#ffffff" stroke-width="%g" opacity="0.8"' % max(2, r * 0.08)) +
         circ(0, 0, r * 0.48, label) + circ(0, 0, r * 0.12, IVORY))
    return g(b, x, y)


def hammer(x, y, s=1.0, rot=0):
    b = (rect(-70, -8, 110, 16, MAHOGANY, 8) + rect(-70, -10, 50, 20, "#2E2E2E", 9) +
         rect(30, -26, 30, 52, "#8E969E", 5) + rect(54, -20, 14, 40, "#6B737B", 4) +
         line(-60, -4, 20, -4, "#ffffff", 3, 'opacity="0.35"'))
    return g(b, x, y, s, rot)


def tape_roll(x, y, s=1.0):
    b = (ell(0, 0, 60, 60, "#B8BEC6") + ell(0, 0, 46, 46, "#D5DAE0", extra='stroke-width="3"') +
         ell(0, 0, 26, 26, "#C9942F") + ell(0, 0, 16, 16, IVORY) +
         path("M40 -44 L78 -64 L84 -50 L54 -30", "#D5DAE0") +
         path("M-30 -30 Q-40 -10 -34 12", extra='stroke="#ffffff" stroke-width="5" opacity="0.7"'))
    return g(b, x, y, s)


def pump(x, y, s=1.0):
    b = (rect(-44, 48, 88, 14, DARK, 5) + rect(-18, -40, 36, 92, BRONZE, 8) +
         rect(-18, -20, 36, 8, GOLD, 2, False) + line(0, -40, 0, -74, "#8E969E", 8) +
         rect(-34, -86, 68, 14, DARK, 7) +
         path("M18 30 Q60 30 62 -10 Q64 -52 40 -66", extra='stroke="#3E3E3E" stroke-width="9"') +
         rect(32, -76, 16, 14, "#8E969E", 3) +
         line(-8, -34, -8, 40, "#ffffff", 4, 'opacity="0.45"'))
    return g(b, x, y, s)


def key8(x, y, s=1.0, rot=0):
    b = (path("M-62 -26 Q-78 -38 -84 -20 Q-90 -2 -70 -6", "#6FA34C", extra='stroke-width="3"') +
         path("M-62 26 Q-78 38 -84 20 Q-90 2 -70 6", "#6FA34C", extra='stroke-width="3"') +
         circ(-46, 0, 28, GOLD) + circ(-46, 0, 12, DARK, extra='stroke-width="3"') +
         rect(-20, -8, 92, 16, GOLD, 4) + rect(48, 8, 10, 18, GOLD, 2) + rect(64, 8, 8, 24, GOLD, 2) +
         digit("8", -1, -12, 24, INK, 7) + line(-12, -4, 60, -4, "#ffffff", 3, 'opacity="0.6"'))
    return g(b, x, y, s, rot)


def drawer(x, y, w, h):
    """A small open drawer seen from above, top-left at (x, y)."""
    return (rect(x, y, w, h, MAHOGANY, 6) + rect(x + 10, y + 8, w - 20, h - 22, DARK, 4, extra='stroke-width="3"') +
            rect(x + w / 2 - 14, y + h - 10, 28, 8, GOLD, 3, extra='stroke-width="3"'))


def scorecard(w=820, h=560):
    """The scorecard: a jukebox with waves; a long bar = two dots; three long bars = six dots."""
    b = rect(10, 10, w - 20, h - 20, "#F3EAD2", 24) + rect(30, 30, w - 60, h - 60, "none", 16,
                                                           extra='stroke-width="3" stroke-dasharray="14 10"')
    # the jukebox
    jx, jy = w / 2, 60
    b += path("M%g %g L%g %g L%g %g Q%g %g %g %g Q%g %g %g %g Z" % (jx - 50, jy + 120, jx - 50, jy + 50, jx - 50, jy + 50,
                                                                jx - 50, jy, jx, jy, jx + 50, jy, jx + 50, jy + 50),
              MAHOGANY)
    b += rect(jx - 50, jy + 50, 100, 70, MAHOGANY) + rect(jx - 30, jy + 70, 60, 10, DARK, 4, extra='stroke-width="3"')
    b += path("M%g %g Q%g %g %g %g" % (jx - 30, jy + 40, jx, jy + 10, jx + 30, jy + 40), extra='stroke="%s" stroke-width="6"' % BRONZE)
    for i, r in enumerate((30, 52, 74)):
        b += path("M%g %g Q%g %g %g %g" % (jx + 70 + i * 22, jy + 30, jx + 70 + i * 22 + 16, jy + 70, jx + 70 + i * 22, jy + 110),
                  extra='stroke-width="6" opacity="%g"' % (1 - i * 0.25))
        b += path("M%g %g Q%g %g %g %g" % (jx - 70 - i * 22, jy + 30, jx - 70 - i * 22 - 16, jy + 70, jx - 70 - i * 22, jy + 110),
                  extra='stroke-width="6" opacity="%g"' % (1 - i * 0.25))
    b += line(80, 210, w - 80, 210, INK, 3, 'opacity="0.4"')

    def eq(x, y):
        return rect(x, y - 16, 44, 9, INK, 3, False) + rect(x, y + 7, 44, 9, INK, 3, False)

    def bar(x, y):
        return rect(x, y - 13, 90, 26, RED, 8)

    def dot(x, y):
        return circ(x, y, 17, BLUE)

    y1 = 290
    b += bar(w / 2 - 210, y1) + eq(w / 2 - 90, y1) + dot(w / 2 + 20, y1) + dot(w / 2 + 70, y1)
    b += line(80, 370, w - 80, 370, INK, 3, 'opacity="0.4"')
    y2 = 450
    x = 60
    for i in range(3):
        b += bar(x + i * 104, y2)
    b += eq(x + 322, y2)
    for i in range(6):
        b += dot(x + 410 + i * 56, y2)
    return b
