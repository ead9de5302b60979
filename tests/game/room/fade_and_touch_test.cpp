// The cross-fade's two halves (value set before the frame time is added, so each half
// ends just short of its end colour) and the tap mark's placement and restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/TouchPoint.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

class CrossFadeTest : public RoomUITest {
 protected:
  void SetUp() override {
    RoomUITest::SetUp();
    engine->fixedDeltaTime(0.125);
    Enter("Room_001", [this](engine::Scene& s) {
      engine::GameObject* o = AddBox(AddCanvas(s), "Effect_CrossFade", {1920, 1080});
      o->SetActive(false);
      image = o->AddComponent<engine::Image>();
      fade = o->AddComponent<Effect_CrossFade>();
    });
    Frames(1);
  }

  // The image's alpha after the call and after each of `frames` frames; -1 once hidden.
  std::vector<float> Alphas(int frames) {
    std::vector<float> out{Alpha()};
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      out.push_back(Alpha());
    }
    return out;
  }
  float Alpha() const { return fade->gameObject()->activeSelf() ? image->color.a : -1; }

  engine::Image* image = nullptr;
  Effect_CrossFade* fade = nullptr;
};

TEST_F(CrossFadeTest, FadesOutThenInStoppingShortOfEachEndThenHides) {
  const engine::Color tint{0.2f, 0.4f, 0.6f, 1};
  fade->ShowCrossFade(tint, 0.5f, 0.5f);
  EXPECT_EQ(Alphas(9), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, -1, -1}));
  EXPECT_EQ(image->color.r, tint.r);
  EXPECT_EQ(image->color.g, tint.g);
  EXPECT_EQ(image->color.b, tint.b);
}

TEST_F(CrossFadeTest, AFadeOutAloneLeavesTheImageUpAtItsLastValue) {
  fade->ShowFadeOut(0.5f);
  EXPECT_EQ(Alphas(6), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 0.75f, 0.75f, 0.75f}));
  EXPECT_EQ(image->color.r, 0);
  EXPECT_TRUE(fade->gameObject()->activeSelf());
}

TEST_F(CrossFadeTest, APausedGameHoldsTheFade) {
  fade->ShowCrossFade(engine::Color::black(), 0.5f, 0.5f);
  Frames(2);
  // The value shown lags the time counted by a frame: the paused fade stays at the value
  // of the 0.375 s counted before the pause.
  engine->timeScale(0);
  EXPECT_EQ(Alphas(5), (std::vector<float>{0.5f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f}));
  engine->timeScale(1);
  EXPECT_EQ(Alphas(2), (std::vector<float>{0.75f, 0.75f, 1}));
}

// ---------------------------------------------------------------- the tap mark

class TouchPointTest : public RoomUITest {
 protected:
  void SetUp() override {
    RoomUITest::SetUp();
    // A smaller screen than the canvas's reference: the mark works in canvas units.
    backend.headlessPlatform().width = 1280;
    backend.headlessPlatform().height = 720;
    engine->fixedDeltaTime(0.05);
    Enter("Room_001", [this](engine::Scene& s) {
      engine::GameObject* o = AddBox(AddCanvas(s), "TouchPoint", {120, 120});
      o->SetActive(false);
      o->AddComponent<engine::Image>()->raycastTarget = false;
      mark = o->AddComponent<TouchPoint>();
    });
    Frames(1);
  }

  engine::Vector3 Position() const { return mark->gameObject()->localPosition; }
  float Scale() const { return mark->gameObject()->localScale.x; }
  bool Shown() const { return mark->gameObject()->activeSelf(); }

  TouchPoint* mark = nullptr;
};

TEST_F(TouchPointTest, TheMarkLandsWhereTheFingerWasInCanvasUnitsFromTheCentre) {
  struct Case {
    engine::Vector2 screen;
    engine::Vector3 local;
  };
  const Case cases[] = {
      {{640, 360}, {0, 0, 0}},
      {{0, 0}, {-960, -540, 0}},
      {{1280, 720}, {960, 540, 0}},
      {{320, 540}, {-480, 270, 0}},
  };
  for (const Case& c : cases) {
    mark->Show(c.screen);
    EXPECT_EQ(Position(), c.local) << c.screen.x << "," << c.screen.y;
  }
  EXPECT_EQ(mark->canvasSize, (engine::Vector2{1920, 1080}));
}

TEST_F(TouchPointTest, TheMarkGrowsFromHalfSizeAndDisappearsAfterAFifthOfASecond) {
  mark->Show({640, 360});
  EXPECT_TRUE(mark->b_onEffect);
  EXPECT_FLOAT_EQ(Scale(), 0.625f);  // the frame time is added before the first value
  std::vector<float> scales;
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    scales.push_back(Scale());
  }
  EXPECT_EQ(scales, (std::vector<float>{0.75f, 0.875f, 1}));
  EXPECT_TRUE(Shown());
  Frames(1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(mark->b_onEffect);
}

TEST_F(TouchPointTest, ASecondTapMovesTheMarkAndStartsItOver) {
  mark->Show({0, 0});
  Seconds(0.1);
  mark->Show({1280, 720});
  EXPECT_EQ(Position(), (engine::Vector3{960, 540, 0}));
  EXPECT_FLOAT_EQ(Scale(), 0.625f);
  Seconds(0.15);
  EXPECT_TRUE(Shown()) << "the first tap's effect must not hide the second mark";
  Frames(1);
  EXPECT_FLOAT_EQ(Scale(), 1);
  Frames(1);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace zelloran::testing
