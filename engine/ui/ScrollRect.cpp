// Scroll views: dragging the content, its limits, the normalized position and change
// reports.
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {

// Scrolls content by drags or by a normalized position and tells listeners when it has moved. Both
// ways compare content and view as boxes on screen and end in MoveContent, which turns a step in
// pixels into the units of the content's parent. Enabled views are listed in g_live; ReportMoves
// walks that list and compares each content's position with the one it last recorded, so a move
// counts whichever code made it.
std::vector<ScrollRect*> g_live;

// On false `out` is left as it was, so callers must test the result before using the box.
bool ScreenBox(const GameObject* obj, Rect& out) {
  UINode node;
  if (!obj ||
      !UITree::Resolve(obj, node, RenderSystem::screenWidth(), RenderSystem::screenHeight()))
    return false;
  out = node.toScreen.Bounds(node.rect);
  return true;
}

// Limits a move of the content's lower edge so that the content covers the view (or, when
// smaller, stays inside it). Content already beyond the limit is not pulled back: it can
// only move towards the allowed range.
float LimitAxis(float contentMin, float contentSize, float viewMin, float viewSize, float d) {
  // Content 500 wide in a view 200 wide at 0 may have its edge from lo = -300 to hi = 0; at -290,
  // a move of -50 is cut to -10.
  const float lo = contentSize >= viewSize ? viewMin + viewSize - contentSize : viewMin;
  const float hi = contentSize >= viewSize ? viewMin : viewMin + viewSize - contentSize;
  float next = contentMin + d;
  if (d > 0) next = std::min(next, std::max(hi, contentMin));
  if (d < 0) next = std::max(next, std::min(lo, contentMin));
  return next - contentMin;
}

float NormalizedAxis(float contentMin, float contentSize, float viewMin, float viewSize) {
  const float room = contentSize - viewSize;
  // Without room to scroll there is no fraction to divide out, so the result is one of the two
  // ends.
  if (room <= 0.001f) return viewMin > contentMin ? 1.0f : 0.0f;
  // 0 means the lower or left edges meet, 1 the upper or right ones; content of 500 at -150 in a
  // view of 200 at 0 gives 0.5.
  return (viewMin - contentMin) / room;
}

}  // namespace

const std::vector<ScrollRect*>& ScrollRect::live() { return g_live; }

RectTransform* ScrollRect::viewRect() {
  return viewport ? viewport : GetComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
  if (!m_registered) g_live.push_back(this);
  m_registered = true;
  // The next ReportMoves then only records the position, so moves made while the view was off are
  // not reported.
  m_hasLast = false;
}

void ScrollRect::OnDisable() {
  Unregister();
  // A drag cut off here does not resume when the view is enabled again; it takes a new
  // OnBeginDrag.
  m_dragging = false;
}

void ScrollRect::Unregister() {
  if (!m_registered) return;
  g_live.erase(std::remove(g_live.begin(), g_live.end(), this), g_live.end());
  m_registered = false;
}

void ScrollRect::OnBeginDrag(PointerEventData&) { m_dragging = content != nullptr; }

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!m_dragging || !data.dragging || !content) return;
  Vector2 d = data.delta;
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  MoveContent(d, movementType == MovementType::Clamped);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::MoveContent(Vector2 screenDelta, bool limited) {
  Rect c, v;
  if (!ScreenBox(content->gameObject(), c)) return;
  if (limited) {
    RectTransform* view = viewRect();
    // When the view has no box on screen there is nothing to limit against, and the move goes
    // through whole.
    if (view && ScreenBox(view->gameObject(), v)) {
      screenDelta.x = LimitAxis(c.x, c.width, v.x, v.width, screenDelta.x);
      screenDelta.y = LimitAxis(c.y, c.height, v.y, v.height, screenDelta.y);
    }
  }
  if (screenDelta == Vector2{}) return;
  // The content's anchored position is in its parent's units.
  UINode parent;
  if (!UITree::Resolve(content->gameObject()->parent(), parent, RenderSystem::screenWidth(),
                       RenderSystem::screenHeight()))
    return;
  const std::optional<Affine2> toParent = parent.toScreen.Inverse();
  // A step is converted, not a point, so only scale and turn count: under a scale of 2, 10 pixels
  // become 5 units.
  if (toParent) content->anchoredPosition += toParent->ApplyVector(screenDelta);
}

Vector2 ScrollRect::normalizedPosition() {
  Rect c, v;
  RectTransform* view = viewRect();
  if (!content || !view || !ScreenBox(content->gameObject(), c) ||
      !ScreenBox(view->gameObject(), v))
    return {};
  return {NormalizedAxis(c.x, c.width, v.x, v.width), NormalizedAxis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::normalizedPosition(Vector2 value) {
  Rect c, v;
  RectTransform* view = viewRect();
  if (!content || !view || !ScreenBox(content->gameObject(), c) ||
      !ScreenBox(view->gameObject(), v))
    return;
  Vector2 d;
  // NormalizedAxis solved for the edge, minus where the edge is now. An axis without room keeps d
  // at 0 and stays put.
  if (c.width - v.width > 0.001f) d.x = v.x - value.x * (c.width - v.width) - c.x;
  if (c.height - v.height > 0.001f) d.y = v.y - value.y * (c.height - v.height) - c.y;
  // Positions 0 … 1 lie within the limits by definition.
  MoveContent(d, false);
}

void ScrollRect::ReportMoves() {
  // Goes by index and rereads the size, because a listener may enable a view and so grow g_live
  // during the walk.
  for (size_t i = 0; i < g_live.size(); ++i) {
    ScrollRect* s = g_live[i];
    if (!s->content) continue;
    const Vector2 pos = s->content->anchoredPosition;
    if (s->m_hasLast && pos == s->m_lastContent) continue;
    const bool first = !s->m_hasLast;
    // Recorded before the listeners run, so if one of them moves the content again, the next call
    // sees that as a new move.
    s->m_hasLast = true;
    s->m_lastContent = pos;
    if (first || s->onValueChanged.empty()) continue;
    const Vector2 n = s->normalizedPosition();
    for (size_t k = 0; k < s->onValueChanged.size(); ++k) {
      // A copy, because a listener that adds another could make the vector reallocate and destroy
      // the function while it runs.
      std::function<void(Vector2)> fn = s->onValueChanged[k];
      if (fn) fn(n);
    }
  }
}

}  // namespace engine
