# The Waking Room's palette; the SVG writers are the shared kit's loose() set.
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import loose  # noqa: E402

WALL = "#F2D4C2"; WALL_L = "#F8E2D5"; WALL_D = "#E7C1AE"; WAINS = "#EAC3AF"
ROSE = "#D8A48F"; ROSE_L = "#E6BCA9"; ROSE_D = "#C0846F"
TERRA = "#A86A5C"; TERRA_L = "#BE8374"; TERRA_D = "#8E554A"; TERRA_DD = "#77463D"
PLUM = "#6B3F5E"; PLUM_L = "#8D5E80"; PLUM_LL = "#B38AA7"; PLUM_D = "#52304A"
AUB = "#3E2A35"
GLOW = "#FFE8B0"; BRASS = "#E6C487"; BRASS_D = "#C39A5E"
CREAM = "#FBF1E2"; CREAM_D = "#EADCC6"
TAN = "#D8A676"; TAN_L = "#E7BE90"; TAN_D = "#B9835A"; TAN_DD = "#8F5F3E"
STRAW = "#EDCF8C"; STRAW_D = "#D2AA62"
STEEL = "#A3909A"; STEEL_L = "#BDAAB3"; STEEL_D = "#7E6B76"; STEEL_DD = "#5E4C57"
SKY_T = "#FBDCC4"; SKY_B = "#FFF4DF"
SUN = "#F2B457"


f, svg, attrs, rect, circ, ell, path, poly, line, g, lingrad, radgrad, defs = loose()
