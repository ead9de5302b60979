# Small SVG writing helpers for the room 5 art (flat vector, nanosvg-safe subset).
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import styled  # noqa: E402

# Candlelight in the dark: the room's palette and a few shades of it.
OUT = "#1E1713"      # near-black shadows, outlines
BEAM = "#4A3426"     # dark beams
BEAM_D = "#3A281D"
BEAM_L = "#5C4131"
PINE = "#8A5A35"     # old pine boards
PINE_D = "#6E4629"
PINE_L = "#A06C42"
AMBER = "#E0A458"    # candle amber, lit areas
FLAME = "#FFD98A"
CLOTH = "#B8A48A"    # dust and cloth
CLOTH_D = "#9A8870"
CLOTH_L = "#D2C2A8"
BRASS = "#C9A15A"
BRASS_D = "#9C7838"
BRASS_L = "#E6C886"
IRON = "#4E4A48"
IRON_L = "#6E6966"
IRON_D = "#34302E"
MOON = "#BFC8D6"
HOLE = "#120D0A"

(f, attrs, style, rect, circle, ellipse, line, path, poly, g,
 lin_grad, rad_grad, doc, arc_pts, star_flame) = styled(OUT)
