// Scene-file fields and probes of the front-end screens.
#include "game/screens/ScreenComponents.h"

#include <fmt/format.h>

#include "engine/automation/Driver.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FindInActiveScene.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/RoomUIComponents.h"
#include "game/room/UI_AskPopup.h"
#include "game/screens/OutsideLinks.h"
#include "game/screens/Room.h"
#include "game/screens/StageScrollRect.h"
#include "game/screens/StageSelectSceneManager.h"
#include "game/screens/TitleSceneManager.h"
#include "game/screens/UI_InternalAd.h"
#include "game/screens/UI_Placeholder.h"
#include "game/screens/UI_Setting.h"

namespace zelloran {
namespace {

// Connects the front-end screens to the scene loader and the automation driver. One function gives
// the component registry a reader callback for each screen type; a callback copies named fields of
// a scene entry into the component's public members, and reads most sprites only when the scene
// names them. The other registers named probes, which look up the live component in the active
// scene each time they are asked and answer in text, so they keep no pointer between questions.
// The helper here serves the members that hold a fixed number of sprites.
template <size_t N>
void ReadSprites(engine::FieldReader& f, std::string_view name,
                 std::array<const engine::Sprite*, N>& out) {
  // An absent field leaves the array as the component initialised it, so a scene may leave out the
  // whole set but not part of it.
  if (!f.has(name)) return;
  const std::vector<const engine::Sprite*> sprites = f.sprites(name);
  // The count must match exactly. With N = 2, a list of three sprites is reported through fail and
  // out keeps its old contents; without this test the copy below could run past the end of the
  // array.
  if (sprites.size() != N) {
    f.fail(fmt::format("{} needs {} sprites, found {}", name, N, sprites.size()));
    return;
  }
  std::copy(sprites.begin(), sprites.end(), out.begin());
}

}  // namespace

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
  registry.add<TitleSceneManager>([](TitleSceneManager& t, engine::FieldReader& f) {
    f.ref("bg_image", t.bg_image);
    if (f.has("bg_doorOpen_sprite")) t.bg_doorOpen_sprite = f.sprite("bg_doorOpen_sprite");
    f.ref("title_text_image", t.title_text_image);
    f.ref("cam", t.cam);
    f.ref("tapToStart_text", t.tapToStart_text);
    f.ref("effect_CrossFade", t.effect_CrossFade);
    t.openDoor_audioClip = f.clip("openDoor_audioClip");
    f.ref("askPopup", t.askPopup);
  });
  registry.add<StageSelectSceneManager>([](StageSelectSceneManager& s, engine::FieldReader& f) {
    f.ref("film_text", s.film_text);
    f.ref("stages_scrollRect", s.stages_scrollRect);
    // The size is checked here because rooms is a vector and sets no length of its own. Position
    // carries meaning: the entry at index i becomes the card of room i + 1. A scene without the
    // field skips the check.
    if (f.has("rooms") && f.list("rooms").size() != StageSelectSceneManager::kRoomCount)
      f.fail(fmt::format("rooms needs {} cards", StageSelectSceneManager::kRoomCount));
    f.refs("rooms", s.rooms);
    f.ref("shop", s.shop);
    f.ref("tutoriall", s.tutoriall);
    f.ref("quest_button_image", s.quest_button_image);
    ReadSprites(f, "quest_button_sprites", s.quest_button_sprites);
    f.ref("ui_quest", s.ui_quest);
    f.ref("option_panel", s.option_panel);
    f.ref("askPopup", s.askPopup);
    f.ref("achievements_panel", s.achievements_panel);
  });
  registry.add<StageScrollRect>([](StageScrollRect& s, engine::FieldReader& f) {
    f.ref("content", s.content);
    f.ref("viewport", s.viewport);
    // Axes and movement type are set in code, not read from the scene. The row moves sideways
    // only, and its snap moves go past the target card by kOvershoot, even at the two ends.
    s.horizontal = true;
    s.vertical = false;
    s.movementType = engine::ScrollRect::MovementType::Unrestricted;
    f.ref("stageSelectSceneManager", s.stageSelectSceneManager);
    s.drag_audioClip = f.clip("drag_audioClip");
  });
  registry.add<Room>([](Room& r, engine::FieldReader& f) {
    if (f.has("unlock_sprite")) r.unlock_sprite = f.sprite("unlock_sprite");
    r.unlockEffect_sound = f.clip("unlockEffect_sound");
    r.openRoom_sound = f.clip("openRoom_sound");
    r.clear_sound = f.clip("clear_sound");
  });
  registry.add<UI_Setting>([](UI_Setting& u, engine::FieldReader& f) {
    ReadUIFields(u, f);
    f.ref("bgm_button_image", u.bgm_button_image);
    if (f.has("bgm_on_sprite")) u.bgm_on_sprite = f.sprite("bgm_on_sprite");
    if (f.has("bgm_off_sprite")) u.bgm_off_sprite = f.sprite("bgm_off_sprite");
    f.ref("effect_button_image", u.effect_button_image);
    if (f.has("effect_on_sprite")) u.effect_on_sprite = f.sprite("effect_on_sprite");
    if (f.has("effect_off_sprite")) u.effect_off_sprite = f.sprite("effect_off_sprite");
    f.ref("language_button_image", u.language_button_image);
    ReadSprites(f, "language_sprites", u.language_sprites);
    f.ref("language_text", u.language_text);
    f.ref("credit_panel", u.credit_panel);
    f.ref("privacyPolicy_button_image", u.privacyPolicy_button_image);
    f.ref("moreGame_button_image", u.moreGame_button_image);
    f.ref("facebook_button_image", u.facebook_button_image);
    f.ref("mail_button_image", u.mail_button_image);
    ReadSprites(f, "link_korea_sprites", u.link_korea_sprites);
    ReadSprites(f, "link_english_sprites", u.link_english_sprites);
    f.ref("askPopup", u.askPopup);
  });
  // No fields beyond the shared ones are read for this type, so ReadUIFields is registered
  // directly. UI_Setting and UI_Placeholder call the same function first and then read their own.
  registry.add<UI_InternalAd>(ReadUIFields);
  registry.add<UI_Placeholder>([](UI_Placeholder& p, engine::FieldReader& f) {
    ReadUIFields(p, f);
    p.label = f.str("label");
  });
}

