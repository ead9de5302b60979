// The safe keypad with a display: keys 1 to 9 that can repeat, the answer checked at the
// fourth digit, and a lock light that blinks seven times over the answer (opened when
// right).
#pragma once

#include "game/puzzles/Puzzle_Locker_Show.h"

namespace zelloran {

class Puzzle_Locker_01 : public Puzzle_Locker_Show {
 public:
  ENGINE_COMPONENT(Puzzle_Locker_01)

  static constexpr size_t kAnswerLength = 4;
  static constexpr int kBlinkRounds = 7;
  static constexpr float kBlinkWait = 0.15f;
  static constexpr float kAfterBlinkWait = 0.3f;

  Puzzle_Locker_01();

  // The pop-in, a fresh input, and the answer on the first opening.
  void OnEnable() override;
  void ClickNumberButton(int number);

  // The lock-light answer of this keypad and of the OK keypad: the opened light and the
  // success sound when right, seven blinks and a pause, then success, or the fail sound and
  // a fresh input with the light off.
  static engine::Routine LockLightSequence(Puzzle_Locker& locker, bool b_right);
};

}  // namespace zelloran
