// The headless backend's sound: plays nothing and records what was asked, so tests can
// check which sounds a scene made.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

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
