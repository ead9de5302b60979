// Shared set-up of the water puzzle tests: a content folder made of the game's content with
// the water fixture's item rows and pictures for rooms 6 and 13 in place of the game's
// own (linked where nothing changes, or copied whole for the room tests), and a room scene
// holding the room's real water panel on a puzzle canvas, a room object that opens it, the
// item catalogue, the UI hub and the sound hub. The pictures queued on the acquired-item
// display are recorded by name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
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
#include "game/puzzles/PuzzleHost.h"
#include "game/puzzles/Puzzle_Water.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {

namespace water_fs = std::filesystem;

inline const water_fs::path kWaterFixture = water_fs::path(ZELLORAN_TEST_CONTENT) / "puzzle_water";
inline constexpr const char* kWaterRooms[] = {"Room_006", "Room_013"};

// Puts the fixture's rows for rooms 6 and 13 in place of the table's own.
inline void PutWaterRoomRows(const water_fs::path& table, const water_fs::path& fixtureTable) {
  pugi::xml_document doc, rows;
  ASSERT_TRUE(doc.load_file(table.c_str())) << table;
  ASSERT_TRUE(rows.load_file(fixtureTable.c_str())) << fixtureTable;
  pugi::xml_node root = doc.document_element();
  for (const char* tag : kWaterRooms) {
    while (pugi::xml_node old = root.child(tag)) root.remove_child(old);
    root.append_copy(rows.document_element().child(tag));
  }
  ASSERT_TRUE(doc.save_file(table.c_str())) << table;
}

// The game's content at `content` with the fixture's item and object rows and item
// pictures for rooms 6 and 13. Linked: every folder the fixture does not touch is a link
// to the game's own. Not linked: a full copy, with the fixture scenes for both rooms too.
inline void MakeWaterContent(const water_fs::path& content, bool linked) {
  const water_fs::path game = ZELLORAN_CONTENT_DIR;
  water_fs::remove_all(content);
  if (linked) {
    water_fs::create_directories(content);
    for (const auto& entry : water_fs::directory_iterator(game)) {
      const std::string name = entry.path().filename().string();
      if (name == "tables" || name == "sprites") continue;
      water_fs::create_symlink(entry.path(), content / name);
    }
    water_fs::copy(game / "tables", content / "tables", water_fs::copy_options::recursive);
    water_fs::create_directories(content / "sprites" / "items");
    for (const auto& entry : water_fs::directory_iterator(game / "sprites"))
      if (entry.path().filename() != "items")
        water_fs::create_symlink(entry.path(), content / "sprites" / entry.path().filename());
    if (water_fs::exists(game / "sprites" / "items"))
      for (const auto& entry : water_fs::directory_iterator(game / "sprites" / "items"))
        water_fs::create_symlink(entry.path(),
                                 content / "sprites" / "items" / entry.path().filename());
  } else {
    water_fs::copy(game, content, water_fs::copy_options::recursive);
    for (const char* room : kWaterRooms)
      water_fs::copy_file(kWaterFixture / (std::string(room) + ".xml"),
                          content / "scenes" / (std::string(room) + ".xml"),
                          water_fs::copy_options::overwrite_existing);
  }
  for (const char* room : kWaterRooms) {
    const water_fs::path pictures = content / "sprites" / "items" / room;
    water_fs::remove_all(pictures);
    water_fs::create_directories(pictures.parent_path());
    water_fs::copy(kWaterFixture / "items" / room, pictures);
  }
  PutWaterRoomRows(content / "tables" / "ItemData.xml", kWaterFixture / "ItemData.xml");
  PutWaterRoomRows(content / "tables" / "ObjectData.xml", kWaterFixture / "ObjectData.xml");
}

// Records each picture queued on the acquired-item display as its sprite name.
class AcquiredPictureLog : public RoomServices {
 public:
  std::vector<std::string> pictures;
  void RegistItemSprite(const engine::Sprite* itemSprite) override {
    pictures.push_back(itemSprite ? itemSprite->name : "none");
  }
};

// The room object side: connects itself when the room starts and notes what the player
// could see when the puzzle reported success.
class WaterHost : public engine::Component, public PuzzleHost {
 public:
  ENGINE_COMPONENT(WaterHost)

  Puzzle* puzzle = nullptr;
  int successCalls = 0;
  bool panelShownAtSuccess = false;
  double successTime = -1;

  void Start() override { puzzle->Connect(this); }
  std::string hostName() const override { return gameObject()->name(); }
  void SuccessPuzzle() override {
    ++successCalls;
    panelShownAtSuccess = puzzle->gameObject()->activeInHierarchy();
    successTime = engine::Engine::current().time();
  }
};

class WaterPuzzleTest : public RoomUITest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '-';
    content = water_fs::temp_directory_path() /
              ("zelloran-water-" + std::to_string(::getpid()) + "-" + name);
    MakeWaterContent(content, true);
    Start(content);
    engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
    engine::RegisterRenderComponents(registry);
    engine::RegisterUIComponents(registry);
    engine::RegisterAnimComponents(registry);
    RegisterGameComponents(registry);
    engine::InstallSceneFiles(engine->scenes());
    RoomServices::Install(&acquired);
    Inventory::instance().Clear();
  }

  void TearDown() override {
    Inventory::instance().Clear();
    RoomServices::Install(nullptr);
    GameController::curRoom(0);
    RoomUITest::TearDown();
    water_fs::remove_all(content);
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
      host = s->AddRoot("Host")->AddComponent<WaterHost>();
      host->puzzle = s->Find("Puzzles/Panel")->GetComponent<Puzzle_Water>();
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
    Inventory& inventory = Inventory::instance();
    for (const std::string& n : names) inventory.AddItem(n, false);
    if (!use) return;
    inventory.AllUnselectItem();
    inventory.SelectItem(inventory.GetIndexByName(use));
    inventory.UseItem();
    inventory.AllUnselectItem();
  }

  water_fs::path content;
  AcquiredPictureLog acquired;
  Puzzle_Water* panel = nullptr;
  WaterHost* host = nullptr;
};

}  // namespace zelloran::testing
