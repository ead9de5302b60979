// The world pass: where sprites land on screen through the main camera, and the order in
// which they are drawn as the scene changes; the hotspot overlay's outlines and labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ColliderOverlay.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

Sprite MakeSprite(std::string name, float w, float h, Vector2 pivot = {0.5f, 0.5f}) {
  Sprite s;
  s.name = std::move(name);
  s.width = w;
  s.height = h;
  s.pivot = pivot;
  return s;
}

struct WorldFixture : ::testing::Test {
  HeadlessBackend backend;
  Engine engine{&backend};
  std::unique_ptr<RenderModule> render = InstallRenderModule(engine);
  Scene* scene = nullptr;
  Camera* cam = nullptr;
  Sprite wide = MakeSprite("wide", 200, 100);

  // A scene with the overview camera at the origin; `build` adds the rest.
  void Load(std::function<void(Scene&)> build) {
    engine.scenes().registerScene("Room", [this, build](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      GameObject* c = s->AddRoot("Main Camera");
      c->tag("MainCamera");
      c->localPosition = {0, 0, -10};
      cam = c->AddComponent<Camera>();
      cam->orthographicSize = 5.4f;
      cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
      build(*s);
      return s;
    });
    ASSERT_TRUE(engine.scenes().LoadNow("Room"));
    scene = engine.scenes().active();
  }
  static SpriteRenderer* AddSprite(GameObject* obj, const Sprite* sprite, int order = 0) {
    SpriteRenderer* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
  }
  const std::vector<DrawCommand>& Frame() {
    engine.Step();
    return backend.headlessRender().last().commands();
  }
  // The sprites of the last frame, by name, after the background.
  std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const DrawCommand& c : Frame())
      if (c.kind == DrawKind::Sprite) names.push_back(c.sprite->name);
    return names;
  }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

TEST_F(WorldFixture, BackgroundFillsTheScreenThenTheSpriteLandsInTopLeftPixels) {
  Load([&](Scene& s) {
    GameObject* o = s.AddRoot("Desk");
    o->localPosition = {1, 0, 0};
    AddSprite(o, &wide)->color = {1, 0.5f, 0.25f, 0.75f};
  });
  const auto& cmds = Frame();
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].kind, DrawKind::Rect);
  ExpectRect(cmds[0].dst, {0, 0, 1920, 1080});
  EXPECT_EQ(cmds[0].color, Color(0.1f, 0.2f, 0.3f, 1));
  // 2 x 1 world units at 100 pixels a unit, centred one unit right of the screen centre.
  EXPECT_EQ(cmds[1].kind, DrawKind::Sprite);
  EXPECT_EQ(cmds[1].sprite, &wide);
  ExpectRect(cmds[1].dst, {960, 490, 200, 100});
  EXPECT_EQ(cmds[1].color, Color(1, 0.5f, 0.25f, 0.75f));
  EXPECT_FALSE(cmds[1].flipX);
  EXPECT_EQ(cmds[1].rotation, 0);
}

