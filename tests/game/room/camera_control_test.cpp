// The room camera driven through real touches at a fixed frame time: zoom on a tap with
// the aspect correction and the bounds, the per-frame drag rule and the trailing pan, the
// two-finger and UI rules, the pinch thresholds, point moves behind the cross-fade, and
// taps cast at items before objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/UIManager.h"
#include "game/room/CameraComponents.h"
#include "game/room/CameraController.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/SystemMessage.h"
#include "game/room/TouchPoint.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

using engine::Vector2;
using engine::Vector3;
using State = CameraController::State;

// The camera casts a tap with the mask 1 << 8 first and 1 << 9 second. These are the plain layer
// numbers behind those masks and have to keep matching them.
constexpr int kItemLayer = 8;
constexpr int kObjectLayer = 9;
constexpr float kEps = 1e-4f;

// A room object that counts the taps handed to it.
class FindCounter : public engine::Component {
 public:
  ENGINE_COMPONENT(FindCounter)
  FindCounter() {
    // The camera hands a tap over by sending "Find" by name. A collider whose object lacks this
    // component, such as the wall, is still hit but has nothing to answer with.
    RegisterMessage("Find", [this] { ++finds; });
  }
  int finds = 0;
};

// Each test calls Build, which enters the scene made by BuildScene, then sends finger events one
// frame at a time. Results are read from the camera's state and local position, the colliders'
// counters and the objects on the canvas. A test may call Build again for a fresh room; the member
// pointers then refer to the new objects, so anything read from the old ones has to be taken
// before.
class CameraTest : public RoomUITest {
 protected:
  void SetUp() override {
    RoomUITest::SetUp();
    // The current room is static and would carry over from one test to the next, so it is set back
    // before a scene is entered.
    GameController::curRoom(0);
  }

  // A room on a screen of `width` × `height` pixels, played from its first frame on.
  void Build(int width = 1920, int height = 1080) {
    // The screen size is set before Enter, so the camera meets this aspect from the room's first
    // frame.
    backend.headlessPlatform().width = width;
    backend.headlessPlatform().height = height;
    engine->fixedDeltaTime(kDt);
    Enter("Room_001", [this](engine::Scene& s) { BuildScene(s); });
    Frames(1);
    // The camera answers touches during Play and not, for instance, during Story. The frame run
    // after the change lets the control loop start before the first touch arrives.
    controller->ChangeGameState(GameState::Play);
    Frames(1);
  }

  void BuildScene(engine::Scene& s) {
    engine::GameObject* room = s.AddRoot("GameController");
    engine::GameObject* eye = room->AddChild("Main Camera");
    eye->tag("MainCamera");
    eye->localPosition = {0, 0, -10};
    camera = eye->AddComponent<engine::Camera>();
    // Half the height of the view in world units: 1080 pixels over 10.8 units make 100 pixels per
    // unit at the overview. Zooming divides the size by 1.6, which gives 3.375 and 160 pixels per
    // unit. The tap positions in the tests rest on these two scales.
    camera->orthographicSize = 5.4f;
    cam = eye->AddComponent<CameraController>();
    controller = room->AddComponent<GameController>();
    controller->cameraController = eye;

    // The key lies on the table but is drawn below it: only the cast order lets it win.
    key = AddCollider(room, "Key", kItemLayer, {1, 0.5f}, {0.5f, 0.5f});
    table = AddCollider(room, "Table", kObjectLayer, {1.5f, 0.5f}, {3, 2});
    // The wall gets no FindCounter, so there is no pointer worth keeping: AddCollider returns null
    // here.
    AddCollider(room, "Wall", kObjectLayer, {-2, 0}, {1, 1}, false);

    engine::GameObject* canvas = AddCanvas(s);
    engine::GameObject* button = AddBox(canvas, "Button", {200, 200});
    // Canvas units from the centre. On the 1920 × 1080 screen the button's middle is at pixel
    // (160, 940), and it covers x 60 to 260 and y 840 to 1040.
    button->localPosition = {-800, 400, 0};
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();

    engine::GameObject* mark = AddBox(canvas, "TouchPoint", {120, 120});
    mark->SetActive(false);
    // The mark appears under the finger. As a raycast target it could count as UI and keep the
    // next touch at that spot from the room.
    mark->AddComponent<engine::Image>()->raycastTarget = false;
    engine::GameObject* bar = AddBox(canvas, "SystemMessage", {1920, 1080});
    bar->SetActive(false);
    auto* message = bar->AddComponent<SystemMessage>();
    engine::GameObject* strip = AddBox(bar, "Bar", {1920, 100});
    messageText = AddBox(strip, "Text", {1000, 80})->AddComponent<engine::Text>();
    engine::GameObject* fade = AddBox(canvas, "Effect_CrossFade", {1920, 1080});
    fade->SetActive(false);
    fadeImage = fade->AddComponent<engine::Image>();

    auto* hub = s.AddRoot("UIManager")->AddComponent<UIManager>();
    hub->touchPoint = mark->AddComponent<TouchPoint>();
    hub->systemMessage = message;
    hub->effect_crossFade = fade->AddComponent<Effect_CrossFade>();
    AddAudio(s);
  }

