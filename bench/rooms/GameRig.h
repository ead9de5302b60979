// The game wired as the zelloran binary wires itself (SDL backend, settings, render and UI
// modules, scene files, the automation driver and the game's probes), for benchmarks that
// play rooms inside their own process. Offscreen it draws with the software renderer; with
// `windowed` it opens a window (SDL's offscreen driver when there is no display).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Settings.h"
#include "engine/automation/Driver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIModule.h"
#include "game/GameSetup.h"
#include "game/core/XmlManager.h"

namespace bench {

inline std::vector<std::string> AllRooms() {
  std::vector<std::string> rooms;
  for (int n = 1; n <= 13; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "Room_%03d", n);
    rooms.push_back(name);
  }
  return rooms;
}

struct GameRigOptions {
  std::filesystem::path dataDir, cacheDir, screenshotDir;
  bool windowed = false;
  // Off: frames are drawn only for screenshots, as in the room tests' headless runs.
  bool drawEveryFrame = false;
  int width = 1280, height = 720;
};

inline engine::SdlBackendOptions BackendOptions(const GameRigOptions& o) {
  engine::Resources::setRoot(BENCH_CONTENT);
  if (o.windowed && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::SdlBackendOptions b;
  b.width = o.width;
  b.height = o.height;
  b.offscreen = !o.windowed;
  b.drawOnlyForScreenshots = !o.windowed && !o.drawEveryFrame;
  b.vsync = false;
  b.title = "bench";
  b.dataDir = o.dataDir;
  b.cacheDir = o.cacheDir;
  b.systemLanguageOverride = engine::SystemLanguage::ChineseTraditional;
  return b;
}

class GameRig {
 public:
  explicit GameRig(const GameRigOptions& o) : backend(BackendOptions(o)) {
    std::string error;
    if (!engine::Settings::instance().Load(std::filesystem::path(BENCH_CONTENT) / "settings.xml",
                                           o.dataDir / "settings.xml", &error))
      throw std::runtime_error(error);
    engine = std::make_unique<engine::Engine>(&backend);
    engine->fixedDeltaTime(0.02);
    render = engine::InstallRenderModule(*engine);
    ui = engine::InstallUIModule(*engine);
    zelloran::RegisterSceneTypes(engine::ComponentRegistry::instance());
    engine::InstallSceneFiles(scenes());
    scenes().setBuildOrder(zelloran::SceneOrder());
    driver = std::make_unique<engine::Driver>(*engine);
    if (!o.screenshotDir.empty()) driver->screenshotDir(o.screenshotDir);
    driver->RegisterProbe(
        "scene", [this] { return scenes().active() ? scenes().active()->name() : std::string(); });
    zelloran::RegisterGameProbes(*driver);
  }

  engine::SceneManager& scenes() { return engine->scenes(); }

  // A first visit to `scene`: the save starts over, then the start the binary would make.
  bool EnterFresh(const std::string& scene, const std::filesystem::path& dataDir) {
    std::filesystem::remove(dataDir / "SaveData.xml");
    std::filesystem::remove(dataDir / "QuestData.xml");
    zelloran::XmlManager::ResetInstance();
    zelloran::PrepareStart(scene);
    return scenes().LoadNow(scene);
  }

  engine::SdlBackend backend;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::RenderModule> render;
  std::unique_ptr<engine::UIModule> ui;
  std::unique_ptr<engine::Driver> driver;
};

}  // namespace bench
