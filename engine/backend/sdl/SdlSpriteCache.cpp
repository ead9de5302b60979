// Loading, rasterising and evicting sprite textures.
#include "engine/backend/sdl/SdlSpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr float kStepRatio = 1.1f;

bool isSvg(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // can hold.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

double seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

int pixels(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

// A room's wall at a zoom is a raster of 10 to 30 MB, made and dropped as the view changes.
// Left to its defaults, glibc maps each such block fresh and unmaps it when freed, so every
// new texture and every scratch picture of SDL's scaled copies pays for zeroed pages on the
// frame's thread (a zoom tap's frames went from 10 to 25-30 ms on it). Blocks up to 32 MiB
// come from the heap instead, which keeps up to 64 MiB of freed memory for the next ones,
// and one arena serves every thread, so that what the raster threads free is there for the
// frame thread's textures.
void keepLargeBlocks() {
#if defined(__GLIBC__)
  static std::once_flag once;
  std::call_once(once, [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_ARENA_MAX, 1);
  });
#endif
}

// Run on a raster thread once a raster is made: a freed block of its size, its pages
// already touched, waits in the heap for the texture the frame thread is about to make of
// it, which then costs a copy and no page faults.
void warmBlockFor(const SDL_Surface* s) {
  if (!s) return;
  const size_t bytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h) + 64;
  auto* block = static_cast<volatile unsigned char*>(SDL_malloc(bytes));
  if (!block) return;
  for (size_t i = 0; i < bytes; i += 4096) block[i] = 0;
  SDL_free(const_cast<unsigned char*>(block));
}

// Marks a raster with no transparent pixel by giving it no blending: copied unblended, an
// opaque picture (a room's wall, most of every frame) costs a fraction of a blended one.
void markOpaque(SDL_Surface* s) {
  if (!s || SDL_MUSTLOCK(s)) return;
  const Uint32 mask = s->format->Amask;
  if (mask && s->format->BytesPerPixel == 4) {
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        static_cast<size_t>(y) * s->pitch);
      for (int x = 0; x < s->w; ++x)
        if ((row[x] & mask) != mask) return;
    }
  } else if (mask) {
    return;
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
}

// A kept raster is taken at whatever size the rasteriser made it: keeping the picture's
// aspect, it may round a side a pixel or two away from the size asked for.
SDL_Surface* convert(SDL_Surface* s, Uint32 format) {
  if (!s || s->format->format == format) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
  if (!converted) return s;
  SDL_FreeSurface(s);
  return converted;
}

// It is made in a texture format of the renderer's, the screen's own for an opaque picture,
// and kept so: the texture is then a plain copy of it (SDL would convert it otherwise, on the
// frame's thread), and drawing it copies rows or stretches them without converting pixels.
SDL_Surface* makeRaster(SdlRasterStore& store, const std::filesystem::path& svg, int w, int h,
                        Uint32 alphaFormat, Uint32 opaqueFormat) {
  SDL_Surface* s = store.Load(svg, w, h);
  bool made = false;
  if (!s) {
    if (SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb")) {
      s = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
    made = s != nullptr;
  }
  if (s && s->format->format != opaqueFormat) {
    s = convert(s, alphaFormat);
    markOpaque(s);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(s, &mode);
    if (mode == SDL_BLENDMODE_NONE) s = convert(s, opaqueFormat);
  }
  if (s) SDL_SetSurfaceBlendMode(s, s->format->Amask ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (made) store.Save(svg, w, h, s);
  return s;
}

}  // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, size_t budgetBytes,
                               std::filesystem::path rasterDir, uintmax_t diskCapBytes)
    : m_renderer(renderer),
      m_budget(budgetBytes),
      m_store(std::move(rasterDir), diskCapBytes),
      m_clock(seconds) {
  keepLargeBlocks();
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0)
    m_maxSide = std::min({m_maxSide, info.max_texture_width, info.max_texture_height});
  m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The format SDL makes a texture of a picture with transparency in.
  // An opaque one is made in the screen's format when the renderer can take it.
  m_textureFormat = SDL_PIXELFORMAT_ARGB8888;
  m_opaqueFormat = SDL_PIXELFORMAT_RGB888;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 screen = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  bool alphaFound = false, opaqueFound = false;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    const Uint32 f = info.texture_formats[i];
    if (SDL_ISPIXELFORMAT_FOURCC(f) || SDL_BYTESPERPIXEL(f) != 4) continue;
    if (SDL_ISPIXELFORMAT_ALPHA(f) && !alphaFound) {
      m_textureFormat = f;
      alphaFound = true;
    } else if (!SDL_ISPIXELFORMAT_ALPHA(f) && (!opaqueFound || f == screen)) {
      m_opaqueFormat = f;
      opaqueFound = true;
    }
  }
}

