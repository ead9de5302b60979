// Sound through SDL_mixer: the music stream on the mixer's music channel and one-shots on
// as many effect channels as are needed at once. A machine without a sound card gets a
// silent device: every call does nothing and the game runs on unchanged.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the default output (or the one SDL_AUDIODRIVER names; "dummy" plays into
  // nothing). Needs no other SDL subsystem.
  SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  void PlayMusic(const AudioClip* clip, float volume, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayOneShot(const AudioClip* clip, float volume) override;

  // False when no output could be opened and everything is silently dropped.
  bool open() const { return m_open; }
  // Effect channels playing right now, and how many the mixer has.
  int playingOneShots() const;
  int channels() const { return m_channels; }
  bool musicPlaying() const;

 private:
  Mix_Chunk* chunk(const AudioClip& clip);
  _Mix_Music* music(const AudioClip& clip);
  int freeChannel();

  bool m_open = false;
  int m_channels = 0;
  std::map<std::string, Mix_Chunk*> m_chunks;  // by file; nullptr for files that failed
  std::map<std::string, _Mix_Music*> m_music;
};

}  // namespace engine
