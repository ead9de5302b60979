// Command-line parsing with CLI11, and the checks on the values it cannot make itself.
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <map>
#include <system_error>

#include "app/ContentLocation.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace fs = std::filesystem;

namespace {

// The pieces are joined into one literal at compile time, so both macros must themselves be string
// literals.
constexpr const char* kVersion =
    "zelloran " ZELLORAN_VERSION
    "\n"
    "Code: MIT licence. Content: Creative Commons Attribution 4.0 (CC BY 4.0).\n"
    "Fonts and libraries: see CREDITS (installed in " ZELLORAN_DOC_DIR ").";

// Text for the help and the error message only. ParseSystemLanguage decides what is accepted, so
// this list has to be kept in step with it by hand.
constexpr const char* kLanguages =
    "Korean, Japanese, Chinese, ChineseSimplified, ChineseTraditional, French, German, "
    "Spanish, Portuguese, Russian, Italian, English";

// Cuts at the first x or X and reads each side as a whole number from 1 to 16384. "1920x1080"
// gives 1920 and 1080; "1920x" fails on its empty half and "1920x1080x2" on the leftover "x2". `w`
// may already be overwritten when the height fails, so the caller must give up on false.
bool parseSize(const std::string& text, int& w, int& h) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto whole = [](std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so only an end pointer at the end of
    // the text proves that nothing trails the number. A number too big for int comes back as an
    // error code.
    return ec == std::errc() && end == s.data() + s.size() && out > 0 && out <= 16384;
  };
  return whole(std::string_view(text).substr(0, x), w) &&
         whole(std::string_view(text).substr(x + 1), h);
}

// CLI11's message or a quoted argument may hold line breaks; turning them into spaces keeps the
// report to one line. The empty options are what makes main return the status at once.
ParsedOptions usageError(const std::string& message) {
  std::string line = message;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  std::cerr << fmt::format("zelloran: {} (see zelloran --help)\n", line);
  return {std::nullopt, kUsageError};
}

}  // namespace

