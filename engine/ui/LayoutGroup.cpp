// Placement of children in a row and in a grid.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// Places the active children of an element in a row or a grid. Apply has Gather collect the
// children and their sizes, works out the block they form and where childAlignment puts it in the
// padded area, then gives PlaceChild a lower-left corner for each. The two buffers match by index
// and are refilled on each Apply, so an index holds only until the next Gather.
void LayoutGroup::Awake() {
  RectTransform* rt = RectTransform::Require(gameObject());
  if (!rt->m_layout) rt->m_layout = this;  // one layout per object: the first counts
}

void LayoutGroup::OnDestroy() {
  // A plain lookup, because Require would add a rect transform to an object that is being
  // destroyed.
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>())
    if (rt->m_layout == this) rt->m_layout = nullptr;
}

void LayoutGroup::Gather(const Rect& rect) {
  m_children.clear();
  m_sizes.clear();
  for (const auto& child : gameObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    m_children.push_back(rt);
    // SizeIn includes the stretch of the anchors over `rect`, and Place takes the same stretch off
    // when it writes sizeDelta, so an uncontrolled size does not drift from one layout to the
    // next.
    m_sizes.push_back(rt->SizeIn(rect));
  }
}

void LayoutGroup::PlaceChild(size_t i, const Rect& rect, Vector2 corner, Vector2 size) {
  RectTransform* child = m_children[i];
  // Place wants the pivot's position: corner x 20, width 100 and pivot x 0.5 give 70.
  child->Place(rect, {corner.x + size.x * child->pivot.x, corner.y + size.y * child->pivot.y},
               size);
}

void HorizontalLayoutGroup::Apply(const Rect& rect) {
  Gather(rect);
  const size_t n = m_children.size();
  // Must come before n - 1, which would wrap round for an unsigned zero, and before the divisions
  // by n.
  if (n == 0) return;
  const float availW = rect.width - padding.left - padding.right;
  const float availH = rect.height - padding.top - padding.bottom;
  const float gaps = spacing * static_cast<float>(n - 1);
  const Vector2 at = AnchorFraction(childAlignment);

  float sum = 0;
  for (Vector2& size : m_sizes) {
    if (childControlWidth && childForceExpandWidth)
      size.x = std::max(0.0f, (availW - gaps) / static_cast<float>(n));
    if (childControlHeight && childForceExpandHeight) size.y = std::max(0.0f, availH);
    sum += size.x;
  }
  // Children of 100 and 60 in 300 units with spacing 20 leave 120 spare, so extra is 60 and the
  // cells are 160 and 120 wide.
  const float extra = !childControlWidth && childForceExpandWidth
                          ? std::max(0.0f, availW - gaps - sum) / static_cast<float>(n)
                          : 0.0f;
  const float total = sum + extra * static_cast<float>(n) + gaps;
  // Negative when the children are wider than the row; at.x then decides how the overflow is split
  // between the two sides.
  float x = rect.x + padding.left + (availW - total) * at.x;
  for (size_t i = 0; i < n; ++i) {
    const Vector2 size = m_sizes[i];
    const float cell = size.x + extra;
    PlaceChild(i, rect,
               {x + (cell - size.x) * at.x, rect.y + padding.bottom + (availH - size.y) * at.y},
               size);
    x += cell + spacing;
  }
}

void GridLayoutGroup::Apply(const Rect& rect) {
  Gather(rect);
  const int n = static_cast<int>(m_children.size());
  if (n == 0) return;
  const float availW = rect.width - padding.left - padding.right;
  const float availH = rect.height - padding.top - padding.bottom;
  const Vector2 at = AnchorFraction(childAlignment);

  int columns = n;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      break;
    case Constraint::FixedRowCount: {
      const int rows = std::max(1, constraintCount);
      // Rounds up, so the row count is an upper bound: 5 children in 4 rows give 2 columns, which
      // fill just 3 rows.
      columns = (n + rows - 1) / rows;
      break;
    }
    case Constraint::Flexible:
      // One spacing is added to the width because the last column has none after it: 320 units
      // with cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing
      // a column that fits exactly.
      if (cellSize.x + spacing.x > 0)
        columns =
            static_cast<int>(std::floor((availW + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
      break;
  }
  // Keeps one column in an area too narrow for a cell, and no more columns than children, so that
  // blockW is the width really used.
  columns = std::clamp(columns, 1, n);
  const int rows = (n + columns - 1) / columns;
  const float blockW =
      static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
  const float blockH =
      static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  const float left = rect.x + padding.left + (availW - blockW) * at.x;
  // at.y counts from the bottom but rows hang from the top, so the space above the block is the 1
  // - at.y share.
  const float top = rect.yMax() - padding.top - (availH - blockH) * (1 - at.y);
  for (int i = 0; i < n; ++i) {
    const float minX = left + static_cast<float>(i % columns) * (cellSize.x + spacing.x);
    const float minY =
        top - static_cast<float>(i / columns) * (cellSize.y + spacing.y) - cellSize.y;
    PlaceChild(static_cast<size_t>(i), rect, {minX, minY}, cellSize);
  }
}

}  // namespace engine
