// Touch phases and deltas as the frame sees them, whatever the timing of the events.
#include <gtest/gtest.h>

#include "engine/core/Input.h"

using namespace engine;

// Feeds pointer and key events to an InputState, calls BeginFrame to turn what has gathered into
// one frame's view, and checks what that frame reports. A press and release that arrive together
// are spread over two frames, so the press is not lost. An ended or cancelled touch is reported
// for one frame and then leaves the list.
TEST(Input, PressAndReleaseBetweenTwoFramesStillShowBeganThenEnded) {
  InputState in;
  in.PointerDown(0, {100, 200});
  in.PointerUp(0, {100, 200});
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, MovesGiveTheDeltaSinceTheLastFrameAndStillFingersAreStationary) {
  InputState in;
  in.PointerDown(0, {10, 10});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(0, 0));
  // Both moves fold into one delta from the last frame's position: (40, 30) - (10, 10) = (30, 20).
  in.PointerMove(0, {15, 10});
  in.PointerMove(0, {40, 30});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(30, 20));
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  // The release carries a new position without a move before it, and the ending touch still
  // reports the step from (40, 30).
  in.PointerUp(0, {50, 30});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(10, 0));
}

TEST(Input, TwoFingersAreTrackedIndependentlyAndKeysGoDownOnce) {
  InputState in;
  in.PointerDown(0, {0, 0});
  in.PointerDown(1, {100, 0});
  in.KeyDown(Key::Escape);
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_TRUE(in.GetKeyDown(Key::Escape));
  in.PointerCancel(1);
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyDown(Key::Escape));
  EXPECT_TRUE(in.GetKey(Key::Escape));
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Canceled);
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
}