  static FindCounter* AddCollider(engine::GameObject* parent, const char* name, int layer,
                                  Vector2 at, Vector2 size, bool answers = true) {
    engine::GameObject* o = parent->AddChild(name);
    o->layer(layer);
    o->localPosition = {at.x, at.y, 0};
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    return answers ? o->AddComponent<FindCounter>() : nullptr;
  }

  // --- touches: each call queues the event and runs one frame ---
  void Down(int finger, Vector2 at) {
    engine->input().PointerDown(finger, at);
    Frames(1);
  }
  void MoveTo(int finger, Vector2 at) {
    engine->input().PointerMove(finger, at);
    Frames(1);
  }
  void Up(int finger, Vector2 at) {
    engine->input().PointerUp(finger, at);
    Frames(1);
  }
  // Takes three frames: one with the finger down, one with the release, and one more before the
  // caller looks at the result. Tests that call Up themselves add that last frame with Frames(1).
  void Tap(Vector2 at) {
    Down(0, at);
    Up(0, at);
    Frames(1);
  }

  // Local, not world: on screens other than 16:9 the room's parent is stretched, while the
  // expected positions are written in the room's own units.
  Vector3 Pos() const { return cam->gameObject()->localPosition; }
  bool Shown(const char* path) const {
    return cam->gameObject()->scene()->Find(path)->activeSelf();
  }
  bool MarkShown() const { return Shown("Canvas/TouchPoint"); }
  bool MessageShown() const { return Shown("Canvas/SystemMessage"); }

  // Seconds per frame. Tests that wait depend on it: 0.7 s is 35 frames.
  static constexpr double kDt = 0.02;
  // The middle of a 1920 × 1080 screen only; tests with another size work out their own. A tap
  // here at point 0 zooms without moving the camera from (0, 0).
  static constexpr Vector2 kCentre{960, 540};

  engine::Camera* camera = nullptr;
  CameraController* cam = nullptr;
  GameController* controller = nullptr;
  FindCounter* key = nullptr;
  FindCounter* table = nullptr;
  engine::Text* messageText = nullptr;
  engine::Image* fadeImage = nullptr;
};

// ------------------------------------------------------------------ zoom and bounds

TEST_F(CameraTest, OnSixteenByNineTheTappedWorldPointIsTakenUnchanged) {
  Build();
  const Vector2 at{1200, 700};
  // Taken before the tap, because zooming moves the camera and changes the scale. From the
  // screen's centre the tap is 240 and 160 pixels away, so at 100 pixels per unit the point is
  // (2.4, 1.6).
  const Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
  Tap(at);
  EXPECT_EQ(cam->state(), State::Zoom);
  EXPECT_EQ(camera->orthographicSize, 5.4f / 1.6f);
  EXPECT_EQ(Pos(), (Vector3{world.x, world.y, -10}));
  EXPECT_NEAR(Pos().x, 2.4f, kEps);
  EXPECT_NEAR(Pos().y, 1.6f, kEps);
}

