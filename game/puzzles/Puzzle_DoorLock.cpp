// The door keypad's keys, chalk powder and answer blink.
#include "game/puzzles/Puzzle_DoorLock.h"

#include "game/items/Inventory.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

// Looks an entry up by an index that may be out of range: a negative or too large one gives null,
// so the callers test the pointer and not the list size.
template <typename T>
T* At(const std::vector<T*>& entries, int index) {
  return index >= 0 && static_cast<size_t>(index) < entries.size() ? entries[index] : nullptr;
}

void SetShown(engine::GameObject* obj, bool b_shown) {
  if (obj) obj->SetActive(b_shown);
}

}  // namespace

Puzzle_DoorLock::Puzzle_DoorLock() {
  RegisterIntMessage("ClickNumberButton", [this](int number) { ClickNumberButton(number); });
}

void Puzzle_DoorLock::OnEnable() {
  Puzzle::OnEnable();
  ClearData();
  LoadDataOnce(std::string(kTypeName));
}

void Puzzle_DoorLock::ClearData() {
  inputNumber.clear();
  SetDisplayShown(false);
  for (engine::GameObject* pressed : button_touch_image_objs) SetShown(pressed, false);
}

void Puzzle_DoorLock::ClickNumberButton(int number) {
  if (m_puzzleState != PuzzleState::Play) return;
  engine::GameObject* pressed = At(button_touch_image_objs, number - 1);
  // A key the panel does not have, or one already down, takes nothing.
  if (!pressed || pressed->activeSelf()) return;

  Inventory& inventory = Inventory::instance();
  // The first key touched with the powder in use spends its tap on the dusting and returns, so it
  // enters no digit. The flag keeps later taps out of this branch.
  if (!b_showChalkPowder && inventory.IsUsingItem(kChalkPowderItem)) {
    b_showChalkPowder = true;
    inventory.RemoveItem(kChalkPowderItem);
    for (engine::GameObject* chalk : chalkPowder_image_objs) SetShown(chalk, true);
    return;
  }

  // The length test below counts characters, so a key number has to be a single digit; a two-digit
  // one would fill two positions.
  inputNumber += std::to_string(number);
  // The digit is already appended, so its position is the size less one: the second digit goes to
  // image 1.
  if (engine::Image* position = At(show_number_images, static_cast<int>(inputNumber.size()) - 1)) {
    position->sprite = At(number_sprites, number - 1);
    position->gameObject()->SetActive(true);
  }
  pressed->SetActive(true);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(button_audioClip);

  // The answer is judged here and handed over as a plain bool, so later changes to the input
  // cannot alter the outcome of the sequence.
  if (inputNumber.size() == kAnswerLength) StartCoroutine(AnswerSequence(CheckSolution()));
}

engine::Routine Puzzle_DoorLock::AnswerSequence(bool b_right) {
  if (b_right)
    PlaySuccessEffectSound();
  else
    Fail();
  // Leaving Play makes ClickNumberButton refuse taps, so no fifth digit can arrive while the
  // display blinks.
  ChangePuzzleState(PuzzleState::Effect);
  // Odd rounds show the digits and even ones hide them: five rounds give on, off, on, off, on, so
  // the blink ends lit after 5 x 0.15 = 0.75 seconds.
  for (int round = 1; round <= kBlinkRounds; ++round) {
    SetDisplayShown(round % 2 == 1);
    co_await engine::WaitForSeconds{kBlinkWait};
  }
  ChangePuzzleState(PuzzleState::None);
  if (b_right) {
    Success();
    co_return;
  }
  // Clearing comes before Play returns. With four old digits left in, the next tap would make
  // five, and the test for exactly four would not fire again.
  ClearData();
  ChangePuzzleState(PuzzleState::Play);
}

void Puzzle_DoorLock::SetDisplayShown(bool b_shown) {
  for (engine::Image* position : show_number_images)
    if (position) position->gameObject()->SetActive(b_shown);
}

}  // namespace zelloran
