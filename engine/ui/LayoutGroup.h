// Layout groups place the active children of their element: in a row, or in a grid of
// equal cells. They run each time the UI is walked (the late step, hit tests, drawing),
// so children switched on or off during a frame are in place by the end of it. Children
// are placed through their rect transforms; objects without one are left alone.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UITypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  // Where the children as a whole sit in the padded area when they do not fill it.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Awake() override;
  void OnDestroy() override;

  // Places the children in `rect`, this element's rectangle in its own space.
  virtual void Apply(const Rect& rect) = 0;

 protected:
  // The children that take part, with their current sizes, into the buffers below (which
  // keep their capacity, so a layout that runs every frame allocates nothing).
  void Gather(const Rect& rect);
  // Puts child i with its lower-left corner at `corner` of `rect`, at `size`.
  void PlaceChild(size_t i, const Rect& rect, Vector2 corner, Vector2 size);
  std::vector<RectTransform*> m_children;
  std::vector<Vector2> m_sizes;
};

// Children side by side from the left, `spacing` apart. Children keep their sizes unless
// the group controls them: a controlled width is an equal share of the row when force
// expand is on; a controlled height is the padded height when force expand is on.
// Uncontrolled children with force expand share the spare width as wider cells.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  ENGINE_COMPONENT(HorizontalLayoutGroup)

  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Apply(const Rect& rect) override;
};

// Children in cells of cellSize, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  ENGINE_COMPONENT(GridLayoutGroup)

  enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Apply(const Rect& rect) override;
};

}  // namespace engine
