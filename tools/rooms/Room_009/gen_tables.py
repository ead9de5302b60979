#!/usr/bin/env python3
"""Writes room 9's table fragments; with --put puts them into the shared tables with the tool."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, DROPS, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

OUT = fragments_out("Room_009")

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_009", MESSAGES, DROPS, attrs)

items = item_rows("Room_009", ITEMS)
items += ["    </ItemData>", "    <NoteData/>", "    <CombinationData/>", "    <DismantleData/>", "  </Room_009>"]

puzzles = ["<Room_009>",
           "    <Puzzle_Locker_01>",
           '      <Safe Solution="5243"/>',
           "    </Puzzle_Locker_01>",
           "    <Puzzle_Card>",
           '      <Podium Solution="item_medal_2"/>',
           "    </Puzzle_Card>",
           "  </Room_009>"]

hints = hint_rows("Room_009", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
