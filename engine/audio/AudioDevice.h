// Where sound goes: the SDL device plays it, the headless backend's device only records it.
#pragma once

#include "engine/assets/Resources.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // The one music channel: a new clip replaces the old one.
  virtual void PlayMusic(const AudioClip* clip, float volume, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  // One-shots overlap and are never cut off by later ones.
  virtual void PlayOneShot(const AudioClip* clip, float volume) = 0;
};

}  // namespace engine
