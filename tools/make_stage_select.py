#!/usr/bin/env python3
"""Writes the stage-select scene (content/scenes/StageSelectScene.xml).

Run from anywhere:  python3 tools/make_stage_select.py --out DIR

The thirteen room cards are the same but for their number, so the scene is written
here rather than by hand. Each card is 900 x 600 layout units and the row steps 1021
units from card to card (900 plus 121 of spacing), which is what the row's snap moves
count on. The row's content is pivoted on the first card's centre, so the content at
x = -1021 * p centres card p. The output is deterministic.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

ROOMS = 13
CARD_W, CARD_H, SPACING = 900, 600, 121
ROW_W = ROOMS * CARD_W + (ROOMS - 1) * SPACING
PIVOT_X = (CARD_W / 2) / ROW_W
INK = "#3b2a20"
CREAM = "#fbf4e6"


def card(n):
    name = "Room_%03d" % n
    return f"""        <Object name="{name}" layer="UI">
          <RectTransform sizeDelta="{CARD_W},{CARD_H}"/>
          <Room unlock_sprite="frontend/stage/padlock_open" unlockEffect_sound="unlock"
                openRoom_sound="sfx_key_turn" clear_sound="success"/>
          <Object name="Button" layer="UI">
            <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
            <Image sprite="frontend/stage/card_back"/>
            <Button clickTarget="StageSelect" clickMessage="ClickRoomButton" clickArg="{n}"/>
            <Object name="Face" layer="UI">
              <RectTransform anchorMin="0.5,1" anchorMax="0.5,1" anchoredPosition="0,-266"
                             sizeDelta="840,472"/>
              <Image sprite="frontend/cards/card_{n:02d}" raycastTarget="false"/>
            </Object>
            <Object name="Frame" layer="UI">
              <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
              <Image sprite="frontend/stage/card_frame" raycastTarget="false"/>
            </Object>
            <Object name="Number" layer="UI">
              <RectTransform anchorMin="0,0" anchorMax="0,0" anchoredPosition="80,52"
                             sizeDelta="110,64"/>
              <Text text="{n}" fontSize="46" alignment="MiddleCenter" color="#9e3f2d"
                    raycastTarget="false"/>
            </Object>
          </Object>
          <Object name="Title" layer="UI">
            <RectTransform anchorMin="0,0" anchorMax="1,0" anchoredPosition="20,52"
                           sizeDelta="-260,64"/>
            <Text fontSize="44" bestFit="true" minSize="24" maxSize="44"
                  alignment="MiddleCenter" color="{INK}" raycastTarget="false"/>
          </Object>
          <Object name="New" layer="UI" active="false">
            <RectTransform anchorMin="1,1" anchorMax="1,1" anchoredPosition="-120,-62"
                           sizeDelta="240,110"/>
            <Image sprite="frontend/stage/badge_new" raycastTarget="false"/>
            <Object name="Label" layer="UI">
              <RectTransform anchorMin="0,0" anchorMax="1,1" anchoredPosition="0,4"
                             sizeDelta="-70,-40"/>
              <Text fontSize="40" bestFit="true" minSize="20" maxSize="40"
                    alignment="MiddleCenter" color="{CREAM}" raycastTarget="false"/>
              <TableText key="Badge_New"/>
            </Object>
          </Object>
          <Object name="Clear" layer="UI" active="false">
            <RectTransform anchorMin="1,1" anchorMax="1,1" anchoredPosition="-150,-150"
                           sizeDelta="240,240"/>
            <Image sprite="frontend/stage/badge_clear" fillMethod="Radial360" fillAmount="1"
                   raycastTarget="false"/>
          </Object>
          <Object name="Lock" layer="UI" active="false">
            <RectTransform anchorMin="0.5,1" anchorMax="0.5,1" anchoredPosition="0,-266"
                           sizeDelta="840,472"/>
            <Image sprite="frontend/stage/lock_cover" raycastTarget="false"/>
            <Object name="Padlock" layer="UI" active="false">
              <RectTransform anchoredPosition="0,40" sizeDelta="190,225"/>
              <Image sprite="frontend/stage/padlock_closed" raycastTarget="false"/>
              <Object name="Note" layer="UI">
                <RectTransform anchoredPosition="0,-165" sizeDelta="760,60"/>
                <Text fontSize="34" bestFit="true" minSize="20" maxSize="34"
                      alignment="MiddleCenter" color="{CREAM}" raycastTarget="false"/>
                <TableText key="Card_Locked"/>
              </Object>
            </Object>
            <Object name="Cost" layer="UI" active="false">
              <RectTransform anchoredPosition="0,30" sizeDelta="320,130"/>
              <Image sprite="frontend/stage/cost_tag" raycastTarget="false"/>
              <Object name="Price" layer="UI">
                <RectTransform anchoredPosition="55,0" sizeDelta="160,110"/>
                <Text text="2" fontSize="80" alignment="MiddleCenter" color="{INK}"
                      raycastTarget="false"/>
              </Object>
              <Object name="Note" layer="UI">
                <RectTransform anchoredPosition="0,-120" sizeDelta="760,60"/>
                <Text fontSize="34" bestFit="true" minSize="20" maxSize="34"
                      alignment="MiddleCenter" color="{CREAM}" raycastTarget="false"/>
                <TableText key="Card_Cost"/>
              </Object>
            </Object>
          </Object>
        </Object>
