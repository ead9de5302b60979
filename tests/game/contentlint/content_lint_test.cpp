// The content linter on a small room that meets every rule (the fixture folder stands in
// for room 8 and follows its rule rows) and on copies of it with one fault planted each:
// the clean room reports nothing, and each planted fault is reported at the file at fault,
// saying what is wrong, with no other finding besides the ones the fault itself causes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/ApproximateFontMetrics.h"
#include "engine/render/DrawList.h"
#include "game/contentlint/ContentLint.h"
#include "tests/game/core/TestFolder.h"

namespace zelloran::testing {
namespace {

namespace fs = std::filesystem;

// Stays in step with the literal "Room_008" in the scene path, in the picture paths of the planted
// faults and in the room check of IsReportedClearly. Changing the number alone makes the linter
// look at one room while the tests edit and expect another.
constexpr int kRoom = 8;
// Only ever read. Each test edits its own copy, so faults from one test can't reach the next.
const fs::path kFixture = fs::path(ZELLORAN_TEST_CONTENT) / "contentlint";
// These paths are relative to the content folder and serve twice: joined to `dir` they say which
// file to edit, and as they stand they are compared with the file a finding names. They must
// therefore be spelt as the linter reports them, with forward slashes and no leading folder.
constexpr const char* kScene = "scenes/Room_008.xml";
constexpr const char* kItems = "tables/ItemData.xml";
constexpr const char* kObjects = "tables/ObjectData.xml";
constexpr const char* kSave = "templates/SaveData.xml";

// Used in failure messages, where a bare count would not show which rule fired. Each finding
// starts on a new line below the message, and an empty list gives " (none)" so that the message
// doesn't break off.
std::string Describe(const std::vector<LintFinding>& findings) {
  std::string text;
  for (const LintFinding& f : findings) text += "\n  " + FormatFinding(f);
  return text.empty() ? " (none)" : text;
}

// Gives each test a private, writable copy of the fixture folder. A test changes the copy first
// and lints afterwards, since Lint reads the folder as it stands at the call.
class ContentLintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TestFolder only returns a path and clears what an aborted run left there. It doesn't create
    // the folder; the copy below does.
    dir = TestFolder("lint");
    // The scene, tables, templates and pictures lie in subfolders, so the copy has to be
    // recursive.
    fs::copy(kFixture, dir, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Replaces the one place where `from` stands in the file.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    // Binary mode here and in the write below keeps line ends and the UTF-8 texts byte for byte,
    // so the planted text is the only change and the other lines keep their numbers.
    std::ifstream in(dir / file, std::ios::binary);
    // A failed ASSERT leaves only this function, not the test that called it. Callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE so that they don't go on to lint a folder without its fault.
    ASSERT_TRUE(in) << file;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    const size_t at = text.find(from);
    // Must come before the next check: with `at` equal to npos, `at + 1` would wrap to 0 and the
    // second search would start over from the beginning.
    ASSERT_NE(at, std::string::npos) << "not in " << file << ": " << from;
    // A text that stands twice would leave it open which place gets the fault. When this fails,
    // lengthen `from` until it is unique, as the Letter cases do by taking in the attributes that
    // follow the name.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << "twice in " << file << ": " << from;
    text.replace(at, from.size(), to);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the linter opens the file.
    std::ofstream(dir / file, std::ios::binary) << text;
  }

  // Passes no font metrics, so text fit plays no part in the counts of the tests that use it.
  std::vector<LintFinding> Lint() { return LintRoom(dir, kRoom); }

