// The world pass: where sprites land on screen through the main camera, and the order in
// which they are drawn as the scene changes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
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
