// The four-wheel lock: each tap turns one wheel a step (digits 0 to 9 or letters A to Z,
// wrapping round), and every turn checks the combination; a right one opens the lock at
// once, a wrong one says nothing.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/puzzles/Puzzle_Locker.h"

namespace zelloran {

class Puzzle_Locker_ChangeButton : public Puzzle_Locker {
 public:
  ENGINE_COMPONENT(Puzzle_Locker_ChangeButton)

  enum class Type { number = 0, engilsh = 1 };

  static constexpr int kWheelCount = 4;
  static constexpr int kNumberFaces = 10;
  static constexpr int kLetterFaces = 26;

  Type inputType = Type::number;
  // Wheel values 0 to 9 of the number wheels.
  std::array<int, kWheelCount> inputNumbers{};
  // Wheel values 0 to 25 of the letter wheels (the value, not the letter: 0 is "A").
  std::array<char, kWheelCount> inputEnglishs{};
  // One picture per wheel, showing its face.
  std::vector<engine::Image*> inputButton_images;
  // Entry v is the wheel face of value v.
  std::vector<const engine::Sprite*> input_sprites;

  Puzzle_Locker_ChangeButton();

  // The pop-in, the wheels back at their first face, and the answer on the first opening.
  void OnEnable() override;
  // Empties the input and turns every wheel of the lock's type back to its first face.
  void ClearData() override;
  void ClickNumberButton(int index);
  void ClickEnglishButton(int index);
  void ClickButton();
  // The combination the wheels show, compared exactly with the answer.
  bool CheckSolution() override;

 private:
  void ShowFace(int index, int value);
};

std::optional<Puzzle_Locker_ChangeButton::Type> ParseChangeButtonType(std::string_view text);

}  // namespace zelloran
