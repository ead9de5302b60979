#!/usr/bin/env python3
"""Writes content/scenes/Room_010.xml from the room's layout (the art uses the same table)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, esc
from layout import P0, P1, P2

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import at, box, hint_pages, msg, scene_out, scene_writers, sound, write_scene
OUT = scene_out("Room_010")
S = "rooms/Room_010/"
obj, sprite, bg = scene_writers(S)


def child(owner, name, order):
    """A look-only child drawn in its owner's picture frame."""
    return obj(name, None, None, False, [sprite("obj_%s__%s" % (owner, name), order=order)], indent=8)


def item(name, table, hidden=True, phase=None):
    rule = '<Obj_Item b_isHided="true"/>' if hidden else '<Obj_Item m_conditionPhase="%s"/>' % phase
    comps = [sprite("obj_" + name, order=6), box(name, table), rule, msg("None")]
    return obj(name, at(name, table), "Item", not hidden, comps)


def opener(name, table, covers, clips, root, order=1):
    """A piece of furniture that opens and closes freely: its open look is its own sprite."""
    return obj(name, at(name, table), "Object", True,
               [sprite("obj_" + name, enabled=False, order=order), box(name, table),
                '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%s%s"/>' % (root, covers),
                msg("Special"), sound(*clips)])


def passage(name, table, direction):
    arrow = "obj_arrow_right" if direction == "Next" else "obj_arrow_left"
    return obj(name, at(name, table), "Object", True,
               [sprite(arrow, order=3), box(name, table),
                '<Obj_Passage moveDirection="%s"/>' % direction, msg("None"), sound("sfx_footsteps")])


G0 = "GameController/Background/"
G1 = "GameController/Background2/"
G2 = "GameController/Background3/"
view0 = bg(0, "Background", None, [
    obj("Bookshelf", at("Bookshelf", P0), "Object", True,
        [sprite("obj_Bookshelf", enabled=False, order=1), box("Bookshelf", P0),
         '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%sLampNote"/>' % G0,
         msg("Special"), sound("sfx_slide_door")]),
    item("LampNote", P0),
    item("Item_pda", P0, hidden=False, phase="One"),
    opener("Bookcase", P0, "OwnerNote", ("sfx_wood_open", "sfx_wood_close"), G0),
    item("OwnerNote", P0),
    obj("Door", at("Door", P0), "Object", True,
        [sprite("obj_Door", enabled=False, order=1), box("Door", P0),
         '<Obj_Door m_conditionPhase="One"/>', sound("sfx_door_open", "sfx_door_locked")],
        [child("Door", "Exit", 2)]),
    passage("ToPoint1", P0, "Next"),
], "Camera point 0: the door wall (the tall glass-fronted bookshelf with the PDA on top, "
   "the low bookcase, the hot door with its letter slot and glowing gap).")

view1 = bg(1, "Background2", "22.8", [
    passage("ToPoint0", P1, "Previous"),
    obj("Frame", at("Frame", P1), "Object", True,
        [sprite("obj_Frame", order=2), box("Frame", P1),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%sKeyBlank"/>' % G1,
         msg("Special"), sound("sfx_clank")]),
    item("KeyBlank", P1),
    obj("Safe", at("Safe", P1), "Object", True,
        [sprite("obj_Safe", enabled=False, order=1), box("Safe", P1),
         '<Obj_Puzzle puzzle="GameController/Puzzles/Safe_Puzzle" hided_Obj_Items="%sWaxWire"/>' % G1]),
    item("WaxWire", P1),
    opener("Chest", P1, "Handle", ("sfx_wood_open", "sfx_wood_close"), G1),
    item("Handle", P1),
    opener("Sideboard", P1, "Magnet", ("sfx_wood_open", "sfx_wood_close"), G1),
    item("Magnet", P1),
    passage("ToPoint2", P1, "Next"),
], "Camera point 1: the desk wall (the heavy frame over its niche, the floor safe with its "
   "four wheels and lamps, the sea chest, the sideboard).")

view2 = bg(2, "Background3", "45.6", [
    passage("ToPoint1", P2, "Previous"),
    opener("Cabinet", P2, "Cane", ("sfx_wood_open", "sfx_wood_close"), G2),
    item("Cane", P2),
    opener("Wastebasket", P2, "Wire", ("sfx_rustle", "sfx_rustle"), G2),
    item("Wire", P2),
    obj("TreasureBox", at("TreasureBox", P2), "Object", True,
        [sprite("obj_TreasureBox", order=1), box("TreasureBox", P2),
         '<Obj_ActiveChild m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%sFireExtinguisher"/>' % G2,
         msg("Special"), sound("sfx_key_turn")],
        [child("TreasureBox", "TreasureBox_open", 2)]),
    item("FireExtinguisher", P2),
], "Camera point 2: the reading corner (the tall cabinet, the waste basket, the armchair, "
   "the owner's iron-bound treasure box).")

puzzles = """    <!-- The floor safe's guessing lock, on a canvas of its own below the room frame's, so
         that the frame's buttons and the inventory stay on top of the open lock. -->
    <Object name="Puzzles" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="-1"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Prefab source="Puzzle_BaseBall" name="Safe_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_010/puzzle_Safe_bg"/>
      </Prefab>
    </Object>
    <!-- The two picture notes as the inventory's observe view shows them, above the room
         frame's canvas; "None" stands for the items that are not picture notes (the list
         has one entry per item number). -->
    <Object name="NotePictures" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="2"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Object name="None" layer="UI" active="false">
        <RectTransform sizeDelta="0,0"/>
      </Object>
      <Object name="item_pda" layer="UI" active="false">
        <RectTransform anchoredPosition="0,120" sizeDelta="820,560"/>
        <Image sprite="rooms/Room_010/notes/01_item_pda" preserveAspect="true" raycastTarget="false"/>
      </Object>
      <Object name="item_note_02" layer="UI" active="false">
        <RectTransform anchoredPosition="0,120" sizeDelta="820,560"/>
        <Image sprite="rooms/Room_010/notes/03_item_note_02" preserveAspect="true" raycastTarget="false"/>
      </Object>
    </Object>"""


N = "GameController/NotePictures/"
COMMENT = """<!-- Room 10, The Smouldering Study. Three camera points 22.8 units apart: the door wall,
     the desk wall and the reading corner. A magnet on a wire fishes a rusty shaft out of
     the door's letter slot; with the chest's handle it makes a screwdriver that frees the
     key blank behind the frame. The cabinet's cane hooks the PDA off the bookshelf; its
     log and the lamp card crack the floor safe, whose waxed wire copies the door's key in
     its keyhole. The filed key opens the treasure box, and its extinguisher cools the hot
     door until its latch frees. -->"""
write_scene(OUT, COMMENT, "music_room_10",
            [view0, view1, view2, puzzles, hint_pages(HINTS, LANGS, esc)],
            observe="%sNone,%sitem_pda,%sNone,%sitem_note_02" % (N, N, N, N))
