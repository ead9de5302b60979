#!/usr/bin/env python3
"""Generates the logic puzzle panel art (flat vector, brass-and-wood palette).

    python3 tools/make_logic_sprites.py --out DIR [ITEMS_DIR]   (writes DIR/sprites/puzzles/logic)
"""
import os, math, sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import genout  # noqa: E402

OUT = genout.out_dir("sprites", "puzzles", "logic")
ITEMS = sys.argv[1] if len(sys.argv) > 1 else None
BROWN, BRASS, CREAM, WOOD = "#3b2a20", "#c9a15a", "#f4e6c8", "#7a4b2a"
DARKWOOD, LIGHTBRASS, DARKBRASS = "#5a3620", "#e3c27f", "#9c7a3c"

def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')

def write(name, text, folder=None):
    folder = folder or OUT
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)

# Digit strokes in a 60 x 100 box.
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

def glyphs(text, cx, cy, height, color, width_px=None, stroke=13):
    """The digits of text centred at (cx, cy), drawn as strokes `height` px tall."""
    s = height / 100.0
    adv = 70 * s
    total = adv * len(text) - 10 * s
    x0 = cx - total / 2
    out = []
    for i, ch in enumerate(text):
        out.append(f'<g transform="translate({x0 + i * adv:.1f},{cy - height / 2:.1f}) '
                   f'scale({s:.4f})" fill="none" stroke="{color}" stroke-width="{stroke}" '
                   f'stroke-linecap="round" stroke-linejoin="round">{DIGITS[ch]}</g>')
    return "".join(out)

