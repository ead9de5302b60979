// The driver's commands for walkthroughs that name what they tap in a room's overview
// (zoom-at) and for pictures of what a tap can reach (screenshot FILE colliders), with
// relative screenshot paths landing in the screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/Driver.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

using namespace engine;

namespace {

// Keeps a copy of every frame, so that a screenshot can say what its frame showed.
class ShotDevice : public RenderDevice {
 public:
  struct Shot {
    std::string path;
    std::vector<std::string> labels;  // the frame's texts, in drawing order
  };
  explicit ShotDevice(HeadlessRenderDevice& inner) : m_inner(inner) {}
  int width() const override { return m_inner.width(); }
  int height() const override { return m_inner.height(); }
  FontMetrics& fonts() override { return m_inner.fonts(); }
  // The list comes in by reference, so the copy in m_last is what Labels and SaveScreenshot read
  // after this call has returned.
  void Submit(const DrawList& list) override { m_last = list; }
  // Writes no file and reports success each time. It pairs the path it was handed with the texts
  // of the list submitted last, so a picture's frame has to be submitted before it is saved.
  bool SaveScreenshot(const std::string& pngPath) override {
    shots.push_back({pngPath, Labels()});
    return true;
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (const DrawCommand& c : m_last.commands())
      if (c.kind == DrawKind::Text) out.push_back(c.text);
    return out;
  }
  std::vector<Shot> shots;

 private:
  HeadlessRenderDevice& m_inner;
  DrawList m_last;
};

class ShotBackend : public HeadlessBackend {
 public:
  RenderDevice* renderDevice() override { return &device; }
  // The base class is constructed before this member, so headlessRender() can be called here, and
  // the device's reference to it lasts as long as the backend.
  ShotDevice device{headlessRender()};
};

// The overview camera as a room has it: a tap in the overview zooms in on the point
// tapped; once zoomed, a tap is a touch on whatever lies there.
class ZoomOnTap : public Component {
 public:
  ENGINE_COMPONENT(ZoomOnTap)
  int touches = 0;
  // Acts on the frame in which a lone finger lifts; frames with no touch, two touches or an
  // earlier phase fall through.
  void Update() override {
    const InputState& in = Input::state();
    if (in.touchCount() != 1 || in.GetTouch(0).phase != TouchPhase::Ended) return;
    Camera* cam = GetComponent<Camera>();
    // The room starts at size 5, which is not under 5, so the first tap zooms. That leaves 5 / 1.6
    // = 3.125, and later taps are counted as touches instead.
    if (cam->orthographicSize < 5) {
      ++touches;
      return;
    }
    const Vector2 p = in.GetTouch(0).position;
    const Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
    cam->orthographicSize = 5 / 1.6f;
    // Only x and y follow the tap; z stays at -10, where the fixture put the camera, in front of
    // the objects at z 0.
    gameObject()->localPosition = {world.x, world.y, -10};
  }
};

class OverviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render_ = InstallRenderModule(engine_);
    ui_ = InstallUIModule(engine_);
    engine_.scenes().registerScene("Room", [this](const std::string& name) {
      auto s = std::make_unique<Scene>(name);
      GameObject* cam = s->AddRoot("Main Camera");
      cam->tag("MainCamera");
      cam->localPosition = {0, 0, -10};
      camera_ = cam->AddComponent<Camera>();
      camera_->orthographicSize = 5;
      zoom_ = cam->AddComponent<ZoomOnTap>();
      GameObject* room = s->AddRoot("Room");
      GameObject* rug = room->AddChild("Rug");
      rug->localPosition = {2, -1, 0};
      // Centred on (2, -1), the box spans x 0.5 to 3.5 and y -1.5 to -0.5, inside the view of the
      // size 5 camera.
      rug->AddComponent<BoxCollider2D>()->size = {3, 1};
      room->AddChild("Far")->AddComponent<BoxCollider2D>();
      room->Find("Far")->localPosition = {20, 0, 0};
      room->AddChild("Bare");
      GameObject* canvas = s->AddRoot("Canvas");
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>();
      // It has a UI rectangle but no collider, so zoom-at must refuse it and the collider overlay
      // must leave it out.
      GameObject* button = canvas->AddChild("Button");
      button->AddComponent<RectTransform>()->sizeDelta = {200, 100};
      button->AddComponent<Image>();
      return s;
    });
    ASSERT_TRUE(engine_.scenes().LoadNow("Room"));
  }

  // Each call makes a new runner over the same driver, so line numbers start at 1 again while the
  // scene keeps what earlier scripts did to it.
  int Run(const std::string& script, std::string* err = nullptr) {
    std::ostringstream out, errs;
    ScriptRunner runner(driver_, out, errs);
    const int status = runner.RunText(script, "walk.txt");
    if (err) *err = errs.str();
    return status;
  }

  // Members are built in this order and destroyed in reverse: the engine takes the backend's
  // address and the driver takes the engine, so both must be declared after what they use.
  ShotBackend backend_;
  Engine engine_{&backend_};
  std::unique_ptr<RenderModule> render_;
  std::unique_ptr<UIModule> ui_;
  Driver driver_{engine_};
  Camera* camera_ = nullptr;
  ZoomOnTap* zoom_ = nullptr;
};

