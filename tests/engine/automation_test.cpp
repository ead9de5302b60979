// The automation driver and its scripts, in process on the headless backend: how lines
// parse, where taps land (UI rectangles and world colliders, top-left script pixels),
// what the game sees of taps, swipes, pinches and the back key, and how a script run
// reports a failure.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/automation/Driver.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------- parsing

struct ParseCase {
  const char* line;
  const char* name;  // nullptr: no command
  // Text arguments in the order written, with quotes and escapes already resolved.
  std::vector<std::string> words;
  // Numeric arguments in order, including defaults the parser fills in: a swipe without a duration
  // ends in 0.2 and wait-scene without a limit gets 10.
  std::vector<double> numbers;
  const char* expected = nullptr;  // part of the error's "expected", when it must fail
  // Compared in full, unlike expected, which only has to occur somewhere in the error's text.
  const char* found = nullptr;
};

// The rows also fix the quoting rules: a # inside a word, as in Jar#2, or inside quotes is plain
// text, while one after a space starts a comment. An unquoted space splits a path, so the second
// half of it is reported as a stray argument.
const ParseCase kParseCases[] = {
    {"wait 1.5", "wait", {}, {1.5}},
    {"  frames 3   # let it settle", "frames", {}, {3}},
    {"tap Canvas/Start", "tap", {"Canvas/Start"}, {}},
    {"finger 2", "finger", {}, {2}},
    {"tap \"Room/Big Desk\"", "tap", {"Room/Big Desk"}, {}},
    {"tap Shelf/Jar#2", "tap", {"Shelf/Jar#2"}, {}},
    {"tap-at 10 -2.5", "tap-at", {}, {10, -2.5}},
    {"swipe 1 2 3 4", "swipe", {}, {1, 2, 3, 4, 0.2}},
    {"swipe 1 2 3 4 0.5", "swipe", {}, {1, 2, 3, 4, 0.5}},
    {"pinch out", "pinch", {"out"}, {}},
    {"pinch in 100 200", "pinch", {"in"}, {100, 200}},
    {"back", "back", {}, {}},
    {"wait-scene TitleScene", "wait-scene", {"TitleScene"}, {10}},
    {"wait-active Popup 2", "wait-active", {"Popup"}, {2}},
    {"expect-scene Room_001", "expect-scene", {"Room_001"}, {}},
    {"expect-inactive Canvas/Panel", "expect-inactive", {"Canvas/Panel"}, {}},
    {"expect-text Label \"Hello, world # not a comment\"",
     "expect-text",
     {"Label", "Hello, world # not a comment"},
     {}},
    {"expect-text Label \"say \\\"hi\\\" \\\\ bye\"",
     "expect-text",
     {"Label", "say \"hi\" \\ bye"},
     {}},
    {"expect cur-room \"\"", "expect", {"cur-room", ""}, {}},
    {"wait-until films \"3\" 4", "wait-until", {"films", "3"}, {4}},
    {"zoom-at Room/Rug", "zoom-at", {"Room/Rug"}, {}},
    {"screenshot /tmp/shot one.png", nullptr, {}, {}, "colliders for argument 2", "\"one.png\""},
    {"screenshot \"/tmp/shot one.png\"", "screenshot", {"/tmp/shot one.png"}, {}},
    {"screenshot shot.png colliders", "screenshot", {"shot.png", "colliders"}, {}},
    {"zoom-at", nullptr, {}, {}, "1 argument (zoom-at PATH)", "0"},
    {"dump", "dump", {}, {}},
    {"dump Canvas", "dump", {"Canvas"}, {}},
    {"quit", "quit", {}, {}},
    {"", nullptr, {}, {}},
    {"   # only a comment", nullptr, {}, {}},
    {"tap", nullptr, {}, {}, "1 argument (tap PATH)", "0"},
    {"back now", nullptr, {}, {}, "0 arguments (back)", "1"},
    {"pinch in 5", nullptr, {}, {}, "1 or 3 arguments", "2"},
    {"pinch sideways", nullptr, {}, {}, "in or out for argument 1", "\"sideways\""},
    {"swipe 1 2 3", nullptr, {}, {}, "4 or 5 arguments", "3"},
    {"frames 2.5", nullptr, {}, {}, "a whole number of frames", "\"2.5\""},
    {"wait -1", nullptr, {}, {}, "seconds, 0 or more", "\"-1\""},
    {"wait soon", nullptr, {}, {}, "a number", "\"soon\""},
    {"tap-at 10 nan", nullptr, {}, {}, "a number for argument 2", "\"nan\""},
    {"jump 1", nullptr, {}, {}, "a script command", "\"jump\""},
    {"expect-text Label \"open", nullptr, {}, {}, "a closing \"", "the end of the line"},
    {"expect-text Label \"a\"b", nullptr, {}, {}, "a space after the closing \"", "\"b\""},
};

class ParseLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLine, GivesTheCommandOrTheError) {
  const ParseCase& c = GetParam();
  ScriptLine parsed = ParseScriptLine(c.line, 7);
  // Tested before the name, because rows that must fail have a null name too and would otherwise
  // pass for blank lines.
  if (c.expected) {
    ASSERT_TRUE(parsed.error) << c.line;
    EXPECT_FALSE(parsed.command);
    EXPECT_EQ(parsed.error->line, 7);
    EXPECT_NE(parsed.error->expected.find(c.expected), std::string::npos) << parsed.error->expected;
    EXPECT_EQ(parsed.error->found, c.found);
    return;
  }
  ASSERT_FALSE(parsed.error) << parsed.error->message("t");
  // A blank or comment line is neither a command nor an error, so both results stay unset.
  if (!c.name) {
    EXPECT_FALSE(parsed.command);
    return;
  }
  ASSERT_TRUE(parsed.command);
  EXPECT_EQ(parsed.command->name, c.name);
  EXPECT_EQ(parsed.command->words, c.words);
  EXPECT_EQ(parsed.command->numbers, c.numbers);
  // The parser never sees the file here; the number passed in has to come back unchanged for
  // messages to point at the right line.
  EXPECT_EQ(parsed.command->line, 7);
}

INSTANTIATE_TEST_SUITE_P(Script, ParseLine, ::testing::ValuesIn(kParseCases));

TEST(Script, ErrorsNameTheFileLineAndCommandAsWritten) {
  Script s = ParseScript("wait 1\n\n  tap   # where?\nfly away\n");
  ASSERT_EQ(s.errors.size(), 2u);
  EXPECT_EQ(s.errors[0].message("walk.txt"),
            "script walk.txt:3: tap: expected 1 argument (tap PATH) / found 0");
  EXPECT_EQ(s.errors[1].message("walk.txt"),
            "script walk.txt:4: fly away: expected a script command / found \"fly\"");
  ASSERT_EQ(s.commands.size(), 1u);
  EXPECT_EQ(s.commands[0].line, 1);
}

// ---------------------------------------------------------------- a scene to drive

// Watches the touch screen and the back key the way game code does.
class TapCounter : public Component {
 public:
  ENGINE_COMPONENT(TapCounter)
  int taps = 0;  // touches that began and ended on this object's collider
  int backs = 0;
  std::vector<TouchPhase> phases;  // finger 0, one entry per frame it was down
  // Filled together with phases, so equal indexes belong to the same frame. Rows here count from
  // the bottom of the screen, unlike those in scripts.
  std::vector<Vector2> positions;
  std::vector<float> pinchChanges;  // previous minus current squared distance, per frame
  std::vector<Vector2> pinchCentres;

