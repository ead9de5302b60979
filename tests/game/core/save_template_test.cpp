// The save template that ships with the game: its shape and every key the game reads or
// writes, checked on the real content folder.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "tests/game/core/SaveStoreFixture.h"

namespace zelloran::testing {
namespace {

// Parses the template with pugixml directly instead of through the save store, so the shape tests
// see the file as it was written. The last test alone goes through the store and UserData, and
// compares the result with this same parse.
class ShippedSaveTemplateTest : public SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    engine::Resources::setRoot(ZELLORAN_CONTENT_DIR);
    // A default pugixml parse drops the declaration and comments. Both are kept here, so a comment
    // in the wrong place turns up as a node and fails the sibling and node type checks below. A
    // failed load is fatal and keeps the test body from running on an empty document.
    ASSERT_TRUE(doc.load_file(
        (std::filesystem::path(ZELLORAN_CONTENT_DIR) / "templates/SaveData.xml").c_str(),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_comments));
    root = doc.document_element();
  }
  pugi::xml_document doc;
  // A handle into doc, valid only as long as doc keeps its tree.
  pugi::xml_node root;
};

TEST_F(ShippedSaveTemplateTest, IsAReleaseDocumentWithTheRootRightAfterTheDeclaration) {
  EXPECT_EQ(doc.first_child().type(), pugi::node_declaration);
  EXPECT_EQ(doc.first_child().next_sibling(), root);
  EXPECT_STREQ(root.name(), "SaveData");
  // A lower-case r anywhere in the text is enough: "r1.1" passes and "1.3" does not.
  EXPECT_NE(std::string(root.attribute("Version").value()).find('r'), std::string::npos);
}

TEST_F(ShippedSaveTemplateTest, HoldsEveryKeyWithAValueOfItsForm) {
  // A missing element or attribute records a failure and then returns "", because null pugixml
  // handles can be read. The remaining keys are therefore still checked in the same run.
  auto value = [&](const std::string& path, const char* attribute) -> std::string {
    const pugi::xml_attribute a = SelectPath(root, path).attribute(attribute);
    EXPECT_TRUE(a) << path << " " << attribute;
    return a.value();
  };
  // Stricter than ParseBool, which takes any case: the template has to use the spelling BoolText
  // writes.
  auto isBool = [](const std::string& v) { return v == "True" || v == "False"; };
  // The number must survive a round trip. "007" parses to 7 and prints as "7", and "3x" parses to
  // 0 and prints as "0", so both are refused.
  auto isCount = [](const std::string& v) {
    return !v.empty() && v == std::to_string(ParseInt(v));
  };

  for (const char* key : {"Bgm", "Effect"}) EXPECT_TRUE(isBool(value("Option", key))) << key;
  EXPECT_EQ(value("Option", "Language"), "");  // chosen from the device at first start
  EXPECT_EQ(value("Room", "ClearCount"), "0");
  EXPECT_EQ(value("Room", "ShowRoom"), "1");
  EXPECT_EQ(value("Room", "NeedTutorial"), "True");
  EXPECT_TRUE(isCount(value("Film", "Value")));
  EXPECT_EQ(value("Film", "UseCount"), "0");
  EXPECT_TRUE(isBool(value("RewardVideo", "CanShow")));
  EXPECT_TRUE(ParseDateTime(value("RewardVideo", "LastWatchTime")).has_value());
  EXPECT_EQ(value("RewardVideo", "WatchCount"), "0");
  EXPECT_EQ(value("Hint", "OpenCount"), "0");

  const std::set<std::string> enterable{"_new", "_open"};
  EXPECT_TRUE(enterable.count(value("Room/Room_001", "State")));
  for (int room = 2; room <= 13; ++room)
    EXPECT_EQ(value("Room/" + RoomElementName(room), "State"), "_lock") << room;
  // The loop above stops at 13, so this count is what catches an extra room.
  EXPECT_EQ(ElementCount(SelectPath(root, "Room")), 13);
}

TEST_F(ShippedSaveTemplateTest, EveryRoomHasAHintChainNumberedFromOne) {
  const std::set<std::string> states{"inactive", "active_lock", "open"};
  const std::set<std::string> types{"acquire", "remove", "find"};
  for (int room = 1; room <= 13; ++room) {
    SCOPED_TRACE(room);
    const pugi::xml_node list = SelectPath(root, "Hint/" + RoomElementName(room));
    ASSERT_TRUE(list);
    ASSERT_GT(ElementCount(list), 0);
    int n = 0;
    for (pugi::xml_node hint : list.children()) {
      ASSERT_EQ(hint.type(), pugi::node_element);  // read by position: nothing else in between
      // n rises before it is formatted, so the first name must be Hint1 and a gap or a repeat
      // fails at that position.
      EXPECT_EQ(std::string(hint.name()), fmt::format("Hint{}", ++n));
      // ParseInt gives 0 for empty or malformed text, so this bound also refuses a missing Page.
      EXPECT_GE(ParseInt(hint.attribute("Page").value()), 1);
      EXPECT_TRUE(states.count(hint.attribute("State").value()));
      EXPECT_STRNE(hint.attribute("Name").value(), "");
      EXPECT_TRUE(types.count(hint.attribute("Type").value()));
    }
    // Something must be buyable before the first step is done.
    EXPECT_STRNE(list.first_child().attribute("State").value(), "inactive");
  }
}

TEST_F(ShippedSaveTemplateTest, TheStoreStartsFromItAndThePlayerDataLoads) {
  // Must be set before LoadData: the template's Language is empty, and that is when the device
  // language is asked for.
  platform.language = engine::SystemLanguage::German;
  UserData::LoadData();
  XmlManager& store = XmlManager::instance();
  EXPECT_EQ(UserData::language(), Language::German);
  EXPECT_EQ(store.LoadSavedData("Option", "Language"), "German");
  // Compared with the parsed template instead of a fixed number, so the starting amount can change
  // without touching this test.
  EXPECT_EQ(UserData::GetFilmCount(),
            ParseInt(SelectPath(root, "Film").attribute("Value").value()));
  EXPECT_EQ(store.LoadHintCount(1), ElementCount(SelectPath(root, "Hint/Room_001")));
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData", "Version"), root.attribute("Version").value());
}

}  // namespace
}  // namespace zelloran::testing
