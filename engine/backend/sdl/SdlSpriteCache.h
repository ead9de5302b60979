// Textures for sprites. PNG files load once at their own size. SVG files are rasterised at
// the size they are drawn, in steps of about 10%, so a zoomed picture stays sharp and a
// small one costs little; a raster serves while the drawn size stays within a step of it.
// Textures not drawn for a while are dropped, oldest first, once the total passes a memory
// budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/Resources.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlSpriteCache {
 public:
  // Rasterising a large SVG takes milliseconds; past this much in one frame, pictures that
  // already have a texture at another size make do with it until a later frame.
  static constexpr double kRasterBudgetSeconds = 0.008;

  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  // SVG rasters are kept between runs in `rasterDir`, made on the first one written; an
  // empty path keeps nothing on disk.
  SdlSpriteCache(SDL_Renderer* renderer, size_t budgetBytes, std::filesystem::path rasterDir = {});
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;
  ~SdlSpriteCache();

  // The texture to draw `sprite` with when its whole picture covers drawnW × drawnH
  // pixels; an empty Texture when the file cannot be read.
  Texture Get(const Sprite& sprite, float drawnW, float drawnH);
  // Ends a frame: drops the least recently drawn textures beyond the budget.
  void EndFrame();

  // Past the frame's rasterising time, a picture that has a raster at another size is drawn
  // with it for the frame (a stand-in) instead of waiting for its own. Exact drawing, for
  // frames that are read, never stands in.
  void exact(bool b) { m_exact = b; }
  void rasterBudgetSeconds(double s) { m_rasterBudget = s; }
  // Whether this frame (since the last EndFrame) drew any picture with a stand-in.
  bool stoodIn() const { return m_stoodIn; }

  size_t bytes() const { return m_bytes; }
  size_t textureCount() const;

  // The size step an SVG drawn at `scale` times its own size is rasterised at.
  static int Step(float scale);
  static float StepScale(int step);

 private:
  struct Entry {
    Texture tex;
    size_t bytes = 0;
    uint64_t lastUse = 0;
  };
  struct File {
    bool svg = false;
    bool failed = false;
    std::map<int, Entry> sizes;  // by step; PNG files use step 0 only
  };

  Entry* rasterise(const Sprite& sprite, File& file, int step);
  Entry* loadPng(const Sprite& sprite, File& file);
  Entry* reusable(File& file, int step, float scale);
  Entry* nearest(File& file, int step);
  Entry* store(File& file, int step, SDL_Surface* surface);

  SDL_Renderer* m_renderer;
  size_t m_budget;
  std::filesystem::path m_rasterDir;
  double m_rasterBudget = kRasterBudgetSeconds;
  bool m_exact = false;
  bool m_stoodIn = false;
  size_t m_bytes = 0;
  int m_maxSide = 4096;
  uint64_t m_frame = 1;
  double m_rasterSeconds = 0;  // spent rasterising in this frame
  std::map<std::string, File> m_files;
};

}  // namespace engine