SdlSpriteCache::~SdlSpriteCache() {
  for (auto& [name, file] : m_files) {
    if (file.pending.valid()) SDL_FreeSurface(file.pending.get());
    for (Entry& e : file.sizes) SDL_DestroyTexture(e.tex.texture);
  }
}

// The logarithm to base kStepRatio, rounded; the scale must be above zero. Scale 1 is step 0, and
// scale 2 gives 7.27, so step 7, which StepScale turns back into about 1.95.
int SdlSpriteCache::Step(float scale) {
  return static_cast<int>(std::lround(std::log(scale) / std::log(kStepRatio)));
}

float SdlSpriteCache::StepScale(int step) { return std::pow(kStepRatio, static_cast<float>(step)); }

size_t SdlSpriteCache::textureCount() const {
  size_t n = 0;
  for (const auto& [name, file] : m_files) n += file.sizes.size();
  return n;
}

double SdlSpriteCache::now() {
  if (m_frameTime < 0) m_frameTime = m_clock();
  return m_frameTime;
}

SdlSpriteCache::File* SdlSpriteCache::fileFor(const Sprite& sprite) {
  File& file = m_files[sprite.file.string()];
  if (file.sizes.empty()) file.svg = isSvg(sprite.file);
  return file.failed ? nullptr : &file;
}

SdlSpriteCache::Entry* SdlSpriteCache::pngTexture(const Sprite& sprite, File& file) {
  return file.sizes.empty() ? loadPng(sprite, file) : &file.sizes.front();
}

SdlSpriteCache::Texture SdlSpriteCache::Get(const Sprite& sprite, float drawnW, float drawnH) {
  File* file = fileFor(sprite);
  if (!file) return {};
  Entry* e = file->svg ? svgTexture(sprite, *file, drawnW, drawnH) : pngTexture(sprite, *file);
  if (!e) return {};
  e->lastUse = m_frame;
  return e->tex;
}

bool SdlSpriteCache::Prepare(const Sprite& sprite, float drawnW, float drawnH) {
  File* file = fileFor(sprite);
  if (!file) return true;
  if (!file->svg) {
    if (Entry* e = pngTexture(sprite, *file)) e->lastUse = m_frame;
    return true;
  }
  collect(*file, TakeUp::WithinBudget);
  for (Entry& e : file->sizes) e.lastUse = m_frame;
  if (!file->sizes.empty()) return true;
  if (!file->pending.valid()) {
    const Size size = exactSize(sprite, drawnW, drawnH);
    makeAside(sprite, *file, size.w, size.h);
  }
  return false;
}

SdlSpriteCache::Size SdlSpriteCache::exactSize(const Sprite& sprite, float drawnW,
                                               float drawnH) const {
  const float w = sprite.width > 0 ? sprite.width : 1;
  const float h = sprite.height > 0 ? sprite.height : 1;
  float scale = std::max(drawnW / w, drawnH / h);
  scale = std::min(scale, static_cast<float>(m_maxSide) / std::max(w, h));
  scale = std::max(scale, 1.0f / std::min(w, h));  // at least a pixel each way
  // The rasteriser keeps the picture's aspect; a picture stretched one way is rasterised to
  // cover its longer stretch and squeezed the other way, which keeps its lines sharp.
  return {std::min(pixels(w * scale), m_maxSide), std::min(pixels(h * scale), m_maxSide), scale};
}

