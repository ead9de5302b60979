// Locks that show each entered character in its own display position.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/puzzles/Puzzle_Locker.h"

namespace zelloran {

class Puzzle_Locker_Show : public Puzzle_Locker {
 public:
  ENGINE_COMPONENT(Puzzle_Locker_Show)

  // Position i shows the character entered i-th.
  std::vector<engine::Image*> showNumber_images;
  // Entry k - 1 is the picture of button k.
  std::vector<const engine::Sprite*> showNumber_sprites;

  // Empties the input and hides every display position.
  void ClearData() override;
};

}  // namespace zelloran
