// The cup's arithmetic, kept inside 0 … capacity.
#include "game/puzzles/Cup.h"

#include <algorithm>

namespace zelloran {
namespace {

// Does the cup's sums on plain integers and clamps them before casting back: a 500 ml cup holding
// 300 ml has 200 ml free, and adding 400 ml leaves 500.
int32_t Steps(Water amount) { return static_cast<int32_t>(amount); }

}  // namespace

Water Cup::GetFillableWaterToFull() const {
  return static_cast<Water>(std::max(0, Steps(capacity) - Steps(water)));
}

void Cup::Fill(Water amount) {
  water = static_cast<Water>(std::min(Steps(capacity), Steps(water) + Steps(amount)));
}

void Cup::ThrowAway(Water amount) {
  water = static_cast<Water>(std::max(0, Steps(water) - Steps(amount)));
}

}  // namespace zelloran
