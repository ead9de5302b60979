// Screen rectangles of UI objects.
#include "engine/ui/UIScreen.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace engine {

// Finds where UI objects lie on the screen from the nodes that UITree computes. The rectangle of
// one object comes from resolving its parent chain and is not cut to a scroll view. The list of
// shown elements comes from one walk, in which a visitor drops what cannot be seen and cuts the
// rest.
std::optional<Rect> UIScreenRect(const GameObject* obj) {
  UINode node;
  if (!UITree::Resolve(obj, node, RenderSystem::screenWidth(), RenderSystem::screenHeight()))
    return std::nullopt;
  return node.toScreen.Bounds(node.rect);
}

namespace {

// Fainter than this, nothing shows on an 8-bit screen.
constexpr float kInvisibleAlpha = 0.5f / 255.0f;

struct ShownVisitor : UIVisitor {
  ShownVisitor(int w, int h) : screen{0, 0, static_cast<float>(w), static_cast<float>(h)} {}
  void Visit(const UINode& node) override {
    const Graphic* g = node.graphic;
    // An alpha of 0.001 is dropped and 0.002 is kept, the limit being about 0.00196.
    if (!g || !g->enabled() || g->DrawColor(node).a <= kInvisibleAlpha) return;
    if (const auto* text = dynamic_cast<const Text*>(g); text && text->text().empty()) return;
    Rect r = node.toScreen.Bounds(node.rect);
    // A picture with a surround fills the whole screen.
    if (const auto* image = dynamic_cast<const Image*>(g); image && image->surround.a > 0)
      r = screen;
    // The cut comes after the surround has widened the rectangle, so such a picture still stays
    // within its clip.
    if (node.clipped) r = Intersect(r, node.clip);
    if (r.width <= 0 || r.height <= 0) return;
    out.push_back({node.object, r});
  }
  Rect screen;
  std::vector<ShownUIRect> out;
};

}  // namespace

std::vector<ShownUIRect> ShownUIRects(int screenWidth, int screenHeight) {
  ShownVisitor visitor(screenWidth, screenHeight);
  UITree::Walk(visitor, screenWidth, screenHeight);
  return std::move(visitor.out);
}

}  // namespace engine
