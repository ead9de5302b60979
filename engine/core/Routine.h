// Timed sequences as C++20 coroutines. A component starts one with StartCoroutine; it
// runs at once up to its first wait, then the engine resumes it once per frame after the
// updates, when its wait is over:
//
//   engine::Routine Blink() {
//     for (int i = 0; i < 3; ++i) {
//       img->enabled(false);
//       co_await engine::WaitForSeconds{0.2f};
//       img->enabled(true);
//       co_await engine::NextFrame{};
//     }
//   }
//
// Waits: NextFrame, WaitForSeconds (game time, stops while the time scale is 0),
// WaitForSecondsRealtime (unscaled), WaitUntil/WaitWhile, a RoutineHandle of a routine
// already running, or another Routine (started as a child and awaited).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_h(h) {}
  Routine(Routine&& o) noexcept : m_h(o.m_h) { o.m_h = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle release() {
    Handle h = m_h;
    m_h = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(m_h); }

  // `co_await OtherRoutine()` starts it as a child of the awaiting routine's owner.
  struct ChildAwaiter {
    Handle child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{release(), nullptr}; }

 private:
  Handle m_h;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, Until, While, Routine };

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;
  uint64_t id = 0;
  WaitKind kind = WaitKind::None;
  double wakeTime = 0;
  uint64_t yieldFrame = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> waitingOn;
  bool nestedChild = false;  // started by `co_await Routine`, stops with its parent
  bool running = false;
  bool done = false;
  bool stopped = false;
};

// Identifies a running routine; empty when StartCoroutine refused to start one.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) {}
  bool running() const { return m_state && !m_state->done && !m_state->stopped; }
  explicit operator bool() const { return static_cast<bool>(m_state); }
  const std::shared_ptr<RoutineState>& state() const { return m_state; }

  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> m_state;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
