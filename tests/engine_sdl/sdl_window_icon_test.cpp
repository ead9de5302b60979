// The window's icon: read from a PNG at its own size or from an SVG at the icon size, no
// icon from a file that is not one, and the icon on the window the backend opens, read
// back from the X11 property desktops show it from (under Xvfb, see tests/install).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "SdlTestSupport.h"
#include "X11IconProbe.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlWindowIcon.h"

namespace {

namespace fs = std::filesystem;

// Colour without an alpha byte, the same value as the fill in the SVG test; the comparisons below
// drop alpha before checking against it.
constexpr Uint32 kGold = 0xe0ac48;

// The size is part of the file name, so icons of several sizes can share one folder without
// overwriting each other.
fs::path writePng(const fs::path& dir, int size, Uint32 rgb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  // The OR supplies full alpha: kGold is filled in as 0xffe0ac48, where the bare value would have
  // alpha 0.
  SDL_FillRect(s, nullptr, 0xff000000 | rgb);
  const fs::path file = dir / ("icon" + std::to_string(size) + ".png");
  EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  return file;
}

// The colour of the surface's middle pixel as 0xRRGGBB.
Uint32 middleColour(SDL_Surface* s) {
  // A converted copy gives a known 32-bit layout whatever format the loader chose. The copy is
  // freed here; the surface passed in stays the caller's.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // The pitch counts bytes, so the row is found on a byte pointer before the cast to whole pixels.
  const auto* row = static_cast<const Uint8*>(argb->pixels) + argb->pitch * (argb->h / 2);
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[argb->w / 2];
  SDL_FreeSurface(argb);
  return pixel & 0xffffff;
}

class WindowIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseHeadlessDrivers();
    // IMG_Init returns a mask of the formats that are ready, hence the test of the PNG bit.
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0);
  }
  void TearDown() override { IMG_Quit(); }
  sdltest::ScratchDir dir;
};

TEST_F(WindowIcon, PngIsReadAtItsOwnSize) {
  for (int size : {16, 48, 256}) {
    SDL_Surface* icon = engine::LoadWindowIcon(writePng(dir.path(), size, kGold));
    ASSERT_NE(icon, nullptr) << size;
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    EXPECT_EQ(middleColour(icon), kGold) << size;
    SDL_FreeSurface(icon);
  }
}

TEST_F(WindowIcon, SvgIsDrawnAtTheIconSize) {
  const fs::path svg = dir.path() / "icon.svg";
  // The unnamed stream closes at the end of this statement, so the whole file is written before it
  // is loaded.
  std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
                        "viewBox=\"0 0 512 512\"><rect x=\"0\" y=\"0\" width=\"512\" "
                        "height=\"512\" fill=\"#e0ac48\"/></svg>\n";
  SDL_Surface* icon = engine::LoadWindowIcon(svg);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, engine::kWindowIconSvgSize);
  EXPECT_EQ(icon->h, engine::kWindowIconSvgSize);
  EXPECT_EQ(middleColour(icon), kGold);
  SDL_FreeSurface(icon);
}

TEST_F(WindowIcon, FilesThatAreNoPictureGiveNoIcon) {
  const fs::path text = dir.path() / "notes.png";
  std::ofstream(text) << "not a picture\n";
  for (const fs::path& file : {dir.path() / "missing.png", text}) {
    EXPECT_EQ(engine::LoadWindowIcon(file), nullptr) << file;
    EXPECT_FALSE(engine::SetWindowIconFrom(nullptr, file)) << file;
  }
}

// SDL numbers windows from 1 and gives null for an unused id, so this finds the lowest live id up
// to 63.
SDL_Window* theOnlyWindow() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

TEST_F(WindowIcon, TheBackendsX11WindowCarriesIt) {
  if (!std::getenv("ZELLORAN_X11_ICON_TEST"))
    GTEST_SKIP() << "needs an X server: run by the install.window_icon_on_x11 test under Xvfb";
  ASSERT_NE(std::getenv("DISPLAY"), nullptr);
  // Replaces the headless choice from SetUp, and must come before the backend is built because SDL
  // reads the variable when video starts.
  sdltest::ScopedEnv x11("SDL_VIDEODRIVER", "x11");
  constexpr int kSize = 48;
  engine::SdlBackendOptions options;
  options.width = 320;
  options.height = 200;
  options.renderer = engine::RendererChoice::Software;
  options.iconPath = writePng(dir.path(), kSize, kGold);
  engine::SdlBackend backend(options);
  ASSERT_EQ(backend.videoDriver(), "x11");

  SDL_Window* window = theOnlyWindow();
  ASSERT_NE(window, nullptr);
  const std::optional<sdltest::X11Icon> icon = sdltest::ReadX11Icon(window);
  ASSERT_TRUE(icon) << "the window has no icon";
  EXPECT_EQ(icon->width, kSize);
  EXPECT_EQ(icon->height, kSize);
  ASSERT_EQ(icon->argb.size(), static_cast<size_t>(kSize * kSize));
  // Pixels lie row by row: 48 * 24 + 24 = 1176, the middle of the 2304 whose count was asserted
  // above.
  EXPECT_EQ(icon->argb[kSize * (kSize / 2) + kSize / 2] & 0xffffffu, kGold);
}

}  // namespace
