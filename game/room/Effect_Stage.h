// The room's opening: the room title fades in, the camera glides to the first point and
// the film frame fades away while the view settles to the overview; then the story begins.
// The room's art is only as large as the overview of a point, so the opening's view is
// kept inside the first point's picture all along: a wider view, or one off its centre,
// would show the empty world beside it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
}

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

 private:
  // The largest size, up to the opening's wide one, whose view from `eye` in the camera's
  // parent space shows nothing but the first point's picture; 0 when none does.
  float WideSizeAt(const engine::Camera& camera, engine::Vector2 eye) const;
  engine::Rect FirstPointArt(const engine::Camera& camera) const;

  // Sets the camera's size for the title and the glide, which starts where the scene
  // placed the camera (at the first point's centre when that is too far off the picture).
  void FrameOpeningView();

  float m_wideSize = 6.4f;  // the view's size while the title shows and the camera glides in
};

}  // namespace zelloran
