// The platform of the headless backend: plain values that tests and tools set by hand, and a
// record of what the game asked for. It has no folders of its own: a test that saves gives it
// a data folder, and asking for one that was never given fails.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  std::filesystem::path dataPath;  // empty: persistentDataPath() throws
  std::filesystem::path cacheDir;  // empty: nothing is cached
  SystemLanguage language = SystemLanguage::English;
  int width = 1920, height = 1080;
  float dotsPerInch = 160;
  std::optional<std::chrono::system_clock::time_point> fixedNow;
  bool keepOn = false;
  bool quitAsked = false;
  std::vector<std::string> openedURLs;

  std::filesystem::path persistentDataPath() const override;
  std::filesystem::path cachePath() const override;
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
