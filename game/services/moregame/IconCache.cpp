// The icon cache and the check that an icon is a picture.
#include "game/services/moregame/IconCache.h"

#include <fmt/format.h>
#include <png.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "game/services/moregame/MoreGameList.h"

namespace zelloran::moregame {
namespace fs = std::filesystem;

// Checks that icon bytes are a complete PNG of allowed size, and keeps such icons as files in one
// folder. Find tries the current file name and then the legacy one, decodes what it reads, and
// deletes a file that fails so that the caller fetches it again. Store writes bytes without
// checking them, so a caller has to run DecodePicture first.
std::optional<PictureSize> DecodePicture(std::string_view bytes) {
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
    return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (image.width == 0 || image.height == 0 || image.width > kMaxIconSide ||
      image.height > kMaxIconSide) {
    // Stopping before png_image_finish_read leaves libpng's read state allocated, so it is
    // released here.
    png_image_free(&image);
    return std::nullopt;
  }
  // Decoding every row is what tells a whole picture from a truncated or corrupt one.
  image.format = PNG_FORMAT_RGBA;
  // Four bytes a pixel: a 100 by 50 icon takes 20000 bytes. The side limit above bounds this
  // allocation.
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return PictureSize{static_cast<int>(image.width), static_cast<int>(image.height)};
}

fs::path IconCache::FolderIn(const fs::path& dataFolder) {
  return dataFolder / "ResDataDev" / "MoreGame";
}

namespace {

// The size is checked before anything is read, so an oversized file never fills memory; Find then
// deletes it. An empty file comes back as an empty string, which DecodePicture rejects.
std::optional<std::string> ReadSmallFile(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size > kMaxIconBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes;
}

}  // namespace

std::optional<IconCache::Cached> IconCache::Find(std::string_view iconFileName) const {
  if (iconFileName.empty()) return std::nullopt;
  for (const std::string& name : {CacheFileName(iconFileName), LegacyCacheFileName(iconFileName)}) {
    if (name.empty()) continue;
    const fs::path file = m_folder / name;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    const std::optional<std::string> bytes = ReadSmallFile(file);
    if (bytes)
      if (const std::optional<PictureSize> size = DecodePicture(*bytes)) return Cached{file, *size};
    // A damaged file would be shown as nothing for ever: drop it and fetch again.
    fs::remove(file, ec);
  }
  return std::nullopt;
}

std::optional<fs::path> IconCache::Store(std::string_view iconFileName, std::string_view bytes,
                                         std::string* error) const {
  const fs::path file = m_folder / CacheFileName(iconFileName);
  // The temporary file sits in the same folder so that the rename can replace the target in one
  // step, and the process id keeps two running games off each other's file.
  const fs::path tmp = m_folder / fmt::format(".{}.{}.tmp", CacheFileName(iconFileName), getpid());
  std::error_code ec;
  fs::create_directories(m_folder, ec);
  if (ec) {
    if (error) *error = fmt::format("{}: {}", m_folder.string(), ec.message());
    return std::nullopt;
  }
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail to reach the disk only now, so the stream is tested after closing.
    out.close();
    if (!out) {
      fs::remove(tmp, ec);
      if (error) *error = fmt::format("{}: cannot write", tmp.string());
      return std::nullopt;
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    // The message is built before the clean-up, which overwrites ec.
    if (error) *error = fmt::format("{}: {}", file.string(), ec.message());
    fs::remove(tmp, ec);
    return std::nullopt;
  }
  return file;
}

}  // namespace zelloran::moregame
