// Text on a machine without the game's CJK family. Each run of this program is one machine:
// CTest points fontconfig (FONTCONFIG_FILE) at a fonts.conf of its own whose only font
// folder is ZELLORAN_FONT_DIR, so the fonts installed here cannot leak in. A folder with
// fonts must show English and Russian, show Japanese when one of its fonts has the
// characters (and say so once when none has), and name the package to install once; an
// empty folder must leave the game running with a single error line.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct LogLine {
  LogLevel level;
  std::string text;
};

// Every line the program logs, from before the first test: a line said once per run may
// come from whichever test reaches a face first.
class CapturedLog : public ::testing::Environment {
 public:
  void SetUp() override {
    Log::setSink([](LogLevel level, std::string_view text) {
      const std::lock_guard lock(s_mutex);
      s_lines.push_back({level, std::string(text)});
      // Still shown, so that a failing run tells which fonts it found.
      std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
  }
  void TearDown() override { Log::setSink(nullptr); }

  static int Count(LogLevel level, const std::string& part) {
    const std::lock_guard lock(s_mutex);
    int n = 0;
    for (const LogLine& l : s_lines)
      n += l.level == level && l.text.find(part) != std::string::npos;
    return n;
  }

 private:
  static inline std::mutex s_mutex;
  static inline std::vector<LogLine> s_lines;
};
[[maybe_unused]] ::testing::Environment* const kLog =
    ::testing::AddGlobalTestEnvironment(new CapturedLog);

std::filesystem::path FontDir() {
  const char* dir = std::getenv("ZELLORAN_FONT_DIR");
  return dir && std::getenv("FONTCONFIG_FILE") ? dir : "";
}

bool HasFonts(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::directory_iterator(dir, ec) != std::filesystem::directory_iterator();
}

// Whether a font of the folder has every character of `text`, asked of the font files
// themselves rather than of fontconfig.
bool FolderCovers(const std::filesystem::path& dir, const std::string& text) {
  if (TTF_Init() != 0) return false;
  std::vector<Uint32> chars;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    Uint32 cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    chars.push_back(cp);
    i += len;
  }
  bool covered = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    TTF_Font* f = TTF_OpenFont(entry.path().c_str(), 24);
    if (!f) continue;
    bool all = true;
    for (Uint32 cp : chars) all = all && TTF_GlyphIsProvided32(f, cp);
    covered = covered || all;
    TTF_CloseFont(f);
  }
  TTF_Quit();
  return covered;
}

// The pixels of one line drawn white onto a transparent surface.
struct Rendered {
  std::vector<Uint8> rgba;
  int inked = 0;  // pixels with any alpha
};

Rendered Render(SdlText& text, SDL_Renderer* renderer, SDL_Surface* target, const std::string& line,
                FontFace face) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  DrawCommand cmd;
  cmd.kind = DrawKind::Text;
  cmd.text = line;
  cmd.face = face;
  cmd.fontSize = 40;
  cmd.color = Color::white();
  cmd.dst = {10, 10, 600, 80};
  text.Draw(cmd);
  SDL_RenderPresent(renderer);
  Rendered r;
  for (int y = 0; y < target->h; ++y) {
    const auto* row = static_cast<const Uint8*>(target->pixels) + y * target->pitch;
    r.rgba.insert(r.rgba.end(), row, row + target->w * 4);
    for (int x = 0; x < target->w; ++x) r.inked += row[x * 4 + 3] > 0;
  }
  return r;
}

// A software renderer on a transparent surface, and the text drawn through it.
class FontFallback : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = FontDir();
    if (m_dir.empty()) GTEST_SKIP() << "run by CTest with a fonts.conf of its own";
    m_target = SDL_CreateRGBSurfaceWithFormat(0, 640, 100, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(m_target, nullptr) << SDL_GetError();
    m_renderer = SDL_CreateSoftwareRenderer(m_target);
    ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_target) SDL_FreeSurface(m_target);
  }
  Rendered Draw(SdlText& text, const std::string& line, FontFace face = FontFace::Latin) {
    return Render(text, m_renderer, m_target, line, face);
  }
  // Whether a face's font came from the folder this run was given.
  bool FromFolder(SdlText& text, FontFace face) const {
    const std::string file = text.fontFile(face).string();
    return !file.empty() && file.rfind(m_dir.string(), 0) == 0;
  }

  std::filesystem::path m_dir;
  SDL_Surface* m_target = nullptr;
  SDL_Renderer* m_renderer = nullptr;
};

TEST_F(FontFallback, EnglishAndRussianShowInAFaceOfTheFolder) {
  if (!HasFonts(m_dir)) GTEST_SKIP() << "no fonts in " << m_dir;
  SdlText text(m_renderer);
  const Rendered english = Draw(text, "The door is locked.");
  const Rendered russian = Draw(text, "Дверь заперта.");
  EXPECT_TRUE(FromFolder(text, FontFace::Latin)) << text.fontFile(FontFace::Latin);
  EXPECT_EQ(text.LineFace("Дверь заперта.", FontFace::Latin), FontFace::Latin);
  // A line of 40 px letters inks far more than a few stray pixels.
  EXPECT_GT(english.inked, 500);
  EXPECT_GT(russian.inked, 500);
  EXPECT_NE(english.rgba, russian.rgba);
  EXPECT_GT(text.LineWidth("Дверь заперта.", 40, FontFace::Latin), 100);
}

