#!/usr/bin/env python3
"""Writes room 13's table fragments; with --put puts them into the shared tables with the tool."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, DROPS, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

OUT = fragments_out("Room_013")

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_013", MESSAGES, DROPS, attrs)

items = item_rows("Room_013", ITEMS)
items += ["    </ItemData>", "    <NoteData/>", "    <CombinationData/>", "    <DismantleData/>", "  </Room_013>"]

puzzles = ["<Room_013>",
           "    <Puzzle_DoorLock>",
           '      <DoorLock Solution="7391"/>',
           "    </Puzzle_DoorLock>",
           "  </Room_013>"]

hints = hint_rows("Room_013", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
