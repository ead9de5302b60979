#!/usr/bin/env python3
"""Writes room 8's table fragments and, with --put, puts them into the shared tables.

    python3 tools/rooms/Room_008/gen_tables.py [OUTDIR] [--put]
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, LANGS, esc  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
args = [a for a in sys.argv[1:] if not a.startswith("--")]
OUT = args[0] if args else os.path.join(tempfile.gettempdir(), "Room_008_rows")
os.makedirs(OUT, exist_ok=True)

# Item objects lying in the room and what each gives.
DROPS = [("Ruler", "item_ruler"), ("Item_key", "item_key_07"), ("Tile01", "item_num_01"),
         ("Tile02", "item_num_02"), ("Tile05", "item_num_05"), ("Tile07", "item_num_07"),
         ("Tile10", "item_num_10"), ("Tile12", "item_num_12")]

# The catalogue in Id order (item pictures items/Room_008/NN.svg, NN = Id - 1).
ITEMS = [("item_ruler", "Normal"), ("item_key_07", "Normal"), ("item_num_01", "Normal"),
         ("item_num_02", "Normal"), ("item_num_05", "Normal"), ("item_num_07", "Normal"),
         ("item_num_10", "Normal"), ("item_num_12", "Normal")]


def attrs(texts, indent):
    pad = "\n" + " " * indent
    return pad.join('%s="%s"' % (l, esc(texts[l])) for l in LANGS)


obj = ["<Room_008>", "    <Obj_Message>"]
for name, texts in MESSAGES:
    obj.append("      <%s\n          %s/>" % (name, attrs(texts, 10)))
obj.append("    </Obj_Message>")
obj.append("    <Obj_Item>")
for name, drop in DROPS:
    obj.append('      <%s DropItem="%s"/>' % (name, drop))
obj.append("    </Obj_Item>")
obj.append("  </Room_008>")

items = ["<Room_008>", "    <ItemData>"]
for i, (name, kind) in enumerate(ITEMS, 1):
    items.append('      <Item_%d Id="%d" Name="%s" Type="%s"/>' % (i, i, name, kind))
items.append("    </ItemData>")
items.append("    <NoteData/>")
items.append("    <CombinationData/>")
items.append("    <DismantleData/>")
items.append("  </Room_008>")

puzzles = ["<Room_008>",
           "    <Puzzle_ClockNumber>",
           '      <ClockNumber Solution="10275"/>',
           "    </Puzzle_ClockNumber>",
           "  </Room_008>"]

hints = ["<Room_008>"]
for k, (page, state, name, kind, _pages) in enumerate(HINTS, 1):
    hints.append('      <Hint%d Page="%d" State="%s" Name="%s" Type="%s" />' % (k, page, state, name, kind))
hints.append("    </Room_008>")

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
