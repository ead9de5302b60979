// The sprite cache's rasters: made at the drawn size once it settles, in steps while it
// changes; kept on disk as compressed pixels, taken back at the size the rasteriser made,
// rejected when damaged, and held under a size cap.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlRasterStore.h"
#include "engine/backend/sdl/SdlSpriteCache.h"

using namespace engine;

namespace {

// A one-colour SVG picture of w × h.
Sprite WritePicture(const std::filesystem::path& file, int w, int h, const char* colour) {
  std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\""
                      << h << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\""
                      << colour << "\"/></svg>";
  Sprite s;
  s.file = file;
  s.width = static_cast<float>(w);
  s.height = static_cast<float>(h);
  return s;
}

// A software renderer over a small surface, whose pixels a test can read.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The colour (0xRRGGBB) a texture draws at its top-left corner.
  uint32_t Colour(SDL_Texture* t) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect src{0, 0, 1, 1}, dst{0, 0, 1, 1};
    SDL_RenderCopy(renderer, t, &src, &dst);
    SDL_RenderFlush(renderer);
    return static_cast<const uint32_t*>(surface->pixels)[0] & 0xffffff;
  }
};

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) out.push_back(e.path());
  return out;
}

TEST(SdlSpriteCacheTest, TheSizeSettlesToTheExactDrawnSizeOnlyOnceItStopsChanging) {
  sdltest::ScratchDir dir;
  const Sprite s = WritePicture(dir.path() / "bar.svg", 100, 50, "#00ff00");
  Target target;
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  double clock = 0;
  SdlSpriteCache cache(target.renderer, 64u << 20);
  cache.clock([&] { return clock; });
  const auto frame = [&](float w) {
    const SdlSpriteCache::Texture t = cache.Get(s, w, w / 2);
    const bool unsettled = cache.unsettled();
    cache.EndFrame();
    clock += 0.02;
    return std::make_pair(t, unsettled);
  };
  EXPECT_EQ(frame(100).first.width, 100) << "a first raster is made at its drawn size";
  // A zoom to twice the size: every frame a new size, each drawn from a 10% step raster.
  for (float w = 110; w <= 200; w += 10) {
    SCOPED_TRACE(w);
    const auto [t, unsettled] = frame(w);
    EXPECT_TRUE(unsettled);
    const float made = SdlSpriteCache::StepScale(SdlSpriteCache::Step(t.width / 100.0f));
    EXPECT_NEAR(t.width, 100 * made, 1.0f) << "a step raster";
    EXPECT_LE(std::abs(t.width / w - 1), 0.1f);
  }
  // Still at 200: the step raster serves until the size has held for the settling time.
  int frames = 0;
  SdlSpriteCache::Texture t;
  bool unsettled = true;
  while (unsettled && frames < 100) {
    std::tie(t, unsettled) = frame(200);
    ++frames;
    if (unsettled) {
      EXPECT_NE(t.width, 200);
    }
  }
  EXPECT_EQ(t.width, 200);
  EXPECT_EQ(t.height, 100);
  EXPECT_GE(frames * 0.02, SdlSpriteCache::kSettleSeconds - 0.02 - 1e-9);
  EXPECT_LE(frames * 0.02, SdlSpriteCache::kSettleSeconds + 0.1);
  EXPECT_EQ(frame(200).first.texture, t.texture) << "settled, it stays";

  // A frame that is read draws every picture at its own size at once.
  cache.exact(true);
  EXPECT_EQ(cache.Get(s, 150, 75).width, 150);
  EXPECT_FALSE(cache.unsettled());
}

// A large raster is made on another thread once the picture has one to stand in; frames in
// the meantime draw the stand-in and say they are unsettled. While its drawn size keeps
// changing, a large picture gets no step rasters: its own stands in until the size settles.
TEST(SdlSpriteCacheTest, LargeRastersAreMadeAsideWhileAnotherStandsIn) {
  sdltest::ScratchDir dir;
  const Sprite s = WritePicture(dir.path() / "wall.svg", 800, 400, "#00ff00");
  Target target;
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  double clock = 0;
  SdlSpriteCache cache(target.renderer, 256u << 20, dir.path() / "rasters");
  cache.clock([&] { return clock; });
  const SdlSpriteCache::Texture own = cache.Get(s, 800, 400);
  ASSERT_EQ(own.width, 800) << "the first raster is made at once";
  cache.EndFrame();
  // Waits, frame by frame, for a raster other than `old` at a drawn width of `w`.
  const auto until = [&](const SdlSpriteCache::Texture& old, float w) {
    SdlSpriteCache::Texture t;
    for (int frame = 0; frame < 3000; ++frame) {
      t = cache.Get(s, w, w / 2);
      const bool unsettled = cache.unsettled();
      cache.EndFrame();
      if (t.texture != old.texture) break;
      EXPECT_TRUE(unsettled);
      SDL_Delay(2);
    }
    return t;
  };
  // A zoom to 1000 wide: a new size every frame, at the clock of a 60 Hz display.
  for (int frame = 0; frame <= 36; ++frame) {
    clock += 1.0 / 60;
    const float w = 820.0f + 5.0f * static_cast<float>(frame);
    const SdlSpriteCache::Texture t = cache.Get(s, w, w / 2);
    EXPECT_TRUE(cache.unsettled());
    cache.EndFrame();
    ASSERT_EQ(t.texture, own.texture) << "frame " << frame << ": no raster made mid-zoom";
  }
  clock += 1;
  const SdlSpriteCache::Texture exact = until(own, 1000);
  EXPECT_EQ(exact.width, 1000) << "once settled, the exact raster";
  EXPECT_EQ(target.Colour(exact.texture), 0x00ff00u);

  cache.exact(true);
  EXPECT_EQ(cache.Get(s, 900, 450).width, 900) << "a frame that is read waits for its own";
}