"""


def round_button(name, x, sprite, message, label_key):
    return f"""      <Object name="{name}" layer="UI">
        <RectTransform anchorMin="1,1" anchorMax="1,1" anchoredPosition="{x},-88"
                       sizeDelta="140,140"/>
        <Image sprite="{sprite}"/>
        <Button clickTarget="StageSelect" clickMessage="{message}"/>
        <Object name="Label" layer="UI">
          <RectTransform anchorMin="0.5,0" anchorMax="0.5,0" anchoredPosition="0,-22"
                         sizeDelta="166,44"/>
          <Text fontSize="28" bestFit="true" minSize="16" maxSize="28"
                alignment="MiddleCenter" color="{CREAM}" raycastTarget="false"/>
          <TableText key="{label_key}"/>
        </Object>
      </Object>
"""


def more_games_button(x):
    """The way to the more-games screen; it hides itself while no game list is set."""
    return round_button("MoreGames", x, "moregame/btn_more", "ClickMoreGame", "MoreGames").replace(
        '<Button clickTarget="StageSelect" clickMessage="ClickMoreGame"/>',
        '<Button clickTarget="." clickMessage="ClickMoreGame"/>\n        <MoreGameButton/>')


def stand_in(name, key):
    return f"""    <Prefab source="PlaceholderPanel" name="{name}">
      <Set path="Body/Label" component="TableText" key="{key}"/>
    </Prefab>
"""


QUESTS = 26
ROW_H, ROW_GAP = 120, 8


def quest_row(i):
    return f"""          <Object name="Quest_{i:02d}" layer="UI">
            <RectTransform/>
            <Image sprite="progress/quest_row" raycastTarget="false"/>
            <Object name="Text" layer="UI">
              <RectTransform anchoredPosition="-170,0" sizeDelta="600,100"/>
              <Text fontSize="36" bestFit="true" minSize="20" maxSize="36" wrap="true"
                    alignment="MiddleLeft" color="{INK}" raycastTarget="false"/>
            </Object>
            <Object name="Button" layer="UI">
              <RectTransform anchoredPosition="400,0" sizeDelta="160,96"/>
              <Image sprite="progress/quest_btn_progress"/>
              <Button clickTarget="Canvas/QuestPanel" clickMessage="ClickGetButton" clickArg="{i}"/>
            </Object>
            <Object name="Reward" layer="UI">
              <RectTransform anchoredPosition="262,0" sizeDelta="84,90"/>
              <Text fontSize="44" alignment="MiddleCenter" color="#9e3f2d" raycastTarget="false"/>
            </Object>
          </Object>
