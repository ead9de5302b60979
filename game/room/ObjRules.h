// The per-room rules of the simple room object kinds, as data: which tool takes which item
// object, which room's passages unlock or speak, and which popup needs a tool. Rows are
// keyed by room number and by exact, case-sensitive scene object and item names.
#pragma once

#include <span>
#include <string_view>

#include "game/room/Obj.h"

namespace zelloran {

// A phased item object that can only be taken with a tool in use.
struct ItemToolRule {
  int room;
  std::string_view objectName;
  std::string_view tool;
  // Removed from the inventory by the test itself, before the free-slot check.
  bool consumesTool;
};

// In a room with rows, only its listed objects can be taken while phased; in any other
// room a phased item object simply drops its phase.
std::span<const ItemToolRule> ItemToolRules();
bool RoomHasItemToolRules(int room);

// A phased passage that opens once its first child is active.
struct PassageUnlockRule {
  int room;
  // Activated when the passage opens.
  std::string_view openedChildName;
  SoundType openClip;
  SoundType lockedClip;
};

std::span<const PassageUnlockRule> PassageUnlockRules();
const PassageUnlockRule* FindPassageUnlockRule(int room);

// Rooms whose passages speak their message each time they become active, then fall silent.
bool PassagesSpeakWhenShown(int room);

// A phased popup object that a tool in use unlocks (without consuming it).
struct PopupToolRule {
  int room;
  std::string_view objectName;
  std::string_view tool;
  SoundType clip;
};

std::span<const PopupToolRule> PopupToolRules();
const PopupToolRule* FindPopupToolRule(int room, std::string_view objectName);

}  // namespace zelloran
