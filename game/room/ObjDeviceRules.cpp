// The rule rows of the thirteen rooms for doors, puzzle hosts and the CD reader's discs.
#include "game/room/ObjDeviceRules.h"

#include <algorithm>

namespace zelloran {
namespace {

using enum DoorRuleKind;
using enum SuccessActionKind;

// clang-format off
constexpr DoorRule kDoorRules[] = {
    {.room = 1, .kind = Tool, .tool = "item_key_purple"},
    {.room = 2, .kind = FirstChildActive},
    {.room = 3, .kind = Tool, .tool = "four_key_03"},
    {.room = 4, .kind = Tool, .tool = "remoteON"},
    {.room = 7, .kind = Tool, .objectName = "Door", .tool = "item_key"},
    {.room = 8, .kind = FirstChildActive},
    {.room = 9, .kind = Tool, .tool = "item_key_08"},
    {.room = 10, .kind = Exchange, .tool = "item_beewaxWire", .gives = "item_keyWire"},
    {.room = 10, .kind = Exchange, .tool = "item_magnetWire", .gives = "item_rustyIron"},
    {.room = 10, .kind = Tool, .tool = "item_fireEx", .needsPhaseOne = true},
    {.room = 11, .kind = BothGrandchildrenActive},
    {.room = 13, .kind = Tool, .tool = "item_diamond"},
};

// Room 6 is listed although no door row names it: its door opens by message, and this list still
// governs how it answers while shut.
constexpr int kSilentDoorRooms[] = {6, 10};

// The two Pipe rows leave phaseToNone false, so each lowers the phase by one. A Pipe that starts
// at Two, for example, goes to One with the first part and to None with the second, in either
// order, because the rows don't test the phase.
constexpr PuzzleToolRule kPuzzleToolRules[] = {
    {.room = 2, .objectName = "Safe2", .tool = "four_key_03", .phaseToNone = true,
     .spriteShown = true},
    {.room = 6, .objectName = "Pipe", .tool = "item_pipe", .childOn = 0,
     .clip = SoundType::one},
    {.room = 6, .objectName = "Pipe", .tool = "item_valve", .childOn = 1,
     .clip = SoundType::two},
    {.room = 7, .objectName = "Door_puzzle", .tool = "item_poster", .phaseToNone = true,
     .message = MessageType::None, .childOn = 1},
};

// Child 2 follows children 0 and 1, which the Pipe's tool rows switch on. It belongs to the None
// phase, not to a particular tool.
constexpr PuzzleReadyRule kPuzzleReadyRules[] = {
    {.room = 6, .objectName = "Pipe", .childOn = 2},
};

// Unused name and action slots stay empty or None. In the Card row the passage's first child is
// listed before the "Find" to the same passage, and that order matters: a phased room 6 passage
// opens once its first child is active.
constexpr PuzzleSuccessRule kPuzzleSuccessRules[] = {
    {.room = 2, .objectNames = {"Safe1"}, .spriteShown = true},
    {.room = 2, .objectNames = {"Safe2"},
     .actions = {{{Activate, "Background/Door/Door_light"}}}},
    {.room = 3, .objectNames = {"Safe"}, .spriteShown = true},
    {.room = 4, .objectNames = {"Locker", "Safe"}, .spriteShown = true},
    {.room = 5, .objectNames = {"DoorLock"}, .firstChildOn = true,
     .actions = {{{OpenDoorOnFirstChild}}}},
    {.room = 6, .objectNames = {"Card"}, .spriteShown = true,
     .actions = {{{ActivateFirstChild, "Background/Passage"}, {SendFind, "Background/Passage"}}}},
    {.room = 6, .objectNames = {"Pipe"}, .actions = {{{AddItem, "item_5Cup_05"}}}},
    {.room = 7, .objectNames = {"Door_puzzle"}, .firstChildOn = true,
     .actions = {{{EnableSecondChildCollider}}}},
    {.room = 8, .objectNames = {"ClockNumber"}, .spriteShown = true, .firstChildOn = true,
     .actions = {{{Activate, "Background/Door/light"}}}},
    {.room = 9, .objectNames = {"Safe"}, .spriteShown = true},
    {.room = 10, .objectNames = {"Safe"}, .spriteShown = true},
    {.room = 11, .objectNames = {"Locker_02"}, .spriteShown = true},
    {.room = 11, .objectNames = {"CardReader_blue", "CardReader_red"}, .firstChildOn = true,
     .actions = {{{FindOnParent}}}},
    {.room = 12, .objectNames = {"DoorLock"}, .firstChildOn = true,
     .actions = {{{OpenDoorOnFirstChild}}}},
    {.room = 13, .objectNames = {"IronPuzzle"}, .firstChildOn = true,
     .actions = {{{Activate, "Background/Safe/Light"}}}},
    {.room = 13, .objectNames = {"DoorLock"}, .firstChildOn = true},
};

// The fields are item, colour, long beeps and short beeps, so item_cd_02 gives one long and two
// short. Colours double as lookup keys and have to stay distinct, or FindDiscByColor would return
// the earlier disc for both.
constexpr DiscRule kDiscRules[] = {
    {"item_cd_01", {1, 1, 0, 1}, 0, 3},
    {"item_cd_02", {0, 0, 1, 1}, 1, 2},
    {"item_cd_03", {0, 1, 0, 1}, 2, 1},
    {"item_cd_04", {1, 0, 0, 1}, 0, 2},
};
// clang-format on

}  // namespace

// The span views a constant static table, so callers may keep it, or pointers to its rows, for the
// life of the program.
std::span<const DoorRule> DoorRules() { return kDoorRules; }

bool DoorIsSilentWhenShut(int room) {
  return std::find(std::begin(kSilentDoorRooms), std::end(kSilentDoorRooms), room) !=
         std::end(kSilentDoorRooms);
}

std::span<const PuzzleToolRule> PuzzleToolRules() { return kPuzzleToolRules; }

std::span<const PuzzleReadyRule> PuzzleReadyRules() { return kPuzzleReadyRules; }

std::span<const PuzzleSuccessRule> PuzzleSuccessRules() { return kPuzzleSuccessRules; }

// Returns a pointer into the static table, or null when the puzzle has no row, which callers must
// check. For room 11 and "CardReader_red" the Locker_02 row fails on both slots and the next row
// matches on its second name. Rows with one name have an empty second slot; skipping it keeps an
// empty objectName from matching the room's first row.
const PuzzleSuccessRule* FindPuzzleSuccessRule(int room, std::string_view objectName) {
  for (const PuzzleSuccessRule& r : kPuzzleSuccessRules) {
    if (r.room != room) continue;
    for (std::string_view name : r.objectNames)
      if (!name.empty() && name == objectName) return &r;
  }
  return nullptr;
}

bool PuzzleHasOwnSound(int room, std::string_view objectName) {
  return room == 2 && objectName == "Safe2";
}

std::span<const DiscRule> DiscRules() { return kDiscRules; }

// Returns the first disc whose colour equals the argument under Color's own comparison, or null
// when none does.
const DiscRule* FindDiscByColor(const engine::Color& color) {
  for (const DiscRule& d : kDiscRules)
    if (d.color == color) return &d;
  return nullptr;
}

}  // namespace zelloran
