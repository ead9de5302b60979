// What the UI puts into the frame's draw list: fade-group alpha, button tints, filled and
// aspect-kept images, turned and mirrored elements, and the order of canvases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

using namespace engine;

namespace {

// Fixture for a complete engine on the headless backend. Nothing reaches a screen; each test
// builds a scene, steps the engine and compares the draw commands left behind by the last frame.
struct DrawUI : ::testing::Test {
  HeadlessBackend backend;
  Engine engine{&backend};
  RenderSystem render;
  std::unique_ptr<UIModule> ui;
  Scene* scene = nullptr;
  GameObject* canvas = nullptr;
  Sprite picture;  // 200 × 100 pixels

  DrawUI() {
    engine.AddSubsystem(&render);
    ui = InstallUIModule(engine);
    picture.name = "picture";
    picture.width = 200;
    picture.height = 100;
  }
  // Members are destroyed in reverse order, so render goes before engine. It is taken out of the
  // engine here, while both still exist, or the engine would be left holding a pointer to a dead
  // subsystem.
  ~DrawUI() override { engine.RemoveSubsystem(&render); }

  // Builds under a 1920 × 1080 canvas and draws one frame.
  void Draw(std::function<void(GameObject& canvas)> build) {
    // The factory holds build by reference, so it may run only while Draw is on the stack. LoadNow
    // below runs it at once; a test that wants to load the scene again later must register its own
    // factory.
    engine.scenes().registerScene("UI", [&](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      GameObject* c = s->AddRoot("Canvas");
      c->AddComponent<RectTransform>();
      c->AddComponent<Canvas>();
      build(*c);
      return s;
    });
    // A failed ASSERT returns from Draw alone and not from the calling test, so scene and canvas
    // stay null in that case.
    ASSERT_TRUE(engine.scenes().LoadNow("UI"));
    scene = engine.scenes().active();
    canvas = scene->Find("Canvas");
    engine.Step();
  }
  // Refers to the list of the last drawn frame, so call it again after a further Step instead of
  // reading through a reference taken before.
  const std::vector<DrawCommand>& Commands() { return backend.headlessRender().last().commands(); }
};

// Leaves anchors and pivot at their defaults, which centre the box on its parent. A 200 × 100 box
// right under the canvas therefore covers x 860 … 1060 and y 490 … 590, the numbers the tests
// below count on.
GameObject* AddBox(GameObject& parent, const char* name, Vector2 size) {
  GameObject* obj = parent.AddChild(name);
  obj->AddComponent<RectTransform>()->sizeDelta = size;
  return obj;
}

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.width, want.width, 0.01f);
  EXPECT_NEAR(got.height, want.height, 0.01f);
}

