// Font lookup, measurement and drawing of text lines.
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// In the order of FontFace; the Latin face has its own list of families.
constexpr std::array<const char*, 4> kCjkFamilies{"Noto Sans CJK KR", "Noto Sans CJK JP",
                                                  "Noto Sans CJK SC", "Noto Sans CJK TC"};
constexpr std::array<int, 4> kCollectionIndex{1, 0, 2, 3};
constexpr const char* kCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

struct LatinFamily {
  const char* family;
  const char* file;  // where Debian puts it, for a machine whose fontconfig cannot be asked
};
// Noto Sans first: it matches the CJK family's letters; DejaVu is on nearly every machine.
constexpr std::array<LatinFamily, 2> kLatinFamilies{{
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
}};

constexpr int kMaxPixels = 512;
constexpr size_t kLineBudgetBytes = 48u << 20;
// Glyph coverage does not depend on the size; a face opened only to ask is opened at this.
constexpr int kCoveragePixels = 32;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The code point at byte i, moving i past it.
uint32_t Decode(const std::string& s, size_t& i) {
  size_t len = 0;
  const uint32_t cp = DecodeUtf8(s, i, len);
  i += len;
  return cp;
}

bool IsHangul(uint32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
}

// With no font the text does not show; a rough width (an em for the wide scripts, about
// half of one otherwise) still keeps the shape of the layout around it.
float RoughWidth(const std::string& utf8, float size) {
  float w = 0;
  for (size_t i = 0; i < utf8.size();) w += size * (Decode(utf8, i) >= 0x1100 ? 1.0f : 0.55f);
  return w;
}

// One family asked for by name; fontconfig always answers with something, so only the
// family asked for will do.
bool MatchFamily(const char* family, std::filesystem::path& file, int& index) {
  bool found = false;
  if (!FcInit()) return false;
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(want, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result;
  if (FcPattern* got = FcFontMatch(nullptr, want, &result)) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(got, FC_FAMILY, n, &name) == FcResultMatch; ++n)
      found = found || std::strcmp(reinterpret_cast<const char*>(name), family) == 0;
    FcChar8* path = nullptr;
    int i = 0;
    if (found && FcPatternGetString(got, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetInteger(got, FC_INDEX, 0, &i) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
      index = i;
    } else {
      found = false;
    }
    FcPatternDestroy(got);
  }
  FcPatternDestroy(want);
  // fontconfig keeps its configuration until it is told to let go: a lookup is rare (once
  // per face), so it is let go each time, and nothing of it outlives the game.
  FcFini();
  return found;
}

bool IsFile(const char* path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool FindFaceFont(FontFace face, std::filesystem::path& file, int& index, std::string* family) {
  if (face == FontFace::Latin) {
    for (const LatinFamily& latin : kLatinFamilies) {
      if (!MatchFamily(latin.family, file, index)) {
        if (!IsFile(latin.file)) continue;
        file = latin.file;
        index = 0;
      }
      if (family) *family = latin.family;
      return true;
    }
    // The CJK faces carry Latin and Cyrillic too, only with centred punctuation.
    return FindFaceFont(FontFace::Korean, file, index, family);
  }
  const size_t f = static_cast<size_t>(face);
  if (family) *family = kCjkFamilies[f];
  if (MatchFamily(kCjkFamilies[f], file, index)) return true;
  if (!IsFile(kCollection)) return false;
  file = kCollection;
  index = kCollectionIndex[f];
  return true;
}

SdlText::SdlText(SDL_Renderer* renderer) : m_renderer(renderer) {
  if (TTF_Init() != 0) Log::error("text disabled: {}", TTF_GetError());
}

SdlText::~SdlText() {
  for (auto& [key, line] : m_lines) SDL_DestroyTexture(line.texture);
  for (FaceFont& f : m_faces)
    if (f.font) TTF_CloseFont(f.font);
  if (TTF_WasInit()) TTF_Quit();
}

int SdlText::pixels(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixels);
}

const SdlText::FaceFont& SdlText::resolve(FontFace face) const {
  FaceFont& ff = m_faces[index(face)];
  if (!ff.resolved) {
    ff.resolved = true;
    if (FindFaceFont(face, ff.path, ff.index, &ff.family))
      Log::info("font {}: {} face {}", ff.family, ff.path.string(), ff.index);
    else
      Log::error("font {} not found (install fonts-noto-cjk): text will not show", ff.family);
  }
  return ff;
}

