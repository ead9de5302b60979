// Audio sources on top of the backend's audio device.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
// Shared by all sources: the one that last started music, or nullptr. Volume, mute, Stop and
// isPlaying compare themselves against it before touching or reporting on the music channel.
AudioSource* g_musicSource = nullptr;
}  // namespace

AudioSource::~AudioSource() {
  // Keeps musicSource from handing out a pointer to a destroyed source.
  if (g_musicSource == this) g_musicSource = nullptr;
}

AudioSource* AudioSource::musicSource() { return g_musicSource; }

AudioDevice* AudioSource::device() {
  if (!Engine::exists()) return nullptr;
  Backend* b = Engine::current().backend();
  return b ? b->audioDevice() : nullptr;
}

double AudioSource::now() { return Engine::exists() ? Engine::current().unscaledTime() : 0; }

void AudioSource::volume(float v) {
  m_volume = std::clamp(v, 0.0f, 1.0f);
  if (g_musicSource == this)
    if (AudioDevice* d = device()) d->SetMusicVolume(effectiveVolume());
}

void AudioSource::mute(bool m) {
  m_mute = m;
  if (g_musicSource == this)
    if (AudioDevice* d = device()) d->SetMusicVolume(effectiveVolume());
}

void AudioSource::Play() {
  if (!clip) return;
  AudioDevice* d = device();
  if (music) {
    if (d) d->PlayMusic(clip, effectiveVolume(), loop);
    // Claimed even without a device, so isPlaying follows the same rules when silent.
    g_musicSource = this;
  } else if (d) {
    d->PlayOneShot(clip, effectiveVolume());
  }
  m_played = true;
  // Taken at the moment of playing: changing `loop` later has no effect on isPlaying until the
  // next Play.
  m_looping = music && loop;
  m_length = clip->length;
  m_playStart = now();
}

void AudioSource::Stop() {
  if (g_musicSource == this) {
    if (AudioDevice* d = device()) d->StopMusic();
    g_musicSource = nullptr;
  }
  m_played = false;
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
  if (!c) return;
  if (AudioDevice* d = device())
    d->PlayOneShot(c, std::clamp(effectiveVolume() * volumeScale, 0.0f, 1.0f));
  // Overlapping one-shots share one end time, the latest. A 3 s clip followed 1 s later by a 1 s
  // clip still ends at 3 s, not 2.
  m_oneShotsEnd = std::max(m_oneShotsEnd, now() + c->length);
}

bool AudioSource::isPlaying() const {
  const double t = now();
  // Tested before m_played, because Stop leaves sounds begun by PlayOneShot running.
  if (t < m_oneShotsEnd) return true;
  if (!m_played) return false;
  // Another music source took the channel over.
  if (music && g_musicSource != this) return false;
  return m_looping || m_length <= 0 || t < m_playStart + m_length;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