void SdlSpriteCache::makeAside(const Sprite& sprite, File& file, int w, int h) {
  file.pendingW = w;
  file.pendingH = h;
  file.pending = std::async(std::launch::async, [this, svg = sprite.file, w, h] {
    SDL_Surface* s = makeRaster(m_store, svg, w, h, m_textureFormat, m_opaqueFormat);
    warmBlockFor(s);
    return s;
  });
}

SdlSpriteCache::Entry* SdlSpriteCache::svgTexture(const Sprite& sprite, File& file, float drawnW,
                                                  float drawnH) {
  const float w = sprite.width > 0 ? sprite.width : 1;
  const float h = sprite.height > 0 ? sprite.height : 1;
  const auto [exactW, exactH, scale] = exactSize(sprite, drawnW, drawnH);

  collect(file, m_exact ? TakeUp::Wait : TakeUp::OneLarge);
  const double t = now();
  if (exactW != file.drawnW || exactH != file.drawnH) {
    file.drawnW = exactW;
    file.drawnH = exactH;
    file.sinceFrame = m_frame;
    file.sinceTime = t;
  }
  for (Entry& e : file.sizes)
    if (e.askedW == exactW && e.askedH == exactH) return &e;

  // The first raster of a picture is made at its size straight away: most pictures are
  // first seen in a still view, and a step raster then would be made for nothing.
  const bool settled =
      m_exact || file.sizes.empty() ||
      (m_frame - file.sinceFrame >= kSettleFrames && t - file.sinceTime >= kSettleSeconds);
  if (!settled) {
    m_unsettled = true;
    if (Entry* e = within(file, sprite, scale, kStepRatio)) return e;
    // A large picture is not rasterised at the steps of a zoom: making its textures would
    // cost more than the frame. The raster it has stands in, scaled, until the size settles.
    if (int64_t{exactW} * exactH >= kBackgroundPixels) return within(file, sprite, scale, 0);
  }
  if (!m_exact && m_rasterSeconds > m_rasterBudget && !file.sizes.empty()) {
    m_stoodIn = m_unsettled = true;
    return within(file, sprite, scale, 0);
  }
  if (settled) return request(sprite, file, exactW, exactH, scale);
  const float stepScale = StepScale(Step(scale));
  int sw = pixels(w * stepScale), sh = pixels(h * stepScale);
  if (std::max(sw, sh) > m_maxSide) {
    const float shrink = static_cast<float>(m_maxSide) / static_cast<float>(std::max(sw, sh));
    sw = pixels(static_cast<float>(sw) * shrink);
    sh = pixels(static_cast<float>(sh) * shrink);
  }
  for (Entry& e : file.sizes)
    if (e.askedW == sw && e.askedH == sh) return &e;
  return request(sprite, file, sw, sh, scale);
}

SdlSpriteCache::Entry* SdlSpriteCache::request(const Sprite& sprite, File& file, int w, int h,
                                               float scale) {
  if (m_exact || file.sizes.empty() || int64_t{w} * h < kBackgroundPixels)
    return rasterise(sprite, file, w, h);
  if (!file.pending.valid()) makeAside(sprite, file, w, h);
  m_unsettled = true;
  return within(file, sprite, scale, 0);
}

