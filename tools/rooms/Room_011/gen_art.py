#!/usr/bin/env python3
"""Writes every picture of room 11 (The Security Room)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import views, items, panels
from svg import BLUE, BLUE_L, BLUE_D, RED, RED_L, RED_D

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
ROOM = os.path.join(ROOT, "rooms", "Room_011")
ITEMS = os.path.join(ROOT, "items", "Room_011")


def write(folder, name, text):
    full = os.path.join(folder, name + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as fh:
        fh.write(text)


room = {
    "bg_p0": views.bg_p0(), "bg_p1": views.bg_p1(), "bg_p2": views.bg_p2(),
    "arrow_left": views.arrow(False), "arrow_right": views.arrow(True),
    "obj_Statue": views.statue_closed(), "obj_Statue__Statue_open": views.statue_open(),
    "obj_Door": views.obj_door(), "obj_Door__Exit": views.obj_door_exit(),
    "obj_CardReader_blue": views.reader(BLUE, BLUE_L, BLUE_D, False),
    "obj_CardReader_blue__BlueLight": views.reader(BLUE, BLUE_L, BLUE_D, True),
    "obj_CardReader_red": views.reader(RED, RED_L, RED_D, False),
    "obj_CardReader_red__RedLight": views.reader(RED, RED_L, RED_D, True),
    "obj_Monitors": views.obj_monitors(), "obj_Drawer": views.obj_drawer(),
    "obj_SendTable": views.obj_sendtable(), "obj_Post": views.obj_post(),
    "obj_Locker_01": views.obj_locker_open("#2F6DAE", (208, 402)),
    "obj_Locker_02": views.obj_locker_open("#D9A441", (208, 348)),
    "notes/10_item_note_01": items.note_page(),
    "puzzle_Locker_02_bg": panels.locker_bg(),
    "puzzle_CardReader_blue_bg": panels.reader_bg(BLUE, BLUE_L, BLUE_D),
    "puzzle_CardReader_blue_card": panels.reader_card(BLUE, BLUE_L, BLUE_D),
    "puzzle_CardReader_red_bg": panels.reader_bg(RED, RED_L, RED_D),
    "puzzle_CardReader_red_card": panels.reader_card(RED, RED_L, RED_D),
}
room.update(items.room_objects())
for name, text in room.items():
    write(ROOM, name, text)
for nn, text in items.item_pictures():
    write(ITEMS, nn, text)
# the bare scene's stand-in backgrounds are replaced by bg_p0 .. bg_p2
for old in ("bg_0", "bg_1"):
    p = os.path.join(ROOM, old + ".svg")
    if os.path.exists(p):
        os.remove(p)
print("wrote %d room pictures and %d item pictures" % (len(room), len(items.item_pictures())))
