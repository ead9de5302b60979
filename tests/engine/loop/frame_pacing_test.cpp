// The frame loop on the real clock: a still screen sleeps until its next timer and draws
// nothing, a changing one runs at the display's rate, a hidden window a few times a second,
// and a fixed clock never waits. The clock is the test's own: waits move it.
#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Each engine.Step() may ask the backend to wait. PacedBackend records the seconds asked for and
// moves its clock forward by that amount, so the tests read pacing decisions from waits and
// elapsed time from RealTime() without sleeping. Host changes the screen by moving the x that
// BoxPass draws, or holds the loop with timers and routines that change nothing. Most tests call
// Settle() first, so that the opening frame's change no longer speeds up the loop, and then step
// frames and check the waits. FramePacer's arithmetic is also checked alone, from a table.
class PacedBackend : public HeadlessBackend {
 public:
  void WaitForEvents(double seconds) override {
    waits.push_back(seconds);
    advanceClock(seconds);
  }
  // The posting test reaches this from a second thread; a plain counter is enough because that
  // thread is joined before the count is read.
  void Wake() override { ++wakes; }
  double RefreshRate() override { return rate; }
  bool Hidden() override { return hidden; }
  bool WantsFrame() override { return wantsFrame; }

  std::vector<double> waits;
  int wakes = 0;
  // Zero means the rate is unknown, and the tests then expect FramePacer::kDefaultRate.
  double rate = 0;
  bool hidden = false;
  bool wantsFrame = false;
};

// One box; a moving box is a changing screen.
class BoxPass : public DrawPass {
 public:
  int drawOrder() const override { return 0; }
  // The command depends on x alone, so two frames with the same x are identical and the second
  // need not be submitted.
  void Draw(DrawList& list, int, int) override {
    DrawCommand& c = list.add(DrawKind::Rect);
    c.dst = {x, 0, 10, 10};
    c.color = {1, 1, 1, 1};
  }
  float x = 0;
};

class Host : public Component {
 public:
  ENGINE_COMPONENT(Host)
  std::vector<double> woke;  // the real clock when each wait ended
  bool moving = false;
  BoxPass* box = nullptr;
  void Update() override {
    if (moving) box->x += 1;
  }
  // Records the real clock in both modes, so a game-time sleep shows the effect of timeScale: 0.6
  // s at double speed ends after 0.3 real seconds.
  Routine Sleep(float s, bool realtime) {
    if (realtime)
      co_await WaitForSecondsRealtime{s};
    else
      co_await WaitForSeconds{s};
    woke.push_back(Engine::current().backend()->RealTime());
  }
  // Asks for the next frame forever without touching the box, which separates wanting frames from
  // changing the screen.
  Routine EveryFrame() {
    for (;;) co_await NextFrame{};
  }
  Routine MoveEveryFrame() {
    for (;;) {
      box->x += 1;
      co_await NextFrame{};
    }
  }
};

struct FramePacing : ::testing::Test {
  PacedBackend backend;
  RenderSystem render;
  BoxPass box;
  // Declared after backend, render and box so that it is destroyed before the objects it was given
  // pointers to.
  Engine engine{&backend};
  Host* host = nullptr;

  void SetUp() override {
    // Zero puts the loop on the backend's clock; with a nonzero step no waits would be recorded.
    engine.fixedDeltaTime(0);
    engine.AddSubsystem(&render);
    render.AddPass(&box);
    engine.scenes().registerScene("R", [](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      s->AddRoot("H")->AddComponent<Host>();
      return s;
    });
    ASSERT_TRUE(engine.scenes().LoadNow("R"));
    host = engine.scenes().active()->Find("H")->GetComponent<Host>();
    // Must be set before a test turns on moving or starts MoveEveryFrame, since both dereference
    // box.
    host->box = &box;
  }
  // Runs frames until the first frame's change has had its grace period.
  void Settle() {
    while (backend.RealTime() < 2 * FramePacer::kChangeGraceSeconds) engine.Step();
    // Leaves only the test's own waits. A later call in the same test finds the clock already past
    // the limit, so it steps no frame and just clears.
    backend.waits.clear();
  }
  int submitted() { return backend.headlessRender().framesSubmitted(); }
};

}  // namespace