def shadowed_rect(x, y, w, h, rx, fill, stroke=BROWN, sw=8, shadow=12):
    return (f'<rect x="{x}" y="{y + shadow}" width="{w}" height="{h}" rx="{rx}" fill="{BROWN}" opacity="0.3"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

def wood_panel(w, h, inset=28):
    grain = "".join(
        f'<path d="M{inset + 20} {y} C{w * 0.3:.0f} {y - 14} {w * 0.6:.0f} {y + 14} {w - inset - 20} {y}" '
        f'fill="none" stroke="{DARKWOOD}" stroke-width="4" opacity="0.35"/>'
        for y in range(inset + 60, h - inset - 20, 90))
    bolts = "".join(f'<circle cx="{x}" cy="{y}" r="12" fill="{BRASS}" stroke="{BROWN}" stroke-width="5"/>'
                    for x in (inset + 36, w - inset - 36) for y in (inset + 36, h - inset - 36))
    return (f'<rect x="6" y="18" width="{w - 12}" height="{h - 24}" rx="48" fill="{BROWN}" opacity="0.35"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 24}" rx="48" fill="{BRASS}" stroke="{BROWN}" stroke-width="8"/>'
            f'<rect x="{inset}" y="{inset}" width="{w - 2 * inset}" height="{h - 2 * inset - 12}" rx="30" fill="{WOOD}" stroke="{BROWN}" stroke-width="6"/>'
            + grain + bolts)

# ---------- wheel faces and the guessing lock ----------
for d in range(10):
    body = (shadowed_rect(8, 8, 164, 228, 26, CREAM, shadow=10)
            + f'<rect x="20" y="20" width="140" height="24" rx="10" fill="{BROWN}" opacity="0.12"/>'
            + f'<rect x="20" y="200" width="140" height="24" rx="10" fill="{BROWN}" opacity="0.12"/>'
            + glyphs(str(d), 90, 124, 130, BROWN, stroke=14))
    write(f"digit_{d}", svg(180, 250, body))

def lamp(color, glow):
    return svg(100, 100,
               f'<circle cx="50" cy="50" r="48" fill="{glow}" opacity="0.35"/>'
               f'<circle cx="50" cy="50" r="34" fill="{color}" stroke="{BROWN}" stroke-width="6"/>'
               f'<circle cx="40" cy="38" r="10" fill="#ffffff" opacity="0.7"/>')
write("lamp_strike_on", lamp("#5fd35a", "#b8ff9a"))
write("lamp_ball_on", lamp("#ffd23a", "#fff3a0"))

ok = (shadowed_rect(8, 8, 224, 124, 36, BRASS, shadow=10)
      + f'<rect x="22" y="20" width="196" height="22" rx="10" fill="#ffffff" opacity="0.25"/>'
      + f'<g fill="none" stroke="{BROWN}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round">'
      + '<ellipse cx="82" cy="70" rx="30" ry="36"/>'
      + '<path d="M142 34 L142 106 M186 34 L144 74 L188 106"/></g>')
write("key_ok", svg(240, 150, ok))

def baseball_bg():
    w, h = 1400, 800
    b = wood_panel(w, h)
    # wheel windows
    for x in (-390, -130, 130, 390):
        cx = w / 2 + x
        b += f'<rect x="{cx - 112}" y="{400 - 90 - 152}" width="224" height="304" rx="30" fill="{DARKBRASS}" stroke="{BROWN}" stroke-width="8"/>'
        b += f'<rect x="{cx - 96}" y="{400 - 90 - 136}" width="192" height="272" rx="22" fill="{BROWN}"/>'
    # little arrows above each wheel (tap to turn)
    for x in (-390, -130, 130, 390):
        cx = w / 2 + x
        b += (f'<path d="M{cx - 22} 130 L{cx} 108 L{cx + 22} 130" fill="none" stroke="{CREAM}" '
              f'stroke-width="8" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>')
    # lamp plates: strike (green rim) left, ball (yellow rim) right
    for xs, rim in (((-560, -460, -360, -260), "#3f9c3a"), ((260, 360, 460, 560), "#d9a71f")):
        x0, x1 = w / 2 + xs[0] - 64, w / 2 + xs[-1] + 64
        b += f'<rect x="{x0}" y="{400 + 200 - 70}" width="{x1 - x0}" height="140" rx="40" fill="{BRASS}" stroke="{BROWN}" stroke-width="7"/>'
        for x in xs:
            b += f'<circle cx="{w / 2 + x}" cy="600" r="38" fill="#2a1e17" stroke="{rim}" stroke-width="9"/>'
    # OK socket
    b += f'<rect x="{w / 2 - 136}" y="{600 - 86}" width="272" height="172" rx="44" fill="{DARKBRASS}" stroke="{BROWN}" stroke-width="7"/>'
    return svg(w, h, b)
write("baseball_bg", baseball_bg())

# ---------- clock ----------
def clock_bg():
    w, h = 1100, 800
    cx, cy = 550, 400
    b = wood_panel(w, h)
    b += f'<circle cx="{cx}" cy="{cy + 10}" r="372" fill="{BROWN}" opacity="0.35"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="372" fill="{BRASS}" stroke="{BROWN}" stroke-width="9"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="340" fill="{CREAM}" stroke="{BROWN}" stroke-width="6"/>'
    for k in range(60):
        a = math.radians(k * 6)
        r0 = 318 if k % 5 else 300
        b += (f'<line x1="{cx + r0 * math.sin(a):.1f}" y1="{cy - r0 * math.cos(a):.1f}" '
              f'x2="{cx + 334 * math.sin(a):.1f}" y2="{cy - 334 * math.cos(a):.1f}" stroke="{BROWN}" '
              f'stroke-width="{7 if k % 5 == 0 else 3}" stroke-linecap="round"/>')
    # hour dots where no socket is
    for hour in range(12):
        if hour % 3 == 0:
            continue
        a = math.radians(hour * 30)
        b += f'<circle cx="{cx + 262 * math.sin(a):.1f}" cy="{cy - 262 * math.cos(a):.1f}" r="14" fill="{WOOD}"/>'
    # sockets at 12, 3, 6, 9 with coloured rims: red, blue, green, yellow
    for (dx, dy), rim in (((0, -260), "#c8402f"), ((260, 0), "#3d6fa8"),
                          ((0, 260), "#3f9c3a"), ((-260, 0), "#e0b020")):
        b += f'<rect x="{cx + dx - 88}" y="{cy + dy - 88}" width="176" height="176" rx="26" fill="{rim}" stroke="{BROWN}" stroke-width="7"/>'
        b += f'<rect x="{cx + dx - 70}" y="{cy + dy - 70}" width="140" height="140" rx="16" fill="#e7d5ad" stroke="{BROWN}" stroke-width="5"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="40" fill="{BRASS}" stroke="{BROWN}" stroke-width="8"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="12" fill="{BROWN}"/>'
    return svg(w, h, b)
write("clock_bg", clock_bg())

for n in range(1, 13):
    body = (shadowed_rect(6, 6, 148, 148, 22, CREAM, shadow=8, sw=7)
            + f'<rect x="18" y="18" width="124" height="124" rx="14" fill="none" stroke="{BRASS}" stroke-width="5"/>'
            + glyphs(str(n), 80, 80, 84 if n < 10 else 74, BROWN, stroke=15))
    write(f"tile_{n:02}", svg(160, 160, body))

# ---------- irons ----------
IRONS = [("yellow", "#f2c230", "#ffe48a"), ("black", "#2b2624", "#6a625d"),
         ("blue", "#3d6fa8", "#8fb5e0"), ("green", "#3f9c3a", "#9ad88f"),
         ("red", "#c8402f", "#f08d7c")]
def ingot(color, light):
    return svg(180, 240,
               f'<path d="M30 222 L150 222 L132 30 L48 30 Z" fill="{BROWN}" opacity="0.3" transform="translate(0,10)"/>'
               f'<path d="M30 222 L150 222 L132 30 L48 30 Z" fill="{color}" stroke="{BROWN}" stroke-width="8" stroke-linejoin="round"/>'
               f'<path d="M48 30 L132 30 L122 64 L58 64 Z" fill="{light}" stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>'
               f'<path d="M60 90 L70 200" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.35"/>')
for name, color, light in IRONS:
    write(f"iron_{name}", ingot(color, light))

def plaque_icon(kind, cx, cy):
    if kind == "sun":
        rays = "".join(
            f'<line x1="{cx + 30 * math.cos(math.radians(a)):.1f}" y1="{cy + 30 * math.sin(math.radians(a)):.1f}" '
            f'x2="{cx + 44 * math.cos(math.radians(a)):.1f}" y2="{cy + 44 * math.sin(math.radians(a)):.1f}" '
            f'stroke="{BROWN}" stroke-width="7" stroke-linecap="round"/>' for a in range(0, 360, 45))
        return rays + f'<circle cx="{cx}" cy="{cy}" r="22" fill="#f2c230" stroke="{BROWN}" stroke-width="6"/>'
    if kind == "coal":
        return (f'<path d="M{cx - 38} {cy + 18} L{cx - 26} {cy - 20} L{cx + 4} {cy - 32} L{cx + 34} {cy - 12} '
                f'L{cx + 40} {cy + 20} L{cx + 6} {cy + 32} Z" fill="#2b2624" stroke="{BROWN}" stroke-width="6" stroke-linejoin="round"/>'
                f'<path d="M{cx - 14} {cy - 12} L{cx + 8} {cy - 20}" stroke="#8a817b" stroke-width="5" stroke-linecap="round"/>')
    if kind == "drop":
        return (f'<path d="M{cx} {cy - 40} C{cx + 12} {cy - 18} {cx + 32} {cy} {cx + 30} {cy + 14} '
                f'C{cx + 28} {cy + 46} {cx - 28} {cy + 46} {cx - 30} {cy + 14} C{cx - 32} {cy} {cx - 12} {cy - 18} {cx} {cy - 40} Z" '
                f'fill="#3d6fa8" stroke="{BROWN}" stroke-width="6" stroke-linejoin="round"/>')
    if kind == "leaf":
        return (f'<path d="M{cx - 36} {cy + 34} C{cx - 40} {cy - 10} {cx - 6} {cy - 40} {cx + 38} {cy - 38} '
                f'C{cx + 40} {cy + 6} {cx + 6} {cy + 40} {cx - 36} {cy + 34} Z" fill="#3f9c3a" stroke="{BROWN}" '
                f'stroke-width="6" stroke-linejoin="round"/>'
                f'<path d="M{cx - 30} {cy + 28} L{cx + 24} {cy - 24}" stroke="{BROWN}" stroke-width="5" stroke-linecap="round"/>')
    if kind == "flame":
        return (f'<path d="M{cx} {cy - 44} C{cx + 20} {cy - 16} {cx + 34} {cy - 4} {cx + 30} {cy + 16} '
                f'C{cx + 26} {cy + 40} {cx - 26} {cy + 40} {cx - 30} {cy + 16} C{cx - 32} {cy} {cx - 16} {cy - 8} {cx - 8} {cy - 22} '
                f'C{cx - 2} {cy - 10} {cx + 2} {cy - 22} {cx} {cy - 44} Z" fill="#c8402f" stroke="{BROWN}" stroke-width="6" stroke-linejoin="round"/>'
                f'<path d="M{cx} {cy + 2} C{cx + 10} {cy + 12} {cx + 12} {cy + 30} {cx} {cy + 32} C{cx - 12} {cy + 30} {cx - 10} {cy + 14} {cx} {cy + 2} Z" fill="#f2c230"/>')
    return ""

def iron_bg():
    w, h = 1400, 700
    b = wood_panel(w, h)
    b += f'<rect x="80" y="432" width="{w - 160}" height="40" rx="14" fill="{DARKWOOD}" stroke="{BROWN}" stroke-width="6"/>'
    for k, kind in enumerate(("sun", "coal", "drop", "leaf", "flame")):
        cx = w / 2 + (k - 2) * 260
        b += f'<rect x="{cx - 110}" y="{320 - 150}" width="220" height="290" rx="26" fill="{DARKWOOD}" stroke="{BROWN}" stroke-width="7"/>'
        b += f'<rect x="{cx - 92}" y="{320 - 132}" width="184" height="254" rx="18" fill="#a0703f"/>'
        b += f'<path d="M{cx - 60} {320 + 102} L{cx + 60} {320 + 102} L{cx + 48} {320 - 88} L{cx - 48} {320 - 88} Z" fill="none" stroke="{CREAM}" stroke-width="4" stroke-dasharray="14 10" opacity="0.45"/>'
        b += f'<rect x="{cx - 70}" y="{560 - 62}" width="140" height="124" rx="20" fill="{BRASS}" stroke="{BROWN}" stroke-width="7"/>'
        b += plaque_icon(kind, cx, 560)
    # lamp above the rack (lit by the light picture)
    b += f'<rect x="{w / 2 - 90}" y="52" width="180" height="60" rx="22" fill="{DARKBRASS}" stroke="{BROWN}" stroke-width="7"/>'
    b += f'<circle cx="{w / 2}" cy="112" r="34" fill="#6b5a45" stroke="{BROWN}" stroke-width="7"/>'
    return svg(w, h, b)
write("iron_bg", iron_bg())

def iron_light():
    w, h = 1400, 700
    b = (f'<path d="M{w / 2 - 40} 112 L{w / 2 - 640} 470 L{w / 2 + 640} 470 L{w / 2 + 40} 112 Z" fill="#fff1b0" opacity="0.16"/>'
         f'<circle cx="{w / 2}" cy="112" r="70" fill="#fff1b0" opacity="0.5"/>'
         f'<circle cx="{w / 2}" cy="112" r="34" fill="#ffe066" stroke="{BROWN}" stroke-width="7"/>'
         f'<circle cx="{w / 2 - 10}" cy="102" r="10" fill="#ffffff" opacity="0.8"/>')
    return svg(w, h, b)
write("iron_light", iron_light())

# ---------- card reader ----------
def card_bg():
    w, h = 1000, 800
    b = wood_panel(w, h)
    b += shadowed_rect(250, 90, 500, 640, 60, "#5e6670", shadow=14)
    b += f'<rect x="300" y="140" width="400" height="220" rx="26" fill="#2a2e33" stroke="{BROWN}" stroke-width="7"/>'
    b += f'<rect x="320" y="160" width="360" height="180" rx="16" fill="#33506b"/>'
    b += f'<rect x="440" y="196" width="120" height="84" rx="12" fill="none" stroke="#9fc3e0" stroke-width="8"/>'
    b += f'<path d="M500 292 L500 322 M486 308 L500 322 L514 308" fill="none" stroke="#9fc3e0" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
    # the slot
    b += f'<rect x="320" y="470" width="360" height="70" rx="30" fill="#8c949e" stroke="{BROWN}" stroke-width="7"/>'
    b += f'<rect x="350" y="494" width="300" height="22" rx="11" fill="#15171a"/>'
    b += f'<path d="M500 600 L500 660 M476 636 L500 660 L524 636" fill="none" stroke="{CREAM}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round" opacity="0.7"/>'
    return svg(w, h, b)
write("card_bg", card_bg())

def card_in():
    # the card standing in the slot, its lower edge inside the reader
    return svg(300, 170,
               f'<rect x="20" y="6" width="260" height="160" rx="18" fill="#e9eef4" stroke="{BROWN}" stroke-width="7"/>'
               f'<rect x="20" y="6" width="260" height="46" rx="18" fill="#3d6fa8" stroke="{BROWN}" stroke-width="7"/>'
               f'<rect x="50" y="74" width="64" height="50" rx="10" fill="{BRASS}" stroke="{BROWN}" stroke-width="5"/>'
               f'<path d="M50 99 L114 99 M82 74 L82 124" stroke="{BROWN}" stroke-width="3"/>'
               f'<path d="M142 84 L250 84 M142 112 L222 112" stroke="#8c949e" stroke-width="10" stroke-linecap="round"/>'
               f'<rect x="0" y="146" width="300" height="24" rx="10" fill="#15171a"/>')
write("card_in", card_in())

# ---------- key hole and magnifier ----------
def door_bg():
    w, h = 1200, 800
    b = wood_panel(w, h)
    b += f'<ellipse cx="600" cy="410" rx="250" ry="320" fill="{BROWN}" opacity="0.3"/>'
    b += f'<ellipse cx="600" cy="400" rx="250" ry="320" fill="{BRASS}" stroke="{BROWN}" stroke-width="9"/>'
    b += f'<ellipse cx="600" cy="400" rx="214" ry="284" fill="none" stroke="{DARKBRASS}" stroke-width="6"/>'
    for sx, sy in ((600, 130), (600, 670)):
        b += f'<circle cx="{sx}" cy="{sy}" r="16" fill="{LIGHTBRASS}" stroke="{BROWN}" stroke-width="5"/><path d="M{sx - 10} {sy} L{sx + 10} {sy}" stroke="{BROWN}" stroke-width="4"/>'
    b += f'<circle cx="600" cy="330" r="80" fill="#17110d"/>'
    b += f'<path d="M560 370 L520 560 L680 560 L640 370 Z" fill="#17110d"/>'
    # the key's bit seen filling the hole
    b += f'<rect x="574" y="300" width="52" height="130" rx="8" fill="#8d7a5c" opacity="0.8"/>'
    return svg(w, h, b)
write("door_bg", door_bg())

def magnifier(view):
    # a round lens over the key hole; inside it the key (ready / pushed / gone)
    cx, cy, r = 320, 262, 220
    clip_inside = ""
    inner = f'<circle cx="{cx}" cy="{cy}" r="{r - 14}" fill="#2a1d15"/>'
    # the key hole under the lens, seen big
    inner += f'<circle cx="{cx}" cy="{cy - 40}" r="92" fill="#0c0806"/>'
    inner += f'<path d="M{cx - 48} {cy + 6} L{cx - 80} {cy + 190} L{cx + 80} {cy + 190} L{cx + 48} {cy + 6} Z" fill="#0c0806"/>'
    if view == "noneKey":
        inner += f'<circle cx="{cx}" cy="{cy - 40}" r="70" fill="#fff3c4" opacity="0.85"/>'
        inner += f'<path d="M{cx - 34} {cy + 6} L{cx - 58} {cy + 170} L{cx + 58} {cy + 170} L{cx + 34} {cy + 6} Z" fill="#fff3c4" opacity="0.85"/>'
    else:
        tilt = {"plain": 0, "ready": 0, "wire_key": -18}[view]
        shift = {"plain": 0, "ready": 0, "wire_key": -26}[view]
        inner += (f'<g transform="translate(0,{shift}) rotate({tilt} {cx} {cy})">'
                  f'<rect x="{cx - 30}" y="{cy - 110}" width="60" height="250" rx="10" fill="#b9a27a" stroke="{BROWN}" stroke-width="6"/>'
                  f'<rect x="{cx - 30}" y="{cy + 60}" width="60" height="22" fill="{BROWN}" opacity="0.5"/>'
                  f'<rect x="{cx - 30}" y="{cy + 100}" width="34" height="20" fill="{BROWN}" opacity="0.5"/></g>')
        if view in ("ready", "wire_key"):
            tip = cy + 40 if view == "ready" else cy + 6
            inner += (f'<path d="M{cx + 190} {cy + 230} C{cx + 130} {cy + 190} {cx + 70} {tip + 40} {cx + 36} {tip}" '
                      f'fill="none" stroke="#d9d9d9" stroke-width="12" stroke-linecap="round"/>'
                      f'<path d="M{cx + 190} {cy + 230} C{cx + 130} {cy + 190} {cx + 70} {tip + 40} {cx + 36} {tip}" '
                      f'fill="none" stroke="{BROWN}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
        if view == "wire_key":
            # short strokes beside the tipping key show it moving away
            for dy in (-70, -40, -10):
                inner += (f'<path d="M{cx - 78} {cy + dy} l-34 0" stroke="{CREAM}" stroke-width="7" '
                          f'stroke-linecap="round" opacity="0.8"/>')
    b = (f'<circle cx="{cx + 8}" cy="{cy + 14}" r="{r}" fill="{BROWN}" opacity="0.3"/>'
         + inner
         + f'<circle cx="{cx}" cy="{cy}" r="{r - 7}" fill="#bfe3ff" opacity="0.14"/>'
         + f'<path d="M{cx - 150} {cy - 110} A180 180 0 0 1 {cx - 40} {cy - 190}" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" opacity="0.45"/>'
         + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{BRASS}" stroke-width="30"/>'
         + f'<circle cx="{cx}" cy="{cy}" r="{r + 15}" fill="none" stroke="{BROWN}" stroke-width="7"/>'
         + f'<circle cx="{cx}" cy="{cy}" r="{r - 15}" fill="none" stroke="{BROWN}" stroke-width="5"/>'
         + f'<path d="M{cx - 160} {cy + 172} L{cx - 246} {cy + 292}" stroke="{BROWN}" stroke-width="60" stroke-linecap="round"/>'
         + f'<path d="M{cx - 160} {cy + 172} L{cx - 246} {cy + 292}" stroke="{WOOD}" stroke-width="44" stroke-linecap="round"/>')
    return svg(600, 600, b)
for view in ("plain", "ready", "wire_key", "noneKey"):
    write(f"magnifier_{view}", magnifier(view))

# ---------- item pictures for the test fixture ----------
if ITEMS:
    def item_tile(n):
        return svg(160, 160, shadowed_rect(6, 6, 148, 148, 22, CREAM, shadow=8, sw=7)
                   + glyphs(str(n), 80, 80, 84 if n < 10 else 74, BROWN, stroke=15))
    pics = [item_tile(12), item_tile(3), item_tile(6), item_tile(9)]
    pics += [ingot(c, l) for _, c, l in IRONS]
    pics.append(card_in())
    pics.append(svg(200, 200, f'<circle cx="80" cy="80" r="60" fill="#bfe3ff" stroke="{BRASS}" stroke-width="16"/>'
                    f'<circle cx="80" cy="80" r="70" fill="none" stroke="{BROWN}" stroke-width="5"/>'
                    f'<path d="M126 126 L184 184" stroke="{WOOD}" stroke-width="26" stroke-linecap="round"/>'))
    pics.append(svg(200, 200, f'<path d="M30 170 C60 110 150 150 170 30" fill="none" stroke="#9a9a9a" stroke-width="12" stroke-linecap="round"/>'))
    pics.append(svg(160, 160, f'<circle cx="80" cy="80" r="62" fill="{BRASS}" stroke="{BROWN}" stroke-width="8"/>'
                    + glyphs("1", 80, 80, 70, BROWN, stroke=14)))
    for i, p in enumerate(pics):
        write(f"{i:02}", p, ITEMS)
