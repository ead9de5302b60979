// The scene-file types of the doors and devices.
//
// Obj_Door reads the fields of the covering kinds ("m_conditionPhase", "b_repeatableFind",
// "hided_Obj_Items"). Obj_Scale adds "scale_sprites" (level, 7 bottle, 10 bottle),
// "scale_left_down_bottle7_objs" and "scale_right_down_bottle10_objs" (paths) and
// "scale_none_bottles_obj" (a path). Obj_CDReader reads "m_conditionPhase", "light_obj",
// "monitorObj_spriteRenderer" (paths), the sprites "mornitorView_yellow_sprites",
// "mornitorView_blue_sprites", "mornitorView_green_sprites", "mornitorView_red_sprites" and the
// clips "short_beep_audioClip", "long_beep_audioClip". Obj_Puzzle adds "puzzle" (the path of
// its panel).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zelloran {

void RegisterDeviceObjectComponents(engine::ComponentRegistry& registry);

}  // namespace zelloran
