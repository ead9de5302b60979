"""Small helpers for room 8's flat-vector SVGs (shapes the renderer draws; no text)."""
import math

WALNUT = "#4B3A2F"; WALNUT_D = "#3A2C23"; WALNUT_L = "#5E4A3C"
BRASS = "#A0743F"; BRASS_D = "#7E5A2F"
GOLD = "#D4A45A"; IVORY = "#F0DDB5"; IVORY_D = "#DCC69A"
OXBLOOD = "#7E2E24"; OXBLOOD_D = "#5E211A"; HIGH = "#E8C98F"
OUT = "#2A1F19"
STEEL = "#8A8F96"; STEEL_D = "#62666C"; STEEL_L = "#B9BDC2"
RED = "#C23B2E"; BLUE = "#2F6DAE"; GREEN = "#3E8E4F"; YELLOW = "#E3B52F"


def svg(w, h, body, note=None):
    head = '<?xml version="1.0" encoding="utf-8"?>\n'
    if note:
        head += "<!-- %s -->\n" % note
    return head + ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                   'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (w, h, w, h, "\n".join(body)))


def n(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rect(x, y, w, h, fill, rx=0, sw=0, stroke=OUT, op=None):
    a = 'x="%s" y="%s" width="%s" height="%s" fill="%s"' % (n(x), n(y), n(w), n(h), fill)
    if rx:
        a += ' rx="%s"' % n(rx)
    if sw:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, n(sw))
    if op is not None:
        a += ' opacity="%s"' % op
    return "<rect %s/>" % a


def circle(cx, cy, r, fill, sw=0, stroke=OUT, op=None):
    a = 'cx="%s" cy="%s" r="%s" fill="%s"' % (n(cx), n(cy), n(r), fill)
    if sw:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, n(sw))
    if op is not None:
        a += ' opacity="%s"' % op
    return "<circle %s/>" % a


def ellipse(cx, cy, rx, ry, fill, sw=0, stroke=OUT, op=None):
    a = 'cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (n(cx), n(cy), n(rx), n(ry), fill)
    if sw:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, n(sw))
    if op is not None:
        a += ' opacity="%s"' % op
    return "<ellipse %s/>" % a


def path(d, fill="none", sw=0, stroke=OUT, op=None, cap="round"):
    a = 'd="%s" fill="%s"' % (d, fill)
    if sw:
        a += (' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"'
              % (stroke, n(sw), cap))
    if op is not None:
        a += ' opacity="%s"' % op
    return "<path %s/>" % a


def poly(pts, fill, sw=0, stroke=OUT, op=None):
    d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts) + " Z"
    return path(d, fill, sw, stroke, op)


def line(x1, y1, x2, y2, stroke=OUT, sw=4, op=None):
    return path("M%s %s L%s %s" % (n(x1), n(y1), n(x2), n(y2)), "none", sw, stroke, op)


def group(items, tx=0, ty=0, s=1.0, rot=0):
    t = "translate(%s %s)" % (n(tx), n(ty))
    if rot:
        t += " rotate(%s)" % n(rot)
    if s != 1.0:
        t += " scale(%s)" % ("%.4f" % s)
    return '<g transform="%s">%s</g>' % (t, "".join(items))


# Digit strokes in a 60 x 100 box (the same hand as the shared puzzle kit).
DIGITS = {
    "0": '<ellipse cx="30" cy="50" rx="25" ry="45"/>',
    "1": '<path d="M14 22 L34 5 L34 96"/>',
    "2": '<path d="M7 27 C7 -2 55 -2 55 27 C55 52 8 68 6 95 L57 95"/>',
    "3": '<path d="M8 14 C20 -2 54 1 53 25 C52 42 38 47 27 47 C40 47 57 53 56 73 C55 100 14 102 5 84"/>',
    "4": '<path d="M44 96 L44 5 L5 68 L59 68"/>',
    "5": '<path d="M53 5 L14 5 L10 46 C24 37 57 37 57 67 C57 100 15 102 5 84"/>',
    "6": '<path d="M50 10 C30 -2 6 12 6 57 C6 102 55 102 55 68 C55 38 12 38 7 60"/>',
    "7": '<path d="M5 5 L56 5 L22 96"/>',
    "8": '<ellipse cx="30" cy="26" rx="21" ry="21"/><ellipse cx="30" cy="71" rx="25" ry="24"/>',
    "9": '<path d="M10 90 C30 102 54 88 54 43 C54 -2 5 -2 5 31 C5 62 47 62 53 40"/>',
}


def digits(text, cx, cy, height, color, stroke=13):
    s = height / 100.0
    adv = 70 * s
    total = adv * len(text) - 10 * s
    x0 = cx - total / 2
    out = []
    for i, ch in enumerate(text):
        out.append('<g transform="translate(%.1f %.1f) scale(%.4f)" fill="none" stroke="%s" '
                   'stroke-width="%s" stroke-linecap="round" stroke-linejoin="round">%s</g>'
                   % (x0 + i * adv, cy - height / 2, s, color, n(stroke), DIGITS[ch]))
    return "".join(out)


ROMAN = ["XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"]


def roman(text, cx, cy, h, color, sw):
    """Roman numerals as strokes, h px tall, centred at (cx, cy)."""
    widths = {"I": 0.18, "V": 0.6, "X": 0.6}
    gap = 0.12
    total = sum(widths[c] for c in text) * h + gap * h * (len(text) - 1)
    x = cx - total / 2
    top, bot = cy - h / 2, cy + h / 2
    out = []
    for c in text:
        w = widths[c] * h
        if c == "I":
            out.append(line(x + w / 2, top, x + w / 2, bot, color, sw))
        elif c == "V":
            out.append(path("M%s %s L%s %s L%s %s" % (n(x), n(top), n(x + w / 2), n(bot), n(x + w), n(top)),
                            "none", sw, color))
        else:
            out.append(line(x, top, x + w, bot, color, sw))
            out.append(line(x + w, top, x, bot, color, sw))
        x += w + gap * h
    return "".join(out)


def polar(cx, cy, r, hour):
    a = math.radians(hour * 30 - 90)
    return cx + r * math.cos(a), cy + r * math.sin(a)
