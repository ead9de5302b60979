#!/usr/bin/env python3
"""Writes room 10's table fragments; with --put puts them into the shared tables with the tool."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, DROPS, RECIPES, NOTE_01, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

OUT = fragments_out("Room_010")

attrs = localized_writer(LANGS, esc)


obj = object_rows("Room_010", MESSAGES, DROPS, attrs)

items = item_rows("Room_010", ITEMS)
items += ["    </ItemData>", "    <NoteData>", "      <item_note_01>"]
for l in LANGS:
    items.append('        <%s Information="%s"/>' % (l, esc(NOTE_01[l])))
items += ["      </item_note_01>", "    </NoteData>", "    <CombinationData>"]
for a, b, r in RECIPES:
    items.append('      <%s NeedItem="%s" ResultItem="%s"/>' % (a, b, r))
items += ["    </CombinationData>", "    <DismantleData/>", "  </Room_010>"]

puzzles = ["<Room_010>",
           "    <Puzzle_BaseBall>",
           '      <Safe Solution="2749"/>',
           "    </Puzzle_BaseBall>",
           "  </Room_010>"]

hints = hint_rows("Room_010", HINTS)

write_fragments(OUT, obj, items, puzzles, hints)
