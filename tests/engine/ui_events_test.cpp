// Touches on the UI through injected input: what is over the UI, which element is on top,
// button clicks, the drag threshold and scroll views.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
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
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/ui_test_support.h"

using namespace engine;

namespace {

// The shared UI fixture with the mouse pointer: each press, move and release is a frame.
struct EventUI : uitest::UILayout {
  // The step makes the engine handle the press before the test goes on, so effects can be checked
  // right after the call. Pointer 0 is also the one the tests ask IsPointerOverGameObject about.
  void Down(Vector2 p) {
    engine.input().PointerDown(0, p);
    engine.Step();
  }
  // Since each move has a frame of its own, the delta a handler sees is the distance from the
  // previous call, not from the press.
  void MoveTo(Vector2 p) {
    engine.input().PointerMove(0, p);
    engine.Step();
  }
  void Up(Vector2 p) {
    engine.input().PointerUp(0, p);
    engine.Step();
  }
  // Two frames, one for the press and one for the release. WorldProbe relies on this when it
  // expects two entries for a tap.
  void Tap(Vector2 p) {
    Down(p);
    Up(p);
  }
};

// The scaler fits canvas units to the screen. Most tests here place things as if a unit were a
// pixel, with the centre at (960, 540); ScrollUI changes the screen size and has to convert.
GameObject* AddCanvas(Scene& s, const char* name = "Canvas", int sortingOrder = 0) {
  GameObject* c = s.AddRoot(name);
  c->AddComponent<RectTransform>();
  c->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  c->AddComponent<CanvasScaler>();
  return c;
}

// The anchors keep their defaults, so the box is placed from the centre of its parent and
// sizeDelta is its actual size. A box 300 wide at x -600 thus spans pixels 210 to 510 on a screen
// 1920 wide.
GameObject* AddBox(GameObject* parent, const char* name, Vector2 size, Vector2 position = {}) {
  GameObject* obj = parent->AddChild(name);
  auto* rt = obj->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->anchoredPosition = position;
  return obj;
}

GameObject* AddStretch(GameObject* parent, const char* name) {
  // Once the anchors below span the parent, sizeDelta is added to the parent's size. Zero
  // therefore means exactly as large as the parent, not empty.
  GameObject* obj = AddBox(parent, name, {0, 0});
  auto* rt = obj->GetComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  return obj;
}

// The counter is kept as a raw pointer inside the click handler, so it must outlive the scene's
// button.
Button* AddButton(GameObject* parent, const char* name, Vector2 size, int* clicks,
                  Vector2 position = {}) {
  GameObject* obj = AddBox(parent, name, size, position);
  // The picture gives the pointer something to hit; a canvas with nothing but a RectTransform is
  // not over the UI, as the EmptyCanvas case shows.
  obj->AddComponent<Image>();
  auto* b = obj->AddComponent<Button>();
  b->onClick.push_back([clicks] { ++*clicks; });
  return b;
}

// What the room camera asks each frame before it takes a touch.
class WorldProbe : public Component {
 public:
  ENGINE_COMPONENT(WorldProbe)
  std::vector<bool> over;
  void Update() override {
    // Frames without a touch add nothing, so the list holds one entry for each frame in which a
    // finger was reported, the release frame included.
    if (Input::touchCount() > 0) over.push_back(EventSystem::IsPointerOverGameObject(0));
  }
};

// ---------------------------------------------------------------- pointer over UI

struct OverCase {
  const char* name;
  Vector2 point;
  // Set on a group above a veil that covers the whole screen. When it is false, touches go through
  // the veil to whatever lies beneath.
  bool overlayBlocks;
  bool over;
  int clicks;
};

class PointerOver : public EventUI, public ::testing::WithParamInterface<OverCase> {};

TEST_P(PointerOver, OnlyRaycastTargetsThatGroupsLetThroughAreOverTheUI) {
  const OverCase& c = GetParam();
  int clicks = 0;
  Load([&](Scene& s) {
    s.AddRoot("Room")->AddComponent<WorldProbe>();
    GameObject* canvas = AddCanvas(s);
    AddButton(canvas, "Button", {200, 100}, &clicks);
    AddBox(canvas, "Label", {300, 100}, {-600, 0})->AddComponent<Text>()->text("not a target");
    GameObject* overlay = AddStretch(canvas, "Overlay");
    // The group sits on the parent and the picture on its child, so this also checks that the
    // setting reaches down to descendants.
    overlay->AddComponent<CanvasGroup>()->blocksRaycasts = c.overlayBlocks;
    AddStretch(overlay, "Veil")->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
  });
  Tap(c.point);
  const std::vector<bool>& over = scene->Find("Room")->GetComponent<WorldProbe>()->over;
  // The answer has to be the same in both frames, since the release frame still counts as a touch.
  EXPECT_EQ(over, (std::vector<bool>{c.over, c.over})) << "press and release frames";
  EXPECT_EQ(clicks, c.clicks);
  // One frame after the release, the finger is no longer tracked.
  engine.Step();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0)) << "the finger is gone";
}

