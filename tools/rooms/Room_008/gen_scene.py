#!/usr/bin/env python3
"""Writes room 8's scene, content/scenes/Room_008.xml (the Clockmaker's Room).

    python3 tools/rooms/Room_008/gen_scene.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, esc  # noqa: E402

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import hint_pages, scene_out, with_bar_colour  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
S = "rooms/Room_008/"


def passage(name, x, direction):
    arrow = "arrow_right" if direction == "Next" else "arrow_left"
    return f'''      <Object name="{name}" layer="Object" position="{x},-4.3">
        <SpriteRenderer sprite="{S}{arrow}" sortingOrder="20"/>
        <BoxCollider2D size="1,1"/>
        <Obj_Passage moveDirection="{direction}"/>
        <Obj_Message messageType="None"/>
        <Obj_Sound effect_audioClips="sfx_footsteps"/>
      </Object>
'''


def wall_clock(name, x, y):
    return f'''      <Object name="{name}" layer="Object" position="{x},{y}">
        <SpriteRenderer sprite="{S}obj_{name}" sortingOrder="1"/>
        <BoxCollider2D size="1.6,1.6"/>
        <Obj_None/>
        <Obj_Message messageType="Special"/>
      </Object>
'''


def item(root, name, x, y, w, h, hidden=True, phase=None):
    active = ' active="false"' if hidden else ""
    fields = ' b_isHided="true"' if hidden else ""
    if phase:
        fields += f' m_conditionPhase="{phase}"'
    return f'''      <Object name="{name}" layer="Item" position="{x},{y}"{active}>
        <SpriteRenderer sprite="{S}obj_{name}" sortingOrder="10"/>
        <BoxCollider2D size="{w},{h}"/>
        <Obj_Item{fields}/>
      </Object>
'''


def scene():
    return f'''<?xml version="1.0" encoding="utf-8"?>
<!-- Room 8, the Clockmaker's Room: three camera points 22.8 units apart.
       point 0 "Background"   the great clock with four empty coloured sockets on its dial,
                              the door with its unlit lamp
       point 1 "Background2"  the red- and blue-rimmed wall clocks, the chest of clock parts,
                              the low cupboard with key 7 in the gap beneath it
       point 2 "Background3"  the green- and yellow-rimmed wall clocks, the workbench with
                              its locked toolbox
     Each stopped wall clock has one hand; it names the tile for the great clock's socket of
     its rim's colour (top red 10, right blue 2, bottom green 7, left yellow 5). Solved, the
     clock's case opens, its pendulum swings and the door's lamp lights: the door opens.
     Sorting orders: backgrounds -100, furniture and clocks 1-2, item objects 10, passage
     arrows 20. Written by tools/rooms/Room_008/gen_scene.py. -->
<Scene>
  <Object name="GameController">
    <GameController cameraController="GameController/RoomFrame/Main Camera"/>
    <Prefab source="RoomFrame">
      <Set path="AudioManager/Music" component="AudioSource" clip="music_room_08"/>
    </Prefab>

    <!-- Point 0: the great clock and the door. -->
    <Object name="Background">
      <SpriteRenderer sprite="{S}bg_p0" sortingOrder="-100"/>
      <!-- The closed clock is painted into the wall; solved, its open case with the full
           dial shows and the pendulum (child 0) swings. -->
      <Object name="ClockNumber" layer="Object" position="-3.5,0">
        <SpriteRenderer sprite="{S}obj_ClockNumber" sortingOrder="1" enabled="false"/>
        <BoxCollider2D size="2,6.4"/>
        <Obj_Puzzle puzzle="GameController/Puzzles/ClockNumber_Puzzle"/>
        <Object name="Pendulum" position="0,-0.64" active="false">
          <SpriteRenderer sprite="{S}obj_ClockNumber__Pendulum" sortingOrder="2"/>
        </Object>
      </Object>
      <!-- Opens on the first touch once its lamp (child 0, "light") is lit. -->
      <Object name="Door" layer="Object" position="4,-0.4">
        <SpriteRenderer sprite="{S}obj_Door" enabled="false"/>
        <BoxCollider2D size="2.6,5.6"/>
        <Obj_Door m_conditionPhase="One"/>
        <Obj_Sound effect_audioClips="sfx_door_open,sfx_door_locked"/>
        <Object name="light" position="0,3.4" active="false">
          <SpriteRenderer sprite="{S}obj_Door__light" sortingOrder="1"/>
        </Object>
        <Object name="Exit" active="false">
          <SpriteRenderer sprite="{S}obj_Door__Exit" sortingOrder="1"/>
        </Object>
      </Object>
{passage("ToPoint1", 9, "Next")}    </Object>

    <!-- Point 1: the red and blue clocks, the chest and the low cupboard. -->
    <Object name="Background2" position="22.8,0">
      <SpriteRenderer sprite="{S}bg_p1" sortingOrder="-100"/>
{passage("ToPoint0", -9, "Previous")}{wall_clock("ClockRed", -5.5, 2.2)}      <Object name="Chest" layer="Object" position="-4,-3">
        <SpriteRenderer sprite="{S}obj_Chest" sortingOrder="1" enabled="false"/>
        <BoxCollider2D size="3,1.8"/>
        <Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="GameController/Background2/Ruler,GameController/Background2/Tile10,GameController/Background2/Tile01"/>
        <Obj_Message messageType="Special"/>
        <Obj_Sound effect_audioClips="sfx_wood_open,sfx_wood_close"/>
      </Object>
{item("Background2", "Ruler", -4.8, -2.8, 1, 0.3)}{item("Background2", "Tile10", -4, -2.8, 0.5, 0.5)}{item("Background2", "Tile01", -3.2, -2.8, 0.5, 0.5)}      <Object name="Cupboard" layer="Object" position="3.5,-2.2">
        <SpriteRenderer sprite="{S}obj_Cupboard" sortingOrder="1"/>
        <BoxCollider2D size="3,1.8" offset="0,-0.3"/>
        <Obj_None/>
        <Obj_Message messageType="Special"/>
      </Object>
{item("Background2", "Tile05", 4.6, -1.4, 0.5, 0.5, hidden=False)}      <!-- Out of reach in the gap: it comes out only while the ruler is in use (the ruler
           snaps and is gone). -->
{item("Background2", "Item_key", 3.5, -3.7, 1, 0.3, hidden=False, phase="One")}{wall_clock("ClockBlue", 5.5, 2.4)}{passage("ToPoint2", 9, "Next")}    </Object>

    <!-- Point 2: the workbench wall with the green and yellow clocks. -->
    <Object name="Background3" position="45.6,0">
      <SpriteRenderer sprite="{S}bg_p2" sortingOrder="-100"/>
{passage("ToPoint1", -9, "Previous")}{wall_clock("ClockGreen", -5, 2.4)}{wall_clock("ClockYellow", 1, 2.8)}{item("Background3", "Tile02", 1.8, -1.3, 0.5, 0.5, hidden=False)}      <!-- Locked: key 7 opens it once and stays in the lock. -->
      <Object name="Toolbox" layer="Object" position="4.5,-1.4">
        <SpriteRenderer sprite="{S}obj_Toolbox" sortingOrder="1" enabled="false"/>
        <BoxCollider2D size="2.4,1.2"/>
        <Obj_EnableThisSprite m_conditionPhase="One" b_repeatableFind="false" hided_Obj_Items="GameController/Background3/Tile07,GameController/Background3/Tile12"/>
        <Obj_Message messageType="Special"/>
      </Object>
{item("Background3", "Tile07", 4, -1.2, 0.5, 0.5)}{item("Background3", "Tile12", 5, -1.2, 0.5, 0.5)}    </Object>

    <!-- The clock dial, on a canvas below the room frame's so that the frame's buttons and
         the inventory stay above the open panel. -->
    <Object name="Puzzles" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="-1"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Prefab source="Puzzle_ClockNumber" name="ClockNumber_Puzzle">
        <Set path="Body" component="Image" sprite="{S}puzzle_ClockNumber_bg"/>
      </Prefab>
    </Object>

{hint_pages(HINTS, LANGS, esc)}
  </Object>
</Scene>
'''


if __name__ == "__main__":
    with open(scene_out("Room_008"), "w", encoding="utf-8") as fh:
        fh.write(with_bar_colour(scene()))
