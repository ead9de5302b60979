// Small value types shared by the UI: the plane transform from an element's own space to
// the screen, the nine anchor positions that text and layout groups align by, and inner
// margins.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // This transform applied after `o`.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  std::optional<Affine2> Inverse() const {
    const float det = determinant();
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Translation, then rotation (degrees, counter-clockwise), then scale: an object's
  // placement in its parent, turning and scaling around its own origin.
  static Affine2 Placement(Vector2 position, float degrees, Vector2 scale) {
    const float rad = degrees * Mathf::PI / 180.0f;
    const float cs = degrees == 0 ? 1.0f : std::cos(rad), sn = degrees == 0 ? 0.0f : std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  // The axis-aligned box around a transformed rectangle.
  Rect Bounds(const Rect& r) const {
    const Vector2 p[4] = {Apply({r.xMin(), r.yMin()}), Apply({r.xMax(), r.yMin()}),
                          Apply({r.xMin(), r.yMax()}), Apply({r.xMax(), r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
inline Rect Intersect(const Rect& p, const Rect& q) {
  const float x0 = std::max(p.xMin(), q.xMin()), y0 = std::max(p.yMin(), q.yMin());
  const float x1 = std::min(p.xMax(), q.xMax()), y1 = std::min(p.yMax(), q.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Where in a box the anchor lies: x from the left edge, y from the bottom edge, 0 … 1.
inline Vector2 AnchorFraction(TextAnchor a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

// Names as scene files spell them ("MiddleCenter").
std::optional<TextAnchor> ParseTextAnchor(std::string_view name);

// Inner margins of a layout group, in layout units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
