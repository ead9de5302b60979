#!/usr/bin/env python3
"""Writes room 6's table fragments; with --put puts them into the shared tables with the tool."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, DROPS, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

OUT = fragments_out("Room_006")

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_006", MESSAGES, DROPS, attrs)

items = item_rows("Room_006", ITEMS)
items += ["    </ItemData>", "    <NoteData/>", "    <CombinationData/>", "    <DismantleData/>", "  </Room_006>"]

puzzles = ["<Room_006>",
           "    <Puzzle_Card>",
           '      <Card Solution="item_keycard"/>',
           "    </Puzzle_Card>",
           "  </Room_006>"]

hints = hint_rows("Room_006", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
