// The room camera: while the room is played it turns touches into zoom, pan, pinch and
// taps on room objects, and it moves between the room's camera points behind a black
// cross-fade. The room is a row of views 22.8 world units apart along x; point k is the
// view centred at x = 22.8 × k in the camera's parent space.
//
// It answers the room controller's messages "Control", "ZoomOut", "PreviousPoint",
// "NextPoint" and "Refit" (the screen changed shape).
#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace zelloran {

class CameraController : public engine::Component {
 public:
  ENGINE_COMPONENT(CameraController)

  enum class State { None = 0, Zoom = 1 };

  CameraController();

  // Half the visible height at the overview, in world units.
  const float DEFALUT_ORTHOGRAPHIC_SIZE = 5.4f;
  // The aspect and the screen size the rooms were laid out for.
  static constexpr float WORK_ASPECT = 1.7777778f;
  static constexpr engine::Vector2 WORK_RESOLUTION{1920, 1080};

  // No bounds of its own: the room's passages only lead to points that exist.
  int curPoint = 0;
  // 1 << layer "Item", then 1 << layer "Object": the order in which a tap is cast.
  std::array<int, 2> clickLayerMasks{};
  // The drag anchor, in screen pixels.
  engine::Vector2 touchBeganPoint;
  engine::Camera* m_cam = nullptr;

  State state() const { return m_state; }

  // The control loop: once per frame while the room is in Play.
  engine::Routine Control();
  void OnControl();
  void PinchZoom();
  void ZoomIn(engine::Vector3 clickPos);
  void ZoomOut();
  void Move();
  void LimitPos();
  engine::Vector3 GetPosForPoint() const;
  void PreviousPoint();
  void NextPoint();
  // After the room was scaled to a new screen shape: the point and the zoom stay, a pan is
  // brought back inside the bounds.
  void Refit();
  engine::Routine MoveRoom();
  void ClickTarget(engine::Vector3 clickPos);
  // Half a centimetre of screen, in whole pixels, as the UI's drag threshold.
  void SetDragThreshold();

  void Awake() override;
  void Start() override;

 private:
  // Pixels one finger must move in a single frame to count as a drag.
  static constexpr float kDragPixelsPerFrame = 20;
  // Squared pixels the two fingers' distance must change by in a single frame.
  static constexpr float kPinchThreshold = 5000;
  static constexpr float kZoomDivisor = 1.6f;
  static constexpr float kPointSpacing = 22.8f;
  static constexpr float kCameraZ = -10;
  static constexpr float kMoveFadeSeconds = 0.7f;
  static constexpr float kPanUnitsPerReferencePixel = 0.008f;

  State m_state = State::None;
};

}  // namespace zelloran
