// The room's opening: the room title fades in, the camera glides to the first point and
// the film frame fades away while the view closes in; then the story begins.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zelloran {

class Effect_Stage : public engine::Component {
 public:
  ENGINE_COMPONENT(Effect_Stage)

  engine::CanvasGroup* stage_title_canvasGroup = nullptr;
  // The text on the title group's first child, found when created.
  engine::Text* title_text = nullptr;
  engine::Image* film_bg_image = nullptr;

  // About 3.2 s of game time, ending in the story.
  void ShowEffect();
  engine::Routine Effect();
  engine::Routine ShowTitle();
  engine::Routine MoveCamera();
  engine::Routine ZoomInFilm();

  // The title is read once, in the language of that moment.
  void Awake() override;
};

}  // namespace zelloran
