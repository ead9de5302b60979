// The wheel locks on their prefabs (number and letter wheels): turning wraps round, every
// turn checks the combination and a right one opens the lock on that very turn; and, for
// every lock kind, the close button and the back key leave a panel alone while its answer
// runs or once it is solved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/puzzles/Puzzle_DoorLock.h"
#include "game/puzzles/Puzzle_Locker_01.h"
#include "game/puzzles/Puzzle_Locker_02.h"
#include "game/puzzles/Puzzle_Locker_03.h"
#include "game/puzzles/Puzzle_Locker_ChangeButton.h"
#include "game/room/UI_View_Managaer.h"
#include "tests/game/puzzles/lock_test_support.h"

namespace zelloran::testing {
namespace {

using PuzzleState = Puzzle::PuzzleState;
using Type = Puzzle_Locker_ChangeButton::Type;

// One wheel prefab and what the tests expect of it. `faces` is both the length of `input_sprites`
// and the turns in a full circle; `first` is the character of the opening face, so n turns from
// there give `first` + n, as 'A' + 6 is 'G'.
struct WheelKind {
  const char* prefab;
  Type type;
  int faces;
  char first;
};

// The order matters: the answers in TheLockOpensOnTheTurnThatCompletesTheAnswer are matched by
// index, and the all-zero test takes entry 0 as the number lock.
const WheelKind kWheelKinds[] = {
    {"Puzzle_Locker_ChangeButton_Number", Type::number, 10, '0'},
    {"Puzzle_Locker_ChangeButton_Letter", Type::engilsh, 26, 'A'},
};

class LockWheelTest : public LockPanelTest {
 protected:
  Puzzle_Locker_ChangeButton* EnterWheels(const WheelKind& kind) {
    auto* lock = EnterLock<Puzzle_Locker_ChangeButton>(kind.prefab, "Safe2");
    EXPECT_NE(lock, nullptr);
    if (lock) {
      EXPECT_EQ(lock->inputType, kind.type);
    }
    return lock;
  }

  // Picks the click handler by `inputType`, so one test body can drive both prefabs. Each call
  // moves the wheel one face on.
  static void Turn(Puzzle_Locker_ChangeButton* lock, int wheel) {
    if (lock->inputType == Type::number)
      lock->ClickNumberButton(wheel);
    else
      lock->ClickEnglishButton(wheel);
  }

  std::string Wheel(int index) const { return "Body/Wheels/Wheel_" + std::to_string(index); }
};

TEST_F(LockWheelTest, AWheelShowsEachFaceInTurnAndWrapsToItsFirst) {
  for (const WheelKind& kind : kWheelKinds) {
    SCOPED_TRACE(kind.prefab);
    auto* lock = EnterWheels(kind);
    Open(lock);
    // An answer no single wheel reaches, so only the turning shows.
    lock->solution = std::string(4, static_cast<char>(kind.first + 1));
    ASSERT_EQ(static_cast<int>(lock->input_sprites.size()), kind.faces);
    // The modulo is the wrap: on the number lock turn 9 shows sprite 9 and turn 10 shows 10 % 10 =
    // 0, the first face again.
    for (int turn = 1; turn <= kind.faces; ++turn) {
      Turn(lock, 1);
      EXPECT_EQ(SpriteOf(Wheel(1)), lock->input_sprites[turn % kind.faces]) << "turn " << turn;
      EXPECT_EQ(SpriteOf(Wheel(0)), lock->input_sprites[0]);
    }
    // The stored characters must wrap with the pictures, back to "0000" or "AAAA" and not on past
    // '9' or 'Z'.
    EXPECT_EQ(lock->inputValue, std::string(4, kind.first));
    EXPECT_EQ(Heard(lock->button_audioClip), kind.faces);
    EXPECT_EQ(Heard(lock->fail_audioClip), 0) << "a wrong combination says nothing";
    EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);

    // Opening again turns every wheel back to its first face.
    Turn(lock, 3);
    // Closing works here because Open has already waited out the pop-in.
    lock->Close();
    Open(lock);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SpriteOf(Wheel(i)), lock->input_sprites[0]) << i;
    Turn(lock, 3);
    // Checks that reopening reset the stored value as well as the pictures. Had the turn before
    // closing survived, the number lock would read "0002" here instead of "0001".
    EXPECT_EQ(lock->inputValue, std::string(3, kind.first) + static_cast<char>(kind.first + 1));
  }
}

