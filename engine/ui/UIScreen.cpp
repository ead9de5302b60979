// Screen rectangles of UI objects.
#include "engine/ui/UIScreen.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/UITree.h"

namespace engine {

// Resolves the object at the current screen size and returns the bounds of its transformed
// rectangle, so a rotated element gives its enclosing box.
std::optional<Rect> UIScreenRect(const GameObject* obj) {
  UINode node;
  if (!UITree::Resolve(obj, node, RenderSystem::screenWidth(), RenderSystem::screenHeight()))
    return std::nullopt;
  return node.toScreen.Bounds(node.rect);
}

}  // namespace engine
