#!/usr/bin/env python3
"""Writes every picture of room 13 (The Treasure Vault)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import view0, view1, view2, view3, items, panels

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
ROOM = os.path.join(ROOT, "rooms", "Room_013")
ITEMS = os.path.join(ROOT, "items", "Room_013")


def write(folder, name, text):
    os.makedirs(os.path.dirname(os.path.join(folder, name)) or folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


room = {
    "bg_p0": view0.bg(), "bg_p1": view1.bg(), "bg_p2": view2.bg(), "bg_p3": view3.bg(),
    "arrow_left": view0.arrow("left"), "arrow_right": view0.arrow("right"),
    "obj_Stain": view0.obj_stain(), "obj_Stain__Stain_clean": view0.obj_stain_clean(),
    "obj_Box": view0.obj_box(False), "obj_Box__Box_open": view0.obj_box(True),
    "obj_Safe": view0.obj_safe_open(), "obj_Safe__Light": view0.obj_light(),
    "obj_Door": view0.obj_door_open(), "obj_Door__Exit": view0.obj_door_exit(),
    "obj_TreasureBox": view1.obj_treasurebox(), "obj_TreasureBox__TreasureBox_open": view1.obj_treasurebox_open(),
    "obj_Gems": view1.obj_gems(), "obj_Item_diamond": view1.obj_item_diamond(),
    "obj_HydraulicPress": view1.obj_press_down(), "obj_HydraulicPress__HydraulicPress_ball": view1.obj_press_ball(),
    "obj_Chest": view1.obj_chest(), "obj_Chest2": view1.obj_chest2(),
    "obj_Bookshelf": view2.obj_bookshelf(), "obj_Cabinet": view2.obj_cabinet(),
    "obj_Bookcase_cabinet": view2.obj_bookcase_cabinet(),
    "obj_IronPuzzle": view2.obj_ironpuzzle(), "obj_IronPuzzle__IronPuzzle_glow": view2.obj_ironpuzzle_glow(),
    "obj_Closet_door": view3.obj_closet_open(), "obj_WaterBasin": view3.obj_waterbasin(),
    "obj_Scale_level": view3.obj_scale(0), "obj_Scale_left": view3.obj_scale(-1), "obj_Scale_right": view3.obj_scale(1),
    "obj_Scale__Scale_level": view3.obj_scale_child("level"),
    "obj_Scale__Scale_bottle7": view3.obj_scale_child("bottle7"),
    "obj_Scale__Scale_bottle10": view3.obj_scale_child("bottle10"),
    "obj_Scale__Scale_bottles": view3.obj_scale_child("bottles"),
    "obj_DoorLock": view3.obj_doorlock(), "obj_DoorLock__DoorLock_open": view3.obj_doorlock_open(),
    "notes/15_item_note_01": items.sketch_note(),
}
room.update(items.room_objects())
room.update(panels.panels(REPO))
for name, text in room.items():
    write(ROOM, name, text)
pics = items.item_pictures()
for nn, text in pics:
    write(ITEMS, nn, text)
# the bare scene's stand-in backgrounds are replaced by bg_p0 ... bg_p3
for old in ("bg_0", "bg_1"):
    p = os.path.join(ROOM, old + ".svg")
    if os.path.exists(p):
        os.remove(p)
print("wrote %d room pictures and %d item pictures" % (len(room), len(pics)))
