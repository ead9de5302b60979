#!/usr/bin/env python3
"""Writes every picture of room 6 (The Frozen Kitchen)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import view0, view1, items, panels

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
ROOM = os.path.join(ROOT, "rooms", "Room_006")
ITEMS = os.path.join(ROOT, "items", "Room_006")


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


room = {
    "bg_p0": view0.bg(), "bg_p1": view1.bg(),
    "obj_Window": view0.obj_window(), "obj_Window__Window_tape": view0.obj_window_tape(),
    "obj_Mirror": view0.obj_mirror(), "obj_BookCase": view0.obj_bookcase(),
    "obj_Box": view0.obj_box(False), "obj_Box__Box_open": view0.obj_box(True),
    "obj_Wastedbasket": view0.obj_wastedbasket(), "obj_Card": view0.obj_card(),
    "obj_Passage": view0.obj_passage(), "obj_Passage__ReaderLight": view0.obj_reader_light(),
    "obj_Passage__Move": view0.obj_move(),
    "obj_PassageBack": view1.obj_passage_back(),
    "obj_Pipe": view1.obj_pipe(), "obj_Pipe__Pipe_section": view1.obj_pipe_section(),
    "obj_Pipe__Pipe_valve": view1.obj_pipe_valve(), "obj_Pipe__Pipe_water": view1.obj_pipe_water(),
    "obj_Refrigerator": view1.obj_refrigerator(),
    "obj_Refrigerator__Refrigerator_cup": view1.obj_refrigerator_cup(),
    "obj_Scale": view1.obj_scale(),
    "obj_Door": view1.obj_door(), "obj_Door__DoorLight": view1.obj_door_light(),
    "obj_Door__Exit": view1.obj_door_exit(),
    "puzzle_Card_bg": panels.card_bg(), "puzzle_Card_card": panels.card_in(),
    "puzzle_Pipe_bg": panels.pipe_bg(),
}
room.update(items.room_objects())
for name, text in room.items():
    write(ROOM, name, text)
for nn, text in items.item_pictures():
    write(ITEMS, nn, text)
# the bare scene's stand-in backgrounds are replaced by bg_p0 and bg_p1
for old in ("bg_0", "bg_1"):
    p = os.path.join(ROOM, old + ".svg")
    if os.path.exists(p):
        os.remove(p)
print("wrote %d room pictures and %d item pictures" % (len(room), len(items.item_pictures())))
