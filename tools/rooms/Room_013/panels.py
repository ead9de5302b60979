"""Room 13's panel backgrounds: the shared panel art redrawn in the vault's velvet and gold
(the widgets' places stay exactly where the shared panels put them)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content"))
import genout  # noqa: E402

SWAP = {
    "#3b2a20": "#1A110A",   # outline
    "#c9a15a": "#C9962E",   # brass -> the vault's gold
    "#9a7638": "#A67A22",
    "#9c7a3c": "#A67A22",
    "#f4e6c8": "#FFF1C4",   # cream -> glint
    "#7a4b2a": "#6A2019",   # wood -> velvet
    "#5a3620": "#2A1E14",
    "#5e3820": "#4A1812",
    "#9a6238": "#8A2E22",
    "#a0703f": "#8A2E22",
    "#d9c7a0": "#E9E1D2",   # tiles -> marble
}


def recoloured(repo, shared):
    # the shared panel as this run wrote it (see genout.source), not as a stale copy
    text = genout.read("sprites", shared + ".svg")
    for a, b in SWAP.items():
        text = text.replace(a, b).replace(a.upper(), b)
    return text


def panels(repo):
    return {"puzzle_DoorLock_bg": recoloured(repo, "puzzles/locks/body_doorlock"),
            "puzzle_WaterBasin_bg": recoloured(repo, "puzzles/water/panel_bg"),
            "puzzle_IronPuzzle_bg": recoloured(repo, "puzzles/logic/iron_bg")}
