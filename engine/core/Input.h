// Touches and keys as the game reads them each frame. Backends and the automation
// driver feed pointer and key events; at the start of every frame they are turned into
// touches with phases and deltas. Positions are pixels with the origin at the bottom-left.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key : uint8_t { Escape, Enter, Space, F11, Left, Right, Up, Down, Count };

class InputState {
 public:
  // Event side (backends, automation). Events queue until the next frame starts.
  void PointerDown(int id, Vector2 pos);
  void PointerMove(int id, Vector2 pos);
  void PointerUp(int id, Vector2 pos);
  void PointerCancel(int id);
  void KeyDown(Key k);
  void KeyUp(Key k);
  void Clear();

  // Frame side: applies queued events. A finger shows at most one phase change per
  // frame, so a press and release queued between two frames still give Began, then Ended.
  void BeginFrame();

  int touchCount() const { return static_cast<int>(m_touches.size()); }
  const Touch& GetTouch(int i) const { return m_touches[static_cast<size_t>(i)]; }
  const std::vector<Touch>& touches() const { return m_touches; }
  bool GetKeyDown(Key k) const { return m_keyDown[static_cast<size_t>(k)]; }
  bool GetKey(Key k) const { return m_keyHeld[static_cast<size_t>(k)]; }
  bool pendingEvents() const { return !m_events.empty(); }

 private:
  enum class EvKind : uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp };
  struct Event {
    EvKind kind;
    int id;
    Vector2 pos;
  };
  std::vector<Event> m_events;
  std::vector<Event> m_later;
  std::vector<int> m_blocked;
  std::vector<Touch> m_touches;
  std::vector<Vector2> m_prevPos;  // parallel to m_touches: position at the previous frame
  std::array<bool, static_cast<size_t>(Key::Count)> m_keyDown{};
  std::array<bool, static_cast<size_t>(Key::Count)> m_keyHeld{};
};

// Static view of the current engine's input, as game code reads it.
namespace Input {
int touchCount();
Touch GetTouch(int i);
bool GetKeyDown(Key k);
bool GetKey(Key k);
InputState& state();
}  // namespace Input

}  // namespace engine
