#!/usr/bin/env python3
"""Writes room 11's table fragments; with --put puts them into the shared tables with the tool."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, DROPS, RECIPES, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

OUT = fragments_out("Room_011")

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_011", MESSAGES, DROPS, attrs)

items = item_rows("Room_011", ITEMS)
items += ["    </ItemData>", "    <NoteData/>", "    <CombinationData>"]
for item, need, result in RECIPES:
    items.append('      <%s NeedItem="%s" ResultItem="%s"/>' % (item, need, result))
items += ["    </CombinationData>", "    <DismantleData/>", "  </Room_011>"]

puzzles = ["<Room_011>",
           "    <Puzzle_Locker_02>",
           '      <Locker_02 Solution="6813"/>',
           "    </Puzzle_Locker_02>",
           "    <Puzzle_Card>",
           '      <CardReader_blue Solution="item_card_blue"/>',
           '      <CardReader_red Solution="item_card_red"/>',
           "    </Puzzle_Card>",
           "  </Room_011>"]

hints = hint_rows("Room_011", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
