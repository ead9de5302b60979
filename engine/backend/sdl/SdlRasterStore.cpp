// Reading, writing and trimming the on-disk raster files.
#include "engine/backend/sdl/SdlRasterStore.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
namespace {

// "ZRR" and a format number, then the surface's pixel format, width and height (each a
// little-endian 32-bit word), then one zstd frame of width × height × 4 bytes.
constexpr std::array<char, 4> kMagic{'Z', 'R', 'R', '1'};
constexpr size_t kHeaderBytes = 16;
constexpr int kMaxSide = 16384;
// Rasters are written once and read at every start; a middling level keeps the files about
// as small as PNGs while writing stays far cheaper than the rasterising that preceded it.
constexpr int kLevel = 3;
constexpr const char* kExtension = ".zr";

void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uint32_t get32(const std::string& in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// Files this store wrote, in this format or in the PNG one used before it: a 16-digit key,
// a dash and a size.
bool isRasterFile(const std::filesystem::path& p) {
  const std::string name = p.filename().string();
  const std::string ext = p.extension().string();
  return (ext == kExtension || ext == ".png") && name.size() > 17 && name[16] == '-';
}

}  // namespace

SdlRasterStore::SdlRasterStore(std::filesystem::path dir, uintmax_t capBytes)
    : m_dir(std::move(dir)), m_cap(capBytes) {}

std::filesystem::path SdlRasterStore::PathFor(const std::filesystem::path& svg, int w,
                                              int h) const {
  if (m_dir.empty()) return {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(svg, ec);
  if (ec) return {};
  const auto time = std::filesystem::last_write_time(svg, ec).time_since_epoch().count();
  if (ec) return {};
  const size_t key = std::hash<std::string>{}(fmt::format("{}|{}|{}", svg.string(), size, time));
  return m_dir / fmt::format("{:016x}-{}x{}{}", key, w, h, kExtension);
}

SDL_Surface* SdlRasterStore::Load(const std::filesystem::path& svg, int w, int h) {
  const std::filesystem::path file = PathFor(svg, w, h);
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (data.size() < kHeaderBytes || std::memcmp(data.data(), kMagic.data(), 4) != 0) return nullptr;
  const auto format = get32(data, 4);
  const auto width = static_cast<int>(get32(data, 8));
  const auto height = static_cast<int>(get32(data, 12));
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  const char* frame = data.data() + kHeaderBytes;
  const size_t frameBytes = data.size() - kHeaderBytes;
  if (ZSTD_getFrameContentSize(frame, frameBytes) != bytes) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  if (!s) return nullptr;
  if (static_cast<size_t>(s->pitch) != static_cast<size_t>(width) * 4 ||
      ZSTD_isError(ZSTD_decompress(s->pixels, bytes, frame, frameBytes))) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  // Read now, so it is among the last the size cap removes.
  std::error_code ec;
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
  return s;
}

void SdlRasterStore::Save(const std::filesystem::path& svg, int w, int h, SDL_Surface* raster) {
  const std::filesystem::path file = PathFor(svg, w, h);
  if (file.empty() || !raster || SDL_BYTESPERPIXEL(raster->format->format) != 4) return;
  const size_t row = static_cast<size_t>(raster->w) * 4;
  std::string pixels(row * static_cast<size_t>(raster->h), '\0');
  for (int y = 0; y < raster->h; ++y)
    std::memcpy(pixels.data() + row * static_cast<size_t>(y),
                static_cast<const char*>(raster->pixels) + static_cast<size_t>(y) * raster->pitch,
                row);
  std::string out(kMagic.data(), kMagic.size());
  put32(out, raster->format->format);
  put32(out, static_cast<uint32_t>(raster->w));
  put32(out, static_cast<uint32_t>(raster->h));
  out.resize(kHeaderBytes + ZSTD_compressBound(pixels.size()));
  const size_t packed = ZSTD_compress(out.data() + kHeaderBytes, out.size() - kHeaderBytes,
                                      pixels.data(), pixels.size(), kLevel);
  if (ZSTD_isError(packed)) return;
  out.resize(kHeaderBytes + packed);

  // Written beside its final name and renamed, so a reader never sees half a file.
  std::error_code ec;
  std::filesystem::create_directories(m_dir, ec);
  const std::filesystem::path tmp = file.string() + fmt::format(".{}.tmp", getpid());
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) {
      f.close();
      std::filesystem::remove(tmp, ec);
      return;
    }
  }
  const std::lock_guard lock(m_mutex);
  Count();  // the folder before this file joins it
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return;
  }
  m_diskBytes += out.size();
  if (m_diskBytes > m_cap) Trim();
}

uintmax_t SdlRasterStore::diskBytes() {
  const std::lock_guard lock(m_mutex);
  return Count();
}

uintmax_t SdlRasterStore::Count() {
  if (m_scanned) return m_diskBytes;
  m_scanned = true;
  m_diskBytes = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(m_dir, ec))
    if (e.is_regular_file(ec) && isRasterFile(e.path())) m_diskBytes += e.file_size(ec);
  return m_diskBytes;
}

void SdlRasterStore::Trim() {
  // Down to three quarters of the cap, so that the folder is not scanned at every write.
  std::vector<std::tuple<std::filesystem::file_time_type, uintmax_t, std::filesystem::path>> files;
  std::error_code ec;
  uintmax_t total = 0;
  for (const auto& e : std::filesystem::directory_iterator(m_dir, ec)) {
    if (!e.is_regular_file(ec) || !isRasterFile(e.path())) continue;
    const uintmax_t size = e.file_size(ec);
    files.emplace_back(e.last_write_time(ec), size, e.path());
    total += size;
  }
  std::sort(files.begin(), files.end());
  const uintmax_t target = m_cap / 4 * 3;
  for (const auto& [time, size, path] : files) {
    if (total <= target) break;
    if (std::filesystem::remove(path, ec)) total -= size;
  }
  m_diskBytes = total;
}

}  // namespace engine
