#!/usr/bin/env python3
"""Writes content/scenes/Room_006.xml from the room's layout (the art uses the same table)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import HINTS, LANGS, esc
from layout import P0, P1

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "content", "scenes", "Room_006.xml")
S = "rooms/Room_006/"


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
    x, y = table[name][:2]
    return (x, y)


def msg(kind):
    return '<Obj_Message messageType="%s"/>' % kind


def sound(*clips):
    return '<Obj_Sound effect_audioClips="%s"/>' % ",".join(clips)


def child(owner, name, order, pos=None):
    """A look-only child drawn in its owner's picture frame."""
    return obj(name, pos, None, False, [sprite("obj_%s__%s" % (owner, name), order=order)], indent=8)


def item(name, table, root, hidden=True):
    comps = [sprite("obj_" + name, order=6), box(name, table),
             '<Obj_Item b_isHided="%s"/>' % ("true" if hidden else "false"), msg("None")]
    return obj(name, at(name, table), "Item", not hidden, comps)


def bg(view, name, x, children, comment):
    lines = ["    <!-- %s -->" % comment,
             '    <Object name="%s"%s>' % (name, ' position="%s,0"' % x if x else ""),
             '      <SpriteRenderer sprite="%sbg_p%d" sortingOrder="-100"/>' % (S, view)]
    lines += children
    lines.append("    </Object>")
    return "\n".join(lines)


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


scene = """<?xml version="1.0" encoding="utf-8"?>
<!-- Room 6, The Frozen Kitchen. Two camera points 22.8 units apart: the kitchen and,
     behind the card-locked sliding door, the pantry. The box gives the hammer, the hammer
     breaks the mirror for the key card, the card opens the pantry door; tape and hammer
     free the pipe section on the window sill, the valve lies in the waste basket. With
     both parts the sink runs, the two cups measure 400 ml, the fridge's ice maker turns
     it into a 400 g block, and the block on the scale opens the back door. -->
<Scene>
  <Object name="GameController">
    <GameController cameraController="GameController/RoomFrame/Main Camera"/>
    <Prefab source="RoomFrame">
      <Set path="AudioManager/Music" component="AudioSource" clip="music_room_06"/>
    </Prefab>
%s
%s
%s
%s
  </Object>
</Scene>
""" % (view0, view1, puzzles, hint_pages())
with open(OUT, "w", encoding="utf-8") as fh:
    fh.write(scene)
print("wrote", OUT)
