// The OK keypad's keys and its OK key.
#include "game/puzzles/Puzzle_Locker_02.h"

#include <string>

#include "game/puzzles/Puzzle_Locker_01.h"

namespace zelloran {

Puzzle_Locker_02::Puzzle_Locker_02() {
  RegisterIntMessage("ClickNumberButton", [this](int number) { ClickNumberButton(number); });
  RegisterMessage("ClickOkButton", [this] { ClickOkButton(); });
}

void Puzzle_Locker_02::OnEnable() {
  Puzzle_Locker::OnEnable();
  LoadDataOnce(std::string(kTypeName));
}

void Puzzle_Locker_02::ClearData() {
  inputValue.clear();
  for (engine::GameObject* pressed : button_touch_image_objs)
    if (pressed) pressed->SetActive(false);
}

void Puzzle_Locker_02::ClickNumberButton(int number) {
  if (m_puzzleState != PuzzleState::Play) return;
  if (number < 0 || static_cast<size_t>(number) >= button_touch_image_objs.size()) return;
  engine::GameObject* pressed = button_touch_image_objs[number];
  if (!pressed || pressed->activeSelf()) return;
  // A fifth key still clicks, so the player hears that it was touched, but enters nothing.
  if (inputValue.size() < kAnswerLength) {
    inputValue += std::to_string(number);
    pressed->SetActive(true);
  }
  PlayButtonEffectSound();
}

void Puzzle_Locker_02::ClickOkButton() {
  if (m_puzzleState != PuzzleState::Play || inputValue.size() != kAnswerLength) return;
  StartCoroutine(Puzzle_Locker_01::LockLightSequence(*this, CheckSolution()));
  PlayButtonEffectSound();
}

}  // namespace zelloran
