#!/usr/bin/env python3
"""Writes content/scenes/Room_004.xml, the Portrait Gallery.

    python3 tools/rooms/Room_004/gen_scene.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, esc  # noqa: E402

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import hint_pages, scene_out, with_bar_colour  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
S = "rooms/Room_004/"
GC = "GameController/"


def arrow(name, x, direction):
    side = "right" if direction == "Next" else "left"
    return f'''      <Object name="{name}" layer="Object" position="{x},-4.3">
        <SpriteRenderer sprite="{S}arrow_{side}" sortingOrder="20"/>
        <BoxCollider2D size="1,1"/>
        <Obj_Passage moveDirection="{direction}"/>
        <Obj_Message messageType="None"/>
        <Obj_Sound effect_audioClips="sfx_footsteps"/>
      </Object>'''


def item(root, name, pos, size, hidden=True, phase=None, order=10):
    extra = ' active="false"' if hidden else ""
    fields = []
    if phase:
        fields.append(f'm_conditionPhase="{phase}"')
    if hidden:
        fields.append('b_isHided="true"')
    return f'''      <Object name="{name}" layer="Item" position="{pos}"{extra}>
        <SpriteRenderer sprite="{S}obj_{name}" sortingOrder="{order}"/>
        <BoxCollider2D size="{size}"/>
        <Obj_Item {" ".join(fields)}/>
      </Object>'''


NOTES = ",".join(GC + "NotePictures/" + n for n in ("None", "None", "item_note_01", "item_note_02"))

scene = f'''<?xml version="1.0" encoding="utf-8"?>
<!-- Room 4, the Portrait Gallery: three camera points 22.8 units apart.
       point 0 "Background"   the entrance wall: packing crate, keypad wall safe, the
                              handle-less door with its sensor eye, the paint cabinet
       point 1 "Background2"  the long wall: four portraits over the bench chest
       point 2 "Background3"  the archive corner: the large landscape over the knife rack,
                              the steel locker, the archive bookcase
     The portraits' gazes, read on the eye sketch's grid, open the wall safe (3574); its
     nipper frees the fabric knife, the knife opens the landscape's canvas, and the pencil
     sketch behind it points at four tiny gold digits on the portraits that open the locker
     (4036). The locker's battery and the bookcase's remote (the crate's diary goes back
     into its row) make the working remote that opens the door.
     Sorting orders: backgrounds -100, furniture and portraits 0-3, item objects 10,
     passage arrows 20. -->
<Scene>
  <Object name="GameController">
    <GameController cameraController="GameController/RoomFrame/Main Camera"/>
    <Prefab source="RoomFrame">
      <Set path="AudioManager/Music" component="AudioSource" clip="music_room_04"/>
      <!-- Picture notes by item number: entry Id - 1 is the note's picture. Items 3 and 4
           (the eye sketch and the pencil sketch) are picture notes; the first two entries
           point at an empty holder. -->
      <Set path="Canvas/InventoryPanel" component="UI_Inventory"
           observeNoteImage_objs="{NOTES}"/>
    </Prefab>

    <!-- Point 0: the entrance wall. -->
    <Object name="Background">
      <SpriteRenderer sprite="{S}bg_p0" sortingOrder="-100"/>
      <Object name="Box" layer="Object" position="-5.8,-3">
        <SpriteRenderer sprite="{S}obj_Box" sortingOrder="1"/>
        <BoxCollider2D size="2.4,1.8"/>
        <Obj_ActiveChild b_repeatableFind="true" hided_Obj_Items="{GC}Background/Diary"/>
        <Obj_Message messageType="Special"/>
        <Obj_Sound effect_audioClips="sfx_box_open"/>
        <Object name="Box_open" active="false">
          <SpriteRenderer sprite="{S}obj_Box__Box_open" sortingOrder="1"/>
        </Object>
      </Object>
{item("Background", "Diary", "-5.8,-2.7", "0.9,0.6")}
      <!-- The closed safe with its keypad is painted into the wall; solved, its open look
           shows and the nipper lies inside. -->
      <Object name="Safe" layer="Object" position="-3.4,1">
        <SpriteRenderer sprite="{S}obj_Safe" sortingOrder="1" enabled="false"/>
        <BoxCollider2D size="1.6,1.6"/>
        <Obj_Puzzle puzzle="{GC}Puzzles/Safe_Puzzle" hided_Obj_Items="{GC}Background/Nipper"/>
      </Object>
{item("Background", "Nipper", "-3.4,1", "0.8,0.4")}
      <Object name="Door" layer="Object" position="0.6,-0.3">
        <SpriteRenderer sprite="{S}obj_Door" enabled="false"/>
        <BoxCollider2D size="2.6,5.6"/>
        <Obj_Door m_conditionPhase="One"/>
        <Obj_Sound effect_audioClips="sfx_door_open,sfx_door_locked"/>
        <Object name="Exit" active="false">
          <SpriteRenderer sprite="{S}obj_Door__Exit" sortingOrder="1"/>
        </Object>
      </Object>
      <Object name="Cabinet" layer="Object" position="6,-1.5">
        <SpriteRenderer sprite="{S}obj_Cabinet" sortingOrder="1" enabled="false"/>
        <BoxCollider2D size="2.6,3.6"/>
        <Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="{GC}Background/CuratorNote"/>
        <Obj_Message messageType="Special"/>
        <Obj_Sound effect_audioClips="sfx_wood_open,sfx_wood_close"/>
      </Object>
{item("Background", "CuratorNote", "6,-1.2", "0.8,0.5")}
{arrow("ToPoint1", 9, "Next")}
    </Object>

    <!-- Point 1: the long wall of portraits. Zoomed in, each sitter's detail (brooch,
         book, teacup, ring) shows its tiny gold digit. -->
    <Object name="Background2" position="22.8,0">
      <SpriteRenderer sprite="{S}bg_p1" sortingOrder="-100"/>
{arrow("ToPoint0", -9, "Previous")}
'''
for name, x in (("Portrait_Lady", -6.6), ("Portrait_Scholar", -2.2), ("Portrait_Child", 2.2),
                ("Portrait_Admiral", 6.6)):
    scene += f'''      <Object name="{name}" layer="Object" position="{x},1.6">
        <SpriteRenderer sprite="{S}obj_{name}" sortingOrder="1"/>
        <BoxCollider2D size="3.2,3.8"/>
        <Obj_None/>
        <Obj_Message messageType="Special"/>
      </Object>
'''
scene += f'''      <Object name="Chest" layer="Object" position="0,-3.6">
        <SpriteRenderer sprite="{S}obj_Chest" sortingOrder="1" enabled="false"/>
        <BoxCollider2D size="3,1.4"/>
        <Obj_EnableThisSprite b_repeatableFind="true" hided_Obj_Items="{GC}Background2/EyeSketch"/>
        <Obj_Message messageType="Special"/>
        <Obj_Sound effect_audioClips="sfx_wood_open,sfx_wood_close"/>
      </Object>
{item("Background2", "EyeSketch", "0,-3.4", "0.8,0.5")}
{arrow("ToPoint2", 9, "Next")}
    </Object>

    <!-- Point 2: the archive corner. -->
    <Object name="Background3" position="45.6,0">
      <SpriteRenderer sprite="{S}bg_p2" sortingOrder="-100"/>
{arrow("ToPoint1", -9, "Previous")}
      <!-- Works once: the fabric knife slashes the bulging corner and the pencil sketch
           behind it goes straight into the inventory. -->
      <Object name="PictureFrame" layer="Object" position="-4.5,1">
        <SpriteRenderer sprite="{S}obj_PictureFrame" sortingOrder="1"/>
        <BoxCollider2D size="4.4,3.2"/>
        <Obj_ActiveChild m_conditionPhase="One" b_repeatableFind="false"/>
        <Obj_Message messageType="Special"/>
        <Obj_Sound effect_audioClips="sfx_paper_tear"/>
        <Object name="PictureFrame_open" active="false">
          <SpriteRenderer sprite="{S}obj_PictureFrame__PictureFrame_open" sortingOrder="1"/>
        </Object>
      </Object>
      <!-- Wired to its rack: it comes away only while the nipper is in use. -->
{item("Background3", "Item_knife", "-4.5,-2.8", "1.4,0.5", hidden=False, phase="One")}
      <Object name="Locker" layer="Object" position="2,-0.6">
        <SpriteRenderer sprite="{S}obj_Locker" sortingOrder="1" enabled="false"/>
        <BoxCollider2D size="2,5"/>
        <Obj_Puzzle puzzle="{GC}Puzzles/Locker_Puzzle" hided_Obj_Items="{GC}Background3/Battery"/>
      </Object>
{item("Background3", "Battery", "2,0", "0.6,0.4")}
      <!-- Opens once, when the crate's diary fills the gap in its row: the diary (child 1)
           shows in the gap and the glass doors (child 0) stand open. -->
      <Object name="Bookcase_Cabinet" layer="Object" position="6.4,-0.4">
        <SpriteRenderer sprite="{S}obj_Bookcase_Cabinet" sortingOrder="1"/>
        <BoxCollider2D size="2.8,5.2"/>
        <Obj_Bookcase_Cabinet m_conditionPhase="One" b_repeatableFind="false"
                              hided_Obj_Items="{GC}Background3/Remote"/>
        <Obj_Message messageType="Special"/>
        <Obj_Sound effect_audioClips="sfx_wood_open"/>
        <Object name="Bookcase_Cabinet_open" active="false">
          <SpriteRenderer sprite="{S}obj_Bookcase_Cabinet__Bookcase_Cabinet_open" sortingOrder="1"/>
        </Object>
        <Object name="Bookcase_Cabinet_diary" active="false">
          <SpriteRenderer sprite="{S}obj_Bookcase_Cabinet__Bookcase_Cabinet_diary" sortingOrder="2"/>
        </Object>
      </Object>
{item("Background3", "Remote", "6.4,-0.9", "0.8,0.5")}
    </Object>

    <!-- The two locks, on a canvas below the room frame's so that the frame's buttons and
         the inventory stay above an open puzzle. -->
    <Object name="Puzzles" layer="UI">
      <RectTransform/>
      <Canvas sortingOrder="-1"/>
      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
      <Prefab source="Puzzle_Locker_03" name="Safe_Puzzle">
        <Set path="Body" component="Image" sprite="{S}puzzle_Safe_bg"/>
      </Prefab>
      <Prefab source="Puzzle_Locker_ChangeButton_Number" name="Locker_Puzzle">
        <Set path="Body" component="Image" sprite="{S}puzzle_Locker_bg"/>
      </Prefab>
    </Object>

    <!-- The two picture notes as the inventory's observe view shows them, above the room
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
        <Image sprite="{S}notes/02_item_note_01" preserveAspect="true" raycastTarget="false"/>
      </Object>
      <Object name="item_note_02" layer="UI" active="false">
        <RectTransform anchoredPosition="0,120" sizeDelta="820,560"/>
        <Image sprite="{S}notes/03_item_note_02" preserveAspect="true" raycastTarget="false"/>
      </Object>
    </Object>

{hint_pages(HINTS, LANGS, esc)}
  </Object>
</Scene>
'''
with open(scene_out("Room_004"), "w", encoding="utf-8") as fh:
    fh.write(with_bar_colour(scene))
