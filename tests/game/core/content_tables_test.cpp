// The content readers of the current room, the ten-language text record, the room's
// object messages and the general texts.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/MessageDataBase.h"
#include "game/core/TextDataManager.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "tests/game/core/SaveStoreFixture.h"

namespace zelloran::testing {
namespace {

// Reads the test content through XmlManager, MessageDataBase and TextDataManager and compares the
// results with known table entries. The room-bound readers take no room argument: they answer for
// the scene that is current, so a test calls EnterScene before using them, and calls it again to
// switch rooms. Language reaches the code by two routes, the saved Option/Language value for the
// story lines and UserData::language for messages, titles and tips. The base fixture resets the
// store around each test, and this one also empties the static message table.
class ContentTablesTest : public SaveStoreTest {
 protected:
  // The message table is static and the base class does not reset it, so without the Clear a
  // room's messages would still be there for the next test.
  void TearDown() override {
    MessageDataBase::Clear();
    SaveStoreTest::TearDown();
  }

  // The scene is an empty one made on the spot; only its name matters, as that is what selects the
  // room. The ASSERT leaves this helper alone, so a failed load is recorded but the calling test
  // runs on.
  void EnterScene(const std::string& name) {
    engine.scenes().registerScene(
        name, [](const std::string& n) { return std::make_unique<engine::Scene>(n); });
    ASSERT_TRUE(engine.scenes().LoadNow(name));
  }

