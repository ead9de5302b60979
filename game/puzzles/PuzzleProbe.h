// The automation answer for puzzles: which puzzle panel is open and in which state.
#pragma once

#include <string>

namespace zelloran {

// "<kind> <state>" of the most recently shown open puzzle panel ("Puzzle_DoorLock Play"),
// or "none".
std::string PuzzleProbe();

}  // namespace zelloran
