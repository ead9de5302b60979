// The scene-file types of the room objects that open, break or light up.
//
// Obj_ActiveChild, Obj_Bookcase_Cabinet and Obj_EnableThisSprite read the fields of the
// covering kinds: "m_conditionPhase", "b_repeatableFind" and "hided_Obj_Items".
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zelloran {

void RegisterStatefulObjectComponents(engine::ComponentRegistry& registry);

}  // namespace zelloran
