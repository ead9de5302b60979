// A picture in a UI rectangle, or a plain rectangle of its colour when it has no sprite.
// Filled images show part of the picture (progress bars, badges drawn in, cool-down
// sweeps) by cropping what is drawn and the picture's part alike.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  ENGINE_COMPONENT(Image)

  enum class Type : uint8_t { Simple, Filled };
  // Radial360 sweeps clockwise from the top. It is drawn as up to four quarter pictures,
  // the last one cropped along the sweep: close to a true wedge, with straight edges.
  enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom,
  // 1 from the top. Not used by Radial360.
  int fillOrigin = 0;
  float fillAmount = 1;  // 0 … 1, used by Filled images
  // Fits the picture inside the rectangle at its own aspect, placed by the pivot.
  bool preserveAspect = false;
  // With some opacity, the rest of the screen around the picture is filled with this
  // colour (times the element's fade): a shade with a window in it still covers a screen
  // taller or wider than its picture.
  Color surround{0, 0, 0, 0};

  void Draw(const UINode& node, UIDrawContext& ctx) override;

 private:
  void DrawPart(const UINode& node, const Rect& area, const Rect& part, Color color,
                UIDrawContext& ctx) const;
  void DrawSurround(const UINode& node, const Rect& area, UIDrawContext& ctx) const;
  void DrawRadial(const UINode& node, const Rect& area, float amount, Color color,
                  UIDrawContext& ctx) const;
};

}  // namespace engine
