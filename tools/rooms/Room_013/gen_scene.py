#!/usr/bin/env python3
"""Writes content/scenes/Room_013.xml from the room's layout (the art uses the same table)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, ITEMS, LANGS, esc
from layout import P0, P1, P2, P3

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import at, box, hint_pages, msg, scene_out, scene_writers, sound, write_scene
OUT = scene_out("Room_013")
S = "rooms/Room_013/"
obj, sprite, view_bg = scene_writers(S)
VIEWS = [("Background", None, P0), ("Background2", "22.8", P1), ("Background3", "45.6", P2),
         ("Background4", "68.4", P3)]


def child(owner, name, order, pos=None, comps=(), children=(), indent=8):
    """A look-only child drawn in its owner's picture frame (or at pos, local)."""
    return obj(name, pos, None, False, [sprite("obj_%s__%s" % (owner, name), order=order)] + list(comps),
               children, indent=indent)


def item(name, table, root, phase=None):
    comps = [sprite("obj_" + name, order=6), box(name, table),
             '<Obj_Item%s b_isHided="true"/>' % (' m_conditionPhase="%s"' % phase if phase else ""),
             msg("None")]
    return obj(name, at(name, table), "Item", False, comps)


def opener(name, table, root, covers, order=1):
    """A container whose opened look is its own (hidden) sprite; opens and closes freely."""
    return obj(name, at(name, table), "Object", True,
               [sprite("obj_" + name, enabled=False, order=order), box(name, table),
                '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%s%s"/>' % (root, covers),
                msg("Special"), sound("sfx_wood_open", "sfx_wood_close")])


def passage(name, table, direction):
    arrow = "arrow_right" if direction == "Next" else "arrow_left"
    return obj(name, at(name, table), "Object", True,
               [sprite(arrow, order=3), box(name, table),
                '<Obj_Passage moveDirection="%s"/>' % direction, msg("None"), sound("sfx_footsteps")])


def bg(view, children, comment):
    """The view's background, named and placed from VIEWS."""
    name, x, _ = VIEWS[view]
    return view_bg(view, name, x, children, comment)


G = ["GameController/%s/" % v[0] for v in VIEWS]

view0 = bg(0, [
    obj("Stain", at("Stain", P0), "Object", True,
        [sprite("obj_Stain", order=1), box("Stain", P0),
         '<Obj_ActiveChild m_conditionPhase="One" b_repeatableFind="false"/>', msg("Special")],
        [child("Stain", "Stain_clean", 2)]),
    obj("Box", at("Box", P0), "Object", True,
        [sprite("obj_Box", order=1), box("Box", P0),
         '<Obj_ActiveChild b_repeatableFind="true" hided_Obj_Items="%sBread"/>' % G[0],
         msg("Special"), sound("sfx_box_open")],
        [child("Box", "Box_open", 2)]),
    item("Bread", P0, G[0]),
    obj("Safe", at("Safe", P0), "Object", True,
        [sprite("obj_Safe", enabled=False, order=1), box("Safe", P0),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%sMagnifier"/>' % G[0],
         msg("Special"), sound("sfx_metal_open")],
        [child("Safe", "Light", 3, pos=(0, 1.2))]),
    item("Magnifier", P0, G[0]),
    obj("Door", at("Door", P0), "Object", True,
        [sprite("obj_Door", enabled=False, order=1), box("Door", P0),
         '<Obj_Door m_conditionPhase="One"/>', sound("sfx_door_open", "sfx_door_locked")],
        [child("Door", "Exit", 2)]),
    passage("ToPoint1", P0, "Next"),
], "Camera point 0: the vault entrance (the grimy stain, the box of provisions, the wall "
   "safe with its lamp, the round vault door with its diamond-shaped socket).")

view1 = bg(1, [
    passage("ToPoint0", P1, "Previous"),
    obj("TreasureBox", at("TreasureBox", P1), "Object", True,
        [sprite("obj_TreasureBox", order=1), box("TreasureBox", P1),
         '<Obj_ActiveChild m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%sItem_diamond"/>' % G[1],
         msg("Special"), sound("sfx_wood_open")],
        [child("TreasureBox", "TreasureBox_open", 2, children=[
            obj("Gems", (0, 0.6), "Object", True,
                [sprite("obj_Gems", order=3), box("Gems", P1), "<Obj_None/>", msg("Special")],
                indent=10)])]),
    item("Item_diamond", P1, G[1], phase="One"),
    obj("HydraulicPress", at("HydraulicPress", P1), "Object", True,
        [sprite("obj_HydraulicPress", enabled=False, order=1), box("HydraulicPress", P1),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%sKey10"/>' % G[1],
         msg("Special"), sound("sfx_press_hiss")],
        [child("HydraulicPress", "HydraulicPress_ball", 2)]),
    item("Key10", P1, G[1]),
    opener("Chest", P1, G[1], "YellowIron"),
    item("YellowIron", P1, G[1]),
    opener("Chest2", P1, G[1], "BlackIron"),
    item("BlackIron", P1, G[1]),
    passage("ToPoint2", P1, "Next"),
], "Camera point 1: the treasure hall (the great treasure chest, the hydraulic press, "
   "the chest of coins and the chest of velvet pouches).")