"""


def list_panel(name, manager, panel_sprite, title_key, row_prefix, count, row):
    """A full-screen panel with a title, a close button and a scrolling list of `count`
    rows; `manager` is the panel's component line, given the rows' paths."""
    rows = "".join(row(i) for i in range(count))
    paths = ",".join(f"Canvas/{name}/Body/List/Content/{row_prefix}_%02d" % i
                     for i in range(count))
    height = count * ROW_H + (count - 1) * ROW_GAP
    return f"""    <Object name="{name}" layer="UI" active="false">
      <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
      <Image color="0,0,0,0.55"/>
{manager(paths)}
      <Object name="Body" layer="UI">
        <RectTransform anchoredPosition="0,-20" sizeDelta="1100,900"/>
        <Image sprite="{panel_sprite}"/>
        <FitInParent margin="24,24"/>
        <Object name="Title" layer="UI">
          <RectTransform anchorMin="0,1" anchorMax="1,1" anchoredPosition="0,-65"
                         sizeDelta="-300,100"/>
          <Text fontSize="56" bestFit="true" minSize="28" maxSize="56"
                alignment="MiddleCenter" color="{CREAM}" raycastTarget="false"/>
          <TableText key="{title_key}"/>
        </Object>
        <Object name="Close" layer="UI">
          <RectTransform anchorMin="1,1" anchorMax="1,1" anchoredPosition="-70,-65"
                         sizeDelta="110,110"/>
          <Image sprite="ui/btn_close"/>
          <Button clickTarget="../.." clickMessage="Close"/>
        </Object>
        <Object name="List" layer="UI">
          <RectTransform anchoredPosition="0,-60" sizeDelta="1000,700"/>
          <Image color="0,0,0,0"/>
          <ScrollRect content="Canvas/{name}/Body/List/Content" horizontal="false"/>
          <Object name="Content" layer="UI">
            <RectTransform anchorMin="0.5,1" anchorMax="0.5,1" pivot="0.5,1"
                           sizeDelta="1000,{height}"/>
            <GridLayoutGroup cellSize="1000,{ROW_H}" spacing="0,{ROW_GAP}"
                             constraint="FixedColumnCount" constraintCount="1"/>
{rows}          </Object>
        </Object>
      </Object>
    </Object>
"""


def quest_panel():
    return list_panel(
        "QuestPanel",
        lambda paths: f"""      <UI_Quest enable_audioClip="panel_open" quest_obj_trs="{paths}"
                progress_sprite="progress/quest_btn_progress"
                clearAble_sprite="progress/quest_btn_collect"
                clear_sprite="progress/quest_btn_done" getReward_audioClip="success"/>""",
        "progress/quest_panel", "Quest_Title", "Quest", QUESTS, quest_row)


ACHIEVEMENTS = 24


def achievement_row(i):
    return f"""          <Object name="Ach_{i:02d}" layer="UI">
            <RectTransform/>
            <Image sprite="services/ach_row" raycastTarget="false"/>
            <Object name="Badge" layer="UI">
              <RectTransform anchoredPosition="-433,0" sizeDelta="96,96"/>
              <Image sprite="services/ach_badge_locked" raycastTarget="false"/>
            </Object>
            <Object name="Name" layer="UI">
              <RectTransform anchoredPosition="-70,22" sizeDelta="600,50"/>
              <Text fontSize="36" bestFit="true" minSize="20" maxSize="36"
                    alignment="MiddleLeft" color="{INK}" raycastTarget="false"/>
            </Object>
            <Object name="Desc" layer="UI">
              <RectTransform anchoredPosition="-70,-24" sizeDelta="600,44"/>
              <Text fontSize="28" bestFit="true" minSize="16" maxSize="28"
                    alignment="MiddleLeft" color="#7a6250" raycastTarget="false"/>
            </Object>
            <Object name="State" layer="UI">
              <RectTransform anchoredPosition="373,0" sizeDelta="220,100"/>
              <Text fontSize="28" bestFit="true" minSize="16" maxSize="28" wrap="true"
                    alignment="MiddleCenter" color="#2f6f6a" raycastTarget="false"/>
            </Object>
          </Object>
