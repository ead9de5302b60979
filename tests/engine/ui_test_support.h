// The scene a UI test builds: a headless engine with rendering and the UI module, a
// screen size to set, and helpers for canvases and boxes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace uitest {

using namespace engine;

// Fixture for tests that need a laid-out canvas. Call Screen if the size matters, then Load, then
// step the engine; scene is null until Load succeeds.
struct UILayout : ::testing::Test {
  HeadlessBackend backend;
  Engine engine{&backend};
  RenderSystem render;
  std::unique_ptr<UIModule> ui;
  Scene* scene = nullptr;

  UILayout() {
    engine.AddSubsystem(&render);
    ui = InstallUIModule(engine);
  }
  // The members are destroyed in reverse order, render before engine, so the engine has to let go
  // of it first.
  ~UILayout() override { engine.RemoveSubsystem(&render); }

  void Screen(int w, int h) {
    backend.headlessPlatform().width = w;
    backend.headlessPlatform().height = h;
  }
  // The builder is captured by value because the registered loader outlives this call.
  void Load(std::function<void(Scene&)> build) {
    engine.scenes().registerScene("UI", [build](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      build(*s);
      return s;
    });
    // On failure this leaves only Load, not the calling test, and scene keeps its earlier value.
    ASSERT_TRUE(engine.scenes().LoadNow("UI"));
    scene = engine.scenes().active();
  }
};

// The root is named "Canvas", which is how the paths given to Find begin.
inline GameObject* AddCanvas(Scene& s, float match) {
  GameObject* c = s.AddRoot("Canvas");
  c->AddComponent<RectTransform>();
  c->AddComponent<Canvas>();
  c->AddComponent<CanvasScaler>()->matchWidthOrHeight = match;
  return c;
}

// Both anchors are the same point, so sizeDelta is the box's real size. Spreading the anchors
// afterwards makes it a difference from their span.
inline RectTransform* AddBox(GameObject* parent, const char* name, Vector2 size,
                             Vector2 anchor = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f},
                             Vector2 position = {}) {
  auto* rt = parent->AddChild(name)->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

inline void ExpectRect(const Rect& got, const Rect& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.width, want.width, 0.01f) << what;
  EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

}  // namespace uitest
