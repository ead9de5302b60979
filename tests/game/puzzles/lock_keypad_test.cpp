// The keypad locks on their own prefabs at a fixed frame time: which keys take a digit, when
// the answer is checked, what blinks or lights when, when taps and the back key are
// refused, when the fail and success sounds come, and when the host hears of success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/Puzzle_DoorLock.h"
#include "game/puzzles/Puzzle_Locker_01.h"
#include "game/puzzles/Puzzle_Locker_02.h"
#include "game/puzzles/Puzzle_Locker_03.h"
#include "game/room/UI_View_Managaer.h"
#include "tests/game/puzzles/lock_test_support.h"

namespace zelloran::testing {
namespace {

using PuzzleState = Puzzle::PuzzleState;
using Sounds = std::vector<std::string>;

constexpr char kChalk[] = "item_chalkPowder";

class LockKeypadTest : public LockPanelTest {
 protected:
  // Works on the lock's own type and runs no frame between the keys, so all digits arrive at the
  // same engine time. The text may hold only the characters 0 to 9.
  template <typename Lock>
  void Type(Lock* lock, const std::string& digits) {
    for (char c : digits) lock->ClickNumberButton(c - '0');
  }

  // The lock light's seven blinks from `t0`, sampled in the middle of each round: lit in
  // the odd rounds, dark in the even ones, all in Effect; then the 0.3 s pause, still lit.
  void ExpectSevenLightBlinks(Puzzle* lock, double t0) {
    // Round n covers 0.15 * (n - 1) to 0.15 * n seconds after t0, so the samples fall at 0.075 s
    // for round 1 and 0.975 s for round 7, well away from the switches. t0 must be read right
    // after the tap that starts the check.
    for (int round = 1; round <= 7; ++round) {
      RunTo(t0, 0.15 * (round - 1) + 0.075);
      EXPECT_EQ(Shown("Body/Light"), round % 2 == 1) << "round " << round;
      EXPECT_EQ(lock->puzzleState(), PuzzleState::Effect) << "round " << round;
    }
    // The rounds end at 1.05 s and the pause at 1.35 s, so 1.25 s lies inside the pause.
    RunTo(t0, 1.05 + 0.2);
    EXPECT_TRUE(Shown("Body/Light"));
    EXPECT_EQ(lock->puzzleState(), PuzzleState::Effect);
  }
};

TEST_F(LockKeypadTest, DoorLockReadsItsAnswerOnFirstOpening) {
  auto* lock = EnterLock<Puzzle_DoorLock>("Puzzle_DoorLock");
  ASSERT_NE(lock, nullptr);
  // Entering the room leaves the answer unread; only Show fills it in.
  EXPECT_EQ(lock->solution, "");
  lock->Show();
  EXPECT_EQ(lock->solution, "1357");
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);
}

TEST_F(LockKeypadTest, DoorLockBlinksTheDisplayFiveTimesOverEitherAnswer) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right answer" : "wrong answer");
    // The room is entered anew for each answer, so the second pass carries no input, sound or
    // success call over from the first.
    auto* lock = EnterLock<Puzzle_DoorLock>("Puzzle_DoorLock");
    Open(lock);
    Type(lock, "135");
    ForgetSounds();
    // The table's answer is 1357, so 7 completes it and 8 makes the wrong 1358.
    lock->ClickNumberButton(right ? 7 : 8);
    const double t0 = engine->time();
    // The answer's sound comes at once, right after the key's.
    EXPECT_EQ(OneShots(),
              (Sounds{lock->button_audioClip->name,
                      right ? lock->success_audioClip->name : lock->fail_audioClip->name}));
    // One character per digit place, 1 for shown and 0 for hidden: the display is on in rounds 1,
    // 3 and 5.
    const char* masks[] = {"1111", "0000", "1111", "0000", "1111"};
    for (int round = 1; round <= 5; ++round) {
      RunTo(t0, 0.15 * (round - 1) + 0.075);
      EXPECT_EQ(DisplayMask(), masks[round - 1]) << "round " << round;
      EXPECT_EQ(lock->puzzleState(), PuzzleState::Effect) << "round " << round;
    }
    // During the blinking neither a key nor the back key has an effect: the input keeps its four
    // digits and the panel stays open.
    lock->ClickNumberButton(9);
    UI_View_Managaer::CloseShowingUI();
    EXPECT_EQ(lock->inputNumber.size(), 4u);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(lockObject->successCalls, 0);

