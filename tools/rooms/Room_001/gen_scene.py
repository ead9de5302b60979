# Writes content/scenes/Room_001.xml.
import os
import sys
from xml.sax.saxutils import quoteattr
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from texts import LANGS, HINTS
from scenekit import scene_out, with_bar_colour

S = "rooms/Room_001/"
out = []
def w(s=""): out.append(s)

def localized(ind, texts):
    pad = " " * (ind + 14)
    parts = ["%s=%s" % (l, quoteattr(t)) for l, t in zip(LANGS, texts)]
    return " " * ind + "<LocalizedText " + ("\n" + pad).join(parts) + "/>"

def obj_cover(name, pos, size, kind, sprite, covers, clips, order=0, extra=""):
    w('      <Object name="%s" layer="Object" position="%s">' % (name, pos))
    w('        <SpriteRenderer sprite="%s%s" sortingOrder="%d" enabled="false"/>' % (S, sprite, order))
    w('        <BoxCollider2D size="%s"/>' % size)
    w('        <%s b_repeatableFind="true"' % kind)
    w('            hided_Obj_Items="%s"/>' % covers)
    w('        <Obj_Message messageType="Special"/>')
    w('        <Obj_Sound effect_audioClips="%s"/>' % clips)
    w('      </Object>')

def obj_item(name, pos, size, sprite):
    w('      <Object name="%s" layer="Item" position="%s" active="false">' % (name, pos))
    w('        <SpriteRenderer sprite="%s%s" sortingOrder="5"/>' % (S, sprite))
    w('        <BoxCollider2D size="%s"/>' % size)
    w('        <Obj_Item b_isHided="true"/>')
    w('      </Object>')

def passage(name, pos, direction, sprite):
    w('      <Object name="%s" layer="Object" position="%s">' % (name, pos))
    w('        <SpriteRenderer sprite="%s%s" sortingOrder="10"/>' % (S, sprite))
    w('        <BoxCollider2D size="1,1"/>')
    w('        <Obj_Passage moveDirection="%s"/>' % direction)
    w('        <Obj_Sound effect_audioClips="sfx_footsteps"/>')
    w('      </Object>')

SHADE = "0.243,0.165,0.208,0.72"

