// Scene-file fields of the game core's components, its probes and its start-up steps.
#include "game/core/CoreComponents.h"

#include <optional>

#include "engine/automation/Driver.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Language.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/LocalizedText.h"
#include "game/core/RoomId.h"
#include "game/core/UIManager.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/items/UI_AcquireItem.h"
#include "game/room/Effect_Clear.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/Effect_Stage.h"
#include "game/room/SystemMessage.h"
#include "game/room/TouchPoint.h"
#include "game/room/UI.h"
#include "game/room/UI_View_Managaer.h"

namespace zelloran {

// Ties the game core to the engine: field readers fill components from scene data, probes answer
// automation scripts with text, and two start-up steps set static state for a run that skips the
// title. The readers link objects by field name, so each string must match the scene files. The
// probes look at the controller, player data and panel list when called, so an answer holds for
// that moment only. The room number must be set before its scene loads, because the controller
// reads it in Awake.
void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  registry.add<GameController>([](GameController& c, engine::FieldReader& f) {
    f.ref("cameraController", c.cameraController);
    f.ref("tutorial", c.tutorial);
  });
  registry.add<UIManager>([](UIManager& m, engine::FieldReader& f) {
    f.ref("effect_stage", m.effect_stage);
    f.refs("button_objs", m.button_objs);
    f.ref("story_panel", m.story_panel);
    f.ref("inventory_panel", m.inventory_panel);
    f.ref("hint_panel", m.hint_panel);
    f.ref("pause_panel", m.pause_panel);
    f.ref("touchPoint", m.touchPoint);
    f.ref("systemMessage", m.systemMessage);
    f.ref("effect_crossFade", m.effect_crossFade);
    f.ref("effect_clear", m.effect_clear);
    f.ref("internalAd_panel", m.internalAd_panel);
    f.ref("ui_acquireItem", m.ui_acquireItem);
  });
  registry.add<LoadingSceneManager>([](LoadingSceneManager& l, engine::FieldReader& f) {
    f.ref("tip_text", l.tip_text);
    f.ref("progressBar", l.progressBar);
  });
  registry.add<LocalizedText>([](LocalizedText& t, engine::FieldReader& f) {
    // Each language's name is also its field name in the scene: i = 1 reads "English" into
    // message.english.
    for (int i = 0; i < kLanguageCount; ++i) {
      const auto language = static_cast<Language>(i);
      t.message.Set(language, f.str(LanguageName(language)));
    }
  });
  registry.add<TableText>([](TableText& t, engine::FieldReader& f) { t.key = f.str("key"); });
}

void RegisterCoreProbes(engine::Driver& driver) {
  driver.RegisterProbe("game-state", [] {
    // The lookup gives null when the active scene has no controller, and the answer is then
    // "none".
    const GameController* controller = GameController::instance();
    return controller ? std::string(GameStateName(controller->gameState())) : "none";
  });
  driver.RegisterProbe("cur-room", [] { return std::to_string(GameController::curRoom()); });
  driver.RegisterProbe("films", [] { return std::to_string(UserData::GetFilmCount()); });
  driver.RegisterProbe("panels", [] {
    std::string names;
    // Joins class names with commas and no trailing one, as in "A,B"; with no panel listed the
    // answer is empty.
    for (const UI* ui : UI_View_Managaer::list()) {
      if (!names.empty()) names += ',';
      names += ui->className();
    }
    return names;
  });
  driver.RegisterProbe("language", [] { return std::string(LanguageName(UserData::language())); });
}

void LoadPlayerDataAsTitleWould() {
  // Called only for its effect: the store has to be open before LoadData reads from it.
  XmlManager::instance();
  UserData::LoadData();
}

void EnterRoomAsCardWould(const std::string& sceneName) {
  // GameController::ActionInit picks the starting items by this number, so setting it after room 5
  // has loaded would leave out the lighter and candle.
  if (const std::optional<RoomId> room = RoomId::FromSceneName(sceneName))
    GameController::curRoom(room->number());
}

}  // namespace zelloran
