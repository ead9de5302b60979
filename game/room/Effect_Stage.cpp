// The opening sequence. Each ramp adds the frame time first, then sets its value.
#include "game/room/Effect_Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/core/TextDataManager.h"

namespace zelloran {
namespace {

constexpr float kTitleSeconds = 1.0f;
constexpr float kPauseSeconds = 0.4f;
constexpr float kCameraSeconds = 0.8f;
constexpr float kFilmSeconds = 1.0f;
constexpr float kWideSize = 6.4f;
constexpr float kNormalSize = 5.4f;
// A start so far off the picture that the view there would be closer than a zoomed one
// glides from the point's centre instead.
constexpr float kSmallestWideSize = kNormalSize / 1.6f;
constexpr char kFirstPointArt[] = "Background";

}  // namespace

void Effect_Stage::Awake() {
  if (!stage_title_canvasGroup) return;
  if (engine::GameObject* first = stage_title_canvasGroup->gameObject()->child(0))
    title_text = first->GetComponent<engine::Text>();
  if (title_text)
    title_text->text(TextDataManager::instance().GetSceneTitleMessage(GameController::curRoom()));
  // Starts the title hidden, so that ShowTitle() can bring it up from 0.
  stage_title_canvasGroup->alpha = 0;
}

void Effect_Stage::ShowEffect() { StartCoroutine(Effect()); }

engine::Rect Effect_Stage::FirstPointArt(const engine::Camera& camera) const {
  const engine::GameObject* eye = camera.gameObject();
  const engine::GameObject* space = eye->parent();
  const GameController* controller = GameController::instance();
  const engine::GameObject* art =
      controller ? controller->gameObject()->Find(kFirstPointArt) : nullptr;
  const engine::SpriteRenderer* picture =
      art ? art->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!space || !picture || !picture->sprite) {
    // Without a picture to measure, the overview of the first point is what the room shows.
    const float h = kNormalSize, w = kNormalSize * GameController::WORK_ASPECT;
    return {-w, -h, 2 * w, 2 * h};
  }
  const engine::Rect local = picture->localRect();
  const engine::Vector3 a =
      space->InverseTransformPoint(art->TransformPoint({local.xMin(), local.yMin(), 0}));
  const engine::Vector3 b =
      space->InverseTransformPoint(art->TransformPoint({local.xMax(), local.yMax(), 0}));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

float Effect_Stage::WideSizeAt(const engine::Camera& camera, engine::Vector2 eye) const {
  const engine::Rect art = FirstPointArt(camera);
  // The view's half width in the parent's units: the parent is stretched across to the
  // screen, the view with it.
  const engine::GameObject* space = camera.gameObject()->parent();
  const engine::Vector3 scale = space ? space->lossyScale() : engine::Vector3{1, 1, 1};
  const float across = scale.y != 0 ? camera.aspect() * scale.y / scale.x : camera.aspect();
  const engine::Vector2 c = art.center();
  const float roomX = art.width * 0.5f - std::fabs(eye.x - c.x);
  const float roomY = art.height * 0.5f - std::fabs(eye.y - c.y);
  const float size = std::min({kWideSize, roomX / across, roomY});
  return size > 0 ? size : 0;
}

void Effect_Stage::FrameOpeningView() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::GameObject* eye = camera->gameObject();
  // Gliding towards the centre only gives the view more picture around it, so the size
  // that fits at the start fits all the way in.
  m_wideSize = WideSizeAt(*camera, eye->localPosition.xy());
  if (m_wideSize < kSmallestWideSize) {
    eye->localPosition = {0, 0, eye->localPosition.z};
    m_wideSize = std::max(WideSizeAt(*camera, {0, 0}), kSmallestWideSize);
  }
  camera->orthographicSize = m_wideSize;
}

engine::Routine Effect_Stage::Effect() {
  FrameOpeningView();
  co_await ShowTitle();
  co_await engine::WaitForSeconds{kPauseSeconds};
  co_await MoveCamera();
  co_await ZoomInFilm();
  if (GameController* controller = GameController::instance())
    controller->ChangeGameState(GameState::Story);
  gameObject()->SetActive(false);
}

engine::Routine Effect_Stage::ShowTitle() {
  float elapsedTime = 0;
  while (elapsedTime < kTitleSeconds) {
    elapsedTime += engine::Time::deltaTime();
    if (stage_title_canvasGroup)
      stage_title_canvasGroup->alpha = engine::Mathf::Clamp01(elapsedTime / kTitleSeconds);
    co_await engine::NextFrame{};
  }
}

engine::Routine Effect_Stage::MoveCamera() {
  engine::Camera* camera = engine::Camera::main();
  engine::GameObject* eye = camera ? camera->gameObject() : nullptr;
  // Read once before the loop; reading it in each frame would turn the even glide into one that
  // slows down.
  const engine::Vector3 from = eye ? eye->localPosition : engine::Vector3{};
  const engine::Vector3 to{0, 0, eye ? eye->position().z : 0};
  float elapsedTime = 0;
  while (elapsedTime < kCameraSeconds) {
    elapsedTime += engine::Time::deltaTime();
    if (eye) eye->localPosition = engine::Vector3::Lerp(from, to, elapsedTime / kCameraSeconds);
    co_await engine::NextFrame{};
  }
}

engine::Routine Effect_Stage::ZoomInFilm() {
  engine::Camera* camera = engine::Camera::main();
  const engine::Color white = engine::Color::white();
  const engine::Color clearWhite{1, 1, 1, 0};
  float elapsedTime = 0;
  while (elapsedTime < kFilmSeconds) {
    elapsedTime += engine::Time::deltaTime();
    const float t = engine::Mathf::Clamp01(elapsedTime / kFilmSeconds);
    if (film_bg_image) film_bg_image->color = engine::Color::Lerp(white, clearWhite, t);
    if (camera) camera->orthographicSize = engine::Mathf::Lerp(m_wideSize, kNormalSize, t);
    co_await engine::NextFrame{};
  }
}

}  // namespace zelloran
