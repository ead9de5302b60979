// Both water panels solved by taps alone in small stand-ins for rooms 6 and 13: pick up the
// cups, use each on its place in the panel, fill, drain and pour, and see the room change
// under the still-open panel before the panel closes itself. The rooms run on the game's
// content in which the water fixture's scenes, rows and item pictures stand in for the two
// rooms.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/items/ItemDataBase.h"
#include "tests/game/core/room_test_support.h"
#include "tests/game/puzzles/water_puzzle_test_support.h"

namespace zelloran::testing {
namespace {

class WaterRoomTest : public RoomPlayTest {
 protected:
  void SetUp() override {
    RoomPlayTest::SetUp();
    MakeWaterContent(dir / "content", true);
    UseContent(dir / "content");
    UseGameServices();
  }

  // Enters the room, plays through its opening and zooms in on the view.
  void StartPlaying(int room, const std::string& panelName) {
    panel = kPuzzles + panelName + "/";
    EnterAndZoomIn(room);
  }

  // Takes the item object and lets its picture show and go.
  void PickUp(const std::string& object) {
    Tap(kBg + object);
    ASSERT_TRUE(driver.Wait(2.5));
    ASSERT_FALSE(Active(kCanvas + "AcquireItem"));
  }

  // Puts the first held cup in use and taps the room object; its panel opens and its pop-in
  // ends.
  void OpenPanelWithFirstCup(const std::string& object) {
    UseFirstItem();
    Tap(kBg + object);
    ASSERT_EQ(Probe("puzzle"), "Puzzle_Water Play");
    ASSERT_TRUE(driver.Wait(0.2));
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
        driver.Find(kCanvas + "AcquireItem/Card/Picture")->GetComponent<engine::Image>();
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
  ASSERT_NO_FATAL_FAILURE(OpenPanelWithFirstCup("Pipe"));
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
  ASSERT_NO_FATAL_FAILURE(OpenPanelWithFirstCup("WaterBasin"));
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
