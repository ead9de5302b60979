#!/usr/bin/env python3
"""Writes room 12's table fragments; with --put puts them into the shared tables with the tool."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, NOTES, DROPS, RECIPES, SOLUTIONS, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

OUT = fragments_out("Room_012")

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_012", MESSAGES, DROPS, attrs)

items = item_rows("Room_012", ITEMS)
items += ["    </ItemData>", "    <NoteData>"]
for name, texts in NOTES:
    items.append("      <%s>" % name)
    for l in LANGS:
        items.append('        <%s Information="%s"/>' % (l, esc(texts[l])))
    items.append("      </%s>" % name)
items += ["    </NoteData>", "    <CombinationData>"]
for name, need, result in RECIPES:
    items.append('      <%s NeedItem="%s" ResultItem="%s"/>' % (name, need, result))
items += ["    </CombinationData>", "    <DismantleData/>", "  </Room_012>"]

puzzles = ["<Room_012>"]
for kind, host, answer in SOLUTIONS:
    puzzles += ["    <%s>" % kind, '      <%s Solution="%s"/>' % (host, answer), "    </%s>" % kind]
puzzles.append("  </Room_012>")

hints = hint_rows("Room_012", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
