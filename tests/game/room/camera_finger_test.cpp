// Touches on the room's buttons stay with the buttons whichever finger makes them: the
// mouse is pointer 0, a touch screen numbers its fingers from 1.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/core/room_test_support.h"

namespace zelloran::testing {
namespace {

// Taps a room button with a chosen pointer id and checks that the button's panel opens while the
// camera probe reads the same as before. The test parameter is the id, and TapWith does the
// pressing.
class CameraFingerTest : public RoomSceneTest, public ::testing::WithParamInterface<int> {
 protected:
  // A failed assertion in here ends only this helper, and the test body carries on. Down and up
  // fall in separate steps, so the game sees a full press.
  void TapWith(int finger, const std::string& path) {
    engine::Vector2 at;
    ASSERT_TRUE(driver.TapPoint(driver.Find(path), at));
    const engine::Vector2 input = driver.ToInput(at);
    engine.input().PointerDown(finger, input);
    driver.Step();
    engine.input().PointerUp(finger, input);
    driver.Step();
  }
};

TEST_P(CameraFingerTest, ATapOnAButtonOpensItsPanelAndLeavesTheRoomAlone) {
  RoomServices::Install(nullptr);
  XmlManager::instance().SaveData("Room", "NeedTutorial", "False");
  EnterRoom(2);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  // Read before the tap too, so the equal reading afterwards means that nothing moved.
  ASSERT_EQ(Probe("camera"), "0 None");
  TapWith(GetParam(), "GameController/RoomFrame/Canvas/Buttons/Inventory");
  EXPECT_EQ(panels(), "UI_Inventory");
  EXPECT_EQ(Probe("camera"), "0 None") << "the room did not zoom behind the button";
}

INSTANTIATE_TEST_SUITE_P(Pointers, CameraFingerTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) {
                           return info.param == 0 ? std::string("Mouse")
                                                  : "Finger" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zelloran::testing
