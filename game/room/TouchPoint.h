// The tap mark: pops up where the player tapped the room, grows from half size over
// 0.2 s and disappears. A new tap moves it and starts it over.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace zelloran {

class TouchPoint : public engine::Component {
 public:
  ENGINE_COMPONENT(TouchPoint)

  bool b_onEffect = false;
  // The size of the parent rectangle (the canvas), read when created.
  engine::Vector2 canvasSize;

  // `pos` in screen pixels, origin bottom-left.
  void Show(engine::Vector2 pos);
  // The screen point in canvas units, relative to the canvas centre.
  engine::Vector2 GetPosForScreenPos(engine::Vector2 touchPos) const;

  void Awake() override;

 private:
  engine::Routine Effect();

  engine::RoutineHandle m_effect;
};

}  // namespace zelloran
