// The title's start-up steps, its pulse and its exit effect.
#include "game/screens/TitleSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameController.h"
#include "game/core/LoadingSceneManager.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/UI_AskPopup.h"
#include "game/room/UI_View_Managaer.h"
#include "game/screens/AudioManager.h"
#include "game/screens/ScreenServices.h"

namespace zelloran {
namespace {

constexpr engine::Color kTitleDim{1, 1, 1, 0.75f};

}  // namespace

TitleSceneManager::TitleSceneManager() {
  RegisterMessage("ClickTapToStart", [this] { ClickTapToStart(); });
}

void TitleSceneManager::Awake() {
  // A shipped game runs without informational chatter; warnings and errors stay, so a
  // player's failed save or missing picture still leaves its trace.
  engine::Log::infoEnabled(false);
  engine::Platform::instance().keepScreenOn(true);
  ScreenServices& services = ScreenServices::instance();
  services.InitializeAchievements();
  services.LoginAchievements();
  LoadPlayerDataAsTitleWould();
  if (!cam) cam = gameObject()->GetComponentInChildren<engine::Camera>(true);
  FitToCamera();
}

void TitleSceneManager::FitToCamera() {
  m_fittedAspect = cam ? cam->aspect() : GameController::WORK_ASPECT;
  gameObject()->localScale = {m_fittedAspect / GameController::WORK_ASPECT * kLayoutScale,
                              kLayoutScale, 1};
}

void TitleSceneManager::Update() {
  // The camera is a child of the stretched object: its move into the door keeps its
  // layout units and lands on the same spot after a resize.
  if (cam && cam->aspect() != m_fittedAspect) FitToCamera();
}

void TitleSceneManager::Start() {
  StartCoroutine(TitleSequence());
  StartCoroutine(BackButton());
}

engine::Routine TitleSceneManager::TitleSequence() {
  co_await engine::WaitForSeconds{kWaitSeconds};
  if (!tapToStart_text || m_leaving) co_return;
  engine::GameObject* line = tapToStart_text->gameObject();
  line->SetActive(true);
  const engine::Color c = tapToStart_text->color;
  const engine::Color c0{c.r, c.g, c.b, 0};
  while (line->activeSelf()) {
    const float t =
        engine::Mathf::PingPong(engine::Time::time(), kPulseHalfPeriod) / kPulseHalfPeriod;
    if (title_text_image)
      title_text_image->color = engine::Color::Lerp(engine::Color::white(), kTitleDim, t);
    tapToStart_text->color = engine::Color::Lerp(c0, c, t);
    co_await engine::NextFrame{};
  }
}

void TitleSceneManager::ClickTapToStart() {
  if (!tapToStart_text || !tapToStart_text->gameObject()->activeSelf() || m_leaving) return;
  // A tap while the quit question is up belongs to the question.
  if (UI_View_Managaer::IsShowingUI()) return;
  tapToStart_text->gameObject()->SetActive(false);
  m_leaving = true;
  StartCoroutine(Effect());
}

engine::Routine TitleSceneManager::Effect() {
  co_await ColorLerpEffect(title_text_image, engine::Color::white(), kTitleFadeSeconds);
  if (bg_image && bg_doorOpen_sprite) bg_image->sprite = bg_doorOpen_sprite;
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(openDoor_audioClip);
  if (effect_CrossFade) effect_CrossFade->ShowFadeOut(kFadeOutSeconds);
  co_await MoveCam();
  ScreenServices::instance().InitializeRewardedVideo();
  LoadingSceneManager::LoadScene("StageSelectScene", true);
}

engine::Routine TitleSceneManager::ColorLerpEffect(engine::Image* image, engine::Color fromColor,
                                                   float duration) {
  const engine::Color to{fromColor.r, fromColor.g, fromColor.b, 0};
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    if (image) image->color = engine::Color::Lerp(fromColor, to, elapsed / duration);
    co_await engine::NextFrame{};
  }
}

engine::Routine TitleSceneManager::MoveCam() {
  if (!cam) co_return;
  engine::GameObject* camObject = cam->gameObject();
  const engine::Vector3 from = camObject->localPosition;
  float elapsed = 0;
  while (elapsed < kMoveCamSeconds) {
    elapsed += engine::Time::deltaTime();
    const float t = engine::Mathf::Clamp01(elapsed / kMoveCamSeconds);
    camObject->localPosition = engine::Vector3::Lerp(from, kDoorPosition, t);
    cam->orthographicSize = engine::Mathf::Lerp(kStartSize, kDoorSize, t);
    co_await engine::NextFrame{};
  }
}

engine::Routine TitleSceneManager::BackButton() {
  // The desktop's way out: the back key asks whether to quit, and closes the question.
  while (!m_leaving) {
    if (engine::Input::GetKeyDown(engine::Key::Escape) && askPopup) {
      if (UI_View_Managaer::IsShowingUI())
        UI_View_Managaer::CloseShowingUI();
      else
        askPopup->Show(AskPopupType::quit, nullptr, [] { engine::Platform::instance().quit(); });
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace zelloran