  // Built anew with the fixture for each test, so each starts with no scene entered. The member
  // shares its name with the namespace, yet engine::Scene still resolves, because a name before ::
  // is looked up only among namespaces and types.
  engine::Engine engine;
};

TEST_F(ContentTablesTest, TheStoryReaderTakesTheSavedLanguagesLinesInOrder) {
  XmlManager& store = XmlManager::instance();
  EnterScene("Room_001");
  store.SaveData("Option", "Language", "English");
  EXPECT_EQ(store.LoadStoryDatas(),
            (std::vector<std::string>{"line one", "line two", "line three"}));
  // The language is read at each call: the same room now gives its single Korean line instead of
  // three English ones.
  store.SaveData("Option", "Language", "Korea");
  EXPECT_EQ(store.LoadStoryDatas(), std::vector<std::string>{"첫 줄"});

  store.SaveData("Option", "Language", "English");
  // A room without story lines gives an empty list, not the previous room's lines.
  EnterScene("Room_002");
  EXPECT_TRUE(store.LoadStoryDatas().empty());
}

TEST_F(ContentTablesTest, ReadersLookOnlyAtTheCurrentRoom) {
  XmlManager& store = XmlManager::instance();
  EXPECT_EQ(store.GetItemDataCount(), 0);  // no scene yet
  EnterScene("Room_001");
  EXPECT_EQ(store.LoadPuzzleSolution("Puzzle_DoorLock", "DoorLock"), "1357");
  EXPECT_EQ(store.GetObjectMessageDataCount(), 2);
  EnterScene("Room_002");
  // Same puzzle and key as above, so only the room can account for the different answer.
  EXPECT_EQ(store.LoadPuzzleSolution("Puzzle_DoorLock", "DoorLock"), "2468");
  EXPECT_EQ(store.GetObjectMessageDataCount(), 1);
  EXPECT_EQ(store.GetItemDataCount(), 0);
}

TEST_F(ContentTablesTest, ObjectReaders) {
  XmlManager& store = XmlManager::instance();
  EnterScene("Room_001");
  EXPECT_EQ(store.LoadObjectMessageNameByIndex(1), "Safe");
  EXPECT_EQ(store.LoadObjectMessageDataByIndex(1, "French"), "French safe");
  EXPECT_EQ(store.LoadObjectData("Obj_Item", "Drawer", "DropItem"), "item_key,item_note");
  EXPECT_EQ(store.LoadObjectData("Obj_Door", "Door", "Need"), "item_key");
  // A value that isn't found is nullopt, not an empty string. The kind counts too: Drawer has a
  // DropItem under Obj_Item, but asking under Obj_Popup finds nothing.
  EXPECT_EQ(store.LoadObjectData("Obj_Item", "Shelf", "DropItem"), std::nullopt);
  EXPECT_EQ(store.LoadObjectData("Obj_Popup", "Drawer", "DropItem"), std::nullopt);

  EXPECT_EQ(store.LoadDoorMessage("Close").Text(Language::German), "German door close");
  EXPECT_EQ(store.LoadDoorMessage("Open").Text(Language::Spanish), "Spanish door open");
  const std::vector<Message> empty = store.LoadEmptyMessage();
  // Fatal, because the lines below index both elements.
  ASSERT_EQ(empty.size(), 2u);
  EXPECT_EQ(empty[0].korea, "Korea empty one");
  EXPECT_EQ(empty[1].chinese_Traditional, "Chinese_Traditional empty two");
}

TEST_F(ContentTablesTest, ItemReaders) {
  XmlManager& store = XmlManager::instance();
  EnterScene("Room_001");
  ASSERT_EQ(store.GetItemDataCount(), 3);
  EXPECT_EQ(store.LoadItemDataByIndex(2, "Name"), "item_rope");
  EXPECT_EQ(store.LoadItemDataByIndex(1, "Type"), "Note_txt");
  EXPECT_EQ(store.LoadItemDataByIndex(0, "Id"), "1");
  // Notes come back as stored; their loader turns the slash into a line break.
  EXPECT_EQ(store.LoadItemNoteData("item_note", "Russian"), "Russian note/second line");

  // Three recipes of item_rope, in document order, around another item's recipe.
  ASSERT_EQ(store.LoadItemCombinationRecipeCount("item_rope"), 3);
  // The index counts only this item's recipes, so the other item's recipe in between takes no
  // number.
  EXPECT_EQ(store.LoadItemCombinationData("item_rope", 0, "NeedItem"), "item_hook");
  EXPECT_EQ(store.LoadItemCombinationData("item_rope", 1, "NeedItem"), "item_knife");
  // The list comes back as one raw string, with its repeated entry kept; splitting is left to the
  // caller.
  EXPECT_EQ(store.LoadItemCombinationData("item_rope", 1, "ResultItem"), "item_string,item_string");
  EXPECT_EQ(store.LoadItemCombinationData("item_rope", 2, "NeedItem"), "item_stick");
  EXPECT_EQ(store.LoadItemCombinationRecipeCount("item_note"), 0);
  EXPECT_EQ(store.LoadItemDismantleData("item_box"), "item_lid,item_base");
  EXPECT_EQ(store.LoadShopData("Film", "film_1_ad"), "Watch a video: 1 film");
}

TEST_F(ContentTablesTest, OnlyTheKoreanGeneralTextTurnsSlashesIntoLineBreaks) {
  // No scene is entered here: the general texts don't depend on a room.
  const Message tip = XmlManager::instance().LoadTextData("Tip", 0);
  EXPECT_EQ(tip.korea, "A\nB");
  EXPECT_EQ(tip.english, "A/B");
}

TEST_F(ContentTablesTest, MessageLookupFollowsTheCurrentLanguage) {
  // Filled by position, so the values must follow the field order of Message. Each is different,
  // so two swapped languages would show.
  const Message m{"ko", "en", "ja", "de", "fr", "ru", "zh-Hans", "zh-Hant", "pt", "es"};
  const std::vector<std::pair<Language, std::string>> cases{
      {Language::Korea, "ko"},
      {Language::English, "en"},
      {Language::Japanese, "ja"},
      {Language::German, "de"},
      {Language::French, "fr"},
      {Language::Russian, "ru"},
      {Language::Chinese_Simplified, "zh-Hans"},
      {Language::Chinese_Traditional, "zh-Hant"},
      {Language::Portuguese, "pt"},
      {Language::Spanish, "es"},
  };
  for (const auto& [language, text] : cases) {
    UserData::language(language);
    EXPECT_EQ(m.GetMessage(), text) << LanguageName(language);
  }
  // A value outside the ten languages gives an empty text.
  EXPECT_EQ(m.Text(static_cast<Language>(10)), "");
}

TEST(LanguageNames, RoundTripInEnumOrder) {
  EXPECT_EQ(LanguageName(Language::Korea), "Korea");
  EXPECT_EQ(LanguageName(Language::Spanish), "Spanish");
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    EXPECT_EQ(ParseLanguage(LanguageName(language)), language);
  }
  // Names match by exact case, and an unknown or empty one is nullopt instead of a default
  // language.
  EXPECT_EQ(ParseLanguage("english"), std::nullopt);
  EXPECT_EQ(ParseLanguage(""), std::nullopt);
  EXPECT_EQ(LanguageName(static_cast<Language>(-1)), "");
}

TEST_F(ContentTablesTest, TheObjectMessagesOfTheRoomUntilCleared) {
  EnterScene("Room_001");
  // Must follow EnterScene, since the table is filled for the room current at this call.
  MessageDataBase::LoadData();
  EXPECT_TRUE(MessageDataBase::IsExistMessage("Desk"));
  EXPECT_EQ(MessageDataBase::GetMessage("Safe").Text(Language::Russian), "Russian safe");
  EXPECT_FALSE(MessageDataBase::IsExistMessage("Poster"));  // another room's object
  EXPECT_FALSE(MessageDataBase::IsExistMessage("desk"));
  MessageDataBase::Clear();
  EXPECT_FALSE(MessageDataBase::IsExistMessage("Desk"));
  EXPECT_FALSE(MessageDataBase::IsExistMessage("Safe"));
}

TEST_F(ContentTablesTest, RoomTitlesAndPopupTextsInTheCurrentLanguage) {
  const TextDataManager& texts = TextDataManager::instance();
  UserData::language(Language::Japanese);
  EXPECT_EQ(texts.GetSceneTitleMessage(13), "Japanese title 13");
  // Titles run from 1 to 13; the numbers just outside, 0 and 14, give an empty text.
  EXPECT_EQ(texts.GetSceneTitleMessage(0), "");
  EXPECT_EQ(texts.GetSceneTitleMessage(14), "");
  UserData::language(Language::Portuguese);
  EXPECT_EQ(texts.GetSceneTitleMessage(1), "Portuguese title 1");

  const AskPopupMessage home = texts.GetAskPopupMessage(AskPopupType::home);
  // The popup holds whole Message records, so the language is chosen here, at GetMessage, not when
  // the popup was fetched.
  EXPECT_EQ(home.message.GetMessage(), "Portuguese ask 7");
  EXPECT_EQ(home.firstBtn_message.GetMessage(), "Portuguese first 7");
  EXPECT_EQ(home.secondBtn_message.GetMessage(), "Portuguese second 7");
  EXPECT_EQ(texts.GetAskPopupMessage(static_cast<AskPopupType>(3)).message.english,
            "English ask 3");
  // Past the last popup the result is a record with empty texts.
  EXPECT_EQ(texts.GetAskPopupMessage(static_cast<AskPopupType>(8)).message.english, "");
}

TEST_F(ContentTablesTest, TheRandomTipIsNeverTheSpecialOne) {
  const TextDataManager& texts = TextDataManager::instance();
  UserData::language(Language::English);
  EXPECT_EQ(texts.GetSpecialTipMessage(), "English tip 14");
  std::set<std::string> seen;
  // With 14 ordinary tips drawn about evenly, the chance of missing one in 3000 draws is
  // negligible, so the set can be compared for equality. That checks both sides: tip 14 never
  // turns up, and each other tip does.
  for (int i = 0; i < 3000; ++i) seen.insert(texts.GetTipMessage());
  // Tip 0 is the one with the slash, which stays as it is in English; tips 1 to 13 follow the
  // numbered pattern.
  std::set<std::string> ordinary{"A/B"};
  for (int i = 1; i <= 13; ++i) ordinary.insert("English tip " + std::to_string(i));
  EXPECT_EQ(seen, ordinary);
}

}  // namespace
}  // namespace zelloran::testing
