// The search for the content folder and the icon, on the file system only: the folder of
// the binary comes from /proc/self/exe, which (unlike argv[0]) names the file that runs
// even when it was started through $PATH or a symbolic link.
#include "app/ContentLocation.h"

#include <fmt/format.h>

#include <system_error>

namespace zelloran {
namespace fs = std::filesystem;

namespace {

bool holdsSettings(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_regular_file(folder / "settings.xml", ec);
}

}  // namespace

fs::path RunningBinaryFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) return {};
  return self.parent_path();
}

ContentSearch FindContent(const fs::path& given, const fs::path& binaryFolder,
                          const fs::path& installedRelative, const fs::path& buildTree) {
  ContentSearch search;
  if (!given.empty()) {
    // Asked for by name: taken as it is, so that a wrong folder is reported as such rather
    // than quietly replaced by another.
    search.tried.push_back(given);
    search.named = true;
    std::error_code ec;
    if (fs::is_directory(given, ec)) search.found = given;
    return search;
  }
  if (!binaryFolder.empty()) {
    const fs::path installed = (binaryFolder / installedRelative).lexically_normal();
    search.tried.push_back(installed);
    if (holdsSettings(installed)) {
      search.found = installed;
      return search;
    }
  }
  if (!buildTree.empty()) {
    search.tried.push_back(buildTree);
    if (holdsSettings(buildTree)) search.found = buildTree;
  }
  return search;
}

std::string DescribeFailedSearch(const ContentSearch& search) {
  if (search.named)
    return fmt::format("content folder {} does not exist", search.tried.front().string());
  std::string folders;
  for (const fs::path& p : search.tried) {
    if (!folders.empty()) folders += ", ";
    folders += p.string();
  }
  return fmt::format("no content folder with a settings.xml found (looked in {})", folders);
}

fs::path FirstExistingFile(const std::vector<fs::path>& candidates) {
  std::error_code ec;
  for (const fs::path& p : candidates)
    if (!p.empty() && fs::is_regular_file(p, ec)) return p;
  return {};
}

}  // namespace zelloran