void ExpectColor(const Color& got, const Color& want) {
  EXPECT_NEAR(got.r, want.r, 1e-5f);
  EXPECT_NEAR(got.g, want.g, 1e-5f);
  EXPECT_NEAR(got.b, want.b, 1e-5f);
  EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// Picture lies under both groups, so its own 0.8 becomes 0.8 × 0.5 × 0.4 = 0.16, while Label has
// only Outer above it and gets 0.5. The groups leave red, green and blue as they are. Hidden must
// yield no command at all, not one with alpha 0, which is why two commands are expected for three
// graphics.
TEST_F(DrawUI, FadeGroupsMultiplyTheirAlphaIntoEverythingBelow) {
  Draw([](GameObject& c) {
    GameObject* outer = AddBox(c, "Outer", {800, 800});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = AddBox(*outer, "Inner", {400, 400});
    inner->AddComponent<CanvasGroup>()->alpha = 0.4f;
    AddBox(*inner, "Picture", {100, 100})->AddComponent<Image>()->color = {1, 0.5f, 0.25f, 0.8f};
    Text* t = AddBox(*outer, "Label", {300, 100})->AddComponent<Text>();
    t->text("faded");
    t->color = {0, 0, 0, 1};
    GameObject* gone = AddBox(*outer, "Gone", {100, 100});
    gone->AddComponent<CanvasGroup>()->alpha = 0;
    AddBox(*gone, "Hidden", {50, 50})->AddComponent<Image>();
  });
  const std::vector<DrawCommand>& cmds = Commands();
  ASSERT_EQ(cmds.size(), 2u) << "nothing of a fully faded group is drawn";
  EXPECT_EQ(cmds[0].kind, DrawKind::Rect);
  ExpectColor(cmds[0].color, {1, 0.5f, 0.25f, 0.8f * 0.5f * 0.4f});
  EXPECT_EQ(cmds[1].kind, DrawKind::Text);
  ExpectColor(cmds[1].color, {0, 0, 0, 0.5f});

  // A changed group alpha has to show in the very next frame. With Outer at 1 the picture's alpha
  // is 0.8 × 0.4 = 0.32.
  canvas->Find("Outer")->GetComponent<CanvasGroup>()->alpha = 1;
  engine.Step();
  ExpectColor(Commands()[0].color, {1, 0.5f, 0.25f, 0.8f * 0.4f});
}

struct TintCase {
  const char* name;
  bool interactable;
  bool held;
  Color drawn;  // of an image coloured (1, 0.5, 1, 1)
};

class ButtonTint : public DrawUI, public ::testing::WithParamInterface<TintCase> {};

// The expected colours are the image's own colour times the state's tint. Pressed multiplies red,
// green and blue by 0.78, so green goes from 0.5 to 0.39; a button that is not interactable also
// halves the alpha, and holding it changes nothing more.
TEST_P(ButtonTint, TheTargetImageShowsTheButtonsState) {
  const TintCase& c = GetParam();
  Draw([&](GameObject& canvas) {
    GameObject* b = AddBox(canvas, "Button", {200, 100});
    b->AddComponent<Image>()->color = {1, 0.5f, 1, 1};
    b->AddComponent<Button>()->interactable = c.interactable;
  });
  // Draw has already drawn a frame without a touch, so the press needs a step of its own before
  // the draw list can show it. The point is the screen centre, which is the middle of the button.
  if (c.held) {
    engine.input().PointerDown(0, {960, 540});
    engine.Step();
  }
  ASSERT_EQ(Commands().size(), 1u);
  ExpectColor(Commands()[0].color, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonTint,
    ::testing::Values(TintCase{"Normal", true, false, {1, 0.5f, 1, 1}},
                      TintCase{"Pressed", true, true, {0.78f, 0.39f, 0.78f, 1}},
                      TintCase{"Dimmed", false, false, {0.78f, 0.39f, 0.78f, 0.5f}},
                      TintCase{"DimmedEvenWhenHeld", false, true, {0.78f, 0.39f, 0.78f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two lists run in parallel: entry i of uv is the part of the picture shown in entry i of dst.
// Both are empty when nothing is to be drawn.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  // For the straight methods 0 starts at the left or the bottom and 1 at the right or the top. The
  // radial case uses 0 for twelve o'clock.
  int origin;
  float amount;
  std::vector<Rect> dst;  // screen, origin top-left
  std::vector<Rect> uv;   // of the picture, rows from its top
};

class Fill : public DrawUI, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fill, FilledImagesCropTheDestinationAndThePictureAlike) {
  const FillCase& c = GetParam();
  Draw([&](GameObject& canvas) {
    auto* image = AddBox(canvas, "Bar", {200, 100})->AddComponent<Image>();
    image->sprite = &picture;
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
  });
  const std::vector<DrawCommand>& cmds = Commands();
  // Asserted before the loop because i indexes the expected lists too. Only the length of dst is
  // compared, so a new case must give uv the same number of entries.
  ASSERT_EQ(cmds.size(), c.dst.size());
  for (size_t i = 0; i < cmds.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cmds[i].sprite, &picture);
    ExpectRect(cmds[i].dst, c.dst[i]);
    ExpectRect(cmds[i].uv, c.uv[i]);
  }
}

// The bar spans x 860 … 1060 and y 490 … 590 on screen.
INSTANTIATE_TEST_SUITE_P(
    Methods, Fill,
    ::testing::Values(FillCase{"FromTheLeft",
                               Image::FillMethod::Horizontal,
                               0,
                               0.25f,
                               {{860, 490, 50, 100}},
                               {{0, 0, 0.25f, 1}}},
                      FillCase{"FromTheRight",
                               Image::FillMethod::Horizontal,
                               1,
                               0.25f,
                               {{1010, 490, 50, 100}},
                               {{0.75f, 0, 0.25f, 1}}},
                      FillCase{"FromTheBottom",
                               Image::FillMethod::Vertical,
                               0,
                               0.5f,
                               {{860, 540, 200, 50}},
                               {{0, 0.5f, 1, 0.5f}}},
                      FillCase{"FromTheTop",
                               Image::FillMethod::Vertical,
                               1,
                               0.5f,
                               {{860, 490, 200, 50}},
                               {{0, 0, 1, 0.5f}}},
                      FillCase{"Empty", Image::FillMethod::Vertical, 0, 0, {}, {}},
                      // A quarter and a half from twelve o'clock: the upper right whole, then the
                      // upper half of the lower right.
                      FillCase{"Sweep",
                               Image::FillMethod::Radial360,
                               0,
                               0.375f,
                               {{960, 490, 100, 50}, {960, 540, 100, 25}},
                               {{0.5f, 0, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.25f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The destination of a turned element stays the unturned 100 × 50 rectangle and the angle travels
// separately. A negative scale gives a positive size and a flip: -2 × 100 becomes 200 wide from
// 960 - 100 = 860. The fitted picture is scaled by 0.5 to 100 × 50, so its top is at 540 - 25 =
// 515.
TEST_F(DrawUI, ImagesKeepTheirAspectTurnAndMirrorWithTheirElement) {
  Draw([&](GameObject& canvas) {
    auto* fitted = AddBox(canvas, "Fitted", {100, 100})->AddComponent<Image>();
    fitted->sprite = &picture;
    fitted->preserveAspect = true;
    GameObject* turned = AddBox(canvas, "Turned", {100, 50});
    turned->localRotation = 90;
    turned->AddComponent<Image>();
    GameObject* mirrored = AddBox(canvas, "Mirrored", {100, 50});
    mirrored->localScale = {-2, 1, 1};
    mirrored->AddComponent<Image>();
  });
  const std::vector<DrawCommand>& cmds = Commands();
  ASSERT_EQ(cmds.size(), 3u);
  ExpectRect(cmds[0].dst, {910, 515, 100, 50});  // 2:1 in a square, centred by the pivot
  ExpectRect(cmds[1].dst, {910, 515, 100, 50});  // turned about its centre …
  EXPECT_NEAR(cmds[1].rotation, -90, 1e-3f);     // … counter-clockwise, so -90 on screen
  EXPECT_FALSE(cmds[1].flipX);
  ExpectRect(cmds[2].dst, {860, 515, 200, 50});
  EXPECT_TRUE(cmds[2].flipX);
  // The mirroring must arrive as a flip alone and not as a half turn, so the angle is compared
  // exactly.
  EXPECT_EQ(cmds[2].rotation, 0);
}

// Each canvas holds one box in a colour of its own, so the sequence of colours is the sequence of
// canvases. Kept and Middle share order 0, and Kept is added first; blue still has to follow red,
// which shows that the surviving canvas goes on top of the active scene's at equal order.
TEST_F(DrawUI, CanvasesDrawBySortingOrderAndSurvivorsOverTheActiveScene) {
  auto addCanvas = [](Scene& s, const char* name, int order, Color color) {
    GameObject* c = s.AddRoot(name);
    c->AddComponent<RectTransform>();
    c->AddComponent<Canvas>()->sortingOrder = order;
    AddBox(*c, "Fill", {10, 10})->AddComponent<Image>()->color = color;
    return c;
  };
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, 1, 0, 1};
  // Only loads the scene and sets the scene pointer. The canvas it makes is empty and adds no
  // command to the four expected.
  Draw([&](GameObject&) {});
  addCanvas(*scene, "Top", 5, yellow);
  addCanvas(*scene, "Bottom", -5, green);
  SceneManager::DontDestroyOnLoad(addCanvas(*scene, "Kept", 0, blue));
  addCanvas(*scene, "Middle", 0, red);
  engine.Step();
  std::vector<Color> order;
  for (const DrawCommand& c : Commands()) order.push_back(c.color);
  EXPECT_EQ(order, (std::vector<Color>{green, red, blue, yellow}));
}

}  // namespace
