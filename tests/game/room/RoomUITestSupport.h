// Shared set-up of the room interface tests: an engine on the headless backend at a fixed
// frame time with the render and UI modules, the fixture content tables, a fresh data
// folder with the player data loaded, and helpers that build a room scene in code.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/room/UI_View_Managaer.h"
#include "game/screens/AudioManager.h"

namespace zelloran::testing {

class RoomUITest : public ::testing::Test {
 protected:
  // Clips with names only: the recording audio device needs nothing more.
  static engine::AudioClip Clip(const char* name) {
    engine::AudioClip c;
    c.name = name;
    c.length = 0.5f;
    return c;
  }
  const engine::AudioClip touchClip = Clip("touch");
  const engine::AudioClip clickClip = Clip("ui_click");
  const engine::AudioClip openClip = Clip("panel_open");

  void SetUp() override { Start(ZELLORAN_TEST_CONTENT); }

  void TearDown() override {
    UI_View_Managaer::Clear();
    ui.reset();
    render.reset();
    engine.reset();
    XmlManager::ResetInstance();
    std::filesystem::remove_all(dir);
  }

  // A fresh engine, store and player data on the given content.
  void Start(const std::filesystem::path& contentRoot, double dt = 1.0 / 60.0) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '-';
    dir = std::filesystem::temp_directory_path() /
          ("zelloran-roomui-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    backend.headlessPlatform().dataPath = dir;
    engine = std::make_unique<engine::Engine>(&backend);
    engine->fixedDeltaTime(dt);
    render = engine::InstallRenderModule(*engine);
    ui = engine::InstallUIModule(*engine);
    engine::Resources::setRoot(contentRoot);
    XmlManager::ResetInstance();
    UserData::LoadData();
    UI_View_Managaer::Clear();
  }

  // Builds the scene `name` with `build` and makes it the active one.
  void Enter(const std::string& name, std::function<void(engine::Scene&)> build) {
    engine->scenes().registerScene(name, [build](const std::string& n) {
      auto s = std::make_unique<engine::Scene>(n);
      build(*s);
      return s;
    });
    ASSERT_TRUE(engine->scenes().LoadNow(name)) << engine->scenes().lastError();
  }

  // A root canvas laid out at 1920 × 1080 reference units.
  static engine::GameObject* AddCanvas(engine::Scene& s) {
    engine::GameObject* c = s.AddRoot("Canvas");
    c->AddComponent<engine::RectTransform>();
    c->AddComponent<engine::Canvas>();
    c->AddComponent<engine::CanvasScaler>();
    return c;
  }

  // A UI element of `size` centred in its parent.
  static engine::GameObject* AddBox(engine::GameObject* parent, const char* name,
                                    engine::Vector2 size) {
    engine::GameObject* o = parent->AddChild(name);
    o->AddComponent<engine::RectTransform>()->sizeDelta = size;
    return o;
  }

  // The sound hub with a music player below it; the touch and click clips are known.
  AudioManager* AddAudio(engine::Scene& s) {
    engine::GameObject* o = s.AddRoot("AudioManager");
    o->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* hub = o->AddComponent<AudioManager>();
    engine::GameObject* music = o->AddChild("Music");
    auto* bgm = music->AddComponent<engine::AudioSource>();
    bgm->music = true;
    bgm->loop = true;
    bgm->clip = &musicClip;
    hub->bgm_audioSource = bgm;
    hub->touchEffect_audioClip = &touchClip;
    hub->uiClikEffect_audioClip = &clickClip;
    return hub;
  }

  void Frames(int n) { engine->RunFrames(n); }
  // Runs frames until `seconds` of game time have passed (within half a frame).
  void Seconds(double seconds) {
    const double end = engine->time() + seconds - engine->fixedDeltaTime() / 2;
    while (engine->time() < end) engine->Step();
  }

  std::vector<std::string> OneShots() { return backend.recordingAudio().oneShots(); }
  void ForgetSounds() { backend.recordingAudio().events.clear(); }

  engine::HeadlessBackend backend;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::RenderModule> render;
  std::unique_ptr<engine::UIModule> ui;
  std::filesystem::path dir;

 private:
  const engine::AudioClip musicClip = Clip("music_room_01");
};

}  // namespace zelloran::testing