TEST_F(CameraTest, OtherAspectsScaleTheTappedPointBeforeTheBoundsApply) {
  struct Case {
    int width, height;
    Vector2 tap;
    Vector2 expected;
  };
  // At the overview every screen shows 100 pixels per world unit; the room's parent is
  // stretched by aspect ÷ 16:9, so world x = stretched local x.
  const Case cases[] = {
      {2400, 1080, {1500, 640}, {2.4f, 0.8f}},    // ×0.8
      {2400, 1080, {1620, 790}, {3.36f, 2.0f}},   // inside only once scaled
      {1440, 1080, {870, 660}, {2.0f, 1.6f}},     // ×4/3
      {1440, 1080, {1020, 720}, {3.6f, 2.025f}},  // scaled past both bounds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Build(c.width, c.height);
    Tap(c.tap);
    EXPECT_EQ(cam->state(), State::Zoom);
    EXPECT_NEAR(Pos().x, c.expected.x, kEps);
    EXPECT_NEAR(Pos().y, c.expected.y, kEps);
    EXPECT_EQ(Pos().z, -10);
  }
}

// The bounds keep the zoomed view inside the overview. Half heights leave 5.4 − 3.375 = 2.025, and
// half widths leave 9.6 − 6 = 3.6. Points lie 22.8 apart, so point 2 is centred on x 45.6 and the
// camera may go from 42.0 to 49.2.
TEST_F(CameraTest, ZoomedAtPointTwoTheCameraStaysInsideThatPointsOverview) {
  Build();
  cam->curPoint = 2;
  // Setting curPoint alone does not move the camera; ZoomOut places it at that point's overview.
  cam->ZoomOut();
  EXPECT_EQ(Pos(), (Vector3{45.6f, 0, -10}));
  struct Case {
    Vector2 tap;
    Vector2 expected;
  };
  const Case cases[] = {
      {{0, 0}, {42.0f, -2.025f}},
      {{1919, 1079}, {49.2f, 2.025f}},
      {{0, 1079}, {42.0f, 2.025f}},
      {{1300, 300}, {49.0f, -2.025f}},  // x inside, y at the low bound
  };
  for (const Case& c : cases) {
    Tap(c.tap);
    EXPECT_NEAR(Pos().x, c.expected.x, kEps) << c.tap.x << "," << c.tap.y;
    EXPECT_NEAR(Pos().y, c.expected.y, kEps) << c.tap.x << "," << c.tap.y;
    cam->ZoomOut();
  }
  // A long pan to the right, then to the left, is held at the bounds.
  Tap({1919, 540});
  Down(0, {1800, 540});
  // The camera moves against the finger, so a drag to the left sends it right. The 1700 pixels
  // would carry it 13.6 units at 0.008 a pixel, far more than the 7.2 between the bounds. The
  // first move also raises the finger from y 540 to 800, which pushes the camera down to its lower
  // bound.
  for (float x = 1800; x >= 100; x -= 50) MoveTo(0, {x, 800});
  EXPECT_NEAR(Pos().x, 49.2f, kEps);
  EXPECT_NEAR(Pos().y, -2.025f, kEps);
  for (float x = 100; x <= 1800; x += 50) MoveTo(0, {x, 100});
  Up(0, {1800, 100});
  EXPECT_NEAR(Pos().x, 42.0f, kEps);
  EXPECT_NEAR(Pos().y, 2.025f, kEps);
}

// ------------------------------------------------------------------ taps and drags