  // Looks at all touches on the screen, not just those on its own object, so tests can use the
  // desk's counter to see whether any finger came down. Needs a main camera and a collider on the
  // same object once a touch ends.
  void Update() override {
    const InputState& in = Input::state();
    if (in.GetKeyDown(Key::Escape)) ++backs;
    if (in.touchCount() == 2) {
      const Touch& a = in.GetTouch(0);
      const Touch& b = in.GetTouch(1);
      // Taking the frame's movement off each position gives where the finger was one frame
      // earlier.
      const Vector2 pa = a.position - a.deltaPosition, pb = b.position - b.deltaPosition;
      // Negative when the fingers part: going from 100 to 120 pixels apart gives 10000 - 14400 =
      // -4400.
      pinchChanges.push_back((pa - pb).sqrMagnitude() - (a.position - b.position).sqrMagnitude());
      pinchCentres.push_back((a.position + b.position) * 0.5f);
    }
    // Frames with two fingers stop here, so a pinch leaves no entries in phases for the time both
    // are down.
    if (in.touchCount() != 1) return;
    const Touch& t = in.GetTouch(0);
    phases.push_back(t.phase);
    positions.push_back(t.position);
    if (t.phase != TouchPhase::Ended) return;
    const Vector3 world = Camera::main()->ScreenToWorldPoint({t.position.x, t.position.y, 10});
    // The position tested is the one where the touch ends; where it began is not looked at.
    if (GetComponent<Collider2D>()->OverlapPoint(world.xy())) ++taps;
  }
};

// Counts clicks of the button it sits on and shows the count on a label.
class ClickLabel : public Component {
 public:
  ENGINE_COMPONENT(ClickLabel)
  Text* label = nullptr;
  int clicks = 0;
  void Awake() override {
    // The handler reads label when the click comes, not now, so BuildRoom may set it after adding
    // the component. It must be set before the first click.
    GetComponent<Button>()->onClick.push_back([this] {
      ++clicks;
      label->text("Clicked " + std::to_string(clicks));
    });
  }
};

class DriverTest : public ::testing::Test {
 protected:
  // The modules go in before the scene is loaded, and LoadNow runs BuildRoom, which sets desk_ and
  // click_. The driver and its probe come last, over a scene that is ready.
  void SetUp() override {
    engine_ = std::make_unique<Engine>(&backend_);
    render_ = InstallRenderModule(*engine_);
    ui_ = InstallUIModule(*engine_);
    engine_->scenes().registerScene("Room", [this](const std::string& n) { return BuildRoom(n); });
    engine_->scenes().registerScene("Hall", [](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      s->AddRoot("Floor");
      return s;
    });
    ASSERT_TRUE(engine_->scenes().LoadNow("Room"));
    driver_ = std::make_unique<Driver>(*engine_);
    // Captures the fixture and not a number, so each query reads the count as it stands at that
    // moment.
    driver_->RegisterProbe("taps", [this] { return std::to_string(desk_->taps); });
  }

  // Builds the objects that the paths in the tests refer to and keeps pointers to the two
  // counters. The scene owns them, so the pointers are good only while this scene lives.
  std::unique_ptr<Scene> BuildRoom(const std::string& name) {
    auto s = std::make_unique<Scene>(name);
    GameObject* cam = s->AddRoot("Main Camera");
    cam->tag("MainCamera");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->orthographicSize = 5;
    // A first "Room" without the desk: paths must try the next same-named sibling.
    s->AddRoot("Room");
    GameObject* room = s->AddRoot("Room");
    GameObject* desk = room->AddChild("Desk");
    desk->localPosition = {3, -2, 0};
    // The box reaches from x 2.5 to 3.5 and y -2.5 to -1.5, which is 54 pixels to each side of its
    // centre on screen.
    desk->AddComponent<BoxCollider2D>()->size = {1, 1};
    desk_ = desk->AddComponent<TapCounter>();
    GameObject* far = room->AddChild("Far");
    far->localPosition = {20, 0, 0};
    far->AddComponent<BoxCollider2D>();
    room->AddChild("Hidden")->SetActive(false);
    // Neither a collider nor a UI rectangle, so a tap has nothing to aim at.
    room->AddChild("Bare");

    GameObject* canvas = s->AddRoot("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* label = canvas->AddChild("Label");
    label->AddComponent<RectTransform>();
    Text* text = label->AddComponent<Text>();
    text->text("Ready");
    GameObject* button = canvas->AddChild("Button");
    auto* rt = button->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};  // top-left corner of the canvas
    rt->pivot = {0, 1};
    // With anchor and pivot both at the top left, the button covers columns 100 to 300 and rows
    // 100 to 200 counted from the top, and its centre is at (200, 150).
    rt->anchoredPosition = {100, -100};
    rt->sizeDelta = {200, 100};
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    click_ = button->AddComponent<ClickLabel>();
    click_->label = text;
    GameObject* tip = canvas->AddChild("Tip");
    tip->AddComponent<RectTransform>();
    // Line stays active itself and is off only through Tip, a difference the scene dump has to
    // show and that showing Tip has to undo.
    tip->AddChild("Line");
    tip->SetActive(false);
    return s;
  }

