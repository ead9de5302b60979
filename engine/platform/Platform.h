// The device facts and services the game asks of its platform: data folder, language,
// screen, clock, keep-awake, quit and outside addresses. One implementation per backend;
// the headless one holds plain values that tests and the command line set.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  static Platform& instance();
  static void set(Platform* platform);  // the engine installs its backend's platform
};

// True for the address forms the game may hand to the desktop: http(s), mailto and market.
bool IsOpenableURL(std::string_view url);

// Values set by hand; records what the game asked for.
class HeadlessPlatform : public Platform {
 public:
  std::filesystem::path dataPath = std::filesystem::temp_directory_path() / "zelloran-headless";
  SystemLanguage language = SystemLanguage::English;
  int width = 1920, height = 1080;
  float dotsPerInch = 160;
  std::optional<std::chrono::system_clock::time_point> fixedNow;
  bool keepOn = false;
  bool quitAsked = false;
  std::vector<std::string> openedURLs;

  std::filesystem::path persistentDataPath() const override;
  SystemLanguage systemLanguage() const override { return language; }
  int screenWidth() const override { return width; }
  int screenHeight() const override { return height; }
  float dpi() const override { return dotsPerInch; }
  std::chrono::system_clock::time_point now() const override {
    return fixedNow ? *fixedNow : Platform::now();
  }
  void keepScreenOn(bool on) override { keepOn = on; }
  void quit() override { quitAsked = true; }
  bool quitRequested() const override { return quitAsked; }
  bool openURL(const std::string& url) override;
  bool resizeScreen(int w, int h) override {
    if (w <= 0 || h <= 0) return false;
    width = w;
    height = h;
    return true;
  }
};

}  // namespace engine
