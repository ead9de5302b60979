// The room camera's control loop, zoom, pan, pinch, taps and point moves. All arithmetic
// is single-precision so that the camera lands on the same values on every device.
#include "game/room/CameraController.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameController.h"
#include "game/core/UIManager.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

// Turns touches into camera moves and taps on the room. The "Control" message starts a per-frame
// loop that lasts while the game state is Play; it sorts touches into UI touches, pinches, drags
// and taps, and hands them to the zoom, pan and tap methods. These share m_state, which decides
// what a gesture means, and curPoint, from which the resting position is worked out. Point moves
// run as a separate coroutine that puts the camera back to the overview at the new point. Without
// a game controller the room counts as not in play.
bool RoomIsInPlay() {
  const GameController* controller = GameController::instance();
  return controller && controller->IsGameState(GameState::Play);
}

// Defined even when the bounds cross, which std::clamp is not.
float ClampTo(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

// An unnamed layer selects nothing rather than shifting by a negative count.
int MaskOf(std::string_view layerName) {
  const int layer = engine::LayerMask::NameToLayer(layerName);
  // Layer 8, for example, gives 1 << 8 = 256.
  return layer < 0 ? 0 : 1 << layer;
}

}  // namespace

CameraController::CameraController() {
  RegisterMessage("Control", [this] { OnControl(); });
  RegisterMessage("ZoomOut", [this] { ZoomOut(); });
  RegisterMessage("PreviousPoint", [this] { PreviousPoint(); });
  RegisterMessage("NextPoint", [this] { NextPoint(); });
  RegisterMessage("Refit", [this] { Refit(); });
}

void CameraController::Awake() { m_cam = GetComponent<engine::Camera>(); }

void CameraController::Start() {
  clickLayerMasks[0] = MaskOf("Item");
  clickLayerMasks[1] = MaskOf("Object");
}

// Each message starts a new loop with fresh touch flags, so the previous loop must have ended
// first: two at once would handle the same touch twice.
void CameraController::OnControl() { StartCoroutine(Control()); }

engine::Routine CameraController::Control() {
  bool b_touchPhaseMoved = false;
  bool b_inputTouchCountIs2 = false;
  bool b_touchUI = false;
  bool firstRun = true;
  while (true) {
    if (!firstRun) {
      const int touchCount = engine::Input::touchCount();
      // Each finger by its own id: the mouse is pointer 0, fingers are numbered from 1.
      bool overUI = false;
      for (int i = 0; i < touchCount && !overUI; ++i)
        overUI = engine::EventSystem::IsPointerOverGameObject(engine::Input::GetTouch(i).fingerId);
      if (overUI) {
        b_touchUI = true;
      } else if (touchCount == 0) {
        b_touchUI = false;
        b_touchPhaseMoved = false;
        b_inputTouchCountIs2 = false;
      } else if (b_touchUI) {
        // A touch that began on the UI stays with the UI until every finger is lifted.
      } else if (touchCount == 2) {
        b_inputTouchCountIs2 = true;
        PinchZoom();
      } else if (touchCount == 1 && !b_inputTouchCountIs2) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
          case engine::TouchPhase::Began:
            touchBeganPoint = touch.position - touch.deltaPosition;
            break;
          case engine::TouchPhase::Moved:
            if (touch.deltaPosition.magnitude() > kDragPixelsPerFrame) {
              b_touchPhaseMoved = true;
              if (m_state == State::Zoom) Move();
            }
            break;
          case engine::TouchPhase::Ended:
            if (!b_touchPhaseMoved) {
              const engine::Vector3 clickPos{touch.position.x, touch.position.y, 0};
              if (m_state == State::Zoom)
                ClickTarget(clickPos);
              else
                ZoomIn(clickPos);
            }
            break;
          case engine::TouchPhase::Stationary:
          case engine::TouchPhase::Canceled:
            break;
        }
      }
    }
    firstRun = false;
    if (!RoomIsInPlay()) co_return;
    co_await engine::NextFrame{};
  }
}

// Compares the squared finger distance before and after this frame, which makes the threshold
// easier to reach when the fingers are far apart. Going from 200 to 220 pixels gives 40000 - 48400
// = -8400 and zooms in; from 100 to 120 gives -4400 and does nothing.
void CameraController::PinchZoom() {
  const engine::Touch touch0 = engine::Input::GetTouch(0);
  const engine::Touch touch1 = engine::Input::GetTouch(1);
  const engine::Vector2 p0 = touch0.position - touch0.deltaPosition;
  const engine::Vector2 p1 = touch1.position - touch1.deltaPosition;
  const float previous = (p0 - p1).sqrMagnitude();
  const float current = (touch0.position - touch1.position).sqrMagnitude();
  const float change = previous - current;
  const engine::Vector2 centre = (p0 + p1) * 0.5f;
  if (p0.normalized() == p1.normalized()) return;
  if (change < -kPinchThreshold && m_state == State::None)
    ZoomIn({centre.x, centre.y, 0});
  else if (change > kPinchThreshold && m_state == State::Zoom)
    ZoomOut();
}

