// The room's closing after the exit door: a jingle, the film frame fades in while the
// view widens, the clear text and the projector appear, then the room is left (or, after
// the last room, the end panel opens).
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zelloran {

class Effect_Clear : public engine::Component {
 public:
  ENGINE_COMPONENT(Effect_Clear)

  engine::Image* film_image = nullptr;
  // Hidden until the effect shows it.
  engine::Text* text = nullptr;
  engine::CanvasGroup* projectorBg_canvasGroup = nullptr;
  const engine::AudioClip* clearStage_audioClip = nullptr;

  // Silences the music, plays the jingle and runs the closing: about 3.2 s of game time.
  void ShowEffect();
  // Gives the word's outline and shadow the room's darkest colour (done by ShowEffect).
  void TakeRoomColour();
  engine::Routine Effect();
  engine::Routine ZoomOutFilm();
  engine::Routine ShowProjector();
};

}  // namespace zelloran
