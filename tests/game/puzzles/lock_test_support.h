// Shared set-up of the lock panel tests: one of the game's lock prefabs placed in a small
// room scene with the test host that opens it, at a fixed frame time, with helpers that
// read what the player sees on the panel and hears from it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/UIModule.h"
#include "game/items/Inventory.h"
#include "game/puzzles/PuzzleComponents.h"
#include "game/room/RoomUIComponents.h"
#include "tests/game/items/HeldItems.h"
#include "tests/game/puzzles/PuzzleTestSupport.h"

namespace zelloran::testing {

class LockPanelTest : public PuzzleTest {
 protected:
  static constexpr double kFrame = 0.02;
  // Past the pop-in, when the panel may be closed.
  static constexpr double kAfterPopIn = 0.2;

  void SetUp() override {
    // The fixture tables (room 1 "DoorLock" answers "1357"), then the game's own prefabs,
    // pictures and sounds.
    Start(ZELLORAN_TEST_CONTENT, kFrame);
    engine::Resources::setRoot(ZELLORAN_CONTENT_DIR);
    engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
    engine::RegisterRenderComponents(registry);
    engine::RegisterUIComponents(registry);
    RegisterRoomUIComponents(registry);
    RegisterPuzzleComponents(registry);
    registry.add<TestLockObject>([](TestLockObject& o, engine::FieldReader& f) {
      f.ref("puzzle", o.puzzle);
      f.ref("openedDoor", o.openedDoor);
    });
    engine::InstallSceneFiles(engine->scenes());
    Inventory::instance().Clear();
  }

  void TearDown() override {
    Inventory::instance().Clear();
    PuzzleTest::TearDown();
  }

  // Room 1 with the prefab `prefab` as "Canvas/Panel", hidden, and its host `hostName`;
  // `sets` are <Set> overrides of the include, as a room writes them. Returns the panel's
  // component of type T.
  template <typename T>
  T* EnterLock(const std::string& prefab, const std::string& hostName = "DoorLock",
               const std::string& sets = "") {
    GameController::curRoom(1);
    const std::string text = R"(<Scene>
  <Object name="Canvas" layer="UI">
    <RectTransform/>
    <Canvas/>
    <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
    <Prefab source=")" + prefab +
                             R"(" name="Panel">)" + sets + R"(</Prefab>
  </Object>
  <Object name=")" + hostName +
                             R"(">
    <TestLockObject puzzle="/Canvas/Panel" openedDoor="./OpenedDoor"/>
    <Object name="OpenedDoor" active="false"/>
  </Object>
</Scene>)";
    engine->scenes().registerScene("Room_001", [text](const std::string& name) {
      return engine::LoadSceneText(name, "lock_room.xml", text);
    });
    EXPECT_TRUE(engine->scenes().LoadNow("Room_001")) << engine->scenes().lastError();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    AddAudio(*scene);
    Frames(1);
    panelObj = scene->Find("Canvas/Panel");
    lockObject = scene->Find(hostName)->GetComponent<TestLockObject>();
    return panelObj ? panelObj->GetComponent<T>() : nullptr;
  }

  // Opens the panel and lets the pop-in end.
  void Open(Puzzle* panel) {
    panel->Show();
    Seconds(kAfterPopIn);
    ForgetSounds();
  }

  // Runs until `t` seconds after `since` (a time read from the engine clock).
  void RunTo(double since, double t) { Seconds(since + t - engine->time()); }

  bool Shown(const std::string& path) const {
    engine::GameObject* o = panelObj->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeInHierarchy();
  }

  bool PanelShown() const { return panelObj->activeInHierarchy(); }

  // The display positions shown, as "1111" / "0000" from the first to the fourth.
  std::string DisplayMask() const {
    std::string mask;
    for (int i = 1; i <= 4; ++i)
      mask += Shown("Body/Display/Digit_" + std::to_string(i)) ? '1' : '0';
    return mask;
  }

  const engine::Sprite* SpriteOf(const std::string& path) const {
    engine::GameObject* o = panelObj->Find(path);
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite : nullptr;
  }

  int Heard(const engine::AudioClip* clip) { return clip ? Count(OneShots(), clip->name) : 0; }

  // One more of the item in the inventory (the tests' room catalogue does not list it).
  static void Hold(const std::string& itemName) {
    Item item;
    item.id = 1;
    item.name = itemName;
    item.type = ItemType::Normal;
    Inventory::instance().AddItem(item, false);
  }

  // The player picks the first one held on the inventory screen and uses it.
  static void Use(const std::string& itemName) { UseHeldItem(itemName); }

  static int HeldCount(const std::string& itemName) {
    int n = 0;
    for (int i = 0; i < Inventory::MAX_SLOT_COUNT; ++i)
      n += Inventory::instance().GetItemName(i) == itemName ? 1 : 0;
    return n;
  }

  engine::GameObject* panelObj = nullptr;
};

}  // namespace zelloran::testing
