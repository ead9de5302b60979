// What a component implements to hear about touches on the UI, and what it is told. The
// event system delivers each kind of event to the first object, from the element under
// the finger up through its ancestors, that has an enabled component handling that kind.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;                    // pixels, origin bottom-left
  Vector2 pressPosition;               // where the finger went down
  Vector2 delta;                       // movement since the last frame
  GameObject* pointerPress = nullptr;  // took the press (down handler, else click handler)
  GameObject* pointerDrag = nullptr;   // receives the drag events
  GameObject* pointerEnter = nullptr;  // the element under the finger now
  // True while a drag runs. A drag handler may clear it to tell a scroll view not to
  // follow this event; the event system sets it again for the next one.
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and release over the same handler, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