TEST_F(WorldFixture, PivotScaleRotationAndMirroringShapeTheCommand) {
  struct Case {
    const char* what;
    Vector2 pivot;
    float parentScale, turn;
    Vector2 scale;
    bool flipX;
    Rect dst;
    float drawnTurn;
    bool drawnFlip;
  };
  // The object sits at world (1, 0) under a parent at the origin; the camera sees 100
  // pixels a unit with the world origin at pixel (960, 540).
  const Case cases[] = {
      {"pivot bottom-left", {0, 0}, 1, 0, {1, 1}, false, {1060, 440, 200, 100}, 0, false},
      {"parent scale", {0.5f, 0.5f}, 2, 0, {1, 1}, false, {860, 440, 400, 200}, 0, false},
      {"quarter turn", {0.5f, 0.5f}, 1, 90, {1, 1}, false, {960, 490, 200, 100}, -90, false},
      {"turned about the pivot", {0, 0}, 1, 90, {1, 1}, false, {910, 390, 200, 100}, -90, false},
      {"negative x scale", {0.5f, 0.5f}, 1, 0, {-1, 1}, false, {960, 490, 200, 100}, 0, true},
      {"mirror undoes flipX", {0.5f, 0.5f}, 1, 0, {-1, 1}, true, {960, 490, 200, 100}, 0, false},
      {"negative y scale", {0.5f, 0.5f}, 1, 0, {1, -1}, false, {960, 490, 200, 100}, 180, true},
  };
  GameObject* parent = nullptr;
  GameObject* obj = nullptr;
  SpriteRenderer* r = nullptr;
  Load([&](Scene& s) {
    parent = s.AddRoot("Parent");
    obj = parent->AddChild("Obj");
    r = AddSprite(obj, &wide);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wide.pivot = c.pivot;
    parent->localScale = {c.parentScale, c.parentScale, 1};
    obj->localPosition = {1 / c.parentScale, 0, 0};
    obj->localRotation = c.turn;
    obj->localScale = {c.scale.x, c.scale.y, 1};
    r->flipX = c.flipX;
    const auto& cmds = Frame();
    ASSERT_EQ(cmds.size(), 2u);
    ExpectRect(cmds[1].dst, c.dst);
    EXPECT_NEAR(std::remainder(cmds[1].rotation - c.drawnTurn, 360.0f), 0, 1e-3f);
    EXPECT_EQ(cmds[1].flipX, c.drawnFlip);
  }
}

TEST_F(WorldFixture, CameraPositionAndSizeMoveAndZoomTheView) {
  Load([&](Scene& s) { s.AddRoot("Desk")->localPosition = {1, 0, 0}; });
  AddSprite(scene->Find("Desk"), &wide);
  // Zoomed to 5.4 / 1.6 at (1, 0.5): 160 pixels a unit, the desk's centre straight below
  // the screen centre by half a unit (80 pixels).
  cam->orthographicSize = 5.4f / 1.6f;
  cam->gameObject()->localPosition = {1, 0.5f, -10};
  const auto& cmds = Frame();
  ASSERT_EQ(cmds.size(), 2u);
  ExpectRect(cmds[1].dst, {800, 540, 320, 160});
}

// Pictures wholly off the screen send no command (nothing rasterises them); one that
// reaches the screen by as little as a tenth of a unit, or only once turned, still does.
TEST_F(WorldFixture, OnlyPicturesReachingTheScreenAreSent) {
  struct Case {
    const char* what;
    Vector2 at;
    float turn, zoom;
    bool drawn;
  };
  // The screen shows x in [-9.6, 9.6] and y in [-5.4, 5.4] unzoomed; `wide` is 2 x 1 units.
  const Case cases[] = {
      {"centre", {0, 0}, 0, 1, true},
      {"left edge inside the right side", {10.5f, 0}, 0, 1, true},
      {"wholly past the right side", {10.7f, 0}, 0, 1, false},
      {"wholly past the left side", {-10.7f, 0}, 0, 1, false},
      {"bottom edge inside the top", {0, 5.8f}, 0, 1, true},
      {"wholly above", {0, 6.0f}, 0, 1, false},
      {"wholly below", {0, -6.0f}, 0, 1, false},
      {"reaching in only once turned upright", {0, 6.2f}, 90, 1, true},
      {"past the corner even when turned", {11.0f, 6.5f}, 45, 1, false},
      {"on screen until the camera zooms in", {6.0f, 0}, 0, 2, false},
  };
  GameObject* obj = nullptr;
  Load([&](Scene& s) {
    obj = s.AddRoot("Desk");
    AddSprite(obj, &wide);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    obj->localPosition = {c.at.x, c.at.y, 0};
    obj->localRotation = c.turn;
    cam->orthographicSize = 5.4f / c.zoom;
    EXPECT_EQ(DrawnNames().size(), c.drawn ? 1u : 0u);
  }
}

TEST_F(WorldFixture, SortingOrderThenTreeOrderWithTheKeptSceneOnTop) {
  Sprite a = MakeSprite("a", 10, 10), b = MakeSprite("b", 10, 10), c = MakeSprite("c", 10, 10),
         d = MakeSprite("d", 10, 10), e = MakeSprite("e", 10, 10);
  GameObject* world = nullptr;
  Load([&](Scene& s) {
    world = s.AddRoot("World");
    GameObject* ga = world->AddChild("A");
    AddSprite(ga, &a);
    AddSprite(ga->AddChild("B"), &b);
    AddSprite(world->AddChild("C"), &c, -1);
    AddSprite(world->AddChild("D"), &d);
  });
  AddSprite(engine.scenes().persistent().AddRoot("E"), &e);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"c", "a", "b", "d", "e"}));

  // Changes that tell nobody: a sorting order and a sibling position.
  world->Find("C")->GetComponent<SpriteRenderer>()->sortingOrder = 1;
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a", "b", "d", "e", "c"}));
  world->Find("D")->SetAsFirstSibling();
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"d", "a", "b", "e", "c"}));

  // Hidden renderers leave the frame and come back in their place.
  world->Find("A")->SetActive(false);
  world->Find("D")->GetComponent<SpriteRenderer>()->enabled(false);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"e", "c"}));
  world->Find("A")->SetActive(true);
  world->Find("D")->GetComponent<SpriteRenderer>()->enabled(true);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"d", "a", "b", "e", "c"}));

  // A renderer without a sprite draws nothing but does not disturb the rest.
  world->Find("A")->GetComponent<SpriteRenderer>()->sprite = nullptr;
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"d", "b", "e", "c"}));
}

