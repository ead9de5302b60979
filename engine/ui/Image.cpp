// Drawing of images: simple, aspect-kept and filled.
#include "engine/ui/Image.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns one image into draw commands: fit the area to the picture's proportions, paint the
// surround, then cut the area down to the filled part. Fills crop the picture rather than squeeze
// it, because DrawPart gets both the whole area and the part and takes the texture window from
// their ratio. A colour faded to nothing ends the drawing at once, surround included.
void Image::Draw(const UINode& node, UIDrawContext& ctx) {
  const Color c = DrawColor(node);
  if (c.a <= 0) return;
  Rect area = node.rect;
  if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && area.width > 0 &&
      area.height > 0) {
    const Vector2 pivot = node.rectTransform ? node.rectTransform->pivot : Vector2{0.5f, 0.5f};
    const float aspect = sprite->width / sprite->height;
    if (aspect > area.width / area.height) {
      // A 200x100 sprite in a 100x100 area gets h = 50, and with pivot.y 0.5 the area moves up by
      // 25.
      const float h = area.width / aspect;
      area.y += (area.height - h) * pivot.y;
      area.height = h;
    } else {
      const float w = area.height * aspect;
      area.x += (area.width - w) * pivot.x;
      area.width = w;
    }
  }
  // Painted before the fill amount is looked at, so an image filled to 0 still has its surround.
  if (surround.a > 0) DrawSurround(node, area, ctx);
  if (type == Type::Simple) {
    DrawPart(node, area, area, c, ctx);
    return;
  }
  const float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0) return;
  Rect part = area;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      part.width = area.width * amount;
      // With width 200 and amount 0.25 this keeps the right-hand 50 units, whose uv starts at
      // 0.75.
      if (fillOrigin == 1) part.x = area.xMax() - part.width;
      DrawPart(node, area, part, c, ctx);
      break;
    case FillMethod::Vertical:
      part.height = area.height * amount;
      if (fillOrigin == 1) part.y = area.yMax() - part.height;
      DrawPart(node, area, part, c, ctx);
      break;
    case FillMethod::Radial360:
      DrawRadial(node, area, amount, c, ctx);
      break;
  }
}

void Image::DrawPart(const UINode& node, const Rect& area, const Rect& part, Color color,
                     UIDrawContext& ctx) const {
  DrawCommand* cmd = AddCommand(sprite ? DrawKind::Sprite : DrawKind::Rect, node, part, ctx);
  // Null also covers a part without width or height, so the divisions below are not by zero.
  if (!cmd) return;
  cmd->color = color;
  if (!sprite) return;
  cmd->sprite = sprite;
  // The picture's part, with rows counted from its top as in the picture itself.
  cmd->uv = {(part.x - area.x) / area.width, (area.yMax() - part.yMax()) / area.height,
             part.width / area.width, part.height / area.height};
}

void Image::DrawSurround(const UINode& node, const Rect& area, UIDrawContext& ctx) const {
  const std::optional<Affine2> toOwn = node.toScreen.Inverse();
  if (!toOwn) return;
  // The screen in the element's own space, and the four bands of it around the picture.
  const Rect s = toOwn->Bounds({0, 0, static_cast<float>(RenderSystem::screenWidth()),
                                static_cast<float>(ctx.screenHeight)});
  // The side bands take the full height and the other two only the picture's width, so a
  // translucent colour is not laid twice at the corners. Where the picture passes the screen's
  // edge a band's size is negative, and AddCommand drops it.
  const Rect bands[4] = {
      {s.xMin(), s.yMin(), area.xMin() - s.xMin(), s.height},
      {area.xMax(), s.yMin(), s.xMax() - area.xMax(), s.height},
      {area.xMin(), s.yMin(), area.width, area.yMin() - s.yMin()},
      {area.xMin(), area.yMax(), area.width, s.yMax() - area.yMax()},
  };
  Color c = surround;
  c.a *= node.alpha;
  for (const Rect& band : bands)
    if (DrawCommand* cmd = AddCommand(DrawKind::Rect, node, band, ctx)) cmd->color = c;
}

void Image::DrawRadial(const UINode& node, const Rect& area, float amount, Color color,
                       UIDrawContext& ctx) const {
  const Vector2 c = area.center();
  const float hw = area.width * 0.5f, hh = area.height * 0.5f;
  // Quarters clockwise from twelve o'clock; the last one is cropped from the line where its
  // sweep starts.
  for (int k = 0; k < 4; ++k) {
    // The filled share of quarter k: amount 0.6 is 2.4 quarters, so q runs 1, 1, 0.4, then 0,
    // which ends the loop.
    const float q = Mathf::Clamp01(amount * 4 - static_cast<float>(k));
    if (q <= 0) break;
    Rect part;
    switch (k) {
      case 0:
        part = {c.x, c.y, hw * q, hh};
        break;
      case 1:
        part = {c.x, c.y - hh * q, hw, hh * q};
        break;
      case 2:
        part = {c.x - hw * q, area.y, hw * q, hh};
        break;
      default:
        part = {area.x, c.y, hw, hh * q};
        break;
    }
    DrawPart(node, area, part, color, ctx);
  }
}

}  // namespace engine
