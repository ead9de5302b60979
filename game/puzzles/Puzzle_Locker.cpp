// Shared behaviour of the locks: input reset on opening and the key sound.
#include "game/puzzles/Puzzle_Locker.h"

#include "game/screens/AudioManager.h"

namespace zelloran {

void Puzzle_Locker::OnEnable() {
  Puzzle::OnEnable();
  ClearData();
}

void Puzzle_Locker::PlayButtonEffectSound() const {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(button_audioClip);
}

}  // namespace zelloran
