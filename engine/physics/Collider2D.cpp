// Shape tests of the 2D colliders and the set of live colliders the casts search.
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Non-owning. A collider enters in OnEnable and leaves in OnDisable or its destructor, so a loop
// over this list must not enable, disable or destroy colliders.
std::vector<Collider2D*> g_live;

// Tolerance against float rounding at the edges, in local units for boxes and polygons but in
// world units for circles.
constexpr float kEdgeSlack = 1e-5f;

float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// The object's local-to-world map as an origin and two axes, read once per query so the
// parent chain is walked a fixed number of times.
struct Frame {
  // The world position of the local origin, and the world images of the local unit axes. Rotation,
  // scale and mirroring all sit in ex and ey; z is dropped.
  Vector2 o, ex, ey;

  explicit Frame(const GameObject& g) {
    const Vector3 origin = g.TransformPoint({0, 0, 0});
    o = origin.xy();
    ex = (g.TransformPoint({1, 0, 0}) - origin).xy();
    ey = (g.TransformPoint({0, 1, 0}) - origin).xy();
  }
  Vector2 toWorld(Vector2 l) const { return o + ex * l.x + ey * l.y; }
  // Signed area of the local unit square in world space: negative when mirrored, zero when a scale
  // of 0 flattens the object.
  float det() const { return cross(ex, ey); }
  bool invertible() const { return std::fabs(det()) > 1e-12f; }
  // A direction (no translation) from world to local; a ray's parameter is unchanged.
  Vector2 dirToLocal(Vector2 w) const {
    // Solves w = ex * x + ey * y by Cramer's rule, so callers must check invertible() first. With
    // ex (2,0), ey (0,4) and w (2,2), d is 8 and the result is (8/8, 4/8) = (1, 0.5).
    const float d = det();
    return {cross(w, ey) / d, cross(ex, w) / d};
  }
  Vector2 toLocal(Vector2 w) const { return dirToLocal(w - o); }
};

Rect boundsOf(const Vector2* pts, size_t n) {
  if (n == 0) return {};
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, pts[i].x);
    x1 = std::max(x1, pts[i].x);
    y0 = std::min(y0, pts[i].y);
    y1 = std::max(y1, pts[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool onSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  // Two equal corners give an edge of no length, which would divide by zero below; it is tested as
  // a single point.
  if (len2 == 0) return (p - a).sqrMagnitude() <= kEdgeSlack * kEdgeSlack;
  // Clamping keeps the nearest point on the segment rather than on the endless line through it.
  const float t = std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f);
  return (p - (a + ab * t)).sqrMagnitude() <= kEdgeSlack * kEdgeSlack;
}

// Even-odd rule, with points on an edge counted inside.
bool polygonContains(const std::vector<Vector2>& pts, Vector2 offset, Vector2 p) {
  const size_t n = pts.size();
  if (n < 3) return false;
  bool inside = false;
  // j trails i by one corner and starts at the last, so the closing edge is tested too.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = pts[i] + offset, b = pts[j] + offset;
    if (onSegment(p, a, b)) return true;
    // Counts edges crossed to the right of p. Comparing both ends with a strict > counts a shared
    // corner once and drops horizontal edges, so the divisor is never 0. For p (1,1) in the square
    // (0,0) to (4,4), only the edge at x = 4 toggles, giving inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

}  // namespace

// ---------------------------------------------------------------- Collider2D

Collider2D::~Collider2D() { Unregister(); }

void Collider2D::OnEnable() {
  if (m_registered) return;
  m_registered = true;
  g_live.push_back(this);
}

void Collider2D::OnDisable() { Unregister(); }

// Also runs from the destructor, so a collider destroyed while enabled leaves no dangling pointer.
// The flag makes repeated calls harmless.
void Collider2D::Unregister() {
  if (!m_registered) return;
  m_registered = false;
  auto it = std::find(g_live.begin(), g_live.end(), this);
  // The last entry fills the gap, which avoids shifting the rest but changes the order of the
  // list.
  if (it != g_live.end()) {
    *it = g_live.back();
    g_live.pop_back();
  }
}

const std::vector<Collider2D*>& Collider2D::live() { return g_live; }

// ---------------------------------------------------------------- BoxCollider2D

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  const Frame f(*gameObject());
  if (!f.invertible()) return false;
  // The offset is taken off after the change to local space, so it turns and scales with the
  // object.
  const Vector2 l = f.toLocal(world) - offset;
  return std::fabs(l.x) <= std::fabs(size.x) * 0.5f + kEdgeSlack &&
         std::fabs(l.y) <= std::fabs(size.y) * 0.5f + kEdgeSlack;
}

