// Ctrl + mouse wheel as a two-finger pinch, for players without a touch screen. Each wheel
// notch becomes one short gesture of two synthetic touches around the cursor: both fingers
// go down, the next frame they jump apart (wheel up, zoom in) or together (wheel down,
// zoom out), the frame after they lift. The jump is large enough that a pinch detector
// that judges each frame by itself sees one decisive frame per notch.
#pragma once

#include <deque>

#include "engine/core/Input.h"
#include "engine/math/Math.h"

namespace engine {

class WheelPinch {
 public:
  // Finger ids of the synthetic touches, far from the mouse (0) and real fingers.
  static constexpr int kFingerA = 1001;
  static constexpr int kFingerB = 1002;
  // Distance of each finger from the centre, close together and spread apart (pixels).
  static constexpr float kNear = 60;
  static constexpr float kFar = 180;

  // Queues one notch around `centre` (pixels, origin bottom-left); spread for zoom in.
  void Notch(Vector2 centre, bool spread);
  // True while a gesture is under way or waiting.
  bool busy() const { return m_step != Step::Idle || !m_pending.empty(); }
  // Feeds the next stage of the current gesture; call once per frame.
  void Advance(InputState& input);

 private:
  enum class Step { Idle, Down, Moved };
  struct Gesture {
    Vector2 centre;
    bool spread;
  };
  static Vector2 offset(float distance) { return {distance, 0}; }

  std::deque<Gesture> m_pending;
  Gesture m_current{};
  Step m_step = Step::Idle;
};

}  // namespace engine
