// Scene-file registration of the panels, popups, effects and tap mark of a room, and of
// the story panel and the sound hub, which every room frame includes.
#pragma once

namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace zelloran {

class UI;

// UI: enable_audioClip (a sound name).
// UI_AskPopup: the UI fields, ask_text (a Text), button_texts (two Texts, "first,second").
// SystemMessage, Effect_CrossFade, TouchPoint: no fields; they find their parts.
// Effect_Stage: stage_title_canvasGroup (a CanvasGroup), film_bg_image (an Image).
// Effect_Clear: film_image (an Image), text (a Text), projectorBg_canvasGroup (a
//   CanvasGroup), clearStage_audioClip (a sound name).
// StoryManager: click_audioClip (a sound name).
// AudioManager: bgm_audioSource (an AudioSource), touchEffect_audioClip,
//   uiClikEffect_audioClip (sound names).
void RegisterRoomUIComponents(engine::ComponentRegistry& registry);

// The fields every panel reads, for the loaders of panels defined elsewhere.
void ReadUIFields(UI& ui, engine::FieldReader& f);

}  // namespace zelloran
