// Scene-file types of the water puzzle panels.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace zelloran {

void RegisterWaterPuzzleComponents(engine::ComponentRegistry& registry);

}  // namespace zelloran