void CameraController::ZoomIn(engine::Vector3 clickPos) {
  if (!m_cam) return;
  // Converted before the size changes, because the same screen point maps to another world point
  // once the view is smaller.
  engine::Vector3 w = m_cam->ScreenToWorldPoint(clickPos);
  const engine::Camera* main = engine::Camera::main();
  const float aspect = main ? main->aspect() : m_cam->aspect();
  w = w * (WORK_ASPECT / aspect);
  // 5.4 / 1.6 = 3.375. LimitPos() reads this size, so it has to be set before the call.
  m_cam->orthographicSize = DEFALUT_ORTHOGRAPHIC_SIZE / kZoomDivisor;
  gameObject()->localPosition = {w.x, w.y, kCameraZ};
  LimitPos();
  m_state = State::Zoom;
}

void CameraController::ZoomOut() {
  if (m_cam) m_cam->orthographicSize = DEFALUT_ORTHOGRAPHIC_SIZE;
  gameObject()->localPosition = GetPosForPoint();
  m_state = State::None;
}

// Keeps the smaller view inside the overview of the current point. Zoomed in, d = 5.4 - 3.375 =
// 2.025, so x may stray 3.6 from the point's centre and y 2.025 from 0. At the overview size d is
// 0 and the camera is pinned to the centre.
void CameraController::LimitPos() {
  if (!m_cam) return;
  const float d = DEFALUT_ORTHOGRAPHIC_SIZE - m_cam->orthographicSize;
  const float c = GetPosForPoint().x;
  engine::Vector3& pos = gameObject()->localPosition;
  pos.x = ClampTo(pos.x, c - d * WORK_ASPECT, c + d * WORK_ASPECT);
  pos.y = ClampTo(pos.y, -d, d);
}

void CameraController::Move() {
  if (!m_cam) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  const engine::Vector2 p = touch.position - touch.deltaPosition;
  // The drag as the camera sees it, in world units. On the 1920 x 1080 screen the rooms are
  // laid out for, a pixel of drag pans kPanUnitsPerReferencePixel: the view then moves a
  // little more than the finger (1.28 times when zoomed). Measured on the screen, the same
  // share of the finger's travel holds on every screen shape and size.
  const engine::Vector3 from = m_cam->ScreenToWorldPoint({touchBeganPoint.x, touchBeganPoint.y, 0});
  const engine::Vector3 to = m_cam->ScreenToWorldPoint({p.x, p.y, 0});
  const float worldUnitsPerReferencePixel = 2 * m_cam->orthographicSize / WORK_RESOLUTION.y;
  const float gain = kPanUnitsPerReferencePixel / worldUnitsPerReferencePixel;
  // The camera's position is kept under the room, whose scale is stretched to the screen
  // across but not up: bring the world step into the room's space through its actual
  // transform.
  engine::Vector3 step{(from.x - to.x) * gain, (from.y - to.y) * gain, 0};
  if (const engine::GameObject* room = gameObject()->parent()) {
    const engine::Vector3 origin = room->InverseTransformPoint({});
    const engine::Vector3 moved = room->InverseTransformPoint(step);
    step = {moved.x - origin.x, moved.y - origin.y, 0};
  }
  gameObject()->Translate(step);
  LimitPos();
  touchBeganPoint = p;
}

engine::Vector3 CameraController::GetPosForPoint() const {
  return {kPointSpacing * static_cast<float>(curPoint), 0, kCameraZ};
}

// The point changes at once, but the camera goes there only after the fade to black.
void CameraController::PreviousPoint() {
  --curPoint;
  StartCoroutine(MoveRoom());
}

void CameraController::NextPoint() {
  ++curPoint;
  StartCoroutine(MoveRoom());
}

void CameraController::Refit() {
  // Before play (the opening's glide) the camera is on its way and owns its position.
  if (m_state == State::Zoom) LimitPos();
}

engine::Routine CameraController::MoveRoom() {
  if (UIManager* ui = UIManager::instance())
    ui->ShowCrossFadeEffect(engine::Color::black(), kMoveFadeSeconds, kMoveFadeSeconds);
  // Waits out the fade to black, so the jump and the change of size happen behind it.
  co_await engine::WaitForSeconds{kMoveFadeSeconds};
  if (m_cam) m_cam->orthographicSize = DEFALUT_ORTHOGRAPHIC_SIZE;
  gameObject()->localPosition = GetPosForPoint();
  m_state = State::None;
}

// A ray of length 0 tests just the tapped point. The masks are tried in order and the first hit
// ends the search, so an item lying over an object gets the tap. The touch sound and the system
// message come only when nothing was hit.
void CameraController::ClickTarget(engine::Vector3 clickPos) {
  UIManager* ui = UIManager::instance();
  if (ui) ui->ShowTouchPoint({clickPos.x, clickPos.y});
  if (m_cam) {
    for (const int mask : clickLayerMasks) {
      const engine::Vector3 world = m_cam->ScreenToWorldPoint(clickPos);
      const engine::RaycastHit2D hit =
          engine::Physics2D::Raycast(world.xy(), engine::Vector2{}, 0, mask);
      if (hit) {
        hit.collider->gameObject()->SendMessage("Find", {}, false);
        return;
      }
    }
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlayTouchSound();
  if (ui) ui->ShowSystemMessage();
}

void CameraController::SetDragThreshold() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  const float dpi = engine::Platform::instance().dpi();
  // The cast drops the fraction: 320 dpi gives 62.99, so 62 pixels.
  events->pixelDragThreshold(static_cast<int>(dpi * 0.5f / 2.54f));
}

}  // namespace zelloran
