// The UI's part of every frame's draw list (order 100, over the world): each root canvas
// of the active and the persistent scene, in canvas order, each element in tree order.
#pragma once

#include "engine/render/RenderSystem.h"

namespace engine {

class UIDrawPass : public DrawPass {
 public:
  static constexpr int kDrawOrder = 100;
  int drawOrder() const override { return kDrawOrder; }
  void Draw(DrawList& list, int screenWidth, int screenHeight) override;
};

}  // namespace engine
