// The item catalogue: what a room's table gives, how notes, recipes and parts read, the
// pictures by item number, and refusing a broken table as a whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/items/ItemTestSupport.h"

namespace zelloran::testing {
namespace {

using Names = std::vector<std::string>;

// Pieces are neither trimmed nor dropped. A space after a comma becomes part of the name, a
// trailing comma adds an empty piece, and an empty text gives one empty name, not an empty list.
TEST(ItemNameListTest, SplitsAtEveryCommaAndKeepsEachPieceAsItStands) {
  const struct {
    const char* text;
    Names names;
  } cases[] = {
      {"item_lid,item_base", {"item_lid", "item_base"}},
      {"item_lid, item_base", {"item_lid", " item_base"}},
      {"item_lid,,item_base", {"item_lid", "", "item_base"}},
      {"item_lid,", {"item_lid", ""}},
      {"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitItemNames(c.text), c.names) << c.text;
}

TEST(ItemTypeTest, NamesMatchExactly) {
  // Checks that ItemTypeName and ParseItemType undo each other for each type listed here.
  for (ItemType type : {ItemType::None, ItemType::Normal, ItemType::Note_img, ItemType::Note_txt,
                        ItemType::Combination, ItemType::Dismantle})
    EXPECT_EQ(ParseItemType(ItemTypeName(type)), type);
  // Differs from Note_txt in one capital only. The result is nullopt and not ItemType::None, so an
  // unknown name can be told apart from a row whose type really is None.
  EXPECT_EQ(ParseItemType("Note_Txt"), std::nullopt);
  EXPECT_EQ(ParseItemType("normal"), std::nullopt);
  EXPECT_EQ(ParseItemType(""), std::nullopt);
}

class ItemCatalogueTest : public ItemTest {};

TEST_F(ItemCatalogueTest, EveryRowIsKnownByNameWithItsNumberAndType) {
  ItemDataBase* catalogue = EnterRoom(kFixtureRoom);
  ASSERT_NE(catalogue, nullptr);
  const struct {
    const char* name;
    int id;
    ItemType type;
  } rows[] = {
      {"item_coin", 1, ItemType::Normal},     {"item_photo", 2, ItemType::Note_img},
      {"item_letter", 3, ItemType::Note_txt}, {"item_rope", 4, ItemType::Combination},
      {"item_box", 8, ItemType::Dismantle},   {"item_crate", 15, ItemType::Dismantle},
      {"item_nothing", 16, ItemType::None},
  };
  for (const auto& row : rows) {
    // Asserted, because the comparisons below mean nothing for a name the catalogue does not have.
    ASSERT_TRUE(catalogue->ExistItem(row.name)) << row.name;
    const Item item = catalogue->GetItem(row.name);
    EXPECT_EQ(item.name, row.name);
    EXPECT_EQ(item.id, row.id) << row.name;
    EXPECT_EQ(catalogue->GetItemId(row.name), row.id) << row.name;
    EXPECT_EQ(item.type, row.type) << row.name;
  }
  EXPECT_FALSE(catalogue->ExistItem("Item_coin"));  // names are case-sensitive
  EXPECT_FALSE(catalogue->ExistItem("item_key"));   // another room's item
  // This item is in the table, as the loop has just shown, and still counts as empty; being listed
  // and being empty are two separate questions.
  EXPECT_TRUE(catalogue->GetItem("item_nothing").IsEmpty());
}

TEST_F(ItemCatalogueTest, ATextNoteReadsInTheCurrentLanguageWithSlashesAsLineBreaks) {
  ItemDataBase* catalogue = EnterRoom(kFixtureRoom);
  ASSERT_NE(catalogue, nullptr);
  // One copy of the note serves the whole loop: GetData looks up the language at each call, so the
  // text changes without fetching the item again.
  const NoteData note = catalogue->GetItem("item_letter").noteData;
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    UserData::language(language);
    EXPECT_EQ(note.GetData(), std::string(LanguageName(language)) + " letter\nsecond line");
  }
  // One past the last language, a value that no text belongs to; the note then reads as empty.
  UserData::language(static_cast<Language>(kLanguageCount));
  EXPECT_EQ(note.GetData(), "");
  // Set back to a real language first, so that the empty text on the next line comes from the
  // picture note itself and not from the invalid language.
  UserData::language(Language::English);
  EXPECT_EQ(catalogue->GetItem("item_photo").noteData.GetData(), "");
}

TEST_F(ItemCatalogueTest, RecipesAndPartsKeepTableOrder) {
  ItemDataBase* catalogue = EnterRoom(kFixtureRoom);
  ASSERT_NE(catalogue, nullptr);
  const std::vector<CombinationData> recipes = catalogue->GetItem("item_rope").combinationDatas;
  // Asserted, because the loop below indexes the four expected rows by recipe number.
  ASSERT_EQ(recipes.size(), 4u);
  const struct {
    const char* needItem;
    Names results;
  } expected[] = {
      {"item_hook", {"item_grapnel"}},
      {"item_knife", {"item_string", "item_string", "item_lid"}},
      {"item_stick", {"item_whip"}},
      {"item_hook", {"item_whip"}},
  };
  // The hook appears in recipes 0 and 3 with different results, and the knife yields item_string
  // twice. Both must survive as written, so recipes cannot be merged by partner, nor results
  // reduced to distinct names.
  for (size_t i = 0; i < recipes.size(); ++i) {
    EXPECT_EQ(recipes[i].needItem, expected[i].needItem) << "recipe " << i;
    EXPECT_EQ(recipes[i].resultItems, expected[i].results) << "recipe " << i;
  }
  EXPECT_TRUE(catalogue->GetItem("item_coin").combinationDatas.empty());
  EXPECT_EQ(catalogue->GetItem("item_box").dismantleData.datas,
            (Names{"item_lid", "item_base", "item_screw"}));
  const Names crateParts = catalogue->GetItem("item_crate").dismantleData.datas;
  EXPECT_EQ(crateParts, (Names{"item_lid", " item_base"}));
  // The leading space is kept from the table, so " item_base" matches no item even though the box
  // lists item_base among its parts.
  EXPECT_FALSE(catalogue->ExistItem(crateParts[1]));
}

TEST_F(ItemCatalogueTest, LoadingAgainGivesTheSameCatalogueAndAnotherRoomReplacesIt) {
  ItemDataBase* catalogue = EnterRoom(kFixtureRoom);
  ASSERT_NE(catalogue, nullptr);
  // A second load has to replace the first. If rows were appended, the rope would have 8 recipes
  // and the box 6 parts.
  catalogue->LoadData();
  EXPECT_EQ(catalogue->GetItem("item_rope").combinationDatas.size(), 4u);
  EXPECT_EQ(catalogue->GetItem("item_box").dismantleData.datas.size(), 3u);

  ItemDataBase* next = EnterRoom("Room_001");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->ExistItem("item_key"));
  EXPECT_FALSE(next->ExistItem("item_coin"));
  // The rope is in both rooms, with 4 recipes in the fixture room and 3 here, so recipes left over
  // from the other room would show in the count.
  EXPECT_EQ(next->GetItem("item_rope").combinationDatas.size(), 3u);
}

TEST_F(ItemCatalogueTest, PicturesComeFromTheRoomFolderByItemNumber) {
  ItemDataBase* catalogue = EnterRoom(kFixtureRoom);
  ASSERT_NE(catalogue, nullptr);
  ASSERT_EQ(catalogue->item_sprites.size(), static_cast<size_t>(kFixtureRoomItemCount));
  ASSERT_NE(catalogue->GetItemSprite(1), nullptr);
  // File names count from 00 while items count from 1: item n has picture n - 1, so item 16 has
  // "15".
  EXPECT_EQ(catalogue->GetItemSprite(1)->name, "items/Room_020/00");
  EXPECT_EQ(catalogue->GetItemSprite(16)->name, "items/Room_020/15");
  EXPECT_EQ(catalogue->GetItemSprite("item_box"), catalogue->GetItemSprite(8));
  // 0 and 17 lie just outside the 16 pictures; both give null.
  EXPECT_EQ(catalogue->GetItemSprite(0), nullptr);
  EXPECT_EQ(catalogue->GetItemSprite(17), nullptr);
}

TEST_F(ItemCatalogueTest, PicturesListedInTheSceneComeFirst) {
  // Pictures 05 and 02 are not the ones the folder would give to items 1 and 2, which are 00 and
  // 01, so the test cannot pass by loading from the folder.
  const engine::Sprite* first = engine::Resources::LoadSprite("items/Room_020/05");
  const engine::Sprite* second = engine::Resources::LoadSprite("items/Room_020/02");
  ASSERT_TRUE(first && second);
  ItemDataBase* catalogue = EnterRoom(kFixtureRoom, {first, second});
  ASSERT_NE(catalogue, nullptr);
  // Two and not sixteen: the room's folder adds nothing once the scene lists pictures of its own.
  EXPECT_EQ(catalogue->item_sprites.size(), 2u);
  EXPECT_EQ(catalogue->GetItemSprite(1), first);
  EXPECT_EQ(catalogue->GetItemSprite("item_photo"), second);
}

// fault is a piece of text the error message must contain; room also serves as the name of the
// test case.
struct BrokenTable {
  const char* room;
  const char* fault;
};

class BrokenItemTableTest : public ItemTest, public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(BrokenItemTableTest, IsRefusedAsAWholeWithOneLineNamingRoomAndRow) {
  // Starts from a sound room, so that a catalogue left over from it would be noticed once the
  // broken room is entered. The errors are cleared afterwards, which lets the count of one below
  // apply to the broken table alone.
  ItemDataBase* good = EnterRoom(kFixtureRoom);
  ASSERT_TRUE(good && good->ExistItem("item_coin"));
  errors.clear();

