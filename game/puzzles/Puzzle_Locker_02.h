// The safe keypad with an OK key: keys 0 to 9 that stay pressed until the input clears, no
// display, and the answer checked on OK once four digits are in, with the lock light's
// seven blinks.
#pragma once

#include <vector>

#include "game/puzzles/Puzzle_Locker.h"

namespace zelloran {

class Puzzle_Locker_02 : public Puzzle_Locker {
 public:
  ENGINE_COMPONENT(Puzzle_Locker_02)

  static constexpr size_t kAnswerLength = 4;

  // Entry k is the pressed look of key k (keys counted from 0).
  std::vector<engine::GameObject*> button_touch_image_objs;

  Puzzle_Locker_02();

  // The pop-in, a fresh input, and the answer on the first opening.
  void OnEnable() override;
  // Empties the input and lifts every pressed key.
  void ClearData() override;
  void ClickNumberButton(int number);
  void ClickOkButton();
};

}  // namespace zelloran
