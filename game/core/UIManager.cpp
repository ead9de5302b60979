// The room's UI hub: forwards to the panels and effects set in the scene data.
#include "game/core/UIManager.h"

#include "engine/assets/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/RoomServices.h"
#include "game/room/Effect_Clear.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/Effect_Stage.h"
#include "game/room/SystemMessage.h"
#include "game/room/TouchPoint.h"
#include "game/screens/AudioManager.h"
#include "game/screens/OutsideLinks.h"

namespace zelloran {
namespace {

// Turns button messages and calls from room code into shown panels, effects and state changes. The
// hub registers its buttons' messages in the constructor, and other code reaches it through
// instance(), whose pointer Awake sets and OnDestroy clears. Each panel and effect reference may
// be left unset in the scene, and a request for it is then dropped without a log line.
constexpr char kAppListingSetting[] = "InternalAdURL";

void Show(engine::GameObject* panel) {
  if (panel) panel->SetActive(true);
}

void PlayUIClickSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUIClickSound();
}

}  // namespace

UIManager* UIManager::_instance = nullptr;

UIManager::UIManager() {
  RegisterMessage("ClickInventoryButton", [this] { ClickInventoryButton(); });
  RegisterMessage("ClickHintButton", [this] { ClickHintButton(); });
  RegisterMessage("ClickPauseButton", [this] { ClickPauseButton(); });
  RegisterMessage("ClickInternalAd", [this] { ClickInternalAd(); });
  RegisterMessage("CloseInternalAd", [this] { CloseInternalAd(); });
}

// A hub can be asked for before its own Awake has run, so an empty pointer leads to a search of
// the active scene. A failed search leaves the pointer null, and the next call searches again.
// Without an engine there is no scene to ask, hence the early exit.
UIManager* UIManager::instance() {
  if (_instance) return _instance;
  if (!engine::Engine::exists()) return nullptr;
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  _instance = scene ? scene->FindObjectOfType<UIManager>() : nullptr;
  return _instance;
}

void UIManager::Awake() { _instance = this; }

void UIManager::OnDestroy() {
  // Another hub may have registered itself before this one is destroyed; its pointer must then
  // stay.
  if (_instance == this) _instance = nullptr;
}

void UIManager::ClickInventoryButton() {
  Show(inventory_panel);
  PlayUIClickSound();
}

void UIManager::ClickHintButton() {
  Show(hint_panel);
  PlayUIClickSound();
}

void UIManager::ClickPauseButton() {
  Show(pause_panel);
  PlayUIClickSound();
}

void UIManager::ShowStageEffect() {
  if (effect_stage) effect_stage->ShowEffect();
}

void UIManager::ShowStoryPanel() { Show(story_panel); }

void UIManager::ActiveButtonPanel(bool b_active) {
  for (engine::GameObject* button : button_objs)
    if (button) button->SetActive(b_active);
}

void UIManager::ShowTouchPoint(engine::Vector2 pos) {
  if (touchPoint) touchPoint->Show(pos);
}

// Goes through the room services so that installed ones can take the picture; the defaults come
// back to the registered hub's ui_acquireItem by way of instance().
void UIManager::RegistAcquireItemBuffer(const engine::Sprite* itemSprite) {
  RoomServices::instance().RegistItemSprite(itemSprite);
}

void UIManager::ShowCrossFadeEffect(engine::Color color, float fadeOutTime, float fadeInTime) {
  if (effect_crossFade) effect_crossFade->ShowCrossFade(color, fadeOutTime, fadeInTime);
}

void UIManager::ShowSystemMessage() {
  if (systemMessage) systemMessage->Show();
}

void UIManager::ShowSystemMessage(const std::string& text) {
  if (systemMessage) systemMessage->Show(text);
}

void UIManager::CloseSystemMessage() {
  if (systemMessage) systemMessage->Close();
}

void UIManager::ShowClearPanel() {
  if (effect_clear) effect_clear->ShowEffect();
}

void UIManager::ShowInternalAd() { Show(internalAd_panel); }

void UIManager::ClickInternalAd() { OpenSettingURL(kAppListingSetting); }

// Closing the end panel leaves the room: the change to Exit is all that happens here, and the
// panel itself is not deactivated.
void UIManager::CloseInternalAd() {
  if (GameController* controller = GameController::instance())
    controller->ChangeGameState(GameState::Exit);
}

}  // namespace zelloran