    // Five rounds of 0.15 s end at 0.75 s; the extra 0.1 s keeps the check clear of the frame in
    // which the result falls.
    RunTo(t0, 0.75 + 0.1);
    EXPECT_EQ(OneShots().size(), 2u) << "no further sound";
    if (right) {
      EXPECT_EQ(lock->puzzleState(), PuzzleState::Success);
      EXPECT_EQ(lockObject->successCalls, 1);
      EXPECT_TRUE(lockObject->panelShownAtSuccess);
      EXPECT_EQ(DisplayMask(), "1111");
      // The panel closes itself 1.5 s after success, so one check comes shortly before that moment
      // and one shortly after.
      RunTo(t0, 0.8 + 1.4);
      EXPECT_TRUE(PanelShown());
      RunTo(t0, 0.8 + 1.6);
      EXPECT_FALSE(PanelShown());
    } else {
      EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);
      EXPECT_EQ(lock->inputNumber, "");
      EXPECT_EQ(DisplayMask(), "0000");
      // The four keys that were pressed must all be up again, or they would refuse their digits in
      // the next try.
      for (char k : std::string("1358"))
        EXPECT_FALSE(Shown(std::string("Body/Keys/Key_") + k + "/Pressed")) << k;
      EXPECT_EQ(lockObject->successCalls, 0);
    }
  }
}

TEST_F(LockKeypadTest, DoorLockKeyStaysDownUntilTheInputClears) {
  auto* lock = EnterLock<Puzzle_DoorLock>("Puzzle_DoorLock");
  Open(lock);
  lock->ClickNumberButton(3);
  EXPECT_TRUE(Shown("Body/Keys/Key_3/Pressed"));
  // The digit pictures start with 1, so digit 3 is at index 2.
  EXPECT_EQ(SpriteOf("Body/Display/Digit_1"), lock->number_sprites[2]);
  ForgetSounds();
  // A key that is down ignores a second touch completely: no digit, no change on the display and
  // no sound.
  lock->ClickNumberButton(3);
  EXPECT_EQ(lock->inputNumber, "3");
  EXPECT_EQ(DisplayMask(), "1000");
  EXPECT_TRUE(OneShots().empty());

  // With the 3 already in, this makes 3158, a wrong answer, which clears the input after 0.75 s.
  Type(lock, "158");
  const double t0 = engine->time();
  ASSERT_EQ(lock->inputNumber, "3158");
  RunTo(t0, 0.9);
  ASSERT_EQ(lock->puzzleState(), PuzzleState::Play);
  // Every key takes a digit again after the wrong answer.
  Type(lock, "3");
  EXPECT_EQ(lock->inputNumber, "3");
  EXPECT_TRUE(Shown("Body/Keys/Key_3/Pressed"));
}

