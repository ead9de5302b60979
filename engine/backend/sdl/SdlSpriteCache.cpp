// Loading, rasterising and evicting sprite textures.
#include "engine/backend/sdl/SdlSpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kStepRatio = 1.1f;
// Rasters of SVG files are kept on disk between runs, in the folder the backend was given:
// decoding a PNG is several times cheaper than rasterising the vector picture again, which
// matters most at start-up. The name carries the source's path, size and time, so an edited
// picture is redrawn.
std::filesystem::path rasterCachePath(const std::filesystem::path& dir,
                                      const std::filesystem::path& svg, int w, int h) {
  if (dir.empty()) return {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(svg, ec);
  if (ec) return {};
  const auto time = std::filesystem::last_write_time(svg, ec).time_since_epoch().count();
  if (ec) return {};
  const size_t key = std::hash<std::string>{}(fmt::format("{}|{}|{}", svg.string(), size, time));
  return dir / fmt::format("{:016x}-{}x{}.png", key, w, h);
}

bool isSvg(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

double seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, size_t budgetBytes,
                               std::filesystem::path rasterDir)
    : m_renderer(renderer), m_budget(budgetBytes), m_rasterDir(std::move(rasterDir)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0)
    m_maxSide = std::min({m_maxSide, info.max_texture_width, info.max_texture_height});
}

SdlSpriteCache::~SdlSpriteCache() {
  for (auto& [name, file] : m_files)
    for (auto& [step, e] : file.sizes) SDL_DestroyTexture(e.tex.texture);
}

int SdlSpriteCache::Step(float scale) {
  return static_cast<int>(std::lround(std::log(scale) / std::log(kStepRatio)));
}

float SdlSpriteCache::StepScale(int step) { return std::pow(kStepRatio, static_cast<float>(step)); }

size_t SdlSpriteCache::textureCount() const {
  size_t n = 0;
  for (const auto& [name, file] : m_files) n += file.sizes.size();
  return n;
}

SdlSpriteCache::Texture SdlSpriteCache::Get(const Sprite& sprite, float drawnW, float drawnH) {
  File& file = m_files[sprite.file.string()];
  if (file.sizes.empty()) file.svg = isSvg(sprite.file);
  if (file.failed) return {};

  Entry* e = nullptr;
  if (!file.svg) {
    auto it = file.sizes.find(0);
    e = it != file.sizes.end() ? &it->second : loadPng(sprite, file);
  } else {
    const float w = sprite.width > 0 ? sprite.width : 1;
    const float h = sprite.height > 0 ? sprite.height : 1;
    float scale = std::max(drawnW / w, drawnH / h);
    scale = std::min(scale, static_cast<float>(m_maxSide) / std::max(w, h));
    scale = std::max(scale, 1.0f / std::min(w, h));  // at least a pixel each way
    const int step = Step(scale);
    e = reusable(file, step, scale);
    if (!e && !m_exact && m_rasterSeconds > m_rasterBudget) {
      e = nearest(file, step);
      if (e) m_stoodIn = true;
    }
    if (!e) e = rasterise(sprite, file, step);
  }
  if (!e) return {};
  e->lastUse = m_frame;
  return e->tex;
}

SdlSpriteCache::Entry* SdlSpriteCache::reusable(File& file, int step, float scale) {
  // The step itself, else a neighbour within one step ratio of the wanted scale: a picture
  // that wobbles around a step boundary keeps the raster it has.
  for (int s : {step, step - 1, step + 1}) {
    auto it = file.sizes.find(s);
    if (it == file.sizes.end()) continue;
    const float ratio = StepScale(s) / scale;
    if (ratio <= kStepRatio && ratio >= 1 / kStepRatio) return &it->second;
  }
  return nullptr;
}

SdlSpriteCache::Entry* SdlSpriteCache::nearest(File& file, int step) {
  Entry* best = nullptr;
  int bestGap = 0;
  for (auto& [s, e] : file.sizes) {
    const int gap = std::abs(s - step);
    if (!best || gap < bestGap) {
      best = &e;
      bestGap = gap;
    }
  }
  return best;
}

SdlSpriteCache::Entry* SdlSpriteCache::store(File& file, int step, SDL_Surface* surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, surface);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!t) {
    Log::warn("cannot make a texture of {}x{}: {}", w, h, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  Entry& e = file.sizes[step];
  e.tex = {t, w, h};
  e.bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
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
  return store(file, 0, s);
}

SdlSpriteCache::Entry* SdlSpriteCache::rasterise(const Sprite& sprite, File& file, int step) {
  const double start = seconds();
  const float scale = StepScale(step);
  int w = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
  int h = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
  if (std::max(w, h) > m_maxSide) {
    const float shrink = static_cast<float>(m_maxSide) / static_cast<float>(std::max(w, h));
    w = std::max(1, static_cast<int>(static_cast<float>(w) * shrink));
    h = std::max(1, static_cast<int>(static_cast<float>(h) * shrink));
  }
  SDL_Surface* s = nullptr;
  const std::filesystem::path cached = rasterCachePath(m_rasterDir, sprite.file, w, h);
  std::error_code ec;
  if (!cached.empty() && std::filesystem::is_regular_file(cached, ec)) {
    s = IMG_Load(cached.c_str());
    if (s && (s->w != w || s->h != h)) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
  }
  if (!s) {
    if (SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb")) {
      s = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
    m_rasterSeconds += seconds() - start;
    if (s && !cached.empty()) {
      // Written beside its final name and renamed, so a reader never sees half a file.
      // Not counted against the frame's rasterising budget: it happens once per picture.
      const std::filesystem::path tmp = cached.string() + fmt::format(".{}.tmp", getpid());
      std::filesystem::create_directories(m_rasterDir, ec);
      if (IMG_SavePNG(s, tmp.c_str()) == 0) std::filesystem::rename(tmp, cached, ec);
      if (ec || std::filesystem::exists(tmp)) std::filesystem::remove(tmp, ec);
    }
  } else {
    m_rasterSeconds += seconds() - start;
  }
  if (!s) {
    Log::warn("cannot rasterise sprite {}: {}", sprite.file.string(), IMG_GetError());
    if (file.sizes.empty()) file.failed = true;
    return nullptr;
  }
  return store(file, step, s);
}

void SdlSpriteCache::EndFrame() {
  if (m_bytes > m_budget) {
    std::vector<std::tuple<uint64_t, std::string, int>> old;
    for (const auto& [name, file] : m_files)
      for (const auto& [step, e] : file.sizes)
        if (e.lastUse < m_frame) old.emplace_back(e.lastUse, name, step);
    std::sort(old.begin(), old.end());
    for (const auto& [use, name, step] : old) {
      if (m_bytes <= m_budget) break;
      File& file = m_files[name];
      auto it = file.sizes.find(step);
      SDL_DestroyTexture(it->second.tex.texture);
      m_bytes -= it->second.bytes;
      file.sizes.erase(it);
    }
  }
  ++m_frame;
  m_rasterSeconds = 0;
  m_stoodIn = false;
}

}  // namespace engine
