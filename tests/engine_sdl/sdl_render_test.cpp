// The SDL renderer drawing a real frame offscreen: an SVG sprite, tinted, mirrored and
// clipped shapes and text in every script the game uses, read back from a screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

// Draws a known frame through the SDL backend without a visible window, saves it as a PNG and
// checks single pixels of the file against colours worked out by hand. The fixture builds the
// backend and an SVG sprite, and frame() lists the draw commands; tests submit that list, present
// it, take a screenshot and load it into a Picture. The remaining tests go below the renderer:
// they ask the font files for glyphs and face numbers, and drive the sprite cache directly on a
// software renderer.
struct Rgb {
  int r, g, b;
};

// A PNG read back as RGBA bytes.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    // On a failed load the surface stays null and ok() is false; the other methods read the
    // surface, so ok() comes first.
    if (!raw) return;
    // RGBA32 means the byte order R, G, B, A on any machine, which is what lets at() read the
    // channels as bytes 0, 1 and 2.
    m_s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
  }
  ~Picture() {
    if (m_s) SDL_FreeSurface(m_s);
  }
  bool ok() const { return m_s != nullptr; }
  int width() const { return m_s->w; }
  int height() const { return m_s->h; }
  Rgb at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(m_s->pixels) + y * m_s->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  bool same(const Picture& o) const {
    if (width() != o.width() || height() != o.height()) return false;
    // Rows are compared one by one because the pitch may be longer than width * 4, and the padding
    // bytes carry no picture. Alpha is compared too, and no tolerance is given.
    for (int y = 0; y < height(); ++y)
      if (std::memcmp(static_cast<const Uint8*>(m_s->pixels) + y * m_s->pitch,
                      static_cast<const Uint8*>(o.m_s->pixels) + y * o.m_s->pitch,
                      static_cast<size_t>(width()) * 4) != 0)
        return false;
    return true;
  }

 private:
  SDL_Surface* m_s = nullptr;
};

// The tolerance applies to each channel by itself and includes its limit: with 12, a red of 243
// still passes for 255. It takes up rounding and soft edges.
bool near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The background colour of frame() in bytes: 0.2 * 255 = 51, 0.3 * 255 = 76.5, rounded to 77, and
// 0.4 * 255 = 102.
constexpr Rgb kBackground{51, 77, 102};

struct Sample {
  const char* text;
  FontFace face;
};
const std::array<Sample, 6> kSamples{{
    {"다람쥐 헌 쳇바퀴에 타고파 (한국어)", FontFace::Korean},
    {"いろはにほへと カタカナ 漢字の表示", FontFace::Japanese},
    {"简体中文：我们的房间谜题", FontFace::SimplifiedChinese},
    {"繁體中文：我們的房間謎題", FontFace::TraditionalChinese},
    {"Съешь же ещё этих мягких булок", FontFace::Latin},
    {"The quick brown fox: ÀÉÎõüç ñ ß…", FontFace::Latin},
}};
constexpr float kFontSize = 36;
// Lines start 56 pixels apart and are 50 high, so boxes don't overlap. The first begins at 240,
// below the shapes, which end at 220; the sixth ends at 520 + 50 = 570, inside the 600 high
// window.
Rect lineBox(size_t i) { return {20, 240 + 56.0f * static_cast<float>(i), 760, 50}; }

