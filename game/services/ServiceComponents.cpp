// Scene-file fields, probes and hooks of the services.
#include "game/services/ServiceComponents.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/automation/Driver.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FindInActiveScene.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/room/RoomUIComponents.h"
#include "game/room/UI_AskPopup.h"
#include "game/screens/StageSelectSceneManager.h"
#include "game/services/AdManager.h"
#include "game/services/FakePermissions.h"
#include "game/services/GPGSManager.h"
#include "game/services/NotSavedBanner.h"
#include "game/services/ReelPlayer.h"
#include "game/services/Shop.h"
#include "game/services/UI_Achievements.h"

namespace zelloran {
// Connects the services to the engine: scene-file field names are bound to component members,
// films spent are passed on to the achievements, and named probes give a script text to read.
// Registration only stores the functions. The probes look up their component or service again at
// each question, so they hold no pointer that a scene change could leave dangling.
void RegisterServiceComponents(engine::ComponentRegistry& registry) {
  registry.add<Shop>([](Shop& s, engine::FieldReader& f) {
    ReadUIFields(s, f);
    f.ref("film_text", s.film_text);
    f.ref("film_ad_cooltime_image", s.film_ad_cooltime_image);
    f.ref("film_ad_cooltime_text", s.film_ad_cooltime_text);
    f.ref("offer_text", s.offer_text);
    f.ref("message_text", s.message_text);
    f.ref("askPopup", s.askPopup);
    f.ref("manager", s.manager);
  });
  registry.add<ReelPlayer>([](ReelPlayer& r, engine::FieldReader& f) {
    ReadUIFields(r, f);
    f.ref("picture_image", r.picture_image);
    f.ref("skip_obj", r.skip_obj);
    f.ref("countdown_text", r.countdown_text);
    f.ref("progress_image", r.progress_image);
    f.ref("earned_obj", r.earned_obj);
    f.ref("music_source", r.music_source);
    // The order in the scene file matters: ReelPlayer finds a room's picture by its number, so
    // room 1 has to come first. Without the field the list keeps its default.
    if (f.has("room_sprites")) r.room_sprites = f.sprites("room_sprites");
  });
  registry.add<UI_Achievements>([](UI_Achievements& a, engine::FieldReader& f) {
    ReadUIFields(a, f);
    f.refs("rows", a.rows);
    if (f.has("locked_sprite")) a.locked_sprite = f.sprite("locked_sprite");
    if (f.has("badge_sprites")) {
      const auto sprites = f.sprites("badge_sprites");
      if (sprites.size() != a.badge_sprites.size()) f.fail("badge_sprites needs four sprites");
      // Bounded by both sizes, so a list of the wrong length cannot write past the array even if
      // fail returns.
      for (size_t i = 0; i < sprites.size() && i < a.badge_sprites.size(); ++i)
        a.badge_sprites[i] = sprites[i];
    }
  });
  registry.add<FakePermissions>([](FakePermissions& p, engine::FieldReader& f) {
    f.ref("ObjBlackCover", p.ObjBlackCover);
    f.ref("PermissionGuidePopUp", p.PermissionGuidePopUp);
    f.ref("PermissionDenialPopUp", p.PermissionDenialPopUp);
    f.ref("PermissionGuideTitleText", p.PermissionGuideTitleText);
    f.ref("PermissionGuideText", p.PermissionGuideText);
    f.ref("PermissionDenialText", p.PermissionDenialText);
    f.ref("folder_text", p.folder_text);
  });
  registry.add<NotSavedBanner>();
  // The handler passes on the running total, which is what the thresholds are compared with: a
  // total of 6 reaches those for 1, 2 and 5. Going through a hook lets UserData report without
  // calling the achievements itself.
  UserData::filmsSpentHandler = [](int total) { GPGSManager::UnlockAchievementUseFilm(total); };
}

void RegisterServiceProbes(engine::Driver& driver) {
  driver.RegisterProbe("reel", [] {
    const auto* reel = FindInActiveScene<ReelPlayer>();
    if (!reel || !reel->playing()) return std::string("none");
    // Fractions are cut off, so 7.9 s reads as "7". The reel still counts as playing while the
    // earned notice is up, but its clock has stopped, so the answer then stays at the last value.
    return std::to_string(static_cast<int>(reel->elapsed()));
  });
  driver.RegisterProbe("cooltime", [] {
    const auto* shop = FindInActiveScene<Shop>();
    // Whether the countdown is running is judged by its image being visible in the hierarchy, not
    // by the text. An empty answer means that the image shows but no text is bound.
    if (!shop || !shop->film_ad_cooltime_image ||
        !shop->film_ad_cooltime_image->gameObject()->activeInHierarchy())
      return std::string("none");
    return shop->film_ad_cooltime_text ? shop->film_ad_cooltime_text->text() : std::string();
  });
  driver.RegisterProbe("watch-count", [] {
    return XmlManager::instance().LoadSavedData("RewardVideo", "WatchCount");
  });
  driver.RegisterProbe("achievements", [] {
    // The unlock dates are not part of the GamesService interface, so with any service other than
    // the local one the answer is empty. Asking also builds the default service if there is none
    // yet.
    const auto* local = dynamic_cast<const LocalAchievements*>(&GPGSManager::service());
    std::string out;
    for (const UI_Achievements::Entry& e : UI_Achievements::Entries())
      if (local && local->UnlockedAt(GPGSIds::Id(e.constant))) {
        if (!out.empty()) out += ',';
        out += e.constant;
      }
    return out;
  });
}

}  // namespace zelloran
