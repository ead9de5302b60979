// Each renderer the backend can be asked for draws the same frame into a screenshot; the
// accelerated one only where this machine can make one offscreen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

struct Rgb {
  int r, g, b;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

bool near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
}

struct Case {
  const char* name;
  RendererChoice choice;
  bool software;  // what must draw; an accelerated choice may fall back only when none exists
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RendererChoiceTest : public ::testing::TestWithParam<Case> {};

TEST_P(RendererChoiceTest, DrawsTheFrameIntoTheScreenshot) {
#if defined(__SANITIZE_ADDRESS__)
  // Mesa's OpenGL driver keeps allocations it never frees and is unloaded before the leak
  // check runs, so the check cannot even name it: what it allocates is not counted. The
  // address checks still run.
  std::optional<__lsan::ScopedDisabler> driverLeaks;
  if (!GetParam().software) driverLeaks.emplace();
#endif
  sdltest::UseHeadlessDrivers();
  sdltest::ScratchDir dir;
  SdlBackendOptions o;
  o.width = 320;
  o.height = 200;
  o.offscreen = true;
  o.renderer = GetParam().choice;
  o.dataDir = dir.path() / "data";
  auto backend = std::make_unique<SdlBackend>(o);
  const std::string name = backend->rendererName();
  if (GetParam().software) {
    EXPECT_EQ(name, "software");
  } else if (name == "software") {
    GTEST_SKIP() << "no accelerated renderer can be made offscreen here";
  }

  Sprite sprite;
  sprite.name = "card";
  sprite.file = dir.path() / "card.svg";
  sprite.width = 100;
  sprite.height = 50;
  std::ofstream(sprite.file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" )"
                             << R"(height="50"><rect width="50" height="50" fill="#ff0000"/>)"
                             << R"(<rect x="50" width="50" height="50" fill="#0000ff"/></svg>)";
  DrawList list;
  DrawCommand& bg = list.add(DrawKind::Rect);
  bg.dst = {0, 0, 320, 200};
  bg.color = {0.2f, 0.3f, 0.4f, 1};
  DrawCommand& card = list.add(DrawKind::Sprite);
  card.sprite = &sprite;
  card.dst = {20, 20, 200, 100};  // drawn at twice its size
  DrawCommand& veil = list.add(DrawKind::Rect);
  veil.dst = {240, 20, 60, 60};
  veil.color = {1, 1, 1, 0.5f};

  RenderDevice* dev = backend->renderDevice();
  dev->Submit(list);
  backend->Present();
  const auto shot = dir.path() / (std::string(GetParam().name) + ".png");
  ASSERT_TRUE(dev->SaveScreenshot(shot.string()));
  SDL_Surface* raw = IMG_Load(shot.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* pic = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->w, 320);
  EXPECT_EQ(pic->h, 200);
  EXPECT_TRUE(near(pixel(pic, 10, 180), {51, 77, 102})) << name;
  EXPECT_TRUE(near(pixel(pic, 60, 70), {255, 0, 0})) << name;
  EXPECT_TRUE(near(pixel(pic, 180, 70), {0, 0, 255})) << name;
  EXPECT_TRUE(near(pixel(pic, 270, 50), {153, 166, 178})) << name;  // white at half over it
  SDL_FreeSurface(pic);
}

INSTANTIATE_TEST_SUITE_P(Renderers, RendererChoiceTest,
                         ::testing::Values(Case{"Auto", RendererChoice::Auto, true},
                                           Case{"Software", RendererChoice::Software, true},
                                           Case{"Accelerated", RendererChoice::Accelerated, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
