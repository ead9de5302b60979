// Scene-file fields of the items subsystem's components.
#include "game/items/ItemComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/items/ItemDataBase.h"

namespace zelloran {

void RegisterItemComponents(engine::ComponentRegistry& registry) {
  registry.add<ItemDataBase>([](ItemDataBase& c, engine::FieldReader& f) {
    if (f.has("item_sprites")) c.item_sprites = f.sprites("item_sprites");
  });
}

}  // namespace zelloran
