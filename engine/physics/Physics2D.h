// Point and ray casts against the live 2D colliders, filtered by layer mask. Where several
// colliders qualify, the one drawn on top wins, so a tap reaches what the player sees.
#pragma once

#include <limits>

#include "engine/math/Math.h"
#include "engine/physics/Collider2D.h"

namespace engine {

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;       // where the ray met the collider (the origin when it starts inside)
  float distance = 0;  // along the ray from its origin
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr int kAllLayers = ~0;
  // Every layer except "Ignore Raycast" (layer 2).
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  // The topmost collider containing the point, or nullptr.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);

  // The first collider along the ray within `distance`; among colliders met at the same
  // distance, the topmost. A zero direction or a zero distance makes it a point test.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = kDefaultRaycastLayers);

  // Whether `a` lies over `b`: the higher sorting order of a sprite renderer on the same
  // object (0 without one), then the later object in tree order.
  static bool IsAbove(const Collider2D& a, const Collider2D& b);
};

}  // namespace engine
