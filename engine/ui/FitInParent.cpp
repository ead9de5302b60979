// The scale that keeps an element inside its parent.
#include "engine/ui/FitInParent.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The largest factor s with lo <= at + s * from and at + s * to <= hi, for one axis of an
// element reaching `from` below and `to` above its pivot.
float AxisScale(float lo, float hi, float at, float from, float to) {
  float s = 1;
  if (from < 0) s = std::min(s, (at - lo) / -from);
  if (to > 0) s = std::min(s, (hi - at) / to);
  return s;
}

}  // namespace

void FitInParent::Awake() {
  RectTransform* rt = RectTransform::Require(gameObject());
  if (!rt->m_fit) rt->m_fit = this;
}

void FitInParent::OnDestroy() {
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>())
    if (rt->m_fit == this) rt->m_fit = nullptr;
}

float FitInParent::ScaleFor(const Rect& parentRect, Vector2 pivotInParent, const Rect& own) const {
  const float x0 = parentRect.xMin() + margin.x, x1 = parentRect.xMax() - margin.x;
  const float y0 = parentRect.yMin() + margin.y, y1 = parentRect.yMax() - margin.y;
  const float s = std::min(AxisScale(x0, x1, pivotInParent.x, own.xMin(), own.xMax()),
                           AxisScale(y0, y1, pivotInParent.y, own.yMin(), own.yMax()));
  return std::clamp(s, std::min(minScale, 1.0f), 1.0f);
}

}  // namespace engine