TEST_F(CameraTest, MoreThanTwentyPixelsInOneFrameIsADragElseATap) {
  struct Case {
    const char* name;
    int width, height;
    bool zoomed;
    std::vector<float> steps;  // pixels moved right, one frame each
    // Whether the whole touch still counts as a tap when the finger lifts.
    bool tap;
    float panX;  // camera x change
  };
  // The limit applies to each frame's step, not to the sum: three steps of 20 make 60 pixels and
  // are still a tap, while a single step of 21 rules the tap out. The pan leaves out the last step
  // before the release, so 21, 10, 21 moves the camera by 31 pixels' worth. The factor of 0.008
  // units a pixel at 1920 × 1080 becomes 0.012 at 1280 × 720, so the same share of the screen pans
  // equally far.
  const Case cases[] = {
      {"20 px frames zoomed", 1920, 1080, true, {20, 20, 20}, true, 0},
      {"20 px frames overview", 1920, 1080, false, {20, 20, 20}, true, 0},
      {"21 px once zoomed", 1920, 1080, true, {21}, false, 0},
      {"21 px frames zoomed", 1920, 1080, true, {21, 21, 21}, false, -2 * 21 * 0.008f},
      {"slow frame caught up", 1920, 1080, true, {21, 10, 21}, false, -31 * 0.008f},
      {"21 px frames overview", 1920, 1080, false, {21, 21, 21}, false, 0},
      {"smaller screen", 1280, 720, true, {30, 30}, false, -30 * 0.012f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.width, c.height);
    const Vector2 centre{c.width / 2.0f, c.height / 2.0f};
    if (c.zoomed) Tap(centre);
    const Vector3 before = Pos();
    // Starts left of the key; a tap ends on it.
    float x = 1120 * c.width / 1920.0f;
    // Stepping back by the full movement makes the release land on (1120, 620). In the zoomed view
    // that is 160 and 80 pixels from the centre, or (1, 0.5), the middle of the key. A drag
    // wrongly taken for a tap would therefore show up in the key's count.
    for (float step : c.steps) x -= step;
    const float y = 620 * c.height / 1080.0f;
    Down(0, {x, y});
    for (float step : c.steps) {
      x += step;
      MoveTo(0, {x, y});
    }
    Up(0, {x, y});
    Frames(1);
    // A tap on the overview is left out, since it zooms and so moves the camera by design.
    if (c.zoomed || !c.tap) {
      EXPECT_NEAR(Pos().x - before.x, c.panX, kEps);
      EXPECT_EQ(Pos().y, before.y);
    }
    if (c.zoomed) {
      EXPECT_EQ(key->finds, c.tap ? 1 : 0);
      EXPECT_EQ(cam->state(), State::Zoom);
    } else {
      EXPECT_EQ(cam->state(), c.tap ? State::Zoom : State::None);
    }
  }
}

// Each frame applies the movement of the frame before. The step from 1000 to 1050 shows in x only
// at the second move, as −50 × 0.008 = −0.4. The 30 pixels down made in that second move show in y
// at the third, as +0.24, and the last 30 down are not applied at all.
TEST_F(CameraTest, APanFollowsTheFingerOneFrameLate) {
  Build();
  Tap(kCentre);
  Down(0, {1000, 500});
  MoveTo(0, {1050, 500});
  EXPECT_EQ(Pos().x, 0) << "the first pan step still spans no distance";
  MoveTo(0, {1100, 470});
  EXPECT_NEAR(Pos().x, -50 * 0.008f, kEps);
  EXPECT_NEAR(Pos().y, 0, kEps);
  MoveTo(0, {1100, 440});
  EXPECT_NEAR(Pos().x, -100 * 0.008f, kEps);
  EXPECT_NEAR(Pos().y, 30 * 0.008f, kEps);
  Up(0, {1100, 440});
  EXPECT_EQ(key->finds + table->finds, 0);
}

// The room is laid out for 16:9 and its parent is stretched to the screen, so a drag must
// be measured on the screen, not in the room's own units.
struct ScreenShape {
  const char* name;
  int width, height;
};
constexpr ScreenShape kScreenShapes[] = {
    {"16:9", 1920, 1080},
    {"4:3", 1024, 768},
    {"wide", 2560, 1080},
    {"portrait", 800, 1280},
};

