// The more-games screen's icon cache: one file per icon in the data folder's
// "ResDataDev/MoreGame/", named by CacheFileName. Files are written whole or not at all,
// and only pictures that decode are kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelloran::moregame {

// Whether the bytes are a PNG that decodes completely, no wider or taller than
// kMaxIconSide; its size in pixels when it is.
struct PictureSize {
  int width = 0, height = 0;
};
std::optional<PictureSize> DecodePicture(std::string_view bytes);

class IconCache {
 public:
  explicit IconCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}
  // The cache folder under a data folder.
  static std::filesystem::path FolderIn(const std::filesystem::path& dataFolder);

  const std::filesystem::path& folder() const { return m_folder; }

  struct Cached {
    std::filesystem::path file;
    PictureSize size;
  };
  // The cached file for an icon, under its current name or the name older builds used;
  // a cached file that no longer decodes is deleted and not returned.
  std::optional<Cached> Find(std::string_view iconFileName) const;
  // Writes the icon under its current name through a temporary file and a rename.
  // Returns the file, or nothing (with `error` set) when it could not be written.
  std::optional<std::filesystem::path> Store(std::string_view iconFileName, std::string_view bytes,
                                             std::string* error) const;

 private:
  std::filesystem::path m_folder;
};

}  // namespace zelloran::moregame