// The kept raster is read back rather than made again (the picture's colour is changed
// behind the cache's back, its size and time kept), also for a picture whose aspect the
// rasteriser rounds to a size other than the one asked for.
TEST(SdlSpriteCacheTest, KeptRastersAreCompressedPixelsReadBackAtTheSizeTheyWereMade) {
  sdltest::ScratchDir dir;
  Target target;
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  const std::filesystem::path rasters = dir.path() / "rasters";
  struct Case {
    int w, h;      // the picture's own size
    float zoomed;  // drawn this much larger in a zoom, from a step raster
  };
  // 1001 x 53 two steps up is asked for at 1211 x 64; keeping the aspect, the rasteriser
  // makes 1209 x 64.
  for (const Case c : {Case{100, 50, 1}, Case{1001, 53, 1.2f}}) {
    SCOPED_TRACE(c.w);
    const std::filesystem::path file = dir.path() / ("p" + std::to_string(c.w) + ".svg");
    const Sprite s = WritePicture(file, c.w, c.h, "#00ff00");
    const auto draw = [&](SdlSpriteCache& cache) {
      cache.Get(s, static_cast<float>(c.w), static_cast<float>(c.h));
      return cache.Get(s, static_cast<float>(c.w) * c.zoomed, static_cast<float>(c.h) * c.zoomed);
    };
    SdlSpriteCache::Texture made;
    {
      SdlSpriteCache cache(target.renderer, 64u << 20, rasters);
      made = draw(cache);
      ASSERT_NE(made.texture, nullptr);
      EXPECT_EQ(target.Colour(made.texture), 0x00ff00u);
    }
    const float step = SdlSpriteCache::StepScale(SdlSpriteCache::Step(c.zoomed));
    const int askedW = static_cast<int>(std::lround(static_cast<float>(c.w) * step));
    const int askedH = static_cast<int>(std::lround(static_cast<float>(c.h) * step));
    if (c.zoomed > 1) {
      EXPECT_TRUE(made.width != askedW || made.height != askedH)
          << made.width << "x" << made.height << " for " << askedW << "x" << askedH;
    }
    const std::filesystem::path kept = SdlRasterStore(rasters).PathFor(file, askedW, askedH);
    ASSERT_TRUE(std::filesystem::exists(kept));
    std::string head(4, '\0');
    std::ifstream(kept, std::ios::binary).read(head.data(), 4);
    EXPECT_EQ(head, "ZRR1");

    const auto time = std::filesystem::last_write_time(file);
    WritePicture(file, c.w, c.h, "#ff0000");
    std::filesystem::last_write_time(file, time);
    SdlSpriteCache again(target.renderer, 64u << 20, rasters);
    const SdlSpriteCache::Texture read = draw(again);
    ASSERT_NE(read.texture, nullptr);
    EXPECT_EQ(target.Colour(read.texture), 0x00ff00u) << "read from the kept raster";
    EXPECT_EQ(read.width, made.width);
    EXPECT_EQ(read.height, made.height);
  }
}