class SdlRender : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseHeadlessDrivers();
    SdlBackendOptions o;
    o.width = 800;
    o.height = 600;
    o.offscreen = true;
    o.dataDir = dir.path() / "data";
    backend = std::make_unique<SdlBackend>(o);

    // Red card with a blue disc on its right half; 200 x 100 at its own size.
    sprite.name = "card";
    sprite.file = dir.path() / "card.svg";
    sprite.width = 200;
    sprite.height = 100;
    std::ofstream(sprite.file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
        << R"(<rect x="0" y="0" width="200" height="100" fill="#ff0000"/>)"
        << R"(<circle cx="150" cy="50" r="40" fill="#0000ff"/></svg>)";
  }

  // The whole window in one colour.
  static DrawList filled(Color c) {
    DrawList list;
    DrawCommand& fill = list.add(DrawKind::Rect);
    fill.dst = {0, 0, 800, 600};
    fill.color = c;
    return list;
  }

  // The commands point at the fixture's sprite, so the list must not outlive the fixture. Each
  // command is filled before the next add, so no reference is used after the list has grown.
  DrawList frame() const {
    DrawList list;
    DrawCommand& bg = list.add(DrawKind::Rect);
    bg.dst = {0, 0, 800, 600};
    bg.color = {0.2f, 0.3f, 0.4f, 1};

    DrawCommand& big = list.add(DrawKind::Sprite);
    big.sprite = &sprite;
    big.dst = {20, 20, 400, 200};  // twice its own size

    DrawCommand& mirrored = list.add(DrawKind::Sprite);
    mirrored.sprite = &sprite;
    mirrored.dst = {440, 20, 200, 100};
    mirrored.flipX = true;

    // Half white over the background gives the mean of the two: (51 + 255) / 2 = 153, (77 + 255) /
    // 2 = 166 and (102 + 255) / 2 = 178.5.
    DrawCommand& veil = list.add(DrawKind::Rect);
    veil.dst = {660, 20, 100, 100};
    veil.color = {1, 1, 1, 0.5f};

    DrawCommand& clipped = list.add(DrawKind::Rect);
    clipped.dst = {660, 140, 100, 80};
    clipped.color = {0, 1, 0, 1};
    clipped.hasClip = true;
    // The clip ends at x = 710 while the rectangle runs on to 760, so x = 740 lies in the
    // rectangle but outside the clip.
    clipped.clip = {660, 140, 50, 80};

    for (size_t i = 0; i < kSamples.size(); ++i) {
      DrawCommand& t = list.add(DrawKind::Text);
      t.text = kSamples[i].text;
      t.face = kSamples[i].face;
      t.fontSize = kFontSize;
      t.dst = lineBox(i);
      t.color = Color::white();
    }
    return list;
  }

  sdltest::ScratchDir dir;
  Sprite sprite;
  std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlRender, ScreenshotShowsSpriteShapesAndTextOfEveryScript) {
  RenderDevice* dev = backend->renderDevice();
  ASSERT_NE(dev, nullptr);
  EXPECT_EQ(dev->width(), 800);
  EXPECT_EQ(dev->height(), 600);

  dev->Submit(frame());
  // Taken before the present to compare with the later shot: SDL leaves the back buffer undefined
  // after a present, so the second screenshot can't just rely on what was drawn there.
  const auto before = dir.path() / "before-present.png";
  ASSERT_TRUE(dev->SaveScreenshot(before.string()));
  backend->Present();
  // The automation takes screenshots between frames, after the present.
  const auto shot = dir.path() / "shots" / "frame.png";
  // The test doesn't create the "shots" folder, so saving has to.
  ASSERT_TRUE(dev->SaveScreenshot(shot.string()));
  // With this variable set, the picture is copied out of the scratch folder to be looked at.
  if (const char* keep = std::getenv("ZELLORAN_SHOT"))
    std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);

  Picture pic(shot);
  ASSERT_TRUE(pic.ok()) << IMG_GetError();
  ASSERT_EQ(pic.width(), 800);
  ASSERT_EQ(pic.height(), 600);
  EXPECT_TRUE(pic.same(Picture(before))) << "the frame drawn again after present differs";

  // This point lies right of the text boxes, which end at x = 780, and below the shapes.
  EXPECT_TRUE(near(pic.at(790, 230), kBackground));
  // The SVG stretched to twice its size: red on the left half, blue disc on the right.
  EXPECT_TRUE(near(pic.at(20 + 2 * 40, 20 + 2 * 50), {255, 0, 0}));
  // Sprite coordinates are doubled and moved by 20: the disc's centre 150 lands at x = 320. The
  // next check takes 195, just past the disc's edge at 190, so a disc stretched too wide would
  // fail.
  EXPECT_TRUE(near(pic.at(20 + 2 * 150, 20 + 2 * 50), {0, 0, 255}));
  EXPECT_TRUE(near(pic.at(20 + 2 * 195, 20 + 2 * 50), {255, 0, 0}));
  // Mirrored: the disc moves to the left half.
  EXPECT_TRUE(near(pic.at(440 + 50, 70), {0, 0, 255}));
  // Mirroring maps x to 200 - x, so the disc's centre moves from 150 to 50 and this point turns
  // red.
  EXPECT_TRUE(near(pic.at(440 + 150, 70), {255, 0, 0}));
  // Half-transparent white over the background.
  EXPECT_TRUE(near(pic.at(710, 70), {153, 166, 178}));
  // The clip keeps the right half of the green rectangle away.
  EXPECT_TRUE(near(pic.at(680, 180), {0, 255, 0}));
  EXPECT_TRUE(near(pic.at(740, 180), kBackground));

  // Every line leaves ink across about the width the metrics promise for it.
  FontMetrics& fonts = dev->fonts();
  for (size_t i = 0; i < kSamples.size(); ++i) {
    const Rect box = lineBox(i);
    // Starting at -1 makes a line without ink fail the width check as well as the ink count.
    int inked = 0, right = -1;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x)
        if (!near(pic.at(x, y), kBackground, 40)) {
          ++inked;
          right = std::max(right, x);
        }
    const float width = fonts.LineWidth(kSamples[i].text, kFontSize, kSamples[i].face);
    EXPECT_GT(inked, 400) << kSamples[i].text;
    // The rightmost ink may stop short of the measured width, since a glyph can have blank space
    // on its right; 85% leaves room for that. The upper bound allows 2 pixels for soft edges.
    EXPECT_GT(static_cast<float>(right) - box.x, width * 0.85f) << kSamples[i].text;
    EXPECT_LT(static_cast<float>(right) - box.x, width + 2) << kSamples[i].text;
  }
}

