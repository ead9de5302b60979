// Scene-file types of the lock puzzle panels.
#include "game/puzzles/LockPuzzleComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace zelloran {

void RegisterLockPuzzleComponents(engine::ComponentRegistry& registry) {
  static_cast<void>(registry);
}

}  // namespace zelloran
