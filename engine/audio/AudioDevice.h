// Where sound goes. The SDL device plays it; the headless one plays nothing and records
// what was asked, so tests can check which sounds a scene made.
#pragma once

#include <string>
#include <vector>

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

class RecordingAudioDevice : public AudioDevice {
 public:
  struct Event {
    std::string what;  // "music", "stop-music", "volume", "oneshot"
    std::string clip;
    float volume = 0;
    bool loop = false;
  };
  std::vector<Event> events;

  void PlayMusic(const AudioClip* clip, float volume, bool loop) override {
    events.push_back({"music", clip ? clip->name : "", volume, loop});
  }
  void StopMusic() override { events.push_back({"stop-music", "", 0, false}); }
  void SetMusicVolume(float volume) override { events.push_back({"volume", "", volume, false}); }
  void PlayOneShot(const AudioClip* clip, float volume) override {
    events.push_back({"oneshot", clip ? clip->name : "", volume, false});
  }
  // Names of the one-shots played so far, in order.
  std::vector<std::string> oneShots() const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.what == "oneshot") out.push_back(e.clip);
    return out;
  }
};

}  // namespace engine
