"""Room 13's panel backgrounds: the shared panel art redrawn in the vault's velvet and gold
(the widgets' places stay exactly where the shared panels put them)."""
import os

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
    with open(os.path.join(repo, "content", "sprites", shared + ".svg"), encoding="utf-8") as fh:
        text = fh.read()
    for a, b in SWAP.items():
        text = text.replace(a, b).replace(a.upper(), b)
    return text


def panels(repo):
    return {"puzzle_DoorLock_bg": recoloured(repo, "puzzles/locks/body_doorlock"),
            "puzzle_WaterBasin_bg": recoloured(repo, "puzzles/water/panel_bg"),
            "puzzle_IronPuzzle_bg": recoloured(repo, "puzzles/logic/iron_bg")}
