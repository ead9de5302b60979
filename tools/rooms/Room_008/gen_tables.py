#!/usr/bin/env python3
"""Writes room 8's table fragments and, with --put, puts them into the shared tables.

    python3 tools/rooms/Room_008/gen_tables.py [OUTDIR] [--put]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, LANGS, esc  # noqa: E402

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments  # noqa: E402

OUT = fragments_out("Room_008")

# Item objects lying in the room and what each gives.
DROPS = [("Ruler", "item_ruler"), ("Item_key", "item_key_07"), ("Tile01", "item_num_01"),
         ("Tile02", "item_num_02"), ("Tile05", "item_num_05"), ("Tile07", "item_num_07"),
         ("Tile10", "item_num_10"), ("Tile12", "item_num_12")]

# The catalogue in Id order (item pictures items/Room_008/NN.svg, NN = Id - 1).
ITEMS = [("item_ruler", "Normal"), ("item_key_07", "Normal"), ("item_num_01", "Normal"),
         ("item_num_02", "Normal"), ("item_num_05", "Normal"), ("item_num_07", "Normal"),
         ("item_num_10", "Normal"), ("item_num_12", "Normal")]

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_008", MESSAGES, DROPS, attrs, indent=10)

items = item_rows("Room_008", ITEMS)
items.append("    </ItemData>")
items.append("    <NoteData/>")
items.append("    <CombinationData/>")
items.append("    <DismantleData/>")
items.append("  </Room_008>")

puzzles = ["<Room_008>",
           "    <Puzzle_ClockNumber>",
           '      <ClockNumber Solution="10275"/>',
           "    </Puzzle_ClockNumber>",
           "  </Room_008>"]

hints = hint_rows("Room_008", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
