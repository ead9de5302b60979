# Writes every picture of the Waking Room into the content folder.
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from common import *
import parts as P
import items as I
import tutorial as T

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402
ROOT = genout.out_dir("sprites")
ROOM = os.path.join(ROOT, "rooms", "Room_001")
ITEMS = os.path.join(ROOT, "items", "Room_001")
for d in (ROOM, ITEMS, os.path.join(ROOM, "notes")):
    os.makedirs(d, exist_ok=True)


def write(path_, text):
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write(text)


def sprite(name, w, h, cx, cy, body, comment):
    """An object's own picture of w x h pixels centred on view point (cx, cy)."""
    write(os.path.join(ROOM, name + ".svg"),
          svg(w, h, g(body, w / 2 - cx, h / 2 - cy), comment))


bg0 = "\n".join([P.wall(), P.floor(), P.frame_picture(80, 170, 170, 150), P.bed(), P.rug(),
                 P.shelf(), P.book_closed(), P.sconce(), P.door_closed(), P.box_closed()])
write(os.path.join(ROOM, "bg_p0.svg"), svg(1920, 1080, bg0,
      "Room 1, point 0: the door wall. The box, the book and the door are painted closed."))
bg1 = "\n".join([P.wall(), P.floor(), P.sunlight_on_floor(), P.window(), P.curtains(),
                 P.floor_plant(960, 905), P.table_lamp(), P.photo_frame(), P.chest_closed(),
                 P.safe_closed_ajar(), P.frame_picture(1580, 300, 180, 150), P.side_table()])
write(os.path.join(ROOM, "bg_p1.svg"), svg(1920, 1080, bg1,
      "Room 1, point 1: the window wall. The chest is painted shut, the safe ajar."))

sprite("obj_Box", 340, 260, 440, 870, P.box_open(), "The box with its flaps folded open.")
sprite("obj_Book", 200, 120, 780, 380, P.book_open(), "The book opened on the shelf.")
sprite("obj_Chest", 380, 300, 600, 780, P.chest_open(), "The chest with its top drawer out.")
sprite("obj_Safe", 400, 260, 1360, 440, P.safe_open(), "The safe door swung fully open.")
sprite("obj_Door", 270, 570, 1520, 600, P.door_open(), "The door opened onto a bright corridor.")
sprite("obj_Door__Exit", 700, 880, 1520, 640, P.exit_light(0, 0),
       "Light spilling out of the open doorway.")
write(os.path.join(ROOM, "arrow_right.svg"), svg(100, 100, P.arrow("right"), "Edge arrow, next point."))
write(os.path.join(ROOM, "arrow_left.svg"), svg(100, 100, P.arrow("left"), "Edge arrow, previous point."))

for n, (name, fn) in enumerate(I.ITEMS):
    write(os.path.join(ITEMS, "%02d.svg" % n), svg(256, 256, fn(), "Item %d: %s" % (n + 1, name)))
write(os.path.join(ROOM, "notes", "05_item_note_02.svg"), svg(1000, 640, I.note_drawing(),
      "The crayon drawing found in the chest (item 6)."))

# Items lying in the room: the same pictures, drawn small.
for (name, idx, size) in (("obj_KeyHead", 1, 104), ("obj_Note", 4, 88), ("obj_Drawing", 5, 92),
                          ("obj_Pouch", 3, 100)):
    fn = I.ITEMS[idx][1]
    write(os.path.join(ROOM, name + ".svg"),
          svg(size, size, g(fn(), 0, 0, size / 256.0), "%s lying in the room." % I.ITEMS[idx][0]))

for v in ("", "_r", "_down"):
    write(os.path.join(ROOM, "tutorial_finger%s.svg" % v), T.finger(v))
for k, (hx, hy, r) in enumerate(T.SHADES):
    write(os.path.join(ROOM, "tutorial_shade%d.svg" % (k + 1)), T.shade(hx, hy, r))
for k, fn in enumerate(T.PICTOGRAMS):
    write(os.path.join(ROOM, "tutorial_step%d.svg" % (k + 1)), fn())
print("written")
