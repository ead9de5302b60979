// The hub of a room's on-screen interface: it holds the room's panels and effects (all
// set in the scene data) and forwards show requests to them, so that no other room code
// holds those references. Showing a panel means activating its object; the panel's own
// class does the rest (pop-in, the list of shown panels).
//
// The in-room buttons reach the hub by message name: "ClickInventoryButton",
// "ClickHintButton", "ClickPauseButton", "ClickInternalAd" and "CloseInternalAd".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
struct Sprite;
}

namespace zelloran {

class Effect_Clear;
class Effect_CrossFade;
class Effect_Stage;
class SystemMessage;
class TouchPoint;
class UI_AcquireItem;

class UIManager : public engine::Component {
 public:
  ENGINE_COMPONENT(UIManager)

  UIManager();

  // The hub of the current room scene; looked up in the active scene when none is
  // registered. Null outside room scenes.
  static UIManager* instance();

  Effect_Stage* effect_stage = nullptr;
  // The inventory, hint and pause buttons; shown only while the room is in play.
  std::vector<engine::GameObject*> button_objs;
  engine::GameObject* story_panel = nullptr;
  engine::GameObject* inventory_panel = nullptr;
  engine::GameObject* hint_panel = nullptr;
  engine::GameObject* pause_panel = nullptr;
  TouchPoint* touchPoint = nullptr;
  SystemMessage* systemMessage = nullptr;
  Effect_CrossFade* effect_crossFade = nullptr;
  Effect_Clear* effect_clear = nullptr;
  // The end panel after the last room.
  engine::GameObject* internalAd_panel = nullptr;
  UI_AcquireItem* ui_acquireItem = nullptr;

  void ClickInventoryButton();
  void ClickHintButton();
  void ClickPauseButton();
  void ShowStageEffect();
  void ShowStoryPanel();
  void ActiveButtonPanel(bool b_active);
  void ShowTouchPoint(engine::Vector2 pos);
  void RegistAcquireItemBuffer(const engine::Sprite* itemSprite);
  void ShowCrossFadeEffect(engine::Color color, float fadeOutTime, float fadeInTime);
  void ShowSystemMessage();
  void ShowSystemMessage(const std::string& text);
  void CloseSystemMessage();
  void ShowClearPanel();
  void ShowInternalAd();
  // Opens the app-listing page (the setting "InternalAdURL") in the browser.
  void ClickInternalAd();
  void CloseInternalAd();

  void Awake() override;
  void OnDestroy() override;

 private:
  static UIManager* _instance;
};

}  // namespace zelloran
