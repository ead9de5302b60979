// The rule rows of the thirteen rooms for item objects, passages and popups.
#include "game/room/ObjRules.h"

#include <algorithm>
#include <array>

namespace zelloran {
namespace {

// Holds the tool, passage and popup rules as constant tables and answers lookups by room and, for
// popups, by object name as well. The finders scan from the top and return a pointer to the first
// matching row, or null, which callers must handle. Rows are written positionally, so their values
// must follow the field order of the structs.
constexpr std::array<ItemToolRule, 5> kItemToolRules{{
    {4, "Item_knife", "item_nipper", false},
    {8, "Item_key", "item_ruler", true},
    {10, "Item_pda", "item_cane", true},
    {11, "Item_nail", "item_claw", false},
    {13, "Item_diamond", "item_magnifier", false},
}};

constexpr std::array<PassageUnlockRule, 1> kPassageUnlockRules{{
    {6, "Move", SoundType::two, SoundType::three},
}};

constexpr std::array<int, 1> kSpeakingPassageRooms{5};

constexpr std::array<PopupToolRule, 1> kPopupToolRules{{
    {12, "RipPicture", "item_knife", SoundType::one},
}};

}  // namespace

std::span<const ItemToolRule> ItemToolRules() { return kItemToolRules; }

// Adding the first row for a room flips this to true and so changes its unlisted phased items too:
// they stop dropping their phase and can't be taken.
bool RoomHasItemToolRules(int room) {
  return std::any_of(kItemToolRules.begin(), kItemToolRules.end(),
                     [room](const ItemToolRule& r) { return r.room == room; });
}

std::span<const PassageUnlockRule> PassageUnlockRules() { return kPassageUnlockRules; }

const PassageUnlockRule* FindPassageUnlockRule(int room) {
  for (const PassageUnlockRule& r : kPassageUnlockRules)
    if (r.room == room) return &r;
  return nullptr;
}

bool PassagesSpeakWhenShown(int room) {
  return std::find(kSpeakingPassageRooms.begin(), kSpeakingPassageRooms.end(), room) !=
         kSpeakingPassageRooms.end();
}

std::span<const PopupToolRule> PopupToolRules() { return kPopupToolRules; }

const PopupToolRule* FindPopupToolRule(int room, std::string_view objectName) {
  for (const PopupToolRule& r : kPopupToolRules)
    if (r.room == room && r.objectName == objectName) return &r;
  return nullptr;
}

}  // namespace zelloran