// On a busy machine the rasterising time of a frame runs out, and the mirrored copy is drawn
// for a frame with the raster of the large one. No time at all forces that on every frame:
// a screenshot still shows each picture at its own size, before and after the present.
TEST_F(SdlRender, AScreenshotNeverShowsAPictureStandingInForAnother) {
  auto* dev = static_cast<SdlRenderDevice*>(backend->renderDevice());
  const auto exact = dir.path() / "exact.png";
  dev->sprites().exact(true);
  dev->Submit(frame());
  ASSERT_TRUE(dev->SaveScreenshot(exact.string()));

  backend.reset();
  SdlBackendOptions o;
  o.width = 800;
  o.height = 600;
  o.offscreen = true;
  o.dataDir = dir.path() / "data";
  backend = std::make_unique<SdlBackend>(o);
  dev = static_cast<SdlRenderDevice*>(backend->renderDevice());
  dev->sprites().rasterBudgetSeconds(0);
  dev->Submit(frame());
  const auto before = dir.path() / "busy-before.png";
  ASSERT_TRUE(dev->SaveScreenshot(before.string()));
  backend->Present();
  const auto after = dir.path() / "busy-after.png";
  ASSERT_TRUE(dev->SaveScreenshot(after.string()));
  EXPECT_TRUE(Picture(before).same(Picture(exact)));
  EXPECT_TRUE(Picture(after).same(Picture(exact)));
}

// A new scene's first frame waits for its pictures without holding up the frames: they are
// made on other threads while the window keeps the frame it shows, and the scene appears
// once all of them are ready, each at its own size.
TEST_F(SdlRender, ANewSceneShowsOnceItsPicturesAreMadeAsideTheLastFrameStayingMeanwhile) {
  auto* dev = static_cast<SdlRenderDevice*>(backend->renderDevice());
  double clock = 0;  // still: the hold never runs out here, however slow the machine
  dev->sprites().clock([&] { return clock; });
  dev->Submit(filled({0, 1, 0, 1}));
  backend->Present();

  dev->SceneChanged();
  dev->Submit(frame());
  EXPECT_FALSE(dev->FrameToShow()) << "the picture is not made yet: nothing new to show";
  EXPECT_TRUE(dev->holding());
  EXPECT_TRUE(dev->WantsRedraw()) << "frames keep coming while it is made";
  EXPECT_EQ(dev->sprites().textureCount(), 0u);
  int frames = 1;
  for (; dev->holding() && frames < 5000; ++frames) {
    SDL_Delay(1);
    backend->Present();
  }
  ASSERT_FALSE(dev->holding()) << "the picture never came";
  // Drawn at twice and at its own size: one raster was made aside, the other on the frame.
  EXPECT_EQ(dev->sprites().textureCount(), 2u);

  const auto shot = dir.path() / "new-scene.png";
  ASSERT_TRUE(dev->SaveScreenshot(shot.string()));
  Picture pic(shot);
  ASSERT_TRUE(pic.ok()) << IMG_GetError();
  EXPECT_TRUE(near(pic.at(20 + 2 * 40, 20 + 2 * 50), {255, 0, 0}));
  EXPECT_TRUE(near(pic.at(20 + 2 * 150, 20 + 2 * 50), {0, 0, 255}));
  EXPECT_TRUE(near(pic.at(790, 230), kBackground));
}

