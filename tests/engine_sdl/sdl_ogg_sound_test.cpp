// The game's sounds are Ogg Vorbis: SDL_mixer must decode every one of them, as music and
// as a one-shot, and the length read from the file's pages must be what plays.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/audio/OggLength.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks the length read from Ogg pages against what SDL_mixer decodes, against a clip loaded by
// name, and against broken input. The .ogg files of the content folder serve all of this except
// the named clip. They are sorted because directory order is unspecified, and the last test builds
// its broken data from the first one.
std::vector<fs::path> gameSounds() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(ZELLORAN_CONTENT_DIR) / "sounds"))
    if (e.path().extension() == ".ogg") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SdlOggSound, EveryGameSoundDecodesToTheLengthItsPagesGive) {
  sdltest::UseHeadlessDrivers();
  SdlAudioDevice device;  // opens the mixer on the dummy output
  ASSERT_TRUE(device.open());
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  // Asked of the open mixer, since chunks are converted to its format. At 44100 Hz, stereo and 16
  // bits this is 44100 * 2 * 2 = 176400, so 88200 bytes last half a second.
  const double bytesPerSecond = rate * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);

  const auto sounds = gameSounds();
  // Without this, an empty folder would pass with nothing checked.
  ASSERT_GT(sounds.size(), 20u);
  for (const fs::path& file : sounds) {
    const float length = OggVorbisLength(file);
    EXPECT_GT(length, 0.05f) << file;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
    // Resampled to the mixer's rate, so equal to within a sample or two of either rate.
    EXPECT_NEAR(chunk->alen / bytesPerSecond, length, 0.002) << file;
    Mix_FreeChunk(chunk);
    // Searching back from position 0 can match only at the start, so this is a prefix test.
    if (file.filename().string().rfind("music_", 0) == 0) {
      Mix_Music* music = Mix_LoadMUS(file.c_str());
      EXPECT_NE(music, nullptr) << file << ": " << Mix_GetError();
      if (music) Mix_FreeMusic(music);
    }
  }
}

TEST(SdlOggSound, AClipNamedWithoutExtensionFindsItsOggFileAndLength) {
  Resources::setRoot(ZELLORAN_CONTENT_DIR);
  const AudioClip* clip = Resources::LoadClip("music_title");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->file.extension(), ".ogg");
  EXPECT_FLOAT_EQ(clip->length, OggVorbisLength(clip->file));
  EXPECT_GT(clip->length, 1.0f);
}

TEST(SdlOggSound, AFileThatIsNoWholeOggVorbisStreamHasNoLength) {
  sdltest::ScratchDir dir;
  const auto sounds = gameSounds();
  ASSERT_FALSE(sounds.empty());
  std::ifstream in(sounds.front(), std::ios::binary);
  // The empty braces make the end-of-stream iterator, so the whole file is read.
  const std::string whole((std::istreambuf_iterator<char>(in)), {});
  struct Broken {
    const char* name;
    std::string bytes;
  };
  std::string otherCodec = whole;
  // Both names have six letters, so every later byte keeps its offset.
  otherCodec.replace(otherCodec.find("vorbis"), 6, "theora");
  // The WAV header is given its length, 16, because a plain C string would stop at the first zero
  // byte.
  const std::vector<Broken> cases{
      {"empty", ""},
      {"a WAV", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(40, '\0')},
      {"first page only, cut", whole.substr(0, 40)},
      {"not Vorbis", otherCodec},
  };
  for (const Broken& c : cases) {
    const fs::path file = dir.path() / "broken.ogg";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // they are read. Opening truncates, so each case replaces the last.
    std::ofstream(file, std::ios::binary) << c.bytes;
    EXPECT_EQ(OggVorbisLength(file), 0.0f) << c.name;
  }
}

}  // namespace
