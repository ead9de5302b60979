#!/usr/bin/env python3
"""Writes content/scenes/Room_007.xml from the room's layout (the art uses the same table)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, MESSAGE_TYPES, esc
from layout import P0, P1, KEYHOLE_L

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import hint_pages, scene_out, scene_writers, sound, write_scene
OUT = scene_out("Room_007")
S = "rooms/Room_007/"


def n(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


obj, sprite, bg = scene_writers(S, number=n)


def box(name, table, enabled=True):
    w, h = table[name][2:4]
    return '<BoxCollider2D size="%s,%s"%s/>' % (n(w), n(h), "" if enabled else ' enabled="false"')


def at(name, table):
    return table[name][:2]


def msg(name=None, kind=None):
    return '<Obj_Message messageType="%s"/>' % (kind or MESSAGE_TYPES.get(name, "None"))


def item(name, table, hidden=True, indent=6):
    comps = [sprite("obj_" + name, order=6), box(name, table),
             '<Obj_Item b_isHided="%s"/>' % ("true" if hidden else "false"), msg(kind="None")]
    return obj(name, at(name, table), "Item", not hidden, comps, indent=indent)


def passage(name, table, direction, arrow):
    return obj(name, at(name, table), "Object", True,
               [sprite("obj_arrow_" + arrow, order=3), box(name, table),
                '<Obj_Passage moveDirection="%s"/>' % direction, msg(kind="None"),
                sound("sfx_footsteps")])


G0 = "GameController/Background/"
G1 = "GameController/Background2/"

kx, ky = at("Door_puzzle", P0)
keyhole_points = " ".join("%s,%s" % (n(x - kx), n(y - ky)) for x, y in KEYHOLE_L)
px_, py_ = at("Poster", P0)
poster = obj("Poster", (px_ - kx, py_ - ky), "Object", False,
             [sprite("obj_Poster", order=5), box("Poster", P0, enabled=False),
              '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false"/>',
              msg(kind="None")], indent=8)
keyhole_light = obj("KeyholeLight", None, None, False,
                    [sprite("obj_Door_puzzle__KeyholeLight", order=4)], indent=8)

view0 = bg(0, "Background", None, [
    obj("Cabinet", at("Cabinet", P0), "Object", True,
        [sprite("obj_Cabinet", enabled=False, order=1), box("Cabinet", P0),
         '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%sHanger"/>' % G0,
         msg("Cabinet"), sound("sfx_wood_open", "sfx_wood_close")]),
    item("Hanger", P0),
    obj("Door", at("Door", P0), "Object", True,
        [sprite("obj_Door", enabled=False, order=1), box("Door", P0),
         '<Obj_Door m_conditionPhase="One"/>', sound("sfx_door_open", "sfx_door_locked")],
        [obj("Exit", None, None, False, [sprite("obj_Door__Exit", order=7)], indent=8)]),
    obj("Door_puzzle", (kx, ky), "Object", True,
        [sprite("obj_Door_puzzle", order=3),
         '<PolygonCollider2D points="%s"/>' % keyhole_points,
         '<Obj_Puzzle m_conditionPhase="One" puzzle="GameController/Puzzles/Door_puzzle_Puzzle"/>',
         msg("Door_puzzle")],
        [keyhole_light, poster]),
    passage("ToPoint1", P0, "Next", "right"),
], "Camera point 0: the hallway's end (the hall cabinet, the locked door with its big old "
   "keyhole and the wide gap under it).")

view1 = bg(1, "Background2", "22.8", [
    passage("ToPoint0", P1, "Previous", "left"),
    obj("Toolbox", at("Toolbox", P1), "Object", True,
        [sprite("obj_Toolbox", enabled=False, order=1), box("Toolbox", P1),
         '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%sLensFrame"/>' % G1,
         msg("Toolbox"), sound("sfx_metal_open")]),
    item("LensFrame", P1),
    item("PosterOnWall", P1, hidden=False),
    obj("Cabinet2", at("Cabinet2", P1), "Object", True,
        [sprite("obj_Cabinet2", enabled=False, order=1), box("Cabinet2", P1),
         '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%sLens"/>' % G1,
         msg("Cabinet2"), sound("sfx_wood_open", "sfx_wood_close")]),
    item("Lens", P1),
], "Camera point 1: the workroom corner (workbench with the toolbox, the concert poster "
   "on the wall, the kitchen cabinet).")

puzzles = """    <!-- The keyhole close-up, on a canvas of its own below the room frame's, so that the
         frame's buttons and the inventory stay on top of the open panel. -->
    <Object name="Puzzles" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="-1"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Prefab source="Puzzle_Door" name="Door_puzzle_Puzzle">
        <Set path="" component="Puzzle_Door"
             magnifier_wire_ready_sprite="%(s)spuzzle_Door_puzzle_magnifier_ready"
             magnifier_wire_key_sprite="%(s)spuzzle_Door_puzzle_magnifier_wire_key"
             magnifier_noneKey_sprite="%(s)spuzzle_Door_puzzle_magnifier_noneKey"/>
        <Set path="Body" component="Image" sprite="%(s)spuzzle_Door_puzzle_bg"/>
        <Set path="Body/Magnifier" component="Image" sprite="%(s)spuzzle_Door_puzzle_magnifier_plain"/>
      </Prefab>
    </Object>""" % {"s": S}


COMMENT = """<!-- Room 7, Behind the Keyhole. Two camera points 22.8 units apart: the hallway's end with
     the locked door and, to the right, the workroom corner. The key is in the lock on the
     far side of the door. The wall poster goes under the door through the wide gap; the
     magnifier (frame from the toolbox, lens from the kitchen cabinet) shows the key in the
     keyhole, the wire from the hall cabinet's coat hanger pushes it out onto the poster,
     and the poster pulled back brings the key that opens the door. -->"""
write_scene(OUT, COMMENT, "music_room_07", [view0, view1, puzzles, hint_pages(HINTS, LANGS, esc)])