view2 = bg(2, [
    passage("ToPoint1", P2, "Previous"),
    opener("Bookshelf", P2, G[2], "BlueIron"),
    item("BlueIron", P2, G[2]),
    obj("IronPuzzle", at("IronPuzzle", P2), "Object", True,
        [sprite("obj_IronPuzzle", order=1), box("IronPuzzle", P2),
         '<Obj_Puzzle puzzle="GameController/Puzzles/IronPuzzle_Puzzle"/>'],
        [child("IronPuzzle", "IronPuzzle_glow", 2)]),
    opener("Cabinet", P2, G[2], "TennisBall"),
    item("TennisBall", P2, G[2]),
    opener("Bookcase_cabinet", P2, G[2], "GreenIron"),
    item("GreenIron", P2, G[2]),
    passage("ToPoint3", P2, "Next"),
], "Camera point 2: the ingot room (the ledger shelf, the ingot rack with its five "
   "plaques over the low cabinet of curios, the bookcase cabinet).")

scale_sprites = ",".join(S + n for n in ("obj_Scale_level", "obj_Scale_left", "obj_Scale_right"))
view3 = bg(3, [
    passage("ToPoint2", P3, "Previous"),
    opener("Closet_door", P3, G[3], "ScaleSketch"),
    item("ScaleSketch", P3, G[3]),
    obj("WaterBasin", at("WaterBasin", P3), "Object", True,
        [sprite("obj_WaterBasin", order=1), box("WaterBasin", P3),
         '<Obj_Puzzle puzzle="GameController/Puzzles/WaterBasin_Puzzle"/>']),
    obj("Scale", at("Scale", P3), "Object", True,
        [sprite("obj_Scale_level", order=1), box("Scale", P3),
         '<Obj_Scale m_conditionPhase="Two" hided_Obj_Items="%sRedIron"' % G[3],
         '           scale_sprites="%s"' % scale_sprites,
         '           scale_left_down_bottle7_objs="%sScale/Scale_bottle7"' % G[3],
         '           scale_right_down_bottle10_objs="%sScale/Scale_bottle10"' % G[3],
         '           scale_none_bottles_obj="%sScale/Scale_bottles"/>' % G[3],
         msg("Special"), sound("sfx_scale_tilt", "sfx_scale_level")],
        [child("Scale", "Scale_level", 2, pos=(0, -0.5)), child("Scale", "Scale_bottle7", 3),
         child("Scale", "Scale_bottle10", 3), child("Scale", "Scale_bottles", 3)]),
    item("RedIron", P3, G[3]),
    obj("DoorLock", at("DoorLock", P3), "Object", True,
        [sprite("obj_DoorLock", order=1), box("DoorLock", P3),
         '<Obj_Puzzle puzzle="GameController/Puzzles/DoorLock_Puzzle" hided_Obj_Items="%s"/>'
         % ",".join(G[3] + c for c in ("Cup300", "Cup700", "Cup1000"))],
        [child("DoorLock", "DoorLock_open", 2)]),
    item("Cup300", P3, G[3]),
    item("Cup700", P3, G[3]),
    item("Cup1000", P3, G[3]),
], "Camera point 3: the fountain room (the keeper's closet, the fountain basin, the "
   "brass balance, the display cabinet with its keypad).")

puzzles = """    <!-- The keypad, the fountain's cups and the ingot rack, on a canvas of their own below
         the room frame's, so that the frame's buttons and the inventory stay on top. -->
    <Object name="Puzzles" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="-1"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Prefab source="Puzzle_DoorLock" name="DoorLock_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_013/puzzle_DoorLock_bg"/>
      </Prefab>
      <Prefab source="Puzzle_Water_Room13" name="WaterBasin_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_013/puzzle_WaterBasin_bg"/>
      </Prefab>
      <Prefab source="Puzzle_Iron" name="IronPuzzle_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_013/puzzle_IronPuzzle_bg"/>
      </Prefab>
    </Object>"""

note_slots = ",".join("GameController/NotePictures/%s" % ("KeeperSketch" if kind == "Note_img" else "NoNote")
                      for _, kind in ITEMS)
notes = """    <!-- The keeper's sketch, shown over the inventory when the note is observed. -->
    <Object name="NotePictures" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="2"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Object name="NoNote" layer="UI" active="false">
        <RectTransform sizeDelta="0,0"/>
      </Object>
      <Object name="KeeperSketch" layer="UI" active="false">
        <RectTransform anchoredPosition="0,120" sizeDelta="900,560"/>
        <Image sprite="rooms/Room_013/notes/15_item_note_01" preserveAspect="true" raycastTarget="false"/>
      </Object>
    </Object>"""


COMMENT = """<!-- Room 13, The Treasure Vault. Four camera points 22.8 units apart: the vault entrance,
     the treasure hall, the ingot room and the fountain room. Bread rubs the stain off the
     Roman numerals that open the display cabinet; its three cups measure two half-litres
     at the fountain, which level the balance and free the red ingot; the five ingots in
     the rack light the safe's lamp; the glued tennis ball in the press gives key 10, the
     key opens the treasure chest, and the safe's magnifier picks the one real diamond out
     of its glass gems. The diamond in its socket opens the vault door. -->"""
write_scene(OUT, COMMENT, "music_room_13",
            [view0, view1, view2, view3, puzzles, notes, hint_pages(HINTS, LANGS, esc)],
            observe=note_slots)
