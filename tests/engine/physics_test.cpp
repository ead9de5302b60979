// Point and ray casts against 2D colliders: layer masks, which of overlapping colliders
// answers, what does not count, and shapes under rotated and scaled transforms.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Places colliders at known positions, asks Physics2D which of them a point or ray meets, and
// compares names, bounds and hit points with values worked out by hand. Point checks go through
// Hit, which puts the same question as an overlap and as a ray of zero length and expects one
// answer. The closing tests need no engine: they check the layer table and the reading of polygon
// attributes, with an in-memory field reader in place of a scene file. The two layer numbers here
// must match the table's entries for "Item" and "Object".
constexpr int kItem = 8;
constexpr int kObject = 9;

struct PhysicsFixture : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;

  // The layer names are reached through static calls and do not belong to the engine, so they are
  // put back after each test, even one that failed.
  void TearDown() override { LayerMask::ResetLayerNames(); }
  void Load(std::function<void(Scene&)> build) {
    engine.scenes().registerScene("Room", [build](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      build(*s);
      return s;
    });
    ASSERT_TRUE(engine.scenes().LoadNow("Room"));
    scene = engine.scenes().active();
  }
  // The position is relative to the parent, and size is the full extent before scaling: {6, 2} at
  // the origin covers x from -3 to 3. The object owns the returned collider.
  static BoxCollider2D* AddBox(GameObject* obj, Vector2 at, Vector2 size, int layer = 0) {
    obj->localPosition = at;
    obj->layer(layer);
    BoxCollider2D* b = obj->AddComponent<BoxCollider2D>();
    b->size = size;
    return b;
  }
  // The point cast both ways, which must agree; the name of what was hit, or "".
  static std::string Hit(Vector2 p, int mask = Physics2D::kAllLayers) {
    Collider2D* overlap = Physics2D::OverlapPoint(p, mask);
    // With no direction and no length the ray is just its origin, so it has to pick the same
    // collider as the overlap, including among overlapping ones.
    RaycastHit2D ray = Physics2D::Raycast(p, {0, 0}, 0, mask);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(ray.collider, overlap) << "at " << p.x << "," << p.y;
    EXPECT_EQ(static_cast<bool>(ray), overlap != nullptr);
    return overlap ? overlap->gameObject()->name() : "";
  }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.width, expected.width, 1e-4f);
  EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

}  // namespace

TEST_F(PhysicsFixture, MaskSelectsTheLayerWhateverLiesAbove) {
  Load([](Scene& s) {
    // Key covers x from 0.5 to 1.5 inside the desk's -3 to 3, so (1, 0) lies in both and (-2, 0)
    // in the desk alone.
    AddBox(s.AddRoot("Key"), {1, 0}, {1, 1}, kItem);
    AddBox(s.AddRoot("Desk"), {0, 0}, {6, 2}, kObject);
  });
  const int item = LayerMask::GetMask({"Item"}), object = LayerMask::GetMask({"Object"});
  EXPECT_EQ(Hit({1, 0}, item), "Key");
  EXPECT_EQ(Hit({1, 0}, object), "Desk");
  EXPECT_EQ(Hit({-2, 0}, item), "");
  EXPECT_EQ(Hit({-2, 0}, object), "Desk");
  // A mask without bits selects no layer at all.
  EXPECT_EQ(Hit({1, 0}, 0), "");
  // With both layers the later object in the tree lies on top.
  EXPECT_EQ(Hit({1, 0}, item | object), "Desk");
}

