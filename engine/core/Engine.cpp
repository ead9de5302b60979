/*
 * Runs the game one frame at a time and carries the coroutine, delayed-call and destruction
 * machinery between frames. Awaiters write what a routine waits for into its RoutineState, and the
 * routine pass asks Ready about that state before resuming the coroutine. The registries are plain
 * vectors that callbacks may grow while they are walked, so loops go by index, and entries are
 * nulled or flagged first and erased at a fixed point of the frame. Posted functions are the one
 * part shared between threads and sit behind a mutex outside any engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <mutex>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
// Waits end when the clock has reached their time; the slack absorbs the rounding of
// summed frame times (0.1 added seven times is not exactly 0.7).
constexpr double kTimeSlack = 1e-6;
}  // namespace

// ---------------------------------------------------------------- routines' awaiters

void Routine::promise_type::unhandled_exception() {
  // Rethrowing inside the handler is how the exception's type is recovered. Nothing escapes, so
  // the coroutine goes on to its final suspend and counts as done, and a parent waiting on it
  // continues.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::error("routine failed: {}", e.what());
  } catch (...) {
    Log::error("routine failed with an unknown exception");
  }
}

// The frame held so far is destroyed before the new one is taken, and the source is emptied so
// that just one Routine destroys it.
Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (m_h) m_h.destroy();
    m_h = o.m_h;
    o.m_h = {};
  }
  return *this;
}

Routine::~Routine() {
  if (m_h) m_h.destroy();
}

namespace {
// Valid only once StartRoutine has put the state into the promise, which it does before the first
// resume.
RoutineState& stateOf(Routine::Handle h) { return *h.promise().state; }
void suspendFor(Routine::Handle h, WaitKind kind, double wake) {
  RoutineState& s = stateOf(h);
  Engine& e = Engine::current();
  s.kind = kind;
  s.wakeTime = wake;
  // Ready compares this with the current frame, so a wait begun in this frame cannot end in it.
  s.yieldFrame = e.frameCount();
}
}  // namespace

// Starts the child at once, inside the parent's own suspension. Returning false resumes the parent
// without a wait; otherwise the parent is parked on the child's state. The reference to the
// parent's state survives the routine list growing, since the list holds pointers to states.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineState& ps = stateOf(parent);
  started = Engine::current().StartRoutine(ps.owner, child, true).state();
  if (!started || started->done) return false;  // finished at once: carry on
  ps.kind = WaitKind::Routine;
  ps.waitingOn = started;
  ps.yieldFrame = Engine::current().frameCount();
  return true;
}

// Waits on a routine that was started elsewhere. Unless that one was started as nested, stopping
// the waiter leaves it running.
void RoutineHandle::await_suspend(Routine::Handle h) const {
  RoutineState& s = stateOf(h);
  s.kind = WaitKind::Routine;
  s.waitingOn = m_state;
  s.yieldFrame = Engine::current().frameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const { suspendFor(h, WaitKind::NextFrame, 0); }
void WaitForSeconds::await_suspend(Routine::Handle h) const {
  suspendFor(h, WaitKind::Seconds, Engine::current().time() + seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  suspendFor(h, WaitKind::Realtime, Engine::current().unscaledTime() + seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) {
  suspendFor(h, WaitKind::Until, 0);
  // Moved in after the wait is recorded; Resume drops it again before the coroutine runs on.
  stateOf(h).predicate = std::move(predicate);
}
void WaitWhile::await_suspend(Routine::Handle h) {
  suspendFor(h, WaitKind::While, 0);
  stateOf(h).predicate = std::move(predicate);
}

// ---------------------------------------------------------------- engine

Engine::Engine(Backend* backend) : m_backend(backend), m_scenes(std::make_unique<SceneManager>()) {
  g_current = this;
  if (backend) Platform::set(&backend->platform());
  if (backend) SetWakeTarget(backend, nullptr);
  m_live.reserve(1024);
  m_pendingStart.reserve(256);
  m_routines.reserve(256);
}

// Scenes go first, while current() still answers and the registries still exist, because
// components being destroyed call back into them. Coroutine frames left over are destroyed next,
// and their handles cleared for whoever still holds a state.
Engine::~Engine() {
  m_scenes->UnloadAll();
  for (auto& r : m_routines)
    if (r->handle) {
      r->handle.destroy();
      r->handle = {};
    }
  m_routines.clear();
  if (m_backend) SetWakeTarget(nullptr, m_backend);
  if (m_backend) Platform::set(nullptr);
  if (g_current == this) g_current = nullptr;
}

// Needs a living engine; exists() tells whether there is one.
Engine& Engine::current() { return *g_current; }
bool Engine::exists() { return g_current != nullptr; }

bool Engine::QuitRequested() const {
  return (m_backend && m_backend->QuitRequested()) ||
         (Platform::installed() && Platform::instance().quitRequested());
}

void Engine::AddSubsystem(Subsystem* s) {
  if (std::find(m_subsystems.begin(), m_subsystems.end(), s) == m_subsystems.end())
    m_subsystems.push_back(s);
}
void Engine::RemoveSubsystem(Subsystem* s) {
  m_subsystems.erase(std::remove(m_subsystems.begin(), m_subsystems.end(), s), m_subsystems.end());
}

// Chooses the frame's length, then advances both clocks by it. The first frame on the real clock
// has no predecessor and counts as 1/60 s. The clamp applies to unscaled time too: after a 2 s
// stall, with the default maximum, both clocks move by 1/3 s at scale 1. The sums use the double,
// not the rounded float.
void Engine::AdvanceClock() {
  double raw;
  if (m_fixedDt > 0 || !m_backend) {
    raw = m_fixedDt > 0 ? m_fixedDt : 1.0 / 60.0;
  } else {
    double now = m_backend->RealTime();
    raw = m_lastReal < 0 ? 1.0 / 60.0 : now - m_lastReal;
    m_lastReal = now;
    m_pacer.FrameStarted(now);
  }
  raw = std::clamp(raw, 0.0, static_cast<double>(maximumDeltaTime));
  ++m_frame;
  m_unscaledDt = static_cast<float>(raw);
  m_dt = static_cast<float>(raw * m_timeScale);
  m_unscaledTime += raw;
  m_time += raw * m_timeScale;
}

namespace {
std::mutex g_postedMutex;
std::vector<std::function<void()>> g_posted;
Backend* g_wakeTarget = nullptr;  // guarded by g_postedMutex: threads post while it goes
}  // namespace

// Wake is called with the lock held, so an engine being destroyed cannot withdraw its backend
// between the test and the call.
void Engine::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(g_postedMutex);
  g_posted.push_back(std::move(fn));
  // A sleeping loop would otherwise hear of it only at its next timer.
  if (g_wakeTarget) g_wakeTarget->Wake();
}

bool Engine::PostedPending() {
  std::lock_guard<std::mutex> lock(g_postedMutex);
  return !g_posted.empty();
}

// The engine's destructor passes its own backend as `previous`, so a target that a newer engine
// has installed stays in place.
void Engine::SetWakeTarget(Backend* backend, Backend* previous) {
  std::lock_guard<std::mutex> lock(g_postedMutex);
  if (!previous || g_wakeTarget == previous) g_wakeTarget = backend;
}

void Engine::Step() {
  g_current = this;
  if (m_fixedDt <= 0 && m_backend) WaitForFrame();
  AdvanceClock();
  if (m_backend) m_backend->PollEvents(m_input);
  m_input.BeginFrame();
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard<std::mutex> lock(g_postedMutex);
    // Swapped out so the functions run without the lock; one that posts again would otherwise
    // deadlock. What it posts runs next frame.
    posted.swap(g_posted);
  }
  for (auto& fn : posted) fn();
  for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->EarlyUpdate();

  RunStarts();
  // The count is taken beforehand, so components that go live during Update get their first Update
  // next frame. The LateUpdate loop reads the size afresh, but skips those that have not started.
  const size_t n = m_live.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = m_live[i];
    if (c && c->m_started) c->Update();
  }
  RunRoutines();
  RunInvokes();
  for (size_t i = 0; i < m_live.size(); ++i) {
    Component* c = m_live[i];
    if (c && c->m_started) c->LateUpdate();
  }
  for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->LateFrame();
  FlushDestroyed();
  m_scenes->EndOfFrame();
  // Indexes may shift only here, after the passes that walk the list and the destruction that
  // punches holes in it.
  Compact();
  for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->Render();
  if (m_backend) m_backend->Present();
  if (std::any_of(m_subsystems.begin(), m_subsystems.end(),
                  [](const Subsystem* s) { return s->ShowedChange(); }))
    m_pacer.ScreenChanged(m_lastReal);
}

void Engine::RunStarts() {
  // Start may enable further components; they start in this same pass.
  for (size_t i = 0; i < m_pendingStart.size(); ++i) {
    Component* c = m_pendingStart[i];
    if (!c) continue;
    // Cleared before Start runs, as is the flag below, so a component switched off and on inside
    // its own Start is not queued a second time.
    c->m_pendingIndex = -1;
    m_pendingStart[i] = nullptr;
    if (c->m_started || !c->m_live) continue;
    c->m_started = true;
    c->Start();
  }
  m_pendingStart.clear();
}

// An index below zero means not listed, so repeated calls add nothing. A component that has
// already started goes back on the live list without another Start.
void Engine::ComponentLive(Component* c) {
  if (c->m_liveIndex < 0) {
    c->m_liveIndex = static_cast<int>(m_live.size());
    m_live.push_back(c);
  }
  if (!c->m_started && c->m_pendingIndex < 0) {
    c->m_pendingIndex = static_cast<int>(m_pendingStart.size());
    m_pendingStart.push_back(c);
  }
}

// Slots are nulled instead of erased, because a loop may be walking the list and other components
// remember their own positions.
void Engine::ComponentDead(Component* c) {
  if (c->m_liveIndex >= 0) {
    m_live[static_cast<size_t>(c->m_liveIndex)] = nullptr;
    c->m_liveIndex = -1;
    m_liveHoles = true;
  }
  if (c->m_pendingIndex >= 0) {
    m_pendingStart[static_cast<size_t>(c->m_pendingIndex)] = nullptr;
    c->m_pendingIndex = -1;
  }
}

// Owners are cleared last, since stopping finds routines by owner. A routine that destroys its own
// owner is still running here and keeps its entry until the next sweep, so the entry must not
// point at freed memory.
void Engine::ComponentDestroyed(Component* c) {
  ComponentDead(c);
  StopRoutinesOf(c);
  CancelInvokesOf(c);
  for (auto& r : m_routines)
    if (r->owner == c) r->owner = nullptr;
}

// Closes the holes in place and keeps the order: A, null, C becomes A, C, and C's index goes from
// 2 to 1.
void Engine::Compact() {
  if (!m_liveHoles) return;
  size_t out = 0;
  for (Component* c : m_live) {
    if (!c) continue;
    c->m_liveIndex = static_cast<int>(out);
    m_live[out++] = c;
  }
  m_live.resize(out);
  m_liveHoles = false;
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* owner, Routine::Handle h, bool nested) {
  // The state is in the promise and the list before the first resume, because the body may reach
  // an await or stop its owner's routines straight away. The promise holds a bare pointer; the
  // list keeps the state alive until the handle is cleared.
  auto s = std::make_shared<RoutineState>();
  s->handle = h;
  s->owner = owner;
  s->id = m_nextRoutineId++;
  s->nestedChild = nested;
  h.promise().state = s.get();
  m_routines.push_back(s);
  Resume(s);
  return RoutineHandle(s);
}

// The caller must pass a pointer of its own, not a reference into m_routines, which may move while
// the coroutine runs.
void Engine::Resume(const std::shared_ptr<RoutineState>& s) {
  if (!s->handle || s->done || s->stopped) return;
  s->kind = WaitKind::None;
  s->waitingOn.reset();
  s->predicate = nullptr;
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->handle.done()) s->done = true;
  // A routine stopped from within its own body is destroyed here, once it has suspended;
  // destroying a coroutine that is executing is undefined.
  if (s->done || s->stopped) {
    s->handle.destroy();
    s->handle = {};
  }
}

void Engine::StopRoutine(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->done || s->stopped) return;
  s->stopped = true;
  // A nested child has no purpose without its parent, so the stop runs down the whole chain of
  // awaited children.
  if (s->waitingOn && s->waitingOn->nestedChild) StopRoutine(s->waitingOn);
  if (!s->running && s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
}

void Engine::StopRoutinesOf(const Component* owner) {
  for (size_t i = 0; i < m_routines.size(); ++i)
    if (m_routines[i]->owner == owner) StopRoutine(m_routines[i]);
}

// Timed waits need a later frame as well as the time, so a wait of 0 seconds ends next frame.
// Waiting on a routine has no frame test, which lets a parent continue in the frame its child
// ends.
bool Engine::Ready(const RoutineState& s) const {
  switch (s.kind) {
    case WaitKind::None:
      return false;
    case WaitKind::NextFrame:
      return m_frame > s.yieldFrame;
    case WaitKind::Seconds:
      return m_frame > s.yieldFrame && m_time + kTimeSlack >= s.wakeTime;
    case WaitKind::Realtime:
      return m_frame > s.yieldFrame && m_unscaledTime + kTimeSlack >= s.wakeTime;
    case WaitKind::Until:
      return m_frame > s.yieldFrame && s.predicate && s.predicate();
    case WaitKind::While:
      return m_frame > s.yieldFrame && (!s.predicate || !s.predicate());
    case WaitKind::Routine:
      return !s.waitingOn || s.waitingOn->done || s.waitingOn->stopped;
  }
  return false;
}

void Engine::RunRoutines() {
  // Routines started during this pass already ran to their first wait.
  const size_t n = m_routines.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState>& s = m_routines[i];
    if (s->handle && !s->done && !s->stopped && Ready(*s)) {
      std::shared_ptr<RoutineState> keep = s;  // the vector may grow while it runs
      Resume(keep);
    }
  }
  // A parent waiting on a child that ended in this pass continues in the same frame.
  for (bool progressed = true; progressed;) {
    // Repeats until a pass resumes nothing: if A waits on B and B on C, the end of C frees B, and
    // the end of B may free A, wherever they stand in the list.
    progressed = false;
    for (size_t i = 0; i < m_routines.size(); ++i) {
      std::shared_ptr<RoutineState> s = m_routines[i];
      if (s->handle && s->kind == WaitKind::Routine && Ready(*s)) {
        Resume(s);
        progressed = true;
      }
    }
  }
  // An empty handle marks both finished and stopped routines. Erasing waits until here so that
  // indexes hold during the passes above.
  m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                  [](const auto& s) { return !s->handle; }),
                   m_routines.end());
}

// ---------------------------------------------------------------- delayed calls

Component::InvokeId Engine::AddInvoke(Component* owner, std::function<void()> fn, float delay) {
  // Counted in scaled time, so a time scale of 0 holds delayed calls back. One added during Update
  // with delay 0 fires later in the same frame.
  Component::InvokeId id = m_nextInvokeId++;
  m_invokes.push_back({owner, id, m_time + delay, std::move(fn), false});
  return id;
}

// Only flags the entry, since this may be called from a delayed call while RunInvokes walks the
// list.
void Engine::CancelInvoke(Component::InvokeId id) {
  for (auto& e : m_invokes)
    if (e.id == id) e.cancelled = true;
}

void Engine::CancelInvokesOf(const Component* owner) {
  for (auto& e : m_invokes)
    if (e.owner == owner) e.cancelled = true;
}

bool Engine::HasInvokes(const Component* owner) const {
  return std::any_of(m_invokes.begin(), m_invokes.end(),
                     [&](const auto& e) { return e.owner == owner && !e.cancelled; });
}

void Engine::RunInvokes() {
  if (m_invokes.empty()) return;
  for (size_t i = 0; i < m_invokes.size(); ++i) {
    if (m_invokes[i].cancelled || m_time + kTimeSlack < m_invokes[i].fireTime) continue;
    // Flagged before the call, so HasInvokes no longer counts it while it runs and the sweep below
    // removes it.
    m_invokes[i].cancelled = true;
    auto fn = std::move(m_invokes[i].fn);  // the call may add invokes and move the vector
    fn();
  }
  m_invokes.erase(
      std::remove_if(m_invokes.begin(), m_invokes.end(), [](const auto& e) { return e.cancelled; }),
      m_invokes.end());
}

// ---------------------------------------------------------------- destruction

void Engine::QueueDestroy(GameObject* obj) {
  // The object stays allocated until FlushDestroyed; the flag lets descendants in the same batch
  // see that an ancestor is going.
  obj->m_destroyPending = true;
  m_destroyQueue.push_back(obj);
}

// Loops because destroying objects can queue more, which then go in the same frame. Swapping hands
// the queue the emptied batch's storage.
void Engine::FlushDestroyed() {
  while (!m_destroyQueue.empty()) {
    std::vector<GameObject*>& batch = m_destroyBatch;
    batch.clear();
    batch.swap(m_destroyQueue);
    // An object whose ancestor is also going is freed with it.
    std::vector<GameObject*>& tops = m_destroyTops;
    tops.clear();
    for (GameObject* o : batch) {
      bool under = false;
      // With a parent and its child both queued, only the parent reaches the tops; handling the
      // child as well would touch memory freed with the parent.
      for (GameObject* p = o->parent(); p; p = p->parent())
        if (p->m_destroyPending) under = true;
      if (!under) tops.push_back(o);
    }
    for (GameObject* o : tops) {
      o->refreshActive(false);
      o->destroyComponents();
      if (GameObject* p = o->parent()) {
        auto& sib = p->m_children;
        // The parent's list owns the object, so erasing the entry frees it, and `o` must not be
        // used afterwards.
        sib.erase(std::remove_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == o; }),
                  sib.end());
      } else if (o->scene()) {
        o->scene()->DetachRoot(o).reset();
      }
    }
  }
}

// ---------------------------------------------------------------- random

namespace Random {
namespace {
// One generator serves both Range functions, seeded from the system on first use unless InitState
// reseeds it.
std::mt19937& rng() {
  static std::mt19937 r{std::random_device{}()};
  return r;
}
}  // namespace
// The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. An empty
// or reversed range returns the minimum without drawing a number, so the seeded sequence does not
// advance.
int Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(rng());
}
float Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(rng());
}
void InitState(uint32_t seed) { rng().seed(seed); }
}  // namespace Random

}  // namespace engine
