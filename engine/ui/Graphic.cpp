// Colour, registration and command placement shared by images and texts.
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float kRadToDeg = 180.0f / Mathf::PI;
}  // namespace

void Graphic::Awake() {
  m_rectTransform = RectTransform::Require(gameObject());
  if (!m_rectTransform->m_graphic) m_rectTransform->m_graphic = this;  // the first one counts
}

void Graphic::OnDisable() {
  if (EventSystem* events = EventSystem::current()) events->ForgetGraphic(this);
}

void Graphic::OnDestroy() {
  if (m_rectTransform && m_rectTransform->m_graphic == this) m_rectTransform->m_graphic = nullptr;
}

Color Graphic::DrawColor(const UINode& node) const {
  Color c = color;
  if (const Button* owner = UITree::TintOwner(this)) c = c * owner->tint();
  c.a *= node.alpha;
  return c;
}

DrawCommand* Graphic::AddCommand(DrawKind kind, const UINode& node, const Rect& part,
                                 UIDrawContext& ctx) {
  if (part.width <= 0 || part.height <= 0) return nullptr;
  if (node.clipped) {
    const Rect shown = Intersect(node.toScreen.Bounds(part), node.clip);
    if (shown.width <= 0 || shown.height <= 0) return nullptr;
  }
  // The element's axes on screen carry every scale and turn above it; a mirrored pair of
  // axes is drawn as a horizontal flip turned the other way.
  Vector2 ex = node.toScreen.ApplyVector({1, 0});
  const Vector2 ey = node.toScreen.ApplyVector({0, 1});
  const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
  if (mirrored) ex = -ex;
  const Vector2 centre = node.toScreen.Apply(part.center());
  const float w = part.width * ex.magnitude();
  const float h = part.height * ey.magnitude();
  const auto screenH = static_cast<float>(ctx.screenHeight);

  DrawCommand& cmd = ctx.list.add(kind);
  // Screen rows grow downwards in the draw list.
  cmd.dst = {centre.x - w * 0.5f, screenH - centre.y - h * 0.5f, w, h};
  const float angle = std::atan2(ex.y, ex.x) * kRadToDeg;
  cmd.rotation = angle == 0 ? 0.0f : -angle;
  cmd.flipX = mirrored;
  if (node.clipped) {
    cmd.hasClip = true;
    cmd.clip = {node.clip.x, screenH - node.clip.yMax(), node.clip.width, node.clip.height};
  }
  return &cmd;
}

}  // namespace engine
