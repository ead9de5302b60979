#!/usr/bin/env python3
"""Writes room 12's table fragments; with --put puts them into the shared tables with the tool."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import MESSAGES, HINTS, ITEMS, NOTES, DROPS, RECIPES, SOLUTIONS, LANGS, esc

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
args = [a for a in sys.argv[1:] if not a.startswith("--")]
OUT = args[0] if args else os.path.join(tempfile.gettempdir(), "Room_012_rows")
os.makedirs(OUT, exist_ok=True)


def attrs(texts, indent):
    pad = "\n" + " " * indent
    return pad.join('%s="%s"' % (l, esc(texts[l])) for l in LANGS)


obj = ["<Room_012>", "    <Obj_Message>"]
for name, texts in MESSAGES:
    obj.append("      <%s\n        %s/>" % (name, attrs(texts, 8)))
obj.append("    </Obj_Message>")
obj.append("    <Obj_Item>")
for name, drop in DROPS:
    obj.append('      <%s DropItem="%s"/>' % (name, drop))
obj.append("    </Obj_Item>")
obj.append("  </Room_012>")

items = ["<Room_012>", "    <ItemData>"]
for i, (name, kind) in enumerate(ITEMS, 1):
    items.append('      <Item_%d Id="%d" Name="%s" Type="%s"/>' % (i, i, name, kind))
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

hints = ["<Room_012>"]
for n, (page, state, name, kind, pages) in enumerate(HINTS, 1):
    assert len(pages) == page
    hints.append('      <Hint%d Page="%d" State="%s" Name="%s" Type="%s" />' % (n, page, state, name, kind))
hints.append("    </Room_012>")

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