  // Runs a script under the name walk.txt, which then appears in its error messages. Dump output
  // and errors go to separate streams; both results are replaced on each call, while the driver
  // and scene carry on.
  int Run(const std::string& script, std::string* err = nullptr) {
    std::ostringstream out, errs;
    ScriptRunner runner(*driver_, out, errs);
    int status = runner.RunText(script, "walk.txt");
    if (err) *err = errs.str();
    dumped_ = out.str();
    return status;
  }

  // Declared first so that it is destroyed last: the engine holds its address, and the modules and
  // driver in turn are built on the engine.
  HeadlessBackend backend_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<RenderModule> render_;
  std::unique_ptr<UIModule> ui_;
  std::unique_ptr<Driver> driver_;
  TapCounter* desk_ = nullptr;
  ClickLabel* click_ = nullptr;
  std::string dumped_;
};

// ---------------------------------------------------------------- actions

TEST_F(DriverTest, TapsAWorldObjectThroughTheCameraWithBeganAndEndedInSeparateFrames) {
  // 1920x1080, 108 pixels per unit: the desk's centre (3, -2) is at pixel (1284, 755) from
  // the top-left.
  Vector2 p;
  ASSERT_TRUE(driver_->TapPoint(driver_->Find("Room/Desk"), p));
  EXPECT_NEAR(p.x, 1284, 0.5);
  EXPECT_NEAR(p.y, 755, 0.5);

  const uint64_t before = engine_->frameCount();
  ASSERT_TRUE(driver_->Tap("Room/Desk"));
  // Two frames carry the touch, Began and Ended; the counter saw no touch in the third, so the
  // finger is up again when Tap returns.
  EXPECT_EQ(engine_->frameCount() - before, 3u);
  EXPECT_EQ(desk_->taps, 1);
  EXPECT_EQ(desk_->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(DriverTest, TapsAnLShapedColliderInsideItsShapeNotAtItsBoundsCentre) {
  // An L of unit thickness in the 4 x 4 box at (-4, -4): the box's centre (-2, -2) lies in
  // the empty corner, where a tap would reach whatever is behind.
  GameObject* room = engine_->scenes().active()->Find("Room/Desk")->parent();
  GameObject* bracket = room->AddChild("Bracket");
  auto* shape = bracket->AddComponent<PolygonCollider2D>();
  // The bottom bar fills y -4 to -3 and the left bar x -4 to -3. The point (-2, -2) is in neither.
  shape->points = {{-4, -4}, {0, -4}, {0, -3}, {-3, -3}, {-3, 0}, {-4, 0}};
  auto* counter = bracket->AddComponent<TapCounter>();
  // Guards the test's own premise: if the centre were inside the shape, aiming there would pass as
  // well and the test would prove nothing.
  ASSERT_FALSE(shape->OverlapPoint(shape->worldCenter()));

  ASSERT_TRUE(driver_->Tap("Room/Bracket"));
  EXPECT_EQ(counter->taps, 1);
  EXPECT_EQ(desk_->taps, 0);
}

TEST_F(DriverTest, TapAtCountsRowsFromTheTop) {
  // Row 755 from the top is 1079 - 755 = 324 from the bottom, 216 pixels or 2 units below the
  // middle, which is the desk's y of -2.
  ASSERT_TRUE(driver_->TapAt({1284, 755}));
  EXPECT_EQ(desk_->taps, 1);
  ASSERT_TRUE(driver_->TapAt({1284, 324}));  // the same row counted from the bottom
  EXPECT_EQ(desk_->taps, 1);
}

TEST_F(DriverTest, TapsAUIObjectAtTheCentreOfItsRectangle) {
  ASSERT_TRUE(driver_->Tap("Canvas/Button"));
  EXPECT_EQ(click_->clicks, 1);
  EXPECT_EQ(driver_->TextOf(driver_->Find("Canvas/Label")), "Clicked 1");
  // Canvas has no text of its own, so the search goes down to its children and meets Label first.
  EXPECT_EQ(driver_->TextOf(driver_->Find("Canvas")), "Clicked 1");  // the first text below
  EXPECT_EQ(driver_->TextOf(driver_->Find("Room")), "");
}

TEST_F(DriverTest, RefusesTapsThatCannotLand) {
  struct Case {
    const char* path;
    const char* found;
  };
  for (const Case& c :
       {Case{"Room/Far", "Room/Far at (3120, 539)"}, Case{"Room/Hidden", "Room/Hidden is inactive"},
        Case{"Room/Bare", "Room/Bare has neither"}, Case{"Room/Nothing", "none"}}) {
    Driver::Result r = driver_->Tap(c.path);
    EXPECT_FALSE(r) << c.path;
    EXPECT_EQ(r.found, c.found) << c.path;
  }
  // The desk's counter records a lone touch anywhere on the screen, so an empty list means that no
  // refused tap reached the game at all.
  EXPECT_TRUE(desk_->phases.empty());
}

TEST_F(DriverTest, SwipeMovesEveryFrameAndEndsOnTheTarget) {
  ASSERT_TRUE(driver_->Swipe({100, 100}, {500, 100}, 0.2));
  // At 60 frames a second, 0.2 s makes 12 frames.
  ASSERT_GE(desk_->phases.size(), 12u);
  EXPECT_EQ(desk_->phases.front(), TouchPhase::Began);
  EXPECT_EQ(desk_->phases.back(), TouchPhase::Ended);
  // Leaves out the first and last entries, the landing and the lift; in between, a frame in which
  // the finger stood still would fail.
  for (size_t i = 1; i + 1 < desk_->phases.size(); ++i) {
    EXPECT_EQ(desk_->phases[i], TouchPhase::Moved) << i;
    EXPECT_GT(desk_->positions[i].x, desk_->positions[i - 1].x) << i;
  }
  // Row 100 from the top is 1079 - 100 = 979 from the bottom.
  EXPECT_EQ(desk_->positions.back(), Vector2(500, 979));
}

TEST_F(DriverTest, PinchesChangeTheSquaredDistanceByMoreThan5000EveryMoveFrame) {
  for (bool out : {true, false}) {
    // Both directions run in one scene, so the entries of the outward pinch must go before the
    // inward one is judged.
    desk_->pinchChanges.clear();
    desk_->pinchCentres.clear();
    ASSERT_TRUE(driver_->Pinch(out, Vector2{600, 400}));
    int moves = 0;
    for (float change : desk_->pinchChanges) {
      if (change == 0) continue;  // the frames the fingers land and lift
      ++moves;
      // Parting fingers give negative changes, so the sign is turned for the outward pinch and one
      // limit serves both ways.
      EXPECT_GT(out ? -change : change, 5000) << (out ? "out" : "in");
    }
    EXPECT_GE(moves, 2);
    for (Vector2 c : desk_->pinchCentres) {
      EXPECT_NEAR(c.x, 600, 0.01);
      // The centre was given as row 400 from the top: 1079 - 400 = 679. It must hold in the
      // landing and lifting frames too.
      EXPECT_NEAR(c.y, 679, 0.01);
    }
  }
}

TEST_F(DriverTest, BackPressesEscapeOnce) {
  ASSERT_TRUE(driver_->Back());
  // The further frames would raise the count if the key were still reported as newly pressed.
  ASSERT_TRUE(driver_->Frames(3));
  EXPECT_EQ(desk_->backs, 1);
}

TEST_F(DriverTest, FindsTheActiveSceneFirstThenTheSurvivors) {
  GameObject* keeper = engine_->scenes().active()->AddRoot("Keeper");
  keeper->AddChild("Note");
  SceneManager::DontDestroyOnLoad(keeper);
  // A second Keeper without a Note, in the active scene. The plain name finds this one, while
  // Keeper/Note fails here and goes on to the survivor.
  engine_->scenes().active()->AddRoot("Keeper");
  EXPECT_EQ(driver_->Find("Keeper")->scene(), engine_->scenes().active());
  EXPECT_EQ(driver_->Find("Keeper/Note")->scene(), &engine_->scenes().persistent());
  EXPECT_EQ(driver_->Find("/Room/Desk"), desk_->gameObject());
  // A path whose last part is missing gives null, not the deepest object that did match.
  EXPECT_EQ(driver_->Find("Room/Desk/Nothing"), nullptr);
}

// ---------------------------------------------------------------- scripts

TEST_F(DriverTest, AScriptPlaysTheSceneAndFinishes) {
  // The line after quit names an object that does not exist and would fail if it ran, so a
  // finished status shows that quit ends the script there. The probe reads 1 because the button's
  // tap misses the desk.
  const char* script = R"(# the whole walk
expect-text Canvas/Label "Ready"
tap Canvas/Button
expect-text Canvas/Label "Clicked 1"
tap-at 1284 755
expect taps "1"
expect-inactive Room/Hidden
expect-active Room/Desk
expect-scene Room
dump Canvas
quit
tap Room/Nothing
)";
  std::string err;
  EXPECT_EQ(Run(script, &err), ScriptRunner::kFinished) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(click_->clicks, 1);
  // Two spaces per level, with components in the order they were added. Tip is off itself; Line is
  // off only because of its parent, and it has no components to list.
  EXPECT_EQ(dumped_,
            "Canvas (active): RectTransform, Canvas\n"
            "  Label (active): RectTransform, Text\n"
            "  Button (active): RectTransform, Image, Button, ClickLabel\n"
            "  Tip (inactive): RectTransform\n"
            "    Line (inactive parent)\n");
}

TEST_F(DriverTest, ShowBringsUpAPanelAndTheProbeNamesWhatRunsOffScreen) {
  std::string err;
  EXPECT_EQ(Run("show Canvas/Tip\nexpect-active Canvas/Tip/Line\nexpect ui-outside \"\"\n", &err),
            ScriptRunner::kFinished)
      << err;
  EXPECT_EQ(Run("show Canvas/Nothing\n", &err), ScriptRunner::kFailed);
  EXPECT_EQ(err,
            "script walk.txt:1: show Canvas/Nothing: expected an object at Canvas/Nothing "
            "/ found none\n");

  // The button moved half past the left edge of the screen (rows count from the top).
  auto* rt = engine_->scenes().active()->Find("Canvas/Button")->GetComponent<RectTransform>();
  // The button's left edge moves from column 100 to -100 and its width stays 200, so half of it is
  // off screen.
  rt->anchoredPosition = {-100, -100};
  driver_->Frames(1);
  EXPECT_EQ(driver_->Probe("ui-outside"), "Canvas/Button [-100,100 200x100]");
  // Grown past every edge, it is a backdrop, meant to run past the screen.
  rt->anchoredPosition = {-1000, 1000};
  // Now it spans columns -1000 to 3000 and rows -1000 to 2000, past all four edges of the
  // 1920x1080 screen.
  rt->sizeDelta = {4000, 3000};
  driver_->Frames(1);
  EXPECT_EQ(driver_->Probe("ui-outside"), "");
}

TEST_F(DriverTest, AFailedLineStopsTheScriptWithItsLocationAndFindings) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 0.1\nexpect-text Canvas/Label \"Done\"\ntap Canvas/Button\n",
       "script walk.txt:2: expect-text Canvas/Label \"Done\": expected text containing \"Done\" "
       "/ found \"Ready\"\n"},
      {"expect-active Room/Hidden",
       "script walk.txt:1: expect-active Room/Hidden: expected "
       "Room/Hidden active / found inactive\n"},
      {"expect taps \"2\"", "script walk.txt:1: expect taps \"2\": expected \"2\" / found \"0\"\n"},
      {"expect films \"2\"",
       "script walk.txt:1: expect films \"2\": expected a probe named films / found probes taps, "
       "ui-outside\n"},
      {"wait-scene Hall 0.5",
       "script walk.txt:1: wait-scene Hall 0.5: expected scene Hall / found scene Room after "
       "0.5 s\n"},
      {"tap Room/Far",
       "script walk.txt:1: tap Room/Far: expected a point on the 1920x1080 screen "
       "/ found Room/Far at (3120, 539)\n"},
      {"tap Canvas/Button\nwait 1\nbogus",
       "script walk.txt:3: bogus: expected a script command "
       "/ found \"bogus\"\n"},
  };
  // The cases share one scene, so each relies on the earlier ones having changed nothing: the
  // label still reads Ready and the probe still reads 0.
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(Run(c.script, &err), ScriptRunner::kFailed) << c.script;
    EXPECT_EQ(err, c.message);
  }
  // The unparsable script ran nothing, not even its first tap.
  EXPECT_EQ(click_->clicks, 0);
}