// CLI11 fills the local strings first, then each is checked and moved into `o`; the first bad
// value ends the parse. An empty string counts as an option not given. main calls this before the
// run log and the crash handler exist, so errors reach standard error alone.
ParsedOptions ParseOptions(int argc, const char* const* argv, const fs::path& defaultContentDir) {
  Options o;
  std::string content, data, config, cache, language, screen, scene, script, clock, shots;
  double fixedDt = 0;

  CLI::App app{"ZELLORAN: a touch-screen escape-room game in thirteen rooms.", "zelloran"};
  app.set_version_flag("--version", kVersion);
  app.add_option("--content-dir", content,
                 "Folder of the game's content (default: the installed one, else the build's)")
      ->type_name("DIR");
  app.add_option("--data-dir", data, "Folder for saves (default: the per-user one)")
      ->type_name("DIR");
  app.add_option("--config-dir", config,
                 "Folder of the player's settings.xml (default: the data folder when "
                 "--data-dir is given, else the per-user one)")
      ->type_name("DIR");
  app.add_option("--cache-dir", cache,
                 "Folder for pictures the game can make again (default: the per-user one)")
      ->type_name("DIR");
  app.add_option("--system-language", language,
                 std::string("Device language the game sees: ") + kLanguages)
      ->type_name("NAME");
  app.add_option("--screen", screen, "Window or offscreen size, e.g. 1920x1080")->type_name("WxH");
  app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
  app.add_option("--scene", scene, "Start in this scene instead of the first one")
      ->type_name("NAME");
  app.add_option("--script", script, "Run an automation script, then exit with its status")
      ->type_name("FILE");
  app.add_option("--fixed-dt", fixedDt,
                 "Advance every frame by exactly this many seconds, as fast as possible")
      ->type_name("SECONDS");
  app.add_flag("--headless", o.headless, "Run without a display or sound card");
  const std::map<std::string, engine::RendererChoice> renderers{
      {"auto", engine::RendererChoice::Auto},
      {"software", engine::RendererChoice::Software},
      {"accelerated", engine::RendererChoice::Accelerated}};
  // Names are matched in any case and turned into the enum; any other name makes the parse throw
  // and ends as a usage error. Without the option the default from Options stays.
  app.add_option("--renderer", o.renderer,
                 "Who draws: auto (the GPU, unless OpenGL only runs on the CPU; software when "
                 "headless), software or accelerated")
      ->transform(CLI::CheckedTransformer(renderers, CLI::ignore_case))
      ->type_name("NAME");
  app.add_flag("--show-colliders", o.showColliders,
               "Outline every collider and name its object over each frame");
  app.add_option(
         "--screenshot-dir", shots,
         "Folder for a script's screenshots named by relative paths (default: the working folder)")
      ->type_name("DIR");
  app.add_option("--clock", clock, "Start the game's clock at this local time")
      ->type_name("\"YYYY-mm-dd HH:MM:SS\"");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    // Help and version arrive as Success, which derives from ParseError, so this handler has to
    // stand before the other one. exit prints the text and returns 0.
    return {std::nullopt, app.exit(e)};
  } catch (const CLI::ParseError& e) {
    return usageError(e.what());
  }

  // Passed to the file system calls below so that they report failure instead of throwing: main
  // calls this function outside its try block.
  std::error_code ec;
  const fs::path binaryFolder = RunningBinaryFolder();
  // A folder given with --content-dir passes by being a directory; only the two fallback folders
  // are tested for settings.xml here.
  const ContentSearch found =
      FindContent(content, binaryFolder, ZELLORAN_INSTALLED_CONTENT, defaultContentDir);
  if (found.found.empty()) return usageError(DescribeFailedSearch(found));
  o.contentDir = found.found;
  // With the binary's folder unknown, a relative icon path would be looked up from the working
  // folder. The empty path put in its place is skipped by FirstExistingFile.
  o.iconPath =
      FirstExistingFile({binaryFolder.empty() ? fs::path() : binaryFolder / ZELLORAN_INSTALLED_ICON,
                         ZELLORAN_BUILD_ICON});
  if (!data.empty()) {
    // A folder that cannot be made is not refused here: the storage prompt explains it to
    // the player and offers to play without saving.
    fs::create_directories(data, ec);
    o.dataDir = data;
  }
  // Left unset, this makes ResolveFolders take the data folder for the settings when one was
  // given.
  if (!config.empty()) o.configDir = config;
  if (!cache.empty()) o.cacheDir = cache;

  if (!language.empty()) {
    o.systemLanguage = engine::ParseSystemLanguage(language);
    // Unknown is refused like a name that does not parse, so an override that is set names a real
    // language.
    if (!o.systemLanguage || *o.systemLanguage == engine::SystemLanguage::Unknown)
      return usageError(fmt::format("unknown language {}; one of {}", language, kLanguages));
  }
  // Without --screen the width and height keep their defaults from Options.
  if (!screen.empty() && !parseSize(screen, o.width, o.height))
    return usageError(fmt::format("--screen {} is not WIDTHxHEIGHT", screen));
  if (!scene.empty()) o.scene = scene;
  if (!script.empty()) {
    if (!fs::is_regular_file(script, ec))
      return usageError(fmt::format("script {} does not exist", script));
    o.script = script;
  }
  if (!shots.empty()) o.screenshotDir = shots;
  // Both ends are allowed: 0 keeps the real clock and vsync, 0.02 makes fifty frames to a second
  // of game time, and -0.5 or 1.5 is refused.
  if (fixedDt < 0 || fixedDt > 1)
    return usageError(fmt::format("--fixed-dt {} is not between 0 and 1 second", fixedDt));
  o.fixedDt = fixedDt;
  if (!clock.empty()) {
    o.clock = ParseDateTime(clock);
    // An unset clock later means the real one, so a text that did not parse has to be caught here
    // or it would pass for an option not given.
    if (!o.clock) return usageError(fmt::format("--clock {} is not YYYY-mm-dd HH:MM:SS", clock));
  }
  return {o, 0};
}

}  // namespace zelloran
