#!/usr/bin/env python3
"""Generates the pictures of the more-games screen (SVG) into content/sprites/moregame/.

Run from anywhere:  python3 tools/make_moregame_art.py --out DIR

The screen is a panel over a warm background with a grid of game cards; each card has
the game's icon at its left (downloaded, drawn by the engine), the title and rating at
its right (words by the engine), and one of two marks: a check veil over the icon when
the game is installed, a store badge at the card's corner when it is not. The button at
the bottom carries a play sign and leaves the screen. Palette and helpers are the
interface art's (tools/make_ui_art.py). Nothing random: a second run rewrites the same
bytes.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_ui_art import (  # noqa: E402  (the helpers live next to this script)
    INK, CREAM_LIGHT, AMBER, GOLD, TERRA, TEAL, TEAL_DARK, TEAL_LIGHT,
    ol, rect, circle, line, poly, polyline, svg, star, panel, round_button,
)

sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

CARD = (900, 300)   # the card's picture; the engine stretches it to the grid's cell
BADGE = 120


def background():
    """Teal ground with a loose pattern of stars and cards, quiet enough for a panel."""
    w, h = 1920, 1080
    items = [rect(0, 0, w, h, fill=TEAL_DARK)]
    for row in range(7):
        for col in range(12):
            x = col * 170 + (85 if row % 2 else 0) + 20
            y = row * 165 + 40
            if (row * 12 + col) % 3 == 0:
                items.append(poly(star(x, y, 26, 11), fill=TEAL_LIGHT, opacity=0.35))
            else:
                items.append(rect(x - 30, y - 22, 60, 44, 10, fill=TEAL, opacity=0.6))
    return svg(w, h, items)


def panel_body():
    return panel(1400, 900)


def card():
    w, h = CARD
    return svg(w, h, [
        rect(4, 12, w - 8, h - 16, 34, fill=INK, opacity=0.25),
        rect(4, 4, w - 8, h - 16, 34, fill=CREAM_LIGHT, **ol(6)),
        rect(18, 18, w - 36, h - 44, 24, fill="none", stroke=AMBER, stroke_width=3,
             stroke_dasharray="16 12", stroke_linecap="round", opacity=0.5),
    ])


def installed():
    """A veil over the icon with a check: the game is already on this device."""
    s = 200
    pts = [(52, 104), (86, 138), (150, 66)]
    return svg(s, s, [
        rect(0, 0, s, s, 26, fill=INK, opacity=0.55),
        circle(s / 2, s / 2, 62, fill=TEAL, **ol(6)),
        polyline(pts, **ol(22)),
        polyline(pts, **ol(11, CREAM_LIGHT)),
    ])


def get_badge():
    """A store badge: an arrow down into a tray, the way to get the game."""
    c = BADGE / 2
    return svg(BADGE, BADGE, [
        circle(c, c + 5, 50, fill=INK, opacity=0.28),
        circle(c, c - 2, 48, fill=TERRA, **ol()),
        line(c, 28, c, 70, **ol(18)),
        polyline([(c - 20, 52), (c, 72), (c + 20, 52)], **ol(18)),
        polyline([(c - 28, 80), (c - 28, 88), (c + 28, 88), (c + 28, 80)], **ol(16)),
        line(c, 28, c, 70, **ol(8, CREAM_LIGHT)),
        polyline([(c - 20, 52), (c, 72), (c + 20, 52)], **ol(8, CREAM_LIGHT)),
        polyline([(c - 28, 80), (c - 28, 88), (c + 28, 88), (c + 28, 80)], **ol(7, CREAM_LIGHT)),
    ])


def btn_play():
    """The wide button at the bottom: on to the game."""
    w, h = 420, 120
    return svg(w, h, [
        rect(5, 14, w - 10, h - 20, 46, fill=INK, opacity=0.28),
        rect(5, 5, w - 10, h - 20, 46, fill=GOLD, **ol()),
        rect(30, 16, w - 60, 28, 14, fill="#ffffff", opacity=0.25),
        poly([(w / 2 - 22, 26), (w / 2 + 30, 52), (w / 2 - 22, 78)], fill=TERRA, **ol(6)),
    ])


def rating_star():
    return svg(64, 64, [poly(star(32, 34, 28, 12), fill=GOLD, **ol(5))])


def btn_more():
    """The stage select's round button: four little cards, the other games."""
    cells = []
    for x, y in ((46, 44), (82, 44), (46, 80), (82, 80)):
        cells.append(rect(x, y, 30, 30, 7, fill=TERRA if (x + y) % 72 == 18 else AMBER, **ol(5)))
    return round_button(160, "\n".join(cells))


PICTURES = {
    "btn_more": btn_more,
    "bg": background,
    "panel": panel_body,
    "card": card,
    "installed": installed,
    "get": get_badge,
    "btn_play": btn_play,
    "star": rating_star,
}


def main():
    out_dir = genout.out_dir("sprites", "moregame")
    for name, make in PICTURES.items():
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(make())


if __name__ == "__main__":
    main()
