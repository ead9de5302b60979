// Scene-file loaders of the stateful room objects.
#include "game/room/StatefulObjectComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/room/Obj_ActiveChild.h"
#include "game/room/Obj_Bookcase_Cabinet.h"
#include "game/room/Obj_EnableThisSprite.h"
#include "game/room/RoomObjectComponents.h"

namespace zelloran {

// Registers three room object kinds that all load through ReadExistHidedItemFields, which reads
// the base phase as well as the covered items. A kind that gains a field of its own needs it read
// in its lambda, after the shared call.
void RegisterStatefulObjectComponents(engine::ComponentRegistry& registry) {
  registry.add<Obj_ActiveChild>(
      [](Obj_ActiveChild& c, engine::FieldReader& f) { ReadExistHidedItemFields(c, f); });
  registry.add<Obj_Bookcase_Cabinet>(
      [](Obj_Bookcase_Cabinet& c, engine::FieldReader& f) { ReadExistHidedItemFields(c, f); });
  registry.add<Obj_EnableThisSprite>(
      [](Obj_EnableThisSprite& c, engine::FieldReader& f) { ReadExistHidedItemFields(c, f); });
}

}  // namespace zelloran
