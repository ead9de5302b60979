#!/usr/bin/env python3
"""Writes content/scenes/Room_009.xml, the Trophy Room: three camera points, the disc
player, the two puzzle panels, the scorecard picture and the hint pages."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, esc

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import hint_pages, scene_out, with_bar_colour

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
SP = "rooms/Room_009/"
out = []


def o(line, depth):
    out.append("  " * depth + line)


def item(view, name, pos, size, depth):
    o('<Object name="%s" layer="Item" position="%s" active="false">' % (name, pos), depth)
    o('<SpriteRenderer sprite="%sobj_%s" sortingOrder="6"/>' % (SP, name), depth + 1)
    o('<BoxCollider2D size="%s"/>' % size, depth + 1)
    o('<Obj_Item b_isHided="true"/>', depth + 1)
    o('<Obj_Message messageType="None"/>', depth + 1)
    o('</Object>', depth)


def passage(name, pos, direction, depth):
    arrow = "arrow_right" if direction == "Next" else "arrow_left"
    o('<Object name="%s" layer="Object" position="%s">' % (name, pos), depth)
    o('<SpriteRenderer sprite="%s%s" sortingOrder="20"/>' % (SP, arrow), depth + 1)
    o('<BoxCollider2D size="1.0,1.0"/>', depth + 1)
    o('<Obj_Passage moveDirection="%s"/>' % direction, depth + 1)
    o('<Obj_Message messageType="None"/>', depth + 1)
    o('<Obj_Sound effect_audioClips="sfx_footsteps"/>', depth + 1)
    o('</Object>', depth)


def opener(view, name, pos, size, clips, covers, kind="Obj_EnableThisSprite", shown=False, phase=None,
           repeatable=True, children=(), message=True, depth=3):
    o('<Object name="%s" layer="Object" position="%s">' % (name, pos), depth)
    o('<SpriteRenderer sprite="%sobj_%s" sortingOrder="1"%s/>' % (SP, name, "" if shown else ' enabled="false"'), depth + 1)
    o('<BoxCollider2D size="%s"/>' % size, depth + 1)
    attrs = []
    if phase:
        attrs.append('m_conditionPhase="%s"' % phase)
    attrs.append('b_repeatableFind="%s"' % ("true" if repeatable else "false"))
    if covers:
        attrs.append('hided_Obj_Items="%s"' % ",".join("GameController/%s/%s" % (view, c) for c in covers))
    o('<%s %s/>' % (kind, " ".join(attrs)), depth + 1)
    if message:
        o('<Obj_Message messageType="Special"/>', depth + 1)
    o('<Obj_Sound effect_audioClips="%s"/>' % clips, depth + 1)
    for child, order in children:
        o('<Object name="%s" active="false">' % child, depth + 1)
        o('<SpriteRenderer sprite="%sobj_%s__%s" sortingOrder="%d"/>' % (SP, name, child, order), depth + 2)
        o('</Object>', depth + 1)
    o('</Object>', depth)


def puzzle_host(view, name, pos, size, shown, covers, depth=3):
    o('<Object name="%s" layer="Object" position="%s">' % (name, pos), depth)
    o('<SpriteRenderer sprite="%sobj_%s" sortingOrder="1"%s/>' % (SP, name, "" if shown else ' enabled="false"'), depth + 1)
    o('<BoxCollider2D size="%s"/>' % size, depth + 1)
    o('<Obj_Puzzle puzzle="GameController/Puzzles/%s_Puzzle" hided_Obj_Items="GameController/%s/%s"/>' % (name, view, covers), depth + 1)
    o('</Object>', depth)


o('<?xml version="1.0" encoding="utf-8"?>', 0)
o('''<!-- Room 9, The Trophy Room. Three camera points 22.8 units apart: the hall of honour
     (trophy cabinet, podium, the brass message tube, the door), the music corner (the
     jukebox that reads the four coloured discs, the shipping box, the chest, the cracked
     plaster) and the changing room (two closets, the floor safe with its four dots).
     Each disc beeps a number (a long beep counts as two short ones, as the scorecard in the
     chest shows); the safe's dots give their order. The safe gives the tape that seals the
     tube, the pump sends the silver medal through it, the medal on the podium frees key 8.
     Beside the views: "Puzzles" holds the safe's keypad and the podium's medal slot,
     "NotePictures" the scorecard the inventory's observe view shows (entry n is the note
     of item n; only item 6 is one), "HintPages" the pages of the seven hints.
     Written by tools/rooms/Room_009/gen_scene.py. -->''', 0)
o('<Scene>', 0)
o('<Object name="GameController">', 1)
o('<GameController cameraController="GameController/RoomFrame/Main Camera"/>', 2)
o('<Prefab source="RoomFrame">', 2)
o('<Set path="AudioManager/Music" component="AudioSource" clip="music_room_09"/>', 3)
notes = ["GameController/NotePictures/None"] * 5 + ["GameController/NotePictures/item_note_01"]
o('<Set path="Canvas/InventoryPanel" component="UI_Inventory"', 3)
o('     observeNoteImage_objs="%s"/>' % ",".join(notes), 3)
o('</Prefab>', 2)

# Point 0
o('', 0)
o('<!-- Point 0: the hall of honour. -->', 2)
o('<Object name="Background">', 2)
o('<SpriteRenderer sprite="%sbg_p0" sortingOrder="-100"/>' % SP, 3)
opener("Background", "Cabinet", "-6.5,0.0", "2.8,5.2", "sfx_wood_open,sfx_wood_close", ["DiscBlue"])
item("Background", "DiscBlue", "-6.5,0.4", "0.6,0.6", 3)
puzzle_host("Background", "Podium", "-2.0,-2.8", "3.6,2.0", True, "Key08")
item("Background", "Key08", "-2.0,-3.5", "0.8,0.4", 3)
opener("Background", "Tube", "1.8,1.0", "1.0,3.2", "sfx_air_whoosh", [], kind="Obj_ActiveChild", phase="Two",
       repeatable=False, children=[("Tube_capsule", 2)])
o('<Object name="Door" layer="Object" position="5.5,-0.4">', 3)
o('<SpriteRenderer sprite="%sobj_Door" sortingOrder="1" enabled="false"/>' % SP, 4)
o('<BoxCollider2D size="2.6,5.6"/>', 4)
o('<Obj_Door m_conditionPhase="One"/>', 4)
o('<Obj_Sound effect_audioClips="sfx_door_open,sfx_door_locked"/>', 4)
o('<Object name="Exit" active="false">', 4)
o('<SpriteRenderer sprite="%sobj_Door__Exit" sortingOrder="2"/>' % SP, 5)
o('</Object>', 4)
o('</Object>', 3)
passage("ToPoint1", "9.0,-4.3", "Next", 3)
o('</Object>', 2)

# Point 1
o('', 0)
o('<!-- Point 1: the music corner. The jukebox lights its slot and shows the disc\'s colour on its screen while it beeps. -->', 2)
o('<Object name="Background2" position="22.8,0">', 2)
o('<SpriteRenderer sprite="%sbg_p1" sortingOrder="-100"/>' % SP, 3)
passage("ToPoint0", "-9.0,-4.3", "Previous", 3)
o('<Object name="CDPlayer" layer="Object" position="-4.0,-1.0">', 3)
o('<SpriteRenderer sprite="%sobj_CDPlayer" sortingOrder="1"/>' % SP, 4)
o('<BoxCollider2D size="2.6,4.4"/>', 4)
o('<Obj_CDReader light_obj="GameController/Background2/CDPlayer/CDLight"', 4)
o('    monitorObj_spriteRenderer="GameController/Background2/CDPlayer/CDMonitor"', 4)
for col in ("yellow", "blue", "green", "red"):
    o('    mornitorView_%s_sprites="%sobj_CDPlayer_monitor_%s"' % (col, SP, col), 4)
o('    short_beep_audioClip="sfx_beep_short" long_beep_audioClip="sfx_beep_long"/>', 4)
o('<Object name="CDLight" active="false">', 4)
o('<SpriteRenderer sprite="%sobj_CDPlayer__CDLight" sortingOrder="2"/>' % SP, 5)
o('</Object>', 4)
o('<Object name="CDMonitor" position="0,-0.37">', 4)
o('<SpriteRenderer sortingOrder="3"/>', 5)
o('</Object>', 4)
o('</Object>', 3)
opener("Background2", "Box", "1.0,-3.4", "2.0,1.4", "sfx_box_open", ["Hammer"], kind="Obj_ActiveChild", shown=True,
       children=[("Box_open", 2)])
item("Background2", "Hammer", "1.0,-3.2", "1.0,0.4", 3)
opener("Background2", "Chest", "4.8,-3.0", "2.8,1.8", "sfx_wood_open", ["DiscYellow", "BeepNote"])
item("Background2", "DiscYellow", "4.2,-2.8", "0.6,0.6", 3)
item("Background2", "BeepNote", "5.4,-2.8", "0.8,0.5", 3)
opener("Background2", "BreakPoint", "6.0,1.6", "1.4,1.4", "sfx_brick_break", ["DiscGreen"], phase="One", repeatable=False)
item("Background2", "DiscGreen", "6.0,1.6", "0.6,0.6", 3)
passage("ToPoint2", "9.0,-4.3", "Next", 3)
o('</Object>', 2)

# Point 2
o('', 0)
o('<!-- Point 2: the changing room. -->', 2)
o('<Object name="Background3" position="45.6,0">', 2)
o('<SpriteRenderer sprite="%sbg_p2" sortingOrder="-100"/>' % SP, 3)
passage("ToPoint1", "-9.0,-4.3", "Previous", 3)
opener("Background3", "Closet", "-5.0,-0.2", "3.0,5.6", "sfx_wood_open", ["DiscRed"])
item("Background3", "DiscRed", "-5.0,0.6", "0.6,0.6", 3)
opener("Background3", "Closet_01", "-1.0,-0.2", "3.0,5.6", "sfx_wood_open", ["Pump"])
item("Background3", "Pump", "-1.0,-1.6", "0.6,1.4", 3)
puzzle_host("Background3", "Safe", "4.5,-2.4", "2.2,2.2", False, "TubeTape")
item("Background3", "TubeTape", "4.5,-2.4", "0.6,0.6", 3)
o('</Object>', 2)

o('', 0)
o('''<!-- The safe's keypad and the podium's medal slot, on a canvas of their own below the
         room frame's, so that the frame's buttons and the inventory stay on top of a panel. -->''', 2)
o('<Object name="Puzzles" layer="UI">', 2)
o('<RectTransform/>', 3)
o('<Canvas sortingOrder="-1"/>', 3)
o('<CanvasScaler referenceResolution="1920,1080" match="0.5"/>', 3)
o('<Prefab source="Puzzle_Locker_01" name="Safe_Puzzle">', 3)
o('<Set path="Body" component="Image" sprite="%spuzzle_Safe_bg"/>' % SP, 4)
o('</Prefab>', 3)
o('<Prefab source="Puzzle_Card" name="Podium_Puzzle">', 3)
o('<Set path="Body" component="Image" sprite="%spuzzle_Podium_bg"/>' % SP, 4)
o('<Set path="Body/Card" component="Image" sprite="%spuzzle_Podium_card"/>' % SP, 4)
o('</Prefab>', 3)
o('</Object>', 2)

o('', 0)
o('''<!-- The picture note shown on the inventory screen's observe view, above the room
         frame's canvas; "None" stands for the items that are not picture notes. -->''', 2)
o('<Object name="NotePictures" layer="UI">', 2)
o('<RectTransform/>', 3)
o('<Canvas sortingOrder="2"/>', 3)
o('<CanvasScaler referenceResolution="1920,1080" match="0.5"/>', 3)
o('<Object name="None" layer="UI" active="false">', 3)
o('<RectTransform sizeDelta="0,0"/>', 4)
o('</Object>', 3)
o('<Object name="item_note_01" layer="UI" active="false">', 3)
o('<RectTransform anchoredPosition="0,120" sizeDelta="820,560"/>', 4)
o('<Image sprite="%snotes/05_item_note_01" raycastTarget="false"/>' % SP, 4)
o('</Object>', 3)
o('</Object>', 2)

o('', 0)
out.append(hint_pages(HINTS, LANGS, esc))
o('</Object>', 1)
o('</Scene>', 0)

with open(scene_out("Room_009"), "w", encoding="utf-8") as fh:
    fh.write(with_bar_colour("\n".join(out) + "\n"))
print("scene written")
