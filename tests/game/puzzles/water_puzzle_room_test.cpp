// Both water panels solved by taps alone in small stand-ins for rooms 6 and 13: pick up the
// cups, use each on its place in the panel, fill, drain and pour, and see the room change
// under the still-open panel before the panel closes itself. The rooms run on a copy of the
// game's content in which the water fixture's scenes and rows stand in for the two rooms.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDataBase.h"
#include "tests/game/core/room_test_support.h"
#include "tests/game/puzzles/water_puzzle_test_support.h"

namespace zelloran::testing {
namespace {

const std::string kBg = "GameController/Background/";
const std::string kCanvas = "GameController/RoomFrame/Canvas/";
const std::string kInventoryBody = kCanvas + "InventoryPanel/Body/";

class WaterRoomTest : public RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    MakeWaterContent(dir / "content", false);
    engine::Resources::setRoot(dir / "content");
    XmlManager::ResetInstance();
    LoadPlayerDataAsTitleWould();
    // The real hooks: the catalogue, the inventory and the acquired-item display take part.
    RoomServices::Install(nullptr);
    Inventory::instance().Clear();
  }

  void TearDown() override {
    Inventory::instance().Clear();
    RoomSceneTest::TearDown();
  }

  // Enters the room, plays through its opening and zooms in on the view.
  void StartPlaying(int room, const std::string& panelName) {
    panel = "GameController/Puzzles/" + panelName + "/";
    EnterRoom(room);
    ASSERT_TRUE(RunUntilState(GameState::Play));
    ASSERT_TRUE(driver.TapAt({driver.screenWidth() / 2.0f, driver.screenHeight() / 2.0f}));
    ASSERT_EQ(Probe("camera"), "0 Zoom");
  }

  void Tap(const std::string& path) {
    const engine::Driver::Result r = driver.Tap(path);
    ASSERT_TRUE(r) << path << ": expected " << r.expected << ", found " << r.found;
  }

  bool Active(const std::string& path) {
    engine::GameObject* obj = driver.Find(path);
    return obj && obj->activeInHierarchy();
  }

  // Takes the item object and lets its picture show and go.
  void PickUp(const std::string& object) {
    Tap(kBg + object);
    ASSERT_TRUE(driver.Wait(2.5));
    ASSERT_FALSE(Active(kCanvas + "AcquireItem"));
  }

  // Picks the first held item on the inventory screen and presses Use.
  void UseFirstItem() {
    Tap(kCanvas + "Buttons/Inventory");
    Tap(kInventoryBody + "Slots/Slot_00");
    Tap(kInventoryBody + "UseButton");
    ASSERT_FALSE(Active(kCanvas + "InventoryPanel"));
  }

  // Uses the held cups in order on their places of the open panel.
  void PutCupsInPlace(std::initializer_list<int> sizes) {
    for (int ml : sizes) {
      UseFirstItem();
      Tap(Place(ml));
      ASSERT_TRUE(Active(Place(ml) + "/Cup")) << ml;
    }
    ASSERT_EQ(Probe("inventory"), "");
  }

  std::string Place(int ml) const { return panel + "Body/Cups/Cup_" + std::to_string(ml) + "ml"; }
  std::string TapPath() const { return panel + "Body/Tap"; }
  std::string DrainPath() const { return panel + "Body/Drain"; }

  // Taps a cup place, then the tap, the drain or another place, and waits out the effect
  // until the panel is in `after`.
  void Act(int from, const std::string& target, const std::string& after = "Play") {
    Tap(Place(from));
    Tap(target);
    ASSERT_EQ(Probe("puzzle"), "Puzzle_Water Effect") << from << " then " << target;
    const engine::Driver::Result r = driver.WaitUntil("puzzle", "Puzzle_Water " + after, 1.5);
    ASSERT_TRUE(r) << r.found;
  }

