// The door keypad: keys 1 to 9 that stay pressed until the input clears, a four-digit
// display that blinks over the answer, and chalk powder that, dusted on once, shows which
// keys have been touched for the rest of the room visit.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/puzzles/Puzzle.h"

namespace zelloran {

class Puzzle_DoorLock : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_DoorLock)

  static constexpr const char* kChalkPowderItem = "item_chalkPowder";
  static constexpr size_t kAnswerLength = 4;
  static constexpr int kBlinkRounds = 5;
  static constexpr float kBlinkWait = 0.15f;

  bool b_showChalkPowder = false;
  std::string inputNumber;
  // Position i shows the digit entered i-th.
  std::vector<engine::Image*> show_number_images;
  // Entry k - 1 is the display picture of key k.
  std::vector<const engine::Sprite*> number_sprites;
  // Entry k - 1 is the pressed look of key k.
  std::vector<engine::GameObject*> button_touch_image_objs;
  std::vector<engine::GameObject*> chalkPowder_image_objs;
  const engine::AudioClip* button_audioClip = nullptr;

  Puzzle_DoorLock();

  // The pop-in, a fresh input, and the answer on the first opening.
  void OnEnable() override;
  bool CheckSolution() override { return solution == inputNumber; }
  // Empties the input, the display and the pressed keys; the chalk stays.
  void ClearData();
  void ClickNumberButton(int number);

 private:
  engine::Routine AnswerSequence(bool b_right);
  void SetDisplayShown(bool b_shown);
};

}  // namespace zelloran