TEST_F(DriverTest, WaitsRunFramesUntilTheirConditionOnUnscaledTime) {
  engine_->timeScale(0);  // a paused game still lets waits run out
  const uint64_t before = engine_->frameCount();
  ASSERT_TRUE(driver_->Wait(0.5));
  // Half a second at 60 frames a second, although game time stood still.
  EXPECT_EQ(engine_->frameCount() - before, 30u);
  engine_->timeScale(1);

  // The two timers are set so that the script can tell an early return from a full wait: Hidden
  // comes on at 0.3 s and Hall loads at 0.6 s. If wait-active used up its whole second, Hall would
  // be in already and expect-scene Room would fail.
  desk_->Invoke([this] { driver_->Find("Room/Hidden")->SetActive(true); }, 0.3f);
  desk_->Invoke([] { SceneManager::LoadScene("Hall"); }, 0.6f);
  std::string err;
  EXPECT_EQ(Run("wait-active Room/Hidden 1\nexpect-scene Room\nwait-scene Hall 1\n"
                "expect-scene Hall\n",
                &err),
            ScriptRunner::kFinished)
      << err;
}

TEST_F(DriverTest, AGameThatQuitFailsTheCommandsAfterIt) {
  // The request is made before the script starts, so the tap is refused although its target is
  // there and could be hit.
  backend_.headlessPlatform().quit();
  std::string err;
  EXPECT_EQ(Run("tap Canvas/Button\n", &err), ScriptRunner::kFailed);
  EXPECT_EQ(err,
            "script walk.txt:1: tap Canvas/Button: expected the game still running / found it "
            "was asked to quit\n");
  // Quit itself is still accepted, so a script that ends with it finishes normally.
  EXPECT_EQ(Run("quit\n"), ScriptRunner::kFinished);
}

}  // namespace