  // The acquired-item display is on show with the picture of `item`.
  void ExpectAcquiredPicture(const std::string& item) {
    ASSERT_TRUE(Active(kCanvas + "AcquireItem"));
    const auto* picture =
        driver.Find(kCanvas + "AcquireItem/Picture")->GetComponent<engine::Image>();
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite, ItemDataBase::instance()->GetItemSprite(item));
  }

  // The solved panel stays on screen for 1.5 s, then closes itself.
  void ExpectPanelClosesAfterOneAndAHalfSeconds() {
    ASSERT_TRUE(driver.Wait(1.4));
    EXPECT_TRUE(Active(panel));
    EXPECT_EQ(Probe("puzzle"), "Puzzle_Water Success");
    ASSERT_TRUE(driver.Wait(0.15));
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(Probe("puzzle"), "none");
  }

  std::string panel;
};

TEST_F(WaterRoomTest, Room6PanelIsSolvedByTapsAndTheSinkGivesTheMeasuredCup) {
  StartPlaying(6, "Pipe_Puzzle");
  PickUp("Cup300");
  PickUp("Cup500");
  UseFirstItem();
  Tap(kBg + "Pipe");
  ASSERT_EQ(Probe("puzzle"), "Puzzle_Water Play");
  ASSERT_TRUE(driver.Wait(0.2));
  Tap(Place(300));
  ASSERT_TRUE(Active(Place(300) + "/Cup"));
  PutCupsInPlace({500});

  Act(500, TapPath());
  Act(500, Place(300));
  Act(300, DrainPath());
  Act(500, Place(300));
  Act(500, TapPath());
  Act(500, Place(300), "Success");

  // The sink's reward shows while the solved panel is still open.
  EXPECT_TRUE(Active(panel));
  EXPECT_EQ(Probe("inventory"), "item_5Cup_05");
  ExpectAcquiredPicture("item_5Cup_05");
  EXPECT_FALSE(driver.Find(kBg + "Pipe")->GetComponent<engine::Collider2D>()->enabled());
  ExpectPanelClosesAfterOneAndAHalfSeconds();
}

TEST_F(WaterRoomTest, Room13PanelGivesBothMeasuredCupsAndUncoversTheFountainsIngot) {
  StartPlaying(13, "WaterBasin_Puzzle");
  PickUp("Cup300");
  PickUp("Cup700");
  PickUp("Cup1000");
  UseFirstItem();
  Tap(kBg + "WaterBasin");
  ASSERT_EQ(Probe("puzzle"), "Puzzle_Water Play");
  ASSERT_TRUE(driver.Wait(0.2));
  Tap(Place(300));
  PutCupsInPlace({700, 1000});

  Act(1000, TapPath());
  Act(1000, Place(700));
  Act(700, Place(300));
  Act(300, Place(1000));
  Act(700, Place(300));
  Act(300, Place(1000));
  Act(700, Place(300));
  Act(1000, Place(700));
  ASSERT_TRUE(Active(Place(700)));
  Act(700, Place(300));
  // 500 ml in the 700 ml cup: it has left the fountain for the inventory.
  EXPECT_FALSE(Active(Place(700)));
  EXPECT_EQ(Probe("inventory"), "item_7Cup_06");
  ExpectAcquiredPicture("item_7Cup_06");
  EXPECT_FALSE(Active(kBg + "Ingot"));

  Act(300, Place(1000), "Success");
  EXPECT_TRUE(Active(panel));
  EXPECT_FALSE(Active(Place(1000)));
  EXPECT_EQ(Probe("inventory"), "item_7Cup_06,item_10Cup_06");
  EXPECT_TRUE(Active(kBg + "Ingot"));
  EXPECT_FALSE(driver.Find(kBg + "WaterBasin")->GetComponent<engine::Collider2D>()->enabled());
  ExpectPanelClosesAfterOneAndAHalfSeconds();
}

}  // namespace
}  // namespace zelloran::testing
