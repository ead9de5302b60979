// Wiring of the animation module's component types for scene files.
#pragma once

namespace engine {

class ComponentRegistry;

// SpriteAnimator: frames (a "," list of sprite names), fps (default 8), speed (default 1).
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
