#!/usr/bin/env python3
"""Writes content/scenes/Room_011.xml from the room's layout (the art uses the same table)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, esc
from layout import P0, P1, P2

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import at, box, hint_pages, msg, scene_out, scene_writers, sound, write_scene
OUT = scene_out("Room_011")
S = "rooms/Room_011/"
obj, sprite, bg = scene_writers(S)


def child(owner, name, order, pos=None):
    """A look-only child drawn in its owner's picture frame."""
    return obj(name, pos, None, False, [sprite("obj_%s__%s" % (owner, name), order=order)], indent=8)


def item(name, table, root, hidden=True):
    comps = [sprite("obj_" + name, order=6), box(name, table),
             '<Obj_Item b_isHided="%s"/>' % ("true" if hidden else "false"), msg("None")]
    return obj(name, at(name, table), "Item", not hidden, comps)


def arrow(name, table, right, direction):
    return obj(name, at(name, table), "Object", True,
               [sprite("arrow_right" if right else "arrow_left", order=20), box(name, table),
                '<Obj_Passage moveDirection="%s"/>' % direction, msg("None"), sound("sfx_footsteps")])


def rel(name, table, parent):
    """A child's position in its parent's frame."""
    return (round(table[name][0] - table[parent][0], 2), round(table[name][1] - table[parent][1], 2))


def item_at(name, table, order=10, hidden=True, extra=""):
    comps = [sprite("obj_" + name, order=order), box(name, table),
             '<Obj_Item%s b_isHided="%s"/>' % (extra, "true" if hidden else "false"), msg("None")]
    return obj(name, at(name, table), "Item", not hidden, comps)


def reader(colour, light):
    name = "CardReader_" + colour
    return obj(name, rel(name, P0, "Door"), "Object", True,
               [sprite("obj_" + name, order=3), box(name, P0),
                '<Obj_Puzzle puzzle="GameController/Puzzles/%s_Puzzle"/>' % name],
               [obj(light, None, None, False, [sprite("obj_%s__%s" % (name, light), order=4)], indent=10)],
               indent=8)


G0 = "GameController/Background/"
G1 = "GameController/Background2/"
G2 = "GameController/Background3/"
view0 = bg(0, "Background", None, [
    obj("Statue", at("Statue", P0), "Object", True,
        [sprite("obj_Statue", order=1), box("Statue", P0),
         '<Obj_ActiveChild m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%sRedCard"/>' % G0,
         msg("Special"), sound("sfx_brick_break")],
        [child("Statue", "Statue_open", 2)]),
    item_at("RedCard", P0),
    obj("Door", at("Door", P0), "Object", True,
        [sprite("obj_Door", enabled=False, order=1), box("Door", P0),
         '<Obj_Door m_conditionPhase="One"/>', sound("sfx_door_open", "sfx_door_locked")],
        [reader("blue", "BlueLight"), reader("red", "RedLight"), child("Door", "Exit", 2)]),
    arrow("ToPoint1", P0, True, "Next"),
], "Camera point 0: the exit (the plaster guard, the steel door with its blue and red card readers).")

