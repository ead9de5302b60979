// The desktop platform under SDL: the data and cache folders the application gave it, the
// desktop's language, the window's pixel size and its display's dpi, the screen saver
// switch and the desktop's URL opener.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

struct SDL_Window;

namespace engine {

class SdlPlatform : public Platform {
 public:
  struct Options {
    // Saves and settings; empty means the application gave none, and asking for it throws.
    std::filesystem::path dataDir;
    // Files that can be made again; empty keeps nothing between runs.
    std::filesystem::path cacheDir;
    std::optional<SystemLanguage> language;
    // Without a display nothing is handed to the desktop: addresses are only logged.
    bool openerAvailable = true;
  };

  explicit SdlPlatform(Options options);

  // The window whose renderer output gives the screen size; nullptr means 0 × 0.
  void window(SDL_Window* w) { m_window = w; }

  std::filesystem::path persistentDataPath() const override;
  std::filesystem::path cachePath() const override;
  SystemLanguage systemLanguage() const override { return m_language; }
  int screenWidth() const override;
  int screenHeight() const override;
  float dpi() const override;
  void keepScreenOn(bool on) override;
  void quit() override { m_quit = true; }
  bool quitRequested() const override { return m_quit; }
  bool openURL(const std::string& url) override;
  // Leaves full screen first: a full-screen window keeps the display's size.
  bool resizeScreen(int width, int height) override;
  // The real local time, or, once StartClockAt was called, `start` plus the seconds
  // `elapsed` answers: a clock that a test sets and that runs with the game.
  std::chrono::system_clock::time_point now() const override;
  void StartClockAt(std::chrono::system_clock::time_point start, std::function<double()> elapsed);

  // The desktop's folders for an application of that name: $XDG_DATA_HOME/NAME (else
  // ~/.local/share/NAME), $XDG_CONFIG_HOME/NAME (else ~/.config/NAME), $XDG_CACHE_HOME/NAME
  // (else ~/.cache/NAME) and $XDG_STATE_HOME/NAME (else ~/.local/state/NAME); a relative
  // XDG variable is ignored. Nothing is created.
  static std::filesystem::path XdgDataFolder(std::string_view appName);
  static std::filesystem::path XdgConfigFolder(std::string_view appName);
  static std::filesystem::path XdgCacheFolder(std::string_view appName);
  static std::filesystem::path XdgStateFolder(std::string_view appName);
  // The first of the desktop's preferred languages that the game knows, else the POSIX
  // locale variables (LC_ALL, LC_MESSAGES, LANG in that order of precedence).
  static SystemLanguage DesktopLanguage();

 private:
  void outputSize(int& w, int& h) const;

  std::filesystem::path m_dataPath;
  std::filesystem::path m_cachePath;
  SystemLanguage m_language;
  bool m_opener;
  SDL_Window* m_window = nullptr;
  bool m_quit = false;
  std::optional<std::chrono::system_clock::time_point> m_clockStart;
  std::function<double()> m_clockElapsed;
};

}  // namespace engine