  ItemDataBase* catalogue = EnterRoom(GetParam().room);
  ASSERT_NE(catalogue, nullptr);
  EXPECT_FALSE(catalogue->ExistItem("item_coin"));  // the sound first row is not kept either
  EXPECT_FALSE(catalogue->ExistItem("item_cup"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GetParam().room), std::string::npos) << errors[0];
  // The message points at the faulty second row, by file and line as an editor shows it.
  std::ifstream table(std::filesystem::path(ZELLORAN_TEST_CONTENT) / "tables" / "ItemData.xml");
  std::string line;
  int number = 0, faulty = 0;
  bool inRoom = false;
  // Looks for the first second row after the room's opening tag, since other rooms may have an
  // Item_2 of their own. The space in "<Item_2 " keeps longer numbers such as Item_20 from
  // matching.
  while (faulty == 0 && std::getline(table, line)) {
    ++number;
    if (line.find(std::string("<") + GetParam().room + ">") != std::string::npos) inRoom = true;
    if (inRoom && line.find("<Item_2 ") != std::string::npos) faulty = number;
  }
  // Zero means the row was not found, and the position check below would then look for a line that
  // does not exist.
  ASSERT_GT(faulty, 0);
  EXPECT_NE(errors[0].find("tables/ItemData.xml:" + std::to_string(faulty) + ":"),
            std::string::npos)
      << errors[0];
  EXPECT_NE(errors[0].find(GetParam().fault), std::string::npos) << errors[0];

  // With the table refused the coin is an unknown name, and adding it must leave the inventory
  // empty.
  Inventory::instance().AddItem("item_coin", true);
  EXPECT_EQ(InventoryProbe(), "");
}

// An Id must be a number as a whole, so "2a" is refused rather than read as 2. A text note that
// lacks a single language is enough to refuse the table.
INSTANTIATE_TEST_SUITE_P(ItemTables, BrokenItemTableTest,
                         ::testing::Values(BrokenTable{"Room_031", "Id \"\" is not a number"},
                                           BrokenTable{"Room_032", "Id \"2a\" is not a number"},
                                           BrokenTable{"Room_033", "Type \"Weapon\""},
                                           BrokenTable{"Room_034", "already taken"},
                                           BrokenTable{"Room_035", "no note text in Spanish"},
                                           BrokenTable{"Room_036", "recipe 0 has no ResultItem"},
                                           BrokenTable{"Room_037", "no dismantle list"},
                                           BrokenTable{"Room_038", "no Name"}),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace zelloran::testing