bool BoxCollider2D::CastRay(Vector2 origin, Vector2 direction, float maxDistance,
                            float& distance) const {
  const Frame f(*gameObject());
  if (!f.invertible()) return false;
  const Vector2 lo = f.toLocal(origin) - offset;
  // Not renormalised: the slab parameters then stay world distances. At scale 2, a size 1 box and
  // a ray from (-5,0) along (1,0) give lo.x -2.5 and ld.x 0.5, so entry is at (-0.5 + 2.5) / 0.5 =
  // 4.
  const Vector2 ld = f.dirToLocal(direction);
  const float half[2] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
  const float from[2] = {lo.x, lo.y};
  const float dir[2] = {ld.x, ld.y};
  // Slabs: the ray is inside the box where it is inside both pairs of edges.
  float tEnter = 0, tExit = maxDistance;
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this pair of edges never crosses them, so it either starts between them or
    // misses; dividing would blow up.
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (std::fabs(from[axis]) > half[axis] + kEdgeSlack) return false;
      continue;
    }
    float t1 = (-half[axis] - from[axis]) / dir[axis];
    float t2 = (half[axis] - from[axis]) / dir[axis];
    if (t1 > t2) std::swap(t1, t2);
    // tEnter starts at 0, so a start inside reports 0, and a box behind the origin has a negative
    // exit and fails the check below.
    tEnter = std::max(tEnter, t1);
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  distance = tEnter;
  return true;
}

Rect BoxCollider2D::worldBounds() const {
  const Frame f(*gameObject());
  const Vector2 h{size.x * 0.5f, size.y * 0.5f};
  // All four corners are needed because rotation moves the extremes: a 1 by 1 box turned 45
  // degrees has bounds about 1.41 wide.
  const Vector2 corners[4] = {
      f.toWorld(offset + Vector2{-h.x, -h.y}), f.toWorld(offset + Vector2{h.x, -h.y}),
      f.toWorld(offset + Vector2{h.x, h.y}), f.toWorld(offset + Vector2{-h.x, h.y})};
  return boundsOf(corners, 4);
}

Vector2 BoxCollider2D::worldCenter() const { return Frame(*gameObject()).toWorld(offset); }

// ---------------------------------------------------------------- CircleCollider2D

float CircleCollider2D::worldRadius() const {
  // ex and ey are as long as the axis scales, so radius 0.5 under scale (2, 3) becomes 1.5.
  const Frame f(*gameObject());
  return std::fabs(radius) * std::max(f.ex.magnitude(), f.ey.magnitude());
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
  const float r = worldRadius() + kEdgeSlack;
  return (world - worldCenter()).sqrMagnitude() <= r * r;
}

bool CircleCollider2D::CastRay(Vector2 origin, Vector2 direction, float maxDistance,
                               float& distance) const {
  const float r = worldRadius();
  const Vector2 m = origin - worldCenter();
  // Positive only when the origin lies outside the circle.
  const float c = m.sqrMagnitude() - r * r;
  if (c <= 0) {
    distance = 0;
    return true;
  }
  const float b = dot(m, direction);
  if (b > 0) return false;  // outside and heading away
  // With a unit direction the hit solves t² + 2bt + c = 0, and the smaller root is the entry. For
  // m (-5,0), r 1 and direction (1,0): b is -5, c is 24, disc is 1 and t is 4.
  const float disc = b * b - c;
  if (disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  distance = std::max(t, 0.0f);
  return true;
}

Rect CircleCollider2D::worldBounds() const {
  const Vector2 c = worldCenter();
  const float r = worldRadius();
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

Vector2 CircleCollider2D::worldCenter() const { return Frame(*gameObject()).toWorld(offset); }

// ---------------------------------------------------------------- PolygonCollider2D

bool PolygonCollider2D::OverlapPoint(Vector2 world) const {
  const Frame f(*gameObject());
  if (!f.invertible()) return false;
  return polygonContains(points, offset, f.toLocal(world));
}

bool PolygonCollider2D::CastRay(Vector2 origin, Vector2 direction, float maxDistance,
                                float& distance) const {
  const Frame f(*gameObject());
  if (!f.invertible() || points.size() < 3) return false;
  const Vector2 lo = f.toLocal(origin);
  // Must come before the edge search, which from inside would report the way out instead of 0.
  if (polygonContains(points, offset, lo)) {
    distance = 0;
    return true;
  }
  const Vector2 ld = f.dirToLocal(direction);
  float best = std::numeric_limits<float>::infinity();
  const size_t n = points.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = points[j] + offset, e = points[i] + offset - a;
    const float denom = cross(ld, e);
    if (std::fabs(denom) < 1e-12f) continue;  // parallel to this edge
    const Vector2 ao = a - lo;
    // Solves lo + ld * t = a + e * s: crossing with e removes s, crossing with ld removes t. t is
    // a world distance, s the fraction along the edge.
    const float t = cross(ao, e) / denom;
    const float s = cross(ao, ld) / denom;
    // A concave outline can be crossed several times, so the smallest t is kept.
    if (t >= 0 && t <= maxDistance && s >= 0 && s <= 1) best = std::min(best, t);
  }
  if (best == std::numeric_limits<float>::infinity()) return false;
  distance = best;
  return true;
}

Rect PolygonCollider2D::worldBounds() const {
  const Frame f(*gameObject());
  // Without corners the bounds shrink to a point at the object's origin, offset not applied.
  if (points.empty()) return {f.o.x, f.o.y, 0, 0};
  const Vector2 first = f.toWorld(points[0] + offset);
  Vector2 lo = first, hi = first;
  for (Vector2 p : points) {
    const Vector2 w = f.toWorld(p + offset);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