TEST_F(PhysicsFixture, TopmostBySortingOrderThenTreeOrderAndOnlyLiveCollidersCount) {
  Load([](Scene& s) {
    GameObject* p = s.AddRoot("P");
    // P reaches 2 from the centre, C reaches 1 and R 1.5, so (0, 0) lies in all three while (1.8,
    // 0) lies in P alone.
    AddBox(p, {0, 0}, {4, 4});
    AddBox(p->AddChild("C"), {0, 0}, {2, 2});
    AddBox(s.AddRoot("R"), {0, 0}, {3, 3});
  });
  GameObject* p = scene->Find("P");
  GameObject* c = scene->Find("P/C");
  EXPECT_EQ(Hit({0, 0}), "R");
  EXPECT_EQ(Hit({1.8f, 0}), "P");

  // C and R have no renderer and now rank below P, although both come later in the tree.
  p->AddComponent<SpriteRenderer>()->sortingOrder = 3;
  EXPECT_EQ(Hit({0, 0}), "P");
  // Equal sorting orders: the child comes after its parent in the tree.
  c->AddComponent<SpriteRenderer>()->sortingOrder = 3;
  EXPECT_EQ(Hit({0, 0}), "C");

  c->GetComponent<BoxCollider2D>()->enabled(false);
  EXPECT_EQ(Hit({0, 0}), "P");
  // Deactivating P takes its child out as well, which leaves R, and R does not reach x = 1.8.
  p->SetActive(false);
  EXPECT_EQ(Hit({0, 0}), "R");
  EXPECT_EQ(Hit({1.8f, 0}), "");
  p->SetActive(true);
  c->GetComponent<BoxCollider2D>()->enabled(true);
  EXPECT_EQ(Hit({0, 0}), "C");
}