// Ink alone would not tell a glyph from a missing-glyph box: ask the face itself.
// A headless run that nobody watches draws a frame only when a screenshot reads it: the
// picture is the last submitted frame, the same as a backend that draws every frame.
TEST_F(SdlRender, ABackendDrawingOnlyForScreenshotsShowsTheLastSubmittedFrame) {
  const auto drawn = dir.path() / "drawn.png";
  backend->renderDevice()->Submit(frame());
  backend->Present();
  ASSERT_TRUE(backend->renderDevice()->SaveScreenshot(drawn.string()));

  backend.reset();
  SdlBackendOptions o;
  o.width = 800;
  o.height = 600;
  o.offscreen = true;
  o.drawOnlyForScreenshots = true;
  o.dataDir = dir.path() / "data";
  backend = std::make_unique<SdlBackend>(o);
  RenderDevice* dev = backend->renderDevice();
  dev->Submit(filled({0, 1, 0, 1}));
  backend->Present();
  dev->Submit(frame());
  backend->Present();
  const auto lazy = dir.path() / "lazy.png";
  ASSERT_TRUE(dev->SaveScreenshot(lazy.string()));
  EXPECT_TRUE(Picture(lazy).same(Picture(drawn)));

  // A later frame replaces it, also when nothing was shot in between.
  dev->Submit(filled({0, 1, 0, 1}));
  backend->Present();
  const auto later = dir.path() / "later.png";
  ASSERT_TRUE(dev->SaveScreenshot(later.string()));
  EXPECT_TRUE(near(Picture(later).at(400, 300), {0, 255, 0}));
}

TEST_F(SdlRender, EveryCharacterOfEverySampleHasAGlyphInItsFace) {
  ASSERT_EQ(TTF_Init(), 0);
  for (const Sample& s : kSamples) {
    std::filesystem::path file;
    int index = -1;
    ASSERT_TRUE(FindFaceFont(s.face, file, index));
    const char* fontName = s.face == FontFace::Latin ? "NotoSans-" : "NotoSansCJK";
    EXPECT_NE(file.filename().string().find(fontName), std::string::npos) << file;
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), 24, index);
    ASSERT_NE(f, nullptr) << TTF_GetError();
    std::vector<Uint32> missing;
    const std::string text = s.text;
    for (size_t i = 0; i < text.size();) {
      const auto c = static_cast<unsigned char>(text[i]);
      const size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      Uint32 cp = len == 1 ? c : c & (0x7F >> len);
      for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
      i += len;
      if (!TTF_GlyphIsProvided32(f, cp)) missing.push_back(cp);
    }
    EXPECT_TRUE(missing.empty()) << s.text << ": " << missing.size() << " missing";
    TTF_CloseFont(f);
  }
  TTF_Quit();
}

TEST_F(SdlRender, RegionalFacesAreTheNotoCollectionFacesInItsOrder) {
  // The collection numbers its faces JP 0, KR 1, SC 2, TC 3.
  const std::array<std::pair<FontFace, int>, 4> expected{{{FontFace::Japanese, 0},
                                                          {FontFace::Korean, 1},
                                                          {FontFace::SimplifiedChinese, 2},
                                                          {FontFace::TraditionalChinese, 3}}};
  for (const auto& [face, index] : expected) {
    std::filesystem::path file;
    int got = -1;
    ASSERT_TRUE(FindFaceFont(face, file, got));
    EXPECT_EQ(got, index) << file;
  }
}

