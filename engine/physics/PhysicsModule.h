// Wiring of the physics module's component types for scene files.
#pragma once

namespace engine {

class ComponentRegistry;

// BoxCollider2D: size, offset. CircleCollider2D: radius, offset. PolygonCollider2D:
// points as "x1,y1 x2,y2 ...", offset. All three: enabled.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
