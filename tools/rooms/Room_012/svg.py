# Small SVG writing helpers for the room 12 art (flat vector, nanosvg-safe subset).
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import styled  # noqa: E402

# Oak, rust and lamplight: the room's palette and a few shades of it.
OUT = "#24180F"      # outlines, deepest shadows
OAK = "#3D2B1F"      # dark oak
OAK_L = "#4E3828"
BENCH = "#6F4A2F"    # workbench brown
BENCH_D = "#5A3B25"
BENCH_L = "#865C3C"
RUST = "#B8793B"     # rust orange
RUST_D = "#9A6230"
LAMP = "#E3B76A"     # lamp yellow
LAMP_L = "#F3D596"
DUST = "#F2E2C4"     # sawdust
DUST_D = "#D8C5A2"
RRED = "#8F3B2A"     # rust red
RRED_D = "#732E21"
RRED_L = "#A5503A"
STEEL = "#7D7F82"
STEEL_L = "#A9AAA8"
STEEL_D = "#55565A"
HOLE = "#170F0A"
WALL = "#5B4232"
WALL_D = "#4A3528"
WALL_L = "#6A4E3B"

(f, attrs, style, rect, circle, ellipse, line, path, poly, g,
 lin_grad, rad_grad, doc, arc_pts, star_flame) = styled(OUT)
