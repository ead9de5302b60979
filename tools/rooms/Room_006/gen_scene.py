#!/usr/bin/env python3
"""Writes content/scenes/Room_006.xml from the room's layout (the art uses the same table)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, esc
from layout import P0, P1

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import at, box, hint_pages, msg, scene_out, scene_writers, sound, write_scene
OUT = scene_out("Room_006")
S = "rooms/Room_006/"
obj, sprite, bg = scene_writers(S)


def child(owner, name, order, pos=None):
    """A look-only child drawn in its owner's picture frame."""
    return obj(name, pos, None, False, [sprite("obj_%s__%s" % (owner, name), order=order)], indent=8)


def item(name, table, root, hidden=True):
    comps = [sprite("obj_" + name, order=6), box(name, table),
             '<Obj_Item b_isHided="%s"/>' % ("true" if hidden else "false"), msg("None")]
    return obj(name, at(name, table), "Item", not hidden, comps)


G0 = "GameController/Background/"
G1 = "GameController/Background2/"
view0 = bg(0, "Background", None, [
    obj("Window", at("Window", P0), "Object", True,
        [sprite("obj_Window", order=1), box("Window", P0),
         '<Obj_EnableThisSprite m_conditionPhase="Two" b_repeatableFind="false" hided_Obj_Items="%sPipeSection"/>' % G0,
         msg("Special"), sound("sfx_glass_break")],
        [child("Window", "Window_tape", 2)]),
    item("PipeSection", P0, G0),
    obj("Mirror", at("Mirror", P0), "Object", True,
        [sprite("obj_Mirror", order=1), box("Mirror", P0),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%sKeycard"/>' % G0,
         msg("Special"), sound("sfx_glass_break")]),
    item("Keycard", P0, G0),
    obj("BookCase", at("BookCase", P0), "Object", True,
        [sprite("obj_BookCase", enabled=False, order=1), box("BookCase", P0),
         '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%sTape"/>' % G0,
         msg("Special"), sound("sfx_rustle", "sfx_rustle")]),
    item("Tape", P0, G0),
    obj("Box", at("Box", P0), "Object", True,
        [sprite("obj_Box", order=1), box("Box", P0),
         '<Obj_ActiveChild b_repeatableFind="true" hided_Obj_Items="%sHammer"/>' % G0,
         msg("Special"), sound("sfx_wood_open")],
        [child("Box", "Box_open", 2)]),
    item("Hammer", P0, G0),
    obj("Wastedbasket", at("Wastedbasket", P0), "Object", True,
        [sprite("obj_Wastedbasket", enabled=False, order=1), box("Wastedbasket", P0),
         '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%sValve"/>' % G0,
         msg("Special"), sound("sfx_rustle", "sfx_rustle")]),
    item("Valve", P0, G0),
    obj("Card", at("Card", P0), "Object", True,
        [sprite("obj_Card", enabled=False, order=1), box("Card", P0),
         '<Obj_Puzzle puzzle="GameController/Puzzles/Card_Puzzle"/>']),
    obj("Passage", at("Passage", P0), "Object", True,
        [sprite("obj_Passage", enabled=False, order=1), box("Passage", P0),
         '<Obj_Passage m_conditionPhase="One" moveDirection="Next"/>', msg("None"),
         sound("sfx_footsteps", "sfx_slide_door", "sfx_buzz_locked")],
        [child("Passage", "ReaderLight", 3), child("Passage", "Move", 3)]),
], "Camera point 0: the kitchen (window, mirror, cookbook shelf, box, waste basket, "
   "the pantry's sliding door with its card reader).")

view1 = bg(1, "Background2", "22.8", [
    obj("PassageBack", at("PassageBack", P1), "Object", True,
        [sprite("obj_PassageBack", order=3), box("PassageBack", P1),
         '<Obj_Passage moveDirection="Previous"/>', msg("None"), sound("sfx_footsteps")]),
    obj("Pipe", at("Pipe", P1), "Object", True,
        [sprite("obj_Pipe", order=1), box("Pipe", P1),
         '<Obj_Puzzle m_conditionPhase="Two" puzzle="GameController/Puzzles/Pipe_Puzzle"/>',
         msg("Special"), sound("sfx_clank", "sfx_valve")],
        [child("Pipe", "Pipe_section", 2), child("Pipe", "Pipe_valve", 2), child("Pipe", "Pipe_water", 3)]),
    item("Cup300", P1, G1, hidden=False),
    item("Cup500", P1, G1, hidden=False),
    obj("Refrigerator", at("Refrigerator", P1), "Object", True,
        [sprite("obj_Refrigerator", order=1), box("Refrigerator", P1),
         '<Obj_EnableThisSprite m_conditionPhase="Two" b_repeatableFind="false" hided_Obj_Items="%sIce"/>' % G1,
         msg("Special"), sound("sfx_fridge_close", "sfx_fridge_open", "sfx_ice_maker")],
        [child("Refrigerator", "Refrigerator_cup", 2)]),
    item("Ice", P1, G1),
    obj("Scale", at("Scale", P1), "Object", True,
        [sprite("obj_Scale", enabled=False, order=1), box("Scale", P1),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false"/>',
         msg("Special"), sound("sfx_place", "sfx_lamp_on")]),
    obj("Door", at("Door", P1), "Object", True,
        [sprite("obj_Door", enabled=False, order=1), box("Door", P1),
         '<Obj_Door m_conditionPhase="One"/>', sound("sfx_door_open", "sfx_door_locked")],
        [child("Door", "DoorLight", 3), child("Door", "Exit", 2)]),
], "Camera point 1: the pantry (sink with its broken pipe, drying rack with the two "
   "measuring cups, the old fridge with its ice maker, the scale wired to the back door).")

puzzles = """    <!-- The card reader and the water cups, on a canvas of their own below the room
         frame's, so that the frame's buttons and the inventory stay on top of a panel. -->
    <Object name="Puzzles" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="-1"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Prefab source="Puzzle_Card" name="Card_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_006/puzzle_Card_bg"/>
        <Set path="Body/Card" component="Image" sprite="rooms/Room_006/puzzle_Card_card"/>
      </Prefab>
      <Prefab source="Puzzle_Water_Room06" name="Pipe_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_006/puzzle_Pipe_bg"/>
      </Prefab>
    </Object>"""


COMMENT = """<!-- Room 6, The Frozen Kitchen. Two camera points 22.8 units apart: the kitchen and,
     behind the card-locked sliding door, the pantry. The box gives the hammer, the hammer
     breaks the mirror for the key card, the card opens the pantry door; tape and hammer
     free the pipe section on the window sill, the valve lies in the waste basket. With
     both parts the sink runs, the two cups measure 400 ml, the fridge's ice maker turns
     it into a 400 g block, and the block on the scale opens the back door. -->"""
write_scene(OUT, COMMENT, "music_room_06", [view0, view1, puzzles, hint_pages(HINTS, LANGS, esc)])
