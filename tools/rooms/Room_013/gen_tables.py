#!/usr/bin/env python3
"""Writes room 13's table fragments; with --put puts them into the shared tables with the tool."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, DROPS, LANGS, esc

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
args = [a for a in sys.argv[1:] if not a.startswith("--")]
OUT = args[0] if args else os.path.join(tempfile.gettempdir(), "Room_013_rows")
os.makedirs(OUT, exist_ok=True)


def attrs(texts, indent):
    pad = "\n" + " " * indent
    return pad.join('%s="%s"' % (l, esc(texts[l])) for l in LANGS)


obj = ["<Room_013>", "    <Obj_Message>"]
for name, texts in MESSAGES:
    obj.append("      <%s\n        %s/>" % (name, attrs(texts, 8)))
obj.append("    </Obj_Message>")
obj.append("    <Obj_Item>")
for name, drop in DROPS:
    obj.append('      <%s DropItem="%s"/>' % (name, drop))
obj.append("    </Obj_Item>")
obj.append("  </Room_013>")

items = ["<Room_013>", "    <ItemData>"]
for i, (name, kind) in enumerate(ITEMS, 1):
    items.append('      <Item_%d Id="%d" Name="%s" Type="%s"/>' % (i, i, name, kind))
items += ["    </ItemData>", "    <NoteData/>", "    <CombinationData/>", "    <DismantleData/>", "  </Room_013>"]

puzzles = ["<Room_013>",
           "    <Puzzle_DoorLock>",
           '      <DoorLock Solution="7391"/>',
           "    </Puzzle_DoorLock>",
           "  </Room_013>"]

hints = ["<Room_013>"]
for n, (page, state, name, kind, pages) in enumerate(HINTS, 1):
    assert len(pages) == page
    hints.append('      <Hint%d Page="%d" State="%s" Name="%s" Type="%s" />' % (n, page, state, name, kind))
hints.append("    </Room_013>")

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
