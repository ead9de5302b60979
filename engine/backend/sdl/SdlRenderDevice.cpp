// Turning draw commands into SDL renderer calls, and reading frames back as PNG files.
#include "engine/backend/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Sprite textures kept across frames; a room's pictures at two zoom levels fit easily.
constexpr size_t kSpriteBudgetBytes = 384u << 20;
// A new scene shows once its pictures are ready, or after this long whatever they are.
constexpr double kHoldSeconds = 1.5;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

int px(float v) { return static_cast<int>(std::lround(v)); }

// Cuts a scaled copy reaching past the screen down to the texels that land on it, in whole
// screen pixels: SDL's software renderer scales such a copy whole into a scratch picture the
// size of its destination first (for a zoomed wall, 20 MB made, filled and dropped each
// frame). False when nothing of it is on the screen.
bool cropToScreen(SDL_Rect& src, const SDL_FRect& dst, int screenW, int screenH, SDL_Rect& out) {
  const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
  const auto cut = [](float before, float per) {
    return before > 0 ? static_cast<int>(std::floor(before / per)) : 0;
  };
  const int left = cut(-dst.x, sx), top = cut(-dst.y, sy);
  const int right = cut(dst.x + dst.w - static_cast<float>(screenW), sx);
  const int bottom = cut(dst.y + dst.h - static_cast<float>(screenH), sy);
  const SDL_Rect cropped{src.x + left, src.y + top, src.w - left - right, src.h - top - bottom};
  if (cropped.w <= 0 || cropped.h <= 0) return false;
  const int x0 = std::max(0, px(dst.x + static_cast<float>(left) * sx));
  const int y0 = std::max(0, px(dst.y + static_cast<float>(top) * sy));
  const int x1 = std::min(screenW, px(dst.x + dst.w - static_cast<float>(right) * sx));
  const int y1 = std::min(screenH, px(dst.y + dst.h - static_cast<float>(bottom) * sy));
  if (x1 <= x0 || y1 <= y0) return false;
  src = cropped;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, std::filesystem::path rasterCacheDir)
    : m_renderer(renderer),
      m_sprites(std::make_unique<SdlSpriteCache>(renderer, kSpriteBudgetBytes,
                                                 std::move(rasterCacheDir))),
      m_text(std::make_unique<SdlText>(renderer)) {
  OutputResized();
}

SdlRenderDevice::~SdlRenderDevice() = default;

FontMetrics& SdlRenderDevice::fonts() { return *m_text; }

void SdlRenderDevice::OutputResized() {
  if (SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height) != 0) m_width = m_height = 0;
  m_redraw = true;
}

void SdlRenderDevice::Submit(const DrawList& list) {
  m_last = list;
  if (m_lazy) {
    // The buffer does not hold this list yet; a screenshot draws it first.
    m_presented = true;
    return;
  }
  // While a new scene's pictures are being made, the window keeps the last frame shown;
  // FrameToShow draws the list once they are ready.
  if (m_holding) {
    m_submitted = false;
    return;
  }
  Draw(list);
  m_submitted = true;
  m_presented = false;
}

bool SdlRenderDevice::FrameToShow() {
  if (m_holding && !ReadyToShow(m_last)) return false;
  if (!m_submitted && WantsRedraw()) {
    Draw(m_last);
    m_submitted = true;
  }
  m_redraw = false;
  return m_submitted;
}

bool SdlRenderDevice::ReadyToShow(const DrawList& list) {
  bool ready = true;
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.kind != DrawKind::Sprite || !cmd.sprite || cmd.color.a <= 0 || cmd.uv.width <= 0 ||
        cmd.uv.height <= 0)
      continue;
    ready = m_sprites->Prepare(*cmd.sprite, cmd.dst.width / cmd.uv.width,
                               cmd.dst.height / cmd.uv.height) &&
            ready;
  }
  if (ready || m_sprites->time() - m_holdSince >= kHoldSeconds) {
    m_holding = false;
    m_redraw = true;
    return true;
  }
  m_sprites->EndFrame();
  return false;
}

void SdlRenderDevice::BeforePresent() {
  // A frame that drew nothing shows black rather than whatever the buffer held.
  if (!m_submitted) {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
  }
  m_submitted = false;
}

void SdlRenderDevice::Draw(const DrawList& list) {
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  bool clipping = false;
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.color.a <= 0) continue;
    if (cmd.hasClip) {
      const SDL_Rect clip{px(cmd.clip.x), px(cmd.clip.y), px(cmd.clip.xMax()) - px(cmd.clip.x),
                          px(cmd.clip.yMax()) - px(cmd.clip.y)};
      // An empty clip rectangle means "no clipping" to some renderers; it hides everything.
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(m_renderer, &clip);
      clipping = true;
    } else if (clipping) {
      SDL_RenderSetClipRect(m_renderer, nullptr);
      clipping = false;
    }
    switch (cmd.kind) {
      case DrawKind::Sprite:
        DrawSprite(cmd);
        break;
      case DrawKind::Rect:
        DrawRect(cmd);
        break;
      case DrawKind::Text:
        m_text->Draw(cmd);
        break;
    }
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
  m_approximate = m_sprites->stoodIn();
  m_unsettled = m_sprites->unsettled();
  m_sprites->EndFrame();
  m_text->EndFrame();
}

