// A close-up picture in a room (room 3's sampler, room 12's torn picture) is a panel: a
// double tap on the object that opens it, or on the picture, cannot open and close it in
// one go, since a panel does not close during its pop-in.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/core/room_test_support.h"

namespace zelloran::testing {
namespace {

struct CloseUpCase {
  int room;
  const char* popup;
};

class CloseUpTest : public RoomSceneTest, public ::testing::WithParamInterface<CloseUpCase> {};

TEST_P(CloseUpTest, ATapDuringItsPopInLeavesItOpenALaterOneClosesIt) {
  EnterRoom(GetParam().room);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  engine::GameObject* popup = driver.Find(std::string("GameController/Popups/") + GetParam().popup);
  ASSERT_NE(popup, nullptr);
  popup->SetActive(true);
  driver.Step();
  const std::string path = std::string("GameController/Popups/") + GetParam().popup;
  ASSERT_TRUE(driver.Tap(path + "/Picture/Close"));
  EXPECT_TRUE(popup->activeSelf()) << "the second tap of a double tap";
  driver.Wait(0.2);
  ASSERT_TRUE(driver.Tap(path + "/Picture/Close"));
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(panels(), "");
}

INSTANTIATE_TEST_SUITE_P(Rooms, CloseUpTest,
                         ::testing::Values(CloseUpCase{3, "Hope_text_Popup"},
                                           CloseUpCase{12, "RipPicture_Popup"}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room); });

}  // namespace
}  // namespace zelloran::testing
