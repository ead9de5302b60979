// The closing sequence. Each ramp adds the frame time first, then sets its value.
#include "game/room/Effect_Clear.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/RoomId.h"
#include "game/core/UIManager.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

constexpr float kPauseSeconds = 0.4f;
constexpr float kFilmSeconds = 1.0f;
constexpr float kProjectorSeconds = 1.0f;
constexpr float kNormalSize = 5.4f;
constexpr float kWideSize = 6.4f;

}  // namespace

void Effect_Clear::ShowEffect() {
  gameObject()->SetActive(true);
  TakeRoomColour();
  if (AudioManager* audio = AudioManager::instance()) {
    audio->OnBgm(false);
    audio->PlayEffectSound(clearStage_audioClip);
  }
  StartCoroutine(Effect());
}

void Effect_Clear::TakeRoomColour() {
  // The word's outline and shadow are drawn in the room's own darkest colour (its camera's
  // bar colour), so the word sits in each room's palette and reads on pale walls.
  const engine::Camera* camera = engine::Camera::main();
  if (!text || !camera) return;
  engine::Color dark = camera->barColor;
  dark.a = text->color.a;
  text->color = dark;
  for (const auto& child : text->gameObject()->children())
    if (child->name().starts_with("Outline_"))
      if (auto* outline = child->GetComponent<engine::Text>()) {
        dark.a = outline->color.a;
        outline->color = dark;
      }
}

engine::Routine Effect_Clear::Effect() {
  co_await engine::WaitForSeconds{kPauseSeconds};
  if (UIManager* ui = UIManager::instance()) ui->CloseSystemMessage();
  co_await ZoomOutFilm();
  co_await engine::WaitForSeconds{kPauseSeconds};
  if (text) text->gameObject()->SetActive(true);
  co_await engine::WaitForSeconds{kPauseSeconds};
  co_await ShowProjector();
  // The last room ends with the end panel instead of leaving at once.
  if (GameController::curRoom() == RoomId::kLast) {
    if (UIManager* ui = UIManager::instance()) ui->ShowInternalAd();
  } else if (GameController* controller = GameController::instance()) {
    controller->ChangeGameState(GameState::Exit);
  }
}

engine::Routine Effect_Clear::ZoomOutFilm() {
  engine::Camera* camera = engine::Camera::main();
  const engine::Color clearWhite{1, 1, 1, 0};
  const engine::Color white = engine::Color::white();
  float elapsedTime = 0;
  while (elapsedTime < kFilmSeconds) {
    elapsedTime += engine::Time::deltaTime();
    // The last frame usually overshoots the second; the clamp makes the ramp end on exactly 6.4
    // and full white. Halfway, the size is 5.9.
    const float t = engine::Mathf::Clamp01(elapsedTime / kFilmSeconds);
    if (film_image) film_image->color = engine::Color::Lerp(clearWhite, white, t);
    if (camera) camera->orthographicSize = engine::Mathf::Lerp(kNormalSize, kWideSize, t);
    co_await engine::NextFrame{};
  }
}

// Runs until the elapsed time reaches the full second, so the last pass works with a ratio of 1 or
// slightly more.
engine::Routine Effect_Clear::ShowProjector() {
  float elapsedTime = 0;
  while (elapsedTime < kProjectorSeconds) {
    elapsedTime += engine::Time::deltaTime();
    if (projectorBg_canvasGroup)
      projectorBg_canvasGroup->alpha = engine::Mathf::Lerp(0, 1, elapsedTime / kProjectorSeconds);
    co_await engine::NextFrame{};
  }
}

}  // namespace zelloran
