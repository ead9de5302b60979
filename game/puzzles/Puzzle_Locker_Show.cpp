// The display reset of the showing locks.
#include "game/puzzles/Puzzle_Locker_Show.h"

namespace zelloran {

void Puzzle_Locker_Show::ClearData() {
  inputValue.clear();
  for (engine::Image* image : showNumber_images)
    if (image) image->gameObject()->SetActive(false);
}

}  // namespace zelloran
