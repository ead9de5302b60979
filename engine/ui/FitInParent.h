// Keeps an element whole inside its parent's rectangle on screens of another shape.
//
// Panels are laid out on the 16:9 reference canvas; the canvas of a 4:3, portrait or
// very wide screen is narrower or shorter than that, and a panel placed for 16:9 would
// run off its edge. This element is scaled down uniformly around its pivot, just enough
// for its rectangle to lie inside the parent's (less a margin) where it stands; it is
// never scaled up. The factor multiplies the element's own localScale, so a pop-in that
// animates localScale still works, and drawing and hit tests both see it.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class FitInParent : public Component {
 public:
  ENGINE_COMPONENT(FitInParent)

  // Layout units kept free on each side, left/right and bottom/top.
  Vector2 margin;
  // The smallest factor it scales to: below it the element is left to run off.
  float minScale = 0.25f;

  void Awake() override;
  void OnDestroy() override;

  // The factor for an element whose pivot stands at `pivotInParent` (the parent's own
  // space) with rectangle `own` (the element's own space, pivot at the origin).
  float ScaleFor(const Rect& parentRect, Vector2 pivotInParent, const Rect& own) const;
};

}  // namespace engine
