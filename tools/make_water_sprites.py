#!/usr/bin/env python3
"""Generates the water puzzle's flat vector art into content/sprites/puzzles/water/."""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import genout  # noqa: E402

OUT = genout.out_dir("sprites", "puzzles", "water")
os.makedirs(OUT, exist_ok=True)

BROWN = "#3b2a20"
BRASS = "#c9a15a"
BRASS_DARK = "#9c7636"
BRASS_LIGHT = "#e6c88a"
CREAM = "#f4e6c8"
WOOD = "#7a4b2a"
WOOD_DARK = "#5e3820"
WOOD_LIGHT = "#9a6238"
GLASS = "#e3f1f3"
WATER = "#4f9fd0"
WATER_LIGHT = "#9fd3ee"
WATER_DEEP = "#3a86b8"
RED_LINE = "#c0392b"
GOLD_LINE = "#e0a91c"
GLOW = "#ffe27a"

CAPACITIES = [3, 5, 7, 10]
# Cup body width per size at unit scale 1 (the panel uses 30 px per 100 ml).
WIDTH = {3: 130, 5: 150, 7: 160, 10: 180}
MARK = {5: (4, RED_LINE), 7: (5, GOLD_LINE), 10: (5, GOLD_LINE)}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def write(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


# ---------------------------------------------------------------- digits as strokes

DIGITS = {
    "0": "M5,0 C9,0 10,4 10,8 C10,12 9,16 5,16 C1,16 0,12 0,8 C0,4 1,0 5,0 Z",
    "1": "M2,3 L5.5,0 L5.5,16 M2,16 L9,16",
    "2": "M0.5,4 C0.5,1.2 2.8,0 5,0 C7.8,0 9.5,1.8 9.5,4.4 C9.5,7.6 6,10.4 0.3,16 L10,16",
    "3": "M0.6,2 C2,0.6 3.4,0 5,0 C8,0 9.5,1.8 9.5,4 C9.5,6.3 7.5,7.6 4.4,7.6 C8,7.6 10,9.5 "
         "10,12 C10,14.5 7.8,16 5,16 C3,16 1.3,15.3 0,14",
    "4": "M7.2,16 L7.2,0 L0,11 L10,11",
    "5": "M9.2,0 L1.6,0 L0.8,7 C2,6.3 3.5,6 5,6 C8,6 10,8 10,11 C10,14 7.8,16 5,16 C3,16 "
         "1.3,15.3 0,14",
    "6": "M8.6,1 C7.6,0.3 6.3,0 5,0 C1.5,0 0,4 0,9 C0,13.5 2,16 5,16 C8,16 10,14 10,11 "
         "C10,8 8,6.5 5,6.5 C2.5,6.5 0.5,8 0,10",
    "7": "M0,0 L10,0 L3.5,16",
    "8": "M5,7.5 C2,7.5 0.7,6 0.7,3.8 C0.7,1.5 2.5,0 5,0 C7.5,0 9.3,1.5 9.3,3.8 C9.3,6 8,7.5 "
         "5,7.5 C1.8,7.5 0,9.3 0,11.8 C0,14.4 2.2,16 5,16 C7.8,16 10,14.4 10,11.8 C10,9.3 "
         "8.2,7.5 5,7.5 Z",
    "9": "M1.4,15 C2.4,15.7 3.7,16 5,16 C8.5,16 10,12 10,7 C10,2.5 8,0 5,0 C2,0 0,2 0,5 "
         "C0,8 2,9.5 5,9.5 C7.5,9.5 9.5,8 10,6",
}


def number(text, cx, cy, height, color, width_px):
    """A number drawn as stroked paths, centred on (cx, cy)."""
    s = height / 16.0
    advance = 14 * s
    total = advance * (len(text) - 1) + 10 * s
    x0 = cx - total / 2
    y0 = cy - height / 2
    out = []
    for i, ch in enumerate(text):
        out.append(f'<path transform="translate({x0 + i * advance:.1f},{y0:.1f}) scale({s:.3f})" '
                   f'd="{DIGITS[ch]}" fill="none" stroke="{color}" '
                   f'stroke-width="{width_px / s:.2f}" stroke-linecap="round" '
                   f'stroke-linejoin="round"/>')
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- cups

def cup_outline_path(x, y_bottom, w, h, r):
    """The glass body: open top, rounded bottom corners. (x, y_bottom) is the bottom-left."""
    top = y_bottom - h
    return (f"M{x:.1f},{top:.1f} L{x:.1f},{y_bottom - r:.1f} "
            f"Q{x:.1f},{y_bottom:.1f} {x + r:.1f},{y_bottom:.1f} "
            f"L{x + w - r:.1f},{y_bottom:.1f} Q{x + w:.1f},{y_bottom:.1f} "
            f"{x + w:.1f},{y_bottom - r:.1f} L{x + w:.1f},{top:.1f}")


def cup(cx, y_bottom, cap, unit, water, handle="right", glow=False, dashed=False,
        scale=1.0, marks=True, shadow=True):
    """A measuring cup of `cap` × 100 ml standing with its base's bottom at y_bottom, its
    body centred on cx, holding `water` × 100 ml (a float for in-between levels)."""
    w = WIDTH[cap] * scale
    base = 10 * scale
    inner_bottom = y_bottom - base
    h = cap * unit + 12 * scale  # a little head room above the top mark
    x = cx - w / 2
    r = 16 * scale
    sw = 5 * scale
    out = []
    body = cup_outline_path(x, y_bottom, w, h + base, r)
    if glow:
        out.append(f'<path d="{body} Z" fill="none" stroke="{GLOW}" stroke-width="{22 * scale:.1f}" '
                   f'stroke-linejoin="round" opacity="0.85"/>')
        return "".join(out)
    if dashed:
        out.append(f'<path d="{body} Z" fill="{CREAM}" fill-opacity="0.35" stroke="{BROWN}" '
                   f'stroke-width="{4 * scale:.1f}" stroke-dasharray="{14 * scale:.1f} {10 * scale:.1f}" '
                   f'stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>')
        return "".join(out)
    if shadow:
        out.append(f'<ellipse cx="{cx:.1f}" cy="{y_bottom + 4 * scale:.1f}" rx="{w / 2 + 14 * scale:.1f}" '
               f'ry="{9 * scale:.1f}" fill="{BROWN}" opacity="0.25"/>')
    # handle
    hx = x + w if handle == "right" else x
    d = 1 if handle == "right" else -1
    ht = inner_bottom - h * 0.82
    hb = inner_bottom - h * 0.22
    out.append(f'<path d="M{hx:.1f},{ht:.1f} C{hx + d * 48 * scale:.1f},{ht:.1f} '
               f'{hx + d * 48 * scale:.1f},{hb:.1f} {hx:.1f},{hb:.1f}" fill="none" stroke="{BROWN}" '
               f'stroke-width="{18 * scale:.1f}" stroke-linecap="round"/>')
    out.append(f'<path d="M{hx:.1f},{ht:.1f} C{hx + d * 48 * scale:.1f},{ht:.1f} '
               f'{hx + d * 48 * scale:.1f},{hb:.1f} {hx:.1f},{hb:.1f}" fill="none" stroke="{GLASS}" '
               f'stroke-width="{8 * scale:.1f}" stroke-linecap="round"/>')
    # glass
    out.append(f'<path d="{body} Z" fill="{GLASS}" fill-opacity="0.55"/>')
    # water
    if water > 0:
        level = inner_bottom - water * unit
        wr = max(2.0, r - 6 * scale)
        wx = x + sw / 2
        ww = w - sw
        out.append(f'<path d="M{wx:.1f},{level:.1f} L{wx:.1f},{inner_bottom - wr:.1f} '
                   f'Q{wx:.1f},{inner_bottom:.1f} {wx + wr:.1f},{inner_bottom:.1f} '
                   f'L{wx + ww - wr:.1f},{inner_bottom:.1f} Q{wx + ww:.1f},{inner_bottom:.1f} '
                   f'{wx + ww:.1f},{inner_bottom - wr:.1f} L{wx + ww:.1f},{level:.1f} Z" '
                   f'fill="{WATER}" opacity="0.88"/>')
        out.append(f'<rect x="{wx:.1f}" y="{level:.1f}" width="{ww:.1f}" height="{5 * scale:.1f}" '
                   f'fill="{WATER_LIGHT}" opacity="0.9"/>')
    # base slab
    out.append(f'<rect x="{x + sw / 2:.1f}" y="{inner_bottom:.1f}" width="{w - sw:.1f}" '
               f'height="{base - sw / 2:.1f}" fill="{GLASS}" opacity="0.8"/>')
    # graduation: a tick per 100 ml on the side away from the handle, a long one per 500
    tick_side = x + sw if handle == "right" else x + w - sw
    td = 1 if handle == "right" else -1
    for k in range(1, cap + 1):
        y = inner_bottom - k * unit
        long = (k % 5 == 0) or k == cap
        length = (34 if long else 18) * scale
        out.append(f'<line x1="{tick_side:.1f}" y1="{y:.1f}" x2="{tick_side + td * length:.1f}" '
                   f'y2="{y:.1f}" stroke="{BROWN}" stroke-width="{(4 if long else 3) * scale:.1f}" '
                   f'stroke-linecap="round"/>')
    if marks and cap in MARK:
        k, color = MARK[cap]
        y = inner_bottom - k * unit
        out.append(f'<line x1="{x + sw:.1f}" y1="{y:.1f}" x2="{x + w - sw:.1f}" y2="{y:.1f}" '
                   f'stroke="{color}" stroke-width="{6 * scale:.1f}" stroke-linecap="round" '
                   f'opacity="0.95"/>')
    # shine
    sx = x + w - 24 * scale if handle == "right" else x + 24 * scale
    out.append(f'<line x1="{sx:.1f}" y1="{inner_bottom - h + 18 * scale:.1f}" x2="{sx:.1f}" '
               f'y2="{inner_bottom - 16 * scale:.1f}" stroke="#ffffff" stroke-width="{7 * scale:.1f}" '
               f'stroke-linecap="round" opacity="0.55"/>')
    # outline and rim
    out.append(f'<path d="{body}" fill="none" stroke="{BROWN}" stroke-width="{sw:.1f}" '
               f'stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(f'<line x1="{x - 6 * scale:.1f}" y1="{y_bottom - h - base:.1f}" '
               f'x2="{x + w + 6 * scale:.1f}" y2="{y_bottom - h - base:.1f}" stroke="{BROWN}" '
               f'stroke-width="{sw:.1f}" stroke-linecap="round"/>')
    return "\n".join(out) + "\n"


PANEL_UNIT = 30
CUP_W, CUP_H = 240, 400
CUP_BOTTOM = 388
CUP_CX = 108


def panel_cups():
    for cap in CAPACITIES:
        for w in range(cap + 1):
            write(f"cup{cap * 100}_{w}", CUP_W, CUP_H, cup(CUP_CX, CUP_BOTTOM, cap, PANEL_UNIT, w))
        write(f"selected{cap * 100}", CUP_W, CUP_H,
              cup(CUP_CX, CUP_BOTTOM, cap, PANEL_UNIT, 0, glow=True) + arrow_above(cap))


def arrow_above(cap):
    top = CUP_BOTTOM - 10 - cap * PANEL_UNIT - 12 - 24
    y = max(30, top - 8)
    return (f'<path d="M{CUP_CX - 26},{y - 30} L{CUP_CX + 26},{y - 30} L{CUP_CX},{y} Z" '
            f'fill="{GLOW}" stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>\n')


PLACE_H = 470


def places():
    """The place where a cup stands: a dashed footprint and a brass plate with its size."""
    for cap in CAPACITIES:
        body = cup(CUP_CX, CUP_BOTTOM, cap, PANEL_UNIT, 0, dashed=True)
        body += (f'<rect x="30" y="{CUP_H + 6}" width="180" height="58" rx="12" fill="{BRASS}" '
                 f'stroke="{BROWN}" stroke-width="5"/>\n'
                 f'<rect x="40" y="{CUP_H + 14}" width="160" height="8" rx="4" fill="{BRASS_LIGHT}" '
                 f'opacity="0.7"/>\n')
        body += number(str(cap * 100), 120, CUP_H + 36, 30, BROWN, 5)
        for bx in (44, 196):
            body += f'<circle cx="{bx}" cy="{CUP_H + 35}" r="5" fill="{BRASS_DARK}"/>\n'
        write(f"place{cap * 100}", CUP_W, PLACE_H, body)


# ---------------------------------------------------------------- tap, drain, panel

def faucet(x, y, s=1.0, open_=False):
    """A brass faucet whose spout mouth is at (x, y)."""
    def P(px, py):
        return f"{x + px * s:.1f},{y + py * s:.1f}"
    out = []
    # wall plate and pipe
    out.append(f'<rect x="{x - 150 * s:.1f}" y="{y - 200 * s:.1f}" width="{60 * s:.1f}" '
               f'height="{90 * s:.1f}" rx="{14 * s:.1f}" fill="{BRASS_DARK}" stroke="{BROWN}" '
               f'stroke-width="{6 * s:.1f}"/>')
    out.append(f'<path d="M{P(-95, -155)} L{P(-20, -155)} Q{P(20, -155)} {P(20, -115)} '
               f'L{P(20, -20)}" fill="none" stroke="{BROWN}" stroke-width="{46 * s:.1f}" '
               f'stroke-linecap="butt" stroke-linejoin="round"/>')
    out.append(f'<path d="M{P(-95, -155)} L{P(-20, -155)} Q{P(20, -155)} {P(20, -115)} '
               f'L{P(20, -20)}" fill="none" stroke="{BRASS}" stroke-width="{32 * s:.1f}" '
               f'stroke-linecap="butt" stroke-linejoin="round"/>')
    out.append(f'<path d="M{P(-90, -162)} L{P(-22, -162)}" stroke="{BRASS_LIGHT}" '
               f'stroke-width="{7 * s:.1f}" stroke-linecap="round"/>')
    # mouth
    out.append(f'<rect x="{x - 4 * s:.1f}" y="{y - 26 * s:.1f}" width="{48 * s:.1f}" '
               f'height="{26 * s:.1f}" rx="{6 * s:.1f}" fill="{BRASS_DARK}" stroke="{BROWN}" '
               f'stroke-width="{6 * s:.1f}"/>')
    # handle: a cross wheel on top of the pipe
    hx, hy = x - 55 * s, y - 200 * s
    out.append(f'<rect x="{hx - 8 * s:.1f}" y="{hy:.1f}" width="{16 * s:.1f}" height="{30 * s:.1f}" '
               f'fill="{BRASS_DARK}" stroke="{BROWN}" stroke-width="{5 * s:.1f}"/>')
    ang = 25 if open_ else 0
    out.append(f'<g transform="rotate({ang},{hx:.1f},{hy:.1f})">'
               f'<line x1="{hx - 46 * s:.1f}" y1="{hy:.1f}" x2="{hx + 46 * s:.1f}" y2="{hy:.1f}" '
               f'stroke="{BROWN}" stroke-width="{22 * s:.1f}" stroke-linecap="round"/>'
               f'<line x1="{hx - 46 * s:.1f}" y1="{hy:.1f}" x2="{hx + 46 * s:.1f}" y2="{hy:.1f}" '
               f'stroke="#d0573e" stroke-width="{10 * s:.1f}" stroke-linecap="round"/></g>')
    out.append(f'<circle cx="{hx:.1f}" cy="{hy:.1f}" r="{13 * s:.1f}" fill="{BRASS}" '
               f'stroke="{BROWN}" stroke-width="{5 * s:.1f}"/>')
    return "\n".join(out) + "\n"


def drop(cx, cy, r, color=WATER, opacity=0.9):
    return (f'<path d="M{cx:.1f},{cy - 2.2 * r:.1f} Q{cx + r:.1f},{cy - 0.6 * r:.1f} '
            f'{cx + r:.1f},{cy:.1f} A{r:.1f},{r:.1f} 0 0 1 {cx - r:.1f},{cy:.1f} '
            f'Q{cx - r:.1f},{cy - 0.6 * r:.1f} {cx:.1f},{cy - 2.2 * r:.1f} Z" fill="{color}" '
            f'opacity="{opacity}"/>')


def tap_button():
    # 300 × 260; the mouth sits at (170, 232).
    body = faucet(170, 232)
    body += drop(190, 252, 7) + "\n"
    write("tap", 300, 260, body)


def basin(cx, top, w, h, s=1.0, grate=True):
    out = []
    out.append(f'<path d="M{cx - w / 2:.1f},{top:.1f} L{cx + w / 2:.1f},{top:.1f} '
               f'L{cx + w / 2 - 24 * s:.1f},{top + h:.1f} L{cx - w / 2 + 24 * s:.1f},{top + h:.1f} Z" '
               f'fill="#d9d3c7" stroke="{BROWN}" stroke-width="{6 * s:.1f}" stroke-linejoin="round"/>')
    out.append(f'<path d="M{cx - w / 2 + 18 * s:.1f},{top + 14 * s:.1f} L{cx + w / 2 - 18 * s:.1f},'
               f'{top + 14 * s:.1f} L{cx + w / 2 - 36 * s:.1f},{top + h - 12 * s:.1f} '
               f'L{cx - w / 2 + 36 * s:.1f},{top + h - 12 * s:.1f} Z" fill="#b9b2a4" opacity="0.9"/>')
    out.append(f'<rect x="{cx - w / 2 - 10 * s:.1f}" y="{top - 12 * s:.1f}" width="{w + 20 * s:.1f}" '
               f'height="{18 * s:.1f}" rx="{8 * s:.1f}" fill="#ece7dc" stroke="{BROWN}" '
               f'stroke-width="{6 * s:.1f}"/>')
    if grate:
        gy = top + h * 0.62
        out.append(f'<ellipse cx="{cx:.1f}" cy="{gy:.1f}" rx="{46 * s:.1f}" ry="{20 * s:.1f}" '
                   f'fill="#4a3b30" stroke="{BROWN}" stroke-width="{5 * s:.1f}"/>')
        out.append(f'<ellipse cx="{cx:.1f}" cy="{gy:.1f}" rx="{38 * s:.1f}" ry="{15 * s:.1f}" '
                   f'fill="none" stroke="{BRASS}" stroke-width="{5 * s:.1f}"/>')
        for k in (-20, 0, 20):
            out.append(f'<line x1="{cx + k * s:.1f}" y1="{gy - 12 * s:.1f}" x2="{cx + k * s:.1f}" '
                       f'y2="{gy + 12 * s:.1f}" stroke="{BRASS}" stroke-width="{5 * s:.1f}" '
                       f'stroke-linecap="round"/>')
    return "\n".join(out) + "\n"


def drain_button():
    # 320 × 200: the sink basin set into the counter, its drain grate in the middle.
    write("drain", 320, 200, basin(160, 24, 280, 160))


def panel_bg():
    W, H = 1500, 800
    out = []
    out.append(f'<rect x="6" y="18" width="{W - 12}" height="{H - 24}" rx="44" fill="{BROWN}" '
               f'opacity="0.3"/>')
    out.append(f'<rect x="6" y="6" width="{W - 12}" height="{H - 14}" rx="44" fill="{WOOD}" '
               f'stroke="{BROWN}" stroke-width="8"/>')
    # tiled wall
    out.append(f'<rect x="34" y="34" width="{W - 68}" height="560" rx="20" fill="{CREAM}" '
               f'stroke="{BROWN}" stroke-width="5"/>')
    for gx in range(34 + 96, W - 34, 96):
        out.append(f'<line x1="{gx}" y1="36" x2="{gx}" y2="592" stroke="#d9c7a0" stroke-width="4"/>')
    for gy in range(34 + 96, 594, 96):
        out.append(f'<line x1="36" y1="{gy}" x2="{W - 36}" y2="{gy}" stroke="#d9c7a0" '
                   f'stroke-width="4"/>')
    # counter
    out.append(f'<rect x="22" y="566" width="{W - 44}" height="40" rx="10" fill="{WOOD_LIGHT}" '
               f'stroke="{BROWN}" stroke-width="6"/>')
    out.append(f'<rect x="34" y="604" width="{W - 68}" height="{H - 640}" rx="14" fill="{WOOD_DARK}" '
               f'stroke="{BROWN}" stroke-width="5"/>')
    # brass corner studs
    for cx, cy in ((40, 40), (W - 40, 40), (40, H - 40), (W - 40, H - 40)):
        out.append(f'<circle cx="{cx}" cy="{cy}" r="9" fill="{BRASS}" stroke="{BROWN}" '
                   f'stroke-width="3"/>')
    write("panel_bg", W, H, "\n".join(out) + "\n")


def effect_bg():
    W, H = 1500, 800
    out = []
    out.append(f'<rect x="6" y="18" width="{W - 12}" height="{H - 24}" rx="44" fill="{BROWN}" '
               f'opacity="0.3"/>')
    out.append(f'<rect x="6" y="6" width="{W - 12}" height="{H - 14}" rx="44" fill="{WOOD}" '
               f'stroke="{BROWN}" stroke-width="8"/>')
    out.append(f'<rect x="34" y="34" width="{W - 68}" height="{H - 76}" rx="26" fill="{CREAM}" '
               f'stroke="{BROWN}" stroke-width="5"/>')
    out.append(f'<ellipse cx="{W / 2}" cy="{H / 2}" rx="560" ry="320" fill="#fbf3e1"/>')
    out.append(f'<rect x="34" y="650" width="{W - 68}" height="{H - 692}" rx="14" fill="{WOOD_LIGHT}" '
               f'stroke="{BROWN}" stroke-width="5"/>')
    write("effect_bg", W, H, "\n".join(out) + "\n")


# ---------------------------------------------------------------- effect pictures

EW, EH = 900, 700
EFFECT_UNIT = 36
FLOOR = 640  # where upright cups stand in the effect pictures
ES = 1.45    # cup width scale in the effect pictures
SMALL_DRAIN = 3


def stream(x0, y0, x1, y1, bend, width, phase):
    """A falling stream from (x0, y0) to (x1, y1) with drops that move with `phase`."""
    out = []
    cx = x0 + bend
    out.append(f'<path d="M{x0:.1f},{y0:.1f} Q{cx:.1f},{y0 + (y1 - y0) * 0.15:.1f} {x1:.1f},{y1:.1f}" '
               f'fill="none" stroke="{WATER_DEEP}" stroke-width="{width + 6:.1f}" stroke-linecap="round" '
               f'opacity="0.5"/>')
    out.append(f'<path d="M{x0:.1f},{y0:.1f} Q{cx:.1f},{y0 + (y1 - y0) * 0.15:.1f} {x1:.1f},{y1:.1f}" '
               f'fill="none" stroke="{WATER}" stroke-width="{width:.1f}" stroke-linecap="round"/>')
    out.append(f'<path d="M{x0:.1f},{y0:.1f} Q{cx:.1f},{y0 + (y1 - y0) * 0.15:.1f} {x1:.1f},{y1:.1f}" '
               f'fill="none" stroke="{WATER_LIGHT}" stroke-width="{max(3, width / 4):.1f}" '
               f'stroke-dasharray="18 26" stroke-dashoffset="{-phase * 11:.1f}" stroke-linecap="round"/>')
    # splash
    for k, dx in enumerate((-34, -16, 18, 36)):
        lift = 10 + ((phase + k) % 4) * 7
        out.append(drop(x1 + dx, y1 - lift, 6 + (k % 2) * 2))
    return "\n".join(out) + "\n"


def rot(px, py, ox, oy, deg):
    a = math.radians(deg)
    dx, dy = px - ox, py - oy
    return ox + dx * math.cos(a) - dy * math.sin(a), oy + dx * math.sin(a) + dy * math.cos(a)


def clip_below(poly, level):
    """The part of polygon `poly` lying below the line y = level (SVG y grows down)."""
    out = []
    n = len(poly)
    for i in range(n):
        a, b = poly[i], poly[(i + 1) % n]
        ain, bin_ = a[1] >= level, b[1] >= level
        if ain:
            out.append(a)
        if ain != bin_:
            t = (level - a[1]) / (b[1] - a[1])
            out.append((a[0] + (b[0] - a[0]) * t, level))
    return out


def tilted_cup(pivot_x, pivot_y, cap, deg, fraction, handle, marks=True):
    """A cup whose pouring rim corner is at the pivot, turned by `deg`, holding `fraction`
    of the water its level would show upright (the water lies level with the floor)."""
    w = WIDTH[cap] * ES
    h = cap * EFFECT_UNIT + 12 * ES + 10 * ES
    # Upright cup placed so that its pouring corner (right top when handle is left) is the pivot.
    if handle == "left":
        x_right = pivot_x
        x_left = x_right - w
    else:
        x_left = pivot_x
        x_right = x_left + w
    y_top = pivot_y
    y_bottom = y_top + h
    cx = (x_left + x_right) / 2
    upright = cup(cx, y_bottom, cap, EFFECT_UNIT, 0, handle=handle, scale=ES, marks=marks,
                  shadow=False)
    out = []
    corners = [(x_left + 3, y_top), (x_right - 3, y_top), (x_right - 3, y_bottom - 12),
               (x_left + 3, y_bottom - 12)]
    world = [rot(x, y, pivot_x, pivot_y, deg) for x, y in corners]
    if fraction > 0:
        # Water area kept roughly in proportion: the level found by bisection.
        full_area = abs(area(world))
        want = full_area * fraction
        lo = min(p[1] for p in world)
        hi = max(p[1] for p in world)
        for _ in range(40):
            mid = (lo + hi) / 2
            got = abs(area(clip_below(world, mid)))
            if got > want:
                lo = mid
            else:
                hi = mid
        # The water can be no higher than the pouring corner.
        level = max((lo + hi) / 2, pivot_y + 2)
        poly = clip_below(world, level)
        if len(poly) >= 3:
            pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in poly)
            out.append(f'<polygon points="{pts}" fill="{WATER}" opacity="0.88"/>')
    out.append(f'<g transform="rotate({deg:.1f},{pivot_x:.1f},{pivot_y:.1f})">{upright}</g>')
    return "\n".join(out) + "\n"


