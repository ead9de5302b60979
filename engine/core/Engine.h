// The frame loop and the registries behind it: live components, pending first-frame
// steps, routines, delayed calls, destruction, time, input, scenes and the subsystems
// (UI, rendering, audio) that hook into each frame.
//
// A frame runs, in this order: clock, input, subsystems' early step (the UI event
// system), first-frame steps, Update, routines and delayed calls, LateUpdate, the
// subsystems' late step (layout), destruction, scene changes, rendering.
//
// On the real clock a frame first waits for its time (see FramePacer): a still screen
// sleeps until input or a timer, a changing one is held to the display's rate. A fixed
// clock never waits: tests and scripts step every frame as fast as the machine allows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneManager;
class Platform;
class RenderDevice;
class AudioDevice;

// Hooks for the engine's own modules.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void EarlyUpdate() {}
  virtual void LateFrame() {}
  virtual void Render() {}
  // Whether the frame it just rendered showed something the one before did not; while
  // frames do, the loop keeps them coming at the display's rate.
  virtual bool ShowedChange() const { return false; }
  // A scene is about to be unloaded; drop references into it.
  virtual void SceneUnloading(Scene&) {}
};

// What a backend gives the loop: a clock, events and a place to show frames.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual double RealTime() = 0;  // seconds, monotonic
  virtual void PollEvents(InputState& input) = 0;
  virtual bool QuitRequested() = 0;
  virtual Platform& platform() = 0;
  virtual RenderDevice* renderDevice() { return nullptr; }
  virtual AudioDevice* audioDevice() { return nullptr; }
  // Called after the subsystems rendered; shows the frame.
  virtual void Present() {}

  // Pacing on the real clock; a backend that shows nothing needs none of it.
  // Sleeps until an event arrives or `seconds` have passed, and at once when events wait.
  virtual void WaitForEvents(double /*seconds*/) {}
  // Ends a WaitForEvents early; safe from any thread.
  virtual void Wake() {}
  // Frames a second of the display the window is on; 0 when unknown.
  virtual double RefreshRate() { return 0; }
  // Nobody can see the window (minimised, hidden or in the background).
  virtual bool Hidden() { return false; }
  // The backend itself needs another frame soon, whatever the draw list says: one it drew
  // with stand-in pictures is drawn again once they are sharp, a window the system uncovered
  // is drawn again.
  virtual bool WantsFrame() { return false; }
};

class Engine {
 public:
  // With no backend the engine runs on a fixed clock and no events, and has no platform,
  // screen or fonts: tests of the loop alone. Anything more installs a backend.
  explicit Engine(Backend* backend = nullptr);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();
  static bool exists();

  // 0 means the backend's real clock; otherwise every frame advances exactly dt.
  void fixedDeltaTime(double dt) { m_fixedDt = dt; }
  double fixedDeltaTime() const { return m_fixedDt; }

  // Waits for the frame's time on the real clock (never on a fixed one), then runs it.
  void Step();
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  bool QuitRequested() const;
  // What the next frame waits for, as the frame just run left things; the real time the
  // next frame is due at.
  FrameDemand Demand() const;
  double NextFrameTime() const;

  // --- time ---
  uint64_t frameCount() const { return m_frame; }
  double time() const { return m_time; }
  double unscaledTime() const { return m_unscaledTime; }
  float deltaTime() const { return m_dt; }
  float unscaledDeltaTime() const { return m_unscaledDt; }
  float timeScale() const { return m_timeScale; }
  void timeScale(float s) { m_timeScale = s < 0 ? 0 : s; }
  float maximumDeltaTime = 1.0f / 3.0f;

  InputState& input() { return m_input; }
  SceneManager& scenes() { return *m_scenes; }
  Backend* backend() const { return m_backend; }

  // Runs `fn` on the frame loop at the start of the next frame, before any update. Safe to
  // call from any thread: services that answer on threads of their own hand their events
  // over this way.
  static void Post(std::function<void()> fn);

  void AddSubsystem(Subsystem* s);
  void RemoveSubsystem(Subsystem* s);
  const std::vector<Subsystem*>& subsystems() const { return m_subsystems; }

  // --- used by components and objects ---
  void ComponentLive(Component* c);
  void ComponentDead(Component* c);
  void ComponentDestroyed(Component* c);
  RoutineHandle StartRoutine(Component* owner, Routine::Handle h, bool nested = false);
  void StopRoutine(const std::shared_ptr<RoutineState>& s);
  void StopRoutinesOf(const Component* owner);
  Component::InvokeId AddInvoke(Component* owner, std::function<void()> fn, float delay);
  void CancelInvoke(Component::InvokeId id);
  void CancelInvokesOf(const Component* owner);
  bool HasInvokes(const Component* owner) const;
  void QueueDestroy(GameObject* obj);
  // Runs a routine (or resumes one) until its next wait; handles completion.
  void Resume(const std::shared_ptr<RoutineState>& s);
  size_t routineCount() const { return m_routines.size(); }

 private:
  void WaitForFrame();
  static bool PostedPending();
  // Posts wake `backend`; with `previous` given, only if that one is still the target.
  static void SetWakeTarget(Backend* backend, Backend* previous);
  void AdvanceClock();
  void RunStarts();
  void RunRoutines();
  void RunInvokes();
  void FlushDestroyed();
  bool Ready(const RoutineState& s) const;
  void Compact();

  Backend* m_backend;
  double m_fixedDt = 1.0 / 60.0;
  double m_lastReal = -1;
  FramePacer m_pacer;
  uint64_t m_frame = 0;
  double m_time = 0, m_unscaledTime = 0;
  float m_dt = 0, m_unscaledDt = 0, m_timeScale = 1;

  InputState m_input;
  std::unique_ptr<SceneManager> m_scenes;
  std::vector<Subsystem*> m_subsystems;

  std::vector<Component*> m_live;  // components that get Update; holes are nullptr
  std::vector<Component*> m_pendingStart;
  bool m_liveHoles = false;
  std::vector<std::shared_ptr<RoutineState>> m_routines;
  uint64_t m_nextRoutineId = 1;

  struct InvokeEntry {
    Component* owner;
    Component::InvokeId id;
    double fireTime;
    std::function<void()> fn;
    bool cancelled;
  };
  std::vector<InvokeEntry> m_invokes;
  Component::InvokeId m_nextInvokeId = 1;
  std::vector<GameObject*> m_destroyQueue;
  std::vector<GameObject*> m_destroyBatch;  // reused so destruction frames do not allocate
  std::vector<GameObject*> m_destroyTops;
};

// Game-facing clock, as effects and routines read it.
namespace Time {
inline float deltaTime() { return Engine::current().deltaTime(); }
inline float unscaledDeltaTime() { return Engine::current().unscaledDeltaTime(); }
inline float time() { return static_cast<float>(Engine::current().time()); }
inline float unscaledTime() { return static_cast<float>(Engine::current().unscaledTime()); }
inline float timeScale() { return Engine::current().timeScale(); }
inline void timeScale(float s) { Engine::current().timeScale(s); }
inline uint64_t frameCount() { return Engine::current().frameCount(); }
}  // namespace Time

// A uniform random integer in [minInclusive, maxExclusive); seedable for tests.
namespace Random {
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
void InitState(uint32_t seed);
}  // namespace Random

}  // namespace engine
