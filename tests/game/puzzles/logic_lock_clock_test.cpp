// The guessing lock and the clock, on their prefab panels: the lamp counts of a guess, the
// lamps and wheels over turns and reopening, the clock's joined answer, its wrong fourth
// tile, taking tiles back and what a tap does with no tile in use.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/puzzles/Puzzle_BaseBall.h"
#include "game/puzzles/Puzzle_ClockNumber.h"
#include "game/room/UI_View_Managaer.h"
#include "tests/game/puzzles/logic_panel_support.h"

namespace zelloran::testing {
namespace {

using PuzzleState = Puzzle::PuzzleState;

class GuessingLockTest : public LogicPanelTest {
 protected:
  // The answer of "SafeHost" in the test room is 2103.
  Puzzle_BaseBall* OpenLock(const std::string& hostName = "SafeHost") {
    lock = Open<Puzzle_BaseBall>("Puzzle_BaseBall", hostName);
    return lock;
  }

  // Turns each wheel from where it stands to the digit of `digits` at its place (at most
  // once round, so a lock that refuses turns fails the test rather than hanging it).
  void Dial(const std::string& digits) {
    for (size_t i = 0; i < 4; ++i)
      for (int turns = 0; turns < 10 && lock->inputNumbers[i] != digits[i] - '0'; ++turns)
        lock->ClickNumberButton(static_cast<int>(i));
  }

  // How many lamps of the row are lit, and whether they are the first ones.
  static int LitLamps(const std::vector<engine::Image*>& lamps, bool& inOrder) {
    int lit = 0;
    for (const engine::Image* lamp : lamps) lit += Shown(lamp) ? 1 : 0;
    inOrder = true;
    for (int k = 0; k < lit; ++k) inOrder = inOrder && Shown(lamps[static_cast<size_t>(k)]);
    return lit;
  }

  Puzzle_BaseBall* lock = nullptr;
};

struct GuessCase {
  const char* answer;
  const char* wheels;
  int strikes;
  int balls;
};

TEST_F(GuessingLockTest, LampsCountStrikesAndBallsOfTheGuess) {
  const GuessCase cases[] = {
      {"1234", "1243", 2, 2},  // two in place, two swapped
      {"1123", "1000", 1, 1},  // the second 1 of the answer is met by the strike wheel
      {"1234", "5678", 0, 0}, {"1234", "4321", 0, 4}, {"2222", "2000", 1, 3},
      {"1123", "3211", 0, 4}, {"1122", "1111", 2, 0}, {"0907", "0907", 4, 0},
  };
  for (const GuessCase& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + " guessed " + c.wheels);
    OpenLock();
    for (size_t i = 0; i < 4; ++i) lock->solutionNumbers[i] = c.answer[i] - '0';
    Dial(c.wheels);
    ForgetSounds();
    lock->ClickOkButton();

    bool strikesFirst = false, ballsFirst = false;
    EXPECT_EQ(LitLamps(lock->strikeLight_images, strikesFirst), c.strikes);
    EXPECT_EQ(LitLamps(lock->ballLight_images, ballsFirst), c.balls);
    EXPECT_TRUE(strikesFirst && ballsFirst) << "lamps light in order from the first";
    EXPECT_EQ(lock->onStrikeLight, c.strikes);
    EXPECT_EQ(lock->onBallLight, c.balls);
    const bool solved = c.strikes == 4;
    EXPECT_EQ(lock->puzzleState(), solved ? PuzzleState::Success : PuzzleState::Play);
    EXPECT_EQ(host->successCalls, solved ? 1 : 0);
    EXPECT_EQ(Played(lock->success_audioClip), solved ? 1 : 0);
    EXPECT_EQ(Played(lock->fail_audioClip), solved ? 0 : 1);
  }
}

TEST_F(GuessingLockTest, FirstOpeningReadsTheAnswerAndTheRightGuessOpensIt) {
  OpenLock();
  EXPECT_EQ(lock->solution, "2103");
  EXPECT_EQ(lock->solutionNumbers, (std::array<int, 4>{2, 1, 0, 3}));
  Dial("2103");
  EXPECT_EQ(Played(lock->btn_audioClip), 6);
  EXPECT_EQ(host->successCalls, 0) << "only OK checks the wheels";
  lock->ClickOkButton();
  EXPECT_EQ(host->successCalls, 1);
  EXPECT_TRUE(host->panelShownAtSuccess);
  EXPECT_EQ(Played(lock->success_audioClip), 1);

  // Solved: the wheels and OK refuse taps, the lamps stay, and the panel closes itself.
  lock->ClickNumberButton(0);
  lock->ClickOkButton();
  EXPECT_EQ(lock->inputNumbers[0], 2);
  EXPECT_EQ(lock->onStrikeLight, 4);
  EXPECT_EQ(host->successCalls, 1);
  Seconds(1.55);
  EXPECT_FALSE(Shown(lock));
}

TEST_F(GuessingLockTest, LampsGoOutAtTheNextTurnAndTheWheelsOutlastClosing) {
  OpenLock();
  Dial("2013");
  lock->ClickOkButton();
  ASSERT_EQ(lock->onStrikeLight + lock->onBallLight, 4);
  ASSERT_EQ(lock->onStrikeLight, 2);

  lock->Close();
  ASSERT_FALSE(Shown(lock));
  lock->Show();
  EXPECT_EQ(lock->inputNumbers, (std::array<int, 4>{2, 0, 1, 3}));
  EXPECT_EQ(lock->number_images[3]->sprite, lock->number_sprites[3]);
  EXPECT_EQ(lock->onStrikeLight, 2) << "reopening leaves the verdict on";
  EXPECT_TRUE(Shown(lock->strikeLight_images[1]));

  ForgetSounds();
  lock->ClickNumberButton(3);
  EXPECT_EQ(lock->onStrikeLight + lock->onBallLight, 0);
  for (const engine::Image* lamp : lock->strikeLight_images) EXPECT_FALSE(Shown(lamp));
  for (const engine::Image* lamp : lock->ballLight_images) EXPECT_FALSE(Shown(lamp));
  EXPECT_EQ(lock->inputNumbers[3], 4);
  EXPECT_EQ(lock->number_images[3]->sprite, lock->number_sprites[4]);
  EXPECT_EQ(Played(lock->btn_audioClip), 1);

  // Ten turns bring a wheel round to the face it started from.
  for (int k = 0; k < 10; ++k) lock->ClickNumberButton(0);
  EXPECT_EQ(lock->inputNumbers[0], 2);
  EXPECT_EQ(lock->number_images[0]->sprite, lock->number_sprites[2]);
}

TEST_F(GuessingLockTest, WithoutAnAnswerNoGuessOpensIt) {
  OpenLock("OtherSafe");
  ASSERT_EQ(lock->solution, "");
  lock->ClickOkButton();
  EXPECT_EQ(lock->onStrikeLight + lock->onBallLight, 0);
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);
  EXPECT_EQ(Played(lock->fail_audioClip), 1);
  EXPECT_EQ(host->successCalls, 0);
}

