// Anchors, pivot and offsets of UI elements, and how they settle against the parent.
#include "engine/ui/RectTransform.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {

Vector2 Scale(Vector2 p, Vector2 q) { return {p.x * q.x, p.y * q.y}; }

// The node of an element, or of the element alone when it is not under a canvas.
UINode NodeOf(RectTransform& rt) {
  UINode node;
  if (UITree::Resolve(rt.gameObject(), node, RenderSystem::screenWidth(),
                      RenderSystem::screenHeight()))
    return node;
  node.rect = {-rt.pivot.x * rt.sizeDelta.x, -rt.pivot.y * rt.sizeDelta.y, rt.sizeDelta.x,
               rt.sizeDelta.y};
  return node;
}

// Brings anchoredPosition up to date with a localPosition written since the last layout
// step, as resolving the element does.
void Settle(RectTransform& rt) { NodeOf(rt); }

}  // namespace

RectTransform* RectTransform::Require(GameObject* obj) {
  if (RectTransform* rt = obj->GetComponent<RectTransform>()) return rt;
  return obj->AddComponent<RectTransform>();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  const Vector2 at{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  return {parentRect.x + parentRect.width * at.x, parentRect.y + parentRect.height * at.y};
}

Rect RectTransform::Resolve(const Rect& parentRect) {
  GameObject* obj = gameObject();
  const Vector2 ref = AnchorReference(parentRect);
  Vector2 local = obj->localPosition.xy();
  if (anchoredPosition != m_lastAnchored) {
    local = anchoredPosition + ref;
  } else if (local != m_lastLocal) {
    anchoredPosition = local - ref;
  } else if (ref != m_lastReference) {
    // Only a moved anchor point re-derives the position: recomputing it every time would
    // let rounding nudge a position that game code set exactly.
    local = anchoredPosition + ref;
  }
  obj->localPosition.x = local.x;
  obj->localPosition.y = local.y;
  m_lastAnchored = anchoredPosition;
  m_lastLocal = local;
  m_lastReference = ref;

  const Vector2 size = SizeIn(parentRect);
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::Place(const Rect& parentRect, Vector2 pivotPosition, Vector2 size) {
  sizeDelta = size - Scale(parentRect.size(), anchorMax - anchorMin);
  const Vector2 ref = AnchorReference(parentRect);
  anchoredPosition = pivotPosition - ref;
  gameObject()->localPosition.x = pivotPosition.x;
  gameObject()->localPosition.y = pivotPosition.y;
  m_lastAnchored = anchoredPosition;
  m_lastLocal = pivotPosition;
  m_lastReference = ref;
}

Vector2 RectTransform::offsetMin() {
  Settle(*this);
  return anchoredPosition - Scale(sizeDelta, pivot);
}

void RectTransform::offsetMin(Vector2 value) {
  Settle(*this);
  const Vector2 change = value - (anchoredPosition - Scale(sizeDelta, pivot));
  sizeDelta -= change;
  anchoredPosition += Scale(change, Vector2{1, 1} - pivot);
}

Vector2 RectTransform::offsetMax() {
  Settle(*this);
  return anchoredPosition + Scale(sizeDelta, Vector2{1, 1} - pivot);
}

void RectTransform::offsetMax(Vector2 value) {
  Settle(*this);
  const Vector2 change = value - (anchoredPosition + Scale(sizeDelta, Vector2{1, 1} - pivot));
  sizeDelta += change;
  anchoredPosition += Scale(change, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const UINode node = NodeOf(*this);
  // The node's rectangle is this one's; the anchor box is what sizeDelta does not cover.
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - (node.rect.width - sizeDelta.x);
  else
    sizeDelta.y = size - (node.rect.height - sizeDelta.y);
}

Rect RectTransform::rect() { return NodeOf(*this).rect; }

Rect RectTransform::screenRect() {
  const UINode node = NodeOf(*this);
  return node.toScreen.Bounds(node.rect);
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screen) {
  const std::optional<Affine2> inverse = NodeOf(*this).toScreen.Inverse();
  if (!inverse) return std::nullopt;
  return inverse->Apply(screen);
}

}  // namespace engine
