// The device facts and services the game asks of its platform: data and cache folders,
// language, screen, clock, keep-awake, quit and outside addresses. One implementation per
// backend, installed by the engine; the folders are the ones the application gave it.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The device languages the game distinguishes (named as the command line spells them).
enum class SystemLanguage {
  Unknown,
  English,
  Korean,
  Japanese,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Spanish,
  Portuguese,
  Russian,
  Italian,
};

std::string_view SystemLanguageName(SystemLanguage lang);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// Maps a POSIX/BCP-47 locale such as "ko_KR.UTF-8", "zh-Hant-TW" or "pt_BR" to a language.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

class Platform {
 public:
  virtual ~Platform() = default;

  // The per-user writable folder that survives updates; created on first request.
  virtual std::filesystem::path persistentDataPath() const = 0;
  // The folder for files that can be made again (pictures rasterised at a size), created
  // on first request; empty when nothing is to be kept between runs.
  virtual std::filesystem::path cachePath() const = 0;
  virtual SystemLanguage systemLanguage() const = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  virtual float dpi() const = 0;
  // Local wall-clock time.
  virtual std::chrono::system_clock::time_point now() const {
    return std::chrono::system_clock::now();
  }
  virtual void keepScreenOn(bool on) = 0;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  // Opens a web, mail or store address with the desktop's handler. Returns false when
  // the address was refused (only http, https, mailto and market schemes are opened).
  virtual bool openURL(const std::string& url) = 0;
  // Makes the screen (the window, or the offscreen frame) the given size in pixels, as the
  // player's dragging of the window's border would: the game learns of it on the following
  // frames the way it learns of any resize. False when the platform's screen cannot change.
  virtual bool resizeScreen(int /*width*/, int /*height*/) { return false; }

  // The installed platform. Throws std::logic_error when none is: code that needs the
  // device must run under a backend (tests install the headless one).
  static Platform& instance();
  static bool installed();
  static void set(Platform* platform);  // the engine installs its backend's platform
};

// True for the address forms the game may hand to the desktop: http(s), mailto and market.
bool IsOpenableURL(std::string_view url);

}  // namespace engine
