// The puzzle panel protocol on a small keypad: opening into Play, the answer read by room,
// kind and object name, input and closing refused while an effect runs, and success told
// to the room object at once while the panel closes itself 1.5 s later.
#include <gtest/gtest.h>

#include <string>

#include "game/puzzles/Puzzle.h"
#include "game/puzzles/PuzzleProbe.h"
#include "game/room/UI_View_Managaer.h"
#include "tests/game/puzzles/PuzzleTestSupport.h"

namespace zelloran::testing {
namespace {

using PuzzleState = Puzzle::PuzzleState;

// Input and closing follow different rules: a digit counts as soon as Play begins, while the back
// key also has to wait for the pop-in. Two frames stay inside the pop-in and 0.2 s outlast it, so
// the same CloseShowingUI call is tried on both sides.
TEST_F(PuzzleTest, ShowOpensInPlayAcceptsInputAtOnceButRefusesBackDuringPopIn) {
  EnterRoom(1);
  EXPECT_EQ(keypad->puzzleState(), PuzzleState::None);
  EXPECT_EQ(PuzzleProbe(), "none");
  ForgetSounds();

  keypad->Show();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(keypad->puzzleState(), PuzzleState::Play);
  EXPECT_EQ(PuzzleProbe(), "Puzzle_TestKeypad Play");
  EXPECT_EQ(Count(OneShots(), "panel_open"), 1);

  Frames(2);
  ASSERT_FALSE(keypad->CanPossibleClose());
  keypad->ClickNumberButton(7);
  EXPECT_EQ(keypad->inputValue, "7");
  UI_View_Managaer::CloseShowingUI();
  EXPECT_TRUE(PanelShown());

  Seconds(0.2);
  ForgetSounds();
  UI_View_Managaer::CloseShowingUI();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(keypad->puzzleState(), PuzzleState::None);
  EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
  EXPECT_EQ(PuzzleProbe(), "none");
  // Leaving a puzzle is silent, unlike the other panels.
  EXPECT_EQ(Count(OneShots(), "ui_click"), 0);
}

TEST_F(PuzzleTest, ReopeningClearsTheAbandonedInputAndReplaysThePopIn) {
  EnterRoom(1);
  keypad->Show();
  Seconds(0.2);
  // Two digits of a four-digit answer start no check, so the state is still Play and Close is
  // obeyed.
  Type("13");
  ASSERT_EQ(ShownDigits(), 2);
  keypad->Close();
  ASSERT_FALSE(PanelShown());

  keypad->Show();
  EXPECT_EQ(keypad->inputValue, "");
  EXPECT_EQ(ShownDigits(), 0);
  EXPECT_EQ(keypad->puzzleState(), PuzzleState::Play);
  EXPECT_FALSE(keypad->CanPossibleClose());
  EXPECT_EQ(keypad->solution, "1357");
}

struct SolutionCase {
  int room;
  const char* objectName;
  const char* puzzleType;
  const char* solution;
};

// LoadData takes the kind as text, so this keypad can ask for the answers of Puzzle_DoorLock.
// DoorLock in room 1 gives 1357 and in room 2 gives 2468; changing the object name, the kind or
// the room to one without a row gives an empty answer.
TEST_F(PuzzleTest, SolutionIsReadByRoomKindAndObjectName) {
  const SolutionCase cases[] = {
      {1, "DoorLock", "Puzzle_DoorLock", "1357"}, {2, "DoorLock", "Puzzle_DoorLock", "2468"},
      {1, "CabinetLock", "Puzzle_DoorLock", ""},  {1, "DoorLock", "Puzzle_Locker_01", ""},
      {3, "DoorLock", "Puzzle_DoorLock", ""},
  };
  for (const SolutionCase& c : cases) {
    SCOPED_TRACE(std::string(RoomElementName(c.room)) + " " + c.puzzleType + " " + c.objectName);
    EnterRoom(c.room, c.objectName);
    ASSERT_EQ(keypad->connectedObj_puzzle, lockObject);
    // With this mark in place, an empty result proves that LoadData overwrote the field and did
    // not just leave it empty.
    keypad->solution = "unset";
    keypad->LoadData(c.puzzleType);
    EXPECT_EQ(keypad->solution, c.solution);
  }
}

TEST_F(PuzzleTest, FirstOpeningLoadsTheAnswerBeforeTheFirstTouch) {
  EnterRoom(2);
  EXPECT_EQ(keypad->solution, "");
  // No frame runs between Show and the check, so the answer must be loaded inside Show itself.
  keypad->Show();
  EXPECT_EQ(keypad->solution, "2468");
}

struct CheckCase {
  const char* solution;
  const char* input;
  bool right;
};

// Sets both fields directly, without opening the panel or typing, so the comparison is tested
// alone. 135 and 13570 fail on length: a matching beginning is not enough.
TEST_F(PuzzleTest, LockCheckIsAnExactCaseSensitiveComparison) {
  EnterRoom(1);
  const CheckCase cases[] = {
      {"1357", "1357", true},   {"1357", "1356", false}, {"1357", "135", false},
      {"1357", "13570", false}, {"AbCD", "ABCD", false}, {"AbCD", "AbCD", true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::string(c.solution) + " vs " + c.input);
    keypad->solution = c.solution;
    keypad->inputValue = c.input;
    EXPECT_EQ(keypad->CheckSolution(), c.right);
  }
}

TEST_F(PuzzleTest, WrongAnswerEffectRefusesInputAndBackThenReturnsToPlay) {
  EnterRoom(1);
  keypad->Show();
  Seconds(0.2);
  ForgetSounds();
  Type("1358");
  ASSERT_EQ(keypad->puzzleState(), PuzzleState::Effect);
  EXPECT_EQ(PuzzleProbe(), "Puzzle_TestKeypad Effect");

  // This wait ends inside the check, so the wrong sound has not played yet: it comes with the
  // verdict, not with the last digit. The later wait of kCheckDuration starts 0.2 s in and so runs
  // past the end of the effect.
  Seconds(0.2);
  keypad->ClickNumberButton(9);
  EXPECT_EQ(keypad->inputValue, "1358");
  UI_View_Managaer::CloseShowingUI();
  keypad->Close();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(keypad->puzzleState(), PuzzleState::Effect);
  EXPECT_EQ(Count(OneShots(), "wrong"), 0);

  Seconds(Puzzle_TestKeypad::kCheckDuration);
  EXPECT_EQ(keypad->puzzleState(), PuzzleState::Play);
  EXPECT_EQ(Count(OneShots(), "wrong"), 1);
  EXPECT_EQ(keypad->inputValue, "");
  EXPECT_EQ(ShownDigits(), 0);
  EXPECT_EQ(lockObject->successCalls, 0);

  UI_View_Managaer::CloseShowingUI();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(keypad->puzzleState(), PuzzleState::None);
}

TEST_F(PuzzleTest, SuccessReachesTheObjectAtOnceAndThePanelClosesItself1500msLater) {
  EnterRoom(1);
  keypad->Show();
  Seconds(0.2);
  ForgetSounds();
  Type("1357");
  Seconds(Puzzle_TestKeypad::kCheckDuration);
  ASSERT_EQ(keypad->puzzleState(), PuzzleState::Success);
  const double solvedAt = engine->time();

  EXPECT_EQ(lockObject->successCalls, 1);
  EXPECT_TRUE(lockObject->panelShownAtSuccess);
  EXPECT_TRUE(lockObject->openedDoor->activeSelf());
  EXPECT_EQ(Count(OneShots(), "success"), 1);
  EXPECT_EQ(PuzzleProbe(), "Puzzle_TestKeypad Success");

  // Success refuses taps, the back key and Close alike, which leaves the closing to the panel's
  // own timer.
  keypad->ClickNumberButton(1);
  UI_View_Managaer::CloseShowingUI();
  keypad->Close();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(keypad->inputValue, "1357");

  // The closing is bracketed: the panel still shows after 1.4 s and is gone after 1.4 + 0.15 =
  // 1.55 s.
  Seconds(1.4);
  EXPECT_TRUE(PanelShown());
  Seconds(0.15);
  EXPECT_FALSE(PanelShown());
  EXPECT_NEAR(engine->time() - solvedAt, 1.5, 0.1);
  EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
  EXPECT_EQ(PuzzleProbe(), "none");
  // Closing by the timer keeps Success, whereas Close returns the state to None.
  EXPECT_EQ(keypad->puzzleState(), PuzzleState::Success);
  EXPECT_EQ(lockObject->successCalls, 1);
  EXPECT_EQ(Count(OneShots(), "ui_click"), 0);
}

// DelayClose skips the conditions that Close obeys: it hides the panel although the pop-in has
// just begun, even in Effect and Success, and leaves the state as it was.
TEST_F(PuzzleTest, DelayCloseHidesThePanelInAnyState) {
  for (PuzzleState state : {PuzzleState::Play, PuzzleState::Effect, PuzzleState::Success}) {
    SCOPED_TRACE(std::string(PuzzleStateName(state)));
    EnterRoom(1);
    keypad->Show();
    keypad->ChangePuzzleState(state);
    keypad->DelayClose();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
    EXPECT_EQ(keypad->puzzleState(), state);
  }
}

TEST_F(PuzzleTest, ProbeNamesThePuzzleNearestTheTopOfThePanelList) {
  EnterRoom(1);
  keypad->Show();
  Seconds(0.2);
  auto* other = AddBox(keypad->gameObject()->parent(), "OtherPanel", {800, 600});
  // The box is inactive while it is filled, so its UI component is first enabled with Body already
  // in place.
  other->SetActive(false);
  other->AddComponent<UI>();
  AddBox(other, "Body", {400, 300});
  other->SetActive(true);
  ASSERT_EQ(UI_View_Managaer::list().size(), 2u);
  // A plain UI is no puzzle, so the probe must name the keypad and not the panel opened last.
  EXPECT_EQ(PuzzleProbe(), "Puzzle_TestKeypad Play");
}

}  // namespace
}  // namespace zelloran::testing
