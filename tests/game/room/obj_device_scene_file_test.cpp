// The scene-file fields of the doors and devices, and the hosts' panels connecting at start.
#include <gtest/gtest.h>

#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "game/puzzles/PuzzleComponents.h"
#include "game/puzzles/Puzzle_Locker_Show.h"
#include "game/room/DeviceObjectComponents.h"
#include "game/room/Obj_CDReader.h"
#include "game/room/Obj_Door.h"
#include "game/room/Obj_Item.h"
#include "game/room/Obj_Puzzle.h"
#include "game/room/Obj_Scale.h"
#include "game/room/RoomObjectComponents.h"
#include "tests/game/room/obj_device_support_test.h"

namespace zelloran::testing {
namespace {

TEST_F(DeviceTest, SceneFilesReadTheDeviceFields) {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
  // The scene below also uses a SpriteRenderer, so the render components are registered beside
  // those of the rooms and devices. This has to come before the text is loaded.
  engine::RegisterRenderComponents(registry);
  RegisterRoomObjectComponents(registry);
  RegisterDeviceObjectComponents(registry);
  std::unique_ptr<engine::Scene> scene = engine::LoadSceneText("Room_004", "devices.xml", R"(
<Scene>
  <Object name="Gem"><Obj_Item b_isHided="true"/></Object>
  <Object name="Door"><Obj_Door m_conditionPhase="One" hided_Obj_Items="Gem"/></Object>
  <Object name="Left"/>
  <Object name="Right"/>
  <Object name="Level"/>
  <Object name="Scale">
    <Obj_Scale m_conditionPhase="Two" scale_left_down_bottle7_objs="Left,Level"
               scale_right_down_bottle10_objs="Right" scale_none_bottles_obj="Level"/>
  </Object>
  <Object name="Light"/>
  <Object name="Monitor"><SpriteRenderer/></Object>
  <Object name="CDReader"><Obj_CDReader light_obj="Light" monitorObj_spriteRenderer="Monitor"/>
  </Object>
  <Object name="Safe"><Obj_Puzzle m_conditionPhase="One" b_repeatableFind="true"/></Object>
</Scene>)");
  // The checks below go through this pointer, so a failed load ends the test here.
  ASSERT_NE(scene, nullptr);
  auto* door = scene->Find("Door")->GetComponent<Obj_Door>();
  EXPECT_EQ(door->m_conditionPhase, ConditionPhase::One);
  ASSERT_EQ(door->hided_Obj_Items.size(), 1u);
  // The attribute holds only the object's name, "Gem". The loader has to turn it into the Obj_Item
  // component on that object.
  EXPECT_EQ(door->hided_Obj_Items[0], scene->Find("Gem")->GetComponent<Obj_Item>());
  auto* scale = scene->Find("Scale")->GetComponent<Obj_Scale>();
  EXPECT_EQ(scale->m_conditionPhase, ConditionPhase::Two);
  // "Left,Level" must give two entries in the written order. Level is also named by
  // scale_none_bottles_obj, so one object may serve several fields.
  EXPECT_EQ(scale->scale_left_down_bottle7_objs,
            (std::vector<engine::GameObject*>{scene->Find("Left"), scene->Find("Level")}));
  EXPECT_EQ(scale->scale_right_down_bottle10_objs,
            std::vector<engine::GameObject*>{scene->Find("Right")});
  EXPECT_EQ(scale->scale_none_bottles_obj, scene->Find("Level"));
  auto* reader = scene->Find("CDReader")->GetComponent<Obj_CDReader>();
  EXPECT_EQ(reader->light_obj, scene->Find("Light"));
  // This field is typed as a renderer, so "Monitor" resolves to the component, while light_obj
  // just above takes the object itself.
  EXPECT_EQ(reader->monitorObj_spriteRenderer,
            scene->Find("Monitor")->GetComponent<engine::SpriteRenderer>());
  auto* safe = scene->Find("Safe")->GetComponent<Obj_Puzzle>();
  EXPECT_EQ(safe->m_conditionPhase, ConditionPhase::One);
  EXPECT_TRUE(safe->b_repeatableFind);
  // The scene names no panel for this host, and a field that is left out stays null.
  EXPECT_EQ(safe->puzzle, nullptr);
  // Phase names are matched by case: "Two" loads above, while "two" has to throw instead of
  // falling back to a default.
  EXPECT_ANY_THROW(engine::LoadSceneText(
      "Room_004", "bad.xml",
      R"(<Scene><Object name="A"><Obj_Scale m_conditionPhase="two"/></Object></Scene>)"));
}

// A keypad that reads its answer under the door-lock kind, as the room's locks do.
class Puzzle_SceneKeypad : public Puzzle_Locker_Show {
 public:
  ENGINE_COMPONENT(Puzzle_SceneKeypad)
  void OnEnable() override {
    // The base class sets itself up first and the answer is loaded after it, so whatever the base
    // does on enabling cannot come after the load.
    Puzzle_Locker_Show::OnEnable();
    LoadData("Puzzle_DoorLock");
  }
};

// Follows one panel from the room's start to its answer: the host links itself to the keypad, a
// touch opens it, and the keypad then holds its solution.
TEST_F(DeviceTest, AHostConnectsItsPanelWhichReadsTheAnswerUnderTheHostsName) {
  Obj_Puzzle* host = nullptr;
  Puzzle_SceneKeypad* keypad = nullptr;
  EnterRoom(1, [&](engine::GameObject& bg) {
    engine::GameObject* panel = AddBox(AddCanvas(*bg.scene()), "Keypad", {1920, 1080});
    // The keypad is off when the room starts, so the link checked below has to be made without the
    // panel being open.
    panel->SetActive(false);
    keypad = panel->AddComponent<Puzzle_SceneKeypad>();
    host = AddObject<Obj_Puzzle>(bg, "DoorLock");
    host->puzzle = keypad;
  });
  // Checked before the touch, because the link must come from the start of the room and not from
  // opening the panel.
  EXPECT_EQ(keypad->connectedObj_puzzle, host);
  EXPECT_EQ(host->hostName(), "DoorLock");
  Touch(*host);
  EXPECT_TRUE(keypad->gameObject()->activeSelf());
  // Nothing in this test writes 1357, so the keypad has to read it for the host "DoorLock".
  EXPECT_EQ(keypad->solution, "1357");
}

}  // namespace
}  // namespace zelloran::testing
