#!/usr/bin/env python3
"""Writes the hint panel prefab (content/prefabs/HintPanel.xml).

Run from anywhere:  python3 tools/make_hint_panel.py --out DIR

The panel has ten hint buttons, the most any room's chain holds; a room with fewer shows
only as many as its chain has. The page area lies at the screen's centre, 1300 x 560,
exactly where every room places its page holders ("GameController/HintPages/HintN"),
which the panel shows over itself. The output is deterministic.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402
BUTTONS = 10
P = "progress/"
INK = "#3b2a20"
CREAM = "#fbf4e6"


def button(n):
    return f"""        <Object name="Hint_{n:02d}" layer="UI">
          <RectTransform sizeDelta="110,110"/>
          <Image sprite="{P}hint_inactive"/>
          <Button clickTarget="../../.." clickMessage="ClickHintButton" clickArg="{n}"/>
          <Object name="Number" layer="UI">
            <RectTransform sizeDelta="64,64"/>
            <Image sprite="{P}hint_num_inactive_{n:02d}" raycastTarget="false"/>
          </Object>
        </Object>
"""


def wide(name, y, x, width, message, key):
    return f"""        <Object name="{name}" layer="UI">
          <RectTransform anchoredPosition="{x},{y}" sizeDelta="{width},110"/>
          <Image sprite="frontend/settings/btn_wide"/>
          <Button clickTarget="../../.." clickMessage="{message}"/>
          <Object name="Label" layer="UI">
            <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="-60,-30"/>
            <Text fontSize="40" bestFit="true" minSize="20" maxSize="40"
                  alignment="MiddleCenter" color="{CREAM}" raycastTarget="false"/>
            <TableText key="{key}"/>
          </Object>
        </Object>
"""


def prefab():
    buttons = "".join(button(n) for n in range(1, BUTTONS + 1))
    paths = ",".join("Body/Buttons/Hint_%02d" % n for n in range(1, BUTTONS + 1))
    inactive = ",".join(P + "hint_num_inactive_%02d" % n for n in range(1, BUTTONS + 1))
    active = ",".join(P + "hint_num_active_%02d" % n for n in range(1, BUTTONS + 1))
    return f"""<!-- Written by tools/make_hint_panel.py; edit that and run it again.
     A room's hint panel: a dimmed backdrop that holds back touches, and the sheet (the
     first child, which pops in) with the row of hint buttons, the page area (where the
     room's page holders show, with a swipe and two page buttons), the box that offers to
     buy a hint, the film count and the close button. An include points the panel at its
     room's question popup and shop:
       <Set component="UI_Hint" askPopup="Canvas/AskPopup" shop_obj="Canvas/ShopPanel"/> -->
<Prefab>
  <Object name="HintPanel" layer="UI" active="false">
    <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
    <Image color="0,0,0,0.55"/>
    <UI_Hint enable_audioClip="panel_open" film_text="Body/Films/Count"
             openHint_panel="Body/OpenBox" openAllHintFilmCount_text="Body/OpenBox/Cost"
             hint_prev_button_obj="Body/Previous" hint_next_button_obj="Body/Next"
             hint_button_images="{paths}"
             hint_inactive_sprite="{P}hint_inactive" hint_active_lock_sprite="{P}hint_active_lock"
             hint_open_sprite="{P}hint_open" hint_selected_sprite="{P}hint_selected"
             hint_number_inactive_sprites="{inactive}"
             hint_number_active_sprites="{active}"
             guide_text="Body/Pages/Guide"/>
    <Object name="Body" layer="UI">
      <RectTransform anchoredPosition="0,-10" sizeDelta="1640,940"/>
      <Image sprite="{P}hint_panel"/>
      <FitInParent margin="24,24"/>
      <Object name="Buttons" layer="UI">
        <RectTransform anchorMin="0,1" anchorMax="1,1" anchoredPosition="-60,-75"
                       sizeDelta="-260,120"/>
        <HorizontalLayoutGroup spacing="16" childAlignment="MiddleCenter"/>
{buttons}      </Object>
      <Object name="Close" layer="UI">
        <RectTransform anchorMin="1,1" anchorMax="1,1" anchoredPosition="-80,-75"
                       sizeDelta="110,110"/>
        <Image sprite="ui/btn_close"/>
        <Button clickTarget="../.." clickMessage="Close"/>
      </Object>
      <Object name="Pages" layer="UI">
        <RectTransform anchoredPosition="0,10" sizeDelta="1300,560"/>
        <Image color="0,0,0,0"/>
        <HintScrollRect ui_hint="../.."/>
        <Object name="Guide" layer="UI" active="false">
          <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="-120,-120"/>
          <Text fontSize="48" bestFit="true" minSize="26" maxSize="48" wrap="true"
                alignment="MiddleCenter" color="#7a6250" raycastTarget="false"/>
        </Object>
      </Object>
      <Object name="Previous" layer="UI" active="false">
        <RectTransform anchoredPosition="-735,10" sizeDelta="120,120"/>
        <Image sprite="{P}hint_page_prev"/>
        <Button clickTarget="../.." clickMessage="ClickPreviousButton"/>
      </Object>
      <Object name="Next" layer="UI" active="false">
        <RectTransform anchoredPosition="735,10" sizeDelta="120,120"/>
        <Image sprite="{P}hint_page_next"/>
        <Button clickTarget="../.." clickMessage="ClickNextButton"/>
      </Object>
      <Object name="OpenBox" layer="UI" active="false">
        <RectTransform anchoredPosition="0,10" sizeDelta="900,440"/>
        <Image sprite="{P}hint_open_box"/>
{wide("OpenOne", 10, 0, 620, "ClickOpenOneHintButton", "Hint_OpenOne")}{wide("OpenAll", -130, -70, 480, "ClickOpenAllHintButton", "Hint_OpenAll")}        <Object name="CostIcon" layer="UI">
          <RectTransform anchoredPosition="240,-130" sizeDelta="72,72"/>
          <Image sprite="ui/film_icon" raycastTarget="false"/>
        </Object>
        <Object name="Cost" layer="UI">
          <RectTransform anchoredPosition="330,-130" sizeDelta="110,90"/>
          <Text fontSize="56" alignment="MiddleCenter" color="{INK}" raycastTarget="false"/>
        </Object>
      </Object>
      <Object name="Films" layer="UI">
        <RectTransform anchorMin="0.5,0" anchorMax="0.5,0" anchoredPosition="0,80"
                       sizeDelta="260,90"/>
        <Object name="Icon" layer="UI">
          <RectTransform anchoredPosition="-70,0" sizeDelta="80,80"/>
          <Image sprite="ui/film_icon" raycastTarget="false"/>
        </Object>
        <Object name="Count" layer="UI">
          <RectTransform anchoredPosition="75,0" sizeDelta="140,80"/>
          <Text fontSize="52" alignment="MiddleLeft" color="{INK}" raycastTarget="false"/>
        </Object>
      </Object>
    </Object>
  </Object>
</Prefab>
"""


def main():
    out = genout.out("prefabs", "HintPanel.xml")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(prefab())


if __name__ == "__main__":
    main()
