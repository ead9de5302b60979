#!/usr/bin/env python3
"""Writes every picture of room 2 (The Porcelain Parlour)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import p0, p1, p2, items, common, panels
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
ROOM = os.path.join(ROOT, "rooms", "Room_002")
ITEMS = os.path.join(ROOT, "items", "Room_002")


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


room = {
    "bg_p0": p0.bg(), "bg_p1": p1.bg(), "bg_p2": p2.bg(),
    "obj_Poster": p0.obj_poster(), "obj_Poster__Poster_open": p0.obj_poster_open(),
    "obj_Tiles": p0.obj_tiles(),
    "obj_Door": p0.obj_door_open(), "obj_Door__Door_light": p0.obj_door_light(), "obj_Door__Exit": p0.obj_door_exit(),
    "obj_Safe2": p0.obj_safe2_open(), "obj_Brick": p0.obj_brick(), "obj_ColourCard": p0.obj_colour_card(),
    "obj_Ceramics": p1.obj_ceramics(), "obj_Ceramics__Ceramics_open": p1.obj_ceramics_open(),
    "obj_Vitrine": p1.obj_vitrine(), "obj_Chest": p1.obj_chest_open(),
    "obj_Box": p1.hat_box(False), "obj_Box__Box_open": p1.hat_box(True),
    "obj_Teapot": p1.teapot_tall(False), "obj_Teapot__Teapot_open": p1.teapot_tall(True),
    "obj_Closet": p2.obj_closet_open(), "obj_Safe1": p2.obj_safe1_open(),
    "obj_arrow_right": common.arrow("right"), "obj_arrow_left": common.arrow("left"),
    "notes/05_item_note_02": items.note_card(),
    "puzzle_Safe1_bg": panels.safe1_bg(), "puzzle_Safe2_bg": panels.safe2_bg(),
}
room.update(items.room_objects())
for name, text in room.items():
    folder, base = os.path.split(name)
    write(os.path.join(ROOM, folder), base, text)
for nn, text in items.item_pictures():
    write(ITEMS, nn, text)
print("wrote %d room pictures and %d item pictures" % (len(room), len(items.item_pictures())))
