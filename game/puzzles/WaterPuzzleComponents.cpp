// Scene-file types of the water puzzle panels.
#include "game/puzzles/WaterPuzzleComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace zelloran {

void RegisterWaterPuzzleComponents(engine::ComponentRegistry& registry) {
  static_cast<void>(registry);
}

}  // namespace zelloran