def step(k, anchor, target, finger, finger_pivot, finger_at, badge_at, button):
    a = "%g,%g" % anchor
    active = "" if k == 1 else ' active="false"'
    w('      <Object name="Step%d" layer="UI"%s>' % (k, active))
    w('        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
    if anchor == (1, 1):
        shade_rt = ('<RectTransform anchorMin="1,1" anchorMax="1,1" pivot="1,1" '
                    'anchoredPosition="200,100" sizeDelta="2400,1300"/>')
    else:
        shade_rt = '<RectTransform sizeDelta="2400,1300"/>'
    w('        <Object name="Shade" layer="UI">')
    w('          ' + shade_rt)
    # The shade's own colour fills the screen around it on screens of any shape.
    w('          <Image sprite="%stutorial_shade%d" surround="0.2431,0.1647,0.2078,0.72"/>' % (S, k))
    w('        </Object>')
    w('        <Object name="Pictogram" layer="UI">')
    w('          <RectTransform anchorMin="%s" anchorMax="%s" anchoredPosition="%g,%g" sizeDelta="150,150"/>'
      % (a, a, badge_at[0], badge_at[1]))
    w('          <Image sprite="%stutorial_step%d" raycastTarget="false"/>' % (S, k))
    w('        </Object>')
    w('        <Object name="Target" layer="UI">')
    w('          <RectTransform anchorMin="%s" anchorMax="%s" anchoredPosition="%g,%g" sizeDelta="0,0"/>'
      % (a, a, target[0], target[1]))
    w('        </Object>')
    w('        <Object name="Finger" layer="UI">')
    w('          <RectTransform anchorMin="%s" anchorMax="%s" pivot="%s" anchoredPosition="%g,%g" sizeDelta="180,240"/>'
      % (a, a, finger_pivot, finger_at[0], finger_at[1]))
    w('          <Image sprite="%stutorial_finger%s" raycastTarget="false"/>' % (S, finger))
    w('        </Object>')
    w('        <Object name="Button" layer="UI">')
    w('          ' + button)
    w('          <Image color="1,1,1,0"/>')
    w('          <Button clickTarget="../.." clickMessage="ClickSuccessStepButton" clickArg="%d"/>' % k)
    w('        </Object>')
    w('      </Object>')

w('<?xml version="1.0" encoding="utf-8"?>')
w('''<!-- Room 1, the Waking Room: a small bedroom seen from two camera points.

     Point 0, "Background" (x = 0): the door wall. The cardboard box on the floor hides the key
     head, the book on the wall shelf hides the note, and the door with the purple keyhole is
     the exit; the arrow "ToPoint1" leads to point 1.
     Point 1, "Background2" (x = 22.8): the window wall. The chest of drawers hides the crayon
     drawing, the wall safe standing ajar hides the pouch; "ToPoint0" leads back.

     Every opening object shows its own picture as its opened look (hidden at the start; the
     closed look is painted in the background). Draw order: background -100, opened looks 0,
     the door's light 2, items 5, arrows 10.

     Beside the views: "NotePictures" holds the picture notes the inventory's observe view
     shows (entry n is the note of item n; only item 6 is one), "HintPages" the page holders
     of the six hints, and "Tutorial" the five step panels of the first-room tutorial. Each
     step panel has its shade with a window around the control ("Shade"), a pictogram, the point
     its finger reaches for ("Target"), the finger ("Finger") and a see-through button
     ("Button") laid over the control, which sends ClickSuccessStepButton with the step's
     number to "Tutorial". The controller shows it once play begins, while the player has
     not finished it. -->''')
w('<Scene>')
w('  <Object name="GameController">')
w('    <GameController cameraController="GameController/RoomFrame/Main Camera"')
w('                    tutorial="GameController/Tutorial"/>')
w('    <Prefab source="RoomFrame">')
w('      <Set path="AudioManager/Music" component="AudioSource" clip="music_room_01"/>')
w('      <Set path="Canvas/InventoryPanel" component="UI_Inventory"')
w('           observeNoteImage_objs="%s"/>' % ",".join(
    "GameController/NotePictures/Note_%d" % n for n in range(1, 7)))
w('    </Prefab>')
w()
w('    <!-- Point 0: the door wall. -->')
w('    <Object name="Background">')
w('      <SpriteRenderer sprite="%sbg_p0" sortingOrder="-100"/>' % S)
obj_cover("Box", "-5.2,-3.3", "2.2,1.6", "Obj_EnableThisSprite", "obj_Box",
          "GameController/Background/KeyHead", "sfx_box_open")
obj_item("KeyHead", "-5.2,-3.0", "0.8,0.6", "obj_KeyHead")
obj_cover("Book", "-1.8,1.6", "1.2,0.9", "Obj_EnableThisSprite", "obj_Book",
          "GameController/Background/Note", "sfx_page")
obj_item("Note", "-1.8,1.6", "0.7,0.5", "obj_Note")
w('      <Object name="Door" layer="Object" position="5.6,-0.6">')
w('        <SpriteRenderer sprite="%sobj_Door" sortingOrder="0" enabled="false"/>' % S)
w('        <BoxCollider2D size="2.6,5.6"/>')
w('        <Obj_Door m_conditionPhase="One"/>')
w('        <Obj_Sound effect_audioClips="sfx_door_open,sfx_door_locked"/>')
w('        <Object name="Exit" position="0,-0.4" active="false">')
w('          <SpriteRenderer sprite="%sobj_Door__Exit" sortingOrder="2"/>' % S)
w('        </Object>')
w('      </Object>')
passage("ToPoint1", "9.0,-4.3", "Next", "arrow_right")
w('    </Object>')
w()
w('    <!-- Point 1: the window wall. -->')
w('    <Object name="Background2" position="22.8,0">')
w('      <SpriteRenderer sprite="%sbg_p1" sortingOrder="-100"/>' % S)
passage("ToPoint0", "-9.0,-4.3", "Previous", "arrow_left")
obj_cover("Chest", "-3.6,-2.4", "3.2,2.4", "Obj_EnableThisSprite", "obj_Chest",
          "GameController/Background2/Drawing", "sfx_drawer_open")
obj_item("Drawing", "-3.6,-1.6", "0.8,0.5", "obj_Drawing")
obj_cover("Safe", "4.0,1.0", "2.0,2.0", "Obj_EnableThisSprite", "obj_Safe",
          "GameController/Background2/Pouch", "sfx_metal_open,sfx_metal_close")
obj_item("Pouch", "4.0,0.9", "0.8,0.7", "obj_Pouch")
w('    </Object>')
w()
w('    <!-- Picture notes for the observe view, by item number; item 6 is the crayon drawing. -->')
w('    <Object name="NotePictures" layer="UI">')
w('      <RectTransform/>')
w('      <Canvas sortingOrder="1"/>')
w('      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>')
for n in range(1, 6):
    w('      <Object name="Note_%d" layer="UI" active="false">' % n)
    w('        <RectTransform sizeDelta="0,0"/>')
    w('      </Object>')
w('      <Object name="Note_6" layer="UI" active="false">')
w('        <RectTransform anchoredPosition="0,120" sizeDelta="1000,640"/>')
w('        <Image sprite="%snotes/05_item_note_02" preserveAspect="true" raycastTarget="false"/>' % S)
w('      </Object>')
w('    </Object>')
w()
w('    <!-- The pages of the six hints, in hint order. -->')
w('    <Object name="HintPages" layer="UI" active="false">')
w('      <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
w('      <Canvas sortingOrder="1"/>')
w('      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>')
for h, pages in enumerate(HINTS, 1):
    w('      <Object name="Hint%d" layer="UI">' % h)
    w('        <RectTransform sizeDelta="1300,560"/>')
    for p, texts in enumerate(pages, 1):
        act = "" if p == 1 else ' active="false"'
        w('        <Object name="Page%d" layer="UI"%s>' % (p, act))
        w('          <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
        w('          <Text fontSize="48" bestFit="true" minSize="26" maxSize="48"')
        w('                alignment="MiddleCenter" color="#3b2a20" raycastTarget="false"/>')
        w(localized(10, texts))
        w('        </Object>')
    w('      </Object>')
w('    </Object>')
w()
w('    <!-- The first-room tutorial: five steps, laid out for point 0 at overview size. -->')
w('    <Object name="Tutorial" layer="UI" active="false">')
w('      <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
# Each step follows what it points at, so that its window sits on it on any screen shape.
w('      <Tutorial follow_objs="GameController/Background/Box,'
  'GameController/RoomFrame/Canvas/Buttons/Inventory,GameController/RoomFrame/Canvas/Buttons/Hint,'
  'GameController/RoomFrame/Canvas/Buttons/Pause,GameController/Background/ToPoint1"/>')
w('      <Canvas sortingOrder="2"/>')
w('      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>')
TIP_UL, TIP_UR, TIP_DR = "0.256,0.917", "0.744,0.917", "0.744,0.083"
FULL = '<RectTransform anchorMin="0,0" anchorMax="1,1" pivot="0.5,0" sizeDelta="0,-220"/>'
def over(anchor, pos, size):
    a = "%g,%g" % anchor
    return '<RectTransform anchorMin="%s" anchorMax="%s" anchoredPosition="%g,%g" sizeDelta="%d,%d"/>' % (
        a, a, pos[0], pos[1], size, size)
step(1, (0.5, 0.5), (-520, -330), "", TIP_UL, (-280, -300), (-520, -40), FULL)
step(2, (1, 1), (-470, -110), "", TIP_UL, (-370, -250), (-700, -250), over((1, 1), (-470, -110), 160))
step(3, (1, 1), (-290, -110), "", TIP_UL, (-190, -250), (-520, -250), over((1, 1), (-290, -110), 160))
step(4, (1, 1), (-110, -110), "_r", TIP_UR, (-210, -250), (-420, -250), over((1, 1), (-110, -110), 160))
step(5, (0.5, 0.5), (900, -430), "_down", TIP_DR, (780, -310), (560, -420), over((0.5, 0.5), (900, -430), 100))
w('    </Object>')
w('  </Object>')
w('</Scene>')
OUT = scene_out("Room_001")
open(OUT, "w", encoding="utf-8").write(with_bar_colour("\n".join(out) + "\n"))
print("scene written")
