// Routine timing at a fixed frame time: first wait, next frame, scaled and unscaled
// waits with the time scale at 0, waiting on another routine, stopping with the object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Runs coroutine routines through a real Engine with frames of 0.1 s and checks the frame in which
// each step happens. The component's routines append "name@frame" entries to a log or count their
// passes, and the tests compare these after stepping the engine. The fixture registers a
// one-object scene, loads it and looks the component up again through that object, so a test body
// starts at frame 0 with no routine running. Since time moves only by the fixed step, the expected
// frame numbers can be written down exactly.
class Host : public Component {
 public:
  ENGINE_COMPONENT(Host)
  std::vector<std::string> log;
  uint64_t frame() const { return Engine::current().frameCount(); }
  void mark(const std::string& s) { log.push_back(s + "@" + std::to_string(frame())); }

  Routine Frames() {
    mark("start");
    co_await NextFrame{};
    mark("next");
    co_await NextFrame{};
    mark("end");
  }
  Routine Scaled(float s) {
    mark("wait");
    co_await WaitForSeconds{s};
    mark("woke");
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime{s};
    mark("real");
  }
  Routine Child() {
    mark("child");
    co_await WaitForSeconds{0.2f};
    mark("child-done");
  }
  Routine Parent() {
    mark("parent");
    co_await Child();
    mark("parent-done");
  }
  Routine Immediate() {
    mark("imm");
    co_return;
  }
  // The awaited routine ends without ever suspending, which covers the case where there is nothing
  // to wait for.
  Routine ParentOfImmediate() {
    co_await Immediate();
    mark("after-imm");
  }
  // Never ends by itself. The count goes up before the wait, so the start alone already adds one.
  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  int ticks = 0;
};

struct RoutineFixture : ::testing::Test {
  Engine engine;
  Host* host = nullptr;
  GameObject* obj = nullptr;
  void SetUp() override {
    engine.fixedDeltaTime(0.1);
    engine.scenes().registerScene("R", [](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      s->AddRoot("H")->AddComponent<Host>();
      return s;
    });
    // A fatal failure in SetUp keeps the test body from running, so no test sees the null
    // pointers. Both pointers are borrowed; the scene owns the object and its component.
    ASSERT_TRUE(engine.scenes().LoadNow("R"));
    obj = engine.scenes().active()->Find("H");
    host = obj->GetComponent<Host>();
  }
};

}  // namespace

TEST_F(RoutineFixture, StartRunsToTheFirstWaitAndNextFrameResumesOncePerFrame) {
  host->StartCoroutine(host->Frames());
  EXPECT_EQ(host->log, (std::vector<std::string>{"start@0"}));
  engine.Step();
  engine.Step();
  engine.Step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"start@0", "next@1", "end@2"}));
}

TEST_F(RoutineFixture, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsRun) {
  host->StartCoroutine(host->Scaled(0.7f));
  // 0.3 s at 0.1 s a frame ends at frame 3, one frame into the pause.
  host->StartCoroutine(host->Real(0.3f));
  engine.RunFrames(2);
  engine.timeScale(0);
  engine.RunFrames(10);
  // 0.2 s of game time passed before the pause; the real-time wait ended at frame 3.
  EXPECT_EQ(host->log, (std::vector<std::string>{"wait@0", "real@3"}));
  engine.timeScale(1);
  // Frame 16: 0.2 s before the pause and 0.4 s after it make 0.6 s, still short of 0.7.
  engine.RunFrames(4);
  EXPECT_EQ(host->log.size(), 2u);
  engine.Step();  // 0.7 s of game time reached exactly here despite float summing
  EXPECT_EQ(host->log.back(), "woke@17");
}

TEST_F(RoutineFixture, AwaitingAChildRoutineContinuesInTheFrameTheChildEnds) {
  host->StartCoroutine(host->Parent());
  engine.RunFrames(2);
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent@0", "child@0", "child-done@2",
                                                 "parent-done@2"}));
  host->log.clear();
  host->StartCoroutine(host->ParentOfImmediate());
  EXPECT_EQ(host->log, (std::vector<std::string>{"imm@2", "after-imm@2"}));
}

TEST_F(RoutineFixture, AwaitingAHandleWaitsForThatRoutine) {
  RoutineHandle h = host->StartCoroutine(host->Scaled(0.3f));
  // The host and handle come in as parameters because a coroutine copies those into its own frame,
  // while captures would stay in the lambda object.
  auto waiter = [](Host* self, RoutineHandle target) -> Routine {
    co_await target;
    self->mark("joined");
  };
  host->StartCoroutine(waiter(host, h));
  engine.RunFrames(3);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(host->log, (std::vector<std::string>{"wait@0", "woke@3", "joined@3"}));
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesAndTheyDoNotComeBack) {
  host->StartCoroutine(host->Forever());
  engine.RunFrames(3);
  // One pass at the start and one in each of the three frames.
  EXPECT_EQ(host->ticks, 4);
  obj->SetActive(false);
  obj->SetActive(true);
  engine.RunFrames(3);
  // Reactivating the object leaves the count at 4, so the routine was ended, not paused.
  EXPECT_EQ(host->ticks, 4);
  EXPECT_EQ(engine.routineCount(), 0u);
  // An inactive object cannot start one.
  obj->SetActive(false);
  EXPECT_FALSE(host->StartCoroutine(host->Forever()));
}

TEST_F(RoutineFixture, StopCoroutineEndsOnlyThatRoutine) {
  RoutineHandle a = host->StartCoroutine(host->Forever());
  host->StartCoroutine(host->Frames());
  engine.Step();
  host->StopCoroutine(a);
  engine.RunFrames(2);
  // One pass at the start and one in frame 1; the stop comes before frame 2, where the other
  // routine still logs its end.
  EXPECT_EQ(host->ticks, 2);
  EXPECT_EQ(host->log.back(), "end@2");
}

TEST_F(RoutineFixture, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
  int fired = 0;
  host->Invoke([&] { ++fired; }, 0.25f);
  // Adds 10 rather than 1, so a cancelled call that ran anyway would show in the sum.
  auto id = host->Invoke([&] { fired += 10; }, 0.1f);
  host->CancelInvoke(id);
  engine.RunFrames(2);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(host->IsInvoking());
  // The third frame brings game time to 0.3 s, the first step past 0.25.
  engine.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(host->IsInvoking());
}

TEST_F(RoutineFixture, FrameTimeFollowsTheTimeScaleAndIsCapped) {
  engine.timeScale(0.5f);
  engine.Step();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  // A 2 s frame is cut to a third of a second, so one long stall cannot push game time far ahead.
  engine.fixedDeltaTime(2.0);
  engine.Step();
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
}
