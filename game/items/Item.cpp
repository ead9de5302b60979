// Item records and how their type-specific parts are read from the current room's table.
#include "game/items/Item.h"

#include <algorithm>
#include <utility>

#include "game/core/UserData.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

// Turns the text of the item tables into typed item records. Item::LoadData is the entry point:
// the item's type decides which part is filled, and that part asks XmlManager for its texts by
// item name. Those lookups depend on the current scene, so an item has to be loaded while its own
// room is current. Comma lists become name vectors, and notes are held in every language until one
// is asked for.
constexpr std::array<std::string_view, 6> kItemTypeNames{
    "None", "Normal", "Note_img", "Note_txt", "Combination", "Dismantle",
};

}  // namespace

std::string_view ItemTypeName(ItemType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kItemTypeNames.size()) ? kItemTypeNames[i]
                                                               : std::string_view{};
}

// The position in the name table is the enum value, so the table must keep the order of ItemType.
// Letter case counts, and an unknown name gives nothing rather than None.
std::optional<ItemType> ParseItemType(std::string_view name) {
  for (size_t i = 0; i < kItemTypeNames.size(); ++i)
    if (kItemTypeNames[i] == name) return static_cast<ItemType>(i);
  return std::nullopt;
}

std::optional<int> ParseItemId(std::string_view text) {
  // A lone "-" is not taken as a sign, so it reaches the digit test and is refused there.
  size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Tested after every digit, so the long long cannot overflow however long the text is. The
    // limit applies before the sign, which makes -2147483647 the lowest id accepted.
    if (value > 2147483647LL) return std::nullopt;
  }
  return static_cast<int>(text[0] == '-' ? -value : value);
}

// "A,B" gives A and B. Spaces are kept, and an empty text still gives one empty name, so the
// result is never an empty vector.
std::vector<std::string> SplitItemNames(std::string_view list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) {
      names.emplace_back(list.substr(start));
      return names;
    }
    names.emplace_back(list.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string* NoteData::Field(Language language) {
  // Reuses the const overload so the switch exists once; casting const away is allowed because
  // this object is not const.
  return const_cast<std::string*>(std::as_const(*this).Field(language));
}

const std::string* NoteData::Field(Language language) const {
  switch (language) {
    case Language::Korea:
      return &data_korea;
    case Language::English:
      return &data_english;
    case Language::Japanese:
      return &data_japanese;
    case Language::German:
      return &data_german;
    case Language::French:
      return &data_french;
    case Language::Russian:
      return &data_russian;
    case Language::Chinese_Simplified:
      return &data_chinese_Simplified;
    case Language::Chinese_Traditional:
      return &data_chinese_Traditional;
    case Language::Portuguese:
      return &data_portuguese;
    case Language::Spanish:
      return &data_spanish;
  }
  return nullptr;
}

void NoteData::Empty() {
  // The pointer is used unchecked here and in LoadData, so every value below kLanguageCount needs
  // its case in Field.
  for (int i = 0; i < kLanguageCount; ++i) Field(static_cast<Language>(i))->clear();
}

std::string NoteData::GetData() const {
  // The language is read at each call, so a change of language shows without reloading the item.
  const std::string* text = Field(UserData::language());
  return text ? *text : std::string{};
}

void NoteData::LoadData(const std::string& itemName) {
  const XmlManager& store = XmlManager::instance();
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    std::string text = store.LoadItemNoteData(itemName, std::string(LanguageName(language)));
    std::replace(text.begin(), text.end(), '/', '\n');
    *Field(language) = std::move(text);
  }
}

void CombinationData::Empty() {
  needItem.clear();
  resultItems.clear();
}

// The index counts the recipes of this item from 0, as in LoadItemCombinationRecipeCount.
// "ResultItem" may list several names.
void CombinationData::LoadData(const std::string& itemName, int index) {
  const XmlManager& store = XmlManager::instance();
  needItem = store.LoadItemCombinationData(itemName, index, "NeedItem");
  resultItems = SplitItemNames(store.LoadItemCombinationData(itemName, index, "ResultItem"));
}

void DismantleData::Empty() { datas.clear(); }

void DismantleData::LoadData(const std::string& itemName) {
  datas = SplitItemNames(XmlManager::instance().LoadItemDismantleData(itemName));
}

void Item::Empty() {
  id = 0;
  name.clear();
  type = ItemType::None;
  noteData.Empty();
  combinationDatas.clear();
  dismantleData.Empty();
}

// Name and type must be set beforehand: the type picks the branch and the name is the lookup key.
void Item::LoadData() {
  switch (type) {
    case ItemType::Dismantle:
      dismantleData.LoadData(name);
      break;
    case ItemType::Combination: {
      const int count = XmlManager::instance().LoadItemCombinationRecipeCount(name);
      // assign replaces earlier recipes, so loading twice does not double them.
      combinationDatas.assign(static_cast<size_t>(count), CombinationData{});
      for (int i = 0; i < count; ++i) combinationDatas[static_cast<size_t>(i)].LoadData(name, i);
      break;
    }
    case ItemType::Note_txt:
      noteData.LoadData(name);
      break;
    // These types have no further data to read here.
    case ItemType::None:
    case ItemType::Normal:
    case ItemType::Note_img:
      break;
  }
}

}  // namespace zelloran