TEST_F(WorldFixture, WithoutACameraTheWorldDrawsNothing) {
  Load([&](Scene& s) { AddSprite(s.AddRoot("Desk"), &wide); });
  cam->enabled(false);
  EXPECT_TRUE(Frame().empty());
  cam->enabled(true);
  EXPECT_EQ(Frame().size(), 2u);
}

// On a screen narrower than the camera's shapes, the sprites are placed in the centred
// view and bars in the camera's bar colour cover the rest, over any sprite reaching out.
TEST_F(WorldFixture, BarsCoverTheScreenOutsideTheKeptViewAfterTheSprites) {
  struct Case {
    int w, h;
    std::vector<Rect> bars;  // top-left origin, rows downwards
  };
  // At 4:3 the view keeps 16:10, 1024 x 640 pixels for 17.28 x 10.8 units.
  const Case cases[] = {
      {1024, 768, {{0, 0, 1024, 64}, {0, 704, 1024, 64}}},
      {1920, 1080, {}},
  };
  GameObject* desk = nullptr;
  Load([&](Scene& s) {
    desk = s.AddRoot("Desk");
    desk->localPosition = {1, 0, 0};
    AddSprite(desk, &wide);
  });
  cam->minAspect = 1.6f;
  cam->maxAspect = 2.3333333f;
  cam->barColor = {0.2f, 0.1f, 0.05f, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    backend.headlessPlatform().width = c.w;
    backend.headlessPlatform().height = c.h;
    const auto& cmds = Frame();
    ASSERT_EQ(cmds.size(), 2 + c.bars.size());
    ExpectRect(cmds[0].dst, {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)});
    ASSERT_EQ(cmds[1].kind, DrawKind::Sprite);
    // The desk, 2 x 1 units one unit right of the centre, in pixels of the view.
    const float unit = c.bars.empty() ? 100 : 640 / 10.8f;
    const float centreX = static_cast<float>(c.w) / 2 + unit;
    ExpectRect(cmds[1].dst,
               {centreX - unit, static_cast<float>(c.h) / 2 - unit / 2, 2 * unit, unit});
    for (size_t i = 0; i < c.bars.size(); ++i) {
      const DrawCommand& bar = cmds[2 + i];
      EXPECT_EQ(bar.kind, DrawKind::Rect);
      EXPECT_EQ(bar.color, cam->barColor);
      ExpectRect(bar.dst, c.bars[i]);
    }
  }
}

TEST_F(WorldFixture, WideScreensGetBarsLeftAndRight) {
  Load([](Scene&) {});
  cam->maxAspect = 2.0f;
  backend.headlessPlatform().width = 3000;
  backend.headlessPlatform().height = 1000;
  const auto& cmds = Frame();
  ASSERT_EQ(cmds.size(), 3u);
  ExpectRect(cmds[1].dst, {0, 0, 500, 1000});
  ExpectRect(cmds[2].dst, {2500, 0, 500, 1000});
}

// ---------------------------------------------------------------- the hotspot overlay

namespace {

struct Segment {
  Vector2 a, b;
};

// The overlay's lines read back from their rectangles: a level or upright one spans its
// long side less the line's width, a turned one its length along its turn.
std::vector<Segment> OverlayLines(const std::vector<DrawCommand>& cmds) {
  std::vector<Segment> out;
  constexpr float w = ColliderOverlay::kLineWidth;
  for (const DrawCommand& c : cmds) {
    if (c.kind != DrawKind::Rect || c.color != ColliderOverlay::kLineColor) continue;
    const Vector2 m = c.dst.center();
    Vector2 half;
    if (c.rotation != 0) {
      const float a = c.rotation * Mathf::PI / 180;
      half = Vector2{std::cos(a), std::sin(a)} * ((c.dst.width - w) / 2);
    } else if (c.dst.width >= c.dst.height) {
      half = {(c.dst.width - w) / 2, 0};
    } else {
      half = {0, (c.dst.height - w) / 2};
    }
    out.push_back({m - half, m + half});
  }
  return out;
}

bool Near(Vector2 p, Vector2 q) { return (p - q).magnitude() < 0.05f; }

// Every side of the closed outline through `corners` is one line, and there are no others.
void ExpectOutline(const std::vector<Segment>& lines, const std::vector<Vector2>& corners) {
  ASSERT_EQ(lines.size(), corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 p = corners[i], q = corners[(i + 1) % corners.size()];
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const Segment& s) {
      return (Near(s.a, p) && Near(s.b, q)) || (Near(s.a, q) && Near(s.b, p));
    });
    EXPECT_TRUE(found) << "side " << i << " (" << p.x << ", " << p.y << ") - (" << q.x << ", "
                       << q.y << ")";
  }
}

