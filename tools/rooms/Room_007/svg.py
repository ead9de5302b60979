"""Small helpers for writing room 7's flat-vector SVGs (the renderer's subset only)."""
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import f, attrs, group, lingrad, radgrad, svg, outlined  # noqa: E402,F401

# the lamplit hallway: sand walls, ochre wainscot and poster paper, tan and dark wood
SAND = "#E9D3B0"; SAND_D = "#DBC197"; SAND_DD = "#CDAF82"; SAND_L = "#F3E4C9"
OCHRE = "#C99A63"; OCHRE_D = "#B3844F"; OCHRE_L = "#DDB583"
TAN = "#9C6B3F"; TAN_D = "#845632"; TAN_L = "#B5854F"; TAN_LL = "#C89C68"
DARK = "#5E3B26"; DARK_D = "#4A2D1C"; DARK_L = "#744C33"
LAMP = "#F7C873"; LAMP_L = "#FCE3A9"; LAMP_LL = "#FFF3D6"
SHADOW = "#2F2018"
OUT = "#3A2619"
BRASS = "#C9A15A"; BRASS_D = "#A47F3E"; BRASS_L = "#E3C27F"
IRON = "#6E6862"; IRON_D = "#4F4A45"; IRON_L = "#9A948D"
STEEL = "#B9B2A8"; STEEL_D = "#8E877E"; STEEL_L = "#DAD5CD"
GLASS = "#CFE3E4"; GLASS_L = "#EEF6F5"
MOSS = "#7E8A57"; MOSS_D = "#65703F"; RUST = "#A8573A"; RUST_D = "#8A4329"
DUSK = "#6C7491"; DUSK_D = "#575E7A"; CREAM = "#F6EBD3"; RED = "#B8452F"; TEAL = "#4F8A86"

st, rect, circle, ellipse, path, line, poly = outlined(OUT)
