// Scene-file types of the lock puzzle panels.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace zelloran {

void RegisterLockPuzzleComponents(engine::ComponentRegistry& registry);

}  // namespace zelloran
