// Each logic panel solved by taps alone in the logic test room: the items are picked up in
// the room, put in use on the inventory screen (opened over the panel where the panel takes
// several), and the panel's widgets are tapped. The covered coin must show while the solved
// panel is still open, and the panel must close itself 1.5 s later.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "game/room/DeviceObjectComponents.h"
#include "tests/game/core/room_test_support.h"
#include "tests/game/puzzles/logic_test_support.h"

namespace zelloran::testing {
namespace {

class LogicDriverTest : public RoomPlayTest {
 protected:
  void SetUp() override {
    RoomPlayTest::SetUp();
    RegisterDeviceObjectComponents(engine::ComponentRegistry::instance());
    MakeLogicContent(dir / "content", true);
    UseContent(dir / "content");
    UseGameServices();
    EnterAndZoomIn(1);
  }

  // Takes the room's item objects in order, letting each acquire display go.
  void PickUp(std::initializer_list<const char*> objects) {
    for (const char* name : objects) {
      Tap(kBg + name);
      ASSERT_FALSE(Active(kBg + name)) << name;
      ASSERT_TRUE(driver.Wait(2.5));
    }
  }

  // Taps the host; its panel opens and its pop-in ends.
  void OpenPanel(const std::string& host, const std::string& kind) {
    Tap(kBg + host);
    ASSERT_EQ(Probe("puzzle"), kind + " Play");
    ASSERT_TRUE(driver.Wait(0.2));
  }

  // The covered coin shows under the still open panel, which closes 1.5 s after success.
  void ExpectSolved(const std::string& host, const std::string& kind) {
    const std::string prize = kBg + host.substr(0, host.size() - 4) + "Prize";
    EXPECT_EQ(Probe("puzzle"), kind + " Success");
    EXPECT_TRUE(Active(prize));
    EXPECT_TRUE(Active(kPuzzles + kind));
    ASSERT_TRUE(driver.Wait(1.3));
    EXPECT_TRUE(Active(kPuzzles + kind));
    ASSERT_TRUE(driver.Wait(0.3));
    EXPECT_FALSE(Active(kPuzzles + kind));
    EXPECT_EQ(Probe("puzzle"), "none");
    // The solved host takes no more taps; the coin is there to be taken.
    Tap(prize);
    EXPECT_NE(Probe("inventory").find("item_coin"), std::string::npos);
  }
};

TEST_F(LogicDriverTest, TheGuessingLockOpensAfterAWrongGuess) {
  const std::string body = kPuzzles + "Puzzle_BaseBall/Body/";
  OpenPanel("SafeHost", "Puzzle_BaseBall");
  // 2103 is the answer: 1000 has the 0 in place and the 1 elsewhere.
  Tap(body + "Wheels/Wheel_0");
  Tap(body + "Keys/Ok");
  EXPECT_TRUE(Active(body + "Lamps/Strike_0"));
  EXPECT_FALSE(Active(body + "Lamps/Strike_1"));
  EXPECT_TRUE(Active(body + "Lamps/Ball_0"));
  EXPECT_FALSE(Active(body + "Lamps/Ball_1"));
  EXPECT_EQ(Probe("puzzle"), "Puzzle_BaseBall Play");
  Tap(body + "Wheels/Wheel_0");
  EXPECT_FALSE(Active(body + "Lamps/Strike_0")) << "a turn puts the lamps out";
  EXPECT_FALSE(Active(body + "Lamps/Ball_0"));
  Tap(body + "Wheels/Wheel_1");
  Tap(body + "Wheels/Wheel_3");
  Tap(body + "Wheels/Wheel_3");
  Tap(body + "Wheels/Wheel_3");
  Tap(body + "Keys/Ok");
  ExpectSolved("SafeHost", "Puzzle_BaseBall");
}

TEST_F(LogicDriverTest, TheClockTakesItsTilesFromTheInventoryScreenOverThePanel) {
  PickUp({"Tile12", "Tile3", "Tile6", "Tile9"});
  ASSERT_EQ(Probe("inventory"), "item_num_12,item_num_03,item_num_06,item_num_09");
  OpenPanel("ClockHost", "Puzzle_ClockNumber");
  for (int place = 0; place < 4; ++place) {
    UseFirstItem();
    EXPECT_EQ(Probe("puzzle"), "Puzzle_ClockNumber Play") << "the panel stays open";
    Tap(kPuzzles + "Puzzle_ClockNumber/Body/Places/Place_" + std::to_string(place));
  }
  EXPECT_EQ(Probe("inventory"), "");
  ExpectSolved("ClockHost", "Puzzle_ClockNumber");
}

TEST_F(LogicDriverTest, TheIronRackLightsUpWithTheFiveIronsInOrder) {
  PickUp({"RedIron", "YellowIron", "BlueIron", "BlackIron", "GreenIron"});
  OpenPanel("IronHost", "Puzzle_Iron");
  const std::string places = kPuzzles + "Puzzle_Iron/Body/Places/Place_";
  // Held in the order picked: red, yellow, blue, black, green.
  for (int place : {4, 0, 2, 1, 3}) {
    EXPECT_FALSE(Active(kPuzzles + "Puzzle_Iron/Body/Light"));
    UseFirstItem();
    Tap(places + std::to_string(place));
  }
  EXPECT_TRUE(Active(kPuzzles + "Puzzle_Iron/Body/Light"));
  ExpectSolved("IronHost", "Puzzle_Iron");
}

TEST_F(LogicDriverTest, TheCardReaderTakesTheKeyCard) {
  PickUp({"KeyCard"});
  UseFirstItem();
  ASSERT_EQ(Probe("using-item"), "item_keycard");
  OpenPanel("CardHost", "Puzzle_Card");
  Tap(kPuzzles + "Puzzle_Card/Body/Slot");
  EXPECT_TRUE(Active(kPuzzles + "Puzzle_Card/Body/Card"));
  EXPECT_EQ(Probe("inventory"), "");
  ExpectSolved("CardHost", "Puzzle_Card");
}

TEST_F(LogicDriverTest, TheKeyHoleOpensWithTheMagnifierAndThenTheWire) {
  PickUp({"Magnifier", "Wire"});
  UseFirstItem();
  OpenPanel("DoorHost", "Puzzle_Door");
  const std::string hole = kPuzzles + "Puzzle_Door/Body/KeyHole";
  Tap(hole);
  EXPECT_TRUE(Active(kPuzzles + "Puzzle_Door/Body/Magnifier"));
  EXPECT_EQ(Probe("inventory"), "item_wire");
  UseFirstItem();
  Tap(hole);
  EXPECT_EQ(Probe("puzzle"), "Puzzle_Door Effect");
  ASSERT_TRUE(driver.Back());
  EXPECT_TRUE(Active(kPuzzles + "Puzzle_Door")) << "the back key waits for the effect";
  ASSERT_TRUE(driver.WaitUntil("puzzle", "Puzzle_Door Success", 1.6));
  EXPECT_EQ(Probe("inventory"), "item_wire");
  ExpectSolved("DoorHost", "Puzzle_Door");
}

}  // namespace
}  // namespace zelloran::testing
