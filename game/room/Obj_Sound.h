// A room object's own clips, picked by SoundType.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "game/room/Obj.h"

namespace zelloran {

class Obj_Sound : public engine::Component {
 public:
  ENGINE_COMPONENT(Obj_Sound)

  std::vector<const engine::AudioClip*> effect_audioClips;

  // A one-shot on the effect channel. A type past the end of the list, or an empty entry,
  // plays nothing: a short list in the scene data must not bring the room down.
  void PlaySound(SoundType type);
};

}  // namespace zelloran
