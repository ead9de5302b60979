// Scene changes: at once at the end of the frame, in the background with held-back
// activation, failed builds that keep the old scene, and objects that survive changes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Checks when the scene manager swaps scenes and what it creates or destroys on the way. Two small
// scenes and one whose builder throws are registered in code, and each has a single component that
// counts its Awake and OnDestroy calls in these globals. Every test starts with A loaded, requests
// a change, steps the engine and compares the active scene with the counts.
int g_awakes = 0;
int g_destroys = 0;

class Counter : public Component {
 public:
  ENGINE_COMPONENT(Counter)
  void Awake() override { ++g_awakes; }
  void OnDestroy() override { ++g_destroys; }
};

struct SceneFixture : ::testing::Test {
  Engine engine;
  void SetUp() override {
    // Cleared before A is loaded, so a test body starts with one Awake and no OnDestroy.
    g_awakes = g_destroys = 0;
    engine.fixedDeltaTime(0.1);
    for (const char* name : {"A", "B"})
      engine.scenes().registerScene(name, [](const std::string& n) {
        auto s = std::make_unique<Scene>(n);
        s->AddRoot("Root")->AddComponent<Counter>();
        return s;
      });
    // The body only throws, so without the written return type the lambda would return void. The
    // half-built scene is freed as the exception leaves.
    engine.scenes().registerScene("Broken", [](const std::string& n) -> std::unique_ptr<Scene> {
      auto s = std::make_unique<Scene>(n);
      s->AddRoot("Half")->AddComponent<Counter>();
      throw SceneLoadError("Broken.xml:3: object Half: unknown component 'Buton'");
    });
    // Gives A index 0 and B index 1, for loading by number.
    engine.scenes().setBuildOrder({"A", "B"});
    ASSERT_TRUE(engine.scenes().LoadNow("A"));
  }
};

}  // namespace

TEST_F(SceneFixture, LoadByNameSwapsAtTheEndOfTheFrame) {
  SceneManager::LoadScene("B");
  EXPECT_EQ(SceneManager::activeSceneName(), "A");
  engine.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "B");
  // One Awake for A and one for B, against one OnDestroy for A.
  EXPECT_EQ(g_awakes, 2);
  EXPECT_EQ(g_destroys, 1);
  SceneManager::LoadScene(0);
  engine.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "A");
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
}

TEST_F(SceneFixture, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync("B");
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  for (int i = 0; i < 5; ++i) engine.Step();
  // Five frames are more than the load needs; progress stays at 0.9 until activation is allowed.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "A");
  EXPECT_EQ(g_awakes, 1);  // the staged scene ran no creation step yet
  op->allowSceneActivation = true;
  engine.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::activeSceneName(), "B");
  EXPECT_EQ(g_awakes, 2);
}

TEST_F(SceneFixture, AFailedBuildKeepsTheCurrentSceneAndStartsNothingOfTheNewOne) {
  SceneManager::LoadScene("Broken");
  engine.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "A");
  // Still the one from A: the object added before the throw never woke.
  EXPECT_EQ(g_awakes, 1);
  EXPECT_NE(engine.scenes().lastError().find("unknown component"), std::string::npos);
  auto op = SceneManager::LoadSceneAsync("Missing");
  engine.Step();
  EXPECT_TRUE(op->isDone());
  // An unknown name ends the operation as done and failed, so code that waits for isDone does not
  // hang.
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(SceneManager::activeSceneName(), "A");
}

TEST_F(SceneFixture, ObjectsMarkedToSurviveOutliveSceneChanges) {
  GameObject* keep = SceneManager::GetActiveScene()->AddRoot("Keep");
  keep->AddComponent<Counter>();
  SceneManager::DontDestroyOnLoad(keep);
  SceneManager::LoadScene("B");
  engine.Step();
  EXPECT_TRUE(keep->activeInHierarchy());
  // The object now belongs to the persistent scene and is still the same instance.
  EXPECT_EQ(engine.scenes().persistent().Find("Keep"), keep);
  EXPECT_EQ(g_destroys, 1);  // only A's root
}