TEST_F(OverviewTest, ZoomAtZoomsInOnTheObjectAndRefusesAViewAlreadyZoomed) {
  std::string err;
  ASSERT_EQ(Run("zoom-at Room/Rug\n", &err), ScriptRunner::kFinished) << err;
  EXPECT_FLOAT_EQ(camera_->orthographicSize, 5 / 1.6f);
  // The camera now stands over the rug's centre, which shows that the tap landed there and not
  // merely somewhere in the overview.
  const Vector3 eye = camera_->gameObject()->position();
  EXPECT_NEAR(eye.x, 2, 0.01f);
  EXPECT_NEAR(eye.y, -1, 0.01f);
  EXPECT_EQ(zoom_->touches, 0);

  // Zoomed in, the tap reaches the rug itself: the line says the view did not zoom.
  EXPECT_EQ(Run("zoom-at Room/Rug\n", &err), ScriptRunner::kFailed);
  // The limit in the message is the size before this tap. The first run ended at 3.125 and passed,
  // so the limit cannot be a fixed 3.125.
  EXPECT_EQ(err,
            "script walk.txt:1: zoom-at Room/Rug: expected the view zoomed in on Room/Rug (a "
            "camera size under 3.125) / found size 3.125\n");
  // The refusal comes after the tap: the finger did land and the game counted it.
  EXPECT_EQ(zoom_->touches, 1);
}

TEST_F(OverviewTest, ZoomAtRefusesWhatIsNoWorldObjectInView) {
  struct Case {
    const char* path;
    const char* found;
  };
  // Far lies 20 units right of the camera: 960 + 20 * 108 = 3120, beyond the 1920 pixel width. The
  // others have no collider, have a UI rectangle, or do not exist.
  const Case cases[] = {
      {"Room/Far", "Room/Far at (3120, 539)"},
      {"Room/Bare", "Room/Bare has no collider"},
      {"Canvas/Button", "Canvas/Button has a UI rectangle"},
      {"Room/Nothing", "none"},
  };
  for (const Case& c : cases) {
    const Driver::Result r = driver_.ZoomAt(c.path);
    EXPECT_FALSE(r) << c.path;
    EXPECT_EQ(r.found, c.found) << c.path;
  }
  // Neither the zoom nor the count moved, so no refused path led to a finished tap.
  EXPECT_FLOAT_EQ(camera_->orthographicSize, 5);
  EXPECT_EQ(zoom_->touches, 0);
}

TEST_F(OverviewTest, AColliderShotOutlinesThatPictureOnlyAndRunsNoFrame) {
  driver_.screenshotDir("/tmp/shots");
  driver_.Frames(1);
  const uint64_t frames = engine_.frameCount();
  std::string err;
  ASSERT_EQ(Run("screenshot over.png colliders\nscreenshot /abs/plain.png\n"
                "screenshot sub/plain.png\n",
                &err),
            ScriptRunner::kFinished)
      << err;
  // Three pictures were taken, one of them redrawn with outlines, and game time did not advance
  // for any of them.
  EXPECT_EQ(engine_.frameCount(), frames);
  const auto& shots = backend_.device.shots;
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].path, "/tmp/shots/over.png");
  // Far is off screen; the button has no collider.
  EXPECT_EQ(shots[0].labels, (std::vector<std::string>{"Rug"}));
  EXPECT_EQ(shots[1].path, "/abs/plain.png");
  // The scene has no Text component, so a label here could come only from the collider overlay
  // carried over from the picture before.
  EXPECT_TRUE(shots[1].labels.empty());
  EXPECT_EQ(shots[2].path, "/tmp/shots/sub/plain.png");
  EXPECT_TRUE(backend_.device.Labels().empty());
}

// The first picture gets the overlay from the module's setting alone, the second from the setting
// and the argument together. Drawing it for both reasons would list Rug twice.
TEST_F(OverviewTest, WithTheOverlayOnEveryPictureShowsItOnce) {
  render_->showColliders(true);
  driver_.Frames(1);
  ASSERT_TRUE(driver_.Screenshot("a.png"));
  ASSERT_TRUE(driver_.Screenshot("b.png", true));
  const auto& shots = backend_.device.shots;
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].path, "a.png");  // no screenshot folder: the working folder
  for (const ShotDevice::Shot& shot : shots)
    EXPECT_EQ(shot.labels, (std::vector<std::string>{"Rug"})) << shot.path;
}

}  // namespace
