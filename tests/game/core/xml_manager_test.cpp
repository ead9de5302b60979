// The save store's start-up: creation from the templates, release and version checks,
// both upgrades, reads and write-through.
#include <gtest/gtest.h>

#include "game/core/XmlManager.h"
#include "tests/game/core/SaveStoreFixture.h"

namespace zelloran::testing {
namespace {

using XmlManagerTest = SaveStoreTest;

// A player's file from the release before the fixture template (r1.1): its rooms and hints
// carry other element names, so only their position can match them up.
constexpr const char* kOldSave = R"(<?xml version="1.0" encoding="utf-8"?>
<SaveData Version="r1.0">
  <Option Bgm="False" Effect="true" Language="German" Dropped="x" />
  <Room ClearCount="4" ShowRoom="3" NeedTutorial="false">
    <Stage_A State="_clear" />
    <Stage_B State="_cost" />
  </Room>
  <Film Value="7" UseCount="6" />
  <RewardVideo CanShow="False" LastWatchTime="2024-03-05 14:07:09" WatchCount="3" />
  <Hint OpenCount="2">
    <Room_001>
      <HintA Page="9" State="open" Name="old" Type="remove" />
      <HintB Page="9" State="active_lock" Name="old" Type="remove" />
    </Room_001>
  </Hint>
</SaveData>
)";

TEST_F(XmlManagerTest, FirstStartWritesBothTemplatesWithTheRootRightAfterTheDeclaration) {
  XmlManager store;
  for (const char* file : {"SaveData.xml", "QuestData.xml"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(store.CheckExistFile(file));
    pugi::xml_document doc;
    // pugixml's default parse flags drop the XML declaration, so parse_declaration has to be
    // added; without it the first child would already be the root and the two position checks
    // below would mean nothing.
    ASSERT_TRUE(doc.load_file(PathOf(file).c_str(), pugi::parse_default | pugi::parse_declaration));
    EXPECT_EQ(doc.first_child().type(), pugi::node_declaration);
    EXPECT_EQ(doc.first_child().next_sibling(), doc.document_element());
    EXPECT_STREQ(doc.document_element().attribute("Version").value(), "r1.1");
  }
  EXPECT_EQ(store.LoadSavedData("Film", "Value"), "10");
  EXPECT_EQ(store.LoadSavedData("Room/Room_001", "State"), "_new");
  EXPECT_EQ(store.GetQuestCount(), 3);
  EXPECT_TRUE(errors.empty());
}

// The file's version, 1.3, is newer than the template's r1.1 but has no "r". The release check
// alone is enough to have it replaced, whatever the order of the two numbers.
TEST_F(XmlManagerTest, ANonReleaseFileIsReplacedByTheTemplateEvenWithProgress) {
  WriteFile(
      "SaveData.xml",
      R"(<?xml version="1.0"?><SaveData Version="1.3"><Film Value="99" UseCount="40"/></SaveData>)");
  XmlManager store;
  EXPECT_EQ(store.LoadSavedData("Film", "Value"), "10");
  // Film's Value must be the template's 10 in the file as well as in memory; a store that replaced
  // only its loaded document would leave 99 here.
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Film", "Value"), "10");
  // The player's file is not lost: a copy is kept aside, as for a damaged one.
  const std::vector<std::string> files = FilesInDataFolder();
  // The three files are the two live ones and the copy. The size is asserted, not just expected,
  // because the next line indexes element 2; in name order the copy comes last, since its name
  // extends "SaveData.xml".
  ASSERT_EQ(files.size(), 3u);
  EXPECT_TRUE(files[2].starts_with("SaveData.xml.corrupt-")) << files[2];
}

struct VersionCase {
  const char* version;
  bool release;
  bool latest;  // against the template's r1.1
};

// GoogleTest finds this overload through the argument's namespace and uses it to name the
// parameter in its output. Without it the struct would be printed as raw bytes, pointer included.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << '"' << c.version << '"'; }

class VersionCheckTest : public SaveStoreTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheckTest, ReleaseAndLatestFollowTheVersionText) {
  // The store is built before the file is written, so that its start-up cannot replace or upgrade
  // the file under test. The two checks therefore have to read the version from disk, not from
  // what the store loaded.
  XmlManager store;
  const VersionCase& c = GetParam();
  WriteFile("SaveData.xml",
            std::string(R"(<?xml version="1.0"?><SaveData Version=")") + c.version + R"("/>)");
  EXPECT_EQ(store.CheckReleaseVersion("SaveData.xml"), c.release);
  EXPECT_EQ(store.CheckLatestVersion("SaveData.xml"), c.latest);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCheckTest,
    ::testing::Values(VersionCase{"r1.0", true, false}, VersionCase{"r1.1", true, true},
                      VersionCase{"r1.10", true, true}, VersionCase{"r2", true, true},
                      VersionCase{"1.1r", true, true}, VersionCase{"r0.9", true, false},
                      VersionCase{"1.3", false, true}, VersionCase{"R1.1", false, false},
                      VersionCase{"rabc", true, false},
                      // Parts are whole numbers: 1.09 is 1.9, newer than the template's 1.1
                      // (as a decimal it would be older); a missing part counts as 0.
                      VersionCase{"r1.09", true, true}, VersionCase{"r1.1.1", true, true},
                      VersionCase{"r1", true, false}, VersionCase{"r1.0.9", true, false},
                      VersionCase{"r1..1", true, false}));

TEST_F(XmlManagerTest, CheckLatestVersionIsFalseWithoutAVersion) {
  XmlManager store;
  // A root without the Version attribute counts as not latest, rather than as an error or a match.
  WriteFile("SaveData.xml", R"(<?xml version="1.0"?><SaveData/>)");
  EXPECT_FALSE(store.CheckLatestVersion("SaveData.xml"));
}

TEST_F(XmlManagerTest, AnOlderReleaseIsUpgradedKeepingThePlayersValues) {
  // The old file has to be in place before the store is constructed, because the upgrade runs
  // during construction.
  WriteFile("SaveData.xml", kOldSave);
  XmlManager store;
  // The expectations take the reader as a parameter, so the same list is run against the loaded
  // document and against the file. Paths are given without the root element; the disk reader puts
  // "SaveData/" in front.
  auto expectUpgraded = [](auto load) {
    EXPECT_EQ(load("Option", "Bgm"), "False");
    EXPECT_EQ(load("Option", "Effect"), "true");
    EXPECT_EQ(load("Option", "Language"), "German");
    EXPECT_EQ(load("Option", "Vibrate"), "True");  // new in the template
    EXPECT_EQ(load("Option", "Dropped"), "");      // gone from the template
    EXPECT_EQ(load("Room", "ClearCount"), "4");
    EXPECT_EQ(load("Room", "ShowRoom"), "3");
    EXPECT_EQ(load("Room", "NeedTutorial"), "false");
    // Stage_A is the first child of the old Room element, so its "_clear" lands on Room_001, and
    // Stage_B's "_cost" on Room_002. The old file has no third child, so Room_003 keeps the
    // template's "_lock".
    EXPECT_EQ(load("Room/Room_001", "State"), "_clear");
    EXPECT_EQ(load("Room/Room_002", "State"), "_cost");
    EXPECT_EQ(load("Room/Room_003", "State"), "_lock");
    EXPECT_EQ(load("Film", "Value"), "7");
    EXPECT_EQ(load("Film", "UseCount"), "6");
    EXPECT_EQ(load("RewardVideo", "CanShow"), "False");
    EXPECT_EQ(load("RewardVideo", "LastWatchTime"), "2024-03-05 14:07:09");
    EXPECT_EQ(load("RewardVideo", "WatchCount"), "3");
    EXPECT_EQ(load("Hint", "OpenCount"), "2");
    // Hint states by position; everything else of a hint from the template.
    EXPECT_EQ(load("Hint/Room_001/Hint1", "State"), "open");
    // The old hint had Page 9 and Name "old"; neither may come through, as only State is the
    // player's own.
    EXPECT_EQ(load("Hint/Room_001/Hint1", "Page"), "2");
    EXPECT_EQ(load("Hint/Room_001/Hint1", "Name"), "item_key");
    EXPECT_EQ(load("Hint/Room_001/Hint2", "State"), "active_lock");
    // The old room listed two hints, so the third has no partner by position and keeps the
    // template's state.
    EXPECT_EQ(load("Hint/Room_001/Hint3", "State"), "inactive");
    // A room missing from the old file keeps the template's hints.
    EXPECT_EQ(load("Hint/Room_002/Hint1", "State"), "active_lock");
  };
  {
    SCOPED_TRACE("in memory");
    expectUpgraded([&](const std::string& type, const std::string& data) {
      return store.LoadSavedData(type, data);
    });
  }
  {
    SCOPED_TRACE("on disk");
    expectUpgraded([&](const std::string& type, const std::string& data) {
      return OnDisk("SaveData.xml", "SaveData/" + type, data);
    });
  }
  // The upgraded file must carry the template's version, or the next start would again take it for
  // an older release.
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData", "Version"), "r1.1");
  // Three hints, although the old file listed two: the template decides the layout and the old
  // file only supplies values.
  EXPECT_EQ(store.LoadHintCount(1), 3);
}

TEST_F(XmlManagerTest, AFileOfTheTemplatesVersionWithItsWholeLayoutIsUsedUnchanged) {
  XmlManager first;  // writes the template's save
  first.SaveData("Film", "UseCount", "8");
  // The text is captured after the write above, so the comparison with the file after the second
  // start covers a player's value as well as the layout.
  const std::string current = ReadFile("SaveData.xml");
  XmlManager store;
  EXPECT_EQ(ReadFile("SaveData.xml"), current);
  EXPECT_EQ(store.LoadSavedData("Film", "UseCount"), "8");
}

// The version here equals the template's, so comparing versions would find nothing to do; the
// missing Room, Hint and other sections are what must trigger the completion. It matters because
// SaveData does not create elements, so a write to an absent section would be lost.
TEST_F(XmlManagerTest, AFileOfTheTemplatesVersionMissingPartOfTheLayoutIsCompleted) {
  WriteFile("SaveData.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<SaveData Version="r1.1">
  <Option Bgm="False" Effect="True" Language="French" />
  <Film Value="2" UseCount="8" />
</SaveData>
)");
  XmlManager store;
  EXPECT_EQ(store.LoadSavedData("Option", "Language"), "French");
  EXPECT_EQ(store.LoadSavedData("Film", "UseCount"), "8");
  // The sections it lacked are there now, so their writes are kept.
  store.SaveData("Room", "ShowRoom", "3");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Room", "ShowRoom"), "3");
  // The later write to Room saves the file again, and the player's earlier Option value must still
  // be in it.
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Option", "Bgm"), "False");
}

TEST_F(XmlManagerTest, ADocumentOfAnotherKindIsKeptAside) {
  // The Version matches the template's, but the root is Settings instead of SaveData. The root's
  // name has to be checked too, or each later lookup under SaveData would find nothing.
  WriteFile("SaveData.xml", R"(<?xml version="1.0"?><Settings Version="r1.1"/>)");
  XmlManager store;
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData", "Version"), "r1.1");
  EXPECT_EQ(store.LoadSavedData("Film", "Value"), "10");
}

// Quests are matched by element name, unlike rooms and hints, which go by position.
// Quest_Video_One sits where the template has Quest_Video_1, yet its "clearAble" is not carried
// over. Quest_Gone has no counterpart and is dropped, which leaves the count at 3.
TEST_F(XmlManagerTest, QuestsKeepTheirStateByElementName) {
  WriteFile("QuestData.xml", R"(<?xml version="1.0"?>
<QuestData Version="r1.0">
  <Quest_Welcome State="clear" Korea="x" English="x" Reward="1" />
  <Quest_Video_One State="clearAble" Korea="x" English="x" Reward="1" />
  <Quest_Hint_1 State="clearAble" Korea="x" English="x" Reward="9" />
  <Quest_Gone State="clear" Korea="x" English="x" Reward="1" />
</QuestData>)");
  XmlManager store;
  ASSERT_EQ(store.GetQuestCount(), 3);
  EXPECT_EQ(store.LoadQuestData(0, "State"), "clear");
  EXPECT_EQ(store.LoadQuestData(1, "State"), "progress");  // renamed: starts afresh
  EXPECT_EQ(store.LoadQuestData(2, "State"), "clearAble");
  EXPECT_EQ(store.LoadQuestData(2, "Reward"), "2");  // texts and rewards from the template
  EXPECT_EQ(OnDisk("QuestData.xml", "QuestData/Quest_Welcome", "State"), "clear");
  EXPECT_EQ(OnDisk("QuestData.xml", "QuestData", "Version"), "r1.1");
}

TEST_F(XmlManagerTest, CopyValueCopiesOnlyAttributesTheTargetHas) {
  pugi::xml_document doc;
  doc.load_string(R"(<r><from A="1" B="2" State="s" /><to B="x" C="y" State="t" /></r>)");
  // pugixml nodes are light handles into the document, so what the copy functions write through
  // their own handle is visible through this one.
  pugi::xml_node from = doc.child("r").child("from"), to = doc.child("r").child("to");
  XmlManager::CopySpecialValue(from, to, "State");
  EXPECT_STREQ(to.attribute("State").value(), "s");
  // Both nodes have B, but only the named attribute, State, may have been copied at this point.
  EXPECT_STREQ(to.attribute("B").value(), "x");
  XmlManager::CopyValue(from, to);
  EXPECT_STREQ(to.attribute("B").value(), "2");
  EXPECT_STREQ(to.attribute("C").value(), "y");
  // A exists only in the source and is not added, just as C, which exists only in the target, kept
  // its "y".
  EXPECT_FALSE(to.attribute("A"));
  XmlManager::CopyValue(from, pugi::xml_node());  // a missing side does nothing
  XmlManager::CopySpecialValue(pugi::xml_node(), to, "B");
  EXPECT_STREQ(to.attribute("B").value(), "2");
}

TEST_F(XmlManagerTest, EveryWriteReachesTheFileAndSurvivesARestart) {
  {
    XmlManager store;
    store.SaveData("Room/Room_007", "State", "_clear");
    // The file is read while the store is still alive, so the write cannot be waiting for the
    // destructor.
    EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Room/Room_007", "State"), "_clear");
    store.SaveData("Hint/Room_002/Hint2", "State", "open");
    // Quest indices start at 0, so 1 is the second quest, Quest_Video_1.
    store.SaveQuestData(1, "clearAble");
    EXPECT_EQ(OnDisk("QuestData.xml", "QuestData/Quest_Video_1", "State"), "clearAble");
  }
  // The first store has gone out of scope by now, so these values have to come back through the
  // files.
  XmlManager restarted;
  EXPECT_EQ(restarted.LoadSavedData("Room/Room_007", "State"), "_clear");
  EXPECT_EQ(restarted.LoadSavedData("Hint/Room_002/Hint2", "State"), "open");
  EXPECT_EQ(restarted.LoadQuestData(1, "State"), "clearAble");
}

TEST_F(XmlManagerTest, WritesNeverAddElementsOrAttributes) {
  XmlManager store;
  const std::string before = ReadFile("SaveData.xml");
  // Three kinds of missing target: an attribute the element lacks, an element the layout lacks,
  // and quest index 3, one past the last of three.
  store.SaveData("Option", "Missing", "x");
  store.SaveData("Room/Room_014", "State", "_open");
  store.SaveQuestData(3, "clear");
  EXPECT_EQ(ReadFile("SaveData.xml"), before);
  EXPECT_EQ(store.LoadSavedData("Option", "Missing"), "");
  EXPECT_EQ(store.GetQuestCount(), 3);
  // Three refused writes, three errors. The count is taken after the read of the missing attribute
  // above, so that read has to return its empty text without reporting anything.
  EXPECT_EQ(errors.size(), 3u);
}

// Hint rooms are numbered from 1 and quests from 0. A room with no hints gives 0, and a quest
// index past the end gives empty text.
TEST_F(XmlManagerTest, HintAndQuestCountsComeFromTheLists) {
  XmlManager store;
  EXPECT_EQ(store.LoadHintCount(1), 3);
  EXPECT_EQ(store.LoadHintCount(2), 2);
  EXPECT_EQ(store.LoadHintCount(3), 0);
  EXPECT_EQ(store.LoadQuestData(1, "English"), "Watch 1 video");
  EXPECT_EQ(store.LoadQuestData(5, "English"), "");
}

// The whole text must spell "true", in any case. Everything else reads as false, including "1", a
// leading space and the longer "truee". Writing uses the capitalised form.
TEST(SaveValueForms, BooleansReadInAnyCase) {
  for (const char* yes : {"True", "true", "TRUE", "tRuE"}) EXPECT_TRUE(ParseBool(yes)) << yes;
  for (const char* no : {"False", "false", "FALSE", "", "yes", "1", " true", "truee"})
    EXPECT_FALSE(ParseBool(no)) << no;
  EXPECT_STREQ(BoolText(true), "True");
  EXPECT_STREQ(BoolText(false), "False");
}

// Text that is not entirely a number gives 0, so a caller cannot tell "3x" from a stored 0. A
// minus sign is accepted, a plus sign is not.
TEST(SaveValueForms, IntegersAreDecimal) {
  EXPECT_EQ(ParseInt("42"), 42);
  EXPECT_EQ(ParseInt("-3"), -3);
  EXPECT_EQ(ParseInt(""), 0);
  EXPECT_EQ(ParseInt("3x"), 0);
  EXPECT_EQ(ParseInt("+3"), 0);
}

TEST(SaveValueForms, DateTimesReadBackExactly) {
  // The text form has no fraction of a second, so the time is cut to whole seconds first;
  // otherwise the value read back would differ by that fraction.
  const auto now =
      std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string text = FormatDateTime(now);
  // The parser returns an optional, and an empty one never equals a time point, so a failed parse
  // fails here too.
  EXPECT_EQ(ParseDateTime(text), std::chrono::system_clock::time_point(now));
  EXPECT_TRUE(ParseDateTime("2000-01-01 00:00:00").has_value());
  EXPECT_FALSE(ParseDateTime("2000-01-01").has_value());
  EXPECT_FALSE(ParseDateTime("yesterday").has_value());
  EXPECT_FALSE(ParseDateTime("2000-01-01 00:00:00 extra").has_value());
}

}  // namespace
}  // namespace zelloran::testing
