# Writes every picture of room 3 (needs python3-fonttools for the sampler lettering).
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import view0, shell
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
# Writes into DIR/sprites (--out DIR); other arguments keep only the files whose path
# contains one of them.
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
R = ROOT + "/rooms/Room_003"
os.makedirs(R, exist_ok=True)
def put(rel, text):
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    open(p, "w").write(text)
    return p
files = {}
def add(rel, fn):
    files[rel] = fn
add("rooms/Room_003/bg_p0.svg", view0.bg_p0)
add("rooms/Room_003/obj_Door.svg", view0.obj_door_open)
add("rooms/Room_003/obj_Door__Exit.svg", view0.obj_door_exit)
add("rooms/Room_003/obj_Fireplace.svg", view0.obj_fireplace_fire)
add("rooms/Room_003/obj_Fireplace__Fireplace_film.svg", view0.obj_fireplace_film)
add("rooms/Room_003/obj_MouseHole.svg", view0.obj_mousehole_nest)
add("rooms/Room_003/obj_MouseHole__Mouse.svg", view0.obj_mousehole_mouse)
add("rooms/Room_003/obj_Carpet.svg", view0.rug_flat)
add("rooms/Room_003/obj_Safe.svg", view0.obj_safe_open)
add("rooms/Room_003/arrow_right.svg", lambda: shell.arrow_sprite("right"))
add("rooms/Room_003/arrow_left.svg", lambda: shell.arrow_sprite("left"))
import view1; view1.register(add)
import view2; view2.register(add)
import items; items.register(add)
import panel; panel.register(add)
import sampler; sampler.register(add)
only = sys.argv[1:]
for rel, fn in files.items():
    if only and not any(o in rel for o in only): continue
    put(rel, fn())
print(len(files), "files")
