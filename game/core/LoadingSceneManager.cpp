// The loading screen's sequence: the tip, the background load with held-back activation
// and the eased bar.
#include "game/core/LoadingSceneManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/TextDataManager.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

constexpr char kLoadingScene[] = "LoadingScene";
// The room whose way in and out shows the special tip.
constexpr int kSpecialTipRoom = 8;
// Background loads stop here until their activation is allowed.
constexpr float kHeldProgress = 0.9f;
constexpr char kStageSelectScene[] = "StageSelectScene";
constexpr char kTitleScene[] = "TitleScene";
constexpr float kFailedMessageSeconds = 2.5f;

}  // namespace

void LoadingSceneManager::LoadScene(const std::string& sceneName, bool b_wantLoading) {
  // A save that could not be written is tried again on every change of screen.
  XmlManager::RetryFailedWritesOfRunningStore();
  nextScene = sceneName;
  engine::SceneManager::LoadScene(b_wantLoading ? kLoadingScene : sceneName);
}

const std::string& LoadingSceneManager::GetCurrentSceneName() {
  return engine::SceneManager::activeSceneName();
}

void LoadingSceneManager::Start() { StartCoroutine(LoadScene()); }

engine::Routine LoadingSceneManager::LoadScene() {
  const TextDataManager& texts = TextDataManager::instance();
  const std::string tip = GameController::curRoom() == kSpecialTipRoom
                              ? texts.GetSpecialTipMessage()
                              : texts.GetTipMessage();
  if (tip_text) tip_text->text(tip);
  co_await engine::NextFrame{};

  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(nextScene);
  op->allowSceneActivation = false;
  float timer = 0;
  while (true) {
    co_await engine::NextFrame{};
    timer += engine::Time::deltaTime();
    const float p = op->progress();
    const float f = progressBar ? progressBar->fillAmount : 0;
    float fill;
    if (p >= kHeldProgress) {
      fill = engine::Mathf::Lerp(f, 1, timer);
      if (fill == 1) op->allowSceneActivation = true;
    } else {
      fill = engine::Mathf::Lerp(f, p, timer);
      if (fill >= p) timer = 0;
    }
    if (progressBar) progressBar->fillAmount = fill;
    if (op->failed()) break;
    if (op->isDone()) co_return;
  }
  // The scene could not be built (a missing picture, a broken file): say so in the player's
  // language and go back, to the stage select or, when that was what failed, the title.
  const std::string failed = nextScene;
  if (tip_text) tip_text->text(texts.GetFrontEndMessage("LoadFailed").GetMessage());
  co_await engine::WaitForSecondsRealtime{kFailedMessageSeconds};
  if (failed == kTitleScene) co_return;  // nowhere further back to go
  nextScene = failed == kStageSelectScene ? kTitleScene : kStageSelectScene;
  if (progressBar) progressBar->fillAmount = 0;
  StartCoroutine(LoadScene());
}

}  // namespace zelloran
