#!/usr/bin/env python3
"""Writes the two water puzzle panel prefabs."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import genout  # noqa: E402

OUT = genout.out_dir("prefabs")
W = "puzzles/water/"

EFFECTS = [
    ("effect_fill_objs", [("Fill_Small", "effect_fill_0"), ("Fill_700", "effect_fill_1"),
                          ("Fill_1000", "effect_fill_2")]),
    ("effect_throwAway_objs", [("Drain_Small", "effect_drain_0"), ("Drain_700", "effect_drain_1"),
                               ("Drain_1000", "effect_drain_2")]),
    ("effect_waterMove_objs", [("Pour_Small", "effect_pour_0"), ("Pour_300_1000", "effect_pour_1"),
                               ("Pour_700_300", "effect_pour_2"), ("Pour_700_1000", "effect_pour_3"),
                               ("Pour_1000_300", "effect_pour_4"),
                               ("Pour_1000_700", "effect_pour_5")]),
]

SPRITE_FIELDS = ["first_cup_sprites", "second_cup_sprites", "third_cup_sprites"]


def sprites(ml):
    return ",".join(f"{W}cup{ml}_{w}" for w in range(ml // 100 + 1))


def prefab(name, cups, xs, header):
    places = [f"Body/Cups/Cup_{ml}ml" for ml in cups]
    out = []
    out.append(header)
    out.append("<Prefab>")
    out.append(f'  <Object name="{name}" layer="UI" active="false">')
    out.append('    <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
    out.append('    <Image color="0,0,0,0.6"/>')
    fields = [
        'enable_audioClip="panel_open"', 'fail_audioClip="wrong"', 'success_audioClip="success"',
        'base_panel="Body"', 'effect_panel="Effect"',
        'cup_images="' + ",".join(p + "/Cup" for p in places) + '"',
        'selected_cup_img_objs="' + ",".join(p + "/Selected" for p in places) + '"',
    ]
    for field, ml in zip(SPRITE_FIELDS, cups):
        fields.append(f'{field}="{sprites(ml)}"')
    for field, objs in EFFECTS:
        fields.append(f'{field}="' + ",".join("Effect/" + o for o, _ in objs) + '"')
    fields += ['fillWater_audioClip="sfx_water_fill"', 'moveWater_audioClip="sfx_water_pour"',
               'throwAwayWater_audioClip="sfx_water_drain"']
    out.append("    <Puzzle_Water " + ("\n                  ".join(fields)) + "/>")
    out.append('    <Object name="Body" layer="UI">')
    out.append('      <RectTransform anchoredPosition="0,-80" sizeDelta="1500,800"/>')
    out.append(f'      <Image sprite="{W}panel_bg"/>')
    # The body keeps itself inside screens narrower or shorter than 16:9.
    out.append('      <FitInParent margin="24,24"/>')
    out.append('      <Object name="Tap" layer="UI">')
    out.append('        <RectTransform anchoredPosition="-520,82" sizeDelta="300,260"/>')
    out.append(f'        <Image sprite="{W}tap"/>')
    out.append('        <Button clickTarget="../.." clickMessage="ClickWater"/>')
    out.append('      </Object>')
    out.append('      <Object name="Drain" layer="UI">')
    out.append('        <RectTransform anchoredPosition="-480,-242" sizeDelta="320,200"/>')
    out.append(f'        <Image sprite="{W}drain"/>')
    out.append('        <Button clickTarget="../.." clickMessage="ClickWaterHole"/>')
    out.append('      </Object>')
    out.append('      <Object name="Cups" layer="UI">')
    out.append('        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
    for ml, x in zip(cups, xs):
        out.append(f'        <Object name="Cup_{ml}ml" layer="UI">')
        out.append(f'          <RectTransform anchoredPosition="{x},-33" sizeDelta="240,470"/>')
        out.append(f'          <Image sprite="{W}place{ml}"/>')
        out.append(f'          <Button clickTarget="../../.." clickMessage="ClickCup_{ml}ml"/>')
        for child, sprite in (("Selected", f"selected{ml}"), ("Cup", f"cup{ml}_0")):
            out.append(f'          <Object name="{child}" layer="UI" active="false">')
            out.append('            <RectTransform anchorMin="0.5,1" anchorMax="0.5,1" pivot="0.5,1"'
                       ' sizeDelta="240,400"/>')
            out.append(f'            <Image sprite="{W}{sprite}" raycastTarget="false"/>')
            out.append('          </Object>')
        out.append('        </Object>')
    out.append('      </Object>')
    out.append('      <Object name="Close" layer="UI">')
    out.append('        <RectTransform anchorMin="1,1" anchorMax="1,1" anchoredPosition="-70,-70"'
               ' sizeDelta="110,110"/>')
    out.append('        <Image sprite="ui/btn_close"/>')
    out.append('        <Button clickTarget="../.." clickMessage="Close"/>')
    out.append('      </Object>')
    out.append('    </Object>')
    out.append('    <Object name="Effect" layer="UI" active="false">')
    out.append('      <RectTransform anchoredPosition="0,-80" sizeDelta="1500,800"/>')
    out.append(f'      <Image sprite="{W}effect_bg"/>')
    for _, objs in EFFECTS:
        for obj, frames in objs:
            out.append(f'      <Object name="{obj}" layer="UI" active="false">')
            out.append('        <RectTransform sizeDelta="900,700"/>')
            out.append(f'        <Image sprite="{W}{frames}_0" raycastTarget="false"/>')
            out.append('        <SpriteAnimator frames="' +
                       ",".join(f"{W}{frames}_{k}" for k in range(4)) + '" fps="4"/>')
            out.append('      </Object>')
    out.append('    </Object>')
    out.append('  </Object>')
    out.append('</Prefab>')
    return "\n".join(out) + "\n"


ROOM6 = """<!-- The water-pouring panel of room 6: a sink with a tap and a drain, and two cup places
     on the counter, 300 ml (place 0) and 500 ml (place 1). A place shows the dashed shape
     and the size plate of its cup until the cup is put in with its item in use.
     Tappable paths, below the panel's own object:
       Body/Cups/Cup_300ml, Body/Cups/Cup_500ml  the cup places (select, pour, put in place)
       Body/Tap                                    fills the selected cup
       Body/Drain                                  empties the selected cup
       Body/Close                                  leaves the puzzle
     Every fill, drain and pour shows "Effect" instead of "Body" for one second. A room can
     give the panel its own background:
       <Set path="Body" component="Image" sprite="rooms/Room_006/puzzle_Pipe_bg"/> -->"""

ROOM13 = """<!-- The water-pouring panel of room 13: a basin with a tap and a drain, and three cup
     places, 300 ml (place 0), 700 ml (place 1) and 1000 ml (place 2). A place shows the
     dashed shape and the size plate of its cup until the cup is put in with its item in
     use; the 700 and the 1000 ml cup leave the panel once they hold 500 ml.
     Tappable paths, below the panel's own object:
       Body/Cups/Cup_300ml, Body/Cups/Cup_700ml, Body/Cups/Cup_1000ml  the cup places
       Body/Tap                                    fills the selected cup
       Body/Drain                                  empties the selected cup
       Body/Close                                  leaves the puzzle
     Every fill, drain and pour shows "Effect" instead of "Body" for one second. A room can
     give the panel its own background:
       <Set path="Body" component="Image" sprite="rooms/Room_013/puzzle_WaterBasin_bg"/> -->"""

with open(f"{OUT}/Puzzle_Water_Room06.xml", "w") as f:
    f.write(prefab("Puzzle_Water_Room06", [300, 500], [65, 385], ROOM6))
with open(f"{OUT}/Puzzle_Water_Room13.xml", "w") as f:
    f.write(prefab("Puzzle_Water_Room13", [300, 700, 1000], [-45, 225, 495], ROOM13))
