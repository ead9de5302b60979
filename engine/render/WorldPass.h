// The world draw pass: the main camera's background, then every live sprite of the active
// and the persistent scene in draw order, then the bars around a view narrower or flatter
// than the screen, as screen-pixel commands.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class WorldPass : public DrawPass {
 public:
  static constexpr int kDrawOrder = 0;

  int drawOrder() const override { return kDrawOrder; }
  void Draw(DrawList& list, int screenWidth, int screenHeight) override;

 private:
  // Appends the command for one sprite as `view` sees it; nothing without a sprite.
  static void AddSprite(DrawList& list, const SpriteRenderer& renderer, const Camera::View& view);
  // Whether a picture drawn over `dst` (turned about its centre or not) reaches the screen.
  static bool OnScreen(const Rect& dst, bool turned, const Camera::View& view);
  // Covers the screen outside the view's rectangle, over whatever sprites reach into it.
  static void AddBars(DrawList& list, const Camera::View& view, Color color);
  void RefreshOrder();

  // The live renderers in draw order. Rebuilt when the live set changes; re-sorted only
  // when a sorting order or the tree has changed since the last frame.
  std::vector<SpriteRenderer*> m_order;
  uint64_t m_version = ~uint64_t{0};
};

}  // namespace engine
