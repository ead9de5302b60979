// The per-room rules of the room objects that open, break or light up: what a touch needs
// (phase, tool in use, an active first child), what it changes, what it answers, and which
// clip it plays afterwards. Rows are keyed by room number and by exact, case-sensitive
// scene object and item names; within a room the first row that holds decides.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/core/Message.h"
#include "game/room/Obj.h"

namespace engine {
class GameObject;
}

namespace zelloran {

// The phase a row asks for. Phase None never reaches the rows: it always answers true.
enum class PhaseTest { Any, One, Two, OneOrTwo };
enum class PhaseChange { Keep, ToNone, ToOne, LowerByOne };
// LowerByOne rows answer true only once they have brought the phase down to None.
enum class RuleAnswer { False, True, WhenPhaseNone };
// Rows whose effects depend on more than a row can say.
enum class RuleSpecial {
  None,
  // The stairs text when the phase reaches None; the sprite back and message Special at One.
  Stairs,
  // A fridge that is opened and closed by hand around its phased cup step.
  Refrigerator,
};

enum class SceneActionKind { None, Activate, Deactivate, SendChangeSprite, OpenDoor };

// Something done to another scene object, found by its path from the scene root.
struct SceneAction {
  SceneActionKind kind = SceneActionKind::None;
  std::string_view path{};
};

struct StatefulRule {
  int room = 0;
  std::string_view objectName{};
  PhaseTest phase = PhaseTest::Any;
  // Empty: no tool is needed.
  std::string_view tool{};
  bool needsFirstChildActive = false;

  PhaseChange phaseChange = PhaseChange::Keep;
  std::string_view remove{};
  std::string_view add{};
  std::optional<MessageType> message{};
  std::optional<SoundType> clip{};
  std::optional<bool> spriteShown{};
  std::optional<bool> firstChildActive{};
  std::optional<bool> secondChildActive{};
  std::array<SceneAction, 2> sceneActions{};
  RuleAnswer answer = RuleAnswer::True;
  RuleSpecial special = RuleSpecial::None;
};

// What the effect clip of a touch depends on, read after the sprite has been toggled.
enum class SoundWhen { Always, Shown, Hidden, PhaseNone, HiddenAtPhaseTwo };
enum class EffectSound { Touch, ClipOne, ClipTwo, ClipThree, ClipOneAndTwo };

struct SoundRule {
  int room = 0;
  // Up to six names; a row with no name covers every other object of its room.
  std::array<std::string_view, 6> objectNames{};
  SoundWhen when = SoundWhen::Always;
  EffectSound sound = EffectSound::ClipOne;
};

// Objects that swap their sprite for their first child.
std::span<const StatefulRule> ActiveChildRules();
std::span<const SoundRule> ActiveChildSounds();
// Objects that show and hide their own sprite.
std::span<const StatefulRule> EnableThisSpriteRules();
std::span<const SoundRule> EnableThisSpriteSounds();
// The bookcase with the diary slot; its rows hold in every room.
std::span<const StatefulRule> BookcaseCabinetRules();
std::span<const SoundRule> BookcaseCabinetSounds();

// The room 5 text shown when the broken floor reveals the way down.
const Message& StairsMessage();

// The objects a rule works on.
struct RuleTarget {
  Obj& obj;
  engine::GameObject* firstChild = nullptr;
  engine::GameObject* secondChild = nullptr;
};

// Runs the first row of `room` that holds for the touched object and gives its answer;
// false when none holds. Rows with room 0 hold in every room.
bool ApplyStatefulRules(std::span<const StatefulRule> rules, int room, const RuleTarget& target);
// Plays the sound of the first row of `room` (or of room 0) that holds; nothing when none
// does.
void PlayStatefulSound(std::span<const SoundRule> rules, int room, Obj& obj);

}  // namespace zelloran
