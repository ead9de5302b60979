// Canvas scaling, anchoring on screens of other sizes and layout groups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/ui_test_support.h"

using namespace engine;
using namespace uitest;

namespace {

// ---------------------------------------------------------------- scaling and anchors

struct ScreenCase {
  // Size of the second screen. The scene is first laid out at 1920 × 1080, and the rectangles
  // below are in pixels of this one, measured from its lower-left corner.
  int width, height;
  // 0 scales by the width, 1 by the height, and values between blend the two ratios
  // logarithmically. At 2400 × 1080 the ratios are 1.25 and 1, so 0.5 gives √1.25 = 1.118.
  float match;
  float scale;
  Rect corner;   // pinned 20 units in from the top-right corner, 200 × 100
  Rect stretch;  // stretched, 10/20 in from the lower left, 30/40 from the upper right
};

class Anchoring : public UILayout, public ::testing::WithParamInterface<ScreenCase> {};

// Runs one frame at the reference size before the screen changes, so the expected rectangles can
// only come from laying out again; positions kept from the first frame would fail in the cases
// with another screen size.
TEST_P(Anchoring, ElementsKeepTheirAnchorsWhenTheScreenChanges) {
  const ScreenCase& c = GetParam();
  Screen(1920, 1080);
  Load([&](Scene& s) {
    GameObject* canvas = AddCanvas(s, c.match);
    // Anchor and pivot are both the upper-right corner, so the position is the gap between the
    // box's corner and the canvas's. At scale 1 on 1920 × 1080 the box ends at 1900, 1060 and
    // starts at 1700, 960.
    AddBox(canvas, "Corner", {200, 100}, {1, 1}, {1, 1}, {-20, -20});
    RectTransform* stretch = AddBox(canvas, "Stretch", {0, 0});
    stretch->anchorMin = {0, 0};
    stretch->anchorMax = {1, 1};
    // Each offset runs from an anchor to the matching corner of the box, so an inset is positive
    // at the lower left and negative at the upper right. On 1920 × 1080 the box spans 10 to 1890
    // and 20 to 1040, which is 1880 × 1020.
    stretch->offsetMin({10, 20});
    stretch->offsetMax({-30, -40});
  });
  engine.Step();
  Screen(c.width, c.height);
  engine.Step();

  Canvas* canvas = scene->Find("Canvas")->GetComponent<Canvas>();
  EXPECT_NEAR(canvas->ScaleFor(c.width, c.height), c.scale, 1e-4f);
  ExpectRect(*UIScreenRect(scene->Find("Canvas/Corner")), c.corner, "corner");
  ExpectRect(*UIScreenRect(scene->Find("Canvas/Stretch")), c.stretch, "stretch");
  // The anchored position is what holds; the offsets read back as they were set.
  RectTransform* stretch = scene->Find("Canvas/Stretch")->GetComponent<RectTransform>();
  // Compared exactly: offsets are in canvas units, so a change of scale must not touch them.
  EXPECT_EQ(stretch->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(stretch->offsetMax(), (Vector2{-30, -40}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Anchoring,
    ::testing::Values(ScreenCase{1920, 1080, 0, 1, {1700, 960, 200, 100}, {10, 20, 1880, 1020}},
                      ScreenCase{1920, 1080, 1, 1, {1700, 960, 200, 100}, {10, 20, 1880, 1020}},
                      ScreenCase{1280,
                                 720,
                                 0,
                                 2.0f / 3,
                                 {1133.333f, 640, 133.333f, 66.667f},
                                 {6.667f, 13.333f, 1253.333f, 680}},
                      ScreenCase{1280,
                                 720,
                                 1,
                                 2.0f / 3,
                                 {1133.333f, 640, 133.333f, 66.667f},
                                 {6.667f, 13.333f, 1253.333f, 680}},
                      // 20:9: matching the width shrinks the canvas height to 864 units …
                      ScreenCase{
                          2400, 1080, 0, 1.25f, {2125, 930, 250, 125}, {12.5f, 25, 2350, 1005}},
                      // … matching the height widens it to 2400 units.
                      ScreenCase{2400, 1080, 1, 1, {2180, 960, 200, 100}, {10, 20, 2360, 1020}},
                      // Halfway: the logarithmic blend, √1.25.
                      ScreenCase{2400,
                                 1080,
                                 0.5f,
                                 1.118034f,
                                 {2154.033f, 945.836f, 223.607f, 111.803f},
                                 {11.180f, 22.361f, 2355.279f, 1012.918f}}));

// The same place is held twice, as localPosition from the parent's centre and as anchoredPosition
// from the anchor. Whichever one was written since the last step has to carry the other along.
TEST_F(UILayout, LocalPositionWrittenByCodeMovesTheAnchoredPositionAlong) {
  Load([](Scene& s) {
    GameObject* canvas = AddCanvas(s, 0);
    AddBox(canvas, "Corner", {200, 100}, {1, 1}, {1, 1}, {-20, -20});
  });
  engine.Step();
  GameObject* corner = scene->Find("Canvas/Corner");
  auto* rt = corner->GetComponent<RectTransform>();
  // The parent's origin is its centre; the anchor point lies at (960, 540) from it.
  EXPECT_EQ(corner->localPosition, (Vector3{940, 520, 0}));
  // Measured from the anchor point this is 900 - 960 = -60 and 500 - 540 = -40. The step below is
  // what brings the anchored position up to date.
  corner->localPosition = {900, 500, 0};
  engine.Step();
  EXPECT_EQ(rt->anchoredPosition, (Vector2{-60, -40}));
  // The other direction: 960 - 10 = 950 and 540 - 10 = 530. The local position written earlier
  // must not win again.
  rt->anchoredPosition = {-10, -10};
  engine.Step();
  EXPECT_EQ(corner->localPosition, (Vector3{950, 530, 0}));
}

TEST_F(UILayout, SizesSetWithTheCurrentAnchorsAreWholeSizes) {
  Load([](Scene& s) {
    // The anchors set next span the full width, which turns the -100 into a difference: 1920 - 100
    // = 1820. Vertically they coincide, so 80 remains the height itself.
    RectTransform* bar = AddBox(AddCanvas(s, 0), "Bar", {-100, 80});
    bar->anchorMin = {0, 0.5f};
    bar->anchorMax = {1, 0.5f};
  });
  // No step runs in this test, so rect() has to be current right after the load and after each
  // setter.
  auto* bar = scene->Find("Canvas/Bar")->GetComponent<RectTransform>();
  EXPECT_EQ(bar->rect().size(), (Vector2{1820, 80}));
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
  EXPECT_EQ(bar->rect().size(), (Vector2{500, 100}));
  // The setter stores the wanted size minus the span of the anchors: 500 - 1920 across, 100 - 0
  // upwards.
  EXPECT_EQ(bar->sizeDelta, (Vector2{500 - 1920, 100}));
}

TEST_F(UILayout, ScaleAndTurnApplyAroundThePivot) {
  Load([](Scene& s) {
    GameObject* canvas = AddCanvas(s, 0);
    // With the pivot at the lower-left corner that corner stays at the screen's centre, and the
    // doubled box grows only to the right and upwards, to 200 × 100.
    AddBox(canvas, "Grow", {100, 50}, {0.5f, 0.5f}, {0, 0})->gameObject()->localScale = {2, 2, 1};
    AddBox(canvas, "Turn", {100, 50})->gameObject()->localRotation = 90;
  });
  ExpectRect(*UIScreenRect(scene->Find("Canvas/Grow")), {960, 540, 200, 100}, "grow");
  // A quarter turn about the centre swaps the sides: 50 wide from 960 - 25 = 935 and 100 high from
  // 540 - 50 = 490.
  ExpectRect(*UIScreenRect(scene->Find("Canvas/Turn")), {935, 490, 50, 100}, "turn");
  // Right of the turned element's centre on screen is below it in its own axes.
  const Vector2 local =
      *scene->Find("Canvas/Turn")->GetComponent<RectTransform>()->ScreenToLocalPoint({1010, 540});
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, -50, 1e-3f);
  // An object with no RectTransform and outside a canvas yields no rectangle at all, rather than
  // an empty one.
  EXPECT_EQ(UIScreenRect(scene->AddRoot("World")), std::nullopt);
}

// ---------------------------------------------------------------- layout groups

struct RowCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  TextAnchor alignment;
  bool controlWidth, expandWidth;
  // Needs three entries, since the test indexes it by child.
  std::vector<float> minX;  // each child's left edge, from the row's centre
  float width;              // each child's width after layout
  // The children's common bottom edge, from the row's centre, which lies 100 above the row's own
  // bottom.
  float minY;
};

class RowLayout : public UILayout, public ::testing::WithParamInterface<RowCase> {};

// Starts the children at a wrong place and checks that the group overrides it. The canvas has
// scale 1 and the row is centred, so subtracting 960 and 540 turns screen pixels into distances
// from the row's centre.
TEST_P(RowLayout, PlacesChildrenInARow) {
  const RowCase& c = GetParam();
  Load([&](Scene& s) {
    GameObject* row = AddBox(AddCanvas(s, 0), "Row", {1000, 200})->gameObject();
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. The children may use x from -490 to 480 and y from
    // -85 to 95, and the asymmetry shows up any mix-up of sides.
    h->padding = {10, 20, 5, 15};
    h->spacing = 10;
    h->childAlignment = c.alignment;
    h->childControlWidth = c.controlWidth;
    h->childForceExpandWidth = c.expandWidth;
    // The corner anchor and the 7, 7 offset are there to be overwritten; neither may show in the
    // result.
    for (const char* n : {"A", "B", "C"}) AddBox(row, n, {100, 50}, {0, 1}, {0.5f, 0.5f}, {7, 7});
  });
  engine.Step();
  const char* names[] = {"Canvas/Row/A", "Canvas/Row/B", "Canvas/Row/C"};
  for (size_t i = 0; i < 3; ++i) {
    const Rect r = *UIScreenRect(scene->Find(names[i]));
    EXPECT_NEAR(r.x - 960, c.minX[i], 0.01f) << names[i];
    EXPECT_NEAR(r.width, c.width, 0.01f) << names[i];
    EXPECT_NEAR(r.y - 540, c.minY, 0.01f) << names[i];
  }
}

// Three widths of 100 and two gaps make 320. Centred in the 970 units inside the padding they
// start at -490 + 325 = -165. When expanded, each cell gets (970 - 20) / 3 = 316.667, so the cells
// start 326.667 apart; a child fills its cell only if its width is controlled too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowLayout,
    ::testing::Values(
        RowCase{"UpperLeft", TextAnchor::UpperLeft, false, false, {-490, -380, -270}, 100, 45},
        RowCase{"MiddleCenter", TextAnchor::MiddleCenter, false, false, {-165, -55, 55}, 100, -20},
        RowCase{"ControlledWidthsShareTheRow",
                TextAnchor::LowerRight,
                true,
                true,
                {-490, -163.333f, 163.333f},
                316.667f,
                -85},
        RowCase{"ExpandedCellsKeepChildSizes",
                TextAnchor::UpperLeft,
                false,
                true,
                {-490, -163.333f, 163.333f},
                100,
                45}),
    [](const auto& info) { return std::string(info.param.name); });

struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  // Columns or rows, depending on the constraint; the Flexible case passes 0 and goes by the
  // width.
  int count;
  float width;
  TextAnchor alignment;
  Vector2 second, fifth;  // lower-left corners of children 2 and 4, from the grid's centre
};

