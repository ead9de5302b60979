#!/usr/bin/env python3
"""Writes every picture of room 7 (Behind the Keyhole)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import view0, view1, items, panels
from common import arrow

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
ROOM = os.path.join(ROOT, "rooms", "Room_007")
ITEMS = os.path.join(ROOT, "items", "Room_007")


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


room = {
    "bg_p0": view0.bg(), "bg_p1": view1.bg(),
    "obj_Cabinet": view0.obj_cabinet(), "obj_Hanger": view0.obj_hanger(),
    "obj_Door": view0.obj_door(), "obj_Door__Exit": view0.obj_door_exit(),
    "obj_Door_puzzle": view0.obj_door_puzzle(),
    "obj_Door_puzzle__KeyholeLight": view0.obj_keyhole_light(),
    "obj_Poster": view0.obj_poster(),
    "obj_Toolbox": view1.obj_toolbox(), "obj_LensFrame": view1.obj_lens_frame(),
    "obj_PosterOnWall": view1.obj_poster_on_wall(),
    "obj_Cabinet2": view1.obj_cabinet2(), "obj_Lens": view1.obj_lens(),
    "obj_arrow_right": arrow("right"), "obj_arrow_left": arrow("left"),
    "puzzle_Door_puzzle_bg": panels.keyhole_bg(),
    "puzzle_Door_puzzle_magnifier_plain": panels.lens_view("plain"),
    "puzzle_Door_puzzle_magnifier_ready": panels.lens_view("ready"),
    "puzzle_Door_puzzle_magnifier_wire_key": panels.lens_view("wire_key"),
    "puzzle_Door_puzzle_magnifier_noneKey": panels.lens_view("noneKey"),
}
for name, text in room.items():
    write(ROOM, name, text)
pics = items.item_pictures()
for nn, text in pics:
    write(ITEMS, nn, text)
# the bare scene's stand-in backgrounds are replaced by bg_p0 and bg_p1
for old in ("bg_0", "bg_1"):
    p = os.path.join(ROOM, old + ".svg")
    if os.path.exists(p):
        os.remove(p)
print("wrote %d room pictures and %d item pictures" % (len(room), len(pics)))
