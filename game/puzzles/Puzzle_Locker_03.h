// The safe keypad with flashing keys: keys 1 to 9 that can repeat and light up briefly when
// touched, a display, and a short check at the fourth digit that lights the lock (opened
// when right) and, when wrong, leaves the digits up for a moment before clearing.
#pragma once

#include <vector>

#include "game/puzzles/Puzzle_Locker_Show.h"

namespace zelloran {

class Puzzle_Locker_03 : public Puzzle_Locker_Show {
 public:
  ENGINE_COMPONENT(Puzzle_Locker_03)

  static constexpr size_t kAnswerLength = 4;
  static constexpr float kKeyFlash = 0.1f;
  static constexpr float kCheckWait = 0.25f;
  static constexpr float kWrongWait = 1.0f;

  // Entry k - 1 is the pressed look of key k.
  std::vector<engine::GameObject*> button_touch_image_objs;

  Puzzle_Locker_03();

  // The pop-in, a fresh input, and the answer on the first opening.
  void OnEnable() override;
  // Empties the input and the display and puts out every key.
  void ClearData() override;
  void ClickNumberButton(int number);

 private:
  engine::Routine FlashKey(engine::GameObject* pressed);
  engine::Routine AnswerSequence(bool b_right);
  void SetLockShown(bool b_shown);

  // One flash per key: a key touched again restarts its own flash.
  std::vector<engine::RoutineHandle> m_keyFlashes;
};

}  // namespace zelloran