class GridLayout : public UILayout, public ::testing::WithParamInterface<GridCase> {};

// The children ask for 30 × 30 but must come out at the cell size. Children 2 and 4 together show
// where a row wraps and how far apart the rows are.
TEST_P(GridLayout, FillsRowsOfCells) {
  const GridCase& c = GetParam();
  Load([&](Scene& s) {
    GameObject* grid = AddBox(AddCanvas(s, 0), "Grid", {c.width, 300})->gameObject();
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    g->childAlignment = c.alignment;
    for (const char* n : {"0", "1", "2", "3", "4"}) AddBox(grid, n, {30, 30});
  });
  engine.Step();
  const Rect second = *UIScreenRect(scene->Find("Canvas/Grid/2"));
  const Rect fifth = *UIScreenRect(scene->Find("Canvas/Grid/4"));
  EXPECT_EQ((Vector2{second.x - 960, second.y - 540}), c.second);
  EXPECT_EQ((Vector2{fifth.x - 960, fifth.y - 540}), c.fifth);
  EXPECT_EQ(fifth.size(), (Vector2{100, 50}));
}

// Cells repeat every 110 across and 70 down. In a 400-wide grid child 2 starts at -200 + 220 = 20,
// and child 4, second in the next row, at -90. Five children in two rows need three columns. In
// 250 units two columns take 210 and three would take 320, so Flexible settles on two.
INSTANTIATE_TEST_SUITE_P(Cases, GridLayout,
                         ::testing::Values(GridCase{"ThreeColumns",
                                                    GridLayoutGroup::Constraint::FixedColumnCount,
                                                    3,
                                                    400,
                                                    TextAnchor::UpperLeft,
                                                    {20, 100},
                                                    {-90, 30}},
                                           GridCase{"CentredBlock",
                                                    GridLayoutGroup::Constraint::FixedColumnCount,
                                                    3,
                                                    400,
                                                    TextAnchor::MiddleCenter,
                                                    {60, 10},
                                                    {-50, -60}},
                                           GridCase{"TwoRowsMeanThreeColumns",
                                                    GridLayoutGroup::Constraint::FixedRowCount,
                                                    2,
                                                    400,
                                                    TextAnchor::UpperLeft,
                                                    {20, 100},
                                                    {-90, 30}},
                                           GridCase{"AsManyColumnsAsFit",
                                                    GridLayoutGroup::Constraint::Flexible,
                                                    0,
                                                    250,
                                                    TextAnchor::UpperLeft,
                                                    {-125, 30},
                                                    {-125, -40}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switches an object on in its first Update.
class Activator : public Component {
 public:
  ENGINE_COMPONENT(Activator)
  GameObject* target = nullptr;
  // Does nothing while target is null, which lets a test run a first frame undisturbed. Clearing
  // the target makes each assignment act once.
  void Update() override {
    if (target) target->SetActive(true);
    target = nullptr;
  }
};

TEST_F(UILayout, ChildrenSwitchedOnDuringAFrameAreInPlaceAtItsEnd) {
  // Nothing is drawn: the late step alone must lay the row out.
  engine.RemoveSubsystem(&render);
  Load([](Scene& s) {
    GameObject* row = AddBox(AddCanvas(s, 0), "Row", {1000, 200})->gameObject();
    // Leaves the other settings at their defaults; the positions expected below hold only while
    // those neither resize nor spread the children.
    row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
    for (const char* n : {"A", "B", "C"}) AddBox(row, n, {100, 50});
    row->Find("B")->SetActive(false);
    s.AddRoot("Switch")->AddComponent<Activator>();
  });
  engine.Step();
  GameObject* c = scene->Find("Canvas/Row/C");
  // The local position is that of the pivot, here the child's centre: the row's left edge, then A
  // with its gap (110), then half of C's width.
  EXPECT_EQ(c->localPosition.x, -500.0f + 110 + 50);  // right after A: B is off

  // Set between frames, so B comes on inside the next step's Update. C must have moved by another
  // 110 when that same step returns.
  scene->Find("Switch")->GetComponent<Activator>()->target = scene->Find("Canvas/Row/B");
  engine.Step();
  EXPECT_EQ(c->localPosition.x, -500.0f + 220 + 50);
}

}  // namespace
