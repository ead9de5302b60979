// The Latin face: which font it is, the CJK face a line falls back to when the Latin font
// lacks one of its characters (measured the way it is drawn), and punctuation on the
// baseline. Measuring needs no window; drawing goes to a software renderer on a surface.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/backend/sdl/SdlText.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

TEST(SdlText, TheLatinFaceIsNotoSans) {
  std::filesystem::path file;
  int index = -1;
  std::string family;
  ASSERT_TRUE(FindFaceFont(FontFace::Latin, file, index, &family));
  EXPECT_EQ(family, "Noto Sans");
  EXPECT_EQ(file.filename(), "NotoSans-Regular.ttf");
  EXPECT_EQ(index, 0);
}

struct FallbackCase {
  const char* text;
  FontFace asked;
  FontFace drawn;
};

TEST(SdlText, ALatinLineWithACharacterTheFontLacksIsSetInACjkFace) {
  SdlText text(nullptr);
  const FallbackCase cases[] = {
      {"English", FontFace::Latin, FontFace::Latin},
      {"Français… « oui » ß ñ", FontFace::Latin, FontFace::Latin},
      {"Русский", FontFace::Latin, FontFace::Latin},
      {"日本語", FontFace::Latin, FontFace::Japanese},
      {"Language: 한국어", FontFace::Latin, FontFace::Korean},
      {"繁體中文", FontFace::Latin, FontFace::Japanese},
      // A CJK face is never swapped: it carries Latin letters itself.
      {"English", FontFace::Korean, FontFace::Korean},
      {"简体中文", FontFace::SimplifiedChinese, FontFace::SimplifiedChinese},
  };
  for (const FallbackCase& c : cases) {
    EXPECT_EQ(text.LineFace(c.text, c.asked), c.drawn) << c.text;
    // Layout measures the line in the face it is drawn in.
    EXPECT_FLOAT_EQ(text.LineWidth(c.text, 30, c.asked), text.LineWidth(c.text, 30, c.drawn))
        << c.text;
  }
}

// The rows that hold ink in a column range of a white-on-black surface: first and last.
std::pair<int, int> InkRows(SDL_Surface* s, int x0, int x1) {
  int top = s->h, bottom = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, s->w); ++x) {
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      if (p[0] > 128 || p[1] > 128 || p[2] > 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  return {top, bottom};
}

// How far the bottom of an ellipsis sits above the bottom of the "x" before it, in pixels.
int EllipsisRise(FontFace face) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 400, 120, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  EXPECT_NE(renderer, nullptr) << SDL_GetError();
  int rise = -1000;
  {
    SdlText text(renderer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawCommand cmd;
    cmd.kind = DrawKind::Text;
    cmd.text = "x…";
    cmd.face = face;
    cmd.fontSize = 60;
    cmd.color = Color::white();
    cmd.dst = {10, 10, 380, 100};
    text.Draw(cmd);
    SDL_RenderPresent(renderer);
    const int xRight = 10 + static_cast<int>(text.LineWidth("x", 60, face));
    const auto [xTop, xBottom] = InkRows(target, 10, xRight);
    const auto [dotTop, dotBottom] = InkRows(target, xRight + 1, 400);
    EXPECT_GE(xBottom, 0);
    EXPECT_GE(dotBottom, 0);
    rise = xBottom - dotBottom;
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return rise;
}

TEST(SdlText, TheLatinFaceSetsTheEllipsisOnTheBaseline) {
  EXPECT_LE(std::abs(EllipsisRise(FontFace::Latin)), 2);
  // The CJK faces centre it in the em square, well above the baseline.
  EXPECT_GT(EllipsisRise(FontFace::Korean), 8);
}

}  // namespace
