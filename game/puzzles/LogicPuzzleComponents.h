// Scene-file types of the logic puzzle panels.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace zelloran {

void RegisterLogicPuzzleComponents(engine::ComponentRegistry& registry);

}  // namespace zelloran
