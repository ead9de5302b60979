// The base of the number and letter locks: an entered answer compared exactly with the
// stored one, cleared each time the panel opens, and a lock picture that opens on success.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/puzzles/Puzzle.h"

namespace zelloran {

class Puzzle_Locker : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_Locker)

  std::string inputValue;
  engine::Image* lock_image = nullptr;
  const engine::Sprite* unlock_sprite = nullptr;
  const engine::AudioClip* button_audioClip = nullptr;

  // The pop-in first, then a fresh input: leaving a lock abandons what was entered.
  void OnEnable() override;
  bool CheckSolution() override { return solution == inputValue; }
  virtual void ClearData() = 0;
  void PlayButtonEffectSound() const;
};

}  // namespace zelloran
