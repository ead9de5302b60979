// Textures for sprites. PNG files load once at their own size. SVG files are rasterised at
// the exact size they are drawn, so that a still frame is a set of 1:1 copies; while a
// picture's drawn size keeps changing (a zoom), a raster within a 10% step of it serves, and
// new ones are made in 10% steps, until the size has stayed put for a moment and the exact
// raster is made. Large pictures make no step rasters: the raster they have stands in
// through the zoom. Large rasters after a picture's first are made on another thread while
// the nearest one stands in, and taken up one a frame. Rasters come in the renderer's own texture
// format, opaque ones in the screen's, so that a texture is a plain copy of one. Textures not drawn
// for a while are dropped, oldest first, once the total passes a memory budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/backend/sdl/SdlRasterStore.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlSpriteCache {
 public:
  // Rasterising a large SVG takes milliseconds; past this much in one frame, pictures that
  // already have a texture at another size make do with it until a later frame.
  static constexpr double kRasterBudgetSeconds = 0.008;
  // A drawn size counts as settled once it has not changed for this long and this many
  // frames; a zoom animation changes it every frame.
  static constexpr double kSettleSeconds = 0.15;
  static constexpr uint64_t kSettleFrames = 3;
  // Rasters this large take longer than a frame to make or read back; once a picture has a
  // raster to stand in, they are made on another thread and taken up when ready.
  static constexpr int64_t kBackgroundPixels = 512 * 512;

  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // no pixel of it is transparent
  };

  // SVG rasters are kept between runs in `rasterDir`, made on the first one written; an
  // empty path keeps nothing on disk.
  SdlSpriteCache(SDL_Renderer* renderer, size_t budgetBytes, std::filesystem::path rasterDir = {},
                 uintmax_t diskCapBytes = SdlRasterStore::kDefaultCapBytes);
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;
  ~SdlSpriteCache();

  // The texture to draw `sprite` with when its whole picture covers drawnW × drawnH
  // pixels; an empty Texture when the file cannot be read.
  Texture Get(const Sprite& sprite, float drawnW, float drawnH);
  // Readies `sprite` for a frame to come without drawing it: true once it has a raster to
  // be drawn with (or cannot have one); until then its raster at the drawn size is made on
  // another thread and taken up by later calls, within the frame's rasterising time.
  bool Prepare(const Sprite& sprite, float drawnW, float drawnH);
  // Ends a frame: drops the least recently drawn textures beyond the budget, or, after
  // ReleaseUnused, every texture this frame did not draw.
  void EndFrame();
  // The frame now being drawn shows a new scene: at its end the pictures of the scene that
  // left go, instead of holding the budget until it is full.
  void ReleaseUnused() { m_releaseUnused = true; }

  // Past the frame's rasterising time, a picture that has a raster at another size is drawn
  // with it for the frame (a stand-in) instead of waiting for its own. Exact drawing, for
  // frames that are read, never stands in and draws every picture at its own size.
  void exact(bool b) { m_exact = b; }
  void rasterBudgetSeconds(double s) { m_rasterBudget = s; }
  // Seconds from any fixed point; the settling of drawn sizes is timed with it.
  void clock(std::function<double()> now) { m_clock = std::move(now); }
  double time() const { return m_clock(); }
  // Whether this frame (since the last EndFrame) drew any picture with a stand-in.
  bool stoodIn() const { return m_stoodIn; }
  // Whether this frame drew any picture from a raster not made at its drawn size: drawing
  // the same list again once the size has settled gives a sharper, cheaper frame.
  bool unsettled() const { return m_unsettled; }

  size_t bytes() const { return m_bytes; }
  size_t textureCount() const;
  SdlRasterStore& store() { return m_store; }

  // The size step an SVG drawn at `scale` times its own size is rasterised at.
  static int Step(float scale);
  static float StepScale(int step);

 private:
  struct Entry {
    Texture tex;
    size_t bytes = 0;
    uint64_t lastUse = 0;
    int askedW = 0, askedH = 0;  // the size it was rasterised for
  };
  struct File {
    bool svg = false;
    bool failed = false;
    std::vector<Entry> sizes;    // PNG files have one
    int drawnW = 0, drawnH = 0;  // the size last asked for, in whole pixels
    uint64_t sinceFrame = 0;     // when that size was first asked for
    double sinceTime = 0;
    std::future<SDL_Surface*> pending;  // a raster being made on another thread
    int pendingW = 0, pendingH = 0;
  };

  struct Size {
    int w, h;
    float scale;  // of the picture's own size
  };
  enum class TakeUp { Wait, OneLarge, WithinBudget };

  // The sprite's file, nullptr once it has failed to load.
  File* fileFor(const Sprite& sprite);
  Entry* pngTexture(const Sprite& sprite, File& file);
  Size exactSize(const Sprite& sprite, float drawnW, float drawnH) const;
  Entry* svgTexture(const Sprite& sprite, File& file, float drawnW, float drawnH);
  // Starts making the file's raster at w × h on another thread.
  void makeAside(const Sprite& sprite, File& file, int w, int h);
  Entry* rasterise(const Sprite& sprite, File& file, int w, int h);
  // The raster at w × h now when it is cheap or nothing can stand in, else a stand-in
  // while it is made on another thread.
  Entry* request(const Sprite& sprite, File& file, int w, int h, float scale);
  // Takes up the file's raster made on another thread when it is ready, or waits for it.
  void collect(File& file, TakeUp how);
  Entry* loadPng(const Sprite& sprite, File& file);
  Entry* within(File& file, const Sprite& sprite, float scale, float ratio);
  Entry* store(File& file, int askedW, int askedH, SDL_Surface* surface);
  double now();

  SDL_Renderer* m_renderer;
  size_t m_budget;
  SdlRasterStore m_store;
  double m_rasterBudget = kRasterBudgetSeconds;
  std::function<double()> m_clock;
  bool m_exact = false;
  bool m_stoodIn = false;
  bool m_unsettled = false;
  size_t m_bytes = 0;
  int m_maxSide = 4096;
  uint32_t m_textureFormat = 0;  // rasters are made in it
  uint32_t m_opaqueFormat = 0;   // and opaque ones in this
  bool m_software = false;       // the renderer is SDL's own
  uint64_t m_frame = 1;
  bool m_releaseUnused = false;
  double m_frameTime = -1;     // read once a frame, when first needed
  double m_rasterSeconds = 0;  // spent rasterising in this frame
  bool m_tookUpLarge = false;  // this frame made a texture of a raster from another thread
  std::map<std::string, File> m_files;
};

}  // namespace engine
