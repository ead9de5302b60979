// Turns the world's sprites into draw commands through the main camera.
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

bool drawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) { return DrawsBefore(*a, *b); }

constexpr float kRadToDeg = 180.0f / Mathf::PI;

}  // namespace

void WorldPass::RefreshOrder() {
  if (m_version != SpriteRenderer::liveVersion()) {
    m_version = SpriteRenderer::liveVersion();
    m_order.assign(SpriteRenderer::live().begin(), SpriteRenderer::live().end());
    std::sort(m_order.begin(), m_order.end(), drawsBefore);
    return;
  }
  // Sorting orders and sibling positions change without telling anyone; a list in a total
  // order is sorted exactly when every neighbouring pair is, which costs no allocation.
  if (!std::is_sorted(m_order.begin(), m_order.end(), drawsBefore))
    std::sort(m_order.begin(), m_order.end(), drawsBefore);
}

void WorldPass::Draw(DrawList& list, int screenWidth, int screenHeight) {
  const Camera* cam = Camera::main();
  if (!cam) return;
  const Camera::View view = cam->ViewFor(screenWidth, screenHeight);

  DrawCommand& background = list.add(DrawKind::Rect);
  background.dst = {0, 0, view.width, view.height};
  background.color = cam->backgroundColor;

  RefreshOrder();
  const Scene* active = nullptr;
  const Scene* persistent = nullptr;
  if (Engine::exists()) {
    active = Engine::current().scenes().active();
    persistent = &Engine::current().scenes().persistent();
  }
  for (const SpriteRenderer* r : m_order) {
    const Scene* s = r->gameObject()->scene();
    if (s == active || s == persistent) AddSprite(list, *r, view);
  }
  if (view.barred()) AddBars(list, view, cam->barColor);
}

void WorldPass::AddBars(DrawList& list, const Camera::View& view, Color color) {
  // Screen rows grow downwards; the view rectangle counts them upwards.
  const Rect& r = view.rect;
  const float top = view.height - r.yMax();
  const Rect bars[] = {
      {0, 0, r.xMin(), view.height},                                      // left
      {r.xMax(), 0, view.width - r.xMax(), view.height},                  // right
      {r.xMin(), 0, r.width, top},                                        // top
      {r.xMin(), top + r.height, r.width, view.height - top - r.height},  // bottom
  };
  for (const Rect& bar : bars) {
    if (bar.width <= 0 || bar.height <= 0) continue;
    DrawCommand& cmd = list.add(DrawKind::Rect);
    cmd.dst = bar;
    cmd.color = color;
  }
}

bool WorldPass::OnScreen(const Rect& dst, bool turned, const Camera::View& view) {
  Rect box = dst;
  if (turned) {
    // Turned about its centre, the picture stays within the circle through its corners.
    const float r = std::sqrt(dst.width * dst.width + dst.height * dst.height) * 0.5f;
    const Vector2 c = dst.center();
    box = {c.x - r, c.y - r, 2 * r, 2 * r};
  }
  return box.xMax() > 0 && box.yMax() > 0 && box.xMin() < view.width && box.yMin() < view.height;
}

void WorldPass::AddSprite(DrawList& list, const SpriteRenderer& renderer,
                          const Camera::View& view) {
  if (!renderer.sprite) return;
  const GameObject& g = *renderer.gameObject();
  const Rect local = renderer.localRect();

  // The object's world axes carry its whole chain of scales and rotations; a mirrored
  // pair of axes is drawn as a horizontal flip of the picture turned the other way.
  const Vector3 origin = g.TransformPoint({0, 0, 0});
  Vector2 ex = (g.TransformPoint({1, 0, 0}) - origin).xy();
  const Vector2 ey = (g.TransformPoint({0, 1, 0}) - origin).xy();
  const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
  if (mirrored) ex = -ex;

  const Vector2 c = local.center();
  const Vector3 centre = view.WorldToScreen(g.TransformPoint({c.x, c.y, 0}));
  const float w = local.width * ex.magnitude() * view.pixelsPerUnitX;
  const float h = local.height * ey.magnitude() * view.pixelsPerUnitY;

  // Screen rows grow downwards.
  const Rect dst{centre.x - w * 0.5f, view.height - centre.y - h * 0.5f, w, h};
  // World angles turn counter-clockwise; the command's turn clockwise on screen.
  const float angle = std::atan2(ex.y, ex.x) * kRadToDeg;
  // A picture wholly off the screen is left out, so that nothing rasterises it: a zoomed
  // room is several screens wide, and each of its pictures costs milliseconds at that size.
  if (!OnScreen(dst, angle != 0, view)) return;

  DrawCommand& cmd = list.add(DrawKind::Sprite);
  cmd.sprite = renderer.sprite;
  cmd.dst = dst;
  cmd.color = renderer.color;
  cmd.rotation = angle == 0 ? 0.0f : -angle;
  cmd.flipX = renderer.flipX != mirrored;
}

}  // namespace engine
