// A practice room played from start to clear by taps alone: zoom in, take the key, open
// the box with it, take the jewel half it hid and the other half, join the halves on the
// inventory screen, open the door with the jewel and walk out. The room runs on the game's
// content in which a small fixture scene, its table rows and its item pictures stand in for
// room 13, whose box and door rules the fixture follows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <pugixml.hpp>
#include <string>

#include "game/room/DeviceObjectComponents.h"
#include "tests/game/core/FixtureContent.h"
#include "tests/game/core/room_test_support.h"

namespace zelloran::testing {
namespace {

constexpr int kRoom = 13;

class FixtureRoomTest : public RoomPlayTest {
 protected:
  void SetUp() override {
    RoomPlayTest::SetUp();
    RegisterDeviceObjectComponents(engine::ComponentRegistry::instance());
    FixtureContent content(dir / "content", std::string(ZELLORAN_TEST_CONTENT) + "/fixture_room");
    content.Scene(kRoom);
    content.Rows(kRoom, {"ItemData", "ObjectData"});
    content.ItemPictures(kRoom, "items");
    UseContent(content.root());
    UseGameServices();
  }

  // Enters the room and plays through its opening until the player has control.
  void StartPlaying() {
    EnterRoom(kRoom);
    ASSERT_TRUE(RunUntilState(GameState::Play));
    ASSERT_EQ(Probe("camera"), "0 None");
    ASSERT_EQ(Probe("inventory"), "");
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

  // Opens the inventory screen, taps the slots in order and then the action button.
  void OnInventoryScreen(std::initializer_list<int> slots, const std::string& button) {
    Tap(kCanvas + "Buttons/Inventory");
    ASSERT_TRUE(ActiveSelf(kCanvas + "InventoryPanel"));
    for (int slot : slots)
      Tap(kInventoryBody + "Slots/Slot_" + (slot < 10 ? "0" : "") + std::to_string(slot));
    Tap(kInventoryBody + button);
  }
};

TEST_F(FixtureRoomTest, PlaysFromEntryToClearByTapsAlone) {
  StartPlaying();

  TapRoomCentre();
  EXPECT_EQ(Probe("camera"), "0 Zoom");

  Tap(kBg + "Key");
  EXPECT_EQ(Probe("inventory"), "item_key_10");
  EXPECT_FALSE(ActiveSelf(kBg + "Key"));
  LetAcquireDisplayClose();

  // The box ignores a tap while nothing is in use.
  Tap(kBg + "TreasureBox");
  EXPECT_FALSE(ActiveSelf(kBg + "TreasureBox/Open"));
  EXPECT_FALSE(ActiveSelf(kBg + "JewelLeft"));

  OnInventoryScreen({0}, "UseButton");
  EXPECT_FALSE(ActiveSelf(kCanvas + "InventoryPanel"));
  EXPECT_EQ(Probe("using-item"), "item_key_10");

  Tap(kBg + "TreasureBox");
  EXPECT_EQ(Probe("inventory"), "");
  EXPECT_EQ(Probe("using-item"), "");
  EXPECT_TRUE(ActiveSelf(kBg + "TreasureBox/Open"));
  ASSERT_TRUE(ActiveSelf(kBg + "JewelLeft"));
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
  Tap(kInventoryBody + "Slots/Slot_00");
  Tap(kInventoryBody + "UseButton");
  EXPECT_EQ(Probe("using-item"), "item_diamond");
  EXPECT_FALSE(ActiveSelf(kCanvas + "InventoryPanel"));

  Tap(kBg + "Door");
  EXPECT_TRUE(ActiveSelf(kBg + "Door/Exit"));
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
  EXPECT_FALSE(ActiveSelf(kBg + "Door/Exit"));
  EXPECT_EQ(Message(), "The door is locked.");

  Tap(kBg + "Key");
  LetAcquireDisplayClose();
  OnInventoryScreen({0}, "UseButton");
  ASSERT_EQ(Probe("using-item"), "item_key_10");
  Tap(kBg + "Door");
  EXPECT_FALSE(ActiveSelf(kBg + "Door/Exit"));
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
