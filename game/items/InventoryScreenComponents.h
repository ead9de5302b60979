// Scene-file fields of the inventory screen and the item-acquired popup.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zelloran {

void RegisterInventoryScreenComponents(engine::ComponentRegistry& registry);

}  // namespace zelloran
