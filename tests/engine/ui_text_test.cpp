// Text layout: best fit, wrapping of spaced and unspaced scripts, alignment, faces, and
// that an unchanged text is not measured again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

using namespace engine;

namespace {

// The headless metrics (CJK and Hangul one em wide, others 0.55 em, lines 1.2 em), counted.
class CountingFonts : public ApproximateFontMetrics {
 public:
  // Counts calls, not texts: a single layout may measure many candidate lines and sizes. The
  // widths themselves are unchanged.
  float LineWidth(const std::string& utf8, float size, FontFace face) override {
    ++measured;
    return ApproximateFontMetrics::LineWidth(utf8, size, face);
  }
  int measured = 0;
};

class CountingDevice : public HeadlessRenderDevice {
 public:
  using HeadlessRenderDevice::HeadlessRenderDevice;
  // Hands out the counting metrics in place of the inherited ones, so text measured through this
  // device raises the counter.
  FontMetrics& fonts() override { return counting; }
  CountingFonts counting;
};

class CountingBackend : public HeadlessBackend {
 public:
  RenderDevice* renderDevice() override { return &device; }
  // Built from the base class's platform, which exists by then because bases are constructed
  // before members.
  CountingDevice device{headlessPlatform()};
};

// Fixture like the plain UI one, but on the counting backend and with a Load that builds a single
// text.
struct TextUI : ::testing::Test {
  CountingBackend backend;
  Engine engine{&backend};
  RenderSystem render;
  std::unique_ptr<UIModule> ui;
  Scene* scene = nullptr;

  TextUI() {
    engine.AddSubsystem(&render);
    ui = InstallUIModule(engine);
  }
  ~TextUI() override {
    // render is destroyed before engine, so it has to be taken out first.
    engine.RemoveSubsystem(&render);
    // The default face is static and outlives the fixture; without this reset a test that changes
    // it would affect the ones after it.
    Text::defaultFace(FontFace::Korean);
  }

  // A text of the given box at the centre of a 1920 × 1080 canvas.
  Text* Load(Vector2 box, std::function<void(Text&)> setUp) {
    Text* made = nullptr;
    // Capturing by reference works because LoadNow runs the loader while these locals are still
    // alive. The scene must not be loaded again once Load has returned.
    engine.scenes().registerScene("UI", [&](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      GameObject* canvas = s->AddRoot("Canvas");
      canvas->AddComponent<RectTransform>();
      // No scaler is added, so one canvas unit is one pixel and the font sizes in the cases are
      // the sizes drawn.
      canvas->AddComponent<Canvas>();
      GameObject* label = canvas->AddChild("Label");
      label->AddComponent<RectTransform>()->sizeDelta = box;
      made = label->AddComponent<Text>();
      setUp(*made);
      return s;
    });
    // An ASSERT macro cannot be used here, as it returns without a value.
    EXPECT_TRUE(engine.scenes().LoadNow("UI"));
    scene = engine.scenes().active();
    return made;
  }

  // Copies the text commands out of the device's latest frame, in drawing order. Each laid-out
  // line has its own command, so a two-line text gives two.
  std::vector<DrawCommand> TextCommands() const {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : backend.device.last().commands())
      if (c.kind == DrawKind::Text) out.push_back(c);
    return out;
  }
};

// Turns the line records into strings of their own, so that they can be compared with a case's
// list.
std::vector<std::string> LinesOf(Text& t) {
  std::vector<std::string> out;
  for (const TextLine& line : t.lines()) out.emplace_back(t.lineText(line));
  return out;
}

// ---------------------------------------------------------------- best fit

struct FitCase {
  const char* name;
  std::string text;
  Vector2 box;
  int minSize, maxSize;
  int size;
  // Left empty when the breaks don't matter; the test then checks the size alone.
  std::vector<std::string> lines;
};

class BestFit : public TextUI, public ::testing::WithParamInterface<FitCase> {};

