// The story panel: types the room's story lines into the speech box one character at a
// time while the speaker talks; a tap completes the line being typed, a tap on a finished
// line moves on, and after the last line the room goes into play.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/room/RectForAd.h"

namespace zelloran {

class StoryManager : public engine::Component, public RectForAd {
 public:
  ENGINE_COMPONENT(StoryManager)

  StoryManager();

  // The panel of the current scene; looked up in the scene when none has registered yet.
  static StoryManager* instance();

  // A tap waiting to be consumed by the typing or the waiting step.
  bool b_isClick = false;
  // The first animator and the first text among the panel's children.
  engine::SpriteAnimator* speaker_animator = nullptr;
  engine::Text* speak_text = nullptr;
  const engine::AudioClip* click_audioClip = nullptr;

  // The tap handler of the whole panel (also the message "ClickPanel"): every tap plays
  // the click sound; taps before the next step looks count once.
  void ClickPanel();
  engine::Routine TextBuffer(std::vector<std::string> buffer);
  engine::Routine TextEffect(std::string textBuffer);
  engine::Routine Wait();

  void SetRectForAd() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline StoryManager* _instance = nullptr;
};

}  // namespace zelloran
