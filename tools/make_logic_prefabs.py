#!/usr/bin/env python3
"""Writes the logic puzzle panel prefabs (guessing lock, clock, irons, card slot, key hole).

    python3 tools/make_logic_prefabs.py --out DIR   (writes DIR/prefabs)
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import genout  # noqa: E402

OUT = genout.out_dir("prefabs")
P = "puzzles/logic/"

def root_open(name, comment, component):
    return (f"<!-- {comment} -->\n<Prefab>\n"
            f'  <Object name="{name}" layer="UI" active="false">\n'
            f'    <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>\n'
            f'    <Image color="0,0,0,0.6"/>\n'
            f"    {component}\n")

def body_open(size, sprite):
    return (f'    <Object name="Body" layer="UI">\n'
            f'      <RectTransform anchoredPosition="0,-80" sizeDelta="{size}"/>\n'
            f'      <Image sprite="{sprite}"/>\n'
            # The body keeps itself inside screens narrower or shorter than 16:9.
            f'      <FitInParent margin="24,24"/>\n')

CLOSE = ('      <Object name="Close" layer="UI">\n'
         '        <RectTransform anchorMin="1,1" anchorMax="1,1" anchoredPosition="-40,-40"\n'
         '                       sizeDelta="120,120"/>\n'
         '        <Image sprite="ui/btn_close"/>\n'
         '        <Button clickTarget="../.." clickMessage="Close"/>\n'
         '      </Object>\n')
END = "    </Object>\n  </Object>\n</Prefab>\n"

def obj(name, pos, size, extra, indent=6, active=None, children=""):
    pad = " " * indent
    act = f' active="{active}"' if active is not None else ""
    s = f'{pad}<Object name="{name}" layer="UI"{act}>\n'
    s += f'{pad}  <RectTransform anchoredPosition="{pos}" sizeDelta="{size}"/>\n'
    for e in extra:
        s += f"{pad}  {e}\n"
    s += children
    s += f"{pad}</Object>\n"
    return s

def group(name, children, indent=6):
    pad = " " * indent
    return (f'{pad}<Object name="{name}" layer="UI">\n'
            f'{pad}  <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>\n'
            f"{children}{pad}</Object>\n")

def write(name, text):
    with open(os.path.join(OUT, name + ".xml"), "w") as f:
        f.write(text)

# ---------------- guessing lock ----------------
wheels = "".join(obj(f"Wheel_{i}", f"{x},90", "180,250",
                     [f'<Image sprite="{P}digit_0"/>',
                      f'<Button clickTarget="../../.." clickMessage="ClickNumberButton" clickArg="{i}"/>'],
                     indent=8) for i, x in enumerate((-390, -130, 130, 390)))
lamps = "".join(obj(f"Strike_{i}", f"{x},-200", "100,100",
                    [f'<Image sprite="{P}lamp_strike_on" raycastTarget="false"/>'], indent=8, active="false")
                for i, x in enumerate((-560, -460, -360, -260)))
lamps += "".join(obj(f"Ball_{i}", f"{x},-200", "100,100",
                     [f'<Image sprite="{P}lamp_ball_on" raycastTarget="false"/>'], indent=8, active="false")
                 for i, x in enumerate((260, 360, 460, 560)))
keys = obj("Ok", "0,-200", "240,150",
           [f'<Image sprite="{P}key_ok"/>', '<Button clickTarget="../../.." clickMessage="ClickOkButton"/>'],
           indent=8)
comp = ('<Puzzle_BaseBall enable_audioClip="panel_open" fail_audioClip="wrong" success_audioClip="unlock"\n'
        '       btn_audioClip="sfx_wheel_turn"\n'
        '       number_images="Body/Wheels/Wheel_0,Body/Wheels/Wheel_1,Body/Wheels/Wheel_2,Body/Wheels/Wheel_3"\n'
        f'       number_sprites="{",".join(P + f"digit_{d}" for d in range(10))}"\n'
        '       strikeLight_images="Body/Lamps/Strike_0,Body/Lamps/Strike_1,Body/Lamps/Strike_2,Body/Lamps/Strike_3"\n'
        '       ballLight_images="Body/Lamps/Ball_0,Body/Lamps/Ball_1,Body/Lamps/Ball_2,Body/Lamps/Ball_3"/>')
comment = ("""The guessing lock: four digit wheels turned one step per tap, and an OK key that
     lights a green lamp for each digit in its place and a yellow lamp for each other digit
     of the answer found on some wheel. The lamps go out at the next wheel turn.
     Tappable: Body/Wheels/Wheel_0 ... Wheel_3 (left to right), Body/Keys/Ok, Body/Close.
     Shown: Body/Lamps/Strike_0 ... Strike_3 (green, left), Body/Lamps/Ball_0 ... Ball_3
     (yellow, right).
     A room may give the safe its own picture:
       <Set path="Body" component="Image" sprite="rooms/Room_00N/..."/>""")
write("Puzzle_BaseBall",
      root_open("Puzzle_BaseBall", comment, comp) + body_open("1400,800", P + "baseball_bg")
      + group("Wheels", wheels) + group("Lamps", lamps) + group("Keys", keys) + CLOSE + END)

# ---------------- clock ----------------
places = "".join(obj(f"Place_{i}", pos, "160,160",
                     ['<Image color="1,1,1,0"/>',
                      f'<Button clickTarget="../../.." clickMessage="ClickNumberButton" clickArg="{i}"/>'],
                     indent=8)
                 for i, pos in enumerate(("0,260", "260,0", "0,-260", "-260,0")))
comp = ('<Puzzle_ClockNumber enable_audioClip="panel_open" fail_audioClip="wrong" success_audioClip="success"\n'
        '       clockNumberButton_images="Body/Places/Place_0,Body/Places/Place_1,Body/Places/Place_2,Body/Places/Place_3"\n'
        f'       clockNumber_sprites="{",".join(P + f"tile_{n:02}" for n in range(1, 13))}"/>')
comment = ("""The clock face with four places for the number tiles, at 12, 3, 6 and 9 o'clock
     (rims red, blue, green, yellow). With a tile in use, tap an empty place to set it; tap
     a set tile to take it back. The four tiles read clockwise from the top are the answer.
     Tappable: Body/Places/Place_0 (top), Place_1 (right), Place_2 (bottom), Place_3 (left),
     Body/Close.""")
write("Puzzle_ClockNumber",
      root_open("Puzzle_ClockNumber", comment, comp) + body_open("1100,800", P + "clock_bg")
      + group("Places", places) + CLOSE + END)

# ---------------- irons ----------------
places = "".join(obj(f"Place_{i}", f"{(i - 2) * 260},30", "180,240",
                     ['<Image color="1,1,1,0"/>',
                      f'<Button clickTarget="../../.." clickMessage="ClickIronButton" clickArg="{i}"/>'],
                     indent=8) for i in range(5))
light = ('      <Object name="Light" layer="UI" active="false">\n'
         '        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>\n'
         f'        <Image sprite="{P}iron_light" raycastTarget="false"/>\n'
         '      </Object>\n')
comp = ('<Puzzle_Iron enable_audioClip="panel_open" equip_audioClip="sfx_iron_place"\n'
        '       iron_images="Body/Places/Place_0,Body/Places/Place_1,Body/Places/Place_2,Body/Places/Place_3,Body/Places/Place_4"\n'
        f'       iron_sprites="{",".join(P + "iron_" + c for c in ("yellow", "black", "blue", "green", "red"))}"\n'
        '       light_obj="Body/Light"/>')
comment = ("""The ingot rack: five places, left to right, under plaques of a sun, a lump of coal,
     a water drop, a leaf and a flame. With an iron in use, tap an empty place to set it; tap
     a set iron to take it back. Yellow, black, blue, green and red in that order light the
     lamp above the rack.
     Tappable: Body/Places/Place_0 ... Place_4, Body/Close. Shown: Body/Light.""")
write("Puzzle_Iron",
      root_open("Puzzle_Iron", comment, comp) + body_open("1400,700", P + "iron_bg")
      + group("Places", places) + light + CLOSE + END)

# ---------------- card ----------------
slot = obj("Slot", "0,-105", "420,160",
           ['<Image color="1,1,1,0"/>', '<Button clickTarget="../.." clickMessage="ClickCardInButton"/>'])
card = obj("Card", "0,-32", "300,170", [f'<Image sprite="{P}card_in" raycastTarget="false"/>'],
           active="false")
comp = ('<Puzzle_Card enable_audioClip="panel_open" fail_audioClip="wrong" success_audioClip="sfx_card_slot"\n'
        '       card_image="Body/Card"/>')
comment = ("""The card reader: with the right card in use, tap the slot and the card goes in.
     Tappable: Body/Slot, Body/Close. Shown: Body/Card (the card standing in the slot).
     A room may give the reader and the card their own pictures:
       <Set path="Body" component="Image" sprite="rooms/Room_00N/..."/>
       <Set path="Body/Card" component="Image" sprite="rooms/Room_00N/..."/>""")
write("Puzzle_Card",
      root_open("Puzzle_Card", comment, comp) + body_open("1000,800", P + "card_bg")
      + slot + card + CLOSE + END)

# ---------------- door ----------------
hole = obj("KeyHole", "0,0", "500,640",
           ['<Image color="1,1,1,0"/>', '<Button clickTarget="../.." clickMessage="ClickKeyHole"/>'])
mag = obj("Magnifier", "-20,-20", "600,600",
          [f'<Image sprite="{P}magnifier_plain" raycastTarget="false"/>'], active="false")
comp = ('<Puzzle_Door enable_audioClip="panel_open" success_audioClip="success"\n'
        '       useMagnifier_audioClip="sfx_magnifier" magnifier_image="Body/Magnifier"\n'
        f'       magnifier_wire_ready_sprite="{P}magnifier_ready"\n'
        f'       magnifier_wire_key_sprite="{P}magnifier_wire_key"\n'
        f'       magnifier_noneKey_sprite="{P}magnifier_noneKey"/>')
comment = ("""The key hole close up: with the magnifier in use, tap the key hole to look through
     it (the key shows inside); then with the wire in use, tap it again and the wire pushes
     the key out.
     Tappable: Body/KeyHole, Body/Close. Shown: Body/Magnifier (the view through the lens).""")
write("Puzzle_Door",
      root_open("Puzzle_Door", comment, comp) + body_open("1200,800", P + "door_bg")
      + hole + mag + CLOSE + END)
