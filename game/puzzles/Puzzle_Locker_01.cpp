// The display keypad's keys and the shared lock-light answer.
#include "game/puzzles/Puzzle_Locker_01.h"

#include <string>

namespace zelloran {
namespace {

void SetLockShown(Puzzle_Locker& locker, bool b_shown) {
  if (locker.lock_image) locker.lock_image->gameObject()->SetActive(b_shown);
}

}  // namespace

Puzzle_Locker_01::Puzzle_Locker_01() {
  RegisterIntMessage("ClickNumberButton", [this](int number) { ClickNumberButton(number); });
}

// The inherited OnEnable calls the virtual ClearData, so the display positions are hidden as well
// as the input emptied.
void Puzzle_Locker_01::OnEnable() {
  Puzzle_Locker_Show::OnEnable();
  LoadDataOnce(std::string(kTypeName));
}

void Puzzle_Locker_01::ClickNumberButton(int number) {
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
  // The check runs before the sequence starts, and only at exactly four characters, so one entry
  // starts one sequence.
  if (length == kAnswerLength) StartCoroutine(LockLightSequence(*this, CheckSolution()));
  PlayButtonEffectSound();
}

// Static and handed the lock, so that a keypad of another class can run it too. The reference is
// used again after each wait, so the lock has to outlive the sequence.
engine::Routine Puzzle_Locker_01::LockLightSequence(Puzzle_Locker& locker, bool b_right) {
  if (b_right) {
    // The picture changes before the first blink, so a right answer already blinks with the opened
    // lock.
    if (locker.lock_image) locker.lock_image->sprite = locker.unlock_sprite;
    locker.PlaySuccessEffectSound();
  }
  locker.ChangePuzzleState(PuzzleState::Effect);
  // Odd rounds light the lock, so seven rounds end lit. The blink takes 7 x 0.15 = 1.05 seconds
  // and the pause brings it to 1.35.
  for (int round = 1; round <= kBlinkRounds; ++round) {
    SetLockShown(locker, round % 2 == 1);
    co_await engine::WaitForSeconds{kBlinkWait};
  }
  co_await engine::WaitForSeconds{kAfterBlinkWait};
  locker.ChangePuzzleState(PuzzleState::None);
  if (b_right) {
    locker.Success();
    co_return;
  }
  locker.Fail();
  // A virtual call: each keypad empties its own input and display or pressed keys. It precedes
  // Play so that the next tap starts from an empty input.
  locker.ClearData();
  SetLockShown(locker, false);
  locker.ChangePuzzleState(PuzzleState::Play);
}

}  // namespace zelloran