class ClockTest : public LogicPanelTest {
 protected:
  // The answer of "ClockHost" in the test room is 12369.
  void SetUp() override {
    LogicPanelTest::SetUp();
    clock = Open<Puzzle_ClockNumber>("Puzzle_ClockNumber", "ClockHost");
    ASSERT_NE(clock, nullptr);
  }

  // Uses the tile and taps the place.
  void Put(int number, int point) {
    Use(Puzzle_ClockNumber::TileItemName(number));
    clock->ClickNumberButton(point);
  }

  bool PlaceShows(int point, int number) {
    const engine::Image* image = clock->clockNumberButton_images[static_cast<size_t>(point)];
    return clock->b_isEquips[static_cast<size_t>(point)] &&
           clock->equipNumbers[static_cast<size_t>(point)] == number &&
           image->sprite == clock->clockNumber_sprites[static_cast<size_t>(number - 1)] &&
           image->color == engine::Color::white();
  }

  bool PlaceEmpty(int point) {
    return !clock->b_isEquips[static_cast<size_t>(point)] &&
           clock->equipNumbers[static_cast<size_t>(point)] == 0 &&
           clock->clockNumberButton_images[static_cast<size_t>(point)]->color.a == 0;
  }

  Puzzle_ClockNumber* clock = nullptr;
};

TEST_F(ClockTest, TilesTwelveThreeSixNineGiveTheJoinedAnswer) {
  ASSERT_EQ(clock->solution, "12369");
  Hold({"item_num_12", "item_num_03", "item_num_06", "item_num_09"});
  Put(12, 0);
  Put(3, 1);
  Put(6, 2);
  EXPECT_EQ(host->successCalls, 0);
  EXPECT_TRUE(OneShots().empty()) << "placing a tile makes no sound";
  Put(9, 3);

  constexpr int kPlaced[] = {12, 3, 6, 9};
  for (int point = 0; point < 4; ++point) EXPECT_TRUE(PlaceShows(point, kPlaced[point]));
  EXPECT_EQ(Held(), "");
  EXPECT_EQ(clock->puzzleState(), PuzzleState::Success);
  EXPECT_EQ(host->successCalls, 1);
  EXPECT_EQ(Played(clock->success_audioClip), 1);
  EXPECT_EQ(Played(clock->fail_audioClip), 0);

  // A solved clock keeps its tiles.
  clock->ClickNumberButton(1);
  EXPECT_TRUE(PlaceShows(1, 3));
  EXPECT_EQ(Held(), "");
}