"""


def achievements_panel():
    badges = ",".join("services/ach_badge_" + b for b in ("room", "video", "hint", "film"))
    return list_panel(
        "AchievementsPanel",
        lambda paths: f"""      <UI_Achievements enable_audioClip="panel_open" rows="{paths}"
                       locked_sprite="services/ach_badge_locked" badge_sprites="{badges}"/>""",
        "services/ach_panel", "Ach_Title", "Ach", ACHIEVEMENTS, achievement_row)


def tutorial_step(k, anchor, target, finger, bubble, key, button_size, click, extra="",
                  active=False, room_title=False):
    a = "%g,%g" % anchor
    bw, bh = button_size
    title = ""
    if room_title:
        title = f"""          <Object name="RoomTitle" layer="UI">
            <RectTransform anchoredPosition="0,-22" sizeDelta="640,50"/>
            <Text fontSize="40" bestFit="true" minSize="22" maxSize="40"
                  alignment="MiddleCenter" color="#9e3f2d" raycastTarget="false"/>
          </Object>
"""
    return f"""      <Object name="Step{k}" layer="UI"{"" if active else ' active="false"'}>
        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
        <Object name="Shade" layer="UI">
          <RectTransform anchorMin="{a}" anchorMax="{a}" anchoredPosition="{target[0]},{target[1]}"
                         sizeDelta="4000,2400"/>
          <Image sprite="progress/tutorial_shade" surround="0.2314,0.1647,0.1255,0.7"/>
        </Object>
        <Object name="Bubble" layer="UI">
          <RectTransform anchorMin="{a}" anchorMax="{a}" anchoredPosition="{bubble[0]},{bubble[1]}"
                         sizeDelta="{"800,270" if room_title else "760,200"}"/>
          <Image sprite="progress/tutorial_bubble" raycastTarget="false"/>
          <Object name="Text" layer="UI">
            <RectTransform anchoredPosition="0,{58 if room_title else 10}" sizeDelta="680,{100 if room_title else 130}"/>
            <Text fontSize="38" bestFit="true" minSize="20" maxSize="38" wrap="true"
                  alignment="MiddleCenter" color="{INK}" raycastTarget="false"/>
            <TableText key="{key}"/>
          </Object>
{title}        </Object>
        <Object name="Target" layer="UI">
          <RectTransform anchorMin="{a}" anchorMax="{a}" anchoredPosition="{target[0]},{target[1]}"
                         sizeDelta="0,0"/>
        </Object>
        <Object name="Finger" layer="UI">
          <RectTransform anchorMin="{a}" anchorMax="{a}" pivot="0.256,0.917"
                         anchoredPosition="{finger[0]},{finger[1]}" sizeDelta="180,240"/>
          <Image sprite="progress/tutorial_finger" raycastTarget="false"/>
        </Object>
        <Object name="Button" layer="UI">
          <RectTransform anchorMin="{a}" anchorMax="{a}" anchoredPosition="{target[0]},{target[1]}"
                         sizeDelta="{bw},{bh}"/>
          <Image color="1,1,1,0"/>
          <Button {click}{extra}/>
        </Object>
      </Object>
