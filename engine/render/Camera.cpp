// Orthographic projection and the choice of the main camera.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Enabled cameras in the order they were enabled, not owned; main() falls back on the first.
std::vector<Camera*> g_cameras;

constexpr char kMainCameraTag[] = "MainCamera";

}  // namespace

// A camera destroyed while still registered would otherwise leave a dangling pointer in the list.
Camera::~Camera() { Unregister(); }

// A hand-set value bypasses the minAspect and maxAspect limits; a screen without height gives 1
// instead of a division by zero.
float Camera::aspect() const {
  if (m_aspect > 0) return m_aspect;
  const int h = RenderSystem::screenHeight();
  if (h <= 0) return 1.0f;
  return KeptAspect(static_cast<float>(RenderSystem::screenWidth()) / static_cast<float>(h));
}

// The minimum is applied last, so it wins if the two limits are ever set the wrong way round.
float Camera::KeptAspect(float screenAspect) const {
  if (maxAspect > 0 && screenAspect > maxAspect) screenAspect = maxAspect;
  if (minAspect > 0 && screenAspect < minAspect) screenAspect = minAspect;
  return screenAspect;
}

void Camera::aspect(float widthOverHeight) { m_aspect = widthOverHeight > 0 ? widthOverHeight : 0; }
void Camera::ResetAspect() { m_aspect = 0; }

Camera::View Camera::ViewFor(int screenWidth, int screenHeight) const {
  View v;
  // Only the position counts: a parent's scale or rotation must not change what is seen.
  v.eye = gameObject() ? gameObject()->position() : Vector3{};
  v.width = static_cast<float>(screenWidth);
  v.height = static_cast<float>(screenHeight);
  v.rect = {0, 0, v.width, v.height};
  // Otherwise both scales stay 0, which ScreenToWorld checks for before dividing.
  if (orthographicSize > 0 && screenWidth > 0 && screenHeight > 0) {
    float a = m_aspect;
    // A hand-set aspect skips this block, so it gets no bars: the view fills the whole screen and
    // the two scales may differ.
    if (a <= 0) {
      const float screenAspect = v.width / v.height;
      a = KeptAspect(screenAspect);
      // Whole pixels, so that the bars and the world meet on a pixel edge.
      if (a < screenAspect) {
        // With maxAspect 1.6 on a 2000x1000 screen, w is 1600 and the view starts at x = 200,
        // leaving a bar of 200 pixels on each side.
        const float w = std::round(v.height * a);
        v.rect = {std::floor((v.width - w) * 0.5f), 0, w, v.height};
      } else if (a > screenAspect) {
        const float h = std::round(v.width / a);
        v.rect = {0, std::floor((v.height - h) * 0.5f), v.width, h};
      }
    }
    v.pixelsPerUnitY = v.rect.height / (2 * orthographicSize);
    // The view is 2 * orthographicSize * a units wide. In the 1600x1000 view above, size 5 gives
    // 1000 / 10 = 100 pixels per unit upwards and 1600 / 16 = 100 across.
    v.pixelsPerUnitX = v.rect.width / (2 * orthographicSize * a);
  }
  return v;
}

Vector3 Camera::View::WorldToScreen(Vector3 world) const {
  const Vector2 c = rect.center();
  return {(world.x - eye.x) * pixelsPerUnitX + c.x, (world.y - eye.y) * pixelsPerUnitY + c.y,
          world.z - eye.z};
}

Vector3 Camera::View::ScreenToWorld(Vector3 screen) const {
  // Without a usable scale, every screen point maps to the camera's own x and y, and only z is
  // carried over.
  if (pixelsPerUnitX <= 0 || pixelsPerUnitY <= 0) return {eye.x, eye.y, eye.z + screen.z};
  const Vector2 c = rect.center();
  return {eye.x + (screen.x - c.x) / pixelsPerUnitX, eye.y + (screen.y - c.y) / pixelsPerUnitY,
          eye.z + screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewFor(RenderSystem::screenWidth(), RenderSystem::screenHeight()).ScreenToWorld(screen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewFor(RenderSystem::screenWidth(), RenderSystem::screenHeight()).WorldToScreen(world);
}

Camera* Camera::main() {
  const Scene* active = Engine::exists() ? Engine::current().scenes().active() : nullptr;
  Camera* taggedElsewhere = nullptr;
  for (Camera* c : g_cameras) {
    if (c->gameObject()->tag() != kMainCameraTag) continue;
    if (c->gameObject()->scene() == active) return c;
    // Only the first tagged camera outside the active scene is kept, and the search goes on, since
    // one in the active scene may still follow.
    if (!taggedElsewhere) taggedElsewhere = c;
  }
  if (taggedElsewhere) return taggedElsewhere;
  return g_cameras.empty() ? nullptr : g_cameras.front();
}

void Camera::OnEnable() {
  // Enabling twice must not list the camera twice.
  if (m_registered) return;
  m_registered = true;
  g_cameras.push_back(this);
}

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
  if (!m_registered) return;
  m_registered = false;
  // Erasing keeps the order of the remaining cameras, on which the choice in main() depends.
  g_cameras.erase(std::remove(g_cameras.begin(), g_cameras.end(), this), g_cameras.end());
}

}  // namespace engine
