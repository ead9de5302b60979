// Shared set-up of the item tests: the fixture tables copied into a per-test content folder
// together with one small picture per item of the fixture room, an active room scene that
// holds the catalogue and the UI hub, room services that record the pictures queued on the
// item-acquired display, and inventory listeners that record what they were told and what
// the inventory held at that moment.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/RoomServices.h"
#include "game/core/UIManager.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDataBase.h"
#include "game/items/ItemProbes.h"
#include "tests/game/core/SaveStoreFixture.h"

namespace zelloran::testing {

inline constexpr char kFixtureRoom[] = "Room_020";
inline constexpr int kFixtureRoomItemCount = 16;

// Writes every entry as "event:name[held items]".
class RecordingInventoryEvents : public InventoryEvents {
 public:
  explicit RecordingInventoryEvents(std::vector<std::string>& log) : m_log(log) {}
  void OnItemAcquired(const std::string& itemName) override { Note("acquire", itemName); }
  void OnItemRemoved(const std::string& itemName) override { Note("remove", itemName); }

 private:
  void Note(const char* event, const std::string& name) {
    m_log.push_back(std::string(event) + ":" + name + "[" + InventoryProbe() + "]");
  }
  std::vector<std::string>& m_log;
};

// Records each queued picture as "picture:<sprite name>" ("picture:none" for null).
class PictureRecordingServices : public RoomServices {
 public:
  explicit PictureRecordingServices(std::vector<std::string>& log) : m_log(log) {}
  void RegistItemSprite(const engine::Sprite* itemSprite) override {
    m_log.push_back("picture:" + (itemSprite ? itemSprite->name : std::string("none")));
  }

 private:
  std::vector<std::string>& m_log;
};

class ItemTest : public SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    content = dir / "content";
    std::filesystem::copy(ZELLORAN_TEST_CONTENT, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path pictures = content / "sprites" / "items" / kFixtureRoom;
    std::filesystem::create_directories(pictures);
    for (int id = 1; id <= kFixtureRoomItemCount; ++id)
      std::ofstream(pictures / fmt::format("{:02}.svg", id - 1))
          << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>";
    engine::Resources::setRoot(content);
    RoomServices::Install(&services);
    Inventory::instance().Clear();
    Inventory::instance().SetEvents(&events);
  }

  void TearDown() override {
    Inventory::instance().SetEvents(nullptr);
    Inventory::instance().Clear();
    RoomServices::Install(nullptr);
    SaveStoreTest::TearDown();
  }

  // Makes `name` the active scene with a catalogue (pictures from `sprites` when given)
  // and the UI hub; the catalogue is still empty.
  ItemDataBase* LoadRoomScene(const std::string& name,
                              std::vector<const engine::Sprite*> sprites = {}) {
    engine.scenes().registerScene(name, [sprites](const std::string& n) {
      auto scene = std::make_unique<engine::Scene>(n);
      scene->AddRoot("Items")->AddComponent<ItemDataBase>()->item_sprites = sprites;
      scene->AddRoot("UI")->AddComponent<UIManager>();
      return scene;
    });
    EXPECT_TRUE(engine.scenes().LoadNow(name));
    return ItemDataBase::instance();
  }

  // LoadRoomScene, then the catalogue loads as the room's start does.
  ItemDataBase* EnterRoom(const std::string& name,
                          std::vector<const engine::Sprite*> sprites = {}) {
    ItemDataBase* catalogue = LoadRoomScene(name, std::move(sprites));
    if (catalogue) catalogue->LoadData();
    return catalogue;
  }

  // Adds the names in order without the acquire effect and forgets the reports.
  void Hold(const std::vector<std::string>& names) {
    for (const std::string& name : names) Inventory::instance().AddItem(name, false);
    log.clear();
  }

  std::filesystem::path content;
  engine::Engine engine;
  std::vector<std::string> log;
  RecordingInventoryEvents events{log};
  PictureRecordingServices services{log};
};

}  // namespace zelloran::testing
