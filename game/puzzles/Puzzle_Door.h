// The key hole seen through a magnifier: the magnifier in use is set over the hole (and used
// up); then the wire in use pushes the key out in a short effect that solves the door. The
// wire is kept.
#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/puzzles/Puzzle.h"

namespace zelloran {

class Puzzle_Door : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_Door)

  static constexpr const char* kMagnifierItem = "item_magnifier";
  static constexpr const char* kWireItem = "item_wire";
  // Each of the two steps of the wire effect.
  static constexpr float kEffectStepDuration = 0.75f;

  // The view through the magnifier, hidden until the magnifier is set.
  engine::Image* magnifier_image = nullptr;
  const engine::Sprite* magnifier_wire_ready_sprite = nullptr;
  const engine::Sprite* magnifier_wire_key_sprite = nullptr;
  const engine::Sprite* magnifier_noneKey_sprite = nullptr;
  const engine::AudioClip* useMagnifier_audioClip = nullptr;

  Puzzle_Door();

  void ClickKeyHole();
  // Never true: only the wire effect opens the door.
  bool CheckSolution() override { return false; }

 private:
  bool MagnifierShown() const;
  engine::Routine DoorEffect();
};

}  // namespace zelloran
