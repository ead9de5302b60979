#!/usr/bin/env python3
"""Writes content/scenes/Room_002.xml from the room's layout tables (kept beside the art)."""
import sys
from hints import HINTS, LANGS, esc
import os
sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import hint_pages, msg, scene_out, scene_writers, sound, write_scene

OUT = scene_out("Room_002")
S = "rooms/Room_002/"
obj, sprite, bg = scene_writers(S)


def box(w, h):
    return '<BoxCollider2D size="%s,%s"/>' % (w, h)


def item(name, pos, sprite_name, size, view, indent=6):
    return obj(name, pos, "Item", False, [sprite(sprite_name, order=5), box(*size), '<Obj_Item b_isHided="true"/>'], indent=indent)


def passage(name, direction, x):
    arrow = "obj_arrow_right" if direction == "Next" else "obj_arrow_left"
    return obj(name, (x, "-4.3"), "Object", True,
               [sprite(arrow, order=3), box(1, 1), '<Obj_Passage moveDirection="%s"/>' % direction, msg("None"),
                sound("sfx_footsteps")])


P = "GameController/Background"
view0 = bg(0, "Background", None, [
    obj("Poster", ("-6.2", "0.8"), "Object", True,
        [sprite("obj_Poster"), box(2.8, 3.8), '<Obj_ActiveChild m_conditionPhase="One" b_repeatableFind="false"/>',
         msg("Special"), sound("sfx_paper_tear")],
        [obj("Poster_open", None, None, False, [sprite("obj_Poster__Poster_open")], indent=8)]),
    obj("Tiles", ("-2.6", "2.6"), "Object", True, [sprite("obj_Tiles"), box(3.0, 2.0), "<Obj_None/>", msg("Special")]),
    obj("Door", ("2", "-0.5"), "Object", True,
        [sprite("obj_Door", enabled=False), box(2.6, 5.6), '<Obj_Door m_conditionPhase="One"/>',
         sound("sfx_door_open", "sfx_door_locked")],
        [obj("Door_light", ("0", "3.5"), None, False, [sprite("obj_Door__Door_light", order=2)], indent=8),
         obj("Exit", None, None, False, [sprite("obj_Door__Exit", order=1)], indent=8)]),
    obj("Safe2", ("5.4", "0.4"), "Object", True,
        [sprite("obj_Safe2", enabled=False), box(1.6, 1.6),
         '<Obj_Puzzle m_conditionPhase="One" puzzle="GameController/Puzzles/Safe2_Puzzle"/>',
         msg("Special"), sound("sfx_key_turn", "sfx_lock_rattle")]),
    obj("Brick", ("7.6", "-3"), "Object", True,
        [sprite("obj_Brick"), box(0.9, 0.5),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%s/ColourCard"/>' % P,
         msg("Special"), sound("sfx_brick_break")]),
    item("ColourCard", ("7.6", "-3"), "obj_ColourCard", (0.6, 0.4), 0),
    passage("ToPoint1", "Next", "9"),
], "Camera point 0: the door wall.")

P2 = "GameController/Background2"
view1 = bg(1, "Background2", "22.8", [
    passage("ToPoint0", "Previous", "-9"),
    obj("Ceramics", ("-5.6", "-1"), "Object", True,
        [sprite("obj_Ceramics"), box(1.4, 3.0),
         '<Obj_ActiveChild m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="%s/CloverKey2"/>' % P2,
         msg("None"), sound("sfx_ceramic_break")],
        [obj("Ceramics_open", None, None, False, [sprite("obj_Ceramics__Ceramics_open")], indent=8)]),
    item("CloverKey2", ("-5.6", "-1.8"), "obj_CloverKey2", (0.7, 0.4), 1),
    obj("Vitrine", ("-1", "0.8"), "Object", True, [sprite("obj_Vitrine"), box(4.4, 4.8), "<Obj_None/>", msg("Special")]),
    obj("Chest", ("-1", "-3.6"), "Object", True,
        [sprite("obj_Chest", enabled=False, order=1), box(3.0, 1.4),
         '<Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="%s/Letter"/>' % P2,
         msg("Special"), sound("sfx_wood_open")]),
    item("Letter", ("-1", "-3.4"), "obj_Letter", (0.8, 0.5), 1),
    obj("Box", ("5.2", "-2.2"), "Object", True,
        [sprite("obj_Box"), box(1.6, 1.2),
         '<Obj_ActiveChild b_repeatableFind="true" hided_Obj_Items="%s/Knife"/>' % P2,
         msg("Special"), sound("sfx_box_open")],
        [obj("Box_open", None, None, False, [sprite("obj_Box__Box_open")], indent=8)]),
    item("Knife", ("5.2", "-2"), "obj_Knife", (0.8, 0.3), 1),
    obj("Teapot", ("7.6", "-0.8"), "Object", True,
        [sprite("obj_Teapot"), box(1.0, 0.9), '<Obj_ActiveChild b_repeatableFind="true"/>', msg("Special")],
        [obj("Teapot_open", None, None, False, [sprite("obj_Teapot__Teapot_open")], indent=8)]),
    passage("ToPoint2", "Next", "9"),
], "Camera point 1: the porcelain corner.")

