// Shared set-up of the water puzzle tests: a content folder that is the game's own with the
// water fixture's item and object rows and item pictures for rooms 6 and 13 in place of the
// game's (and, for the room tests, its scenes for both rooms), and a room scene holding the
// room's real water panel on a puzzle canvas, a room object that opens it, the item
// catalogue, the UI hub and the sound hub. The pictures queued on the acquired-item display
// are recorded by name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/core/GameController.h"
#include "game/core/RoomServices.h"
#include "game/core/UIManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDataBase.h"
#include "game/puzzles/Puzzle_Water.h"
#include "tests/game/core/FixtureContent.h"
#include "tests/game/core/TestFolder.h"
#include "tests/game/items/HeldItems.h"
#include "tests/game/puzzles/PanelContentTest.h"
#include "tests/game/puzzles/PuzzleTestSupport.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {

// The game's content at `content` with the water fixture's item and object rows and item
// pictures for rooms 6 and 13, and its scenes for both rooms when `withScenes`.
inline void MakeWaterContent(const std::filesystem::path& content, bool withScenes) {
  FixtureContent fixture(content, std::string(ZELLORAN_TEST_CONTENT) + "/puzzle_water");
  for (int room : {6, 13}) {
    fixture.Rows(room, {"ItemData", "ObjectData"});
    fixture.ItemPictures(room, std::filesystem::path("items") / RoomElementName(room));
    if (withScenes) fixture.Scene(room);
  }
}

// Records each picture queued on the acquired-item display as its sprite name.
class AcquiredPictureLog : public RoomServices {
 public:
  std::vector<std::string> pictures;
  void RegistItemSprite(const engine::Sprite* itemSprite) override {
    pictures.push_back(itemSprite ? itemSprite->name : "none");
  }
};

class WaterPuzzleTest : public PanelContentTest {
 protected:
  void SetUp() override {
    content = TestFolder("water");
    MakeWaterContent(content, false);
    StartOnContent();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
    engine::RegisterAnimComponents(registry);
    RegisterGameComponents(registry);
    engine::InstallSceneFiles(engine->scenes());
    RoomServices::Install(&acquired);
    Inventory::instance().Clear();
  }

  // Room 6 or 13 with its water panel (hidden) on the puzzle canvas, the object "Host"
  // that opens it, and the room's catalogue loaded; the first frame has run.
  void EnterRoom(int room) {
    GameController::curRoom(room);
    const std::string prefab = room == 6 ? "Puzzle_Water_Room06" : "Puzzle_Water_Room13";
    const std::string text = R"(<Scene>
  <Object name="Items"><ItemDataBase/></Object>
  <Object name="UIManager"><UIManager/></Object>
  <Object name="Puzzles" layer="UI">
    <RectTransform/>
    <Canvas sortingOrder="-1"/>
    <CanvasScaler referenceResolution="1920,1080" match="0.5"/>
    <Prefab source=")" + prefab +
                             R"(" name="Panel"/>
  </Object>
</Scene>)";
    const std::string sceneName = RoomElementName(room);
    engine->scenes().registerScene(sceneName, [this, text](const std::string& n) {
      std::unique_ptr<engine::Scene> s = engine::LoadSceneText(n, "water.xml", text);
      AddAudio(*s);
      engine::GameObject* hostObj = s->AddRoot("Host");
      host = hostObj->AddComponent<TestLockObject>();
      host->puzzle = s->Find("Puzzles/Panel")->GetComponent<Puzzle_Water>();
      host->openedDoor = hostObj->AddChild("Opened");
      host->openedDoor->SetActive(false);
      return s;
    });
    ASSERT_TRUE(engine->scenes().LoadNow(sceneName)) << engine->scenes().lastError();
    panel =
        engine::SceneManager::GetActiveScene()->Find("Puzzles/Panel")->GetComponent<Puzzle_Water>();
    ASSERT_NE(panel, nullptr);
    ItemDataBase::instance()->LoadData();
    Frames(1);
  }

  // The object at `path` below the panel.
  engine::GameObject* At(const std::string& path) const { return panel->gameObject()->Find(path); }

  // Presses the button at `path` below the panel as a click does: its message goes to its
  // target.
  void Press(const std::string& path) {
    engine::GameObject* obj = At(path);
    ASSERT_NE(obj, nullptr) << path;
    const auto* button = obj->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_NE(button->clickTarget, nullptr) << path;
    button->clickTarget->SendMessage(button->clickMessage, button->clickArg);
  }

  // Holds the names (without the acquire effect); `use` is then the item in use.
  static void Hold(const std::vector<std::string>& names, const char* use = nullptr) {
    HoldItems(names, use);
  }

  AcquiredPictureLog acquired;
  Puzzle_Water* panel = nullptr;
  // The room object that opens the panel; its door child plays no part here.
  TestLockObject* host = nullptr;
};

}  // namespace zelloran::testing
