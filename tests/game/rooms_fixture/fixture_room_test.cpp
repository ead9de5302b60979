// A practice room played from start to clear by taps alone: zoom in, take the key, open
// the box with it, take the jewel half it hid and the other half, join the halves on the
// inventory screen, open the door with the jewel and walk out. The room runs on a copy of
// the game's content in which a small fixture scene and its table rows stand in for room
// 13, whose box and door rules the fixture follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>

#include "game/items/Inventory.h"
#include "game/room/DeviceObjectComponents.h"
#include "tests/game/core/room_test_support.h"

namespace zelloran::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kRoom = 13;
const std::string kFixture = std::string(ZELLORAN_TEST_CONTENT) + "/fixture_room";
const std::string kBg = "GameController/Background/";
const std::string kCanvas = "GameController/RoomFrame/Canvas/";
const std::string kBody = kCanvas + "InventoryPanel/Body/";

// Puts the fixture's rows for the room in place of the table's own.
void ReplaceRoomRows(const fs::path& table, const fs::path& fixtureTable) {
  pugi::xml_document doc, rows;
  ASSERT_TRUE(doc.load_file(table.c_str())) << table;
  ASSERT_TRUE(rows.load_file(fixtureTable.c_str())) << fixtureTable;
  pugi::xml_node root = doc.document_element();
  const char* tag = "Room_013";
  while (pugi::xml_node old = root.child(tag)) root.remove_child(old);
  root.append_copy(rows.document_element().child(tag));
  ASSERT_TRUE(doc.save_file(table.c_str()));
}

class FixtureRoomTest : public RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    RegisterDeviceObjectComponents(engine::ComponentRegistry::instance());
    content = dir / "content";
    fs::copy(ZELLORAN_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::copy_file(kFixture + "/Room_013.xml", content / "scenes" / "Room_013.xml",
                  fs::copy_options::overwrite_existing);
    ReplaceRoomRows(content / "tables" / "ItemData.xml", kFixture + "/ItemData.xml");
    ReplaceRoomRows(content / "tables" / "ObjectData.xml", kFixture + "/ObjectData.xml");
    fs::create_directories(content / "sprites" / "items");
    fs::copy(kFixture + "/items", content / "sprites" / "items" / "Room_013");
    engine::Resources::setRoot(content);
    XmlManager::ResetInstance();
    LoadPlayerDataAsTitleWould();
    // The real hooks: the catalogue, the inventory and the acquire display all take part.
    RoomServices::Install(nullptr);
    Inventory::instance().Clear();
  }

  void TearDown() override {
    Inventory::instance().Clear();
    RoomSceneTest::TearDown();
  }

  // Enters the room and plays through its opening until the player has control.
  void StartPlaying() {
    EnterRoom(kRoom);
    ASSERT_TRUE(RunUntilState(GameState::Play));
    ASSERT_EQ(Probe("camera"), "0 None");
    ASSERT_EQ(Probe("inventory"), "");
  }

  void TapRoomCentre() {
    ASSERT_TRUE(driver.TapAt({driver.screenWidth() / 2.0f, driver.screenHeight() / 2.0f}));
  }

  void Tap(const std::string& path) {
    const engine::Driver::Result r = driver.Tap(path);
    ASSERT_TRUE(r) << path << ": expected " << r.expected << ", found " << r.found;
  }

  // Lets the picture of a taken item show and go, so it holds back no touch.
  void LetAcquireDisplayClose() {
    ASSERT_TRUE(driver.Wait(2.5));
    engine::GameObject* shown = driver.Find(kCanvas + "AcquireItem");
    ASSERT_TRUE(shown);
    ASSERT_FALSE(shown->activeSelf());
  }

  // What the message bar says.
  std::string Message() { return driver.TextOf(driver.Find(kCanvas + "SystemMessage")); }

  bool Active(const std::string& path) {
    engine::GameObject* obj = driver.Find(path);
    return obj && obj->activeSelf();
  }

  // Opens the inventory screen, taps the slots in order and then the action button.
  void OnInventoryScreen(std::initializer_list<int> slots, const std::string& button) {
    Tap(kCanvas + "Buttons/Inventory");
    ASSERT_TRUE(Active(kCanvas + "InventoryPanel"));
    for (int slot : slots)
      Tap(kBody + "Slots/Slot_" + (slot < 10 ? "0" : "") + std::to_string(slot));
    Tap(kBody + button);
  }

  fs::path content;
};

