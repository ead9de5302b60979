// The casts: a linear search of the live colliders, which rooms keep in the hundreds.
#include "engine/physics/Physics2D.h"

#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

bool inMask(const Collider2D& c, int layerMask) {
  const int layer = c.layer();
  if (layer < 0 || layer >= 32) return false;
  return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

int sortingOrderOf(const GameObject& g) {
  const SpriteRenderer* r = g.GetComponent<SpriteRenderer>();
  return r ? r->sortingOrder : 0;
}

// Among colliders met at (nearly) the same distance the topmost wins, so that a point
// test through Raycast answers exactly as OverlapPoint.
constexpr float kSameDistance = 1e-5f;

}  // namespace

bool Physics2D::IsAbove(const Collider2D& a, const Collider2D& b) {
  const GameObject& ga = *a.gameObject();
  const GameObject& gb = *b.gameObject();
  if (&ga == &gb) {
    // Two colliders on one object: the first one added answers, for a stable result.
    for (const auto& c : ga.components()) {
      if (c.get() == &a) return &a != &b;
      if (c.get() == &b) return false;
    }
    return false;
  }
  const int oa = sortingOrderOf(ga), ob = sortingOrderOf(gb);
  if (oa != ob) return oa > ob;
  return TreeOrderBefore(gb, ga);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  Collider2D* best = nullptr;
  for (Collider2D* c : Collider2D::live()) {
    if (!inMask(*c, layerMask) || !c->OverlapPoint(point)) continue;
    if (!best || IsAbove(*c, *best)) best = c;
  }
  return best;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  const Vector2 unit = direction.normalized();
  if (unit == Vector2{} || distance <= 0) {
    hit.collider = OverlapPoint(origin, layerMask);
    hit.point = origin;
    return hit;
  }
  for (Collider2D* c : Collider2D::live()) {
    float d = 0;
    if (!inMask(*c, layerMask) || !c->CastRay(origin, unit, distance, d)) continue;
    const bool nearer = !hit.collider || d < hit.distance - kSameDistance;
    const bool tie = hit.collider && d <= hit.distance + kSameDistance;
    if (nearer || (tie && IsAbove(*c, *hit.collider))) {
      hit.collider = c;
      hit.distance = d;
    }
  }
  if (hit.collider) hit.point = origin + unit * hit.distance;
  return hit;
}

}  // namespace engine