// The button covers 860 to 1060 by 490 to 590, so (960, 540) is on it. The label covers 210 to 510
// across, so (360, 540) is on text, which is not a target. At (100, 100) there is just the veil,
// and the group decides whether it counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerOver,
    ::testing::Values(OverCase{"Button", {960, 540}, false, true, 1},
                      OverCase{"TextWithoutRaycast", {360, 540}, false, false, 0},
                      OverCase{"EmptyCanvas", {100, 100}, false, false, 0},
                      OverCase{"BlockingOverlayOnTheButton", {960, 540}, true, true, 0},
                      OverCase{"BlockingOverlayElsewhere", {100, 100}, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventUI, LaterCanvasesAndLaterSiblingsAreOnTop) {
  // Buttons keep pointers to these counters. A std::map leaves its elements in place when more
  // keys are added, so the earlier pointers stay valid.
  std::map<std::string, int> clicks;
  Load([&](Scene& s) {
    // This canvas is added first but has the higher sortingOrder, so the order value and not the
    // order of creation must put it on top.
    AddButton(AddCanvas(s, "Back", 1), "Wide", {1920, 1080}, &clicks["Wide"]);
    GameObject* front = AddCanvas(s, "Front", 0);
    AddButton(front, "Lower", {200, 200}, &clicks["Lower"]);
    AddButton(front, "Upper", {200, 200}, &clicks["Upper"], {50, 0});
  });
  Tap({960, 540});
  // Comparing the whole map also proves that the touch did not go on to the buttons underneath.
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Wide", 1}, {"Lower", 0}, {"Upper", 0}}));

  // Now below the front canvas, whose order is 0. Within that canvas the later sibling, Upper,
  // wins at the centre.
  scene->Find("Back")->GetComponent<Canvas>()->sortingOrder = -1;
  Tap({960, 540});
  EXPECT_EQ(clicks["Upper"], 1);
  // Upper is shifted by 50 and starts at x 910, while Lower starts at 860, so 880 lies on Lower
  // alone.
  Tap({880, 540});  // only the lower button reaches here
  EXPECT_EQ(clicks["Lower"], 1);

  // Moving Upper to the front of the child list puts it underneath, so the point both buttons
  // cover now belongs to Lower.
  scene->Find("Front/Upper")->SetAsFirstSibling();
  Tap({960, 540});
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Wide", 1}, {"Lower", 2}, {"Upper", 1}}));
}

// ---------------------------------------------------------------- buttons

class Receiver : public Component {
 public:
  ENGINE_COMPONENT(Receiver)
  Receiver() {
    // Registered in the constructor, so the handler exists as soon as the component does.
    // std::get<int> needs the argument to hold an int, as the 7 given to clickArg does.
    RegisterMessage("Picked", [this](const MessageArg& a) { picked.push_back(std::get<int>(a)); });
  }
  std::vector<int> picked;
};

struct ClickCase {
  const char* name;
  bool interactable, groupInteractable, releaseOnButton;
  int clicks;
};

class ButtonClick : public EventUI, public ::testing::WithParamInterface<ClickCase> {};

// A click has two outlets, the onClick list and the message to clickTarget. Both are counted, so
// they must agree in the cases that click and in those that do not.
TEST_P(ButtonClick, ClicksOnlyWhenPressedAndReleasedOnAnInteractableButton) {
  const ClickCase& c = GetParam();
  int clicks = 0;
  Load([&](Scene& s) {
    GameObject* receiver = s.AddRoot("Receiver");
    receiver->AddComponent<Receiver>();
    // The group lies between canvas and button, so switching it off has to reach the button
    // through its parent.
    GameObject* group = AddStretch(AddCanvas(s), "Group");
    group->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
    Button* b = AddButton(group, "Button", {200, 100}, &clicks);
    b->interactable = c.interactable;
    b->clickTarget = receiver;
    b->clickMessage = "Picked";
    b->clickArg = 7;
  });
  Down({960, 540});
  // The first point is 40 across and 20 down from the press but still on the button, and it counts
  // as a click although the finger moved further than the drag threshold. The other point is off
  // the button.
  Up(c.releaseOnButton ? Vector2{1000, 560} : Vector2{100, 100});
  EXPECT_EQ(clicks, c.clicks);
  // A vector of c.clicks sevens: {7} after a click, empty without one.
  EXPECT_EQ(scene->Find("Receiver")->GetComponent<Receiver>()->picked,
            std::vector<int>(static_cast<size_t>(c.clicks), 7));
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonClick,
                         ::testing::Values(ClickCase{"DownAndUpOnIt", true, true, true, 1},
                                           ClickCase{"UpElsewhere", true, true, false, 0},
                                           ClickCase{"NotInteractable", false, true, true, 0},
                                           ClickCase{"GroupNotInteractable", true, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventUI, AButtonIsPressedWhileTheFingerCouldStillClickIt) {
  int clicks = 0;
  Button* b = nullptr;
  Load([&](Scene& s) { b = AddButton(AddCanvas(s), "Button", {200, 100}, &clicks); });
  EXPECT_FALSE(b->pressed());
  Down({960, 540});
  EXPECT_TRUE(b->pressed());
  // Leaving the button lifts it without ending the press, so coming back below shows it pressed
  // again and the release still clicks.
  MoveTo({300, 300});
  EXPECT_FALSE(b->pressed());
  MoveTo({980, 540});
  EXPECT_TRUE(b->pressed());
  Up({980, 540});
  EXPECT_FALSE(b->pressed());
  EXPECT_EQ(clicks, 1);
}

// ---------------------------------------------------------------- drags

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  ENGINE_COMPONENT(Recorder)
  std::vector<std::string>* log = nullptr;
  // Tells entries apart when several components write to one log.
  std::string prefix;
  void OnPointerDown(PointerEventData&) override { log->push_back(prefix + "down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(prefix + "up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(prefix + "click"); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  void OnDrag(PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }

 private:
  // Writes the delta, the press position and whether the drag flag is set. {:g} drops trailing
  // zeros, so a delta of 11 and 0 reads "11,0". The flag shows an order of events: it is not yet
  // set in OnBeginDrag but is set by the first OnDrag.
  void Note(const char* what, const PointerEventData& d) {
    log->push_back(fmt::format("{}{} {:g},{:g} from {:g},{:g}{}", prefix, what, d.delta.x,
                               d.delta.y, d.pressPosition.x, d.pressPosition.y,
                               d.dragging ? " dragging" : ""));
  }
};

// Hears presses only, so drags go to an ancestor.
class PressOnly : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  ENGINE_COMPONENT(PressOnly)
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back("key down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back("key up"); }
};

// The list of moves must not be empty, because the test releases at its last point.
struct DragCase {
  const char* name;
  std::vector<Vector2> moves;  // after a press at (960, 540); released at the last one
  std::vector<std::string> log;
};

class DragThreshold : public EventUI, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThreshold, ADragBeginsOnlyPastTheThreshold) {
  const DragCase& c = GetParam();
  std::vector<std::string> log;
  Load([&](Scene& s) {
    GameObject* target = AddBox(AddCanvas(s), "Target", {400, 400});
    target->AddComponent<Image>();
    target->AddComponent<Recorder>()->log = &log;
  });
  // The points in the cases are chosen around 10 pixels. If the threshold changed, the test stops
  // here instead of failing with confusing logs.
  ASSERT_EQ(ui->eventSystem().pixelDragThreshold(), 10);
  Down({960, 540});
  for (Vector2 p : c.moves) MoveTo(p);
  // Released where the last move ended, which is why the end of a drag reports a delta of 0,0.
  Up(c.moves.back());
  EXPECT_EQ(log, c.log);
}

// A move of 9 stays a tap, one of 11 starts a drag. Begin and the first drag come in the same
// frame with the same delta, and the next one is 980 - 971 = 9 and 545 - 540 = 5. In the last case
// the distances from the press are 5, about 9.8 and about 13.4, so the third move starts the drag,
// and its delta is that step's 3,2 and not the whole way. After a drag the release gives "up" and
// "end" but no "click".
INSTANTIATE_TEST_SUITE_P(
    Cases, DragThreshold,
    ::testing::Values(DragCase{"NinePixelsIsATap", {{969, 540}}, {"down", "up", "click"}},
                      DragCase{"ElevenPixelsIsADrag",
                               {{971, 540}, {980, 545}},
                               {"down", "begin 11,0 from 960,540",
                                "drag 11,0 from 960,540 dragging", "drag 9,5 from 960,540 dragging",
                                "up", "end 0,0 from 960,540 dragging"}},
                      DragCase{"SmallStepsAddUp",
                               {{965, 540}, {969, 544}, {972, 546}},
                               {"down", "begin 3,2 from 960,540", "drag 3,2 from 960,540 dragging",
                                "up", "end 0,0 from 960,540 dragging"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventUI, APressBelowADragHandlerIsReleasedWhenTheDragBegins) {
  std::vector<std::string> log;
  Load([&](Scene& s) {
    // The row has no picture of its own, so the press lands on the key. The row can still receive
    // the drag as the nearest ancestor that handles one.
    GameObject* row = AddBox(AddCanvas(s), "Row", {800, 400});
    auto* r = row->AddComponent<Recorder>();
    r->log = &log;
    r->prefix = "row ";
    GameObject* key = AddBox(row, "Key", {100, 100});
    key->AddComponent<Image>();
    key->AddComponent<PressOnly>()->log = &log;
  });
  Down({960, 540});
  // 20 pixels, past the threshold. The key must get its release before the row's drag begins, or
  // it would stay held down while the finger scrolls.
  MoveTo({940, 540});
  EXPECT_EQ(log, (std::vector<std::string>{"key down", "key up", "row begin -20,0 from 960,540",
                                           "row drag -20,0 from 960,540 dragging"}));
  Up({940, 540});
  EXPECT_EQ(log.back(), "row end 0,0 from 960,540 dragging");
  // Four entries up to the move and one for the end of the drag. The row logs no press of its own
  // because the key took it.
  EXPECT_EQ(log.size(), 5u) << "no second release, no click";
}

// ---------------------------------------------------------------- scroll views

// Turns a swipe into one decision at its start and never follows the finger.
class SwipeOnly : public ScrollRect {
 public:
  ENGINE_COMPONENT(SwipeOnly)
  std::vector<float> begins;
  void OnBeginDrag(PointerEventData& d) override {
    // Records the movement that started the drag; its sign tells the direction of the swipe.
    begins.push_back(d.delta.x);
    ScrollRect::OnBeginDrag(d);
  }
  void OnDrag(PointerEventData& d) override {
    // Cleared before the base class sees the event, which makes it leave the content where it is.
    d.dragging = false;
    ScrollRect::OnDrag(d);
  }
};

// On a 1280 × 720 screen (2/3 pixel per unit): a 400 × 200 view at the centre, its
// 1000-unit content starting at the view's left edge, a card button and a far picture on it.
struct ScrollUI : EventUI {
  int cardClicks = 0;
  // The normalised positions passed to onValueChanged, 0 at the content's start and 1 at its end.
  std::vector<Vector2> changes;
  RectTransform* content = nullptr;

  // The view type is a parameter so that the same layout serves ScrollRect and classes derived
  // from it. The returned view belongs to the scene.
  template <typename View>
  View* Build() {
    // Set before the scene is loaded, so that the canvas is scaled for this screen from the start.
    backend.headlessPlatform().width = 1280;
    backend.headlessPlatform().height = 720;
    View* view = nullptr;
    Load([&](Scene& s) {
      GameObject* v = AddBox(AddCanvas(s), "View", {400, 200});
      v->AddComponent<Image>();
      view = v->AddComponent<View>();
      content = AddBox(v, "Content", {1000, 200})->GetComponent<RectTransform>();
      // With anchors and pivot at the left edge, anchoredPosition.x is the distance between the
      // two left edges: 0 at the start, and 400 - 1000 = -600 when the right edges meet.
      content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
      // Both children are measured from the content's left edge in the same way. The card spans
      // units 100 to 300, inside the view's 400, and the far picture 800 to 1000, well outside it.
      for (RectTransform* rt :
           {AddButton(content->gameObject(), "Card", {200, 200}, &cardClicks, {100, 0})
                ->GetComponent<RectTransform>(),
            AddBox(content->gameObject(), "Far", {200, 200}, {800, 0})
                ->GetComponent<RectTransform>()})
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0.5f};
      content->gameObject()->Find("Far")->AddComponent<Image>();
      view->content = content;
      view->horizontal = true;
      view->vertical = false;
      view->onValueChanged.push_back([this](Vector2 n) { changes.push_back(n); });
    });
    // Runs a frame so that the tests find a layout and a list of draw commands made from this
    // scene.
    engine.Step();
    return view;
  }
};

TEST_F(ScrollUI, TheViewClipsItsContentForDrawingAndHits) {
  Build<ScrollRect>();
  const std::vector<DrawCommand>& cmds = backend.headlessRender().last().commands();
  // The view's own picture, then the card; the far picture lies wholly outside.
  ASSERT_EQ(cmds.size(), 2u);
  // The view clips what lies inside it, not its own picture.
  EXPECT_FALSE(cmds[0].hasClip);
  EXPECT_TRUE(cmds[1].hasClip);
  // The view's 400 × 200 units are 266.667 × 133.333 pixels. Centred on (640, 360), its left edge
  // is at 640 - 133.333 = 506.667 and its top at 360 - 66.667 = 293.333.
  EXPECT_NEAR(cmds[1].clip.x, 506.667f, 0.01f);
  EXPECT_NEAR(cmds[1].clip.y, 293.333f, 0.01f);
  EXPECT_NEAR(cmds[1].clip.width, 266.667f, 0.01f);
  EXPECT_NEAR(cmds[1].clip.height, 133.333f, 0.01f);
  // Nor can it be hit where it would show without the clip.
  Down({950, 360});
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
  Up({950, 360});
}

TEST_F(ScrollUI, DraggingMovesTheContentWithinTheView) {
  Build<ScrollRect>();
  Button* card = scene->Find("Canvas/View/Content/Card")->GetComponent<Button>();
  Down({640, 360});
  MoveTo({740, 360});  // the content's left edge is at the view's already
  // A drag to the right would open a gap at the left, so the content stays at 0. No change is
  // announced either, as checked after the release.
  EXPECT_EQ(content->anchoredPosition.x, 0);
  Up({740, 360});
  EXPECT_TRUE(changes.empty());

  Down({640, 360});  // on the card
  MoveTo({540, 380});
  EXPECT_FALSE(card->pressed()) << "a drag takes the press from the button";
  // 100 pixels are 150 units; the vertical movement is not followed.
  EXPECT_NEAR(content->anchoredPosition.x, -150, 1e-3f);
  EXPECT_EQ(content->anchoredPosition.y, 0);
  ASSERT_EQ(changes.size(), 1u);
  // The content can travel 1000 - 400 = 600 units, and 150 of 600 is 0.25.
  EXPECT_NEAR(changes[0].x, 0.25f, 1e-4f);

  // A further 1000 pixels would be 1500 units, taking the content to -1650; it is held at -600.
  MoveTo({-460, 380});  // far past the end: the content's right edge stops at the view's
  EXPECT_NEAR(content->anchoredPosition.x, -600, 1e-3f);
  EXPECT_NEAR(changes.back().x, 1, 1e-4f);
  Up({-460, 380});
  EXPECT_EQ(cardClicks, 0);

  // The far picture has come into the view and is hit now.
  Down({700, 360});
  // The far picture now starts 800 - 600 = 200 units into the view and covers pixels 640 to 773.
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
  Up({700, 360});
  // Setting the position from code moves the content back to the start and is announced to the
  // listeners, just as a drag is.
  scene->Find("Canvas/View")->GetComponent<ScrollRect>()->normalizedPosition({0, 0});
  engine.Step();
  EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3f);
  EXPECT_NEAR(changes.back().x, 0, 1e-4f);
}

TEST_F(ScrollUI, AViewThatClearsDraggingSeesTheSwipeButDoesNotFollowIt) {
  SwipeOnly* view = Build<SwipeOnly>();
  Down({640, 360});
  // 30 pixels to the left, past the threshold, so the drag begins here with a delta of -30. The
  // next move must not begin it a second time, although the view has cleared the flag.
  MoveTo({610, 360});
  MoveTo({580, 360});
  Up({580, 360});
  EXPECT_EQ(view->begins, (std::vector<float>{-30}));
  EXPECT_EQ(content->anchoredPosition, (Vector2{0, 0}));
  EXPECT_TRUE(changes.empty());
  // The card covers pixels 573 to 707, so the finger is still on it at 580. The swipe must cost
  // the card its click even though nothing scrolled.
  EXPECT_EQ(cardClicks, 0);
}

}  // namespace
