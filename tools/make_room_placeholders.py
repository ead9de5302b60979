#!/usr/bin/env python3
"""Generates the stand-in backgrounds of the thirteen rooms (SVG).

Run from anywhere:  python3 tools/make_room_placeholders.py --out DIR

Writes content/sprites/rooms/Room_0NN/bg_0.svg and bg_1.svg: one 1920 x 1080
picture per camera point (100 pixels per world unit, so each fills the view of
its point). They are plain rooms in the room's palette: a lit wall with a darker
wainscot, a plank floor on the floor line, and a door silhouette on point 0, a
curtained window and two empty frames on point 1. Rooms 1 to 4 use the palettes
of their design documents; the others a palette in the spirit of their titles.
The rooms' own art replaces these pictures: a room whose scene no longer names its
stand-ins (content/scenes/Room_0NN.xml without "bg_0") is skipped.

Only the SVG subset the game's renderer draws is used: rect, circle, line,
path, opacity, and linear and radial gradients in user-space coordinates.
No text, <use>, clip paths, masks or filters. The output is deterministic.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

W, H = 1920, 1080
# The floor line of the views (y = -3.6 world units) in picture pixels from the top.
FLOOR_Y = 900
WAINSCOT_Y = 640

# wall, wainscot, floor, door, outline, light
PALETTES = {
    1: ("#F2D4C2", "#D8A48F", "#A86A5C", "#6B3F5E", "#3E2A35", "#FFE8B0"),
    2: ("#F6EADB", "#E4B9A0", "#C7785E", "#8C4B3C", "#4A2B22", "#E9C46A"),
    3: ("#7A4A32", "#5A3626", "#9E3D2B", "#3B2A24", "#2A1D19", "#F2A65A"),
    4: ("#5A1F2B", "#8E3B46", "#6E5A44", "#2E2320", "#1E1614", "#D9B36C"),
    5: ("#8B5E3C", "#6B4226", "#5A3A22", "#3A2618", "#2B1A10", "#FFD27A"),
    6: ("#E3ECEE", "#B8CDD4", "#7E96A0", "#4F6B78", "#2C3E47", "#F6C98A"),
    7: ("#2F5D62", "#24494D", "#5B3E2E", "#1E2F33", "#14201F", "#E0B04F"),
    8: ("#C9A66B", "#8C6A3F", "#5E4128", "#3D2A1A", "#2A1C10", "#F4DFA8"),
    9: ("#2E5339", "#1F3B28", "#6B4A2F", "#3A2A1C", "#15241A", "#E8C25A"),
    10: ("#6D3B2A", "#4A271C", "#3A2A22", "#241812", "#1A100C", "#F08A3C"),
    11: ("#5B6470", "#434A54", "#2F343B", "#23282E", "#15181C", "#F2B441"),
    12: ("#8A7B68", "#6A5C4C", "#4B4036", "#3A2E25", "#221B15", "#E59A4B"),
    13: ("#4A3B2C", "#33281E", "#2B2118", "#C9A03A", "#1A130D", "#F7D774"),
}


def shade(hex_colour, factor):
    """The colour scaled towards black (factor < 1) or white (factor > 1)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (round(c * factor) for c in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (round(c + (255 - c) * t) for c in (r, g, b))
    return "#{:02X}{:02X}{:02X}".format(*(max(0, min(255, c)) for c in (r, g, b)))


def header(room, point):
    return [
        '<?xml version="1.0" encoding="utf-8"?>',
        f'<!-- Stand-in background of room {room}, camera point {point}. -->',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
        f'viewBox="0 0 {W} {H}">',
    ]


def shell(palette, light_x):
    """Wall with a soft pool of light, wainscot, baseboard and a plank floor."""
    wall, low, floor, _door, ink, light = palette
    out = [
        "  <defs>",
        f'    <linearGradient id="wallLight" gradientUnits="userSpaceOnUse" '
        f'x1="{light_x - 900}" y1="0" x2="{light_x + 900}" y2="0">',
        f'      <stop offset="0" stop-color="{shade(wall, 0.86)}"/>',
        f'      <stop offset="0.5" stop-color="{shade(wall, 1.06)}"/>',
        f'      <stop offset="1" stop-color="{shade(wall, 0.86)}"/>',
        "    </linearGradient>",
        '    <linearGradient id="floorDepth" gradientUnits="userSpaceOnUse" '
        f'x1="0" y1="{FLOOR_Y}" x2="0" y2="{H}">',
        f'      <stop offset="0" stop-color="{shade(floor, 0.8)}"/>',
        f'      <stop offset="1" stop-color="{floor}"/>',
        "    </linearGradient>",
        f'    <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="{light_x}" cy="260" '
        'r="420">',
        f'      <stop offset="0" stop-color="{light}" stop-opacity="0.22"/>',
        f'      <stop offset="1" stop-color="{light}" stop-opacity="0"/>',
        "    </radialGradient>",
        "  </defs>",
        f'  <rect x="0" y="0" width="{W}" height="{WAINSCOT_Y}" fill="url(#wallLight)"/>',
        f'  <rect x="0" y="{WAINSCOT_Y}" width="{W}" height="{FLOOR_Y - WAINSCOT_Y}" '
        f'fill="{low}"/>',
        f'  <rect x="0" y="{WAINSCOT_Y - 14}" width="{W}" height="14" fill="{shade(low, 0.8)}"/>',
    ]
    # Wainscot panels.
    for x in range(40, W - 200, 320):
        out.append(f'  <rect x="{x}" y="{WAINSCOT_Y + 40}" width="240" '
                   f'height="{FLOOR_Y - WAINSCOT_Y - 100}" rx="6" fill="none" '
                   f'stroke="{shade(low, 0.82)}" stroke-width="6"/>')
    out += [
        f'  <rect x="0" y="{FLOOR_Y - 30}" width="{W}" height="30" fill="{shade(low, 0.7)}"/>',
        f'  <rect x="0" y="{FLOOR_Y}" width="{W}" height="{H - FLOOR_Y}" '
        'fill="url(#floorDepth)"/>',
    ]
    # Floorboards: lines that run towards the viewer, fanning out from the centre.
    for k in range(-8, 9):
        top_x = W / 2 + k * 150
        bottom_x = W / 2 + k * 260
        out.append(f'  <line x1="{top_x:.0f}" y1="{FLOOR_Y}" x2="{bottom_x:.0f}" y2="{H}" '
                   f'stroke="{shade(floor, 0.72)}" stroke-width="4"/>')
    out.append(f'  <line x1="0" y1="{FLOOR_Y + 1}" x2="{W}" y2="{FLOOR_Y + 1}" '
               f'stroke="{ink}" stroke-width="4" opacity="0.6"/>')
    # A warm glow where the light falls on the wall.
    out.append(f'  <circle cx="{light_x}" cy="260" r="420" fill="url(#glow)"/>')
    return out


def door(palette, cx):
    """A closed panel door standing on the floor line, centred at cx."""
    _wall, _low, _floor, door_colour, ink, light = palette
    w, h = 300, 600
    x, y = cx - w / 2, FLOOR_Y - h
    return [
        f'  <rect x="{x - 26:.0f}" y="{y - 26:.0f}" width="{w + 52}" height="{h + 26}" '
        f'fill="{shade(door_colour, 0.6)}"/>',
        f'  <rect x="{x:.0f}" y="{y:.0f}" width="{w}" height="{h}" fill="{door_colour}" '
        f'stroke="{ink}" stroke-width="6"/>',
        f'  <rect x="{x + 40:.0f}" y="{y + 40:.0f}" width="{w - 80}" height="220" rx="8" '
        f'fill="none" stroke="{shade(door_colour, 0.75)}" stroke-width="8"/>',
        f'  <rect x="{x + 40:.0f}" y="{y + 310:.0f}" width="{w - 80}" height="240" rx="8" '
        f'fill="none" stroke="{shade(door_colour, 0.75)}" stroke-width="8"/>',
        f'  <circle cx="{x + w - 48:.0f}" cy="{y + 300:.0f}" r="16" fill="{light}" '
        f'stroke="{ink}" stroke-width="4"/>',
        f'  <rect x="{x + w - 54:.0f}" y="{y + 330:.0f}" width="12" height="26" rx="4" '
        f'fill="{ink}"/>',
    ]


def window(palette, cx):
    """A curtained window on the wall, centred at cx."""
    wall, low, _floor, _door, ink, light = palette
    w, h, y = 520, 420, 150
    x = cx - w / 2
    out = [
        f'  <rect x="{x:.0f}" y="{y}" width="{w}" height="{h}" fill="{shade(light, 1.2)}" '
        f'stroke="{ink}" stroke-width="10"/>',
        f'  <line x1="{cx:.0f}" y1="{y}" x2="{cx:.0f}" y2="{y + h}" stroke="{ink}" '
        'stroke-width="8"/>',
        f'  <line x1="{x:.0f}" y1="{y + h / 2:.0f}" x2="{x + w:.0f}" y2="{y + h / 2:.0f}" '
        f'stroke="{ink}" stroke-width="8"/>',
        f'  <rect x="{x - 30:.0f}" y="{y + h}" width="{w + 60}" height="24" '
        f'fill="{shade(low, 0.8)}" stroke="{ink}" stroke-width="4"/>',
        f'  <rect x="{x - 70:.0f}" y="{y - 40}" width="{w + 140}" height="16" rx="8" '
        f'fill="{ink}"/>',
    ]
    curtain = shade(low, 0.9)
    for side in (-1, 1):
        edge = x - 70 if side < 0 else x + w + 70
        inner = edge + side * -150
        out.append(f'  <path d="M {edge:.0f} {y - 30} L {inner:.0f} {y - 30} '
                   f'Q {inner + side * 40:.0f} {y + h / 2:.0f} {inner + side * 70:.0f} '
                   f'{y + h + 80} L {edge:.0f} {y + h + 80} Z" fill="{curtain}" '
                   f'stroke="{ink}" stroke-width="5"/>')
    return out


def frame(palette, cx, cy, w, h):
    """An empty picture frame on the wall."""
    wall, _low, _floor, _door, ink, light = palette
    return [
        f'  <rect x="{cx - w / 2:.0f}" y="{cy - h / 2:.0f}" width="{w}" height="{h}" '
        f'fill="{shade(wall, 0.8)}" stroke="{light}" stroke-width="14"/>',
        f'  <rect x="{cx - w / 2 - 7:.0f}" y="{cy - h / 2 - 7:.0f}" width="{w + 14}" '
        f'height="{h + 14}" fill="none" stroke="{ink}" stroke-width="3"/>',
    ]


def background(room, point):
    palette = PALETTES[room]
    lines = header(room, point)
    if point == 0:
        lines += shell(palette, light_x=700)
        lines += frame(palette, 520, 330, 260, 200)
        lines += door(palette, 1520)
    else:
        lines += shell(palette, light_x=960)
        lines += window(palette, 960)
        lines += frame(palette, 300, 330, 200, 260)
        lines += frame(palette, 1620, 330, 200, 260)
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    out_dir = genout.out_dir("sprites", "rooms")
    written = 0
    for room in sorted(PALETTES):
        scene = genout.source("scenes", f"Room_0{room:02d}.xml")
        if os.path.exists(scene):
            with open(scene, encoding="utf-8") as f:
                if f"rooms/Room_0{room:02d}/bg_0" not in f.read():
                    continue
        written += 2
        folder = os.path.join(out_dir, f"Room_0{room:02d}")
        os.makedirs(folder, exist_ok=True)
        for point in (0, 1):
            path = os.path.join(folder, f"bg_{point}.svg")
            with open(path, "w", encoding="utf-8") as f:
                f.write(background(room, point))
    print(f"wrote {written} backgrounds into {out_dir}")


if __name__ == "__main__":
    main()
