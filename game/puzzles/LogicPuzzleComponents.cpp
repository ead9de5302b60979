// Scene-file types of the logic puzzle panels.
#include "game/puzzles/LogicPuzzleComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace zelloran {

void RegisterLogicPuzzleComponents(engine::ComponentRegistry& registry) {
  static_cast<void>(registry);
}

}  // namespace zelloran