TTF_Font* SdlText::font(FontFace face, int px) {
  resolve(face);
  FaceFont& ff = m_faces[index(face)];
  if (ff.path.empty() || !TTF_WasInit() || ff.failed) return nullptr;
  // Opening a face of the collection costs tens of milliseconds, so each face is opened
  // once and only its size changes: best fit tries many sizes in one frame.
  if (!ff.font) {
    ff.font = TTF_OpenFontIndex(ff.path.c_str(), px, ff.index);
    if (!ff.font) {
      Log::error("cannot open {}: {}", ff.path.string(), TTF_GetError());
      ff.failed = true;
      return nullptr;
    }
    ff.size = px;
  } else if (ff.size != px) {
    if (TTF_SetFontSize(ff.font, px) != 0) return nullptr;
    ff.size = px;
  }
  return ff.font;
}

FontFace SdlText::LineFace(const std::string& utf8, FontFace face) {
  if (face != FontFace::Latin) return face;
  FaceFont& ff = m_faces[index(face)];
  TTF_Font* f = ff.font ? ff.font : font(face, kCoveragePixels);
  bool covered = f != nullptr, hangul = false;
  for (size_t i = 0; i < utf8.size();) {
    const uint32_t cp = Decode(utf8, i);
    if (cp < 0x80) continue;  // every Latin font has ASCII
    hangul = hangul || IsHangul(cp);
    covered = covered && TTF_GlyphIsProvided32(f, cp);
  }
  if (covered) return face;
  // Kana and Han read best in the Japanese face, Hangul only in the Korean one.
  return hangul ? FontFace::Korean : FontFace::Japanese;
}

float SdlText::LineWidth(const std::string& utf8, float size, FontFace asked) {
  if (utf8.empty()) return 0;
  const FontFace face = LineFace(utf8, asked);
  TTF_Font* f = font(face, pixels(size));
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return RoughWidth(utf8, size);
  return static_cast<float>(w);
}

// The asked face's line height even when a line falls back to a CJK face: lines of one
// text stay evenly spaced.
float SdlText::LineHeight(float size, FontFace face) {
  TTF_Font* f = font(face, pixels(size));
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : FontMetrics::LineHeight(size, face);
}

void SdlText::Draw(const DrawCommand& cmd) {
  if (!m_renderer || cmd.text.empty() || cmd.color.a <= 0 || cmd.fontSize <= 0) return;
  const int px = pixels(cmd.fontSize);
  LineKey key{cmd.text, static_cast<int>(cmd.face), px};
  auto it = m_lines.find(key);
  if (it == m_lines.end()) {
    TTF_Font* f = font(LineFace(cmd.text, cmd.face), px);
    if (!f) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, cmd.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;
    Line line;
    line.texture = SDL_CreateTextureFromSurface(m_renderer, s);
    line.width = s->w;
    line.height = s->h;
    SDL_FreeSurface(s);
    if (!line.texture) return;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    line.bytes = static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4;
    m_lineBytes += line.bytes;
    it = m_lines.emplace(std::move(key), line).first;
  }
  Line& line = it->second;
  line.lastUse = m_frame;
  SDL_SetTextureColorMod(line.texture, channel(cmd.color.r), channel(cmd.color.g),
                         channel(cmd.color.b));
  SDL_SetTextureAlphaMod(line.texture, channel(cmd.color.a));
  const auto w = static_cast<float>(line.width), h = static_cast<float>(line.height);
  const SDL_FRect dst{cmd.dst.x, cmd.dst.y + (cmd.dst.height - h) * 0.5f, w, h};
  if (cmd.rotation == 0) {
    SDL_RenderCopyF(m_renderer, line.texture, nullptr, &dst);
    return;
  }
  const Vector2 c = cmd.dst.center();
  const SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};
  SDL_RenderCopyExF(m_renderer, line.texture, nullptr, &dst, cmd.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlText::EndFrame() {
  if (m_lineBytes > kLineBudgetBytes) {
    std::vector<std::pair<uint64_t, const LineKey*>> old;
    for (const auto& [key, line] : m_lines)
      if (line.lastUse < m_frame) old.emplace_back(line.lastUse, &key);
    std::sort(old.begin(), old.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [use, key] : old) {
      if (m_lineBytes <= kLineBudgetBytes) break;
      auto it = m_lines.find(*key);
      SDL_DestroyTexture(it->second.texture);
      m_lineBytes -= it->second.bytes;
      m_lines.erase(it);
    }
  }
  ++m_frame;
}

}  // namespace engine
