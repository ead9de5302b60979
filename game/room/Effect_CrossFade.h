// The full-screen colour fade: out to a colour and back when the camera jumps between
// points, or out to black alone before the title leaves.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

namespace zelloran {

class Effect_CrossFade : public engine::Component {
 public:
  ENGINE_COMPONENT(Effect_CrossFade)

  // The full-screen image on the same object, found when created.
  engine::Image* image = nullptr;

  // Shows the image, fades out to `color`, back in, then hides the image.
  void ShowCrossFade(engine::Color color, float fadeOutTime, float fadeInTime);
  // Shows the image and fades out to black; the image stays up.
  void ShowFadeOut(float time);

  // The halves set the colour before adding the frame time, so each ends just short of
  // its end colour.
  engine::Routine FadeOut(engine::Color toColor, float duration);
  engine::Routine FadeIn(engine::Color fromColor, float duration);
  engine::Routine CrossFade(engine::Color color, float fadeOutTime, float fadeInTime);

  void Awake() override;
};

}  // namespace zelloran
