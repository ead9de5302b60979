# Writes every picture of room 12: backgrounds, object looks, the foreman's photo, item
# pictures and the keypad's panel. Arguments after --out DIR keep only the files whose path
# contains one of them; the pictures go into DIR/sprites.
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import view0
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
files = {}


def add(rel, fn):
    files[rel] = fn


MODULES = [view0]
for name in ("view1", "view2", "items"):
    if os.path.exists(os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".py")):
        MODULES.append(__import__(name))
for m in MODULES:
    m.register(add)
only = sys.argv[1:]
for rel, fn in files.items():
    if only and not any(o in rel for o in only):
        continue
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as fh:
        fh.write(fn())
print(len(files), "files")