TEST(FramePacer, NextFrameTimeFollowsWhatTheFrameWaitsFor) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double rate;
    // In order: whether something wants the next frame, the clock time of the next timer (infinity
    // for none), and whether the window is hidden.
    FrameDemand demand;
    double lastChange;  // seconds before the frame started at 10
    double expected;    // after the frame's start
  };
  const Case cases[] = {
      {"still, nothing due", 0, {false, inf, false}, 5, FramePacer::kIdleStepSeconds},
      {"still, a timer before the idle step", 0, {false, 10.1, false}, 5, 0.1},
      {"still, a timer after it", 0, {false, 20, false}, 5, FramePacer::kIdleStepSeconds},
      {"a timer due at once waits for the frame rate", 0, {false, 9, false}, 5, 1 / 60.0},
      {"busy at an unknown rate", 0, {true, inf, false}, 5, 1 / 60.0},
      {"busy at 144 Hz", 144, {true, inf, false}, 5, 1 / 144.0},
      {"changed a moment ago", 0, {false, inf, false}, 0.1, 1 / 60.0},
      {"hidden and busy", 0, {true, 10, true}, 0, FramePacer::kHiddenStepSeconds},
  };
  for (const Case& c : cases) {
    FramePacer p;
    p.refreshRate(c.rate);
    // Turns an age into a clock time: 0.1 becomes 9.9, recent enough to keep the full rate, while
    // 5 becomes 5, long past the grace period.
    p.ScreenChanged(10 - c.lastChange);
    p.FrameStarted(10);
    EXPECT_NEAR(p.NextFrameTime(c.demand, 10), 10 + c.expected, 1e-9) << c.what;
  }
}

TEST_F(FramePacing, AStillScreenSleepsAtTheIdleStepAndDrawsNothing) {
  Settle();
  const int before = submitted();
  for (int i = 0; i < 8; ++i) engine.Step();
  ASSERT_EQ(backend.waits.size(), 8u);
  for (double w : backend.waits) EXPECT_NEAR(w, FramePacer::kIdleStepSeconds, 1e-9);
  EXPECT_EQ(submitted(), before);
  // The box has not moved, so the one extra submission comes from the invalidation alone.
  render.Invalidate();
  engine.Step();
  EXPECT_EQ(submitted(), before + 1);
}

TEST_F(FramePacing, TimersWakeTheLoopWhenTheyAreDue) {
  struct Case {
    const char* what;
    float seconds;
    bool realtime;
    float timeScale;
    double realSeconds;
  };
  const Case cases[] = {
      {"game time", 0.6f, false, 1, 0.6},
      {"game time at double speed", 0.6f, false, 2, 0.3},
      {"real time at half speed", 0.6f, true, 0.5f, 0.6},
  };
  for (const Case& c : cases) {
    Settle();
    engine.timeScale(c.timeScale);
    host->woke.clear();
    const double start = backend.RealTime();
    host->StartCoroutine(host->Sleep(c.seconds, c.realtime));
    int frames = 0;
    // The cap keeps a timer that never fires from hanging the test.
    while (host->woke.empty() && frames < 1000) {
      engine.Step();
      ++frames;
    }
    ASSERT_EQ(host->woke.size(), 1u) << c.what;
    EXPECT_NEAR(host->woke[0] - start, c.realSeconds, 1e-4) << c.what;
    // Allows the idle steps that fit in the sleep plus two frames, so a loop that spun at the
    // frame rate until the timer was due would fail.
    EXPECT_LE(frames, static_cast<int>(c.realSeconds / FramePacer::kIdleStepSeconds) + 2) << c.what;
    engine.timeScale(1);
  }
}

TEST_F(FramePacing, ADelayedCallWakesTheLoop) {
  Settle();
  const double start = backend.RealTime();
  // Negative marks a call that has not happened yet; the loop below stops once it has.
  double called = -1;
  host->Invoke([&] { called = backend.RealTime(); }, 0.4f);
  for (int i = 0; i < 10 && called < 0; ++i) engine.Step();
  EXPECT_NEAR(called - start, 0.4, 1e-4);
}