TEST_F(PhysicsFixture, BoxFollowsTheWholeChainOfRotationAndScale) {
  BoxCollider2D* box = nullptr;
  Load([&](Scene& s) {
    GameObject* parent = s.AddRoot("Shelf");
    parent->localPosition = {4, 4, 0};
    parent->localRotation = 90;
    GameObject* o = parent->AddChild("Book");
    box = AddBox(o, {1, -1}, {2, 1});
    // Scale and offset are set after the collider was added, and the checks below expect the shape
    // to follow them.
    o->localScale = {2, 1, 1};
    box->offset = {0.5f, 0};
  });
  // Locally x in [-1, 3] and y in [-0.5, 0.5] after the scale, turned a quarter about
  // the shelf: world x in [4.5, 5.5] and y in [4, 8].
  ExpectRect(box->worldBounds(), {4.5f, 4, 1, 4});
  // Book's origin (1, -1) turns to (1, 1) about the shelf and lands at (5, 5). The offset of 0.5
  // doubles to 1 with the scale and then points up, which gives (5, 6).
  EXPECT_NEAR(box->worldCenter().x, 5, 1e-4f);
  EXPECT_NEAR(box->worldCenter().y, 6, 1e-4f);
  struct Case {
    Vector2 p;
    bool inside;
  };
  // The points lie just inside and just outside the edges. (7, 5) would be hit if the rotation
  // moved the box's origin but did not turn the box itself.
  const Case cases[] = {{{5, 7.9f}, true},  {{5.45f, 4.05f}, true}, {{5, 6}, true},
                        {{5, 3.9f}, false}, {{5, 8.1f}, false},     {{5.6f, 6}, false},
                        {{7, 5}, false},    {{4.4f, 6}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Hit(c.p), c.inside ? "Book" : "") << "at " << c.p.x << "," << c.p.y;
}

TEST_F(PhysicsFixture, CircleStaysRoundUnderUnevenScale) {
  CircleCollider2D* circle = nullptr;
  Load([&](Scene& s) {
    GameObject* o = s.AddRoot("Ball");
    o->localScale = {3, 1, 1};
    circle = o->AddComponent<CircleCollider2D>();
    circle->offset = {0, 1};
  });
  // The default radius of 0.5 grows by the x scale of 3 in both directions. The offset is scaled
  // per axis, so the centre stays at (0, 1).
  EXPECT_NEAR(circle->worldRadius(), 1.5f, 1e-5f);
  ExpectRect(circle->worldBounds(), {-1.5f, -0.5f, 3, 3});
  EXPECT_EQ(Hit({1.4f, 1}), "Ball");
  // The circle reaches up to 1 + 1.5 = 2.5; an ellipse that followed the y scale of 1 would end at
  // 1.5.
  EXPECT_EQ(Hit({0, 2.4f}), "Ball");
  EXPECT_EQ(Hit({1.6f, 1}), "");
  EXPECT_EQ(Hit({0, -0.6f}), "");
}

TEST_F(PhysicsFixture, ConcavePolygonLeavesItsNotchEmpty) {
  PolygonCollider2D* poly = nullptr;
  Load([&](Scene& s) {
    GameObject* o = s.AddRoot("Frame");
    o->localPosition = {10, 0, 0};
    o->localRotation = 180;
    poly = o->AddComponent<PolygonCollider2D>();
    // An L shape: the 2 by 2 square without its upper right quarter, where local x and y are both
    // above 1.
    poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  });
  // Half a turn maps local (x, y) to world (10 - x, -y).
  ExpectRect(poly->worldBounds(), {8, -2, 2, 2});
  EXPECT_EQ(Hit({9.5f, -1.5f}), "Frame");
  EXPECT_EQ(Hit({8.5f, -0.5f}), "Frame");
  // This is local (1.5, 1.5): inside the bounds but outside the outline, so a test of the bounds
  // alone would report a hit.
  EXPECT_EQ(Hit({8.5f, -1.5f}), "");  // the notch
  EXPECT_EQ(Hit({10.1f, -0.5f}), "");
  // Two points enclose no area. Local (0.5, 0.5) was inside before, so the cast must work from the
  // points as they are now.
  poly->points.resize(2);
  EXPECT_EQ(Hit({9.5f, -0.5f}), "");
}

TEST_F(PhysicsFixture, RayMeetsTheNearestColliderOnItsMaskWithinItsLength) {
  Load([](Scene& s) {
    AddBox(s.AddRoot("Near"), {3, 0}, {1, 1});
    AddBox(s.AddRoot("Far"), {6, 0}, {1, 1}, kItem);
    GameObject* back = s.AddRoot("Behind");
    back->localPosition = {-4, 0, 0};
    back->AddComponent<CircleCollider2D>()->radius = 1;
  });
  struct Case {
    const char* what;
    Vector2 origin, direction;
    float distance;
    int mask;
    const char* hit;
    Vector2 point;
  };
  const int all = Physics2D::kAllLayers;
  // The near faces are at 3 - 0.5 = 2.5 and 6 - 0.5 = 5.5, and the circle's at -4 + 1 = -3. A ray
  // that starts inside a collider hits it at its own origin.
  const Case cases[] = {
      {"nearest first", {0, 0}, {1, 0}, 10, all, "Near", {2.5f, 0}},
      {"mask skips the nearer", {0, 0}, {1, 0}, 10, 1 << kItem, "Far", {5.5f, 0}},
      {"too short", {0, 0}, {1, 0}, 2, all, "", {}},
      {"unnormalised direction", {0, 0}, {-2, 0}, 10, all, "Behind", {-3, 0}},
      {"starting inside", {3, 0.2f}, {1, 0}, 10, all, "Near", {3, 0.2f}},
      {"endless upwards",
       {3, -5},
       {0, 1},
       std::numeric_limits<float>::infinity(),
       all,
       "Near",
       {3, -0.5f}},
      {"passing by", {0, 2}, {1, 0}, 10, all, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    EXPECT_EQ(hit ? hit.collider->gameObject()->name() : "", c.hit);
    // A miss has no point to compare, and the name check above has already confirmed that a miss
    // was expected.
    if (!hit) continue;
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
    // The distance is in world units whatever the length of the direction: {-2, 0} reaches x = -3
    // at distance 3, not 1.5.
    EXPECT_NEAR(hit.distance, (hit.point - c.origin).magnitude(), 1e-4f);
  }
}

TEST(LayerMask, NamesAndMasksFollowTheLayerTable) {
  EXPECT_EQ(LayerMask::NameToLayer("Item"), kItem);
  EXPECT_EQ(LayerMask::NameToLayer("Object"), kObject);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  // Names are matched with their case, and -1 stands for no such layer.
  EXPECT_EQ(LayerMask::NameToLayer("item"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // A mask has one bit per layer, so 31 is the highest number; 32 is answered like the unnamed
  // layer 3 instead of failing.
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  // The unknown name adds no bit, so its -1 never ends up in a shift.
  EXPECT_EQ(LayerMask::GetMask({"Item", "Object", "Nope"}), (1 << 8) | (1 << 9));

  LayerMask::SetLayerName(12, "Puzzle");
  EXPECT_EQ(LayerMask::GetMask({"Puzzle", "UI"}), (1 << 12) | (1 << 5));
  // This test does not use the fixture, so it has to restore the shared table itself.
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Puzzle"), -1);
}

namespace {

// Attributes of one component element, as a scene file gives them.
class Fields : public FieldReader {
 public:
  using Values = std::map<std::string, std::string>;
  explicit Fields(Values values) : m_values(std::move(values)) {}
  bool has(std::string_view n) const override { return m_values.count(std::string(n)) > 0; }
  std::string str(std::string_view n, std::string_view def) const override {
    auto it = m_values.find(std::string(n));
    return it == m_values.end() ? std::string(def) : it->second;
  }
  // The default is only for an absent attribute; text that does not start with a number makes
  // std::stof throw.
  float f(std::string_view n, float def) const override {
    return has(n) ? std::stof(str(n, "")) : def;
  }
  int i(std::string_view n, int def) const override { return has(n) ? std::stoi(str(n, "")) : def; }
  // Any text other than "true" counts as false, and the default is not used once the attribute is
  // present.
  bool b(std::string_view n, bool def) const override {
    return has(n) ? str(n, "") == "true" : def;
  }
  Vector2 v2(std::string_view n, Vector2 def) const override {
    if (!has(n)) return def;
    const std::string s = str(n, "");
    // std::stof stops at the first character that is not part of the number, so "1,2" gives 1, and
    // the text after the comma gives 2.
    return {std::stof(s), std::stof(s.substr(s.find(',') + 1))};
  }
  // From here on the typed readers answer as if the attribute were absent, even when the map holds
  // it.
  Vector3 v3(std::string_view, Vector3 def) const override { return def; }
  Color color(std::string_view, Color def) const override { return def; }
  const Sprite* sprite(std::string_view) const override { return nullptr; }
  const AudioClip* clip(std::string_view) const override { return nullptr; }
  std::vector<const Sprite*> sprites(std::string_view) const override { return {}; }
  std::vector<const AudioClip*> clips(std::string_view) const override { return {}; }
  std::vector<std::string> list(std::string_view) const override { return {}; }
  const pugi::xml_node& node() const override { return m_node; }
  // Must not return, as callers may rely on the load ending here. The exception is what the
  // bad-pair checks below wait for.
  [[noreturn]] void fail(const std::string& message) const override {
    throw std::runtime_error(message);
  }

 protected:
  // Dropped, because there is no scene here in which an object reference could be resolved.
  void deferRef(const std::string&, std::function<bool(GameObject*)>) override {}

 private:
  std::map<std::string, std::string> m_values;
  pugi::xml_node m_node;
};

}  // namespace

TEST(PhysicsComponents, PolygonPointsAreReadFromPairsAndBadPairsFailTheScene) {
  ComponentRegistry registry;
  RegisterPhysicsComponents(registry);
  std::unique_ptr<Component> c = registry.create("PolygonCollider2D");
  ASSERT_NE(c, nullptr);
  // The cast relies on the registry creating this very type under the name; c keeps ownership.
  auto& poly = static_cast<PolygonCollider2D&>(*c);

  // The points are separated by uneven blanks and a tab, with blanks at both ends and one number
  // in exponent form: -1e-1 is -0.1.
  Fields good(Fields::Values{
      {"points", " 0,0  2.5,-1\t-1e-1,3 "}, {"offset", "1,2"}, {"enabled", "false"}});
  registry.load("PolygonCollider2D", poly, good);
  ASSERT_EQ(poly.points.size(), 3u);
  EXPECT_EQ(poly.points[1], Vector2(2.5f, -1));
  EXPECT_EQ(poly.points[2], Vector2(-0.1f, 3));
  EXPECT_EQ(poly.offset, Vector2(1, 2));
  EXPECT_FALSE(poly.enabled());

  // In turn: a pair without its second number, a word for a number, three numbers in one pair, and
  // the wrong separator. In the first two a good pair comes first, so one bad pair is enough to
  // reject the whole list.
  for (const char* bad : {"0,0 2", "0,0 a,1", "0,0,1 2,2", "0;0"}) {
    Fields f(Fields::Values{{"points", bad}});
    EXPECT_THROW(registry.load("PolygonCollider2D", poly, f), std::runtime_error) << bad;
  }
}
