// The orthographic camera: screen and world points at the overview and on other screen
// shapes, a camera under a transformed parent, and which camera is the main one.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/automation/Driver.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Drives a camera through a headless platform whose width and height play the part of the window.
// Each test builds a scene in code, loads it through the scene manager so that it becomes the
// active one, and compares converted points or the chosen main camera with values worked out by
// hand. The build callbacks hand camera pointers out to the test's locals, so those are set only
// once Load has run.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
  EXPECT_NEAR(actual.z, expected.z, kEps);
}

struct CameraFixture : ::testing::Test {
  HeadlessBackend backend;
  Engine engine{&backend};
  Scene* scene = nullptr;

  // Changes the platform's fields and tells the camera nothing, so a resize after loading shows up
  // only if the camera reads the size at the time it is asked.
  void Screen(int w, int h) {
    backend.headlessPlatform().width = w;
    backend.headlessPlatform().height = h;
  }
  // The factory keeps its own copy of build, while the lambdas passed in refer to locals of the
  // test. The return type must stay void, because ASSERT_TRUE leaves the function with a plain
  // return.
  void Load(std::function<void(Scene&)> build) {
    engine.scenes().registerScene("Room", [build](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      build(*s);
      return s;
    });
    ASSERT_TRUE(engine.scenes().LoadNow("Room"));
    scene = engine.scenes().active();
  }
  Camera* AddCamera(GameObject* obj, Vector3 at, float size) {
    obj->localPosition = at;
    Camera* c = obj->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
};

}  // namespace

TEST_F(CameraFixture, OverviewMapsTheScreenOntoTheViewAroundTheCamera) {
  Screen(1920, 1080);
  Camera* cam = nullptr;
  Load([&](Scene& s) { cam = AddCamera(s.AddRoot("Cam"), {22.8f, 1, -10}, 5.4f); });

  EXPECT_NEAR(cam->aspect(), 1920.0f / 1080.0f, 1e-6f);
  // The z of a screen point is the distance in front of the camera: 10 from a camera at z -10
  // gives world z 0.
  ExpectNear(cam->ScreenToWorldPoint({960, 540, 10}), {22.8f, 1, 0});
  // orthographicSize is half the height of the view, so half the width is 5.4 * 1920 / 1080 = 9.6,
  // and pixel (0, 0) is the bottom-left corner.
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {22.8f - 9.6f, 1 - 5.4f, -10});
  ExpectNear(cam->ScreenToWorldPoint({1920, 1080, 0}), {22.8f + 9.6f, 1 + 5.4f, -10});
  // One world unit is 100 pixels at the overview, upwards in y as touches count.
  ExpectNear(cam->WorldToScreenPoint({23.8f, 2, 0}), {1060, 640, 10});
}

TEST_F(CameraFixture, RoundTripHoldsOnEveryScreenShape) {
  struct Case {
    int w, h;
    float halfWidth;  // world units from the centre to the right edge at size 5.4
  };
  // halfWidth is 5.4 * w / h, for example 5.4 * 1280 / 1024 = 6.75. The height of the view stays
  // 10.8 on each shape.
  const Case cases[] = {
      {1920, 1080, 9.6f},
      {1280, 1024, 6.75f},
      {2400, 1080, 12.0f},
      {1080, 1920, 3.0375f},
  };
  Camera* cam = nullptr;
  Load([&](Scene& s) { cam = AddCamera(s.AddRoot("Cam"), {-4, 2, -10}, 5.4f); });
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Screen(c.w, c.h);
    const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
    EXPECT_NEAR(cam->aspect(), w / h, 1e-6f);
    ExpectNear(cam->ScreenToWorldPoint({w, h / 2, 0}), {-4 + c.halfWidth, 2, -10});
    ExpectNear(cam->ScreenToWorldPoint({0, h, 0}), {-4 - c.halfWidth, 2 + 5.4f, -10});
    // A corner, an inner point with depth and a point on the right edge; z has to survive the
    // round trip as well.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{w * 0.3f, h * 0.9f, 5}, Vector3{w, 17, 1}})
      ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p);
  }
}

