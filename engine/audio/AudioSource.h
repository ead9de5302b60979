// A sound player on a scene object. A source marked `music` plays on the device's single
// music channel: a new music source replaces the old one, and its volume and mute act at
// once on what is playing. Every other source plays one-shots, which overlap and are never
// cut off, so such a source cannot stop a sound it has started and `loop` means nothing
// to it. Without an audio device (no backend, or none that plays) every call is silent.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"

namespace engine {

class AudioDevice;

class AudioSource : public Component {
 public:
  ENGINE_COMPONENT(AudioSource)
  ~AudioSource() override;

  const AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnAwake = true;  // plays `clip` each time the source becomes enabled
  bool music = false;

  float volume() const { return m_volume; }
  void volume(float v);  // clamped to 0..1
  bool mute() const { return m_mute; }
  void mute(bool m);

  // Plays `clip`: restarts the music, or starts another one-shot.
  void Play();
  // Stops the music if this source is the one playing it; one-shots play on.
  void Stop();
  // Plays `c` once at volume × volumeScale, beside whatever is playing.
  void PlayOneShot(const AudioClip* c, float volumeScale = 1);

  // True from Play until Stop, for a looping music source until it is replaced. A sound
  // that plays once counts as playing for its clip's length in real time (sound does not
  // slow down with the game's clock); a clip of unknown length counts until Stop.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

  // The source whose music is on the music channel, nullptr when none.
  static AudioSource* musicSource();

 private:
  float effectiveVolume() const { return m_mute ? 0.0f : m_volume; }
  static AudioDevice* device();
  static double now();

  float m_volume = 1;
  bool m_mute = false;
  bool m_played = false;  // Play was called and Stop has not been since
  bool m_looping = false;
  float m_length = 0;
  double m_playStart = 0;
  double m_oneShotsEnd = 0;
};

}  // namespace engine