void SdlRenderDevice::DrawSprite(const DrawCommand& cmd) {
  const Rect& uv = cmd.uv;
  if (!cmd.sprite || cmd.dst.width <= 0 || cmd.dst.height <= 0 || uv.width <= 0 || uv.height <= 0)
    return;
  // The raster must fit the whole picture at the scale its visible part is drawn.
  const SdlSpriteCache::Texture t =
      m_sprites->Get(*cmd.sprite, cmd.dst.width / uv.width, cmd.dst.height / uv.height);
  if (!t.texture) return;
  // uv has its origin at the picture's top-left, like the screen.
  const auto tw = static_cast<float>(t.width), th = static_cast<float>(t.height);
  const SDL_Rect src{px(uv.x * tw), px(uv.y * th), std::max(1, px(uv.width * tw)),
                     std::max(1, px(uv.height * th))};
  const SDL_FRect dst{cmd.dst.x, cmd.dst.y, cmd.dst.width, cmd.dst.height};
  SDL_SetTextureColorMod(t.texture, channel(cmd.color.r), channel(cmd.color.g),
                         channel(cmd.color.b));
  SDL_SetTextureAlphaMod(t.texture, channel(cmd.color.a));
  // An opaque picture drawn whole and straight needs no blending, which is far cheaper.
  const bool unblended = t.opaque && cmd.color.a >= 1 && cmd.rotation == 0;
  SDL_SetTextureBlendMode(t.texture, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (cmd.rotation == 0 && !cmd.flipX) {
    // A raster made at the drawn size lands on whole pixels at its own size: the software
    // renderer truncates a fractional rectangle and would otherwise scale by a pixel.
    if (std::abs(dst.w - static_cast<float>(src.w)) <= 1 &&
        std::abs(dst.h - static_cast<float>(src.h)) <= 1) {
      const SDL_Rect whole{px(dst.x), px(dst.y), src.w, src.h};
      SDL_RenderCopy(m_renderer, t.texture, &src, &whole);
    } else if (unblended &&
               (dst.x < 0 || dst.y < 0 || dst.x + dst.w > static_cast<float>(m_width) ||
                dst.y + dst.h > static_cast<float>(m_height))) {
      // Only unblended: a blended scaled copy is cheaper through SDL's scratch picture,
      // which it scales without blending and then blends unscaled.
      SDL_Rect cropped = src, on;
      if (cropToScreen(cropped, dst, m_width, m_height, on))
        SDL_RenderCopy(m_renderer, t.texture, &cropped, &on);
    } else {
      SDL_RenderCopyF(m_renderer, t.texture, &src, &dst);
    }
  } else {
    SDL_RenderCopyExF(m_renderer, t.texture, &src, &dst, cmd.rotation, nullptr,
                      cmd.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

void SdlRenderDevice::DrawRect(const DrawCommand& cmd) {
  if (cmd.dst.width <= 0 || cmd.dst.height <= 0) return;
  const SDL_Color c{channel(cmd.color.r), channel(cmd.color.g), channel(cmd.color.b),
                    channel(cmd.color.a)};
  if (cmd.rotation == 0) {
    // Opaque fills (the camera's background) need no blending, which is far cheaper.
    SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r{cmd.dst.x, cmd.dst.y, cmd.dst.width, cmd.dst.height};
    SDL_RenderFillRectF(m_renderer, &r);
    return;
  }
  // Turned rectangles go through geometry; y grows downwards, so this turns clockwise.
  const float a = cmd.rotation * Mathf::PI / 180.0f;
  const float cs = std::cos(a), sn = std::sin(a);
  const Vector2 centre = cmd.dst.center();
  const float hw = cmd.dst.width * 0.5f, hh = cmd.dst.height * 0.5f;
  const std::array<Vector2, 4> corners{{{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}};
  std::array<SDL_Vertex, 4> v{};
  for (size_t i = 0; i < 4; ++i) {
    const Vector2 k = corners[i];
    v[i].position = {centre.x + k.x * cs - k.y * sn, centre.y + k.x * sn + k.y * cs};
    v[i].color = c;
  }
  const std::array<int, 6> idx{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(m_renderer, nullptr, v.data(), 4, idx.data(), 6);
}

bool SdlRenderDevice::SaveScreenshot(const std::string& pngPath) {
  // A picture read back is the settled frame: drawn again when the buffer no longer holds it
  // or holds it with stand-ins, and then with every picture at its own size, so that the
  // same frame gives the same pixels however busy the machine is.
  if (m_presented || m_approximate) {
    m_sprites->exact(true);
    Draw(m_last);
    m_sprites->exact(false);
    m_presented = false;
  }
  if (m_width <= 0 || m_height <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  bool ok =
      SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0;
  if (!ok) Log::error("cannot read the frame: {}", SDL_GetError());
  if (ok) {
    const std::filesystem::path parent = std::filesystem::path(pngPath).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) Log::error("cannot write {}: {}", pngPath, IMG_GetError());
  }
  SDL_FreeSurface(s);
  return ok;
}

void SdlRenderDevice::SceneChanged() {
  m_sprites->ReleaseUnused();
  // The new scene's first frame would make every picture it shows first, on this thread,
  // while the frame waits: instead they are made on other threads, the last frame staying
  // on the window (the loading screen, as a rule) until they are ready.
  if (!m_lazy) {
    m_holding = true;
    m_holdSince = m_sprites->time();
  }
}

}  // namespace engine
