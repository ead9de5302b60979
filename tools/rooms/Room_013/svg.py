"""Room 13's palette; the writers are the shared kit's, outlined in the vault's near-black."""
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import f, attrs, group, lingrad, radgrad, svg, outlined  # noqa: E402,F401

BRONZE = "#2A1E14"; BRONZE_L = "#3D2B1C"; BRONZE_LL = "#543C26"
OLD = "#6B4A1E"; OLD_L = "#876029"
GOLD = "#C9962E"; GOLD_D = "#A67A22"; BRIGHT = "#F3D36B"; GLINT = "#FFF1C4"
VELVET = "#8A2E22"; VELVET_D = "#6A2019"; VELVET_L = "#A8443A"
OUT = "#1A110A"
WOOD = "#7A4B2A"; WOOD_D = "#5C361D"; WOOD_L = "#94603A"
STONE = "#8C7A64"; STONE_D = "#6E5E4B"; STONE_L = "#A8977F"
MARBLE = "#E9E1D2"; MARBLE_D = "#CFC3AE"
STEEL = "#8F8A80"; STEEL_D = "#67635C"; STEEL_L = "#B8B2A6"
PAPER = "#EFE3C6"; PAPER_D = "#D9C9A3"; PENCIL = "#4A4038"
WATER = "#7FC3E0"; WATER_D = "#4F9CC0"; GLASS = "#D8EEF2"
YELLOW = "#E8C12E"; BLACK = "#2B2B2B"; BLUE = "#2F6DAE"; GREEN = "#3E8E4F"; RED = "#C23B2E"
LAMP_GREEN = "#5FE07A"; LAMP_OFF = "#4B5A4E"
SKY = "#BFE3F2"; SKY_L = "#EAF6FA"; GRASS = "#7FB069"


st, rect, circle, ellipse, path, line, poly = outlined(OUT)
