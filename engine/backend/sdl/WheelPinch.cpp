// The stages of a wheel pinch, one per frame.
#include "engine/backend/sdl/WheelPinch.h"

#include <algorithm>

namespace engine {
namespace {
// A fast wheel spin sends dozens of notches; more than a couple queued would keep the
// camera zooming long after the wheel stopped.
constexpr size_t kMaxPending = 2;
}  // namespace

void WheelPinch::Notch(Vector2 centre, bool spread) {
  if (m_pending.size() >= kMaxPending) return;
  // Two fingers on one ray from the screen origin carry no pinch direction; keeping the
  // centre above the bottom edge keeps the horizontal pair off such a ray.
  centre.y = std::max(centre.y, 1.0f);
  m_pending.push_back({centre, spread});
}

void WheelPinch::Advance(InputState& input) {
  switch (m_step) {
    case Step::Idle: {
      if (m_pending.empty()) return;
      m_current = m_pending.front();
      m_pending.pop_front();
      const Vector2 o = offset(m_current.spread ? kNear : kFar);
      input.PointerDown(kFingerA, m_current.centre - o);
      input.PointerDown(kFingerB, m_current.centre + o);
      m_step = Step::Down;
      return;
    }
    case Step::Down: {
      const Vector2 o = offset(m_current.spread ? kFar : kNear);
      input.PointerMove(kFingerA, m_current.centre - o);
      input.PointerMove(kFingerB, m_current.centre + o);
      m_step = Step::Moved;
      return;
    }
    case Step::Moved: {
      const Vector2 o = offset(m_current.spread ? kFar : kNear);
      input.PointerUp(kFingerA, m_current.centre - o);
      input.PointerUp(kFingerB, m_current.centre + o);
      m_step = Step::Idle;
      return;
    }
  }
}

}  // namespace engine
