// The command line of the zelloran binary: what a player, a tester or a script runner may
// set, checked before anything starts so that a wrong value ends the run at once.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/platform/Platform.h"

namespace zelloran {

struct Options {
  std::filesystem::path contentDir;
  // The window's icon: the installed one beside the binary, else the build tree's; empty
  // when neither is there (the window then has the desktop's default).
  std::filesystem::path iconPath;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> configDir;
  std::optional<std::filesystem::path> cacheDir;
  std::optional<engine::SystemLanguage> systemLanguage;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool headless = false;
  engine::RendererChoice renderer = engine::RendererChoice::Auto;
  std::optional<std::string> scene;
  std::optional<std::filesystem::path> script;
  double fixedDt = 0;  // 0: the real clock
  // The hotspot overlay over every frame.
  bool showColliders = false;
  // Where a script's screenshots with relative paths go; the working folder when unset.
  std::optional<std::filesystem::path> screenshotDir;
  // The local time the game starts at (it then runs with the game), for tests of things
  // that follow the clock; the real clock when unset.
  std::optional<std::chrono::system_clock::time_point> clock;
};

// What parsing came to: run with the options, or stop with a status after printing
// (help and version print to standard output and stop with 0; a wrong command line
// prints one line to standard error and stops with 2).
struct ParsedOptions {
  std::optional<Options> options;
  int exitStatus = 0;
};

inline constexpr int kUsageError = 2;

// Without --content-dir the content is the installed folder beside the binary, else
// `defaultContentDir` (the build tree's); neither holding a settings.xml is a usage error
// naming both.
ParsedOptions ParseOptions(int argc, const char* const* argv,
                           const std::filesystem::path& defaultContentDir);

}  // namespace zelloran
