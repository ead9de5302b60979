/*
 * Pointer and key events are only queued as they arrive; once per frame they are applied in order
 * to a list of live touches and two key tables, which the getters then read. An event that must
 * wait goes back into the queue for the next frame. The free functions at the end forward to the
 * current engine's instance, so they need an engine to exist.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void InputState::PointerDown(int id, Vector2 pos) { m_events.push_back({EvKind::Down, id, pos}); }
void InputState::PointerMove(int id, Vector2 pos) { m_events.push_back({EvKind::Move, id, pos}); }
void InputState::PointerUp(int id, Vector2 pos) { m_events.push_back({EvKind::Up, id, pos}); }
void InputState::PointerCancel(int id) { m_events.push_back({EvKind::Cancel, id, {}}); }
void InputState::KeyDown(Key k) { m_events.push_back({EvKind::KeyDown, static_cast<int>(k), {}}); }
void InputState::KeyUp(Key k) { m_events.push_back({EvKind::KeyUp, static_cast<int>(k), {}}); }

// Fingers vanish here without an Ended or Canceled phase; a release that arrives for one
// afterwards finds no touch and is ignored.
void InputState::Clear() {
  m_events.clear();
  m_touches.clear();
  m_prevPos.clear();
  m_keyDown.fill(false);
  m_keyHeld.fill(false);
}

void InputState::BeginFrame() {
  // Touches that ended last frame are gone now.
  for (size_t i = 0; i < m_touches.size();) {
    // An ended touch stays readable for exactly one frame. Both lists must erase the same index,
    // or later deltas would use another finger's position.
    if (m_touches[i].phase == TouchPhase::Ended || m_touches[i].phase == TouchPhase::Canceled) {
      m_touches.erase(m_touches.begin() + static_cast<long>(i));
      m_prevPos.erase(m_prevPos.begin() + static_cast<long>(i));
    } else {
      m_prevPos[i] = m_touches[i].position;
      ++i;
    }
  }
  m_keyDown.fill(false);

  auto find = [&](int id) -> int {
    for (size_t i = 0; i < m_touches.size(); ++i)
      if (m_touches[i].fingerId == id) return static_cast<int>(i);
    return -1;
  };
  // Fingers whose phase already changed this frame; their later events wait a frame.
  m_later.clear();
  std::vector<int>& blockedIds = m_blocked;
  blockedIds.clear();
  for (const Event& e : m_events) {
    if (e.kind == EvKind::KeyDown || e.kind == EvKind::KeyUp) {
      auto k = static_cast<size_t>(e.id);
      if (e.kind == EvKind::KeyDown) {
        // A repeated down event for a held key is no new press. A down and up in one frame leave
        // m_keyDown true and m_keyHeld false, so a quick tap is still seen.
        if (!m_keyHeld[k]) m_keyDown[k] = true;
        m_keyHeld[k] = true;
      } else {
        m_keyHeld[k] = false;
      }
      continue;
    }
    // Once one event of a finger waits, all its later ones do too, which keeps their order.
    if (std::find(blockedIds.begin(), blockedIds.end(), e.id) != blockedIds.end()) {
      m_later.push_back(e);
      continue;
    }
    int i = find(e.id);
    switch (e.kind) {
      case EvKind::Down:
        if (i >= 0) {  // a second press without a release: treat as a move
          m_touches[static_cast<size_t>(i)].position = e.pos;
          break;
        }
        m_touches.push_back({e.id, e.pos, {}, TouchPhase::Began});
        m_prevPos.push_back(e.pos);
        blockedIds.push_back(e.id);
        break;
      case EvKind::Move:
        if (i >= 0) m_touches[static_cast<size_t>(i)].position = e.pos;
        break;
      case EvKind::Up:
      case EvKind::Cancel:
        if (i < 0) break;
        if (e.kind == EvKind::Up) m_touches[static_cast<size_t>(i)].position = e.pos;
        m_touches[static_cast<size_t>(i)].phase =
            e.kind == EvKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        blockedIds.push_back(e.id);
        break;
      default:
        break;
    }
  }
  // The postponed events go to the front of the queue, ahead of whatever arrives before the next
  // frame.
  m_events.swap(m_later);

  for (size_t i = 0; i < m_touches.size(); ++i) {
    Touch& t = m_touches[i];
    bool fresh = std::find(blockedIds.begin(), blockedIds.end(), t.fingerId) != blockedIds.end();
    if (t.phase == TouchPhase::Began && fresh) {
      t.deltaPosition = {};
      continue;
    }
    // Several moves in a frame add up: x going from 10 to 14 to 19 gives one delta of 9.
    t.deltaPosition = t.position - m_prevPos[i];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved
                                                                 : TouchPhase::Stationary;
  }
}

namespace Input {
InputState& state() { return Engine::current().input(); }
int touchCount() { return state().touchCount(); }
Touch GetTouch(int i) {
  const InputState& s = state();
  // An index out of range gives a default touch, whose phase reads Began, so callers should check
  // touchCount first.
  return i >= 0 && i < s.touchCount() ? s.GetTouch(i) : Touch{};
}
bool GetKeyDown(Key k) { return state().GetKeyDown(k); }
bool GetKey(Key k) { return state().GetKey(k); }
}  // namespace Input

}  // namespace engine