TEST_F(CameraFixture, ParentMovesTheCameraButItsScaleDoesNotZoom) {
  Screen(1920, 1080);
  Camera* cam = nullptr;
  Load([&](Scene& s) {
    GameObject* room = s.AddRoot("Room");
    room->localPosition = {10, 0, 0};
    room->localScale = {2, 2, 1};
    cam = AddCamera(room->AddChild("Cam"), {1, 1, -10}, 5.4f);
  });
  // The parent's scale carries the local offset (1, 1) to (2, 2) in the world.
  ExpectNear(cam->ScreenToWorldPoint({960, 540, 0}), {12, 2, -10});
  // The corner is still 9.6 and 5.4 from the centre; a zoom by the parent's scale of 2 would make
  // it 19.2 and 10.8.
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {12 - 9.6f, 2 - 5.4f, -10});
}

TEST_F(CameraFixture, AspectSetByHandStretchesTheWidthUntilReset) {
  Screen(1920, 1080);
  Camera* cam = nullptr;
  Load([&](Scene& s) { cam = AddCamera(s.AddRoot("Cam"), {0, 0, -10}, 5.4f); });
  // With the aspect held at 1 the half width is 5.4 * 1, although the screen is still 1920 pixels
  // wide.
  cam->aspect(1.0f);
  ExpectNear(cam->ScreenToWorldPoint({1920, 1080, 0}), {5.4f, 5.4f, -10});
  cam->ResetAspect();
  ExpectNear(cam->ScreenToWorldPoint({1920, 1080, 0}), {9.6f, 5.4f, -10});
}

TEST_F(CameraFixture, MainCameraIsTheTaggedOneInTheActiveSceneElseTheFirstEnabled) {
  Camera *first = nullptr, *tagged = nullptr;
  Load([&](Scene& s) {
    first = AddCamera(s.AddRoot("First"), {}, 5);
    tagged = AddCamera(s.AddRoot("Tagged"), {}, 5);
    tagged->gameObject()->tag("MainCamera");
  });
  EXPECT_EQ(Camera::main(), tagged);

  // A tagged camera that survives scene changes yields to one tagged in the active scene.
  GameObject* kept = engine.scenes().persistent().AddRoot("Kept");
  kept->tag("MainCamera");
  Camera* keptCam = AddCamera(kept, {}, 5);
  EXPECT_EQ(Camera::main(), tagged);

  // The kept camera now wins over First: a tag counts for more than being in the active scene.
  tagged->enabled(false);
  EXPECT_EQ(Camera::main(), keptCam);
  kept->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);

  // The tag was never removed, so enabling the component is enough to win the place back.
  tagged->enabled(true);
  EXPECT_EQ(Camera::main(), tagged);
}

TEST_F(CameraFixture, UnloadedSceneLeavesNoMainCamera) {
  Load([&](Scene& s) { AddCamera(s.AddRoot("Cam"), {}, 5)->gameObject()->tag("MainCamera"); });
  // Makes sure that the null below comes from unloading and not from a camera that was never
  // found.
  ASSERT_NE(Camera::main(), nullptr);
  engine.scenes().registerScene("Empty",
                                [](const std::string& n) { return std::make_unique<Scene>(n); });
  ASSERT_TRUE(engine.scenes().LoadNow("Empty"));
  EXPECT_EQ(Camera::main(), nullptr);
}