TEST_F(LockWheelTest, TheLockOpensOnTheTurnThatCompletesTheAnswer) {
  const char* answers[] = {"4036", "GLOW"};
  for (int k = 0; k < 2; ++k) {
    const WheelKind& kind = kWheelKinds[k];
    SCOPED_TRACE(kind.prefab);
    auto* lock = EnterWheels(kind);
    Open(lock);
    const std::string answer = answers[k];
    lock->solution = answer;
    for (int wheel = 0; wheel < 4; ++wheel) {
      // Turns from the opening face to the wanted one, with the last wheel left one short: "4036"
      // stops at "4035", and "GLOW" at "GLOV". An answer ending in the first face would give -1
      // here and break the single turn below.
      int turns = answer[wheel] - kind.first;
      if (wheel == 3) --turns;
      for (int t = 0; t < turns; ++t) Turn(lock, wheel);
    }
    ASSERT_EQ(lock->puzzleState(), PuzzleState::Play);
    EXPECT_EQ(lockObject->successCalls, 0);
    ForgetSounds();

    Turn(lock, 3);
    EXPECT_EQ(lock->puzzleState(), PuzzleState::Success);
    EXPECT_EQ(lockObject->successCalls, 1);
    EXPECT_TRUE(lockObject->panelShownAtSuccess);
    EXPECT_EQ(SpriteOf("Body/Lock"), lock->unlock_sprite);
    EXPECT_TRUE(Shown("Body/Lock"));
    // The sounds were forgotten just before the last turn, so this list is that turn alone: its
    // click first, then the success sound.
    EXPECT_EQ(OneShots(), (std::vector<std::string>{lock->button_audioClip->name,
                                                    lock->success_audioClip->name}));
    // Solved, the wheels no longer turn.
    Turn(lock, 0);
    EXPECT_EQ(lock->inputValue, answer);
  }
}

TEST_F(LockWheelTest, AnAllZeroAnswerNeedsOneWheelTurnedFullCircle) {
  auto* lock = EnterWheels(kWheelKinds[0]);
  Open(lock);
  lock->solution = "0000";
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Play) << "right when opened, but unchecked";
  // Nine turns leave "0090"; the tenth brings wheel 2 back to '0', and the check made on that turn
  // finds the answer.
  for (int t = 0; t < 9; ++t) Turn(lock, 2);
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);
  Turn(lock, 2);
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Success);
  EXPECT_EQ(lockObject->successCalls, 1);
}

// One lock kind, given its answer and entering it from an open panel.
struct LockKind {
  const char* prefab;
  const char* answer;
  std::function<void(Puzzle*)> enterRight;
  // Whether the right answer runs an effect before success.
  bool effect;
};

// Sends each character as its value, "1357" as 1, 3, 5 and 7. Going by message needs no concrete
// lock type, just a handler of that name on the panel's object. The characters must be '0' to '9'.
void TypeDigits(Puzzle* p, const char* digits) {
  for (const char* c = digits; *c; ++c) p->gameObject()->SendMessage("ClickNumberButton", *c - '0');
}

TEST_F(LockWheelTest, CloseAndBackLeaveAPanelAloneWhileItsAnswerRunsAndOnceSolved) {
  // The wheel answers "1000" and "BAAA" lie one turn of wheel 0 from the opening faces, so a
  // single click solves them.
  const LockKind kinds[] = {
      {"Puzzle_DoorLock", "1357", [](Puzzle* p) { TypeDigits(p, "1357"); }, true},
      {"Puzzle_Locker_01", "1357", [](Puzzle* p) { TypeDigits(p, "1357"); }, true},
      {"Puzzle_Locker_02", "1357",
       [](Puzzle* p) {
         TypeDigits(p, "1357");
         p->gameObject()->SendMessage("ClickOkButton");
       },
       true},
      {"Puzzle_Locker_03", "1357", [](Puzzle* p) { TypeDigits(p, "1357"); }, true},
      {"Puzzle_Locker_ChangeButton_Number", "1000",
       [](Puzzle* p) { p->gameObject()->SendMessage("ClickNumberButton", 0); }, false},
      {"Puzzle_Locker_ChangeButton_Letter", "BAAA",
       [](Puzzle* p) { p->gameObject()->SendMessage("ClickEnglishButton", 0); }, false},
  };
  for (const LockKind& kind : kinds) {
    SCOPED_TRACE(kind.prefab);
    Puzzle* lock = EnterLock<Puzzle>(kind.prefab);
    ASSERT_NE(lock, nullptr);
    // While playing, the panel's close button leaves the puzzle.
    Open(lock);
    // Shows that this message does close a panel in play, so the refusals further down come from
    // the lock's state.
    panelObj->SendMessage("Close");
    ASSERT_FALSE(PanelShown());

    Open(lock);
    lock->solution = kind.answer;
    kind.enterRight(lock);
    // Kinds without an effect are already in Success when `enterRight` returns, so they have no
    // Effect state to test.
    if (kind.effect) {
      ASSERT_EQ(lock->puzzleState(), PuzzleState::Effect);
      UI_View_Managaer::CloseShowingUI();
      panelObj->SendMessage("Close");
      EXPECT_TRUE(PanelShown());
    }
    // At 0.02 s a frame this waits at most 2 s, so a lock that never succeeds fails the assertion
    // below instead of hanging the test.
    for (int frame = 0; frame < 100 && lock->puzzleState() != PuzzleState::Success; ++frame)
      Frames(1);
    ASSERT_EQ(lock->puzzleState(), PuzzleState::Success);
    ASSERT_EQ(lockObject->successCalls, 1);
    const double solvedAt = lockObject->successTime;
    UI_View_Managaer::CloseShowingUI();
    panelObj->SendMessage("Close");
    EXPECT_TRUE(PanelShown());
    // A refused close must also leave the panel registered as the one showing.
    EXPECT_EQ(UI_View_Managaer::list().size(), 1u);
    // The two times bracket the panel closing itself 1.5 s after success, with 0.05 s, or two and
    // a half frames, on either side.
    RunTo(solvedAt, 1.45);
    EXPECT_TRUE(PanelShown());
    RunTo(solvedAt, 1.55);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
  }
}

}  // namespace
}  // namespace zelloran::testing