// Drives the cache with one sprite at changing sizes under a budget of three rasters of its own
// size, 100 * 50 * 4 * 3 = 60000 bytes, to see when it draws the file anew and what it drops.
TEST(SdlSpriteCacheTest, RasterisesAgainOnlyPastAStepAndDropsTheLeastRecentlyDrawn) {
  sdltest::ScratchDir dir;
  Sprite s;
  s.file = dir.path() / "bar.svg";
  s.width = 100;
  s.height = 50;
  std::ofstream(s.file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                        << R"(<rect width="100" height="50" fill="#00ff00"/></svg>)";
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The inner block destroys the cache, and with it the textures, before the renderer they
    // belong to.
    SdlSpriteCache cache(renderer, 100 * 50 * 4 * 3);
    const SdlSpriteCache::Texture own = cache.Get(s, 100, 50);
    ASSERT_NE(own.texture, nullptr);
    EXPECT_EQ(own.width, 100);
    EXPECT_EQ(cache.Get(s, 105, 52).texture, own.texture) << "5% larger reuses the raster";
    const SdlSpriteCache::Texture twice = cache.Get(s, 200, 100);
    ASSERT_NE(twice.texture, own.texture);
    // The raster may miss the asked 200 by about a tenth either way: 200 / 1.1 is about 182 and
    // 200 * 1.1 is 220.
    EXPECT_GE(twice.width, 182);
    EXPECT_LE(twice.width, 220);
    // At their nominal sizes the two rasters take 20000 + 80000 bytes, over the budget, yet both
    // were drawn in this frame and stay.
    cache.EndFrame();
    EXPECT_EQ(cache.textureCount(), 2u) << "nothing drawn this frame is dropped";

    // Only the large raster is drawn in this frame, so the small one is dropped. The large one
    // stays although it exceeds the budget alone.
    cache.Get(s, 200, 100);
    cache.EndFrame();
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_EQ(cache.bytes(), static_cast<size_t>(twice.width * twice.height * 4));
    EXPECT_EQ(cache.Get(s, 200, 100).texture, twice.texture);
  }
  // The renderer goes before the surface it draws into.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// Rasters of pictures go to the folder the cache was given and nowhere else; without one,
// nothing is written at all.
TEST(SdlSpriteCacheTest, KeepsRastersOnlyInTheFolderItWasGiven) {
  sdltest::ScratchDir dir;
  const std::filesystem::path pictures = dir.path() / "pictures";
  std::filesystem::create_directories(pictures);
  Sprite s;
  s.file = pictures / "bar.svg";
  s.width = 100;
  s.height = 50;
  std::ofstream(s.file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                        << R"(<rect width="100" height="50" fill="#00ff00"/></svg>)";
  const auto filesUnder = [](const std::filesystem::path& root) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
      if (e.is_regular_file()) out.push_back(e.path());
    return out;
  };
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    SdlSpriteCache none(renderer, 1 << 20);
    ASSERT_NE(none.Get(s, 100, 50).texture, nullptr);
  }
  EXPECT_EQ(filesUnder(dir.path()).size(), 1u) << "only the picture itself";

  const std::filesystem::path rasters = dir.path() / "cache" / "rasters";
  for (int run = 0; run < 2; ++run) {
    SdlSpriteCache cache(renderer, 1 << 20, rasters);
    ASSERT_NE(cache.Get(s, 100, 50).texture, nullptr);
    const auto kept = filesUnder(rasters);
    ASSERT_EQ(kept.size(), 1u) << "run " << run << ": one raster, no temporary left";
    EXPECT_EQ(kept.front().extension(), ".zr");
  }
  EXPECT_EQ(filesUnder(dir.path()).size(), 2u) << "the picture and its one raster";
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace

// A resize asked of the platform reaches the device as a window's resize does, through the
// window's size-change event, and the next frames are drawn and read at the new size.
TEST_F(SdlRender, AResizeReachesTheDeviceThroughTheWindowsEvent) {
  RenderDevice* dev = backend->renderDevice();
  Platform& platform = backend->platform();
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{1024, 768}, Case{1280, 540}, Case{800, 600}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    ASSERT_TRUE(platform.resizeScreen(c.w, c.h));
    InputState input;
    backend->PollEvents(input);
    EXPECT_EQ(dev->width(), c.w);
    EXPECT_EQ(dev->height(), c.h);
    EXPECT_EQ(platform.screenWidth(), c.w);
    EXPECT_EQ(platform.screenHeight(), c.h);

    DrawList list;
    DrawCommand& corner = list.add(DrawKind::Rect);
    corner.dst = {static_cast<float>(c.w) - 10, static_cast<float>(c.h) - 10, 10, 10};
    corner.color = {0, 1, 0, 1};
    dev->Submit(list);
    backend->Present();
    const auto shot = dir.path() / "resized.png";
    ASSERT_TRUE(dev->SaveScreenshot(shot.string()));
    const Picture picture(shot);
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.width(), c.w);
    EXPECT_EQ(picture.height(), c.h);
    EXPECT_TRUE(near(picture.at(c.w - 5, c.h - 5), {0, 255, 0}));
    EXPECT_TRUE(near(picture.at(5, 5), {0, 0, 0}));
  }
  EXPECT_FALSE(platform.resizeScreen(0, 600));
}
