// Draws one sprite at its object's transform, and the order in which the world is drawn:
// sorting order first, then tree order, so that what comes later in the scene lies on top.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  ENGINE_COMPONENT(SpriteRenderer)
  ~SpriteRenderer() override;

  const Sprite* sprite = nullptr;  // nothing is drawn without one
  Color color;
  int sortingOrder = 0;  // higher draws later, on top
  bool flipX = false;

  // The rectangle the sprite covers in its object's local space (the pivot is the origin),
  // in world units before the object's scale.
  Rect localRect() const;

  void OnEnable() override;
  void OnDisable() override;

  // Renderers that are enabled on objects active in hierarchy, in no particular order.
  static const std::vector<SpriteRenderer*>& live();
  // Changes whenever a renderer joins or leaves the live set.
  static uint64_t liveVersion();

 private:
  void Unregister();
  bool m_registered = false;
};

// Depth-first tree order: a parent before its children, siblings in their order, roots of
// the active scene before those of the scene that survives scene changes.
bool TreeOrderBefore(const GameObject& a, const GameObject& b);

// The world's draw order: by sorting order, then tree order, then component order.
bool DrawsBefore(const SpriteRenderer& a, const SpriteRenderer& b);

}  // namespace engine
