// 2D collider shapes for point and ray casts. Each shape is given in its object's local
// space and follows the object's whole world transform (position, rotation, scale).
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vector2 offset;  // local-space shift of the shape from the object's origin

  // Whether a world point lies inside the shape or on its edge.
  virtual bool OverlapPoint(Vector2 world) const = 0;
  // Where a ray from `origin` along the unit vector `direction` first meets the shape, as
  // a distance in [0, maxDistance]; 0 when the ray starts inside.
  virtual bool CastRay(Vector2 origin, Vector2 direction, float maxDistance,
                       float& distance) const = 0;
  // The world-space box around the shape.
  virtual Rect worldBounds() const = 0;
  // The world point a tap on the object aims at.
  virtual Vector2 worldCenter() const { return worldBounds().center(); }

  int layer() const { return gameObject() ? gameObject()->layer() : 0; }

  void OnEnable() override;
  void OnDisable() override;

  // Enabled colliders on objects active in hierarchy, in no particular order.
  static const std::vector<Collider2D*>& live();

 private:
  void Unregister();
  bool m_registered = false;
};

class BoxCollider2D : public Collider2D {
 public:
  ENGINE_COMPONENT(BoxCollider2D)
  Vector2 size{1, 1};

  bool OverlapPoint(Vector2 world) const override;
  bool CastRay(Vector2 origin, Vector2 direction, float maxDistance,
               float& distance) const override;
  Rect worldBounds() const override;
  Vector2 worldCenter() const override;
};

// Stays a circle under any scale: the radius grows with the larger of the two axes.
class CircleCollider2D : public Collider2D {
 public:
  ENGINE_COMPONENT(CircleCollider2D)
  float radius = 0.5f;

  float worldRadius() const;
  bool OverlapPoint(Vector2 world) const override;
  bool CastRay(Vector2 origin, Vector2 direction, float maxDistance,
               float& distance) const override;
  Rect worldBounds() const override;
  Vector2 worldCenter() const override;
};

// A simple polygon (convex or not) by its corners in order; fewer than three hold nothing.
class PolygonCollider2D : public Collider2D {
 public:
  ENGINE_COMPONENT(PolygonCollider2D)
  std::vector<Vector2> points;

  bool OverlapPoint(Vector2 world) const override;
  bool CastRay(Vector2 origin, Vector2 direction, float maxDistance,
               float& distance) const override;
  Rect worldBounds() const override;
};

}  // namespace engine