TEST_F(FontFallback, JapaneseShowsWhenAFontOfTheFolderHasItsCharacters) {
  if (!HasFonts(m_dir)) GTEST_SKIP() << "no fonts in " << m_dir;
  const std::string line = "扉は閉まっている。";
  const bool covered = FolderCovers(m_dir, line);
  SdlText text(m_renderer);
  const Rendered shown = Draw(text, line, FontFace::Japanese);
  // In a menu's Latin face the language's name borrows the Japanese face.
  const Rendered name = Draw(text, "日本語", FontFace::Latin);
  if (covered) {
    EXPECT_TRUE(FromFolder(text, FontFace::Japanese)) << text.fontFile(FontFace::Japanese);
    EXPECT_GT(shown.inked, 500);
    EXPECT_GT(name.inked, 100);
    EXPECT_EQ(CapturedLog::Count(LogLevel::Error, "Japanese"), 0);
  } else {
    EXPECT_TRUE(text.fontFile(FontFace::Japanese).empty()) << text.fontFile(FontFace::Japanese);
    EXPECT_EQ(shown.inked, 0);
    EXPECT_EQ(CapturedLog::Count(LogLevel::Error, "Japanese"), 1);
    // The layout still makes room for the text it cannot show.
    EXPECT_GT(text.LineWidth(line, 40, FontFace::Japanese), 100);
  }
}

// The columns of the first and last inked pixel.
std::pair<int, int> InkColumns(const Rendered& r, int width) {
  int first = width, last = -1;
  for (size_t p = 3; p < r.rgba.size(); p += 4) {
    if (r.rgba[p] == 0) continue;
    const int x = static_cast<int>((p / 4) % static_cast<size_t>(width));
    first = std::min(first, x);
    last = std::max(last, x);
  }
  return {first, last};
}

TEST_F(FontFallback, DigitsInAJapaneseLineShowWhereTheLayoutPutsThem) {
  if (!HasFonts(m_dir) || !FolderCovers(m_dir, "の部屋"))
    GTEST_SKIP() << "no font in " << m_dir << " has Japanese";
  SdlText text(m_renderer);
  const std::string line = "13の部屋 - ZELLORAN";
  const Rendered shown = Draw(text, line, FontFace::Japanese);
  const Rendered kana = Draw(text, "の部屋", FontFace::Japanese);
  // A fallback font may lack digits and Latin letters; they still show, and take up the
  // width the layout measured for them.
  EXPECT_GT(shown.inked, kana.inked + 300);
  const float digits = text.LineWidth("13", 40, FontFace::Japanese);
  const float width = text.LineWidth(line, 40, FontFace::Japanese);
  EXPECT_GT(digits, 20);
  const auto [first, last] = InkColumns(shown, m_target->w);
  EXPECT_LT(first, 10 + digits / 2);
  EXPECT_NEAR(last, 10 + width, 6);
}

TEST_F(FontFallback, TheMissingCjkFamilyIsNamedOncePerRun) {
  if (!HasFonts(m_dir)) GTEST_SKIP() << "no fonts in " << m_dir;
  // Several texts in every CJK face, through two renderers' worth of text.
  for (int round = 0; round < 2; ++round) {
    SdlText text(m_renderer);
    for (const char* line : {"한국어", "日本語", "简体中文", "繁體中文"})
      for (FontFace face : {FontFace::Korean, FontFace::Japanese, FontFace::SimplifiedChinese,
                            FontFace::TraditionalChinese})
        Draw(text, line, face);
  }
  EXPECT_EQ(CapturedLog::Count(LogLevel::Warning, "fonts-noto-cjk"), 1);
  // A face with nothing to show says so once, however often it is asked.
  for (const char* name : {"Korean", "Japanese", "Simplified Chinese", "Traditional Chinese"})
    EXPECT_LE(CapturedLog::Count(LogLevel::Error, name), 1) << name;
}

TEST_F(FontFallback, NoFontsAtAllIsOneErrorAndTheTextIsStillLaidOut) {
  if (HasFonts(m_dir)) GTEST_SKIP() << m_dir << " has fonts";
  SdlText text(m_renderer);
  for (const char* line : {"The door is locked.", "Дверь заперта.", "扉は閉まっている。"}) {
    for (FontFace face : {FontFace::Latin, FontFace::Japanese, FontFace::Korean}) {
      EXPECT_EQ(Draw(text, line, face).inked, 0) << line;
      EXPECT_GT(text.LineWidth(line, 40, face), 100) << line;
      EXPECT_GT(text.LineHeight(40, face), 0) << line;
    }
  }
  EXPECT_EQ(CapturedLog::Count(LogLevel::Error, ""), 1);
  EXPECT_EQ(CapturedLog::Count(LogLevel::Error, "fonts-noto-cjk"), 1);
  EXPECT_EQ(CapturedLog::Count(LogLevel::Warning, ""), 0);
}

}  // namespace
