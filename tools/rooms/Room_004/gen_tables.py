#!/usr/bin/env python3
"""Writes room 4's table fragments and, with --put, puts them into the shared tables.

    python3 tools/rooms/Room_004/gen_tables.py [OUTDIR] [--put]
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, NOTE, HINTS, LANGS, esc  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
args = [a for a in sys.argv[1:] if not a.startswith("--")]
OUT = args[0] if args else os.path.join(tempfile.gettempdir(), "Room_004_rows")
os.makedirs(OUT, exist_ok=True)

# Item objects lying in the room and what each gives.
DROPS = [("Diary", "item_diary"), ("Nipper", "item_nipper"), ("CuratorNote", "item_note_03"),
         ("EyeSketch", "item_note_01"), ("Item_knife", "item_fabricKnife"),
         ("Battery", "item_battery"), ("Remote", "item_remote")]

# The catalogue in Id order (item pictures items/Room_004/NN.svg, NN = Id - 1).
ITEMS = [("item_nipper", "Normal"), ("item_fabricKnife", "Normal"), ("item_note_01", "Note_img"),
         ("item_note_02", "Note_img"), ("item_note_03", "Note_txt"), ("item_diary", "Normal"),
         ("item_remote", "Combination"), ("item_battery", "Combination"), ("remoteON", "Normal")]


def attrs(texts, indent):
    pad = "\n" + " " * indent
    return pad.join('%s="%s"' % (l, esc(texts[l])) for l in LANGS)


obj = ["<Room_004>", "    <Obj_Message>"]
for name, texts in MESSAGES:
    obj.append("      <%s\n          %s/>" % (name, attrs(texts, 10)))
obj.append("    </Obj_Message>")
obj.append("    <Obj_Item>")
for name, drop in DROPS:
    obj.append('      <%s DropItem="%s"/>' % (name, drop))
obj.append("    </Obj_Item>")
obj.append("  </Room_004>")

items = ["<Room_004>", "    <ItemData>"]
for i, (name, kind) in enumerate(ITEMS, 1):
    items.append('      <Item_%d Id="%d" Name="%s" Type="%s"/>' % (i, i, name, kind))
items.append("    </ItemData>")
items.append("    <NoteData>")
items.append("      <item_note_03>")
for l in LANGS:
    items.append('        <%s Information="%s"/>' % (l, esc(NOTE[l])))
items.append("      </item_note_03>")
items.append("    </NoteData>")
items.append("    <CombinationData>")
items.append('      <item_remote NeedItem="item_battery" ResultItem="remoteON"/>')
items.append('      <item_battery NeedItem="item_remote" ResultItem="remoteON"/>')
items.append("    </CombinationData>")
items.append("    <DismantleData/>")
items.append("  </Room_004>")

puzzles = ["<Room_004>",
           "    <Puzzle_Locker_03>",
           '      <Safe Solution="3574"/>',
           "    </Puzzle_Locker_03>",
           "    <Puzzle_Locker_ChangeButton>",
           '      <Locker Solution="4036"/>',
           "    </Puzzle_Locker_ChangeButton>",
           "  </Room_004>"]

hints = ["<Room_004>"]
for n, (page, state, name, kind, _pages) in enumerate(HINTS, 1):
    hints.append('      <Hint%d Page="%d" State="%s" Name="%s" Type="%s" />' % (n, page, state, name, kind))
hints.append("    </Room_004>")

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
                       cwd=REPO, check=True)
print("fragments in", OUT)