void SdlSpriteCache::collect(File& file, TakeUp how) {
  if (!file.pending.valid()) return;
  // Making a texture of a large raster costs milliseconds of copying on this thread: in a
  // drawn frame one a frame, the rest wait for the next while their stand-ins serve; in a
  // frame that draws nothing, as many as the rasterising time allows.
  if (how != TakeUp::Wait) {
    if (how == TakeUp::OneLarge && m_tookUpLarge) return;
    if (how == TakeUp::WithinBudget && m_rasterSeconds > m_rasterBudget) return;
    if (file.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  }
  const double start = seconds();
  SDL_Surface* s = file.pending.get();
  const bool large = s && int64_t{s->w} * s->h >= kBackgroundPixels;
  if (s) store(file, file.pendingW, file.pendingH, s);
  m_rasterSeconds += seconds() - start;
  if (how != TakeUp::Wait && large) m_tookUpLarge = true;
}

SdlSpriteCache::Entry* SdlSpriteCache::within(File& file, const Sprite& sprite, float scale,
                                              float ratio) {
  // The raster nearest the wanted scale; with a ratio, only one within it. A picture that
  // wobbles around a step boundary keeps the raster it has.
  const float w = sprite.width > 0 ? sprite.width : 1;
  Entry* best = nullptr;
  float bestGap = 0;
  for (Entry& e : file.sizes) {
    const float gap = std::abs(std::log(static_cast<float>(e.askedW) / w / scale));
    if (!best || gap < bestGap) {
      best = &e;
      bestGap = gap;
    }
  }
  if (best && ratio > 0 && bestGap > std::log(ratio) + 1e-4f) return nullptr;
  return best;
}

SdlSpriteCache::Entry* SdlSpriteCache::store(File& file, int askedW, int askedH,
                                             SDL_Surface* surface) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(surface, &mode);
  SDL_Texture* t = nullptr;
  if (m_software && !surface->format->Amask) {
    // SDL's software renderer run-length encodes a static texture without alpha on its
    // first copy, and decodes it again on its first scaled one: tens of milliseconds for a
    // room's wall, on a frame, at every zoom. A streaming texture is left as it is.
    t = SDL_CreateTexture(m_renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING,
                          surface->w, surface->h);
    if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  if (!t) t = SDL_CreateTextureFromSurface(m_renderer, surface);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!t) {
    Log::warn("cannot make a texture of {}x{}: {}", w, h, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  Entry& e = file.sizes.emplace_back();
  e.tex = {t, w, h, mode == SDL_BLENDMODE_NONE};
  e.bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  e.askedW = askedW;
  e.askedH = askedH;
  m_bytes += e.bytes;
  return &e;
}

SdlSpriteCache::Entry* SdlSpriteCache::loadPng(const Sprite& sprite, File& file) {
  SDL_Surface* s = IMG_Load(sprite.file.c_str());
  if (!s) {
    Log::warn("cannot read sprite {}: {}", sprite.file.string(), IMG_GetError());
    file.failed = true;
    return nullptr;
  }
  markOpaque(s);
  return store(file, s->w, s->h, s);
}

SdlSpriteCache::Entry* SdlSpriteCache::rasterise(const Sprite& sprite, File& file, int w, int h) {
  const double start = seconds();
  SDL_Surface* s = makeRaster(m_store, sprite.file, w, h, m_textureFormat, m_opaqueFormat);
  m_rasterSeconds += seconds() - start;
  if (!s) {
    Log::warn("cannot rasterise sprite {}: {}", sprite.file.string(), IMG_GetError());
    if (file.sizes.empty()) file.failed = true;
    return nullptr;
  }
  return store(file, w, h, s);
}

void SdlSpriteCache::EndFrame() {
  if (m_releaseUnused) {
    m_releaseUnused = false;
    for (auto& [name, file] : m_files)
      std::erase_if(file.sizes, [this](const Entry& e) {
        if (e.lastUse >= m_frame) return false;
        SDL_DestroyTexture(e.tex.texture);
        m_bytes -= e.bytes;
        return true;
      });
  }
  if (m_bytes > m_budget) {
    std::vector<std::tuple<uint64_t, std::string, SDL_Texture*>> old;
    for (const auto& [name, file] : m_files)
      for (const Entry& e : file.sizes)
        if (e.lastUse < m_frame) old.emplace_back(e.lastUse, name, e.tex.texture);
    std::sort(old.begin(), old.end());
    for (const auto& [use, name, texture] : old) {
      if (m_bytes <= m_budget) break;
      auto& sizes = m_files[name].sizes;
      const auto it = std::find_if(sizes.begin(), sizes.end(),
                                   [t = texture](const Entry& e) { return e.tex.texture == t; });
      SDL_DestroyTexture(it->tex.texture);
      m_bytes -= it->bytes;
      sizes.erase(it);
    }
  }
  ++m_frame;
  m_frameTime = -1;
  m_rasterSeconds = 0;
  m_tookUpLarge = false;
  m_stoodIn = false;
  m_unsettled = false;
}

}  // namespace engine
