"""Small helpers for writing room 10's flat-vector SVGs (the renderer's subset only)."""
import math
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))  # tools/rooms
from svgkit import f, attrs, group, lingrad, radgrad, svg, outlined  # noqa: E402,F401

# leather, embers and smoke
OUT = "#3A241A"          # charred brown outline
LEATHER = "#7B3F22"; LEATHER_D = "#5E2E18"; LEATHER_L = "#9A5534"
EMBER = "#C8622E"; EMBER_D = "#A24C22"; EMBER_L = "#DE8450"
GLOW = "#F0A04B"; GLOW_L = "#F8C98A"
PAPER = "#EAD7B7"; PAPER_D = "#D4BC96"; PAPER_L = "#F5EAD6"
SMOKE = "#5C5048"; SMOKE_L = "#8A7D73"; SMOKE_LL = "#B4A89E"
WALL = "#9C6B4E"; WALL_D = "#8C5E43"; WALL_L = "#AE7C5D"
WOOD = "#6B3B22"; WOOD_D = "#4E2A17"; WOOD_L = "#85502F"
BRASS = "#C9A15A"; BRASS_D = "#A07C3C"; BRASS_L = "#E2C488"
IRON = "#4A423D"; IRON_L = "#6E6560"; IRON_D = "#2F2925"
GLASS = "#BFD3D0"; GREEN = "#6BCB5A"; GREEN_D = "#3E8A34"; YELLOW = "#F2CF3A"; RED = "#C23A2A"; RED_D = "#8E2618"
SCREEN = "#1E3A22"; SCREEN_L = "#7EE07A"

st, rect, circle, ellipse, path, line, poly = outlined(OUT)