// Reads the size without stepping the engine, so the layout has to be worked out on demand.
TEST_P(BestFit, PicksTheLargestSizeWhoseLinesFit) {
  const FitCase& c = GetParam();
  Text* t = Load(c.box, [&](Text& text) {
    text.text(c.text);
    text.bestFit(true);
    text.minSize(c.minSize);
    text.maxSize(c.maxSize);
  });
  EXPECT_EQ(t->resolvedFontSize(), c.size);
  if (!c.lines.empty()) {
    EXPECT_EQ(LinesOf(*t), c.lines);
  }
}

// At 41 two lines are 2 × 1.2 × 41 = 98.4 high, at 42 they are 100.8. The minimum holds even where
// nothing fits: "AAAA" at 14 is 30.8 wide in a box of 10. The ideographs at 26 would be 104 wide
// and wrap to two lines, 62.4 high in a box of 60, so 25 is the last size that fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestFit,
    ::testing::Values(
        // One line needs ≤ 20; two lines fit the width up to 45 but the height only to 41.
        FitCase{"WrapsThenStopsAtTheHeight", "AAAA AAAA", {100, 100}, 10, 60, 41, {"AAAA", "AAAA"}},
        FitCase{"NeverBelowTheMinimum", "AAAA AAAA", {10, 10}, 14, 60, 14, {}},
        FitCase{"NeverAboveTheMaximum", "AB", {500, 500}, 10, 30, 30, {"AB"}},
        // Four ideographs at 25 are exactly as wide as the box.
        FitCase{"ExactWidthFits", "你好世界", {100, 60}, 10, 60, 25, {"你好世界"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- shrinking

// Without best fit a text keeps its size while it fits and shrinks, never below its
// minimum and never growing, when it would spill out of the rectangle.
struct ShrinkCase {
  const char* name;
  std::string text;
  Vector2 box;
  // The size asked for and the floor for shrinking. The floor may be the larger of the two, and
  // then the size asked for stands.
  int fontSize, minSize;
  bool wrap;
  int size;
  std::vector<std::string> lines;
};

class Shrinking : public TextUI, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(Shrinking, ATextTooLargeForItsBoxShrinksToFit) {
  const ShrinkCase& c = GetParam();
  Text* t = Load(c.box, [&](Text& text) {
    text.text(c.text);
    text.fontSize(c.fontSize);
    text.minSize(c.minSize);
    text.wrap(c.wrap);
  });
  EXPECT_EQ(t->resolvedFontSize(), c.size);
  EXPECT_EQ(LinesOf(*t), c.lines);
  // What is drawn is what was laid out.
  engine.Step();
  for (const DrawCommand& cmd : TextCommands()) EXPECT_EQ(cmd.fontSize, c.size);
}

// At 20 "AAAA AAAA" is 99 wide and fits on one line; at 21 it is 103.95, wraps and becomes too
// high. At the floor of 16 a letter is 8.8 wide, so two fit into 20 and each word is cut in half,
// though the six lines run far past the box. The last case stays at 12 and is not raised to 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shrinking,
    ::testing::Values(
        ShrinkCase{"ATextThatFitsKeepsItsSize", "AAAA", {100, 100}, 20, 10, true, 20, {"AAAA"}},
        // Ten letters are 5.5 em: 110 px holds them up to size 20.
        ShrinkCase{"AnUnwrappedLineShrinksToTheWidth",
                   "AAAAAAAAAA",
                   {110, 100},
                   40,
                   10,
                   false,
                   20,
                   {"AAAAAAAAAA"}},
        // At 30 it takes two lines, 72 px high; on one line it fits up to 20.
        ShrinkCase{"WrappedLinesShrinkToTheHeight",
                   "AAAA AAAA",
                   {100, 30},
                   30,
                   10,
                   true,
                   20,
                   {"AAAA AAAA"}},
        ShrinkCase{"NeverBelowTheMinimum",
                   "AAAA AAAA AAAA",
                   {20, 20},
                   30,
                   16,
                   true,
                   16,
                   {"AA", "AA", "AA", "AA", "AA", "AA"}},
        ShrinkCase{"ASizeAtOrBelowTheMinimumStays",
                   "AAAA AAAA",
                   {20, 20},
                   12,
                   16,
                   false,
                   12,
                   {"AAAA AAAA"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- wrapping

struct WrapCase {
  const char* name;
  std::string text;
  // In pixels, against letters of 11 and ideographs of 20, which is enough to check each case by
  // hand.
  float width;
  bool wrap;
  std::vector<std::string> lines;
};

class Wrapping : public TextUI, public ::testing::WithParamInterface<WrapCase> {};

// The box is 500 high and no case has more than three lines of 24, so the height never makes the
// text shrink and move the breaks.
TEST_P(Wrapping, BreaksLinesAsTheScriptIsWritten) {
  const WrapCase& c = GetParam();
  Text* t = Load({c.width, 500}, [&](Text& text) {
    text.text(c.text);
    text.fontSize(20);  // 11 px for Latin letters and spaces, 20 px for CJK and Hangul
    text.wrap(c.wrap);
  });
  EXPECT_EQ(LinesOf(*t), c.lines);
}

// Two ideographs are 40 wide and a third would make 60, past the 50 allowed. "Oui vraiment" is 132
// and would fit into 140, but with its " !" it is 154; since the mark may not go down alone, the
// whole word goes with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(
        WrapCase{
            "WordsBreakAtSpaces", "the quick brown fox", 120, true, {"the quick", "brown fox"}},
        WrapCase{
            "ChineseBreaksBetweenCharacters", "你好世界你好", 50, true, {"你好", "世界", "你好"}},
        // 。 may not start a line, so い goes down with it.
        WrapCase{
            "ClosingPunctuationStaysOnTheLine", "あい。うえ", 50, true, {"あ", "い。", "うえ"}},
        WrapCase{"KoreanBreaksBetweenWords",
                 "안녕 하세요 여러분",
                 85,
                 true,
                 {"안녕", "하세요", "여러분"}},
        WrapCase{"AWordWiderThanTheLineIsCut", "abcdefghij", 50, true, {"abcd", "efgh", "ij"}},
        WrapCase{
            "NewlinesBreakEvenWithoutWrapping", "one two\nthree", 10, false, {"one two", "three"}},
        WrapCase{"EmptyLinesStay", "a\n\nb", 100, true, {"a", "", "b"}},
        // French spacing: the space before ! ? : ; » % and after « never breaks.
        WrapCase{"NoLineStartsWithAnExclamationMark",
                 "Oui vraiment !",
                 140,
                 true,
                 {"Oui", "vraiment !"}},
        WrapCase{"NoLineStartsWithAQuestionMark", "Tu viens ?", 100, true, {"Tu", "viens ?"}},
        WrapCase{"NoLineStartsWithAColonOrSemicolon",
                 "Alors : oui ; non",
                 80,
                 true,
                 {"Alors :", "oui ;", "non"}},
        WrapCase{"GuillemetsHoldTheirWords", "le « mot » ici", 80, true, {"le", "« mot »", "ici"}},
        WrapCase{"APercentSignStaysWithItsNumber", "taux 50 %", 80, true, {"taux", "50 %"}},
        WrapCase{"NoBreakSpacesNeverBreak",
                 "Un deux\u00a0! trois\u202f?",
                 90,
                 true,
                 {"Un", "deux\u00a0!", "trois\u202f?"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- drawing

struct AlignCase {
  TextAnchor alignment;
  Rect first, second;  // the two lines' boxes on screen, origin top-left
};

class Alignment : public TextUI, public ::testing::WithParamInterface<AlignCase> {};

// "AAAA" is 44 wide and "BB" 22, and the two lines are 48 high together. Centred, the block starts
// at 490 + (100 - 48) / 2 = 516, and each line is centred by its own width: 860 + 78 = 938 and 860
// + 89 = 949.
TEST_P(Alignment, PlacesEachLineInTheBox) {
  const AlignCase& c = GetParam();
  Load({200, 100}, [&](Text& text) {
    // Lines of different length show that each is aligned by itself and not as one block.
    text.text("AAAA\nBB");
    text.fontSize(20);
    text.alignment(c.alignment);
    text.color = {0, 0, 1, 1};
  });
  engine.Step();
  const std::vector<DrawCommand> cmds = TextCommands();
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].text, "AAAA");
  EXPECT_EQ(cmds[1].text, "BB");
  for (size_t i = 0; i < 2; ++i) {
    const Rect want = i == 0 ? c.first : c.second;
    EXPECT_NEAR(cmds[i].dst.x, want.x, 0.01f) << i;
    EXPECT_NEAR(cmds[i].dst.y, want.y, 0.01f) << i;
    EXPECT_NEAR(cmds[i].dst.width, want.width, 0.01f) << i;
    EXPECT_NEAR(cmds[i].dst.height, want.height, 0.01f) << i;
    EXPECT_EQ(cmds[i].fontSize, 20);
    EXPECT_EQ(cmds[i].color, (Color{0, 0, 1, 1}));
  }
}

// The box spans x 860 … 1060 and y 490 … 590 on screen; lines are 24 px apart.
INSTANTIATE_TEST_SUITE_P(
    Anchors, Alignment,
    ::testing::Values(AlignCase{TextAnchor::UpperLeft, {860, 490, 44, 24}, {860, 514, 22, 24}},
                      AlignCase{TextAnchor::MiddleCenter, {938, 516, 44, 24}, {949, 540, 22, 24}},
                      AlignCase{TextAnchor::LowerRight, {1016, 542, 44, 24}, {1038, 566, 22, 24}}));

TEST_F(TextUI, TextsWithoutAFaceOfTheirOwnFollowTheDefaultFace) {
  Text* t = Load({300, 100}, [](Text& text) { text.text("日本"); });
  // Added after the first label under the same parent, so it is drawn second: command 0 follows
  // the default face, command 1 is the text with its own.
  GameObject* other = t->gameObject()->parent()->AddChild("Other");
  other->AddComponent<RectTransform>();
  Text* own = other->AddComponent<Text>();
  own->text("한국");
  own->face(FontFace::Korean);

  // Set after both texts exist, so the text without a face has to notice the change by the next
  // frame.
  Text::defaultFace(FontFace::Japanese);
  engine.Step();
  std::vector<DrawCommand> cmds = TextCommands();
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].face, FontFace::Japanese);
  EXPECT_EQ(cmds[1].face, FontFace::Korean);

  Text::defaultFace(FontFace::SimplifiedChinese);
  engine.Step();
  cmds = TextCommands();
  EXPECT_EQ(cmds[0].face, FontFace::SimplifiedChinese);
  EXPECT_EQ(cmds[1].face, FontFace::Korean);

  // Gives up the text's own face; from the next frame it follows whatever the default is, here the
  // one set last.
  own->useDefaultFace();
  engine.Step();
  EXPECT_EQ(TextCommands()[1].face, FontFace::SimplifiedChinese);
}

TEST_F(TextUI, AnUnchangedTextIsMeasuredOnlyOnce) {
  Text* t = Load({300, 100}, [](Text& text) {
    text.text("a few words to wrap at best fit");
    text.bestFit(true);
  });
  // A reference to the live counter, so setting it to 0 starts a new count.
  int& measured = backend.device.counting.measured;
  engine.Step();
  EXPECT_GT(measured, 0);
  measured = 0;
  // Three frames with nothing changed must not measure at all.
  engine.RunFrames(3);
  EXPECT_EQ(measured, 0);

  // Each kind of change lays the text out again, once.
  const std::vector<std::function<void()>> changes = {
      [&] { t->text("other words"); },
      [&] { t->maxSize(20); },
      [&] { Text::defaultFace(FontFace::TraditionalChinese); },
      [&] {
        // This goes past the text's setters, so the text has to detect the new size of its
        // rectangle itself.
        t->GetComponent<RectTransform>()->sizeDelta = {200, 100};
      },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    // The changes add up: each one starts from the text as the earlier ones left it.
    changes[i]();
    engine.Step();
    EXPECT_GT(measured, 0) << "change " << i;
    measured = 0;
    // A second frame without a change shows that the new layout is kept and not redone every
    // frame.
    engine.Step();
    EXPECT_EQ(measured, 0) << "change " << i;
  }
}

}  // namespace
