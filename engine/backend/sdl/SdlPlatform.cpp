// Desktop facts and services through SDL and the XDG conventions.
#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Answers questions about the desktop from the options given at construction, the environment, and
// the SDL window handed over later through window(). The XDG lookups only compute paths, while the
// data and cache getters also create their folder on every call. Until a window is set, the screen
// measures 0 × 0, resizing is refused and the dpi is asked of display 0, with this constant as the
// fallback.
constexpr float kFallbackDpi = 96;

// Treats a variable set to nothing like an unset one. The pointer belongs to the environment, so
// callers copy it at once.
const char* nonEmptyEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

// HOME wins over the password database, so a run can be pointed at another home.
fs::path homeFolder() {
  if (const char* home = nonEmptyEnv("HOME")) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path();
}

// The XDG rules say a relative XDG_* folder is invalid and must be ignored.
fs::path xdgFolder(const char* variable, const fs::path& underHome) {
  if (const char* xdg = nonEmptyEnv(variable); xdg && fs::path(xdg).is_absolute()) return xdg;
  return homeFolder() / underHome;
}

}  // namespace

// The language is settled once here; a later change of the desktop's locale is not noticed.
SdlPlatform::SdlPlatform(Options options)
    : m_dataPath(std::move(options.dataDir)),
      m_cachePath(std::move(options.cacheDir)),
      m_language(options.language ? *options.language : DesktopLanguage()),
      m_opener(options.openerAvailable) {}

// appName must be relative: joining an absolute path would discard the folder before it.
fs::path SdlPlatform::XdgDataFolder(std::string_view appName) {
  return xdgFolder("XDG_DATA_HOME", fs::path(".local") / "share") / appName;
}

fs::path SdlPlatform::XdgConfigFolder(std::string_view appName) {
  return xdgFolder("XDG_CONFIG_HOME", ".config") / appName;
}

fs::path SdlPlatform::XdgCacheFolder(std::string_view appName) {
  return xdgFolder("XDG_CACHE_HOME", ".cache") / appName;
}

fs::path SdlPlatform::XdgStateFolder(std::string_view appName) {
  return xdgFolder("XDG_STATE_HOME", fs::path(".local") / "state") / appName;
}

SystemLanguage SdlPlatform::DesktopLanguage() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    SystemLanguage found = SystemLanguage::Unknown;
    // SDL ends the list with an entry whose language is null.
    for (const SDL_Locale* l = locales; l->language && found == SystemLanguage::Unknown; ++l) {
      std::string tag = l->language;
      // Language "pt" with country "BR" is looked up as "pt_BR".
      if (l->country) tag += std::string("_") + l->country;
      found = SystemLanguageFromLocale(tag);
    }
    SDL_free(locales);
    if (found != SystemLanguage::Unknown) return found;
  }
  // The first variable with a value decides, even when its locale maps to Unknown: with LC_ALL
  // set, LANG is not consulted.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = nonEmptyEnv(var)) return SystemLanguageFromLocale(v);
  return SystemLanguage::Unknown;
}

fs::path SdlPlatform::persistentDataPath() const {
  if (m_dataPath.empty())
    throw std::logic_error("the application gave the platform no data folder");
  std::error_code ec;
  fs::create_directories(m_dataPath, ec);
  // The path is returned all the same, so the caller meets the failure when it writes.
  if (ec) Log::error("cannot create the data folder {}: {}", m_dataPath.string(), ec.message());
  return m_dataPath;
}

fs::path SdlPlatform::cachePath() const {
  if (m_cachePath.empty()) return {};
  std::error_code ec;
  fs::create_directories(m_cachePath, ec);
  if (!ec) return m_cachePath;
  Log::warn("cannot create the cache folder {}: {}", m_cachePath.string(), ec.message());
  // Empty reads as "no cache", so a failure here costs only the reuse between runs.
  return {};
}

void SdlPlatform::outputSize(int& w, int& h) const {
  // The callers pass uninitialised ints, so they must be set before any early return.
  w = h = 0;
  if (!m_window) return;
  if (SDL_Renderer* r = SDL_GetRenderer(m_window); r && SDL_GetRendererOutputSize(r, &w, &h) == 0)
    return;
  // Covers a window that has no renderer yet, or whose renderer cannot tell its size.
  SDL_GetWindowSizeInPixels(m_window, &w, &h);
}

int SdlPlatform::screenWidth() const {
  int w, h;
  outputSize(w, h);
  return w;
}

int SdlPlatform::screenHeight() const {
  int w, h;
  outputSize(w, h);
  return h;
}

bool SdlPlatform::resizeScreen(int width, int height) {
  if (!m_window || width <= 0 || height <= 0) return false;
  if ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0 &&
      SDL_SetWindowFullscreen(m_window, 0) != 0) {
    Log::warn("cannot leave full screen: {}", SDL_GetError());
    return false;
  }
  // The window is sized in the desktop's points, which a high-density display draws with
  // more than one pixel each.
  int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
  SDL_GetWindowSize(m_window, &pointsW, &pointsH);
  outputSize(pixelsW, pixelsH);
  // With 800 points shown as 1600 pixels the scale is 2, so a request for 1000 pixels sets 500
  // points. An unknown size counts as scale 1, which avoids dividing by zero.
  const double scaleX = pointsW > 0 && pixelsW > 0 ? static_cast<double>(pixelsW) / pointsW : 1;
  const double scaleY = pointsH > 0 && pixelsH > 0 ? static_cast<double>(pixelsH) / pointsH : 1;
  SDL_SetWindowSize(m_window, static_cast<int>(std::lround(width / scaleX)),
                    static_cast<int>(std::lround(height / scaleY)));
  // True means the size was requested; SDL_SetWindowSize reports no result.
  return true;
}

float SdlPlatform::dpi() const {
  const int display = m_window ? SDL_GetWindowDisplayIndex(m_window) : 0;
  float diagonal = 0;
  // The display index is negative when SDL cannot place the window.
  if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 && diagonal > 0)
    return diagonal;
  return kFallbackDpi;
}

void SdlPlatform::keepScreenOn(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

std::chrono::system_clock::time_point SdlPlatform::now() const {
  if (!m_clockStart) return std::chrono::system_clock::now();
  // Without an elapsed function the clock stands still at its start; with a start of 12:00:00 and
  // 90 seconds elapsed it reads 12:01:30.
  const double seconds = m_clockElapsed ? m_clockElapsed() : 0.0;
  return *m_clockStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::duration<double>(seconds));
}

// `elapsed` is called on every now(), so whatever it captures must live as long as this platform
// uses it.
void SdlPlatform::StartClockAt(std::chrono::system_clock::time_point start,
                               std::function<double()> elapsed) {
  m_clockStart = start;
  m_clockElapsed = std::move(elapsed);
}

bool SdlPlatform::openURL(const std::string& url) {
  // Addresses come from content and from the network: only the plain web, mail and store
  // forms may reach the desktop's opener, never a file path or a command.
  if (!IsOpenableURL(url)) {
    Log::warn("refused to open address: {}", url);
    return false;
  }
  // SDL answers success even when the desktop has no opener, so the log is the only trace
  // of what the player was sent to.
  Log::info("open address: {}", url);
  // Reports success, so callers behave the same in runs without a display.
  if (!m_opener) return true;
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::warn("the desktop could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