TEST_F(FixtureRoomTest, PlaysFromEntryToClearByTapsAlone) {
  StartPlaying();

  TapRoomCentre();
  EXPECT_EQ(Probe("camera"), "0 Zoom");

  Tap(kBg + "Key");
  EXPECT_EQ(Probe("inventory"), "item_key_10");
  EXPECT_FALSE(Active(kBg + "Key"));
  LetAcquireDisplayClose();

  // The box ignores a tap while nothing is in use.
  Tap(kBg + "TreasureBox");
  EXPECT_FALSE(Active(kBg + "TreasureBox/Open"));
  EXPECT_FALSE(Active(kBg + "JewelLeft"));

  OnInventoryScreen({0}, "UseButton");
  EXPECT_FALSE(Active(kCanvas + "InventoryPanel"));
  EXPECT_EQ(Probe("using-item"), "item_key_10");

  Tap(kBg + "TreasureBox");
  EXPECT_EQ(Probe("inventory"), "");
  EXPECT_EQ(Probe("using-item"), "");
  EXPECT_TRUE(Active(kBg + "TreasureBox/Open"));
  ASSERT_TRUE(Active(kBg + "JewelLeft"));
  EXPECT_EQ(Probe("camera"), "0 Zoom");

  Tap(kBg + "JewelLeft");
  EXPECT_EQ(Probe("inventory"), "item_jewel_left");
  LetAcquireDisplayClose();
  Tap(kBg + "JewelRight");
  EXPECT_EQ(Probe("inventory"), "item_jewel_left,item_jewel_right");
  LetAcquireDisplayClose();

  OnInventoryScreen({0, 1}, "CombineButton");
  ASSERT_TRUE(driver.WaitUntil("inventory", "item_diamond", 3));
  LetAcquireDisplayClose();
  Tap(kBody + "Slots/Slot_00");
  Tap(kBody + "UseButton");
  EXPECT_EQ(Probe("using-item"), "item_diamond");
  EXPECT_FALSE(Active(kCanvas + "InventoryPanel"));

  Tap(kBg + "Door");
  EXPECT_TRUE(Active(kBg + "Door/Exit"));
  EXPECT_EQ(Message(), "The door is open!");
  EXPECT_EQ(state(), "Play");
  // The jewel stays with the player: the door only needs it shown.
  EXPECT_EQ(Probe("inventory"), "item_diamond");

  Tap(kBg + "Door");
  EXPECT_EQ(state(), "Clear");
  EXPECT_EQ(Probe("camera"), "0 None");

  pugi::xml_document save;
  ASSERT_TRUE(save.load_file((dir / "SaveData.xml").c_str()));
  const pugi::xml_node rooms = save.first_element_by_path("SaveData/Room");
  EXPECT_STREQ(rooms.child("Room_013").attribute("State").value(), "_clear");
  EXPECT_STREQ(rooms.attribute("ClearCount").value(), "1");
}

// The door stays shut for each thing short of the jewel in use, and the room goes on.
TEST_F(FixtureRoomTest, TheDoorStaysShutWithoutTheJewelInUse) {
  StartPlaying();
  TapRoomCentre();

  Tap(kBg + "Door");
  EXPECT_FALSE(Active(kBg + "Door/Exit"));
  EXPECT_EQ(Message(), "The door is locked.");

  Tap(kBg + "Key");
  LetAcquireDisplayClose();
  OnInventoryScreen({0}, "UseButton");
  ASSERT_EQ(Probe("using-item"), "item_key_10");
  Tap(kBg + "Door");
  EXPECT_FALSE(Active(kBg + "Door/Exit"));
  EXPECT_EQ(Message(), "The door is locked.");
  EXPECT_EQ(Probe("inventory"), "item_key_10");

  // A second tap on the shut door does not clear the room either.
  Tap(kBg + "Door");
  EXPECT_EQ(state(), "Play");
  pugi::xml_document save;
  ASSERT_TRUE(save.load_file((dir / "SaveData.xml").c_str()));
  EXPECT_STREQ(save.first_element_by_path("SaveData/Room").attribute("ClearCount").value(), "0");
}

}  // namespace
}  // namespace zelloran::testing
