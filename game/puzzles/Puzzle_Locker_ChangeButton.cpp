// The wheel lock's turns and its combination check.
#include "game/puzzles/Puzzle_Locker_ChangeButton.h"

#include <string>

namespace zelloran {

Puzzle_Locker_ChangeButton::Puzzle_Locker_ChangeButton() {
  RegisterIntMessage("ClickNumberButton", [this](int index) { ClickNumberButton(index); });
  RegisterIntMessage("ClickEnglishButton", [this](int index) { ClickEnglishButton(index); });
}

void Puzzle_Locker_ChangeButton::OnEnable() {
  Puzzle_Locker::OnEnable();
  LoadDataOnce(std::string(kTypeName));
}

// Only the value array of the lock's own type is reset, while every wheel picture goes to face 0.
// The type therefore has to be set before the panel opens.
void Puzzle_Locker_ChangeButton::ClearData() {
  inputValue.clear();
  if (inputType == Type::number)
    inputNumbers = {};
  else
    inputEnglishs = {};
  for (int index = 0; index < kWheelCount; ++index) ShowFace(index, 0);
}

void Puzzle_Locker_ChangeButton::ClickNumberButton(int index) {
  if (m_puzzleState != PuzzleState::Play || index < 0 || index >= kWheelCount) return;
  int& value = inputNumbers[index];
  // The remainder wraps the wheel: 3 becomes 4, and 9 becomes 10 % 10 = 0.
  value = (value + 1) % kNumberFaces;
  ShowFace(index, value);
  ClickButton();
}

// Turns the letter array, which CheckSolution reads only for a letter lock, so a lock's buttons
// must send the message that fits its type.
void Puzzle_Locker_ChangeButton::ClickEnglishButton(int index) {
  if (m_puzzleState != PuzzleState::Play || index < 0 || index >= kWheelCount) return;
  char& value = inputEnglishs[index];
  // The stored value stays within 0 to 25, and 25 wraps to 0; the letter itself is made only in
  // CheckSolution.
  value = static_cast<char>((value + 1) % kLetterFaces);
  ShowFace(index, value);
  ClickButton();
}

// Runs after the wheel has taken its new value, so the check sees the turn just made. A wrong
// combination leaves the wheels where they are.
void Puzzle_Locker_ChangeButton::ClickButton() {
  PlayButtonEffectSound();
  if (!CheckSolution()) return;
  if (lock_image) lock_image->sprite = unlock_sprite;
  Success();
  PlaySuccessEffectSound();
}

bool Puzzle_Locker_ChangeButton::CheckSolution() {
  // The input is rebuilt from the wheels on each check rather than added to. Number wheels 1, 0,
  // 4, 7 give "1047"; letter wheels 0, 1, 2, 25 give "ABCZ".
  inputValue.clear();
  for (int index = 0; index < kWheelCount; ++index)
    inputValue += inputType == Type::number ? static_cast<char>('0' + inputNumbers[index])
                                            : static_cast<char>('A' + inputEnglishs[index]);
  return Puzzle_Locker::CheckSolution();
}

// Only the picture depends on these tests: a wheel without an image still turns and still counts
// in the combination.
void Puzzle_Locker_ChangeButton::ShowFace(int index, int value) {
  if (static_cast<size_t>(index) >= inputButton_images.size() || !inputButton_images[index]) return;
  // A lock drawn with fewer faces than its wheel has keeps the old face rather than none.
  if (static_cast<size_t>(value) < input_sprites.size())
    inputButton_images[index]->sprite = input_sprites[value];
}

// The match is exact, including case and the spelling "engilsh"; any other text gives no value,
// and the caller decides what follows.
std::optional<Puzzle_Locker_ChangeButton::Type> ParseChangeButtonType(std::string_view text) {
  if (text == "number") return Puzzle_Locker_ChangeButton::Type::number;
  if (text == "engilsh") return Puzzle_Locker_ChangeButton::Type::engilsh;
  return std::nullopt;
}

}  // namespace zelloran
