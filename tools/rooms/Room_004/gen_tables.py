#!/usr/bin/env python3
"""Writes room 4's table fragments and, with --put, puts them into the shared tables.

    python3 tools/rooms/Room_004/gen_tables.py [OUTDIR] [--put]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, NOTE, HINTS, LANGS, esc  # noqa: E402

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments  # noqa: E402

OUT = fragments_out("Room_004")

# Item objects lying in the room and what each gives.
DROPS = [("Diary", "item_diary"), ("Nipper", "item_nipper"), ("CuratorNote", "item_note_03"),
         ("EyeSketch", "item_note_01"), ("Item_knife", "item_fabricKnife"),
         ("Battery", "item_battery"), ("Remote", "item_remote")]

# The catalogue in Id order (item pictures items/Room_004/NN.svg, NN = Id - 1).
ITEMS = [("item_nipper", "Normal"), ("item_fabricKnife", "Normal"), ("item_note_01", "Note_img"),
         ("item_note_02", "Note_img"), ("item_note_03", "Note_txt"), ("item_diary", "Normal"),
         ("item_remote", "Combination"), ("item_battery", "Combination"), ("remoteON", "Normal")]

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_004", MESSAGES, DROPS, attrs, indent=10)

items = item_rows("Room_004", ITEMS)
items.append("    </ItemData>")
items.append("    <NoteData>")
items.append("      <item_note_03>")
for l in LANGS:
    items.append('        <%s Information="%s"/>' % (l, esc(NOTE[l])))
items.append("      </item_note_03>")
items.append("    </NoteData>")
items.append("    <CombinationData>")
items.append('      <item_remote NeedItem="item_battery" ResultItem="remoteON"/>')
items.append('      <item_battery NeedItem="item_remote" ResultItem="remoteON"/>')
items.append("    </CombinationData>")
items.append("    <DismantleData/>")
items.append("  </Room_004>")

puzzles = ["<Room_004>",
           "    <Puzzle_Locker_03>",
           '      <Safe Solution="3574"/>',
           "    </Puzzle_Locker_03>",
           "    <Puzzle_Locker_ChangeButton>",
           '      <Locker Solution="4036"/>',
           "    </Puzzle_Locker_ChangeButton>",
           "  </Room_004>"]

hints = hint_rows("Room_004", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
