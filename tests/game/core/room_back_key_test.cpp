// The back key in a room and the in-room buttons: the key only acts while the room is in
// play, closes the newest panel first, opens the pause menu when none is shown, and keeps
// working while the game is paused; the buttons reach the UI hub by message name.
#include <algorithm>

#include "room_test_support.h"

namespace zelloran::testing {
namespace {

class RoomBackKeyTest : public RoomSceneTest {
 protected:
  bool Shown(const char* panel) { return Frame(std::string("Canvas/") + panel)->activeSelf(); }
  // Lets a panel's pop-in finish, so that it can be closed.
  void PopIn() { driver.Wait(0.2); }
  size_t Clicks() {
    const std::vector<std::string> shots = backend.recordingAudio().oneShots();
    return static_cast<size_t>(std::count(shots.begin(), shots.end(), "ui_click"));
  }
};

TEST_F(RoomBackKeyTest, DoesNothingDuringTitleStoryOrClear) {
  const GameState states[] = {GameState::Stage, GameState::Story, GameState::Clear};
  for (GameState s : states) {
    SCOPED_TRACE(GameStateName(s));
    EnterRoom(2);
    if (s == GameState::Clear) {
      ASSERT_TRUE(RunUntilState(GameState::Play));
      controller().ChangeGameState(GameState::Clear);
    } else {
      ASSERT_TRUE(RunUntilState(s));
    }
    driver.Back();
    PopIn();
    EXPECT_EQ(state(), GameStateName(s));
    EXPECT_EQ(panels(), "");
    EXPECT_FALSE(Shown("PausePanel"));
  }
}

TEST_F(RoomBackKeyTest, ClosesTheNewestPanelThenTheOtherThenOpensThePauseMenu) {
  EnterRoom(2);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  hub().ClickInventoryButton();
  PopIn();
  hub().ClickHintButton();
  PopIn();
  EXPECT_EQ(panels(), "UI_Inventory,UI_Hint");

  driver.Back();
  EXPECT_FALSE(Shown("HintPanel"));
  EXPECT_TRUE(Shown("InventoryPanel"));
  EXPECT_EQ(panels(), "UI_Inventory");

  driver.Back();
  EXPECT_FALSE(Shown("InventoryPanel"));
  EXPECT_EQ(panels(), "");
  EXPECT_FALSE(Shown("PausePanel"));

  const size_t clicksBefore = Clicks();
  driver.Back();
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_EQ(panels(), "UI_Setting");
  EXPECT_EQ(Clicks(), clicksBefore + 1);
  EXPECT_EQ(state(), "Play");
}

TEST_F(RoomBackKeyTest, KeepsWorkingWhileThePauseIsOn) {
  EnterRoom(2);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  GameController::pause(true);
  ASSERT_EQ(engine::Time::timeScale(), 0);

  driver.Back();
  EXPECT_TRUE(Shown("PausePanel"));
  PopIn();  // on real time, which runs on while the game's clock stands still
  driver.Back();
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(panels(), "");
  // The pause menu's pause ends with the menu.
  EXPECT_FALSE(GameController::pause());
}

TEST_F(RoomBackKeyTest, ALaterPlayStartsAWatcherAgain) {
  EnterRoom(2);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  controller().ChangeGameState(GameState::Story);
  driver.Step();  // the watcher sees the state and ends
  controller().ChangeGameState(GameState::Play);
  driver.Back();
  EXPECT_TRUE(Shown("PausePanel"));
}

struct ButtonCase {
  const char* button;
  const char* panel;
  const char* panelClass;
};

TEST_F(RoomBackKeyTest, InRoomButtonsOpenTheirPanelsWithAClick) {
  EnterRoom(2);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  const ButtonCase cases[] = {{"Inventory", "InventoryPanel", "UI_Inventory"},
                              {"Hint", "HintPanel", "UI_Hint"},
                              {"Pause", "PausePanel", "UI_Setting"}};
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.button);
    const size_t clicksBefore = Clicks();
    ASSERT_TRUE(driver.Tap(std::string("GameController/RoomFrame/Canvas/Buttons/") + c.button));
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_EQ(panels(), c.panelClass);
    EXPECT_GE(Clicks(), clicksBefore + 1);
    // Its own close button closes it again.
    PopIn();
    ASSERT_TRUE(
        driver.Tap(std::string("GameController/RoomFrame/Canvas/") + c.panel + "/Body/Close"));
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_EQ(panels(), "");
  }
}

}  // namespace
}  // namespace zelloran::testing
