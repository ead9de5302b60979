// The per-room rules of the doors and the puzzle hosts, as data: what opens each room's door,
// what a puzzle host needs before its panel opens, and what solving its puzzle changes in the
// room. Rows are keyed by room number and by exact, case-sensitive scene object and item names.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/math/Math.h"
#include "game/room/Obj.h"

namespace zelloran {

enum class DoorRuleKind {
  // The tool in use opens the door; it is not consumed.
  Tool,
  // The door's first child is active.
  FirstChildActive,
  // The first child of the door's first child and of its second child are both active.
  BothGrandchildrenActive,
  // The tool in use is traded for another item; the door stays shut.
  Exchange,
};

struct DoorRule {
  int room = 0;
  DoorRuleKind kind = DoorRuleKind::Tool;
  // Empty: any door of the room.
  std::string_view objectName{};
  std::string_view tool{};
  // The item an exchange gives.
  std::string_view gives{};
  bool needsPhaseOne = false;
};

// Within a room the first row that holds decides; a room without rows opens only by message.
std::span<const DoorRule> DoorRules();
// Rooms whose shut door answers a touch with its sound only.
bool DoorIsSilentWhenShut(int room);

// A puzzle host that needs a tool before its panel opens.
struct PuzzleToolRule {
  int room = 0;
  std::string_view objectName{};
  std::string_view tool{};
  // ToNone or LowerByOne; the tool is always consumed.
  bool phaseToNone = false;
  std::optional<MessageType> message{};
  bool spriteShown = false;
  // The index of the child switched on, if any.
  std::optional<size_t> childOn{};
  std::optional<SoundType> clip{};
};

// The first row of the object that holds applies.
std::span<const PuzzleToolRule> PuzzleToolRules();

// A child switched on whenever a host's touch leaves its phase at None, tool or not.
struct PuzzleReadyRule {
  int room = 0;
  std::string_view objectName{};
  size_t childOn = 0;
};

std::span<const PuzzleReadyRule> PuzzleReadyRules();

enum class SuccessActionKind {
  None,
  // The scene object at `path` is switched on.
  Activate,
  // The first child of the scene object at `path` is switched on.
  ActivateFirstChild,
  // "Find" to the scene object at `path`, which need not answer.
  SendFind,
  // "OpenDoor" to the host's first child, which need not answer.
  OpenDoorOnFirstChild,
  // "Find" to the host's parent, which must answer.
  FindOnParent,
  // `path` names the item added with its acquisition effect.
  AddItem,
  // The collider of the host's second child is enabled.
  EnableSecondChildCollider,
};

struct SuccessAction {
  SuccessActionKind kind = SuccessActionKind::None;
  std::string_view path{};
};

struct PuzzleSuccessRule {
  int room = 0;
  std::array<std::string_view, 2> objectNames{};
  bool spriteShown = false;
  bool firstChildOn = false;
  std::array<SuccessAction, 2> actions{};
};

std::span<const PuzzleSuccessRule> PuzzleSuccessRules();
const PuzzleSuccessRule* FindPuzzleSuccessRule(int room, std::string_view objectName);

// The one host whose failed touch plays its own clip: one while shown, two while hidden.
bool PuzzleHasOwnSound(int room, std::string_view objectName);

// The discs the CD reader takes, in the order a touch tries them.
struct DiscRule {
  std::string_view item{};
  engine::Color color{};
  int longBeeps = 0;
  int shortBeeps = 0;
};

std::span<const DiscRule> DiscRules();
const DiscRule* FindDiscByColor(const engine::Color& color);

}  // namespace zelloran
