#!/usr/bin/env python3
"""Writes room 5's table fragments; with --put puts them into the shared tables with the tool."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, DROPS, RECIPES, SOLUTIONS, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

OUT = fragments_out("Room_005")

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_005", MESSAGES, DROPS, attrs)

items = item_rows("Room_005", ITEMS)
items += ["    </ItemData>", "    <NoteData/>", "    <CombinationData>"]
for name, need, result in RECIPES:
    items.append('      <%s NeedItem="%s" ResultItem="%s"/>' % (name, need, result))
items += ["    </CombinationData>", "    <DismantleData/>", "  </Room_005>"]

puzzles = ["<Room_005>"]
for kind, host, answer in SOLUTIONS:
    puzzles += ["    <%s>" % kind, '      <%s Solution="%s"/>' % (host, answer), "    </%s>" % kind]
puzzles.append("  </Room_005>")

hints = hint_rows("Room_005", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
