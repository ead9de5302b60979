// Panels that keep themselves inside screens of other shapes, and the list of what the
// UI shows on screen that testers read to find anything cut off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/ui_test_support.h"

using namespace engine;
using namespace uitest;

namespace {

struct UIFit : UILayout {
  Rect On(const char* path) { return *UIScreenRect(scene->Find(path)); }
};

// The game's canvas: 1920x1080 reference units, width and height blended halfway.
GameObject* AddGameCanvas(Scene& s) { return AddCanvas(s, 0.5f); }

// A centred box at a position from the centre of its parent.
RectTransform* AddPanel(GameObject* parent, const char* name, Vector2 size, Vector2 position = {}) {
  return AddBox(parent, name, size, {0.5f, 0.5f}, {0.5f, 0.5f}, position);
}

bool Inside(const Rect& r, int w, int h) {
  constexpr float e = 0.01f;
  return r.xMin() >= -e && r.yMin() >= -e && r.xMax() <= w + e && r.yMax() <= h + e;
}

// ---------------------------------------------------------------- fitting

struct FitCase {
  int width, height;
  float scale;  // of the panel's rectangle on screen relative to the canvas scale
};

class PanelFit : public UIFit, public ::testing::WithParamInterface<FitCase> {};

// A 1800x800 panel placed 80 units below the centre, as the game's panels are, with a
// margin of 20: its own size on 16:9 screens, scaled down just enough elsewhere.
TEST_P(PanelFit, APanelShrinksJustEnoughToStayOnScreen) {
  const FitCase& c = GetParam();
  Screen(c.width, c.height);
  Load([&](Scene& s) {
    GameObject* canvas = AddGameCanvas(s);
    RectTransform* panel = AddPanel(canvas, "Panel", {1800, 800}, {0, -80});
    panel->gameObject()->AddComponent<FitInParent>()->margin = {20, 20};
    AddPanel(panel->gameObject(), "Corner", {100, 100}, {850, 350});
  });
  engine.Step();

  const Canvas* canvas = scene->Find("Canvas")->GetComponent<Canvas>();
  const float px = canvas->ScaleFor(c.width, c.height);
  const Rect panel = On("Canvas/Panel");
  EXPECT_NEAR(panel.width, 1800 * px * c.scale, 0.05f);
  EXPECT_NEAR(panel.height, 800 * px * c.scale, 0.05f);
  EXPECT_TRUE(Inside(panel, c.width, c.height)) << panel.x << "," << panel.y;
  // Children go with it: the corner box stays in the panel's corner.
  const Rect corner = On("Canvas/Panel/Corner");
  EXPECT_NEAR(corner.xMax(), panel.xMax(), 0.05f);
  EXPECT_NEAR(corner.yMax(), panel.yMax(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelFit,
    ::testing::Values(FitCase{1920, 1080, 1}, FitCase{1280, 720, 1},
                      // 4:3: the canvas is 1662.7 units wide; the width decides.
                      FitCase{1024, 768, (1662.7688f - 40) / 1800},
                      // 21:9: the canvas is 935.3 units tall and the panel stands 80 below the
                      // centre, so its bottom edge decides: (467.65 - 20 - 80) / 400.
                      FitCase{2560, 1080, (935.30744f / 2 - 20 - 80) / 400},
                      // Portrait: 1138 units wide.
                      FitCase{800, 1280, (1138.4199f - 40) / 1800}));

TEST_F(UIFit, TheFitNeverEnlargesAndComposesWithTheElementsOwnScale) {
  Screen(2560, 1440);
  Load([&](Scene& s) {
    GameObject* canvas = AddGameCanvas(s);
    AddPanel(canvas, "Small", {200, 100})->gameObject()->AddComponent<FitInParent>();
    RectTransform* popping = AddPanel(canvas, "Popping", {3000, 500});
    popping->gameObject()->AddComponent<FitInParent>();
    // Half-way through a pop-in.
    popping->gameObject()->localScale = {0.5f, 0.5f, 1};
  });
  engine.Step();
  const float px = 2560.0f / 1920;
  EXPECT_NEAR(On("Canvas/Small").width, 200 * px, 0.05f);
  // Fitted to the 1920-unit width, then halved by the pop-in.
  EXPECT_NEAR(On("Canvas/Popping").width, 1920 * px * 0.5f, 0.05f);
}

TEST_F(UIFit, TouchesFindAFittedElementWhereItIsDrawn) {
  Screen(1024, 768);
  Load([&](Scene& s) {
    GameObject* canvas = AddGameCanvas(s);
    RectTransform* panel = AddPanel(canvas, "Panel", {1800, 600});
    panel->gameObject()->AddComponent<FitInParent>();
    AddPanel(panel->gameObject(), "Button", {200, 100}, {-800, 0});
  });
  engine.Step();
  RectTransform* button = scene->Find("Canvas/Panel/Button")->GetComponent<RectTransform>();
  const Rect drawn = On("Canvas/Panel/Button");
  EXPECT_GE(drawn.xMin(), -0.01f);
  const std::optional<Vector2> local = button->ScreenToLocalPoint(drawn.center());
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, 0, 0.05f);
  EXPECT_NEAR(local->y, 0, 0.05f);
}

// ---------------------------------------------------------------- what is shown

TEST_F(UIFit, TheShownRectanglesLeaveOutWhatCannotBeSeen) {
  Screen(1920, 1080);
  Load([&](Scene& s) {
    GameObject* canvas = AddGameCanvas(s);
    AddPanel(canvas, "Picture", {100, 100})->gameObject()->AddComponent<Image>();
    // A tap area: an image with no opacity at all.
    AddPanel(canvas, "TapArea", {400, 400})->gameObject()->AddComponent<Image>()->color =
        Color{0, 0, 0, 0};
    AddPanel(canvas, "EmptyText", {300, 50})->gameObject()->AddComponent<Text>();
    AddPanel(canvas, "Label", {300, 50})->gameObject()->AddComponent<Text>()->text("Hello");
    // A scroll view 400 wide whose content runs far past it: the card inside the view is
    // cut to it, the one beyond it is not shown.
    RectTransform* view = AddPanel(canvas, "View", {400, 200}, {0, -300});
    RectTransform* content = AddPanel(view->gameObject(), "Content", {2000, 200}, {800, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    AddPanel(content->gameObject(), "Cut", {400, 200}, {-860, 0})
        ->gameObject()
        ->AddComponent<Image>();
    AddPanel(content->gameObject(), "Beyond", {400, 200}, {600, 0})
        ->gameObject()
        ->AddComponent<Image>();
  });
  engine.Step();
  std::vector<std::string> names;
  for (const ShownUIRect& shown : ShownUIRects(1920, 1080)) {
    names.push_back(shown.object->name());
    if (shown.object->name() == "Cut") {
      // The card reaches from 60 units left of the view's left edge; only its part in
      // the view is shown.
      EXPECT_NEAR(shown.rect.xMin(), 960 - 200, 0.05f);
      EXPECT_NEAR(shown.rect.width, 340, 0.05f);
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Picture", "Label", "Cut"}));
}

}  // namespace