TEST_F(LockKeypadTest, ChalkPowderShowsTheTouchedKeysOnceAndEntersNoDigit) {
  // The Set element gives the lock its own picture list for this room: the dust and the keys 1, 3,
  // 5 and 7, which are the digits of the answer.
  auto* lock = EnterLock<Puzzle_DoorLock>(
      "Puzzle_DoorLock", "DoorLock",
      R"(<Set component="Puzzle_DoorLock" chalkPowder_image_objs="./Body/Chalk/Dust,
          ./Body/Chalk/Chalk_1,./Body/Chalk/Chalk_3,./Body/Chalk/Chalk_5,./Body/Chalk/Chalk_7"/>)");
  ASSERT_NE(lock, nullptr);
  ASSERT_EQ(lock->chalkPowder_image_objs.size(), 5u);
  // Two bags are held, so that the test can tell using one from using both.
  Hold(kChalk);
  Hold(kChalk);
  Open(lock);
  // Pressed before the powder is in use, so that a key already down can be tried with it first.
  lock->ClickNumberButton(1);

  // A key already down does not take the powder either.
  Use(kChalk);
  ForgetSounds();
  lock->ClickNumberButton(1);
  EXPECT_EQ(HeldCount(kChalk), 2);
  EXPECT_FALSE(lock->b_showChalkPowder);
  EXPECT_FALSE(Shown("Body/Chalk/Dust"));

  // Key 6 is still up, so this touch spends one bag in place of entering a digit: the input stays
  // "1", the key stays up and nothing sounds.
  lock->ClickNumberButton(6);
  EXPECT_TRUE(lock->b_showChalkPowder);
  EXPECT_EQ(HeldCount(kChalk), 1);
  EXPECT_EQ(lock->inputNumber, "1");
  EXPECT_EQ(DisplayMask(), "1000");
  EXPECT_FALSE(Shown("Body/Keys/Key_6/Pressed"));
  EXPECT_TRUE(OneShots().empty());
  for (const char* shown : {"Dust", "Chalk_1", "Chalk_3", "Chalk_5", "Chalk_7"})
    EXPECT_TRUE(Shown(std::string("Body/Chalk/") + shown)) << shown;
  EXPECT_FALSE(Shown("Body/Chalk/Chalk_6")) << "only the pictures the room lists";
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);

  // The second bag, in use too, stays with the player; the key takes its digit.
  Use(kChalk);
  // Makes sure the bag really is in use; otherwise the next touch would enter its digit for the
  // wrong reason.
  ASSERT_TRUE(Inventory::instance().IsUsingItem(kChalk));
  lock->ClickNumberButton(6);
  EXPECT_EQ(HeldCount(kChalk), 1);
  EXPECT_EQ(lock->inputNumber, "16");
  EXPECT_EQ(Heard(lock->button_audioClip), 1);

  // Closing clears the input, but the powder pictures stay for the next opening.
  lock->Close();
  ASSERT_FALSE(PanelShown());
  Open(lock);
  EXPECT_EQ(lock->inputNumber, "");
  EXPECT_TRUE(Shown("Body/Chalk/Dust"));
  EXPECT_TRUE(Shown("Body/Chalk/Chalk_7"));
}

TEST_F(LockKeypadTest, Locker01BlinksTheLightSevenTimesOverEitherAnswer) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right answer" : "wrong answer");
    auto* lock = EnterLock<Puzzle_Locker_01>("Puzzle_Locker_01", "Safe1");
    Open(lock);
    // Set after opening, so that the comparison uses this answer whatever the lock held before.
    lock->solution = "3527";
    // Kept from before the check, because a wrong answer must blink with this same picture while a
    // right one changes it.
    const engine::Sprite* lampSprite = SpriteOf("Body/Light");
    // 7777 also shows that one key can give several digits here, unlike on the door lock.
    const std::string keys = right ? "3527" : "7777";
    Type(lock, keys.substr(0, 3));
    ForgetSounds();
    lock->ClickNumberButton(keys[3] - '0');
    const double t0 = engine->time();
    // Keys repeat freely; the fourth still clicks after the right answer's sound.
    EXPECT_EQ(lock->inputValue, keys);
    EXPECT_EQ(DisplayMask(), "1111");
    const Sounds heard = right ? Sounds{lock->success_audioClip->name, lock->button_audioClip->name}
                               : Sounds{lock->button_audioClip->name};
    EXPECT_EQ(OneShots(), heard);
    EXPECT_EQ(SpriteOf("Body/Light"), right ? lock->unlock_sprite : lampSprite);

    ExpectSevenLightBlinks(lock, t0);
    lock->ClickNumberButton(1);
    UI_View_Managaer::CloseShowingUI();
    EXPECT_EQ(lock->inputValue, keys);
    EXPECT_TRUE(PanelShown());
    // The fail sound waits for the end of the blinking, whereas the success sound came with the
    // fourth key.
    EXPECT_EQ(Heard(lock->fail_audioClip), 0);

    // Seven rounds of 0.15 s and the 0.3 s pause make 1.35 s; 0.1 s is margin.
    RunTo(t0, 1.35 + 0.1);
    if (right) {
      EXPECT_EQ(lock->puzzleState(), PuzzleState::Success);
      EXPECT_EQ(lockObject->successCalls, 1);
      EXPECT_TRUE(Shown("Body/Light"));
    } else {
      EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);
      EXPECT_EQ(Heard(lock->fail_audioClip), 1);
      // After a wrong answer the light goes out again; after a right one it stays lit.
      EXPECT_FALSE(Shown("Body/Light"));
      EXPECT_EQ(lock->inputValue, "");
      EXPECT_EQ(DisplayMask(), "0000");
      EXPECT_EQ(lockObject->successCalls, 0);
    }
  }
}