TEST_F(CameraTest, AZoomedDragMovesTheRoomTheSameShareOfTheFingersTravelOnEveryScreenShape) {
  // On the 1920 x 1080 layout screen a pixel pans 0.008 units, and the zoomed view shows 160
  // pixels a unit: a grabbed point moves 1.28 times as far as the finger, in the finger's
  // direction. The same must hold on every other screen.
  const float kShare = 0.008f * 160;
  for (const ScreenShape& shape : kScreenShapes) {
    for (const int pointer : {0, 1}) {
      SCOPED_TRACE(std::string(shape.name) + (pointer == 0 ? ", mouse" : ", finger"));
      Build(shape.width, shape.height);
      const Vector2 centre{shape.width / 2.0f, shape.height / 2.0f};
      Tap(centre);
      ASSERT_EQ(cam->state(), State::Zoom);
      const engine::GameObject* room = cam->gameObject()->parent();

      // Grab the room a little off the centre and drag it right and down, each frame far
      // enough to count as a drag, the whole way well inside the pan limits.
      const Vector2 step{30, -24};
      const Vector2 start = centre - Vector2{60, -40};
      Vector2 finger = start;
      const Vector3 grabbed =
          room->InverseTransformPoint(camera->ScreenToWorldPoint({finger.x, finger.y, 0}));
      Down(pointer, finger);
      Vector2 previous = finger;
      for (int frame = 0; frame < 6; ++frame) {
        previous = finger;
        finger += step;
        MoveTo(pointer, finger);
      }
      // The pan trails the finger by one frame: it has covered the travel up to the frame
      // before.
      const Vector3 seen = camera->WorldToScreenPoint(room->TransformPoint(grabbed));
      EXPECT_NEAR(seen.x - start.x, (previous.x - start.x) * kShare, 1.0f);
      EXPECT_NEAR(seen.y - start.y, (previous.y - start.y) * kShare, 1.0f);
      Up(pointer, finger);
      Frames(1);
      EXPECT_EQ(cam->state(), State::Zoom);
      EXPECT_EQ(key->finds + table->finds, 0) << "a drag is not a tap";
    }
  }
}

TEST_F(CameraTest, APanStopsWithTheRoomsEdgeAtTheScreensEdgeOnEveryScreenShape) {
  // The room's overview spans 5.4 units up and down, and 16:9 of that across.
  const float halfWidth = 5.4f * CameraController::WORK_ASPECT;
  const float halfHeight = 5.4f;
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    Build(shape.width, shape.height);
    const Vector2 centre{shape.width / 2.0f, shape.height / 2.0f};
    Tap(centre);
    ASSERT_EQ(cam->state(), State::Zoom);
    const engine::GameObject* room = cam->gameObject()->parent();
    auto onScreen = [&](Vector2 local) {
      return camera->WorldToScreenPoint(room->TransformPoint({local.x, local.y, 0}));
    };
    // Two sweeps across most of the screen, more than the zoomed view can travel.
    const Vector2 low{shape.width * 0.1f, shape.height * 0.1f};
    const Vector2 high{shape.width * 0.9f, shape.height * 0.9f};
    auto sweep = [&](Vector2 from, Vector2 to) {
      for (int pass = 0; pass < 2; ++pass) {
        Down(0, from);
        for (int i = 1; i <= 16; ++i) MoveTo(0, from + (to - from) * (i / 16.0f));
        Up(0, to);
      }
    };
    // The finger sweeps right and up: the view goes to the room's bottom-left corner.
    sweep(low, high);
    Vector3 corner = onScreen({-halfWidth, -halfHeight});
    EXPECT_NEAR(corner.x, 0, 1.0f);
    EXPECT_NEAR(corner.y, 0, 1.0f);
    // Then left and down: the top-right corner.
    sweep(high, low);
    corner = onScreen({halfWidth, halfHeight});
    EXPECT_NEAR(corner.x, shape.width, 1.0f);
    EXPECT_NEAR(corner.y, shape.height, 1.0f);
  }
}

