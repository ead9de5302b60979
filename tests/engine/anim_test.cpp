// The frame animator: frames at their rate on game time, looping, playback speed, the
// reset to the starting pose, which picture it drives, and its scene-file fields.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"

using namespace engine;

namespace {

std::vector<Sprite> Named(std::initializer_list<const char*> names) {
  std::vector<Sprite> out;
  for (const char* n : names) {
    Sprite s;
    s.name = n;
    out.push_back(s);
  }
  return out;
}

struct SpriteAnimatorTest : ::testing::Test {
  Engine engine;
  std::vector<Sprite> sprites = Named({"f0", "f1", "f2", "f3"});
  Image* image = nullptr;
  SpriteAnimator* anim = nullptr;

  SpriteAnimatorTest() { engine.fixedDeltaTime(0.125); }

  // An object with an Image and an animator over the four frames at 2 frames a second.
  void Build() {
    engine.scenes().registerScene("Anim", [this](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      GameObject* o = s->AddRoot("Speaker");
      image = o->AddComponent<Image>();
      anim = o->AddComponent<SpriteAnimator>();
      for (const Sprite& sp : sprites) anim->frames.push_back(&sp);
      anim->fps = 2;
      return s;
    });
    ASSERT_TRUE(engine.scenes().LoadNow("Anim"));
  }

  // The frame shown after each of `n` frames of 0.125 s.
  std::vector<std::string> Shown(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      engine.Step();
      out.push_back(image->sprite ? image->sprite->name : "-");
    }
    return out;
  }
};

TEST_F(SpriteAnimatorTest, ShowsTheFirstFrameAtOnceThenStepsAtItsRateAndLoops) {
  Build();
  EXPECT_EQ(image->sprite, &sprites[0]);
  // 0.5 s per frame: four steps of 0.125 s each, around the loop and back to the start.
  EXPECT_EQ(Shown(18),
            (std::vector<std::string>{"f0", "f0", "f0", "f1", "f1", "f1", "f1", "f2", "f2", "f2",
                                      "f2", "f3", "f3", "f3", "f3", "f0", "f0", "f0"}));
}

TEST_F(SpriteAnimatorTest, SpeedScalesPlaybackAndZeroOrAPausedGameHoldsTheFrame) {
  Build();
  anim->speed = 2;
  EXPECT_EQ(Shown(4), (std::vector<std::string>{"f0", "f1", "f1", "f2"}));
  anim->speed = 0;
  EXPECT_EQ(Shown(6), std::vector<std::string>(6, "f2"));
  anim->speed = 1;
  engine.timeScale(0);
  EXPECT_EQ(Shown(6), std::vector<std::string>(6, "f2"));
  engine.timeScale(1);
  // Speed 2 left the clock at the start of the third frame; half a second more moves on.
  EXPECT_EQ(Shown(4), (std::vector<std::string>{"f2", "f2", "f2", "f3"}));
}

TEST_F(SpriteAnimatorTest, RebindReturnsToTheStartingPoseAndRestartsTheClock) {
  Build();
  Shown(9);
  ASSERT_EQ(anim->frameIndex(), 2);
  anim->Rebind();
  EXPECT_EQ(image->sprite, &sprites[0]);
  EXPECT_EQ(anim->frameIndex(), 0);
  // A whole frame's time again before the second frame.
  EXPECT_EQ(Shown(4), (std::vector<std::string>{"f0", "f0", "f0", "f1"}));
}

TEST_F(SpriteAnimatorTest, ShowingTheObjectAgainStartsFromTheStartingPose) {
  Build();
  Shown(6);
  ASSERT_EQ(image->sprite, &sprites[1]);
  anim->gameObject()->SetActive(false);
  anim->gameObject()->SetActive(true);
  EXPECT_EQ(image->sprite, &sprites[0]);
}

TEST(SpriteAnimatorTarget, DrivesASpriteRendererWhenTheObjectHasNoImage) {
  Engine engine;
  engine.fixedDeltaTime(0.25);
  const std::vector<Sprite> frames = Named({"a", "b"});
  const Sprite* a = &frames[0];
  const Sprite* b = &frames[1];
  SpriteRenderer* renderer = nullptr;
  engine.scenes().registerScene("World", [&](const std::string& n) {
    auto s = std::make_unique<Scene>(n);
    GameObject* o = s->AddRoot("Owl");
    renderer = o->AddComponent<SpriteRenderer>();
    auto* anim = o->AddComponent<SpriteAnimator>();
    anim->frames = {a, b};
    anim->fps = 2;
    return s;
  });
  ASSERT_TRUE(engine.scenes().LoadNow("World"));
  EXPECT_EQ(renderer->sprite, a);
  engine.RunFrames(2);
  EXPECT_EQ(renderer->sprite, b);
}

TEST(SpriteAnimatorFields, FramesFpsAndSpeedComeFromTheSceneFile) {
  Engine engine;
  Resources::setRoot(ZELLORAN_TEST_CONTENT);
  RegisterUIComponents(ComponentRegistry::instance());
  RegisterAnimComponents(ComponentRegistry::instance());
  std::unique_ptr<Scene> scene = LoadSceneText("Anim", "anim.xml", R"(
    <Scene>
      <Object name="Speaker">
        <Image/>
        <SpriteAnimator frames="scene_dot, scene_box" fps="12" speed="0.5"/>
      </Object>
    </Scene>)");
  auto* anim = scene->Find("Speaker")->GetComponent<SpriteAnimator>();
  ASSERT_NE(anim, nullptr);
  ASSERT_EQ(anim->frames.size(), 2u);
  EXPECT_EQ(anim->frames[0], Resources::LoadSprite("scene_dot"));
  EXPECT_EQ(anim->frames[1], Resources::LoadSprite("scene_box"));
  EXPECT_FLOAT_EQ(anim->fps, 12);
  EXPECT_FLOAT_EQ(anim->speed, 0.5f);
}

}  // namespace