TEST_F(LockKeypadTest, Locker02ChecksOnOkWithFourDistinctDigitsOnly) {
  auto* lock = EnterLock<Puzzle_Locker_02>("Puzzle_Locker_02", "Safe2");
  Open(lock);
  lock->solution = "4071";
  Type(lock, "407");
  ForgetSounds();
  // With fewer than four digits OK does nothing, so the state stays Play and the input can go on.
  lock->ClickOkButton();
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);
  EXPECT_TRUE(OneShots().empty()) << "OK with three digits is silent";
  lock->ClickNumberButton(7);
  EXPECT_EQ(lock->inputValue, "407");
  EXPECT_TRUE(OneShots().empty()) << "a pressed key is dead";

  // The 2 becomes the fourth digit. The 9 finds the input full: it clicks, but it is not entered
  // and its key does not stay down.
  Type(lock, "29");
  EXPECT_EQ(lock->inputValue, "4072");
  EXPECT_EQ(Heard(lock->button_audioClip), 2) << "a fifth key still clicks";
  EXPECT_FALSE(Shown("Body/Keys/Key_9/Pressed"));
  EXPECT_TRUE(Shown("Body/Keys/Key_0/Pressed"));

  ForgetSounds();
  // 4072 is wrong in its last digit, yet nothing is checked until this touch.
  lock->ClickOkButton();
  double t0 = engine->time();
  EXPECT_EQ(OneShots(), Sounds{lock->button_audioClip->name});
  ExpectSevenLightBlinks(lock, t0);
  // The pressed keys stay down through the blinking and are released with the input at the end.
  EXPECT_TRUE(Shown("Body/Keys/Key_2/Pressed"));
  EXPECT_EQ(Heard(lock->fail_audioClip), 0);
  RunTo(t0, 1.35 + 0.1);
  EXPECT_EQ(Heard(lock->fail_audioClip), 1);
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);
  EXPECT_EQ(lock->inputValue, "");
  for (int k = 0; k <= 9; ++k)
    EXPECT_FALSE(Shown("Body/Keys/Key_" + std::to_string(k) + "/Pressed")) << k;
  EXPECT_FALSE(Shown("Body/Light"));

  // Uses 4, 0 and 7 again on the same open panel, so it works only if the wrong try has released
  // its keys.
  Type(lock, "4071");
  ForgetSounds();
  lock->ClickOkButton();
  t0 = engine->time();
  EXPECT_EQ(OneShots(), (Sounds{lock->success_audioClip->name, lock->button_audioClip->name}));
  EXPECT_EQ(SpriteOf("Body/Light"), lock->unlock_sprite);
  RunTo(t0, 1.35 + 0.1);
  EXPECT_EQ(lock->puzzleState(), PuzzleState::Success);
  EXPECT_EQ(lockObject->successCalls, 1);
}

