#!/usr/bin/env python3
"""Writes content/scenes/Room_010.xml from the room's layout (the art uses the same table)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, esc
from layout import P0, P1, P2

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "content", "scenes", "Room_010.xml")
S = "rooms/Room_010/"


def obj(name, pos, layer=None, active=True, comps=(), children=(), indent=6):
    pad = " " * indent
    a = 'name="%s"' % name
    if layer:
        a += ' layer="%s"' % layer
    if pos:
        a += ' position="%s,%s"' % pos
    if not active:
        a += ' active="false"'
    lines = [pad + "<Object %s>" % a]
    for c in comps:
        lines.append(pad + "  " + c)
    for ch in children:
        lines.append(ch)
    lines.append(pad + "</Object>")
    return "\n".join(lines)


def sprite(name, enabled=True, order=0):
    s = '<SpriteRenderer sprite="%s%s"' % (S, name)
    if order:
        s += ' sortingOrder="%d"' % order
    if not enabled:
        s += ' enabled="false"'
    return s + "/>"


def box(name, table):
    w, h = table[name][2:4]
    return '<BoxCollider2D size="%s,%s"/>' % (w, h)


def at(name, table):
    return tuple(table[name][:2])


def msg(kind):
    return '<Obj_Message messageType="%s"/>' % kind


def sound(*clips):
    return '<Obj_Sound effect_audioClips="%s"/>' % ",".join(clips)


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


def bg(view, name, x, children, comment):
    lines = ["    <!-- %s -->" % comment,
             '    <Object name="%s"%s>' % (name, ' position="%s,0"' % x if x else ""),
             '      <SpriteRenderer sprite="%sbg_p%d" sortingOrder="-100"/>' % (S, view)]
    lines += children
    lines.append("    </Object>")
    return "\n".join(lines)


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


def hint_pages():
    out = ["    <!-- The hint pages, one holder per hint of the room's hint list, each with as many",
           "         pages as the list gives; the hint panel shows them. -->",
           '    <Object name="HintPages" layer="UI" active="false">',
           '      <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>',
           '      <Canvas sortingOrder="1"/>',
           '      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>']
    for n, (page_count, state, name, kind, pages) in enumerate(HINTS, 1):
        assert len(pages) == page_count
        out.append('      <Object name="Hint%d" layer="UI">' % n)
        out.append('        <RectTransform sizeDelta="1300,560"/>')
        for k, texts in enumerate(pages, 1):
            out.append('        <Object name="Page%d" layer="UI">' % k)
            out.append('          <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
            out.append('          <Text fontSize="48" bestFit="true" minSize="26" maxSize="48"')
            out.append('                alignment="MiddleCenter" color="#3b2a20" raycastTarget="false"/>')
            attrs = "\n                         ".join('%s="%s"' % (l, esc(texts[l])) for l in LANGS)
            out.append('          <LocalizedText %s/>' % attrs)
            out.append('        </Object>')
        out.append('      </Object>')
    out.append('    </Object>')
    return "\n".join(out)


N = "GameController/NotePictures/"
scene = """<?xml version="1.0" encoding="utf-8"?>
<!-- Room 10, The Smouldering Study. Three camera points 22.8 units apart: the door wall,
     the desk wall and the reading corner. A magnet on a wire fishes a rusty shaft out of
     the door's letter slot; with the chest's handle it makes a screwdriver that frees the
     key blank behind the frame. The cabinet's cane hooks the PDA off the bookshelf; its
     log and the lamp card crack the floor safe, whose waxed wire copies the door's key in
     its keyhole. The filed key opens the treasure box, and its extinguisher cools the hot
     door until its latch frees. -->
<Scene>
  <Object name="GameController">
    <GameController cameraController="GameController/RoomFrame/Main Camera"/>
    <Prefab source="RoomFrame">
      <Set path="AudioManager/Music" component="AudioSource" clip="music_room_10"/>
      <Set path="Canvas/InventoryPanel" component="UI_Inventory"
           observeNoteImage_objs="%sNone,%sitem_pda,%sNone,%sitem_note_02"/>
    </Prefab>
%s
%s
%s
%s
%s
  </Object>
</Scene>
""" % (N, N, N, N, view0, view1, view2, puzzles, hint_pages())
with open(OUT, "w", encoding="utf-8") as fh:
    fh.write(scene)
print("wrote", OUT)
