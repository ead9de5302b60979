// Scene-file fields and probes of the progress subsystem.
#include "game/progress/ProgressComponents.h"

#include <fmt/format.h>

#include "engine/automation/Driver.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FindInActiveScene.h"
#include "game/progress/HintMangager.h"
#include "game/progress/QuestManager.h"
#include "game/progress/Tutorial.h"
#include "game/progress/UI_Hint.h"
#include "game/progress/UI_Quest.h"
#include "game/room/RoomUIComponents.h"
#include "game/room/UI_AskPopup.h"

namespace zelloran {
// Connects the progress screens to the engine from two sides. Component registration gives the
// registry a reader for each of four component types, which copies scene-file fields into the
// component's members. Probe registration gives the driver functions that turn live state into
// short strings. The quoted keys are the contract with scene files and scripts, so renaming a
// member is free but renaming a key is not. The probes load neither hints nor quests and report
// what the managers hold when asked.
void RegisterProgressComponents(engine::ComponentRegistry& registry) {
  registry.add<UI_Hint>([](UI_Hint& h, engine::FieldReader& f) {
    // The fields shared by the UI panels are read by ReadUIFields, and only the panel's own follow
    // here.
    ReadUIFields(h, f);
    f.ref("film_text", h.film_text);
    f.ref("openHint_panel", h.openHint_panel);
    f.ref("openAllHintFilmCount_text", h.openAllHintFilmCount_text);
    f.refs("hint_objs", h.hint_objs);
    f.ref("hint_pages", h.hint_pages);
    f.ref("hint_prev_button_obj", h.hint_prev_button_obj);
    f.ref("hint_next_button_obj", h.hint_next_button_obj);
    f.refs("hint_button_images", h.hint_button_images);
    // The has() checks leave a member at its current value when the scene file omits the field,
    // instead of overwriting it.
    if (f.has("hint_inactive_sprite")) h.hint_inactive_sprite = f.sprite("hint_inactive_sprite");
    if (f.has("hint_active_lock_sprite"))
      h.hint_active_lock_sprite = f.sprite("hint_active_lock_sprite");
    if (f.has("hint_open_sprite")) h.hint_open_sprite = f.sprite("hint_open_sprite");
    if (f.has("hint_selected_sprite")) h.hint_selected_sprite = f.sprite("hint_selected_sprite");
    if (f.has("hint_number_inactive_sprites"))
      h.hint_number_inactive_sprites = f.sprites("hint_number_inactive_sprites");
    if (f.has("hint_number_active_sprites"))
      h.hint_number_active_sprites = f.sprites("hint_number_active_sprites");
    f.ref("shop_obj", h.shop_obj);
    f.ref("askPopup", h.askPopup);
    f.ref("guide_text", h.guide_text);
  });
  registry.add<HintScrollRect>(
      [](HintScrollRect& s, engine::FieldReader& f) { f.ref("ui_hint", s.ui_hint); });
  registry.add<UI_Quest>([](UI_Quest& q, engine::FieldReader& f) {
    ReadUIFields(q, f);
    f.refs("quest_obj_trs", q.quest_obj_trs);
    if (f.has("progress_sprite")) q.progress_sprite = f.sprite("progress_sprite");
    if (f.has("clearAble_sprite")) q.clearAble_sprite = f.sprite("clearAble_sprite");
    if (f.has("clear_sprite")) q.clear_sprite = f.sprite("clear_sprite");
    q.getReward_audioClip = f.clip("getReward_audioClip");
  });
  registry.add<Tutorial>([](Tutorial& t, engine::FieldReader& f) {
    f.refs("step_panels", t.step_panels);
    f.refs("follow_objs", t.follow_objs);
    f.ref("quest_panel", t.quest_panel);
    f.ref("room1_title_text", t.room1_title_text);
    f.ref("tutorial_room1_title_text", t.tutorial_room1_title_text);
  });
}

// The probes capture nothing and look up managers and components each time they are asked, so they
// can be registered before a scene exists and keep working after a scene change.
void RegisterProgressProbes(engine::Driver& driver) {
  driver.RegisterProbe("hints", [] {
    std::string states;
    for (const Hint& h : HintMangager::instance().hints) {
      // State names are never empty, so an empty string means the first entry and gets no comma:
      // "open,active_lock,inactive". An empty chain gives an empty string.
      if (!states.empty()) states += ',';
      states += HintStateName(h.state);
    }
    return states;
  });
  driver.RegisterProbe("hint", [] {
    const auto* panel = FindInActiveScene<UI_Hint>();
    // Get returns null for a selected number outside the chain, so no panel, no selection and a
    // hint that is not open all end in "none".
    const Hint* h = panel ? HintMangager::instance().Get(panel->selectedHintNumber) : nullptr;
    if (!h || !h->IsState(HintState::open)) return std::string("none");
    return fmt::format("{} {}", h->number, h->curPage);
  });
  driver.RegisterProbe("quests", [] {
    const QuestManager& quests = QuestManager::instance();
    std::string states;
    for (int i = 0; i < quests.questCount(); ++i) {
      if (!states.empty()) states += ',';
      // The entries follow quest index from 0, and a quest that is neither clear nor clearAble is
      // reported as "progress".
      states += quests.IsClearQuest(i)       ? "clear"
                : quests.IsClearAbleQuest(i) ? "clearAble"
                                             : "progress";
    }
    return states;
  });
  driver.RegisterProbe("tutorial", [] {
    const auto* tutorial = FindInActiveScene<Tutorial>();
    // Step 0 counts as no step shown, the same as a missing or inactive tutorial.
    if (!tutorial || !tutorial->gameObject()->activeInHierarchy() || tutorial->curStep() == 0)
      return std::string("none");
    return std::to_string(tutorial->curStep());
  });
}

}  // namespace zelloran
