#!/usr/bin/env python3
"""Writes room 7's table fragments; with --put puts them into the shared tables with the tool."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, DROPS, COMBINATIONS, DISMANTLES, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

OUT = fragments_out("Room_007")

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_007", MESSAGES, DROPS, attrs)

items = item_rows("Room_007", ITEMS)
items += ["    </ItemData>", "    <NoteData/>", "    <CombinationData>"]
for name, need, result in COMBINATIONS:
    items.append('      <%s NeedItem="%s" ResultItem="%s"/>' % (name, need, result))
items += ["    </CombinationData>", "    <DismantleData>"]
for name, parts in DISMANTLES:
    items.append('      <%s Data="%s"/>' % (name, parts))
items += ["    </DismantleData>", "  </Room_007>"]

# The keyhole puzzle's steps are fixed (magnifier, then wire): no answer to store.
puzzles = ["<Room_007/>"]  # no puzzle rows: the bare room element

hints = hint_rows("Room_007", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