TEST_F(ClockTest, AWrongFourthTileFailsAndLeavesAllFourTilesInPlace) {
  Hold({"item_magnifier", "item_num_12", "item_num_03", "item_num_06", "item_num_09"});
  Put(3, 0);
  Put(12, 1);
  Put(6, 2);
  ASSERT_EQ(Played(clock->fail_audioClip), 0);
  Put(9, 3);

  EXPECT_EQ(Played(clock->fail_audioClip), 1);
  EXPECT_EQ(clock->puzzleState(), PuzzleState::Play);
  EXPECT_EQ(host->successCalls, 0);
  EXPECT_TRUE(PlaceShows(0, 3) && PlaceShows(1, 12) && PlaceShows(2, 6) && PlaceShows(3, 9));
  EXPECT_EQ(Held(), "item_magnifier");

  // Taking tiles back fills the lowest free slots, without the acquire display and without
  // checking the clock again.
  ForgetSounds();
  clock->ClickNumberButton(2);
  EXPECT_TRUE(PlaceEmpty(2));
  EXPECT_EQ(Held(), "item_magnifier,item_num_06");
  clock->ClickNumberButton(0);
  EXPECT_TRUE(PlaceEmpty(0));
  EXPECT_EQ(Held(), "item_magnifier,item_num_06,item_num_03");
  EXPECT_TRUE(services.shown.empty());
  EXPECT_TRUE(OneShots().empty());

  // Set right, the same clock opens.
  clock->ClickNumberButton(1);
  Put(12, 0);
  Put(3, 1);
  EXPECT_EQ(host->successCalls, 0);
  Put(6, 2);
  EXPECT_EQ(host->successCalls, 1);
}

TEST_F(ClockTest, AnEmptyPlaceIgnoresAnItemThatIsNoTile) {
  Hold({"item_magnifier", "item_num_06"});
  Use("item_magnifier");
  clock->ClickNumberButton(0);
  EXPECT_TRUE(PlaceEmpty(0));
  EXPECT_EQ(Held(), "item_magnifier,item_num_06");
  EXPECT_EQ(InUse(), "item_magnifier");
  EXPECT_TRUE(OneShots().empty());

  // A tile held but not in use stays in the inventory too.
  clock->ClickNumberButton(1);
  EXPECT_TRUE(PlaceEmpty(1));
  EXPECT_EQ(Held(), "item_magnifier,item_num_06");
}

TEST_F(ClockTest, AFullInventoryLeavesTheTileOnItsPlace) {
  Hold({"item_num_12", "item_num_03"});
  Put(12, 0);
  Put(3, 1);
  while (Inventory::instance().CheckExistEmptySlot()) Hold({"item_coin"});

  clock->ClickNumberButton(1);
  EXPECT_TRUE(PlaceShows(1, 3));
  EXPECT_FALSE(Inventory::instance().ExistItem("item_num_03"));

  Inventory::instance().RemoveItem("item_coin");
  clock->ClickNumberButton(1);
  EXPECT_TRUE(PlaceEmpty(1));
  EXPECT_EQ(Inventory::instance().GetItemName(Inventory::MAX_SLOT_COUNT - 1), "item_num_03");
}

TEST_F(ClockTest, PlacesTakeNoTapOnceClosedOrDuringThePopInOfAnotherOpening) {
  Hold({"item_num_12"});
  clock->Close();
  Use("item_num_12");
  clock->ClickNumberButton(0);
  EXPECT_TRUE(PlaceEmpty(0)) << "a closed clock is not playing";
  EXPECT_EQ(Held(), "item_num_12");

  // Reopened, it takes the tile even before its pop-in is over.
  clock->Show();
  clock->ClickNumberButton(0);
  EXPECT_TRUE(PlaceShows(0, 12));
  UI_View_Managaer::CloseShowingUI();
  EXPECT_TRUE(Shown(clock)) << "the back key waits for the pop-in";
}

}  // namespace
}  // namespace zelloran::testing