// The probes about a screen answer "none" when its component is not in the active scene;
// "time-scale" and "last-url" do not depend on a screen.
void RegisterScreenProbes(engine::Driver& driver) {
  driver.RegisterProbe("stage-state", [] {
    const auto* stage = FindInActiveScene<StageSelectSceneManager>();
    if (!stage) return std::string("none");
    return std::string(stage->IsStateNone() ? "None" : "Effect");
  });
  driver.RegisterProbe("show-room", [] {
    // The row counts from 0 and the answer from 1, so point 4 is reported as 5. During a snap move
    // the old card is reported until the first leg has ended, because Drag changes the point only
    // then.
    const auto* row = FindInActiveScene<StageScrollRect>();
    return row ? std::to_string(row->cur_scrollRectPoint + 1) : std::string("none");
  });
  driver.RegisterProbe("cards", [] {
    const auto* stage = FindInActiveScene<StageSelectSceneManager>();
    if (!stage) return std::string("none");
    std::string states;
    for (const Room* room : stage->rooms) {
      if (!states.empty()) states += ',';
      // A card that is not set still takes a place, as "?", so the third entry is room 3 even when
      // the second card is null.
      states += room ? std::string(Room::StateName(room->state())) : "?";
    }
    return states;
  });
  // The g format drops trailing zeros: a scale of 1.0 reads "1" and a half reads "0.5".
  driver.RegisterProbe("time-scale", [] { return fmt::format("{:g}", engine::Time::timeScale()); });
  driver.RegisterProbe("last-url", [] { return LastOpenedURL(); });
  driver.RegisterProbe("title", [] {
    const auto* title = FindInActiveScene<TitleSceneManager>();
    if (!title) return std::string("none");
    // This has to be asked before the pulse test. The tap hides the start line as the exit begins,
    // so the line's state alone would then read as "waiting".
    if (title->leaving()) return std::string("leaving");
    const bool pulsing =
        title->tapToStart_text && title->tapToStart_text->gameObject()->activeSelf();
    return std::string(pulsing ? "pulsing" : "waiting");
  });
}

}  // namespace zelloran