TEST(SdlSpriteCacheTest, ADamagedKeptRasterIsMadeAgain) {
  sdltest::ScratchDir dir;
  Target target;
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  const std::filesystem::path rasters = dir.path() / "rasters";
  const Sprite s = WritePicture(dir.path() / "bar.svg", 100, 50, "#00ff00");
  const std::filesystem::path kept = SdlRasterStore(rasters).PathFor(s.file, 100, 50);
  struct Damage {
    const char* what;
    size_t keep;    // bytes kept from the start of the file
    size_t flipAt;  // a byte inverted, past the end for none
  };
  const Damage cases[] = {
      {"cut in the header", 10, ~size_t{0}},
      {"cut in the pixels", 24, ~size_t{0}},
      {"another format", ~size_t{0}, 3},
      {"a wrong width", ~size_t{0}, 8},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    std::filesystem::remove_all(rasters);
    { SdlSpriteCache(target.renderer, 64u << 20, rasters).Get(s, 100, 50); }
    std::string bytes;
    {
      std::ifstream in(kept, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 24u);
    if (d.keep < bytes.size()) bytes.resize(d.keep);
    if (d.flipAt < bytes.size()) bytes[d.flipAt] = static_cast<char>(~bytes[d.flipAt]);
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(SdlRasterStore(rasters).Load(s.file, 100, 50), nullptr);
    SdlSpriteCache cache(target.renderer, 64u << 20, rasters);
    const SdlSpriteCache::Texture t = cache.Get(s, 100, 50);
    ASSERT_NE(t.texture, nullptr);
    EXPECT_EQ(t.width, 100);
    EXPECT_EQ(target.Colour(t.texture), 0x00ff00u);
  }
}

// Past its cap the folder drops the rasters read or written longest ago, down to three
// quarters of the cap; a raster read lately outlives older writes.
TEST(SdlSpriteCacheTest, TheKeptRastersStayUnderTheCapDroppingTheLeastRecentlyUsed) {
  sdltest::ScratchDir dir;
  const std::filesystem::path rasters = dir.path() / "rasters";
  SDL_Surface* raster = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(raster, nullptr);
  // Noise, so that every file is about as big as its pixels.
  uint32_t seed = 12345;
  for (int i = 0; i < 64 * 64; ++i) {
    seed = seed * 1103515245u + 12345u;
    static_cast<uint32_t*>(raster->pixels)[i] = seed;
  }
  std::vector<std::filesystem::path> pictures;
  for (int i = 0; i < 6; ++i)
    pictures.push_back(
        WritePicture(dir.path() / ("p" + std::to_string(i) + ".svg"), 10, 10, "#000000").file);
  const uintmax_t fileBytes = 64 * 64 * 4 + 64;  // about, with header and framing
  SdlRasterStore store(rasters, fileBytes * 4);
  const auto age = [&](int i, int minutesAgo) {
    std::filesystem::last_write_time(
        store.PathFor(pictures[i], 64, 64),
        std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
  };
  for (int i = 0; i < 4; ++i) {
    store.Save(pictures[i], 64, 64, raster);
    age(i, 100 - i);
  }
  ASSERT_EQ(FilesIn(rasters).size(), 4u);
  SDL_Surface* read = store.Load(pictures[0], 64, 64);  // the oldest becomes the newest
  ASSERT_NE(read, nullptr);
  SDL_FreeSurface(read);
  store.Save(pictures[4], 64, 64, raster);
  const auto left = FilesIn(rasters);
  EXPECT_LE(store.diskBytes(), fileBytes * 3);
  EXPECT_LT(left.size(), 5u);
  const auto has = [&](int i) {
    return std::filesystem::exists(store.PathFor(pictures[i], 64, 64));
  };
  EXPECT_TRUE(has(0)) << "read last but one";
  EXPECT_TRUE(has(4)) << "written last";
  EXPECT_FALSE(has(1)) << "the least recently used";
  // Another process's store finds the folder as it was left.
  EXPECT_EQ(SdlRasterStore(rasters, fileBytes * 4).diskBytes(), store.diskBytes());
  SDL_FreeSurface(raster);
}

}  // namespace

// A scene change lets go of the textures the new scene's first frame does not draw, even far
// under the budget; pictures it draws stay, and without a scene change nothing is let go.
TEST(SdlSpriteCacheTest, ASceneChangeLetsGoOfWhatTheNextFrameDoesNotDraw) {
  sdltest::ScratchDir dir;
  const Sprite kept = WritePicture(dir.path() / "kept.svg", 40, 20, "#ff0000");
  const Sprite left = WritePicture(dir.path() / "left.svg", 40, 20, "#0000ff");
  Target target;
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  SdlSpriteCache cache(target.renderer, 64u << 20);
  cache.Get(kept, 40, 20);
  cache.Get(left, 40, 20);
  cache.EndFrame();
  ASSERT_EQ(cache.textureCount(), 2u);

  cache.Get(kept, 40, 20);
  cache.EndFrame();
  EXPECT_EQ(cache.textureCount(), 2u) << "under the budget, an undrawn texture stays";

  cache.ReleaseUnused();
  const SDL_Texture* before = cache.Get(kept, 40, 20).texture;
  cache.EndFrame();
  EXPECT_EQ(cache.textureCount(), 1u);
  EXPECT_EQ(cache.Get(kept, 40, 20).texture, before) << "what the new scene draws is kept";
  cache.EndFrame();
  EXPECT_EQ(cache.bytes(), 40u * 20u * 4u);
  EXPECT_EQ(target.Colour(cache.Get(left, 40, 20).texture), 0x0000ffu) << "and made again";
}
