#include "engine/backend/headless/HeadlessPlatform.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path HeadlessPlatform::persistentDataPath() const {
  // A made-up folder would let a test write where nobody looks and read what an earlier
  // run left there.
  if (dataPath.empty())
    throw std::logic_error("the headless platform was given no data folder (set dataPath)");
  std::error_code ec;
  std::filesystem::create_directories(dataPath, ec);
  return dataPath;
}

std::filesystem::path HeadlessPlatform::cachePath() const {
  if (cacheDir.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(cacheDir, ec);
  return ec ? std::filesystem::path() : cacheDir;
}

bool HeadlessPlatform::openURL(const std::string& url) {
  if (!IsOpenableURL(url)) {
    Log::warn("refused to open address: {}", url);
    return false;
  }
  openedURLs.push_back(url);
  Log::info("open address: {}", url);
  return true;
}

}  // namespace engine