// A screen outside the camera's range of shapes shows the world in the largest centred
// rectangle of the nearest shape in range; inside the range the whole screen is the view.
TEST_F(CameraFixture, ScreensOutsideTheAspectRangeShowACentredViewOfTheNearestShape) {
  struct Case {
    int w, h;
    Rect view;  // screen pixels, origin bottom-left
    float aspect;
  };
  const Case cases[] = {
      {1920, 1080, {0, 0, 1920, 1080}, 1920.0f / 1080.0f},
      {1920, 1200, {0, 0, 1920, 1200}, 1.6f},        // the narrowest shape kept
      {2520, 1080, {0, 0, 2520, 1080}, 2.3333333f},  // the widest
      {1024, 768, {0, 64, 1024, 640}, 1.6f},         // bars above and below
      {800, 1280, {0, 390, 800, 500}, 1.6f},
      {3440, 1080, {460, 0, 2520, 1080}, 2.3333333f},  // bars left and right
  };
  Camera* cam = nullptr;
  Load([&](Scene& s) { cam = AddCamera(s.AddRoot("Cam"), {4, 1, -10}, 5.4f); });
  cam->minAspect = 1.6f;
  cam->maxAspect = 2.3333333f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Screen(c.w, c.h);
    const Camera::View view = cam->ViewFor(c.w, c.h);
    EXPECT_NEAR(view.rect.x, c.view.x, 0.5f);
    EXPECT_NEAR(view.rect.y, c.view.y, 0.5f);
    EXPECT_NEAR(view.rect.width, c.view.width, 1.0f);
    EXPECT_NEAR(view.rect.height, c.view.height, 1.0f);
    EXPECT_NEAR(cam->aspect(), c.aspect, 1e-5f);
    // The view's corners are the world's corners at the kept shape, wherever it lies on
    // the screen; a world unit is as wide as it is high.
    const float halfWidth = 5.4f * c.aspect;
    ExpectNear(cam->ScreenToWorldPoint({view.rect.xMin(), view.rect.yMin(), 10}),
               {4 - halfWidth, 1 - 5.4f, 0});
    const Vector3 topRight = cam->ScreenToWorldPoint({view.rect.xMax(), view.rect.yMax(), 10});
    EXPECT_NEAR(topRight.x, 4 + halfWidth, 5e-3f);
    EXPECT_NEAR(topRight.y, 1 + 5.4f, 5e-3f);
    EXPECT_NEAR(view.pixelsPerUnitX, view.pixelsPerUnitY, view.pixelsPerUnitY * 2e-3f);
    for (Vector3 p : {Vector3{view.rect.center().x, view.rect.center().y, 0},
                      Vector3{static_cast<float>(c.w) * 0.3f, static_cast<float>(c.h) * 0.9f, 5}})
      ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p);
  }
}

TEST_F(CameraFixture, AnOpenSideOfTheRangeFollowsTheScreen) {
  Camera* cam = nullptr;
  Load([&](Scene& s) { cam = AddCamera(s.AddRoot("Cam"), {}, 5.4f); });
  cam->minAspect = 1.6f;  // no widest shape
  Screen(3440, 1080);
  EXPECT_NEAR(cam->aspect(), 3440.0f / 1080.0f, 1e-5f);
  EXPECT_FALSE(cam->ViewFor(3440, 1080).barred());
  Screen(1080, 1080);
  EXPECT_NEAR(cam->aspect(), 1.6f, 1e-5f);
  EXPECT_TRUE(cam->ViewFor(1080, 1080).barred());
  // An aspect set by hand stretches over the whole screen, as before.
  cam->aspect(1.0f);
  EXPECT_FALSE(cam->ViewFor(1080, 1080).barred());
  ExpectNear(cam->ScreenToWorldPoint({1080, 1080, 0}), {5.4f, 5.4f, 0});
}

// The driver's resize goes through the platform, as a player's would: the next frames and
// the camera see the new screen.
TEST_F(CameraFixture, ADriverResizeChangesTheScreenTheCameraSees) {
  Screen(1280, 720);
  Camera* cam = nullptr;
  Load([&](Scene& s) { cam = AddCamera(s.AddRoot("Cam"), {}, 5.4f); });
  cam->minAspect = 1.6f;
  Driver driver(engine);
  const uint64_t before = engine.frameCount();
  ASSERT_TRUE(driver.Resize(1024, 768));
  EXPECT_GT(engine.frameCount(), before);
  EXPECT_EQ(driver.screenWidth(), 1024);
  EXPECT_EQ(driver.screenHeight(), 768);
  EXPECT_NEAR(cam->aspect(), 1.6f, 1e-6f);
  const Driver::Result refused = driver.Resize(0, 768);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.found, "a 1024x768 screen that cannot be resized");
}