TEST_F(FramePacing, AChangingScreenRunsAtTheDisplayRateAndIdlesOnceItStops) {
  for (double rate : {0.0, 144.0}) {
    backend.rate = rate;
    const double frame = 1 / (rate > 0 ? rate : FramePacer::kDefaultRate);
    Settle();
    host->moving = true;
    engine.Step();  // the first moving frame ends the still screen's wait
    backend.waits.clear();
    const int before = submitted();
    for (int i = 0; i < 10; ++i) engine.Step();
    for (double w : backend.waits) EXPECT_NEAR(w, frame, 1e-9) << rate;
    EXPECT_EQ(submitted(), before + 10) << rate;

    // Still again: full rate through the grace period, then the idle step.
    host->moving = false;
    // Measuring starts right after the last moving frame, so the waits below all fall within its
    // grace period.
    backend.waits.clear();
    const double stopped = backend.RealTime();
    while (backend.RealTime() - stopped < FramePacer::kChangeGraceSeconds) engine.Step();
    for (double w : backend.waits) EXPECT_NEAR(w, frame, 1e-9) << rate;
    engine.Step();
    // Only this wait is checked, as it is the first one begun after the grace period ran out.
    const double last = backend.waits.back();
    EXPECT_NEAR(last, FramePacer::kIdleStepSeconds, 1e-9) << rate;
  }
}

// A routine polling input every frame changes nothing on screen: input wakes the loop, so it
// runs at the idle step. One that animates changes the screen and gets every frame.
TEST_F(FramePacing, ARoutineWaitingAFrameGetsEveryFrameOnlyWhileItChangesTheScreen) {
  Settle();
  host->StartCoroutine(host->EveryFrame());
  for (int i = 0; i < 3; ++i) engine.Step();
  for (double w : backend.waits) EXPECT_NEAR(w, FramePacer::kIdleStepSeconds, 1e-9);
  host->StartCoroutine(host->MoveEveryFrame());
  engine.Step();
  // Drops the wait of the step in which the animation takes over, leaving only waits that follow a
  // change.
  backend.waits.clear();
  for (int i = 0; i < 3; ++i) engine.Step();
  for (double w : backend.waits) EXPECT_NEAR(w, 1 / FramePacer::kDefaultRate, 1e-9);
}

TEST_F(FramePacing, TheBackendsOwnRedrawsAndPendingStartsKeepFramesComing) {
  Settle();
  backend.wantsFrame = true;
  engine.Step();
  // Switched off so that the second short wait can only come from the new component, which has yet
  // to start.
  backend.wantsFrame = false;
  engine.scenes().active()->AddRoot("Late")->AddComponent<Host>();
  engine.Step();
  ASSERT_EQ(backend.waits.size(), 2u);
  for (double w : backend.waits) EXPECT_NEAR(w, 1 / FramePacer::kDefaultRate, 1e-9);
}

TEST_F(FramePacing, AHiddenWindowStepsAFewTimesASecondAndGameTimeGoesOn) {
  Settle();
  backend.hidden = true;
  // A moving box and a routine wanting every frame would each shorten the wait in a visible
  // window; hidden overrides both.
  host->moving = true;
  host->StartCoroutine(host->EveryFrame());
  const double gameStart = engine.time();
  for (int i = 0; i < 4; ++i) engine.Step();
  for (double w : backend.waits) EXPECT_NEAR(w, FramePacer::kHiddenStepSeconds, 1e-9);
  // Game time advances by the whole of all four long steps, so none of them is cut short.
  EXPECT_NEAR(engine.time() - gameStart, 4 * FramePacer::kHiddenStepSeconds, 1e-6);
}

TEST_F(FramePacing, AFixedClockNeverWaits) {
  engine.fixedDeltaTime(0.02);
  for (int i = 0; i < 50; ++i) engine.Step();
  EXPECT_TRUE(backend.waits.empty());
}

TEST_F(FramePacing, APostFromAnotherThreadWakesTheLoopAndRunsAtTheNextFrame) {
  Settle();
  bool ran = false;
  // Joining first guarantees the post is queued before the wake count is read and the frame is
  // stepped.
  std::thread([&] { Engine::Post([&] { ran = true; }); }).join();
  EXPECT_EQ(backend.wakes, 1);
  engine.Step();
  EXPECT_TRUE(ran);
  ASSERT_EQ(backend.waits.size(), 1u);
  // The pending post shortens the wait from the idle step to one frame at the default rate.
  EXPECT_NEAR(backend.waits[0], 1 / FramePacer::kDefaultRate, 1e-9);
}
