// Font lookup, measurement and drawing of text lines.
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxPixels = 512;
constexpr size_t kLineBudgetBytes = 48u << 20;
// Glyph coverage does not depend on the size; a face opened only to ask is opened at this.
constexpr int kCoveragePixels = 32;

// Clamping comes first because a value above 255 would wrap in the cast to Uint8. 0.5 becomes
// 127.5 and rounds to 128.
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

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : m_renderer(renderer) {
  if (TTF_Init() != 0) Log::error("text disabled: {}", TTF_GetError());
}

// Needs the renderer still alive, since destroying a renderer frees its textures too. Fonts are
// closed before TTF_Quit.
SdlText::~SdlText() {
  for (auto& [key, line] : m_lines) SDL_DestroyTexture(line.texture);
  for (FaceFont& f : m_faces)
    if (f.font) TTF_CloseFont(f.font);
  if (TTF_WasInit()) TTF_Quit();
}

// Rounds to whole pixels within 1 to 512: 15.5 gives 16, and 0.3 rounds to 0 and is raised to 1.
int SdlText::pixels(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixels);
}

const SdlText::FaceFont& SdlText::resolve(FontFace face) const {
  FaceFont& ff = m_faces[index(face)];
  if (!ff.resolved) {
    ff.resolved = true;
    FaceFontChoice choice;
    const FontSearch found = ChooseFaceFont(face, choice);
    ReportFaceFont(face, found, choice);
    if (found == FontSearch::Found) {
      ff.family = choice.family;
      ff.path = choice.file;
      ff.index = choice.index;
      ff.designed = choice.designed;
    }
  }
  return ff;
}

// The handle is shared by all sizes of a face, so it has the requested size only until the next
// call for that face. Fetch it again for each use.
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
    // On failure the stored size is left alone, so the next request tries to set it again.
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

std::vector<SdlText::Run> SdlText::Runs(const std::string& utf8, FontFace face) {
  std::vector<Run> runs;
  if (face == FontFace::Latin || resolve(face).designed) {
    runs.push_back({utf8, face});
    return runs;
  }
  TTF_Font* own =
      m_faces[index(face)].font ? m_faces[index(face)].font : font(face, kCoveragePixels);
  FaceFont& latinFace = m_faces[index(FontFace::Latin)];
  TTF_Font* latin = latinFace.font ? latinFace.font : font(FontFace::Latin, kCoveragePixels);
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    const uint32_t cp = Decode(utf8, i);
    const bool borrow =
        own && latin && !TTF_GlyphIsProvided32(own, cp) && TTF_GlyphIsProvided32(latin, cp);
    const FontFace f = borrow ? FontFace::Latin : face;
    if (runs.empty() || runs.back().face != f) runs.push_back({"", f});
    runs.back().text.append(utf8, start, i - start);
  }
  if (runs.empty()) runs.push_back({utf8, face});
  return runs;
}

float SdlText::LineWidth(const std::string& utf8, float size, FontFace asked) {
  if (utf8.empty()) return 0;
  float width = 0;
  for (const Run& run : Runs(utf8, LineFace(utf8, asked))) {
    TTF_Font* f = font(run.face, pixels(size));
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, run.text.c_str(), &w, &h) != 0) return RoughWidth(utf8, size);
    width += static_cast<float>(w);
  }
  return width;
}

SDL_Surface* SdlText::RenderLine(const std::string& utf8, FontFace asked, int px) {
  const SDL_Color white{255, 255, 255, 255};
  const std::vector<Run> runs = Runs(utf8, LineFace(utf8, asked));
  if (runs.size() == 1) {
    TTF_Font* f = font(runs[0].face, px);
    return f ? TTF_RenderUTF8_Blended(f, runs[0].text.c_str(), white) : nullptr;
  }
  // The runs side by side on one baseline.
  std::vector<std::pair<SDL_Surface*, int>> parts;  // a run's pixels and its font's ascent
  int width = 0, ascent = 0, descent = 0;
  for (const Run& run : runs) {
    TTF_Font* f = font(run.face, px);
    SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, run.text.c_str(), white) : nullptr;
    if (!s) continue;
    const int a = TTF_FontAscent(f);
    parts.emplace_back(s, a);
    width += s->w;
    ascent = std::max(ascent, a);
    descent = std::max(descent, s->h - a);
  }
  SDL_Surface* line = nullptr;
  if (!parts.empty())
    line = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(ascent + descent, 1), 32,
                                          SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (auto& [s, a] : parts) {
    if (line) {
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, ascent - a, s->w, s->h};
      SDL_BlitSurface(s, nullptr, line, &dst);
    }
    x += s->w;
    SDL_FreeSurface(s);
  }
  return line;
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
    SDL_Surface* s = RenderLine(cmd.text, cmd.face, px);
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
    // Pointers to the keys hold while other entries are erased, because a std::map does not move
    // its nodes.
    std::vector<std::pair<uint64_t, const LineKey*>> old;
    for (const auto& [key, line] : m_lines)
      if (line.lastUse < m_frame) old.emplace_back(line.lastUse, &key);
    // Longest unused first, so eviction stops as soon as the total fits. Lines drawn this frame
    // are not candidates, even if they alone exceed the budget.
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
