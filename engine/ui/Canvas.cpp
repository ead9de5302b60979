// Canvases, their registry and the screen scaler.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<Canvas*> g_live;
uint64_t g_enableCount = 0;
}  // namespace

const std::vector<Canvas*>& Canvas::live() { return g_live; }

// Require supplies the RectTransform that holds the link back to this canvas.
void Canvas::Awake() { RectTransform::Require(gameObject())->m_canvas = this; }

void Canvas::OnEnable() {
  if (!m_registered) g_live.push_back(this);
  m_registered = true;
  // The counter only rises, so a canvas that is enabled again counts as the newest among equal
  // sorting orders.
  m_enableOrder = ++g_enableCount;
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::OnDestroy() {
  Unregister();
  // The link is cleared only if it is still this canvas's own; another canvas on the object may
  // have replaced it.
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>())
    if (rt->m_canvas == this) rt->m_canvas = nullptr;
}

void Canvas::Unregister() {
  if (!m_registered) return;
  g_live.erase(std::remove(g_live.begin(), g_live.end(), this), g_live.end());
  m_registered = false;
}

float Canvas::ScaleFor(int screenWidth, int screenHeight) const {
  const CanvasScaler* scaler = gameObject() ? gameObject()->GetComponent<CanvasScaler>() : nullptr;
  const float s =
      scaler && scaler->enabled() ? scaler->ScaleFor(screenWidth, screenHeight) : scaleFactor;
  // SizeFor divides by this value, so zero and negative scales become 1.
  return s > 0 ? s : 1.0f;
}

Vector2 Canvas::SizeFor(int screenWidth, int screenHeight) const {
  const float s = ScaleFor(screenWidth, screenHeight);
  // A 1920x1080 screen at scale 2 gives a canvas of 960x540 units.
  return {static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s};
}

bool Canvas::isRootCanvas() const {
  // The search starts at the parent and does not test enabled(), so a disabled canvas above still
  // makes this one nested.
  for (const GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
  // The logarithms need positive ratios; a screen or reference without area gives scale 1.
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0)
    return 1;
  const float byWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  const float byHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  // Blending logarithms treats doubling and halving evenly. For a 3840x1080 screen, a 1920x1080
  // reference and match 0.5, the logs are 1 and 0, their blend is 0.5, and the scale is about
  // 1.41.
  return std::exp2(Mathf::Lerp(byWidth, byHeight, matchWidthOrHeight));
}

}  // namespace engine
