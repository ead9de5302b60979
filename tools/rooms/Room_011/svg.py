"""Small helpers for writing room 11's flat-vector SVGs (the renderer's subset only)."""
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import f, attrs, group, lingrad, radgrad, svg, outlined  # noqa: E402,F401

# the security room's palette: brown steel, bronze-grey lockers, amber screens, warm light
STEEL = "#4A3B32"; STEEL_D = "#3A2E27"; STEEL_L = "#5E4C40"
BRONZE = "#8C6E54"; BRONZE_D = "#735A44"; BRONZE_L = "#A88A6C"
AMBER = "#D9A441"; AMBER_D = "#B7862E"; AMBER_L = "#EBC479"
WARM = "#F2D7A7"; WARM_D = "#DDBD8A"; WARM_L = "#FAE9CC"
ALARM = "#B5482F"; ALARM_L = "#D0674B"
OUT = "#2B221D"
BLUE = "#2F6DAE"; BLUE_L = "#5B93CF"; BLUE_D = "#23527F"
RED = "#C23B2E"; RED_L = "#DE6657"; RED_D = "#922B21"
IRON = "#6F6A66"; IRON_L = "#9C9792"; IRON_D = "#4E4A47"
COPPER = "#C8743A"; COPPER_L = "#E9A066"; COPPER_D = "#9A5526"
WOOD = "#8A5A33"; WOOD_L = "#A8744A"; WOOD_D = "#6A4224"
PLASTER = "#E9DFCF"; PLASTER_D = "#CDBFA9"; PLASTER_L = "#F6EFE3"
GLASS = "#B9C7C4"

st, rect, circle, ellipse, path, line, poly = outlined(OUT)
