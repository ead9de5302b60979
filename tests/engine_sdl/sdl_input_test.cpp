// SDL events through the headless backend into touches and keys, as the game sees them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WheelPinch.h"

using namespace engine;

namespace {

// Feeds hand-built SDL events through the backend and checks the touches, keys and quit flag that
// come out. The static helpers only put events on SDL's queue; nothing reaches the input state
// until Frame polls them and begins a new input frame, so a test pushes, runs a frame and then
// asserts. SetUp builds a new backend for each test with an 800 by 600 offscreen window, and the
// expected positions rest on that size.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseHeadlessDrivers();
    SdlBackendOptions o;
    o.width = 800;
    o.height = 600;
    o.offscreen = true;
    o.dataDir = dir.path();
    backend = std::make_unique<SdlBackend>(o);
  }
  // The modifier state belongs to SDL, not to the fixture, so a Ctrl set by one test would
  // otherwise still be held in the next.
  void TearDown() override { SDL_SetModState(KMOD_NONE); }

  void Frame() {
    backend->PollEvents(input);
    input.BeginFrame();
  }
  // SDL_PushEvent returns 0 for an event that a filter dropped and a negative number on failure,
  // so only 1 means it was queued. A failed ASSERT leaves this helper, not the test that called
  // it.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  static void Wheel(int notches, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.preciseY = static_cast<float>(notches);
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    Push(e);
  }
  static void KeyPress(SDL_Scancode sc, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    Push(e);
  }

  // Squared-distance change between the two fingers in each frame that has two, as a
  // pinch detector that judges each frame by itself computes it (previous − current).
  std::vector<float> PinchChanges(int frames) {
    std::vector<float> changes;
    for (int i = 0; i < frames; ++i) {
      Frame();
      // Frames without two touches add nothing, so the size of the result tells how many frames
      // the gesture lasted.
      if (input.touchCount() != 2) continue;
      const Touch& a = input.GetTouch(0);
      const Touch& b = input.GetTouch(1);
      const Vector2 pa = a.position - a.deltaPosition, pb = b.position - b.deltaPosition;
      EXPECT_NE(a.fingerId, 0);
      EXPECT_NE(b.fingerId, 0);
      EXPECT_EQ((pa + pb) * 0.5f, Vector2(400, 300)) << "the pinch is centred on the cursor";
      // Two previous positions on one ray from the origin would carry no direction.
      EXPECT_GT(std::fabs(pa.normalized().x - pb.normalized().x), 0.01f);
      // Negative when the fingers move apart: from 100 to 200 pixels gives 10000 - 40000 = -30000.
      changes.push_back((pa - pb).sqrMagnitude() - (a.position - b.position).sqrMagnitude());
    }
    return changes;
  }

  // Declared before the backend and so destroyed after it: the data folder outlives its user.
  sdltest::ScratchDir dir;
  std::unique_ptr<SdlBackend> backend;
  InputState input;
};

TEST_F(SdlInputTest, MouseIsTouchZeroInPixelsFromTheBottomLeft) {
  Mouse(SDL_MOUSEMOTION, 10, 10);  // not pressed: no touch
  Frame();
  EXPECT_EQ(input.touchCount(), 0);

  Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // SDL counts y from the top, the game from the bottom: 600 - 50 = 550.
  EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 550));

  Mouse(SDL_MOUSEMOTION, 160, 80);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(60, -30));

  Mouse(SDL_MOUSEBUTTONUP, 160, 80);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays visible for one frame, so it takes another to clear it.
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, FingersGetTheirOwnIdsBesideTheMouse) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.touchId = 7;
  f.tfinger.fingerId = 42;
  // SDL gives finger positions as fractions of the window: 0.25 * 800 = 200 across and half of 600
  // = 300 up.
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.5f;
  Push(f);
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_NE(input.GetTouch(1).fingerId, 0);
  EXPECT_EQ(input.GetTouch(1).position, Vector2(200, 300));

  f.type = SDL_FINGERUP;
  Push(f);
  Frame();
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, CtrlWheelUpIsOneDecisiveSpreadThenBothFingersLift) {
  Wheel(1, 400, 300);  // without Ctrl the wheel does nothing
  EXPECT_TRUE(PinchChanges(4).empty());

  // A wheel event has no modifier field, so Ctrl has to be set in SDL's own state. It stays set
  // for the second wheel turn below.
  SDL_SetModState(KMOD_LCTRL);
  Wheel(1, 400, 300);
  // One frame more than the gesture needs, which shows that it ends by itself.
  const std::vector<float> spread = PinchChanges(4);
  ASSERT_EQ(spread.size(), 3u);  // down, apart, lifted
  EXPECT_EQ(spread[0], 0);
  EXPECT_LT(spread[1], -5000 * 4) << "well past what a pinch detector asks for";
  EXPECT_EQ(spread[2], 0);
  EXPECT_EQ(input.touchCount(), 0);

  Wheel(-1, 400, 300);
  const std::vector<float> close = PinchChanges(4);
  ASSERT_EQ(close.size(), 3u);
  EXPECT_GT(close[1], 5000 * 4);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, BackButtonIsEscapeAndAltEnterIsNotEnter) {
  KeyPress(SDL_SCANCODE_AC_BACK);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(Key::Escape));

  KeyPress(SDL_SCANCODE_RETURN, KMOD_LALT);
  Frame();
  EXPECT_FALSE(input.GetKeyDown(Key::Enter));

  KeyPress(SDL_SCANCODE_RETURN);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(Key::Enter));
}

TEST_F(SdlInputTest, QuitEventEndsTheRun) {
  EXPECT_FALSE(backend->QuitRequested());
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  Frame();
  EXPECT_TRUE(backend->QuitRequested());
}

}  // namespace
