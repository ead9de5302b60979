// The scene component types of the items subsystem.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zelloran {

// ItemDataBase, with its optional "item_sprites" list of picture names.
void RegisterItemComponents(engine::ComponentRegistry& registry);

}  // namespace zelloran
