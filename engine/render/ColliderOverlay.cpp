// The hotspot overlay's outlines and labels.
#include "engine/render/ColliderOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Enough corners that a circle reads as round at any zoom a room uses.
constexpr int kCircleSegments = 32;
constexpr float kLabelPadding = 3;
constexpr float kRadToDeg = 180.0f / Mathf::PI;

// The shape's outline in world space, corner by corner (closed: the last joins the first).
std::vector<Vector2> WorldOutline(const Collider2D& collider) {
  const GameObject& g = *collider.gameObject();
  auto world = [&g](Vector2 local) { return g.TransformPoint({local.x, local.y, 0}).xy(); };
  std::vector<Vector2> out;
  if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
    const Vector2 h{std::fabs(box->size.x) * 0.5f, std::fabs(box->size.y) * 0.5f};
    const Vector2 o = box->offset;
    out = {world({o.x - h.x, o.y - h.y}), world({o.x + h.x, o.y - h.y}),
           world({o.x + h.x, o.y + h.y}), world({o.x - h.x, o.y + h.y})};
  } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
    const Vector2 c = circle->worldCenter();
    const float r = circle->worldRadius();
    for (int i = 0; i < kCircleSegments; ++i) {
      const float a = 2 * Mathf::PI * static_cast<float>(i) / kCircleSegments;
      out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
  } else if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
    for (Vector2 p : polygon->points) out.push_back(world(p + polygon->offset));
  } else {
    // A shape this overlay does not know still shows where it reaches.
    const Rect b = collider.worldBounds();
    out = {{b.xMin(), b.yMin()}, {b.xMax(), b.yMin()}, {b.xMax(), b.yMax()}, {b.xMin(), b.yMax()}};
  }
  return out;
}

struct Outlined {
  const Collider2D* collider;
  std::string path;
};

}  // namespace

void AddLine(DrawList& list, Vector2 from, Vector2 to, float width, Color color) {
  const Vector2 d = to - from;
  const float length = d.magnitude();
  DrawCommand& cmd = list.add(DrawKind::Rect);
  cmd.color = color;
  // Level and upright segments stay plain rectangles, which every device draws exactly.
  if (std::fabs(d.x) < 1e-3f || std::fabs(d.y) < 1e-3f) {
    const float x0 = std::min(from.x, to.x), y0 = std::min(from.y, to.y);
    cmd.dst = {x0 - width * 0.5f, y0 - width * 0.5f, std::fabs(d.x) + width,
               std::fabs(d.y) + width};
    return;
  }
  // Lengthened by the width so that the corners of an outline meet without a notch.
  const Vector2 mid = (from + to) * 0.5f;
  cmd.dst = {mid.x - (length + width) * 0.5f, mid.y - width * 0.5f, length + width, width};
  // Screen rows grow downwards, so this angle already turns clockwise on screen.
  cmd.rotation = std::atan2(d.y, d.x) * kRadToDeg;
}

void ColliderOverlay::Draw(DrawList& list, int screenWidth, int screenHeight) {
  const Camera* cam = Camera::main();
  if (!cam || !Engine::exists()) return;
  const Camera::View view = cam->ViewFor(screenWidth, screenHeight);
  const Scene* active = Engine::current().scenes().active();
  const Scene* persistent = &Engine::current().scenes().persistent();

  // The live set has no order; by path, the same frame gives the same picture.
  std::vector<Outlined> shown;
  for (const Collider2D* c : Collider2D::live()) {
    const Scene* s = c->gameObject()->scene();
    if (s == active || s == persistent) shown.push_back({c, c->gameObject()->path()});
  }
  std::sort(shown.begin(), shown.end(),
            [](const Outlined& a, const Outlined& b) { return a.path < b.path; });

  const Rect screen{0, 0, view.width, view.height};
  std::vector<Vector2> corners;
  for (const Outlined& o : shown) {
    corners.clear();
    for (Vector2 w : WorldOutline(*o.collider)) {
      const Vector3 p = view.WorldToScreen({w.x, w.y, 0});
      corners.push_back({p.x, view.height - p.y});
    }
    if (corners.empty()) continue;
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vector2 p : corners) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    // Off screen: nothing of it to see, and no label pinned to an edge.
    if (x1 < screen.xMin() || x0 > screen.xMax() || y1 < screen.yMin() || y0 > screen.yMax())
      continue;
    for (size_t i = 0; i < corners.size(); ++i)
      AddLine(list, corners[i], corners[(i + 1) % corners.size()], kLineWidth, kLineColor);

    // The name sits in the middle of the part of the shape's box that is on screen.
    const std::string& name = o.collider->gameObject()->name();
    const float cx = (std::max(x0, screen.xMin()) + std::min(x1, screen.xMax())) * 0.5f;
    const float cy = (std::max(y0, screen.yMin()) + std::min(y1, screen.yMax())) * 0.5f;
    const float w = RenderSystem::fonts().LineWidth(name, kLabelSize, FontFace::Latin);
    const float h = RenderSystem::fonts().LineHeight(kLabelSize, FontFace::Latin);
    // Kept whole on screen, for a shape at an edge.
    const float x = std::clamp(cx - w * 0.5f, kLabelPadding,
                               std::max(kLabelPadding, view.width - w - kLabelPadding));
    const Rect text{x, cy - h * 0.5f, w, h};
    DrawCommand& back = list.add(DrawKind::Rect);
    back.dst = {text.x - kLabelPadding, text.y, w + 2 * kLabelPadding, h};
    back.color = kLabelBackColor;
    DrawCommand& label = list.add(DrawKind::Text);
    label.dst = text;
    label.text = name;
    label.fontSize = kLabelSize;
    label.face = FontFace::Latin;
    label.color = kLabelColor;
  }
}

}  // namespace engine
