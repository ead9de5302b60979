// The puzzle probe reads the list of shown panels from the top.
#include "game/puzzles/PuzzleProbe.h"

#include <vector>

#include "game/puzzles/Puzzle.h"
#include "game/room/UI_View_Managaer.h"

namespace zelloran {

std::string PuzzleProbe() {
  const std::vector<UI*>& shown = UI_View_Managaer::list();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if (const auto* puzzle = dynamic_cast<const Puzzle*>(*it))
      return std::string(puzzle->className()) + " " +
             std::string(PuzzleStateName(puzzle->puzzleState()));
  }
  return "none";
}

}  // namespace zelloran
