#include "app/Folders.h"

#include <cstdlib>
#include <system_error>

#include "engine/backend/sdl/SdlPlatform.h"

namespace zelloran {
namespace fs = std::filesystem;

namespace {
// The name the desktop's folders are made under.
constexpr const char* kAppName = "zelloran";
}  // namespace

Folders ResolveFolders(const Options& o) {
  using engine::SdlPlatform;
  Folders f;
  f.data = o.dataDir.value_or(SdlPlatform::XdgDataFolder(kAppName));
  if (o.configDir)
    f.config = *o.configDir;
  else
    f.config = o.dataDir ? *o.dataDir : SdlPlatform::XdgConfigFolder(kAppName);
  // ZELLORAN_NO_RASTER_CACHE keeps no rasters at all, for runs that measure making them.
  if (const char* off = std::getenv("ZELLORAN_NO_RASTER_CACHE"); !off || !*off)
    f.cache = o.cacheDir.value_or(SdlPlatform::XdgCacheFolder(kAppName));
  f.state = SdlPlatform::XdgStateFolder(kAppName);
  return f;
}

fs::path UserSettingsFile(const Folders& f) {
  const fs::path current = f.config / "settings.xml";
  std::error_code ec;
  if (fs::exists(current, ec)) return current;
  const fs::path earlier = f.data / "settings.xml";
  if (fs::exists(earlier, ec)) return earlier;
  return current;
}

}  // namespace zelloran
