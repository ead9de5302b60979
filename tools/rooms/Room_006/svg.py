"""Small helpers for writing room 6's flat-vector SVGs (the renderer's subset only)."""
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import f, attrs, group, lingrad, radgrad, svg, outlined  # noqa: E402,F401

BUTTER = "#F4E1C1"; BUTTER_D = "#E6CDA5"; BUTTER_DD = "#D6B98C"; BUTTER_L = "#FAEDD6"
COPPER = "#E3A765"; COPPER_D = "#C4864A"; COPPER_L = "#F2C895"
ORANGE = "#B5652E"; ORANGE_D = "#944F20"; ORANGE_L = "#CC7D47"
WALNUT = "#7D3E1E"; WALNUT_D = "#5E2D14"; WALNUT_L = "#9A5632"
FROST = "#FFF6E8"; ICE = "#CFE3E8"; ICE_D = "#A7C6CF"; ICE_L = "#E6F1F3"
OUT = "#3E2216"
RED = "#C8372D"; GREEN = "#5DBB63"; GREEN_L = "#A8E6A1"
STEEL = "#B9B2A8"; STEEL_D = "#8E877E"; STEEL_L = "#DAD5CD"

st, rect, circle, ellipse, path, line, poly = outlined(OUT)