TEST_F(LockKeypadTest, Locker03FlashesEachKeyForATenthOfASecond) {
  auto* lock = EnterLock<Puzzle_Locker_03>("Puzzle_Locker_03", "Safe3");
  Open(lock);
  lock->ClickNumberButton(5);
  const double t0 = engine->time();
  EXPECT_TRUE(Shown("Body/Keys/Key_5/Pressed"));
  EXPECT_EQ(Heard(lock->button_audioClip), 1);
  RunTo(t0, 0.06);
  EXPECT_TRUE(Shown("Body/Keys/Key_5/Pressed"));
  // Touched again, the key lights for a full flash from the second touch.
  lock->ClickNumberButton(5);
  // The first flash alone would have ended at 0.1 s. The second touch at about 0.06 s moves the
  // end to about 0.16 s, so the key is still lit at 0.13 s and dark at 0.22 s.
  RunTo(t0, 0.13);
  EXPECT_TRUE(Shown("Body/Keys/Key_5/Pressed"));
  RunTo(t0, 0.22);
  EXPECT_FALSE(Shown("Body/Keys/Key_5/Pressed"));
  // A lit key still takes its digit, so both touches count.
  EXPECT_EQ(lock->inputValue, "55");
}

TEST_F(LockKeypadTest, Locker03LightsTheLockAQuarterSecondAfterTheFourthDigit) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right answer" : "wrong answer");
    auto* lock = EnterLock<Puzzle_Locker_03>("Puzzle_Locker_03", "Safe3");
    Open(lock);
    lock->solution = "3574";
    Type(lock, right ? "3574" : "3571");
    const double t0 = engine->time();
    // The lock leaves Play with the fourth digit, before any light shows, so the extra key below
    // is refused without a sound.
    EXPECT_EQ(lock->puzzleState(), PuzzleState::Effect);
    ForgetSounds();
    lock->ClickNumberButton(2);
    EXPECT_TRUE(OneShots().empty());

    // 0.2 s and 0.3 s lie either side of the quarter second; until then neither light nor host
    // tells the result.
    RunTo(t0, 0.2);
    EXPECT_FALSE(Shown("Body/Light"));
    EXPECT_EQ(lockObject->successCalls, 0);
    RunTo(t0, 0.3);
    EXPECT_TRUE(Shown("Body/Light"));
    if (right) {
      EXPECT_EQ(lock->puzzleState(), PuzzleState::Success);
      EXPECT_EQ(SpriteOf("Body/Light"), lock->unlock_sprite);
      EXPECT_EQ(OneShots(), Sounds{lock->success_audioClip->name});
      EXPECT_EQ(lockObject->successCalls, 1);
      EXPECT_TRUE(lockObject->panelShownAtSuccess);
      // What follows belongs to the wrong answer only.
      continue;
    }
    // The light comes on for a wrong answer too, so only its picture tells the two apart.
    EXPECT_NE(SpriteOf("Body/Light"), lock->unlock_sprite);
    EXPECT_EQ(OneShots(), Sounds{lock->fail_audioClip->name});
    // The wrong digits stay up for 1.25 s in all, refusing taps and the back key.
    RunTo(t0, 1.2);
    EXPECT_EQ(DisplayMask(), "1111");
    UI_View_Managaer::CloseShowingUI();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(lock->puzzleState(), PuzzleState::Effect);
    // 0.1 s after the 1.25 s are over, digits, light and input are cleared together and the lock
    // is back in Play.
    RunTo(t0, 1.35);
    EXPECT_EQ(DisplayMask(), "0000");
    EXPECT_FALSE(Shown("Body/Light"));
    EXPECT_EQ(lock->inputValue, "");
    EXPECT_EQ(lock->puzzleState(), PuzzleState::Play);
  }
}

}  // namespace
}  // namespace zelloran::testing
