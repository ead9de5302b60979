// Scene-file fields of the colliders.
#include "engine/physics/PhysicsModule.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Succeeds only if the number uses up the whole text, so "1.5x" and an empty string fail, as do
// leading spaces or a plus sign.
bool parseFloat(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// "x1,y1 x2,y2 ..." with any run of spaces between pairs.
bool parsePoints(std::string_view text, std::vector<Vector2>& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') {
      ++i;
      continue;
    }
    size_t j = text.find_first_of(" \t\n\r", i);
    if (j == std::string_view::npos) j = text.size();
    const std::string_view pair = text.substr(i, j - i);
    const size_t comma = pair.find(',');
    Vector2 v;
    // A pair may hold no space: "1, 2" is split into "1," and "2", and the first already fails for
    // its empty second half. Pairs read before a bad one stay in out.
    if (comma == std::string_view::npos || !parseFloat(pair.substr(0, comma), v.x) ||
        !parseFloat(pair.substr(comma + 1), v.y))
      return false;
    out.push_back(v);
    i = j;
  }
  return true;
}

// Shared by the three readers below, so offset and enabled are read the same way for each shape.
void readCommon(Collider2D& c, FieldReader& f) {
  c.offset = f.v2("offset", c.offset);
  c.enabled(f.b("enabled", true));
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.add<BoxCollider2D>([](BoxCollider2D& c, FieldReader& f) {
    readCommon(c, f);
    c.size = f.v2("size", c.size);
  });
  registry.add<CircleCollider2D>([](CircleCollider2D& c, FieldReader& f) {
    readCommon(c, f);
    c.radius = f.f("radius", c.radius);
  });
  registry.add<PolygonCollider2D>([](PolygonCollider2D& c, FieldReader& f) {
    readCommon(c, f);
    const std::string text = f.str("points");
    // Blank text parses without error and leaves no corners; such a polygon is never hit by a
    // point or ray test.
    if (!parsePoints(text, c.points)) f.fail("points must read \"x1,y1 x2,y2 ...\": " + text);
  });
}

}  // namespace engine
