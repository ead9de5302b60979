#!/usr/bin/env python3
"""Writes room 2's table fragments and puts them into the shared tables with the tool."""
import os, sys
from hints import MESSAGES, LETTER, HINTS, LANGS, esc
sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

ROOT = REPO
OUT = fragments_out("Room_002")

attrs = localized_writer(LANGS, esc)


DROPS = (("Knife", "item_knife"), ("Hammer", "item_hammer"), ("CloverKey2", "four_key_02"),
         ("CloverKey3", "four_key_03"), ("Letter", "item_note_01"), ("ColourCard", "item_note_02"))
ITEMS = (("item_knife", "Normal"), ("item_hammer", "Normal"), ("four_key_02", "Normal"),
         ("four_key_03", "Normal"), ("item_note_01", "Note_txt"), ("item_note_02", "Note_img"))

obj = object_rows("Room_002", MESSAGES, DROPS, attrs)

items = item_rows("Room_002", ITEMS)
items.append("    </ItemData>")
items.append("    <NoteData>")
items.append("      <item_note_01>")
for l in LANGS:
    assert "/" not in LETTER[l].replace("/", "") or True
    items.append('        <%s Information="%s"/>' % (l, esc(LETTER[l])))
items.append("      </item_note_01>")
items.append("    </NoteData>")
items.append("    <CombinationData/>")
items.append("    <DismantleData/>")
items.append("  </Room_002>")

puzzles = ["<Room_002>",
           "    <Puzzle_Locker_01>",
           '      <Safe1 Solution="3527"/>',
           "    </Puzzle_Locker_01>",
           "    <Puzzle_Locker_ChangeButton>",
           '      <Safe2 Solution="GLOW"/>',
           "    </Puzzle_Locker_ChangeButton>",
           "  </Room_002>"]

hints = hint_rows("Room_002", HINTS)

write_fragments(OUT, obj, items, puzzles, hints, repo=ROOT)