// Covers both zoom states and both orders of lifting. Without the rule, the remaining finger's
// 40-pixel frames would pan the zoomed camera, and its release could be taken for a tap.
TEST_F(CameraTest, AfterASecondFingerTheRemainingFingerIsIgnoredUntilAllAreUp) {
  struct Case {
    bool zoomed;
    int liftedFirst;
  };
  for (const Case c : {Case{false, 1}, Case{false, 0}, Case{true, 1}, Case{true, 0}}) {
    SCOPED_TRACE(std::string(c.zoomed ? "zoomed" : "overview") + ", finger " +
                 std::to_string(c.liftedFirst) + " lifted first");
    Build();
    if (c.zoomed) Tap(kCentre);
    const Vector3 before = Pos();
    const int stays = 1 - c.liftedFirst;
    Down(0, {1120, 620});
    Down(1, {600, 300});
    Up(c.liftedFirst, c.liftedFirst == 0 ? Vector2{1120, 620} : Vector2{600, 300});
    const Vector2 from = stays == 0 ? Vector2{1120, 620} : Vector2{600, 300};
    MoveTo(stays, from + Vector2{40, 0});
    MoveTo(stays, from + Vector2{80, 0});
    // Ends where the finger went down. For finger 0 that is the key's spot in the zoomed view, so
    // a release taken as a tap would be counted there.
    MoveTo(stays, from);
    Up(stays, from);
    Frames(1);
    EXPECT_EQ(cam->state(), c.zoomed ? State::Zoom : State::None);
    EXPECT_EQ(Pos(), before);
    EXPECT_EQ(key->finds + table->finds, 0);
    EXPECT_FALSE(MarkShown());
    // Once every finger is up, taps count again.
    Tap({1120, 620});
    EXPECT_EQ(cam->state(), State::Zoom);
    EXPECT_EQ(key->finds, c.zoomed ? 1 : 0);
  }
}

// Each step of (15, −10) is about 18 pixels, under the 20-pixel limit. Sixteen of them take the
// finger from (160, 940) to (400, 780), past the button's edge at x 260. The touch thus ends as a
// tap over open room and is refused only for where it began. A new tap at the same place zooms.
TEST_F(CameraTest, ATouchThatBeganOnTheUIStaysWithTheUIUntilReleased) {
  Build();
  const Vector2 onButton{160, 940};
  ASSERT_FALSE(engine::EventSystem::IsPointerOverGameObject(0));
  Down(0, onButton);
  ASSERT_TRUE(engine::EventSystem::IsPointerOverGameObject(0));
  // Slow enough to stay a tap, and released well off the button.
  Vector2 at = onButton;
  while (at.x < 400) {
    at += Vector2{15, -10};
    MoveTo(0, at);
  }
  ASSERT_FALSE(engine::EventSystem::IsPointerOverGameObject(0));
  Up(0, at);
  Frames(1);
  EXPECT_EQ(cam->state(), State::None);
  Tap(at);
  EXPECT_EQ(cam->state(), State::Zoom);
}

// ------------------------------------------------------------------ what a tap reaches

TEST_F(CameraTest, ATapOnTheZoomedViewReachesTheItemBeforeTheObjectUnderIt) {
  // The second tap is 400 pixels right of the centre, which is world x 2.5: on the table, which
  // spans 0 to 3, and clear of the key, which ends at 1.25. The empty sound list and the hidden
  // message show that a hit skips the reaction to an empty spot.
  Build();
  Tap(kCentre);
  // Zoomed at the room's centre: 160 pixels per world unit.
  Tap({1120, 620});  // the key, on the table
  EXPECT_EQ(key->finds, 1);
  EXPECT_EQ(table->finds, 0);
  EXPECT_TRUE(MarkShown());
  Tap({1360, 540});  // the table beside the key
  EXPECT_EQ(key->finds, 1);
  EXPECT_EQ(table->finds, 1);
  EXPECT_TRUE(OneShots().empty());
  EXPECT_FALSE(MessageShown());
}

// The wall's centre at x −2 is 320 pixels left of the middle when zoomed, hence 640. Being hit is
// enough to hold back the sound and message of an empty tap, even though nobody answers "Find".
TEST_F(CameraTest, AnObjectWithoutAHandlerSwallowsTheTapSilently) {
  Build();
  Tap(kCentre);
  Tap({640, 540});  // the wall
  EXPECT_TRUE(MarkShown());
  EXPECT_TRUE(OneShots().empty());
  EXPECT_FALSE(MessageShown());
}

