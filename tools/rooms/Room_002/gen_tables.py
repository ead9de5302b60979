#!/usr/bin/env python3
"""Writes room 2's table fragments and puts them into the shared tables with the tool."""
import os, subprocess, sys
from hints import MESSAGES, LETTER, HINTS, LANGS, esc
import tempfile
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

ROOT = REPO
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(tempfile.gettempdir(), "Room_002_rows")
os.makedirs(OUT, exist_ok=True)


def attrs(texts, indent):
    pad = "\n" + " " * indent
    return pad.join('%s="%s"' % (l, esc(texts[l])) for l in LANGS)


obj = ["<Room_002>", "    <Obj_Message>"]
for name, texts in MESSAGES:
    obj.append("      <%s\n        %s/>" % (name, attrs(texts, 8)))
obj.append("    </Obj_Message>")
obj.append("    <Obj_Item>")
for name, drop in (("Knife", "item_knife"), ("Hammer", "item_hammer"), ("CloverKey2", "four_key_02"),
                   ("CloverKey3", "four_key_03"), ("Letter", "item_note_01"), ("ColourCard", "item_note_02")):
    obj.append('      <%s DropItem="%s"/>' % (name, drop))
obj.append("    </Obj_Item>")
obj.append("  </Room_002>")

items = ["<Room_002>", "    <ItemData>"]
for i, (name, kind) in enumerate((("item_knife", "Normal"), ("item_hammer", "Normal"), ("four_key_02", "Normal"),
                                  ("four_key_03", "Normal"), ("item_note_01", "Note_txt"), ("item_note_02", "Note_img")), 1):
    items.append('      <Item_%d Id="%d" Name="%s" Type="%s"/>' % (i, i, name, kind))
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

hints = ["<Room_002>"]
for n, (page, state, name, kind, pages) in enumerate(HINTS, 1):
    hints.append('      <Hint%d Page="%d" State="%s" Name="%s" Type="%s" />' % (n, page, state, name, kind))
hints.append("    </Room_002>")

for fname, lines in (("ObjectData", obj), ("ItemData", items), ("PuzzleData", puzzles), ("Hint", hints)):
    # the tool indents every line after the first by the room element's own indent
    cut = len(lines[-1]) - len(lines[-1].lstrip())
    lines = [lines[0]] + [l[cut:] for l in lines[1:]]
    with open(os.path.join(OUT, fname + ".xml"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")

if "--put" in sys.argv:
    for table, frag, extra in (("content/tables/ObjectData.xml", "ObjectData", []),
                               ("content/tables/ItemData.xml", "ItemData", []),
                               ("content/tables/PuzzleData.xml", "PuzzleData", []),
                               ("content/templates/SaveData.xml", "Hint", ["--under", "Hint"])):
        subprocess.run(["python3", "tools/put_room_rows.py", table, os.path.join(OUT, frag + ".xml")] + extra,
                       cwd=ROOT, check=True)
print("fragments in", OUT)
