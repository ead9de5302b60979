// The rectangle of a UI element: anchors in the parent's rectangle, a pivot, and the
// position and size relative to the anchors. The object's own transform carries the
// element: localPosition is the pivot's place in the parent (relative to the parent's
// pivot), and localScale and localRotation turn and scale the element around its pivot.
//
// anchoredPosition and localPosition describe the same place. Whichever of the two was
// written since the last layout step wins; when neither was, a change of the parent's
// size moves localPosition so that the anchored position holds (an element anchored to
// the right edge stays at the right edge of a wider screen).
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;
class CanvasGroup;
class FitInParent;
class Graphic;
class LayoutGroup;
class UITree;

class RectTransform : public Component {
 public:
  ENGINE_COMPONENT(RectTransform)
  enum class Axis { Horizontal, Vertical };

  // Fractions of the parent's rectangle; equal corners pin a point, different ones stretch.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // The element's own origin, as a fraction of its rectangle.
  Vector2 pivot{0.5f, 0.5f};
  // The pivot relative to the anchor point (for stretched anchors: to the point of the
  // anchor box at the pivot fraction), in layout units.
  Vector2 anchoredPosition;
  // Size minus the size of the anchor box.
  Vector2 sizeDelta{100, 100};

  // The lower-left and upper-right corners relative to the anchor box's corners.
  Vector2 offsetMin();
  void offsetMin(Vector2 value);
  Vector2 offsetMax();
  void offsetMax(Vector2 value);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in the element's own space (the pivot is the origin), before scale.
  Rect rect();
  // The bounding box on screen, in pixels with the origin at the bottom-left; the
  // element's own rectangle when it is not under a canvas.
  Rect screenRect();
  // A screen point (pixels, origin bottom-left) in the element's own space.
  std::optional<Vector2> ScreenToLocalPoint(Vector2 screen);

  // The rect transform of an object, added when it has none.
  static RectTransform* Require(GameObject* obj);

 private:
  friend class Canvas;
  friend class CanvasGroup;
  friend class FitInParent;
  friend class Graphic;
  friend class LayoutGroup;
  friend class UITree;

  // Brings position and size up to date with the parent's rectangle (in the parent's
  // own space) and returns this element's rectangle.
  Rect Resolve(const Rect& parentRect);
  // Puts the element at a pivot position and size in its parent, as a layout group does.
  void Place(const Rect& parentRect, Vector2 pivotPosition, Vector2 size);
  Vector2 AnchorReference(const Rect& parentRect) const;
  Vector2 SizeIn(const Rect& parentRect) const {
    return {parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  }

  // What the last layout step left, to see which of the two positions was written since.
  Vector2 m_lastAnchored;
  Vector2 m_lastLocal;
  Vector2 m_lastReference;

  // The UI parts on the same object, so that walks of the tree need no lookups.
  Graphic* m_graphic = nullptr;
  CanvasGroup* m_group = nullptr;
  LayoutGroup* m_layout = nullptr;
  FitInParent* m_fit = nullptr;
  Canvas* m_canvas = nullptr;
};

}  // namespace engine
