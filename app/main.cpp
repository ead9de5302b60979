// The zelloran binary: reads the command line and the settings, wires the SDL backend,
// the engine's modules and the game together, enters the first scene and runs the frame
// loop, or plays an automation script and exits with its status.
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/CrashHandler.h"
#include "app/Folders.h"
#include "app/Options.h"
#include "app/RunLog.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Settings.h"
#include "engine/automation/Driver.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIModule.h"
#include "game/GameSetup.h"
#include "game/core/XmlManager.h"

namespace {

constexpr int kFailed = 1;
// The window's title.
constexpr const char* kTitle = "ZELLORAN";

// With ZELLORAN_PHASE_TIMES set, each start-up step prints "phase NAME NANOSECONDS" on the
// monotonic clock, so that a benchmark which started the process can place it on its own
// time line.
void phase(const char* name) {
  static const bool on = [] {
    const char* v = std::getenv("ZELLORAN_PHASE_TIMES");
    return v && *v;
  }();
  if (!on) return;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  std::fprintf(stderr, "phase %s %lld\n", name, static_cast<long long>(ns.count()));
  std::fflush(stderr);
}

int fail(const std::string& message) {
  std::cerr << "zelloran: " << message << '\n';
  zelloran::AppendToRunLog("zelloran: " + message);
  return kFailed;
}

int run(const zelloran::Options& o, const zelloran::Folders& folders) {
  engine::Resources::setRoot(o.contentDir);
  // A scene named on the command line is checked before a window opens.
  if (o.scene && engine::Resources::ScenePath(*o.scene).empty()) {
    std::cerr << fmt::format("zelloran: no scene named {} in {} (see zelloran --help)\n", *o.scene,
                             o.contentDir.string());
    return zelloran::kUsageError;
  }
  // The loading screen only stands between two scenes: started on its own it would wait
  // for a scene nobody asked for.
  if (o.scene == "LoadingScene") {
    std::cerr << "zelloran: LoadingScene is the screen between two scenes and cannot be "
                 "started (see zelloran --help)\n";
    return zelloran::kUsageError;
  }

  engine::SdlBackendOptions backendOptions;
  backendOptions.width = o.width;
  backendOptions.height = o.height;
  backendOptions.fullscreen = o.fullscreen;
  backendOptions.offscreen = o.headless;
  backendOptions.renderer = o.renderer;
  // Nobody watches a headless run: frames are drawn only for its screenshots.
  backendOptions.drawOnlyForScreenshots = o.headless;
  // A fixed clock runs as fast as the machine allows.
  backendOptions.vsync = o.fixedDt == 0;
  backendOptions.title = kTitle;
  backendOptions.iconPath = o.iconPath;
  backendOptions.appId = ZELLORAN_APP_ID;
  // The only folders the game writes to besides its logs: saves, and the rasters it can
  // make again (kept nowhere when ZELLORAN_NO_RASTER_CACHE is set).
  backendOptions.dataDir = folders.data;
  backendOptions.cacheDir = folders.cache;
  if (o.systemLanguage) backendOptions.systemLanguageOverride = *o.systemLanguage;
  std::optional<engine::SdlBackend> backendSlot;
  try {
    backendSlot.emplace(backendOptions);
  } catch (const engine::NoDisplayError& e) {
    std::cerr << fmt::format(
        "zelloran: no display ({}): set DISPLAY or WAYLAND_DISPLAY, or run with --headless\n",
        e.what());
    return zelloran::kUsageError;
  } catch (const std::runtime_error& e) {
    if (o.headless) throw;
    return fail(fmt::format("{} (run with --headless to play without one)", e.what()));
  }
  engine::SdlBackend& backend = *backendSlot;
  phase("window");

  std::string error;
  engine::Settings& settings = engine::Settings::instance();
  if (!settings.Load(o.contentDir / "settings.xml", zelloran::UserSettingsFile(folders), &error))
    return fail(error);
  phase("settings");

  engine::Engine engine(&backend);
  engine.fixedDeltaTime(o.fixedDt);
  if (o.clock)
    static_cast<engine::SdlPlatform&>(backend.platform()).StartClockAt(*o.clock, [&engine] {
      return engine.unscaledTime();
    });
  auto render = engine::InstallRenderModule(engine);
  render->showColliders(o.showColliders);
  auto ui = engine::InstallUIModule(engine);

  zelloran::RegisterSceneTypes(engine::ComponentRegistry::instance());

  engine::SceneManager& scenes = engine.scenes();
  engine::InstallSceneFiles(scenes);
  scenes.setBuildOrder(zelloran::SceneOrder());

  if (zelloran::SceneOrder().empty())
    return fail("settings.xml has no SceneOrder: the game cannot know its scenes");
  const std::string first = o.scene.value_or(zelloran::FirstScene());
  if (first.empty()) return fail("no scene to start: settings.xml has no SceneOrder");
  zelloran::PrepareStart(first);
  if (!scenes.LoadNow(first)) {
    std::cerr << fmt::format("zelloran: scene {} cannot be loaded: {}\n", first,
                             scenes.lastError());
    return kFailed;
  }
  phase("scene");

  engine::Driver driver(engine);
  if (o.screenshotDir) driver.screenshotDir(*o.screenshotDir);
  driver.RegisterProbe(
      "scene", [&scenes] { return scenes.active() ? scenes.active()->name() : std::string(); });
  zelloran::RegisterGameProbes(driver);

  if (o.script) {
    engine::ScriptRunner runner(driver, std::cout, std::cerr);
    return runner.RunFile(*o.script);
  }
  // The first frame counts once it is on the window: the first steps may show nothing yet
  // while the first screen's pictures are made.
  for (bool shown = false; !engine.QuitRequested();) {
    engine.Step();
    if (!shown && (backend.framesPresented() > 0 || o.headless)) {
      phase("first-frame");
      shown = true;
    }
  }
  phase("quit");
  // One last try for a save that could not be written while playing.
  zelloran::XmlManager::RetryFailedWritesOfRunningStore();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  phase("main");
  zelloran::ParsedOptions parsed = zelloran::ParseOptions(argc, argv, ZELLORAN_CONTENT_DIR);
  if (!parsed.options) return parsed.exitStatus;
  const zelloran::Folders folders = zelloran::ResolveFolders(*parsed.options);
  zelloran::InstallCrashHandler(zelloran::StartRunLog(folders.state / "logs", argc, argv));
  // Which of the folders it could be: the first thing to know of a report from an install.
  zelloran::AppendToRunLog("content from " + parsed.options->contentDir.string());
  zelloran::CrashWhenAskedForTest();
  try {
    const int status = run(*parsed.options, folders);
    phase("closed");
    return status;
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}
