// SVG rasters kept on disk between runs: rasterising a room's pictures again at every start
// costs far more than reading them back. Each file is the picture's pixels as they are in
// memory, zstd-compressed, which decodes an order of magnitude faster than a PNG of the same
// size. The folder is held under a size cap; the files read or written longest ago go first.
// Rasters may be read and written from several threads at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>

struct SDL_Surface;

namespace engine {

class SdlRasterStore {
 public:
  static constexpr uintmax_t kDefaultCapBytes = uintmax_t{256} << 20;

  // An empty `dir` keeps nothing; the folder is made on the first raster written.
  explicit SdlRasterStore(std::filesystem::path dir, uintmax_t capBytes = kDefaultCapBytes);

  // The raster made of `svg` when it was asked for at w × h, or nullptr. Its own size may
  // differ from the one asked for by the rasteriser's rounding of the picture's aspect.
  SDL_Surface* Load(const std::filesystem::path& svg, int w, int h);
  // Keeps `raster`, made of `svg` when asked for at w × h (the caller still owns it).
  void Save(const std::filesystem::path& svg, int w, int h, SDL_Surface* raster);

  // The file a raster asked for at w × h is kept in; empty without a folder or a readable
  // source. The name carries the source's path, size and time, so an edited picture is
  // rasterised again.
  std::filesystem::path PathFor(const std::filesystem::path& svg, int w, int h) const;
  uintmax_t diskBytes();

 private:
  void Trim();
  uintmax_t Count();

  std::filesystem::path m_dir;
  uintmax_t m_cap;
  std::mutex m_mutex;      // guards the count and the trimming
  bool m_scanned = false;  // m_diskBytes counts the folder's rasters
  uintmax_t m_diskBytes = 0;
};

}  // namespace engine