const DrawCommand* Label(const std::vector<DrawCommand>& cmds, const std::string& text) {
  for (const DrawCommand& c : cmds)
    if (c.kind == DrawKind::Text && c.text == text) return &c;
  return nullptr;
}

}  // namespace

TEST_F(WorldFixture, TheOverlayOutlinesEachShapeWhereTheCameraSeesIt) {
  // World (x, y) is pixel (960 + 100 x, 540 - 100 y) from the top-left.
  struct Case {
    const char* what;
    std::function<void(GameObject*)> add;
    std::vector<Vector2> corners;
    Vector2 labelCentre;
  };
  const float d = 100 * std::sqrt(0.5f);
  const Case cases[] = {
      {"a box with an offset",
       [](GameObject* g) {
         g->localPosition = {1, 0, 0};
         auto* box = g->AddComponent<BoxCollider2D>();
         box->size = {2, 1};
         box->offset = {0.5f, 0};
       },
       {{1010, 590}, {1210, 590}, {1210, 490}, {1010, 490}},
       {1110, 540}},
      {"a box turned an eighth",
       [](GameObject* g) {
         g->localRotation = 45;
         g->AddComponent<BoxCollider2D>();
       },
       {{960, 540 + d}, {960 + d, 540}, {960, 540 - d}, {960 - d, 540}},
       {960, 540}},
      {"a triangle under a scaled parent",
       [](GameObject* g) {
         g->localScale = {2, 2, 1};
         g->localPosition = {-2, 1, 0};
         g->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {0, 1}};
       },
       {{760, 440}, {960, 440}, {760, 240}},
       {860, 340}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* shape = nullptr;
    Load([&](Scene& s) {
      shape = s.AddRoot("Shape");
      c.add(shape);
    });
    render->showColliders(true);
    const auto& cmds = Frame();
    ExpectOutline(OverlayLines(cmds), c.corners);
    const DrawCommand* label = Label(cmds, "Shape");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->dst.center().x, c.labelCentre.x, 0.05f);
    EXPECT_NEAR(label->dst.center().y, c.labelCentre.y, 0.05f);
  }
}

TEST_F(WorldFixture, TheOverlayDrawsACircleRoundAndOnlyWhatIsOnAndSeen) {
  Load([&](Scene& s) {
    GameObject* ring = s.AddRoot("Ring");
    ring->localPosition = {-2, 1, 0};
    ring->AddComponent<CircleCollider2D>()->radius = 1;
    AddSprite(ring, &wide);
    s.AddRoot("Beyond")->AddComponent<BoxCollider2D>();
    s.Find("Beyond")->localPosition = {30, 0, 0};
    s.AddRoot("Shut")->AddComponent<BoxCollider2D>()->enabled(false);
    GameObject* hidden = s.AddRoot("Hidden");
    hidden->AddComponent<BoxCollider2D>();
    hidden->SetActive(false);
  });
  // Off by default: the frame is the world alone.
  EXPECT_TRUE(OverlayLines(Frame()).empty());

  render->showColliders(true);
  const auto& cmds = Frame();
  const std::vector<Segment> lines = OverlayLines(cmds);
  ASSERT_GE(lines.size(), 16u);
  for (const Segment& s : lines)
    for (Vector2 p : {s.a, s.b}) EXPECT_NEAR((p - Vector2{760, 440}).magnitude(), 100, 0.05f);
  EXPECT_NE(Label(cmds, "Ring"), nullptr);
  for (const char* unseen : {"Beyond", "Shut", "Hidden"}) EXPECT_EQ(Label(cmds, unseen), nullptr);
  // Over the world: nothing of the overlay comes before the last sprite.
  const auto sprite = std::find_if(cmds.begin(), cmds.end(),
                                   [](const DrawCommand& c) { return c.kind == DrawKind::Sprite; });
  ASSERT_NE(sprite, cmds.end());
  EXPECT_TRUE(OverlayLines({cmds.begin(), sprite}).empty());

  render->showColliders(false);
  EXPECT_TRUE(OverlayLines(Frame()).empty());
}
