// Scene-file fields of the game core's components, its probes and its start-up steps.
#include "game/core/CoreComponents.h"

#include <charconv>
#include <string_view>

#include "engine/automation/Driver.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Language.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/LocalizedText.h"
#include "game/core/UIManager.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/items/UI_AcquireItem.h"
#include "game/room/Effect_Clear.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/Effect_Stage.h"
#include "game/room/RoomUIComponents.h"
#include "game/room/SystemMessage.h"
#include "game/room/TouchPoint.h"
#include "game/room/UI.h"
#include "game/room/UI_View_Managaer.h"
#include "game/screens/UI_Placeholder.h"

namespace zelloran {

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
  registry.add<UI_Placeholder>([](UI_Placeholder& p, engine::FieldReader& f) {
    ReadUIFields(p, f);
    p.label = f.str("label");
  });
  registry.add<LocalizedText>([](LocalizedText& t, engine::FieldReader& f) {
    for (int i = 0; i < kLanguageCount; ++i) {
      const auto language = static_cast<Language>(i);
      t.message.Set(language, f.str(LanguageName(language)));
    }
  });
  registry.add<TableText>([](TableText& t, engine::FieldReader& f) { t.key = f.str("key"); });
}

void RegisterCoreProbes(engine::Driver& driver) {
  driver.RegisterProbe("game-state", [] {
    const GameController* controller = GameController::instance();
    return controller ? std::string(GameStateName(controller->gameState())) : "none";
  });
  driver.RegisterProbe("cur-room", [] { return std::to_string(GameController::curRoom()); });
  driver.RegisterProbe("films", [] { return std::to_string(UserData::GetFilmCount()); });
  driver.RegisterProbe("panels", [] {
    std::string names;
    for (const UI* ui : UI_View_Managaer::list()) {
      if (!names.empty()) names += ',';
      names += ui->className();
    }
    return names;
  });
  driver.RegisterProbe("language", [] { return std::string(LanguageName(UserData::language())); });
}

void LoadPlayerDataAsTitleWould() {
  XmlManager::instance();
  UserData::LoadData();
}

void EnterRoomAsCardWould(const std::string& sceneName) {
  constexpr std::string_view kPrefix = "Room_0";
  if (sceneName.size() != kPrefix.size() + 2 || !sceneName.starts_with(kPrefix)) return;
  int room = 0;
  const char* first = sceneName.data() + kPrefix.size();
  const char* last = sceneName.data() + sceneName.size();
  const auto [end, err] = std::from_chars(first, last, room);
  if (err != std::errc() || end != last || room < 1 || room > 13) return;
  GameController::curRoom(room);
}

}  // namespace zelloran
