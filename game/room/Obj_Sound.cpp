// Playing a room object's clip.
#include "game/room/Obj_Sound.h"

#include "game/screens/AudioManager.h"

namespace zelloran {

// Turns the SoundType into an index into the object's clip list and hands the clip found there to
// the shared AudioManager, if one exists.
void Obj_Sound::PlaySound(SoundType type) {
  const auto index = static_cast<size_t>(type);
  if (index >= effect_audioClips.size() || !effect_audioClips[index]) return;
  if (AudioManager* audio = AudioManager::instance())
    audio->PlayEffectSound(effect_audioClips[index]);
}

}  // namespace zelloran