view1 = bg(1, "Background2", "22.8", [
    arrow("ToPoint0", P1, False, "Previous"),
    obj("Monitors", at("Monitors", P1), "Object", True,
        [sprite("obj_Monitors", order=1), box("Monitors", P1), "<Obj_None/>", msg("Special")]),
    obj("Drawer", at("Drawer", P1), "Object", True,
        [sprite("obj_Drawer", enabled=False, order=1), box("Drawer", P1),
         '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%sClaw,%sShiftLog"/>' % (G1, G1),
         msg("Special"), sound("sfx_drawer_open")]),
    item_at("Claw", P1),
    item_at("ShiftLog", P1),
    obj("SendTable", at("SendTable", P1), "Object", True,
        [sprite("obj_SendTable", order=1), box("SendTable", P1),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false"/>', msg("Special")]),
    obj("Post", at("Post", P1), "Object", True,
        [sprite("obj_Post", order=1), box("Post", P1), "<Obj_None/>", msg("Special")]),
    item_at("Item_nail", P1, hidden=False, extra=' m_conditionPhase="One"'),
    arrow("ToPoint2", P1, True, "Next"),
], "Camera point 1: the guard's booth (camera screens, desk and drawer, the deal tray under "
   "the window, the wooden post with its nail).")

view2 = bg(2, "Background3", "45.6", [
    arrow("ToPoint1", P2, False, "Previous"),
    obj("Locker_01", at("Locker_01", P2), "Object", True,
        [sprite("obj_Locker_01", enabled=False, order=1), box("Locker_01", P2),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%sBlueCard,%sHammer"/>' % (G2, G2),
         msg("Special"), sound("sfx_metal_open")]),
    item_at("BlueCard", P2),
    item_at("Hammer", P2),
    obj("Locker_02", at("Locker_02", P2), "Object", True,
        [sprite("obj_Locker_02", enabled=False, order=1), box("Locker_02", P2),
         '<Obj_Puzzle puzzle="GameController/Puzzles/Locker_02_Puzzle" hided_Obj_Items="%sBattery,%sCopperWire"/>' % (G2, G2)]),
    item_at("Battery", P2),
    item_at("CopperWire", P2),
], "Camera point 2: the locker row (the locker with keyhole 11, the keypad locker).")

puzzles = """    <!-- The keypad locker and the two card readers, on a canvas of their own below the
         room frame's, so that the frame's buttons and the inventory stay on top of a panel. -->
    <Object name="Puzzles" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="-1"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Prefab source="Puzzle_Locker_02" name="Locker_02_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_011/puzzle_Locker_02_bg"/>
      </Prefab>
      <Prefab source="Puzzle_Card" name="CardReader_blue_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_011/puzzle_CardReader_blue_bg"/>
        <Set path="Body/Card" component="Image" sprite="rooms/Room_011/puzzle_CardReader_blue_card"/>
      </Prefab>
      <Prefab source="Puzzle_Card" name="CardReader_red_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_011/puzzle_CardReader_red_bg"/>
        <Set path="Body/Card" component="Image" sprite="rooms/Room_011/puzzle_CardReader_red_card"/>
      </Prefab>
    </Object>"""

notes = """    <!-- The picture note shown on the inventory screen's observe view, above the room
         frame's canvas; "None" stands for the items that are not picture notes. -->
    <Object name="NotePictures" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="2"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Object name="None" layer="UI" active="false">
        <RectTransform sizeDelta="0,0"/>
      </Object>
      <Object name="item_note_01" layer="UI" active="false">
        <RectTransform anchoredPosition="0,120" sizeDelta="820,560"/>
        <Image sprite="rooms/Room_011/notes/10_item_note_01" raycastTarget="false"/>
      </Object>
    </Object>"""

note_list = ",".join(["GameController/NotePictures/None"] * 10 + ["GameController/NotePictures/item_note_01"])
COMMENT = """<!-- Room 11, The Security Room. Three camera points 22.8 units apart: the exit wall with
     its two card readers and the plaster guard, the guard's booth, the locker row. The
     drawer gives the nail puller and the shift log, the puller frees the nail from the
     post, the log's pictures read on the camera screens open the keypad locker (battery,
     copper wire); nail, wire and battery make an electromagnet that pulls key 11 along
     the deal tray; the key opens the other locker (blue card, hammer), the hammer breaks
     the statue (red card), and both cards in their readers open the door.
     Sorting orders: backgrounds -100, furniture looks 1-4, item objects 10, arrows 20. -->"""
OBSERVE_COMMENT = """      <!-- Picture notes by item number: entry Id - 1 is the note's picture. Only item 11,
           the shift log, is a picture note; the other entries point at an empty holder. -->"""
write_scene(OUT, COMMENT, "music_room_11",
            [view0, view1, view2, puzzles, notes, hint_pages(HINTS, LANGS, esc)],
            observe=note_list,
            observe_comment=OBSERVE_COMMENT)
