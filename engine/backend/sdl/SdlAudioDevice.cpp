// SDL_mixer behind the engine's audio device.
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/sdl/QuietStderr.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;
// Past this the clicks of a frantic player are not worth more mixing.
constexpr int kMaxChannels = 256;

int mixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
  std::string failure;
  {
    // alsa-lib writes each failed probe of a sound card straight to standard error,
    // several lines on a machine without one; the game says in one line what it came to.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
    } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      failure = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!failure.empty()) {
    Log::info("no sound output ({}): playing silently", failure);
    return;
  }
  // WAV needs no decoder library; OGG does, and a missing one only loses those files.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::warn("no OGG decoder: OGG sounds will not play ({})", Mix_GetError());
  m_channels = Mix_AllocateChannels(kInitialChannels);
  m_open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!m_open) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [file, m] : m_music)
    if (m) Mix_FreeMusic(m);
  for (auto& [file, c] : m_chunks)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::chunk(const AudioClip& clip) {
  const std::string file = clip.file.string();
  auto it = m_chunks.find(file);
  if (it != m_chunks.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (!c) Log::warn("cannot load sound {}: {}", file, Mix_GetError());
  m_chunks.emplace(file, c);
  return c;
}

Mix_Music* SdlAudioDevice::music(const AudioClip& clip) {
  const std::string file = clip.file.string();
  auto it = m_music.find(file);
  if (it != m_music.end()) return it->second;
  Mix_Music* m = Mix_LoadMUS(file.c_str());
  if (!m) Log::warn("cannot load music {}: {}", file, Mix_GetError());
  m_music.emplace(file, m);
  return m;
}

void SdlAudioDevice::PlayMusic(const AudioClip* clip, float volume, bool loop) {
  if (!m_open || !clip) return;
  Mix_Music* m = music(*clip);
  if (!m) return;
  // The volume goes first so that a muted track never sounds for a moment.
  Mix_VolumeMusic(mixVolume(volume));
  if (Mix_PlayMusic(m, loop ? -1 : 1) != 0)
    Log::warn("cannot play music {}: {}", clip->file.string(), Mix_GetError());
}

void SdlAudioDevice::StopMusic() {
  if (m_open) Mix_HaltMusic();
}

void SdlAudioDevice::SetMusicVolume(float volume) {
  if (m_open) Mix_VolumeMusic(mixVolume(volume));
}

int SdlAudioDevice::freeChannel() {
  for (int ch = 0; ch < m_channels; ++ch)
    if (!Mix_Playing(ch)) return ch;
  if (m_channels >= kMaxChannels) return -1;
  // Every channel busy: grow rather than cut off a sound that is still playing.
  const int first = m_channels;
  m_channels = Mix_AllocateChannels(std::min(m_channels * 2, kMaxChannels));
  return first < m_channels ? first : -1;
}

void SdlAudioDevice::PlayOneShot(const AudioClip* clip, float volume) {
  if (!m_open || !clip) return;
  Mix_Chunk* c = chunk(*clip);
  if (!c) return;
  const int ch = freeChannel();
  if (ch < 0) {
    Log::warn("all {} sound channels busy: {} dropped", m_channels, clip->name);
    return;
  }
  // Set on the channel, not the chunk, so that overlapping plays keep their own volumes.
  Mix_Volume(ch, mixVolume(volume));
  if (Mix_PlayChannel(ch, c, 0) < 0)
    Log::warn("cannot play sound {}: {}", clip->file.string(), Mix_GetError());
}

int SdlAudioDevice::playingOneShots() const { return m_open ? Mix_Playing(-1) : 0; }

bool SdlAudioDevice::musicPlaying() const { return m_open && Mix_PlayingMusic() != 0; }

}  // namespace engine
