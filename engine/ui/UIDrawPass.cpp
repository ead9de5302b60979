// Drawing of the canvases into the frame's draw list.
#include "engine/ui/UIDrawPass.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {

// Draws the UI by walking its tree with a visitor that lets each enabled graphic add its own
// commands. A disabled graphic is skipped alone; its children are still visited.
struct DrawVisitor : UIVisitor {
  explicit DrawVisitor(UIDrawContext& ctx) : ctx(ctx) {}
  void Visit(const UINode& node) override {
    if (node.graphic && node.graphic->enabled()) node.graphic->Draw(node, ctx);
  }
  UIDrawContext& ctx;
};

}  // namespace

void UIDrawPass::Draw(DrawList& list, int screenWidth, int screenHeight) {
  UIDrawContext ctx{list, RenderSystem::fonts(), screenHeight};
  DrawVisitor visitor(ctx);
  UITree::Walk(visitor, screenWidth, screenHeight);
}

}  // namespace engine
