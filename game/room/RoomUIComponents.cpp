// Scene-file fields of the room's interface pieces.
#include "game/room/RoomUIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/progress/StoryManager.h"
#include "game/room/Effect_Clear.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/Effect_Stage.h"
#include "game/room/SystemMessage.h"
#include "game/room/TouchPoint.h"
#include "game/room/UI.h"
#include "game/room/UI_AskPopup.h"
#include "game/screens/AudioManager.h"

namespace zelloran {

// Registers the loaders that fill the room's panels, effects, story panel and sound hub from scene
// fields. Panels share ReadUIFields, which a derived panel's loader calls before reading its own
// fields; the other components read theirs directly. Types added without a loader take nothing
// from the scene file.
void ReadUIFields(UI& ui, engine::FieldReader& f) {
  ui.enable_audioClip = f.clip("enable_audioClip");
}

void RegisterRoomUIComponents(engine::ComponentRegistry& registry) {
  registry.add<UI>(ReadUIFields);
  registry.add<UI_AskPopup>([](UI_AskPopup& p, engine::FieldReader& f) {
    ReadUIFields(p, f);
    f.ref("ask_text", p.ask_text);
    // Checked before the references are resolved, because the popup pairs labels with buttons by
    // position: "first,second" passes, while one or three names fail the scene. An absent field
    // skips the check.
    if (f.has("button_texts") && f.list("button_texts").size() != 2)
      f.fail("button_texts needs two texts, \"first,second\"");
    f.refs("button_texts", p.button_texts);
  });
  // No loader is passed: the bar finds its text and its empty-spot messages in Awake.
  registry.add<SystemMessage>();
  registry.add<Effect_CrossFade>();
  registry.add<Effect_Stage>([](Effect_Stage& e, engine::FieldReader& f) {
    f.ref("stage_title_canvasGroup", e.stage_title_canvasGroup);
    f.ref("film_bg_image", e.film_bg_image);
  });
  registry.add<Effect_Clear>([](Effect_Clear& e, engine::FieldReader& f) {
    f.ref("film_image", e.film_image);
    f.ref("text", e.text);
    f.ref("projectorBg_canvasGroup", e.projectorBg_canvasGroup);
    e.clearStage_audioClip = f.clip("clearStage_audioClip");
  });
  registry.add<TouchPoint>();
  registry.add<StoryManager>([](StoryManager& s, engine::FieldReader& f) {
    s.click_audioClip = f.clip("click_audioClip");
  });
  registry.add<AudioManager>([](AudioManager& a, engine::FieldReader& f) {
    f.ref("bgm_audioSource", a.bgm_audioSource);
    a.touchEffect_audioClip = f.clip("touchEffect_audioClip");
    a.uiClikEffect_audioClip = f.clip("uiClikEffect_audioClip");
  });
}

}  // namespace zelloran
