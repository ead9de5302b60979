#!/usr/bin/env python3
"""Writes every picture of room 10 (The Smouldering Study)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import views, items, notes

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
ROOM = os.path.join(ROOT, "rooms", "Room_010")
ITEMS = os.path.join(ROOT, "items", "Room_010")


def write(folder, name, text):
    os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


room = views.pictures()
room.update(items.room_objects())
room["notes/01_item_pda"] = notes.pda_note()
room["notes/03_item_note_02"] = notes.lamp_note()
room["puzzle_Safe_bg"] = notes.safe_panel()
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
