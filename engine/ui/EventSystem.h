// The UI's touch handling, run at the start of every frame before any Update: each touch
// is tested against the UI (topmost element first), and presses, releases, clicks and
// drags go to the handlers of EventHandlers.h. Game code asks it whether a finger is over
// the UI, so that touches on buttons and panels never reach the room behind them.
//
// Hits: only Graphics with raycastTarget on active objects, not below a fade group that
// blocks no raycasts, inside the clip of any scroll view they lie in. The topmost is the
// one drawn last: later canvases by sorting order, later siblings, children over parents.
//
// A press remembers, per kind, the object that handles it. A drag begins once the finger
// is more than pixelDragThreshold pixels from where it went down; from then on the press
// can no longer click, and a press handler other than the drag handler is released at
// once. Begin-drag and the first drag come in the same frame, and every drag event
// carries the frame's movement. A press whose element is switched off or destroyed gets
// no further events.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// One finger's hit test of the current frame.
struct PointerHit {
  int pointerId = 0;
  Vector2 position;
  const Graphic* graphic = nullptr;  // cleared when the graphic is switched off
  bool over = false;                 // kept for the whole frame
};

class EventSystem : public Subsystem {
 public:
  EventSystem();
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem* current();
  // True while touch `pointerId` exists and was over a raycast target this frame.
  static bool IsPointerOverGameObject(int pointerId);

  int pixelDragThreshold() const { return m_dragThreshold; }
  void pixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }

  // A finger that went down on `clickTarget` is still down over it and may still click it.
  bool IsPressing(const GameObject* clickTarget) const;

  void EarlyUpdate() override;
  // The late layout step and the scroll views' change reports.
  void LateFrame() override;

  // Called when a graphic is switched off: presses on it end without further events.
  void ForgetGraphic(const Graphic* graphic);

 private:
  struct Pointer {
    PointerEventData data;
    const Graphic* pressGraphic = nullptr;
    GameObject* down = nullptr;
    GameObject* up = nullptr;
    GameObject* click = nullptr;
    GameObject* drag = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    bool overPress = false;
    bool seen = false;
    bool finished = false;
  };
  void Raycast();
  void Press(Pointer& p, int pointerId, Vector2 position, const Graphic* graphic);
  void Move(Pointer& p);
  void Release(Pointer& p, GameObject* hit, bool cancelled);
  // A remembered handler is used only while it is still the pressed element or one of its
  // ancestors: every object it could name is then alive.
  GameObject* Live(const Pointer& p, GameObject* target) const;
  Pointer* Find(int pointerId);

  std::vector<Pointer> m_pointers;
  std::vector<PointerHit> m_hits;
  int m_dragThreshold = 10;
};

}  // namespace engine
