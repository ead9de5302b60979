// The opening sequence. Each ramp adds the frame time first, then sets its value.
#include "game/room/Effect_Stage.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/core/GameController.h"
#include "game/core/TextDataManager.h"

namespace zelloran {
namespace {

// Plays the opening of a room as one chain of coroutines: title, pause, camera glide, film fade,
// then the change to the story. Awake() prepares the title invisibly, so it has to run before the
// first ramp. A missing target leaves its ramp without effect but still takes up its time.
constexpr float kTitleSeconds = 1.0f;
constexpr float kPauseSeconds = 0.4f;
constexpr float kCameraSeconds = 0.8f;
constexpr float kFilmSeconds = 1.0f;
constexpr float kWideSize = 6.4f;
constexpr float kNormalSize = 5.4f;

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

// The steps take 1.0 + 0.4 + 0.8 + 1.0 = 3.2 s. The state changes before the object is switched
// off, because this coroutine runs on that same object.
engine::Routine Effect_Stage::Effect() {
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

// Mirrors the closing: the view narrows from 6.4 to 5.4 while the film frame turns transparent. A
// quarter of the way in, the size is 6.15.
engine::Routine Effect_Stage::ZoomInFilm() {
  engine::Camera* camera = engine::Camera::main();
  const engine::Color white = engine::Color::white();
  const engine::Color clearWhite{1, 1, 1, 0};
  float elapsedTime = 0;
  while (elapsedTime < kFilmSeconds) {
    elapsedTime += engine::Time::deltaTime();
    // Holds the overshoot of the last frame at 1, so the view ends on exactly 5.4, the size the
    // room camera uses for its overview.
    const float t = engine::Mathf::Clamp01(elapsedTime / kFilmSeconds);
    if (film_bg_image) film_bg_image->color = engine::Color::Lerp(white, clearWhite, t);
    if (camera) camera->orthographicSize = engine::Mathf::Lerp(kWideSize, kNormalSize, t);
    co_await engine::NextFrame{};
  }
}

}  // namespace zelloran