  fs::path dir;
};

TEST_F(ContentLintTest, CleanRoomHasNoFindings) {
  const std::vector<LintFinding> findings = Lint();
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// The game's loader stops at the first of these; the linter names each at its own line.
TEST_F(ContentLintTest, EveryFaultTheLoaderWouldStopAtIsNamedAtItsLine) {
  // The misspelt "positon" is the planted fault, as "Objet" is below; correcting either one
  // empties the test.
  ASSERT_NO_FATAL_FAILURE(Replace(kScene, R"(<Object name="Letter" layer="Item" position=)",
                                  R"(<Object name="Letter" layer="Item" positon=)"));
  ASSERT_NO_FATAL_FAILURE(Replace(kScene, R"(<Object name="Toolbox" layer="Object" position=)",
                                  R"(<Object name="Toolbox" layer="Objet" position=)"));
  const std::vector<LintFinding> findings = Lint();
  // One verdict from the loader plus one finding for each of the two faults. It is an ASSERT
  // because the lines below index the list up to 2.
  ASSERT_EQ(findings.size(), 3u) << Describe(findings);
  EXPECT_EQ(findings[0].line, 0);  // the loader's verdict
  // The verdict carries the first fault only, the one on Letter, which stands before Toolbox in
  // the scene.
  EXPECT_NE(findings[0].problem.find("no attribute 'positon'"), std::string::npos);
  // In scene order, because the loop below pairs these with the findings by position.
  const std::vector<std::pair<std::string, std::string>> want = {
      {R"(object "Background/Letter")", "no attribute 'positon'"},
      {R"(object "Background/Toolbox")", "layer: want a layer name or number 0..31, not 'Objet'"}};
  for (size_t k = 0; k < want.size(); ++k) {
    // Skips the loader's verdict at index 0, so want[0] is checked against findings[1].
    const LintFinding& f = findings[k + 1];
    EXPECT_EQ(f.file, kScene);
    EXPECT_GT(f.line, 0);
    EXPECT_EQ(f.where, want[k].first);
    EXPECT_NE(f.problem.find(want[k].second), std::string::npos) << f.problem;
  }
  EXPECT_LT(findings[1].line, findings[2].line);
}

// One fault, planted by replacing a text of one file (an empty `from` writes the file
// anew, an empty `to` with an empty `from` deletes it).
struct PlantedFault {
  // Becomes part of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores.
  const char* name;
  // Where the fault is planted, which needn't be where it is reported: deleting the picture 03.svg
  // is reported at the item table.
  const char* file;
  std::string from;
  std::string to;
  // The finding that must name it: its file, and texts its message must contain.
  const char* faultFile;
  // All of these must stand in one and the same finding. They are looked for in the formatted
  // line, so a text may come from the place, the problem or the expectation.
  std::vector<std::string> says;
  // All findings the fault causes: some faults break more than one rule.
  size_t count;
};

// GoogleTest finds this by argument lookup and prints the name for a failing case; without it the
// struct would be shown as raw bytes.
void PrintTo(const PlantedFault& fault, std::ostream* os) { *os << fault.name; }

// Takes WithParamInterface rather than TestWithParam, because ContentLintTest already derives from
// Test and a second Test base would be ambiguous.
class PlantedFaultTest : public ContentLintTest,
                         public ::testing::WithParamInterface<PlantedFault> {};

TEST_P(PlantedFaultTest, IsReportedClearly) {
  const PlantedFault& fault = GetParam();
  // Three ways to plant, chosen by which texts are empty. The Toolbox cases have a `from` and edit
  // a file; 03.svg with both empty is deleted, and the ASSERT fails if there was no such file;
  // 08.svg with only `to` set is written as a new file.
  if (!fault.from.empty())
    ASSERT_NO_FATAL_FAILURE(Replace(fault.file, fault.from, fault.to));
  else if (fault.to.empty())
    ASSERT_TRUE(fs::remove(dir / fault.file)) << fault.file;
  else
    std::ofstream(dir / fault.file, std::ios::binary) << fault.to;

  const std::vector<LintFinding> findings = Lint();
  // The exact count catches side effects that the search below would miss. Without picture 03, the
  // items of pictures 03 to 07 all lose theirs, which gives 5. It is an EXPECT so that the search
  // still runs when the count is off.
  EXPECT_EQ(findings.size(), fault.count) << Describe(findings);
  bool named = false;
  for (const LintFinding& f : findings) {
    const std::string text = FormatFinding(f);
    // Besides the texts, a finding must name the right file and room and say what was expected; an
    // empty expectation disqualifies it.
    bool all = f.file == fault.faultFile && f.room == "Room_008" && !f.expected.empty();
    for (const std::string& part : fault.says) all = all && text.find(part) != std::string::npos;
    // One full match is enough, and later findings can't undo it.
    named = named || all;
  }
  EXPECT_TRUE(named) << "no finding in " << fault.faultFile << " saying all of the expected "
                     << "texts among:" << Describe(findings);
}

// A drawing with a size and no shapes. It must not be empty, since an empty text would make the
// test delete the file instead of writing it.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ContentLint, PlantedFaultTest,
    ::testing::Values(
        // ---- names the rule tables need
        PlantedFault{"RuleTablePathMissing", kScene, R"(<Object name="light" active="false">)",
                     R"(<Object name="lamp" active="false">)", kScene,
                     {R"(path "Background/Door/light")", "puzzle success rule", "ClockNumber"},
                     1},
        // The rule, the message row and the hint that wait for the name all lose their
        // object; the renamed object is phased without a row and speaks without a text.
        PlantedFault{"RuleTableObjectMissing", kScene, R"(<Object name="Toolbox" )",
                     R"(<Object name="ToolBox" )", kScene,
                     {R"(object "Toolbox")", "no object of this name",
                      "Obj_EnableThisSprite rule of Room_008"},
                     5},
        PlantedFault{"WrongKindForRule", kScene, "<Obj_EnableThisSprite m_conditionPhase",
                     "<Obj_ActiveChild m_conditionPhase", kScene,
                     {R"(object "Background/Toolbox")", "it is Obj_ActiveChild",
                      "works only on Obj_EnableThisSprite"},
                     2},
        // The ruler's drop no longer names an item either.
        PlantedFault{"RuleTableToolNotAnItem", kItems, R"(Name="item_ruler")",
                     R"(Name="item_rulers")", kItems,
                     {R"(no item "item_ruler")", "tool of the Obj_Item rule", "Item_key"}, 2},
        // Its rows hold in every room.
        PlantedFault{"BookcaseWithoutReturnedBook", kScene,
                     "      <Object name=\"Diary_back\" active=\"false\">\n"
                     "        <SpriteRenderer sprite=\"room/card\"/>\n"
                     "      </Object>\n",
                     "", kScene,
                     {R"(object "Background/Bookcase_Cabinet")", "it has 1 children",
                      "Obj_Bookcase_Cabinet rule", "lights its second child"},
                     1},
        PlantedFault{"DeadPhasedObject", kScene,
                     "<Object name=\"Letter\" layer=\"Item\" position=\"0,-3\">\n"
                     "      <SpriteRenderer sprite=\"room/card\"/>\n"
                     "      <BoxCollider2D size=\"0.6,0.4\"/>\n"
                     "      <Obj_Item/>",
                     "<Object name=\"Letter\" layer=\"Item\" position=\"0,-3\">\n"
                     "      <SpriteRenderer sprite=\"room/card\"/>\n"
                     "      <BoxCollider2D size=\"0.6,0.4\"/>\n"
                     "      <Obj_Item m_conditionPhase=\"One\"/>",
                     kScene, {R"(object "Background/Letter")", "Obj_Item starts phased"}, 1},
        PlantedFault{"DoorStartsOpen", kScene, R"(<Obj_Door m_conditionPhase="One"/>)",
                     "<Obj_Door/>", kScene, {R"(object "Background/Door")", "phase None"}, 1},
        // ---- items
        // Pictures are taken up to the first gap, so every later item loses its picture.
        PlantedFault{"ItemWithoutPicture", "sprites/items/Room_008/03.svg", "", "", kItems,
                     {R"(item "item_lens" (Id 5) has no picture)",
                      "stops reading pictures at the missing number 03"},
                     5},
        PlantedFault{"PictureWithoutCatalogueRow", "sprites/items/Room_008/08.svg", "", kSvg,
                     "sprites/items/Room_008", {"from number 08 on have no catalogue row"}, 1},
        PlantedFault{"UnknownDropItem", kObjects, R"(DropItem="item_lens,item_frame")",
                     R"(DropItem="item_lens,item_frames")", kObjects,
                     {"Obj_Item/Lens", R"("item_frames" is dropped)", "not an item"}, 1},
        PlantedFault{"DropItemWithBlank", kObjects, R"(DropItem="item_lens,item_frame")",
                     R"(DropItem="item_lens, item_frame")", kObjects,
                     {"Obj_Item/Lens", R"(" item_frame")", "without blanks"}, 1},
        PlantedFault{"RecipeNotMirrored", kItems, R"(<item_frame NeedItem="item_lens")",
                     R"(<item_frame NeedItem="item_ruler")", kItems,
                     {"CombinationData/item_lens", "has no recipe that needs it back"}, 2},
        PlantedFault{"PartNotAnItem", kItems, R"(Data="item_lens,item_frame")",
                     R"(Data="item_lens,item_fram")", kItems,
                     {"DismantleData/item_glasses", R"("item_fram" is a part)"}, 1},
        PlantedFault{"CoveredItemShown", kScene,
                     R"(<Object name="Card" layer="Item" position="2,-2" active="false">)",
                     R"(<Object name="Card" layer="Item" position="2,-2">)", kScene,
                     {R"(object "Background/Card")", "active at the start"}, 1},
        PlantedFault{"HiddenItemNobodyShows", kScene, R"( hided_Obj_Items="Background/Card")",
                     "", kScene, {R"(object "Background/Card")", "nothing ever shows it"}, 1},
        // The engine's loader refuses the broken reference as well.
        PlantedFault{"NoteImageWithoutPicture", "prefabs/LintFrame.xml",
                     R"(observeNoteImage_objs="InventoryPanel/Notes/Note_00")",
                     R"(observeNoteImage_objs="InventoryPanel/Notes/Note_01")",
                     "prefabs/LintFrame.xml", {"no note picture object", "item_note_01"}, 2},
        // ---- puzzles
        PlantedFault{"HostWithoutSolution", "tables/PuzzleData.xml",
                     R"(<ClockNumber Solution="12369"/>)", "<ClockNumber/>",
                     "tables/PuzzleData.xml",
                     {"PuzzleData/Room_008/Puzzle_ClockNumber/ClockNumber", "no Solution"}, 1},
        PlantedFault{"AnswerOfWrongForm", "tables/PuzzleData.xml", R"(Solution="12369")",
                     R"(Solution="123")", "tables/PuzzleData.xml",
                     {R"(Solution "123")", "not four clock numbers"}, 1},
        // ---- texts
        PlantedFault{"MessageLanguageMissing", kObjects,
                     R"(German="Ein verschlossener Werkzeugkasten." )", "", kObjects,
                     {"Obj_Message/Toolbox", "no text in German"}, 1},
        PlantedFault{"SceneTextLanguageEmpty", kScene, R"(Spanish="Una regla.")",
                     R"(Spanish="")", kScene, {"<LocalizedText>", "empty in Spanish"}, 1},
        PlantedFault{"StoryLanguageMissing", "tables/StoryData.xml",
                     R"(<Russian Content="Комната, где остановились часы."/>)", "",
                     "tables/StoryData.xml", {"StoryData/Room_008", "no story lines in Russian"},
                     1},
        PlantedFault{"NoteTextLanguageMissing", kItems,
                     R"(<Japanese Information="十二、三、六、九。"/>)", "", kItems,
                     {"NoteData/item_note_02", "no text in Japanese"}, 1},
        PlantedFault{"SpeakingObjectWithoutMessage", kScene,
                     R"(<Obj_Puzzle puzzle="GameController/Puzzles/Clock_Puzzle"/>)",
                     R"(<Obj_Puzzle puzzle="GameController/Puzzles/Clock_Puzzle"/>
      <Obj_Message messageType="OnlyOne"/>)",
                     kObjects, {R"(no message row for object "Background/ClockNumber")"}, 1},
        // ---- hints
        PlantedFault{"HintCountMismatch", kSave,
                     R"(<Hint3 Page="1" State="inactive" Name="ClockNumber" Type="find" />)",
                     R"(<Hint3 Page="1" State="inactive" Name="ClockNumber" Type="find" />
      <Hint4 Page="1" State="inactive" Name="Door" Type="find" />)",
                     kScene, {"3 hint page holders for the 4 hints"}, 1},
        PlantedFault{"PageCountMismatch", kSave, R"(<Hint1 Page="2")", R"(<Hint1 Page="3")",
                     kScene, {"HintPages/Hint1", "2 pages", R"(Page="3")"}, 1},
        PlantedFault{"HintNumberGap", kSave, "<Hint3 ", "<Hint4 ", kSave,
                     {"entry 3 is named <Hint4>"}, 1},
        PlantedFault{"FindHintOnItemObject", kSave, R"(Name="Toolbox")", R"(Name="Ruler")",
                     kSave, {"Hint2", "never reports a find"}, 1},
        PlantedFault{"AcquireHintUnknownItem", kSave, R"(Name="item_key_07")",
                     R"(Name="item_key_7")", kSave,
                     {"Hint1", R"("item_key_7")", "acquire hint", "not an item"}, 1},
        // ---- files; the engine's loader refuses each as well
        PlantedFault{"MissingSpriteFile", "sprites/room/toolbox.svg", "", "", kScene,
                     {R"(object "Background/Toolbox")", R"(names the sprite "room/toolbox")",
                      "has no file"},
                     2},
        PlantedFault{"MissingSoundFile", kScene, R"(<Obj_Sound effect_audioClips="click"/>)",
                     R"(<Obj_Sound effect_audioClips="clack"/>)", kScene,
                     {R"(object "Background/Toolbox")", R"(names the sound "clack")"}, 2}),
    [](const ::testing::TestParamInfo<PlantedFault>& info) { return info.param.name; });
