// The frame loop's wait on the real clock: what the next frame is waiting for, read from
// the routines, delayed calls, input and scenes the last frame left behind.
#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

FrameDemand Engine::Demand() const {
  FrameDemand d;
  d.hidden = m_backend && m_backend->Hidden();
  d.busy = !m_pendingStart.empty() || m_input.touchCount() > 0 || m_input.pendingEvents() ||
           m_scenes->loading() || PostedPending() || (m_backend && m_backend->WantsFrame());
  // Game time runs at the time scale from the last frame's start; stopped, it never
  // reaches a game-time wait.
  const double start = std::max(m_lastReal, 0.0);
  const auto gameDue = [&](double at) {
    if (m_timeScale <= 0) return std::numeric_limits<double>::infinity();
    return start + std::max(0.0, at - m_time) / m_timeScale;
  };
  // Routines waiting a frame or on a condition mostly poll input, which wakes the loop
  // itself; those that animate change the screen and so keep the frames coming.
  for (const auto& s : m_routines) {
    if (!s->handle || s->done || s->stopped) continue;
    if (s->kind == WaitKind::Seconds)
      d.nextDue = std::min(d.nextDue, gameDue(s->wakeTime));
    else if (s->kind == WaitKind::Realtime)
      d.nextDue = std::min(d.nextDue, start + std::max(0.0, s->wakeTime - m_unscaledTime));
  }
  for (const auto& e : m_invokes)
    if (!e.cancelled) d.nextDue = std::min(d.nextDue, gameDue(e.fireTime));
  return d;
}

double Engine::NextFrameTime() const {
  const double now = m_backend ? m_backend->RealTime() : m_lastReal;
  return m_pacer.NextFrameTime(Demand(), now);
}

void Engine::WaitForFrame() {
  if (m_lastReal < 0) return;  // the first frame starts at once
  m_pacer.refreshRate(m_backend->RefreshRate());
  const double now = m_backend->RealTime();
  const double next = m_pacer.NextFrameTime(Demand(), now);
  // One wait: whatever ends it early (an event, a post) is what the frame is for.
  if (next > now) m_backend->WaitForEvents(next - now);
}

}  // namespace engine
