// The SDL_mixer device: silence without a sound card, overlapping one-shots with one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A mono 16-bit PCM WAV of a quiet tone.
void writeWav(const std::filesystem::path& file, float seconds) {
  // One 16-bit channel takes two bytes a sample. Half a second gives 11025 samples, 22050 data
  // bytes and a RIFF size of 22086, because 36 header bytes follow that size field. Numbers go out
  // in the machine's byte order, so the little-endian format needs a little-endian host.
  const uint32_t rate = 22050;
  const auto samples = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  // The sign flips every 25 samples, a period of 50, which makes a square wave of 441 Hz.
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 900 : -900));
}

// The sink captures this object's address, so the destructor has to detach it before the lines go
// away.
struct LogLines {
  LogLines() {
    Log::setSink([this](LogLevel l, std::string_view text) {
      lines.push_back({l, std::string(text)});
    });
  }
  ~LogLines() { Log::setSink(nullptr); }
  std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST(SdlAudio, WithoutASoundCardEverythingIsSilentAndNothingFails) {
  // A driver that cannot open stands for a machine without a sound card, wherever the
  // test runs.
  sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "no-sound-card-here");
  sdltest::ScratchDir dir;
  AudioClip clip{"tone", dir.path() / "tone.wav", 0.5f};
  writeWav(clip.file, 0.5f);

  LogLines log;
  {
    // The inner scope destroys the device while the log is still listening, so lines written at
    // shutdown count too.
    SdlAudioDevice audio;
    EXPECT_FALSE(audio.open());
    audio.PlayMusic(&clip, 1, true);
    audio.SetMusicVolume(0.5f);
    for (int i = 0; i < 3; ++i) audio.PlayOneShot(&clip, 1);
    audio.StopMusic();
    EXPECT_EQ(audio.playingOneShots(), 0);
    EXPECT_FALSE(audio.musicPlaying());
  }
  ASSERT_EQ(log.lines.size(), 1u) << "one line says why there is no sound";
  EXPECT_NE(log.lines[0].first, LogLevel::Error);
}

TEST(SdlAudio, OneShotsOverlapBeyondTheFirstChannelsAndMusicRunsBeside) {
  sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  sdltest::ScratchDir dir;
  // Three seconds, so that the first shots are still sounding when they are counted.
  AudioClip clip{"tone", dir.path() / "tone.wav", 3};
  writeWav(clip.file, 3);

  SdlAudioDevice audio;
  ASSERT_TRUE(audio.open());
  const int first = audio.channels();
  // More than twice the starting channels, so doubling them once would not be enough; 8 channels
  // would give 21 shots.
  const int shots = first * 2 + 5;
  for (int i = 0; i < shots; ++i) audio.PlayOneShot(&clip, 0.5f);
  EXPECT_EQ(audio.playingOneShots(), shots) << "no sound may cut off an earlier one";
  EXPECT_GE(audio.channels(), shots);

  audio.PlayMusic(&clip, 0, true);
  EXPECT_TRUE(audio.musicPlaying());
  // Music must not take a channel from the one-shots, so their number stays the same.
  EXPECT_EQ(audio.playingOneShots(), shots);
  audio.StopMusic();
  EXPECT_FALSE(audio.musicPlaying());
}

}  // namespace