// The tap falls on world (−1, −1.5), to the right of the wall's edge at −1.5 and below the table's
// at −0.5.
TEST_F(CameraTest, AnEmptyTapGivesTheTouchSoundAndAnEmptySpotMessage) {
  Build();
  Tap(kCentre);
  // Drops what the room has played so far, so that the comparison below sees this tap alone.
  ForgetSounds();
  Tap({800, 300});
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"touch"}));
  EXPECT_TRUE(MessageShown());
  // Two texts exist for an empty spot and either may come up, so the test accepts both.
  EXPECT_TRUE(messageText->text() == "English empty one" ||
              messageText->text() == "English empty two")
      << messageText->text();
  EXPECT_TRUE(MarkShown());
  EXPECT_EQ(key->finds + table->finds, 0);
}

// The point lies over the table even on the overview, at (1.6, 0.8), yet nothing is found: the tap
// that zooms is used up by zooming.
TEST_F(CameraTest, ATapOnTheOverviewOnlyZooms) {
  Build();
  Tap({1120, 620});
  EXPECT_EQ(cam->state(), State::Zoom);
  EXPECT_EQ(key->finds, 0);
  EXPECT_FALSE(MarkShown());
  EXPECT_TRUE(OneShots().empty());
}

// ------------------------------------------------------------------ pinch