"""


def tutorial():
    step1 = tutorial_step(1, (1, 1), (-430, -88), (-350, -200), (-700, -330), "Tutorial_Quest",
                          (140, 140),
                          'clickTarget="Canvas/Tutorial" clickMessage="ClickSuccessStepButton" '
                          'clickArg="1"', ' onClick="StageSelect:ClickQuestButton"', active=True)
    step2 = tutorial_step(2, (0.5, 0.5), (0, 0), (90, -110), (-420, -230), "Tutorial_Collect",
                          (160, 96),
                          'clickTarget="Canvas/QuestPanel" clickMessage="ClickGetButton" '
                          'clickArg="0"',
                          ' onClick="StageSelect:ShowFirstCard,Canvas/Tutorial:NextStep"')
    step3 = tutorial_step(3, (0.5, 0.5), (0, 0), (120, -130), (0, 268), "Tutorial_Room1",
                          (CARD_W, CARD_H),
                          'clickTarget="StageSelect" clickMessage="ClickRoomButton" clickArg="1"',
                          ' onClick="Canvas/Tutorial:NextStep"', room_title=True)
    follow = "Canvas/TopBar/Quest,Canvas/QuestPanel/Body/List/Content/Quest_00/Button,Canvas/Row/Content/Room_001/Button"
    return f"""    <Object name="Tutorial" layer="UI" active="false">
      <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
      <Tutorial step_panels="Canvas/Tutorial/Step1,Canvas/Tutorial/Step2,Canvas/Tutorial/Step3"
                follow_objs="{follow}" quest_panel="Canvas/QuestPanel"
                room1_title_text="Canvas/Row/Content/Room_001/Title"
                tutorial_room1_title_text="Canvas/Tutorial/Step3/Bubble/RoomTitle"/>
{step1}{step2}{step3}    </Object>
"""


def scene():
    rooms = ",\n                             ".join(
        "Canvas/Row/Content/Room_%03d" % n for n in range(1, ROOMS + 1))
    cards = "".join(card(n) for n in range(1, ROOMS + 1))
    buttons = (round_button("Settings", -90, "frontend/stage/btn_settings",
                            "ClickOptionButton", "Settings_Title")
               + round_button("Achievements", -260, "frontend/stage/btn_achievements",
                              "ClickGoogleButton", "Achievements")
               + round_button("Quest", -430, "frontend/stage/btn_quest",
                              "ClickQuestButton", "Quest")
               + round_button("Shop", -600, "frontend/stage/btn_shop",
                              "ClickShopButton", "Shop")
               + more_games_button(-770))
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Written by tools/make_stage_select.py; edit that and run it again.
     The stage-select screen: the film counter and the screen's buttons along the top,
     the row of thirteen room cards with an arrow at each side (a swipe's work for a mouse,
     and a sign on a narrow screen that more cards follow), the shop stand-in, the quest
     panel, the settings panel, the first-run tutorial and the question popup on top. -->
<Scene>
  <Object name="Main Camera" tag="MainCamera" position="0,0,-10">
    <Camera orthographicSize="5.4" backgroundColor="#17110d"/>
  </Object>
  <Object name="StageSelect">
    <StageSelectSceneManager film_text="Canvas/TopBar/Films/Count"
                             stages_scrollRect="Canvas/Row"
                             rooms="{rooms}"
                             shop="Canvas/ShopPanel" ui_quest="Canvas/QuestPanel"
                             achievements_panel="Canvas/AchievementsPanel"
                             option_panel="Canvas/SettingPanel" askPopup="Canvas/AskPopup"
                             quest_button_image="Canvas/TopBar/Quest"
                             quest_button_sprites="frontend/stage/btn_quest,frontend/stage/btn_quest_ready"
                             tutoriall="Canvas/Tutorial"/>
  </Object>
  <Object name="Canvas" layer="UI">
    <RectTransform/>
    <Canvas/>
    <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
    <Object name="Background" layer="UI">
      <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
      <Image sprite="frontend/stage/stage_bg" raycastTarget="false"/>
    </Object>
    <Object name="Row" layer="UI">
      <RectTransform anchorMin="0,0.5" anchorMax="1,0.5" anchoredPosition="0,-45"
                     sizeDelta="0,{CARD_H + 40}"/>
      <Image color="0,0,0,0"/>
      <StageScrollRect content="Canvas/Row/Content" stageSelectSceneManager="StageSelect"
                       drag_audioClip="sfx_air_whoosh"/>
      <Object name="Content" layer="UI">
        <RectTransform pivot="{PIVOT_X:.7f},0.5" sizeDelta="{ROW_W},{CARD_H}"/>
        <HorizontalLayoutGroup spacing="{SPACING}" childAlignment="MiddleLeft"/>
{cards}      </Object>
      <Object name="Previous" layer="UI">
        <RectTransform anchorMin="0,0.5" anchorMax="0,0.5" anchoredPosition="95,0"
                       sizeDelta="130,130"/>
        <Image sprite="ui/btn_arrow_left"/>
        <Button clickTarget="StageSelect" clickMessage="ClickPreviousRoom"/>
      </Object>
      <Object name="Next" layer="UI">
        <RectTransform anchorMin="1,0.5" anchorMax="1,0.5" anchoredPosition="-95,0"
                       sizeDelta="130,130"/>
        <Image sprite="ui/btn_arrow_right"/>
        <Button clickTarget="StageSelect" clickMessage="ClickNextRoom"/>
      </Object>
    </Object>
    <Object name="TopBar" layer="UI">
      <RectTransform anchorMin="0,1" anchorMax="1,1" anchoredPosition="0,-100"
                     sizeDelta="0,200"/>
      <Object name="Films" layer="UI">
        <RectTransform anchorMin="0,1" anchorMax="0,1" anchoredPosition="215,-88"
                       sizeDelta="380,110"/>
        <Image sprite="frontend/stage/film_counter"/>
        <Button clickTarget="StageSelect" clickMessage="ClickBuyFilmButton"/>
        <Object name="Count" layer="UI">
          <RectTransform anchoredPosition="10,0" sizeDelta="180,90"/>
          <Text fontSize="58" bestFit="true" minSize="28" maxSize="58"
                alignment="MiddleCenter" color="#ffe6a6" raycastTarget="false"/>
        </Object>
        <Object name="Plus" layer="UI">
          <RectTransform anchorMin="1,0.5" anchorMax="1,0.5" anchoredPosition="-52,0"
                         sizeDelta="86,86"/>
          <Image sprite="frontend/stage/btn_plus"/>
          <Button clickTarget="StageSelect" clickMessage="ClickBuyFilmButton"/>
        </Object>
      </Object>
{buttons}    </Object>
    <Prefab source="Shop">
      <Set component="Shop" askPopup="Canvas/AskPopup" manager="StageSelect"/>
    </Prefab>
{quest_panel()}{achievements_panel()}    <Prefab source="SettingPanel">
      <Set component="UI_Setting" askPopup="Canvas/AskPopup"/>
      <Set path="Body/Header/Title" component="TableText" key="Settings_Title"/>
      <Set path="Body/Home" active="false"/>
      <Set path="Body/Credit" component="RectTransform" anchoredPosition="0,-300"/>
    </Prefab>
{tutorial()}    <Object name="NotSaved" layer="UI">
      <RectTransform anchorMin="0,1" anchorMax="1,1" anchoredPosition="0,-200" sizeDelta="0,56"/>
      <Image color="0.62,0.25,0.18,0.85" raycastTarget="false"/>
      <NotSavedBanner/>
      <Object name="Text" layer="UI">
        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="-80,-8"/>
        <Text fontSize="32" bestFit="true" minSize="16" maxSize="32" alignment="MiddleCenter"
              color="#fbf4e6" raycastTarget="false"/>
        <TableText key="NotSaved"/>
      </Object>
    </Object>
    <Prefab source="AskPopup"/>
  </Object>
  <Prefab source="AudioManager">
    <Set path="Music" component="AudioSource" clip="music_stage_select"/>
  </Prefab>
</Scene>
"""


def main():
    out = genout.out("scenes", "StageSelectScene.xml")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(scene())


if __name__ == "__main__":
    main()
