// The record of one item of the current room and its type-specific parts: the note text in
// the ten languages, the combination recipes and the parts it comes apart into. Records are
// plain values: slots and the item in use hold copies, never references into the catalogue.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Language.h"

namespace zelloran {

enum class ItemType : int {
  None,
  Normal,
  Note_img,
  Note_txt,
  Combination,
  Dismantle,
};

// The names double as the item table's "Type" texts; matching is exact.
std::string_view ItemTypeName(ItemType type);
std::optional<ItemType> ParseItemType(std::string_view name);
// The item table's "Id": decimal digits with an optional leading "-", within int range,
// nothing else.
std::optional<int> ParseItemId(std::string_view text);

// Splits at every comma and keeps each piece as it stands: no trimming, empty pieces stay,
// and an empty text gives one empty name.
std::vector<std::string> SplitItemNames(std::string_view list);

struct NoteData {
  std::string data_korea;
  std::string data_english;
  std::string data_japanese;
  std::string data_german;
  std::string data_french;
  std::string data_russian;
  std::string data_chinese_Simplified;
  std::string data_chinese_Traditional;
  std::string data_portuguese;
  std::string data_spanish;

  void Empty();
  // The text of the current display language; empty for a value outside the ten.
  std::string GetData() const;
  // Every "/" of the table text becomes a line break.
  void LoadData(const std::string& itemName);

  // The field of one language, in Language order; null outside the ten.
  std::string* Field(Language language);
  const std::string* Field(Language language) const;
};

struct CombinationData {
  std::string needItem;
  std::vector<std::string> resultItems;

  void Empty();
  void LoadData(const std::string& itemName, int index);
};

struct DismantleData {
  std::vector<std::string> datas;

  void Empty();
  void LoadData(const std::string& itemName);
};

struct Item {
  int id = 0;
  std::string name;
  ItemType type = ItemType::None;
  NoteData noteData;
  // Filled only for Combination items, one entry per recipe row in table order.
  std::vector<CombinationData> combinationDatas;
  DismantleData dismantleData;

  bool IsEmpty() const { return type == ItemType::None; }
  void Empty();
  // Fills the part that belongs to `type` from the current room's item table.
  void LoadData();
};

}  // namespace zelloran
