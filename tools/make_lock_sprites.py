#!/usr/bin/env python3
"""Writes the lock panels' pictures: keypad keys, display digits, wheel faces, lamps,
padlocks, panel bodies and chalk marks. Glyphs are stroked paths (no text elements)."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import genout  # noqa: E402

OUT = genout.out_dir("sprites", "puzzles", "locks")
BROWN = "#3b2a20"
BRASS = "#c9a15a"
BRASS_LIGHT = "#dfbd7c"
BRASS_DARK = "#9a7638"
CREAM = "#f4e6c8"
WOOD = "#7a4b2a"
WOOD_DARK = "#5e3820"
AMBER = "#ffc65a"

# Glyphs on a 60 x 100 box, y down, drawn with a round stroke.
GLYPHS = {
    "0": "M30 0 C10 0 2 20 2 50 C2 80 10 100 30 100 C50 100 58 80 58 50 C58 20 50 0 30 0 Z",
    "1": "M14 20 L34 2 V100 M12 100 H56",
    "2": "M5 22 C7 7 18 0 30 0 C46 0 56 10 56 26 C56 44 42 58 4 100 H58",
    "3": "M6 10 C14 3 22 0 30 0 C46 0 55 9 55 24 C55 39 45 47 28 47 C46 47 58 57 58 74 "
         "C58 91 46 100 30 100 C18 100 9 96 2 88",
    "4": "M44 100 V2 L2 70 H60",
    "5": "M54 2 H12 L7 46 C14 41 22 39 30 39 C48 39 58 51 58 69 C58 88 46 100 28 100 "
         "C17 100 8 96 2 89",
    "6": "M52 8 C46 3 40 0 32 0 C13 0 3 20 3 54 C3 84 13 100 30 100 C48 100 58 88 58 70 "
         "C58 52 48 42 31 42 C17 42 7 51 3 62",
    "7": "M2 2 H58 L22 100",
    "8": "M30 46 C15 46 7 38 7 24 C7 9 17 0 30 0 C43 0 53 9 53 24 C53 38 45 46 30 46 "
         "C12 46 2 58 2 74 C2 90 14 100 30 100 C46 100 58 90 58 74 C58 58 48 46 30 46 Z",
    "9": "M8 92 C14 97 20 100 28 100 C47 100 57 80 57 46 C57 16 47 0 30 0 C12 0 2 12 2 30 "
         "C2 48 12 58 29 58 C43 58 53 49 57 38",
    "A": "M2 100 L30 2 L58 100 M12 66 H48",
    "B": "M6 100 V2 H32 C47 2 54 11 54 24 C54 38 46 47 32 47 H6 M32 47 C50 47 58 57 58 73 "
         "C58 90 48 100 32 100 H6",
    "C": "M57 16 C51 6 42 0 32 0 C13 0 3 20 3 50 C3 80 13 100 32 100 C42 100 51 94 57 84",
    "D": "M6 2 V100 H26 C48 100 58 80 58 51 C58 22 48 2 26 2 Z",
    "E": "M56 2 H6 V100 H56 M6 49 H44",
    "F": "M56 2 H6 V100 M6 49 H44",
    "G": "M57 16 C51 6 42 0 32 0 C13 0 3 20 3 50 C3 80 13 100 32 100 C47 100 58 92 58 74 "
         "V58 H34",
    "H": "M4 2 V100 M56 2 V100 M4 50 H56",
    "I": "M30 2 V100 M12 2 H48 M12 100 H48",
    "J": "M50 2 V70 C50 90 42 100 28 100 C15 100 7 93 4 80",
    "K": "M6 2 V100 M56 2 L6 62 M23 43 L58 100",
    "L": "M6 2 V100 H56",
    "M": "M2 100 V2 L30 66 L58 2 V100",
    "N": "M4 100 V2 L56 100 V2",
    "O": "M30 0 C8 0 -2 22 -2 50 C-2 78 8 100 30 100 C52 100 62 78 62 50 C62 22 52 0 30 0 Z",
    "P": "M6 100 V2 H32 C48 2 56 12 56 27 C56 43 48 53 32 53 H6",
    "Q": "M30 0 C8 0 -2 22 -2 50 C-2 78 8 100 30 100 C52 100 62 78 62 50 C62 22 52 0 30 0 Z "
         "M36 70 L60 102",
    "R": "M6 100 V2 H32 C48 2 56 12 56 27 C56 43 48 53 32 53 H6 M30 53 L58 100",
    "S": "M54 13 C48 5 40 0 30 0 C15 0 5 8 5 24 C5 40 17 44 30 48 C46 52 57 58 57 74 "
         "C57 92 45 100 30 100 C18 100 9 96 2 86",
    "T": "M2 2 H58 M30 2 V100",
    "U": "M4 2 V66 C4 88 14 100 30 100 C46 100 56 88 56 66 V2",
    "V": "M2 2 L30 100 L58 2",
    "W": "M-2 2 L13 100 L30 34 L47 100 L62 2",
    "X": "M4 2 L56 100 M56 2 L4 100",
    "Y": "M2 2 L30 50 L58 2 M30 50 V100",
    "Z": "M4 2 H56 L4 100 H58",
}


def glyph(ch, cx, cy, height, color, width=13, opacity=1.0):
    """The glyph centred at (cx, cy), `height` px tall, stroked `width` glyph units."""
    s = height / 100.0
    x0 = cx - 30 * s
    y0 = cy - 50 * s
    op = f' opacity="{opacity}"' if opacity != 1.0 else ""
    return (f'<path transform="translate({x0:.2f} {y0:.2f}) scale({s:.4f})" d="{GLYPHS[ch]}" '
            f'fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{op}/>')


def write(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def vgrad(gid, y1, y2, top, bottom):
    return (f'<defs><linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{y1}" '
            f'x2="0" y2="{y2}"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>')


# ---------------------------------------------------------------- keypad keys (150 x 150)
def key(label, pressed):
    parts = [vgrad("face", 14, 136, "#e6c888" if not pressed else "#a9843f",
                   BRASS if not pressed else "#8a6a32")]
    if not pressed:
        parts.append(f'<rect x="8" y="16" width="134" height="130" rx="28" fill="{BROWN}" '
                      f'opacity="0.35"/>')
        parts.append(f'<rect x="8" y="6" width="134" height="132" rx="28" fill="url(#face)" '
                      f'stroke="{BROWN}" stroke-width="6"/>')
        parts.append(f'<path d="M30 20 H120" stroke="#fff6dc" stroke-width="6" '
                      f'stroke-linecap="round" opacity="0.6"/>')
        oy = 72
        color = BROWN
    else:
        parts.append(f'<rect x="8" y="12" width="134" height="132" rx="28" fill="url(#face)" '
                      f'stroke="{BROWN}" stroke-width="6"/>')
        parts.append(f'<rect x="16" y="20" width="118" height="116" rx="22" fill="none" '
                      f'stroke="{AMBER}" stroke-width="6" opacity="0.9"/>')
        oy = 78
        color = CREAM
    h = 64
    if len(label) == 1:
        if pressed:
            parts.append(glyph(label, 75, oy, h, AMBER, width=26, opacity=0.35))
        parts.append(glyph(label, 75, oy, h, color, width=14))
    else:  # "OK"
        for i, ch in enumerate(label):
            x = 50 + i * 50
            parts.append(glyph(ch, x, oy, 54, color, width=15))
    return "\n".join(parts)


# ---------------------------------------------------------------- display (digits, frame)
def display_digit(ch):
    return "\n".join([glyph(ch, 42, 60, 92, AMBER, width=28, opacity=0.25),
                      glyph(ch, 42, 60, 92, "#ffe3a0", width=13)])


def display_frame(windows=4):
    w, h = 520, 180
    parts = [f'<rect x="6" y="14" width="{w - 12}" height="{h - 18}" rx="30" fill="{BROWN}" '
             f'opacity="0.35"/>',
             f'<rect x="6" y="6" width="{w - 12}" height="{h - 18}" rx="30" fill="{BRASS}" '
             f'stroke="{BROWN}" stroke-width="6"/>']
    for i in range(windows):
        cx = w / 2 - 180 + i * 120
        parts.append(f'<rect x="{cx - 50}" y="22" width="100" height="130" rx="14" '
                     f'fill="#1f1712" stroke="{BROWN}" stroke-width="5"/>')
        parts.append(f'<path d="M{cx - 26} 136 H{cx + 26}" stroke="#4a3a2c" stroke-width="6" '
                     f'stroke-linecap="round"/>')
    return "\n".join(parts)


# ---------------------------------------------------------------- lamps and padlocks
def lamp(color, glow):
    parts = []
    if glow:
        parts.append(f'<circle cx="60" cy="60" r="56" fill="{color}" opacity="0.25"/>')
    parts += [f'<circle cx="60" cy="62" r="42" fill="{BROWN}" opacity="0.3"/>',
              f'<circle cx="60" cy="58" r="40" fill="{BRASS}" stroke="{BROWN}" '
              f'stroke-width="6"/>',
              f'<circle cx="60" cy="58" r="27" fill="{color}" stroke="{BROWN}" '
              f'stroke-width="4"/>',
              f'<path d="M48 48 A16 16 0 0 1 62 40" fill="none" stroke="#ffffff" '
              f'stroke-width="5" stroke-linecap="round" opacity="{0.7 if glow else 0.25}"/>']
    return "\n".join(parts)


def padlock(opened):
    if opened:
        # Lifted out of the body on the right, still held by the long left leg.
        shackle = "M52 100 V44 Q52 8 86 8 Q120 8 120 44 V56"
        tf = ""
    else:
        shackle = "M52 92 V62 Q52 26 86 26 Q120 26 120 62 V92"
        tf = ""
    parts = [f'<g{tf}><path d="{shackle}" fill="none" stroke="{BROWN}" stroke-width="22" '
             f'stroke-linecap="round"/>',
             f'<path d="{shackle}" fill="none" stroke="#d9cdb6" stroke-width="9" '
             f'stroke-linecap="round"/></g>',
             f'<rect x="24" y="96" width="124" height="96" rx="20" fill="{BROWN}" '
             f'opacity="0.3"/>',
             f'<rect x="22" y="86" width="128" height="100" rx="20" fill="{BRASS}" '
             f'stroke="{BROWN}" stroke-width="7"/>',
             f'<path d="M38 102 H134" stroke="#fff6dc" stroke-width="6" '
             f'stroke-linecap="round" opacity="0.5"/>',
             f'<circle cx="86" cy="128" r="13" fill="{BROWN}"/>',
             f'<path d="M80 132 L76 160 H96 L92 132 Z" fill="{BROWN}"/>']
    if opened:
        parts.append(f'<circle cx="150" cy="40" r="16" fill="#5ccf6a" stroke="{BROWN}" '
                     f'stroke-width="5"/>')
        parts.append(f'<path d="M142 40 L148 47 L159 33" fill="none" stroke="{BROWN}" '
                     f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    return "\n".join(parts)


# ---------------------------------------------------------------- wheel faces (170 x 250)
def wheel_face(ch, prev_ch, next_ch):
    parts = [vgrad("drum", 8, 242, "#8c7354", "#8c7354"),
             '<defs><linearGradient id="shade" gradientUnits="userSpaceOnUse" x1="0" y1="8" '
             'x2="0" y2="242"><stop offset="0" stop-color="#6b5238"/>'
             f'<stop offset="0.3" stop-color="{CREAM}"/><stop offset="0.7" stop-color="{CREAM}"/>'
             '<stop offset="1" stop-color="#6b5238"/></linearGradient></defs>',
             f'<rect x="8" y="8" width="154" height="234" rx="22" fill="url(#shade)" '
             f'stroke="{BROWN}" stroke-width="6"/>',
             f'<path d="M14 70 H156 M14 180 H156" stroke="{BROWN}" stroke-width="3" '
             f'opacity="0.35"/>']
    # Neighbouring faces, cut off at the drum's top and bottom edge, show that it turns.
    parts.append(glyph(prev_ch, 85, 36, 44, BROWN, width=12, opacity=0.3))
    parts.append(glyph(next_ch, 85, 214, 44, BROWN, width=12, opacity=0.3))
    parts.append(glyph(ch, 85, 125, 88, BROWN, width=13))
    return "\n".join(parts)


# ---------------------------------------------------------------- panel bodies
def rivets(w, h, inset):
    return "\n".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{BRASS}" stroke="{BROWN}" '
                     f'stroke-width="4"/>'
                     for x in (inset, w - inset) for y in (inset, h - inset))


def body_safe(w, h):
    return "\n".join([
        f'<rect x="6" y="20" width="{w - 12}" height="{h - 24}" rx="48" fill="{BROWN}" '
        f'opacity="0.35"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="48" fill="{WOOD}" '
        f'stroke="{BROWN}" stroke-width="8"/>',
        f'<rect x="26" y="26" width="{w - 52}" height="{h - 60}" rx="32" fill="{WOOD_DARK}" '
        f'stroke="{BRASS}" stroke-width="8"/>',
        f'<rect x="40" y="40" width="{w - 80}" height="{h - 88}" rx="24" fill="none" '
        f'stroke="{BROWN}" stroke-width="3" opacity="0.6"/>',
        rivets(w, h - 14, 54)])


def safe_handle(cx, cy):
    parts = [f'<circle cx="{cx}" cy="{cy + 6}" r="78" fill="{BROWN}" opacity="0.35"/>',
             f'<circle cx="{cx}" cy="{cy}" r="78" fill="{BRASS}" stroke="{BROWN}" '
             f'stroke-width="7"/>',
             f'<circle cx="{cx}" cy="{cy}" r="56" fill="none" stroke="{BRASS_DARK}" '
             f'stroke-width="6"/>']
    for a in (0, 60, 120):
        parts.append(f'<rect x="{cx - 9}" y="{cy - 70}" width="18" height="140" rx="9" '
                     f'fill="{BRASS_LIGHT}" stroke="{BROWN}" stroke-width="5" '
                     f'transform="rotate({a} {cx} {cy})"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="22" fill="{BRASS_DARK}" stroke="{BROWN}" '
                 f'stroke-width="6"/>')
    return "\n".join(parts)


def body_plate(w, h):
    return "\n".join([
        f'<rect x="6" y="20" width="{w - 12}" height="{h - 24}" rx="48" fill="{BROWN}" '
        f'opacity="0.35"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="48" fill="{BRASS_DARK}" '
        f'stroke="{BROWN}" stroke-width="8"/>',
        f'<rect x="24" y="24" width="{w - 48}" height="{h - 56}" rx="34" fill="{CREAM}" '
        f'stroke="{BROWN}" stroke-width="5"/>',
        f'<rect x="38" y="38" width="{w - 76}" height="{h - 84}" rx="24" fill="none" '
        f'stroke="{BRASS}" stroke-width="5" stroke-dasharray="18 12" opacity="0.8"/>',
        rivets(w, h - 14, 54)])


def key_plate(w, h):
    return "\n".join([
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="34" fill="#2c1f17" '
        f'stroke="{BRASS}" stroke-width="8"/>',
        f'<rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="26" fill="none" '
        f'stroke="{BROWN}" stroke-width="4"/>'])


def wheel_housing(w, h, count, pitch, slot_w, slot_h):
    parts = [f'<rect x="4" y="12" width="{w - 8}" height="{h - 16}" rx="36" fill="{BROWN}" '
             f'opacity="0.35"/>',
             f'<rect x="4" y="4" width="{w - 8}" height="{h - 16}" rx="36" fill="{BRASS}" '
             f'stroke="{BROWN}" stroke-width="7"/>']
    top = (h - 16) / 2 - slot_h / 2 + 4
    for i in range(count):
        cx = w / 2 + (i - (count - 1) / 2) * pitch
        parts.append(f'<rect x="{cx - slot_w / 2}" y="{top}" width="{slot_w}" height="{slot_h}" '
                     f'rx="24" fill="#1f1712" stroke="{BROWN}" stroke-width="5"/>')
    # Small arrows under the slots: a tap turns the wheel on.
    for i in range(count):
        cx = w / 2 + (i - (count - 1) / 2) * pitch
        y = h - 24
        parts.append(f'<path d="M{cx - 16} {y} L{cx} {y - 14} L{cx + 16} {y}" fill="none" '
                     f'stroke="{BROWN}" stroke-width="7" stroke-linecap="round" '
                     f'stroke-linejoin="round"/>')
    return "\n".join(parts)


def chalk_smudge():
    # A pale fingerprint in the lower corner of a key, where a thumb rests, so that the
    # key's digit stays readable under the dust.
    cx, cy = 100, 104
    parts = [f'<ellipse cx="{cx}" cy="{cy}" rx="32" ry="38" fill="#ffffff" opacity="0.28" '
             f'transform="rotate(-20 {cx} {cy})"/>']
    for r in (8, 15, 22, 29):
        parts.append(f'<path d="M{cx - r} {cy + 6} A{r} {r * 1.2:.1f} 0 0 1 {cx + r} {cy + 6}" '
                     f'fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" '
                     f'opacity="0.75" transform="rotate(-20 {cx} {cy})"/>')
    return "\n".join(parts)


def chalk_dust(w, h):
    dots = []
    seed = 7
    for _ in range(140):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = 20 + seed % (w - 40)
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = 20 + seed % (h - 40)
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        r = 2 + seed % 4
        dots.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.45"/>')
    return (f'<rect x="0" y="0" width="{w}" height="{h}" rx="34" fill="#ffffff" '
            f'opacity="0.14"/>\n' + "\n".join(dots))


def main():
    os.makedirs(OUT, exist_ok=True)
    for d in "0123456789":
        write(f"key_{d}", 150, 150, key(d, False))
        write(f"key_{d}_pressed", 150, 150, key(d, True))
        write(f"digit_{d}", 84, 120, display_digit(d))
    write("key_ok", 150, 150, key("OK", False))
    digits = "0123456789"
    for i, d in enumerate(digits):
        write(f"wheel_{d}", 170, 250, wheel_face(d, digits[i - 1], digits[(i + 1) % 10]))
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    for i, c in enumerate(letters):
        write(f"wheel_{c}", 170, 250, wheel_face(c, letters[i - 1], letters[(i + 1) % 26]))
    write("display_frame", 520, 180, display_frame())
    write("lamp_off", 120, 120, lamp("#4a3a30", False))
    write("lamp_red", 120, 120, lamp("#e0443a", True))
    write("lamp_green", 120, 120, lamp("#5ccf6a", True))
    write("lock_closed", 172, 200, padlock(False))
    write("lock_open", 172, 200, padlock(True))
    write("body_safe", 1100, 800, body_safe(1100, 800))
    write("body_safe_ok", 1000, 800, body_safe(1000, 800) + "\n" + safe_handle(810, 540))
    write("body_doorlock", 1000, 800, body_plate(1000, 800))
    write("body_wheels", 1200, 640, body_safe(1200, 640))
    write("key_plate", 520, 520, key_plate(520, 520))
    write("key_plate_ok", 470, 620, key_plate(470, 620))
    write("wheel_housing", 900, 340, wheel_housing(900, 340, 4, 200, 186, 266))
    write("chalk_smudge", 150, 150, chalk_smudge())
    write("chalk_dust", 520, 520, chalk_dust(520, 520))


if __name__ == "__main__":
    main()