P3 = "GameController/Background3"
view2 = bg(2, "Background3", "45.6", [
    passage("ToPoint1", "Previous", "-9"),
    obj("Closet", ("-4.5", "-0.2"), "Object", True,
        [sprite("obj_Closet", enabled=False), box(3.4, 6.0),
         '<Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="true" hided_Obj_Items="%s/CloverKey3"/>' % P3,
         msg("Special"), sound("sfx_wood_open", "sfx_wood_close")]),
    item("CloverKey3", ("-4.5", "0.6"), "obj_CloverKey3", (0.7, 0.4), 2),
    obj("Safe1", ("3.6", "-2.8"), "Object", True,
        [sprite("obj_Safe1", enabled=False), box(2.0, 2.0),
         '<Obj_Puzzle puzzle="GameController/Puzzles/Safe1_Puzzle" hided_Obj_Items="%s/Hammer"/>' % P3]),
    item("Hammer", ("3.6", "-2.8"), "obj_Hammer", (1.0, 0.5), 2),
], "Camera point 2: the back wall.")

puzzles = """    <!-- The two locks, on a canvas of their own below the room frame's, so that the
         frame's buttons and the inventory stay on top of an open lock. -->
    <Object name="Puzzles" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="-1"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Prefab source="Puzzle_Locker_01" name="Safe1_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_002/puzzle_Safe1_bg"/>
      </Prefab>
      <Prefab source="Puzzle_Locker_ChangeButton_Letter" name="Safe2_Puzzle">
        <Set path="Body" component="Image" sprite="rooms/Room_002/puzzle_Safe2_bg"/>
      </Prefab>
    </Object>"""

notes = """    <!-- The colour card as the inventory's observe view shows it. The inventory screen
         lists one picture per item number; the room's only picture note is item 6, so
         the first five entries name an empty holder. The pictures lie above the room
         frame's canvas, inside the observe view's area. -->
    <Object name="NotePictures" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="2"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Object name="NoNote" layer="UI" active="false">
        <RectTransform sizeDelta="0,0"/>
      </Object>
      <Object name="ColourCard" layer="UI" active="false">
        <RectTransform anchoredPosition="0,120" sizeDelta="900,560"/>
        <Image sprite="rooms/Room_002/notes/05_item_note_02" preserveAspect="true" raycastTarget="false"/>
      </Object>
    </Object>"""


observe = ",".join(["GameController/NotePictures/NoNote"] * 5 + ["GameController/NotePictures/ColourCard"])
COMMENT = """<!-- Room 2, The Porcelain Parlour. Three camera points 22.8 units apart: the door wall
     (poster, letter tiles, the door with its lamp, the small clover safe, the hollow
     brick), the porcelain corner (vase, glass cabinet, low chest, hat box, coffee pot)
     and the back wall (closet with the clover 2, the floor safe under the side table).
     The keypad safe gives the hammer, the hammer the clover key 2 and the colour card,
     key 2 opens the closet with key 3, key 3 the letter safe, whose answer lights the
     lamp that opens the door. -->"""
write_scene(OUT, COMMENT, "music_room_02",
            [view0, view1, view2, puzzles, notes, hint_pages(HINTS, LANGS, esc)], observe=observe)