// clang-format on

// ---- text fit, with the headless metrics (Latin letters 0.55 em, lines 1.2 em)

// A sign on a canvas of its own: a 200 x 50 box that shrinks its text from 30 to 20. At 20
// a line holds 18 letters and the box two lines.
std::string Sign(const std::string& german, const std::string& text = "") {
  return R"(<Object name="GameController">
    <Object name="Sign" layer="UI">
      <RectTransform/>
      <Canvas/>
      <Object name="Label" layer="UI">
        <RectTransform sizeDelta="200,50"/>
        <Text fontSize="30" minSize="20")" +
         text + R"(/>
        <LocalizedText Korea="문" English="A door" Japanese="扉" German=")" +
         german +
         R"(" French="Porte" Russian="Дверь" Chinese_Simplified="门" Chinese_Traditional="門"
                       Portuguese="Porta" Spanish="Puerta"/>
      </Object>
    </Object>)";
}

struct FitCase {
  const char* name;
  // The whole replacement for the GameController tag, built by Sign.
  std::string scene;
  // Zero or one, since German is the only text that varies.
  size_t findings;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class TextFitTest : public ContentLintTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TextFitTest, ATextThatDoesNotFitAtItsMinimumIsNamedWithItsLanguage) {
  const FitCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Replace(kScene, R"(<Object name="GameController">)", c.scene));
  // Passed by pointer, so it has to outlive the call to LintRoom. The fixed letter widths make the
  // result independent of installed fonts.
  engine::ApproximateFontMetrics fonts;
  const std::vector<LintFinding> findings = LintRoom(dir, kRoom, &fonts);
  // For the long word the numbers are clear: it has 38 letters, and two lines of 18 hold 36, so no
  // way of breaking it fits.
  ASSERT_EQ(findings.size(), c.findings) << Describe(findings);
  for (const LintFinding& f : findings) {
    EXPECT_EQ(f.file, kScene);
    EXPECT_GT(f.line, 0);
    // The place names object, component and language, so a translator can tell which of the texts
    // to shorten.
    EXPECT_EQ(f.where, R"(object "GameController/Sign/Label", <Text>, German)");
    EXPECT_NE(f.problem.find("200 x 50"), std::string::npos) << f.problem;
  }
  // Without metrics there is no text-fit check.
  EXPECT_TRUE(LintRoom(dir, kRoom).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ContentLint, TextFitTest,
    ::testing::Values(
        FitCase{"AShortTextFits", Sign("Tür"), 0},
        // 30 letters: two lines at 20.
        FitCase{"ATextThatShrinksFits", Sign("Eine schwere alte Tür aus Holz"), 0},
        FitCase{"ALongTextOverflows", Sign("Eine Donaudampfschifffahrtsgesellschaftstür"), 1},
        // Unwrapped, one line must hold it: 19 letters do not fit at 20.
        FitCase{"AnUnwrappedLineOverflows", Sign("Eine schwere Holztür", R"( wrap="false")"), 1},
        // Best fit goes no lower than its minimum either.
        FitCase{"BestFitStopsAtItsMinimum",
                Sign("Eine Donaudampfschifffahrtsgesellschaftstür", R"( bestFit="true")"), 1}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ContentLintNames, RoomNumberFromSceneName) {
  // Exactly three digits, from 001 to 013; this line and the next hold the two ends of the range.
  EXPECT_EQ(RoomNumberFromSceneName("Room_001"), 1);
  EXPECT_EQ(RoomNumberFromSceneName("Room_013"), 13);
  // In turn: below the range, above it, too few digits, too many, a lower-case prefix, and a
  // letter among the digits. Each gives no number rather than a wrong one.
  for (const char* bad : {"Room_000", "Room_014", "Room_1", "Room_0011", "room_001", "Room_0a1"})
    EXPECT_EQ(RoomNumberFromSceneName(bad), std::nullopt) << bad;
}

TEST(ContentLintNames, FormatNamesFileLineRoomAndWhatWasExpected) {
  // Filled by position: file, line, room, place, problem, expectation. Reordering the fields of
  // LintFinding would silently swap texts here.
  const LintFinding f{"scenes/Room_002.xml", 12,         "Room_002",
                      R"(object "Door")",    "no child", "a child"};
  EXPECT_EQ(
      FormatFinding(f, "content"),
      R"(content/scenes/Room_002.xml:12: Room_002: object "Door": no child (expected: a child))");
  EXPECT_EQ(FormatFinding({"tables/ItemData.xml", 0, "Room_002", "row", "bad", "good"}),
            "tables/ItemData.xml: Room_002: row: bad (expected: good)");
}

}  // namespace
}  // namespace zelloran::testing