def area(poly):
    s = 0.0
    for i in range(len(poly)):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % len(poly)]
        s += x0 * y1 - x1 * y0
    return s / 2


def fill_effect(group, cap):
    for f in range(4):
        body = faucet(430, 225, s=1.0, open_=True)
        level = cap * (0.25 + 0.25 * f)
        top_of_water = FLOOR - 10 * ES - level * EFFECT_UNIT
        body += stream(454, 232, 454, top_of_water, 0, 20, f)
        body = cup(450, FLOOR, cap, EFFECT_UNIT, level, scale=ES, marks=group > 0) + body
        write(f"effect_fill_{group}_{f}", EW, EH, body)


def drain_effect(group, cap):
    for f in range(4):
        body = basin(560, 520, 420, 150, s=1.2)
        fraction = max(0.0, 0.7 - 0.22 * f)
        deg = 70
        pivot = (470, 330)
        body += tilted_cup(pivot[0], pivot[1], cap, deg, fraction, "left", marks=group > 0)
        if f < 3:
            body += stream(pivot[0] + 6, pivot[1] + 6, 560, 610, 40, 20 - 4 * f, f)
        write(f"effect_drain_{group}_{f}", EW, EH, body)


def pour_effect(entry, src, dst):
    global EFFECT_UNIT, ES
    # A tall target leaves little room above it for the pouring cup: both are drawn smaller.
    EFFECT_UNIT, ES = (27, 1.1) if dst == 10 else (36, 1.45)
    for f in range(4):
        # The target stands on the right; the source tips over it from the left.
        tx = 600
        rise = 0.2 + 0.2 * f
        t_level = dst * rise
        body = cup(tx, FLOOR, dst, EFFECT_UNIT, t_level, scale=ES, marks=entry > 0)
        t_top = FLOOR - 10 * ES - dst * EFFECT_UNIT - 12 * ES
        pivot_x = tx - WIDTH[dst] * ES / 2 + 10
        pivot_y = min(t_top - 70, 300)
        deg = 70
        fraction = max(0.08, 0.6 - 0.15 * f)
        body += tilted_cup(pivot_x, pivot_y, src, deg, fraction, "left", marks=entry > 0)
        water_top = FLOOR - 10 * ES - t_level * EFFECT_UNIT
        body += stream(pivot_x + 8, pivot_y + 8, pivot_x + 40, water_top, 30, 18, f)
        write(f"effect_pour_{entry}_{f}", EW, EH, body)
    EFFECT_UNIT, ES = 36, 1.45


def main():
    panel_cups()
    places()
    tap_button()
    drain_button()
    panel_bg()
    effect_bg()
    for group, cap in enumerate((5, 7, 10)):
        fill_effect(group, cap)
        drain_effect(group, cap)
    for entry, (src, dst) in enumerate(((3, 5), (3, 10), (7, 3), (7, 10), (10, 3), (10, 7))):
        pour_effect(entry, src, dst)


main()
