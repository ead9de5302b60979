// The flashing keypad's keys and its short answer check.
#include "game/puzzles/Puzzle_Locker_03.h"

#include <string>

namespace zelloran {

Puzzle_Locker_03::Puzzle_Locker_03() {
  RegisterIntMessage("ClickNumberButton", [this](int number) { ClickNumberButton(number); });
}

void Puzzle_Locker_03::OnEnable() {
  Puzzle_Locker_Show::OnEnable();
  LoadDataOnce(std::string(kTypeName));
}

// The base empties the input and hides the display; the key looks belong to this class and are put
// out here, even if a flash is still due to end.
void Puzzle_Locker_03::ClearData() {
  Puzzle_Locker_Show::ClearData();
  for (engine::GameObject* pressed : button_touch_image_objs)
    if (pressed) pressed->SetActive(false);
}

void Puzzle_Locker_03::ClickNumberButton(int number) {
  if (m_puzzleState != PuzzleState::Play) return;
  // Keys outside the display's pictures belong to no keypad of this kind.
  if (number < 1 || static_cast<size_t>(number) > showNumber_sprites.size()) return;
  inputValue += std::to_string(number);
  const size_t length = inputValue.size();
  if (length <= showNumber_images.size() && showNumber_images[length - 1]) {
    engine::Image* position = showNumber_images[length - 1];
    position->sprite = showNumber_sprites[number - 1];
    position->gameObject()->SetActive(true);
  }
  // A key without a pressed look skips the flash, but its digit has already been entered and still
  // counts.
  if (static_cast<size_t>(number) <= button_touch_image_objs.size()) {
    // The handles are sized on the first touch to match the key looks, so that index number - 1 is
    // valid in both lists.
    if (m_keyFlashes.size() < button_touch_image_objs.size())
      m_keyFlashes.resize(button_touch_image_objs.size());
    engine::RoutineHandle& flash = m_keyFlashes[number - 1];
    // Without the stop, an old flash would cut the new one short: touched at 0 and 0.06 seconds,
    // the key would go dark at 0.10 instead of 0.16.
    if (flash.running()) StopCoroutine(flash);
    flash = StartCoroutine(FlashKey(button_touch_image_objs[number - 1]));
  }
  if (length == kAnswerLength) StartCoroutine(AnswerSequence(CheckSolution()));
  PlayButtonEffectSound();
}

engine::Routine Puzzle_Locker_03::FlashKey(engine::GameObject* pressed) {
  if (!pressed) co_return;
  pressed->SetActive(true);
  co_await engine::WaitForSeconds{kKeyFlash};
  pressed->SetActive(false);
}

engine::Routine Puzzle_Locker_03::AnswerSequence(bool b_right) {
  ChangePuzzleState(PuzzleState::Effect);
  // This wait outlasts the 0.1 second key flash, so the last key is dark again before the lock
  // lights up.
  co_await engine::WaitForSeconds{kCheckWait};
  // No wait lies between this and the picture change below, so a right answer does not show the
  // closed lock first.
  SetLockShown(true);
  if (b_right) {
    if (lock_image) lock_image->sprite = unlock_sprite;
    Success();
    PlaySuccessEffectSound();
    co_return;
  }
  Fail();
  // With the check wait, a wrong answer holds the keypad for 0.25 + 1.0 = 1.25 seconds before Play
  // returns.
  co_await engine::WaitForSeconds{kWrongWait};
  // The input must be empty before taps count again, or its length would pass four and no further
  // answer would be checked.
  ClearData();
  SetLockShown(false);
  ChangePuzzleState(PuzzleState::Play);
}

void Puzzle_Locker_03::SetLockShown(bool b_shown) {
  if (lock_image) lock_image->gameObject()->SetActive(b_shown);
}

}  // namespace zelloran