TEST_F(CameraTest, APinchCountsOnlyWhenOneFrameChangesTheSquaredDistanceByOver5000) {
  struct Case {
    const char* name;
    bool zoomed;
    Vector2 finger0, finger1;        // where both go down
    std::vector<Vector2> finger1To;  // where finger 1 moves, one frame each
    State expected;
    Vector2 zoomedAt;  // camera x, y when it ends zoomed from the overview
  };
  // Squared pixels grow with the distance, so the same step weighs more when the fingers are far
  // apart. Closing from 300 to 280 changes 90000 to 78400, which is 11600 and counts. Opening from
  // 200 to 210 changes 40000 to 44100, which does not. Slow frames are not added up. The two rows
  // on one ray go from 250000 to 562500 or 62500 and still leave the state as it was.
  const Case cases[] = {
      // 40000 → 90000 in one frame; the centre is that of the previous positions.
      {"spread", false, {800, 600}, {1000, 600}, {{1100, 600}}, State::Zoom, {-0.6f, 0.6f}},
      {"close", true, {700, 540}, {1000, 540}, {{980, 540}}, State::None, {}},
      {"spread while zoomed", true, {700, 540}, {1000, 540}, {{1200, 540}}, State::Zoom, {}},
      {"close on the overview", false, {700, 540}, {1000, 540}, {{800, 540}}, State::None, {}},
      // 4100 to 4900 squared pixels a frame, 22500 in all.
      {"slow spread",
       false,
       {760, 540},
       {960, 540},
       {{970, 540}, {980, 540}, {990, 540}, {1000, 540}, {1010, 540}},
       State::None,
       {}},
      {"slow close",
       true,
       {700, 540},
       {950, 540},
       {{940, 540}, {930, 540}, {920, 540}, {910, 540}, {900, 540}},
       State::Zoom,
       {}},
      // Both previous positions on one ray from the screen's corner.
      {"spread on one ray", false, {300, 400}, {600, 800}, {{750, 1000}}, State::None, {}},
      {"close on one ray", true, {300, 400}, {600, 800}, {{450, 600}}, State::Zoom, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    if (c.zoomed) Tap(kCentre);
    const Vector3 before = Pos();
    Down(0, c.finger0);
    Down(1, c.finger1);
    for (Vector2 to : c.finger1To) MoveTo(1, to);
    const Vector2 last = c.finger1To.back();
    Up(1, last);
    Up(0, c.finger0);
    Frames(1);
    EXPECT_EQ(cam->state(), c.expected);
    // Three outcomes: the state is unchanged and so is the position; the overview has zoomed to
    // the point between the fingers; or the zoomed view is back at the overview of point 0.
    if (c.zoomed == (c.expected == State::Zoom)) {
      EXPECT_EQ(Pos(), before);
    } else if (c.expected == State::Zoom) {
      EXPECT_NEAR(Pos().x, c.zoomedAt.x, kEps);
      EXPECT_NEAR(Pos().y, c.zoomedAt.y, kEps);
    } else {
      EXPECT_EQ(Pos(), (Vector3{0, 0, -10}));
      EXPECT_EQ(camera->orthographicSize, 5.4f);
    }
    EXPECT_EQ(key->finds + table->finds, 0);
  }
}

// ------------------------------------------------------------------ point moves

TEST_F(CameraTest, APointMoveFadesToBlackThenShowsTheNewPointAtOverviewSize) {
  // The point's index changes as soon as the move is asked for, while position, size and state
  // wait for the screen to turn black. That is why the probe reads "1 Zoom" for a while.
  Build();
  Tap({1300, 700});
  ASSERT_EQ(cam->state(), State::Zoom);
  const Vector3 zoomed = Pos();
  controller->MoveNextRoom();
  EXPECT_EQ(cam->curPoint, 1);
  EXPECT_EQ(CameraProbe(), "1 Zoom");
  EXPECT_TRUE(Shown("Canvas/Effect_CrossFade"));
  EXPECT_EQ(fadeImage->color, (engine::Color{0, 0, 0, 0}));
  // The fade out lasts 0.7 s, or 35 frames. This stops after 33 of them, and the next wait goes on
  // to 36, so the jump is caught within three frames.
  Seconds(0.66);
  EXPECT_EQ(Pos(), zoomed) << "the camera jumps only once the screen is black";
  EXPECT_EQ(cam->state(), State::Zoom);
  Seconds(0.06);
  EXPECT_EQ(cam->state(), State::None);
  EXPECT_EQ(camera->orthographicSize, 5.4f);
  EXPECT_EQ(Pos(), (Vector3{22.8f, 0, -10}));
  EXPECT_EQ(CameraProbe(), "1 None");
  EXPECT_GT(fadeImage->color.a, 0.9f);
  EXPECT_EQ(fadeImage->color.r + fadeImage->color.g + fadeImage->color.b, 0);
  // Now 1.32 s in, still inside the two halves of 0.7 s. The next 0.16 s reach 1.48 s, past the
  // end at 1.4 s.
  Seconds(0.6);
  EXPECT_TRUE(Shown("Canvas/Effect_CrossFade")) << "the fade back in lasts 0.7 s";
  Seconds(0.16);
  EXPECT_FALSE(Shown("Canvas/Effect_CrossFade"));

  // From the overview, back to the first point.
  controller->MovePreviousRoom();
  EXPECT_EQ(cam->curPoint, 0);
  Seconds(0.72);
  EXPECT_EQ(Pos(), (Vector3{0, 0, -10}));
  EXPECT_EQ(CameraProbe(), "0 None");
}

// These names are strings looked up when sent, so renaming a message breaks its callers without a
// compile error. The index moves at once, as the probe shows without waiting for a fade: two steps
// on and one back leave 1.
TEST_F(CameraTest, TheRoomsMessagesReachTheCameraByName) {
  Build();
  EXPECT_EQ(CameraProbe(), "0 None");
  Tap({1300, 700});
  EXPECT_EQ(CameraProbe(), "0 Zoom");
  cam->gameObject()->SendMessage("ZoomOut");
  EXPECT_EQ(CameraProbe(), "0 None");
  EXPECT_EQ(Pos(), (Vector3{0, 0, -10}));
  cam->gameObject()->SendMessage("NextPoint");
  cam->gameObject()->SendMessage("NextPoint");
  cam->gameObject()->SendMessage("PreviousPoint");
  EXPECT_EQ(CameraProbe(), "1 None");
}

TEST_F(CameraTest, TheControlLoopEndsWhenPlayEndsAndAStartsAgainWithIt) {
  Build();
  controller->ChangeGameState(GameState::Story);
  // Gives the loop a frame to notice the change of state before the tap.
  Frames(1);
  Tap(kCentre);
  EXPECT_EQ(cam->state(), State::None);
  controller->ChangeGameState(GameState::Play);
  Frames(1);
  Tap(kCentre);
  EXPECT_EQ(cam->state(), State::Zoom);
  // A tap reaches the room once: one loop runs, not two.
  Tap({1120, 620});
  EXPECT_EQ(key->finds, 1);
}

}  // namespace
}  // namespace zelloran::testing
