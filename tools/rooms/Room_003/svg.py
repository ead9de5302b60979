# Small SVG writing helpers for the room 3 art (flat vector, nanosvg-safe subset).
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import styled  # noqa: E402

OUT = "#3B2A24"      # soot brown: outlines, shadows
OAK = "#7A4A32"
OAK_D = "#5E3826"
OAK_DD = "#4A2C1F"
OAK_L = "#946042"
OAK_LL = "#A8714F"
EMBER = "#C2703D"
FIRE = "#F2A65A"
PARCH = "#FBE3B8"
BRICK = "#9E3D2B"
BRICK_D = "#7E2F21"
BRICK_L = "#B5523B"
BRASS = "#C9A15A"
BRASS_D = "#9C7838"
BRASS_L = "#E6C886"
IRON = "#4E4A48"
IRON_L = "#6E6966"
IRON_D = "#34302E"
HOLE = "#1E1410"

(f, attrs, style, rect, circle, ellipse, line, path, poly, g,
 lin_grad, rad_grad, doc, arc_pts, star_flame) = styled(OUT)
