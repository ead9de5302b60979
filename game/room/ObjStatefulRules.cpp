// The rule rows of the thirteen rooms for the objects that open, break or light up, and
// the one reading of them that every such kind shares.
#include "game/room/ObjStatefulRules.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/UIManager.h"
#include "game/items/Inventory.h"
#include "game/room/Obj_Message.h"
#include "game/room/Obj_Sound.h"
#include "game/room/RoomPaths.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

using enum PhaseTest;
using enum PhaseChange;
using enum SoundWhen;
using enum EffectSound;
constexpr MessageType kMsgNone = MessageType::None, kMsgSpecial = MessageType::Special;

// clang-format off
constexpr StatefulRule kActiveChildRules[] = {
    {.room = 2, .objectName = "Ceramics", .tool = "item_hammer", .phaseChange = ToNone,
     .message = kMsgSpecial},
    {.room = 2, .objectName = "Poster", .tool = "item_knife", .phaseChange = ToNone,
     .message = kMsgNone},
    {.room = 3, .objectName = "MouseHole", .tool = "item_cheese", .needsFirstChildActive = true,
     .phaseChange = ToNone, .remove = "item_cheese", .message = kMsgNone},
    {.room = 4, .objectName = "PictureFrame", .tool = "item_fabricKnife", .phaseChange = ToNone,
     .add = "item_note_02", .clip = SoundType::one},
    {.room = 5, .objectName = "Break", .tool = "item_candleFire", .phaseChange = ToNone,
     .remove = "item_candleFire", .message = kMsgSpecial},
    {.room = 5, .objectName = "Break_01", .phase = OneOrTwo, .tool = "item_hammer",
     .phaseChange = LowerByOne, .clip = SoundType::one, .answer = RuleAnswer::WhenPhaseNone,
     .special = RuleSpecial::Stairs},
    {.room = 9, .objectName = "Tube", .phase = Two, .tool = "item_tubeTape", .phaseChange = ToOne,
     .remove = "item_tubeTape", .spriteShown = true, .answer = RuleAnswer::False},
    {.room = 9, .objectName = "Tube", .phase = One, .tool = "item_pump", .phaseChange = ToNone,
     .add = "item_medal_2"},
    {.room = 10, .objectName = "TreasureBox", .tool = "item_key_09", .phaseChange = ToNone,
     .remove = "item_key_09"},
    {.room = 11, .objectName = "Statue", .tool = "item_hammer", .phaseChange = ToNone},
    {.room = 12, .objectName = "LockBox", .tool = "item_key_09", .phaseChange = ToNone},
    {.room = 12, .objectName = "Poster", .tool = "item_knife", .message = kMsgSpecial},
    {.room = 13, .objectName = "TreasureBox", .tool = "item_key_10", .remove = "item_key_10"},
    {.room = 13, .objectName = "Stain", .tool = "item_bread", .remove = "item_bread",
     .message = kMsgNone},
};

// The first row that holds is the only one played, so narrow rows stand above broad ones.
// MouseHole at phase None plays both clips from its PhaseNone row; at any other phase it falls to
// the Always row and plays the touch sound. The room 2 row with an empty name list catches every
// object of that room not named above it, and would silence the rows above if it were moved up.
constexpr SoundRule kActiveChildSounds[] = {
    {2, {"Ceramics", "Poster", "Box"}, Hidden, ClipOne},
    {2, {"Ceramics", "Poster", "Box"}, Shown, Touch},
    {2, {}, Always, Touch},
    {3, {"MouseHole"}, PhaseNone, ClipOneAndTwo},
    {3, {"MouseHole"}, Always, Touch},
    {3, {"Book"}, Shown, ClipOne},
    {4, {"Box"}, Always, ClipOne},
    {6, {"Box"}, Always, ClipOne},
    {5, {"Break"}, PhaseNone, ClipOne},
    {5, {"Book"}, Hidden, ClipOne},
    {9, {"Box"}, Always, ClipOne},
    {9, {"Tube"}, PhaseNone, ClipOne},
    {10, {"TreasureBox"}, Hidden, ClipOne},
    {11, {"Statue"}, PhaseNone, ClipOne},
    {12, {"LockBox", "Poster"}, Hidden, ClipOne},
    {12, {"Box"}, Always, ClipOne},
    {13, {"Box", "TreasureBox"}, Always, ClipOne},
};

// The diary is used up, the phase drops to None and the second child appears, all in one touch.
// The caller therefore has to fill in RuleTarget's secondChild, or that last change is skipped.
constexpr StatefulRule kBookcaseCabinetRules[] = {
    {.objectName = "Bookcase_Cabinet", .tool = "item_diary", .phaseChange = ToNone,
     .remove = "item_diary", .secondChildActive = true},
};

// Room 0 matches every room. While the phase is above None no row holds, and the object makes no
// sound from this table.
constexpr SoundRule kBookcaseCabinetSounds[] = {
    {0, {"Bookcase_Cabinet"}, PhaseNone, ClipOne},
};

// Objects that need two tools have one row per phase. Fireplace at Two takes item_film, drops to
// One, switches its first child on and answers false; a later touch at One takes item_lighter,
// drops to None and switches the child off. The .phase values keep the two steps apart, so a new
// step needs its own phase.
constexpr StatefulRule kEnableThisSpriteRules[] = {
    {.room = 2, .objectName = "Brick", .tool = "item_hammer", .phaseChange = ToNone,
     .message = kMsgNone},
    {.room = 2, .objectName = "Closet", .tool = "four_key_02", .phaseChange = ToNone,
     .remove = "four_key_02"},
    {.room = 3, .objectName = "Fireplace", .phase = Two, .tool = "item_film", .phaseChange = ToOne,
     .remove = "item_film", .clip = SoundType::one, .firstChildActive = true,
     .answer = RuleAnswer::False},
    {.room = 3, .objectName = "Fireplace", .phase = One, .tool = "item_lighter",
     .phaseChange = ToNone, .remove = "item_lighter", .firstChildActive = false,
     .sceneActions = {{{SceneActionKind::SendChangeSprite, "Background/Hope_text"}}}},
    {.room = 3, .objectName = "Crack", .tool = "item_water_capsule_na",
     .remove = "item_water_capsule_na", .firstChildActive = true},
    {.room = 3, .objectName = "Crack_01", .tool = "item_hammer", .firstChildActive = true},
    {.room = 3, .objectName = "Lp", .tool = "item_cd", .phaseChange = ToNone, .remove = "item_cd",
     .message = kMsgSpecial,
     .sceneActions = {{{SceneActionKind::Deactivate, "Background2/Mouse"},
                       {SceneActionKind::Activate, "Background/MouseHole/Mouse"}}}},
    {.room = 5, .objectName = "Chest", .tool = "item_key_05", .phaseChange = ToNone,
     .remove = "item_key_05", .message = kMsgNone},
    {.room = 5, .objectName = "Machine", .tool = "Item_screwdriver", .phaseChange = ToNone},
    {.room = 6, .objectName = "Mirror", .tool = "item_hammer", .phaseChange = ToNone},
    {.room = 6, .objectName = "Window", .phase = Two, .tool = "item_tape", .phaseChange = ToOne,
     .remove = "item_tape", .firstChildActive = true, .answer = RuleAnswer::False},
    {.room = 6, .objectName = "Window", .phase = One, .tool = "item_hammer", .phaseChange = ToNone,
     .firstChildActive = false},
    {.room = 6, .objectName = "Refrigerator", .special = RuleSpecial::Refrigerator},
    {.room = 6, .objectName = "Scale", .tool = "item_ice", .remove = "item_ice",
     .sceneActions = {{{SceneActionKind::OpenDoor, "Background2/Door"}}}},
    {.room = 7, .objectName = "Poster", .add = "item_key"},
    {.room = 8, .objectName = "Toolbox", .tool = "item_key_07", .phaseChange = ToNone,
     .remove = "item_key_07"},
    {.room = 9, .objectName = "BreakPoint", .tool = "item_hammer", .phaseChange = ToNone},
    {.room = 10, .objectName = "Frame", .tool = "item_screwdriver", .remove = "item_screwdriver"},
    {.room = 11, .objectName = "SendTable", .tool = "item_electroMagnet", .add = "item_key_11"},
    {.room = 11, .objectName = "Locker_01", .tool = "item_key_11"},
    {.room = 12, .objectName = "WoodBox", .tool = "item_hammer"},
    {.room = 12, .objectName = "Passage2", .tool = "item_cuttinMachine", .firstChildActive = true},
    {.room = 12, .objectName = "Brick", .tool = "item_hammer"},
    {.room = 13, .objectName = "Safe", .needsFirstChildActive = true, .firstChildActive = false},
    {.room = 13, .objectName = "HydraulicPress", .tool = "item_tennisBallGLUE",
     .remove = "item_tennisBallGLUE", .firstChildActive = true},
};

// "Open/close" objects are written as a Shown row (clip one) and a Hidden row (clip two).
constexpr SoundRule kEnableThisSpriteSounds[] = {
    {1, {"Box"}, Always, ClipOne},
    {1, {"Book", "Chest"}, Shown, ClipOne},
    {1, {"Safe"}, Shown, ClipOne},
    {1, {"Safe"}, Hidden, ClipTwo},
    {2, {"Closet"}, Shown, ClipOne},
    {2, {"Closet"}, Hidden, ClipTwo},
    {2, {"Brick"}, Hidden, ClipOne},
    {2, {"Brick"}, Shown, Touch},
    {2, {"Box"}, Always, ClipOne},
    {2, {"Chest"}, Shown, ClipOne},
    {3, {"Fireplace"}, Shown, ClipTwo},
    {3, {"Fireplace"}, HiddenAtPhaseTwo, Touch},
    {3, {"Crack", "Crack_01", "Lp"}, Shown, ClipOne},
    {3, {"Crack", "Crack_01", "Lp"}, Hidden, Touch},
    {3, {"Carpet"}, Hidden, ClipOne},
    {3, {"Sideboard", "Bookshelf_door", "Chest"}, Shown, ClipOne},
    {3, {"Sideboard", "Bookshelf_door", "Chest"}, Hidden, ClipTwo},
    {4, {"Cabinet", "Chest"}, Shown, ClipOne},
    {4, {"Cabinet", "Chest"}, Hidden, ClipTwo},
    {5, {"Drawer", "Chest"}, Shown, ClipOne},
    {5, {"Drawer", "Chest"}, Hidden, ClipTwo},
    {5, {"Machine"}, PhaseNone, ClipOne},
    {6, {"Wastedbasket", "Refrigerator", "BookCase"}, Shown, ClipOne},
    {6, {"Wastedbasket", "Refrigerator", "BookCase"}, Hidden, ClipTwo},
    {6, {"Mirror", "Window"}, PhaseNone, ClipOne},
    {6, {"Scale"}, PhaseNone, ClipOneAndTwo},
    {7, {"Toolbox"}, Shown, ClipOne},
    {7, {"Cabinet", "Cabinet2"}, Shown, ClipOne},
    {7, {"Cabinet", "Cabinet2"}, Hidden, ClipTwo},
    {8, {"Chest"}, Shown, ClipOne},
    {8, {"Chest"}, Hidden, ClipTwo},
    {9, {"Cabinet"}, Shown, ClipOne},
    {9, {"Cabinet"}, Hidden, ClipTwo},
    {9, {"Chest", "BreakPoint", "Closet", "Closet_01"}, Shown, ClipOne},
    {10, {"Chest", "Cabinet", "Sideboard", "Bookcase", "Wastebasket"}, Shown, ClipOne},
    {10, {"Chest", "Cabinet", "Sideboard", "Bookcase", "Wastebasket"}, Hidden, ClipTwo},
    {10, {"Frame"}, PhaseNone, ClipOne},
    {10, {"Bookshelf"}, Always, ClipOne},
    {11, {"Drawer"}, Always, ClipOne},
    {11, {"Locker_01"}, Shown, ClipOne},
    {12, {"Cabinet", "Desk", "Chest"}, Shown, ClipOne},
    {12, {"Cabinet", "Desk", "Chest"}, Hidden, ClipTwo},
    {12, {"WoodBox", "Machine"}, Shown, ClipOne},
    {12, {"Box"}, Always, ClipOne},
    {12, {"Brick"}, Hidden, ClipOne},
    {13, {"Chest", "Chest2", "Bookshelf", "Cabinet", "Bookcase_cabinet", "Closet_door"}, Shown,
     ClipOne},
    {13, {"Chest", "Chest2", "Bookshelf", "Cabinet", "Bookcase_cabinet", "Closet_door"}, Hidden,
     ClipTwo},
    {13, {"Safe", "HydraulicPress"}, Shown, ClipOne},
};
// clang-format on

bool IsShown(const Obj& obj) { return obj.m_spriteRenderer && obj.m_spriteRenderer->enabled(); }

// An object without a renderer is left alone, and IsShown goes on reporting it as hidden.
void ShowSprite(Obj& obj, bool shown) {
  if (obj.m_spriteRenderer) obj.m_spriteRenderer->enabled(shown);
}

// Accepts null so that callers can pass a child that the object may not have.
void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

// Goes through the public companion pointer because Obj::PlaySound is protected and these are free
// functions. An object without the companion stays silent.
void PlayClip(Obj& obj, SoundType type) {
  if (obj.obj_sound) obj.obj_sound->PlaySound(type);
}

// Calls the audio manager directly instead of Obj::PlayEffectSound, which is virtual and could run
// a derived kind's own sound choice.
void PlayTouchSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayTouchSound();
}

// Any is the only test that holds at phase None. A row marked One, Two or OneOrTwo therefore stops
// applying once its object has reached None.
bool PhaseHolds(PhaseTest test, ConditionPhase phase) {
  switch (test) {
    case Any:
      return true;
    case One:
      return phase == ConditionPhase::One;
    case Two:
      return phase == ConditionPhase::Two;
    case OneOrTwo:
      return phase == ConditionPhase::One || phase == ConditionPhase::Two;
  }
  // Gives a defined answer for a value without a case; the switch has no default, so compilers can
  // warn when an enumerator is left out.
  return false;
}

// An empty tool means the row needs none and holds with whatever is in use. Otherwise the item
// must be the one in use, not merely carried.
bool UsingTool(std::string_view tool) {
  return tool.empty() || Inventory::instance().IsUsingItem(std::string(tool));
}

// Every condition of a row must hold: room (0 matches any), exact object name, phase, first child
// and tool. The room and name tests come first because the fridge exception below them must apply
// to the fridge alone.
bool RowHolds(const StatefulRule& rule, int room, const RuleTarget& target) {
  if ((rule.room != 0 && rule.room != room) || rule.objectName != target.obj.gameObject()->name())
    return false;
  // The fridge row decides every touch itself.
  if (rule.special == RuleSpecial::Refrigerator) return true;
  if (!PhaseHolds(rule.phase, target.obj.m_conditionPhase)) return false;
  // activeInHierarchy also requires the child's parents to be active. A missing child counts as
  // inactive, so such a row, like MouseHole's with the cheese, cannot hold without one.
  if (rule.needsFirstChildActive && !(target.firstChild && target.firstChild->activeInHierarchy()))
    return false;
  return UsingTool(rule.tool);
}

// The path is looked up anew on each run, and an object that is not found is skipped without
// stopping the row's other actions.
void RunSceneAction(const SceneAction& action) {
  // Rows fill only the action slots they need; the empty ones end here, before their empty path is
  // looked up.
  if (action.kind == SceneActionKind::None) return;
  engine::GameObject* o = FindRoomObject(action.path);
  if (!o) return;
  switch (action.kind) {
    case SceneActionKind::Activate:
      o->SetActive(true);
      break;
    case SceneActionKind::Deactivate:
      o->SetActive(false);
      break;
    case SceneActionKind::SendChangeSprite:
      o->SendMessage("ChangeSprite");
      break;
    case SceneActionKind::OpenDoor:
      o->SendMessage("OpenDoor", {}, false);
      // This is the child that a door rule of kind FirstChildActive examines, so it is switched on
      // in addition to the message. SetActive tolerates a door without children.
      SetActive(o->child(0), true);
      break;
    // Already handled by the early return; listed so that the switch names every kind used here.
    case SceneActionKind::None:
      break;
  }
}

// The phase is passed by reference, so the object itself changes and later steps of the same touch
// see the new value.
void ChangePhase(PhaseChange change, ConditionPhase& phase) {
  switch (change) {
    case Keep:
      break;
    case ToNone:
      phase = ConditionPhase::None;
      break;
    case ToOne:
      phase = ConditionPhase::One;
      break;
    case LowerByOne:
      // Lowering relies on the enum's consecutive values: Two (2) becomes One (1), One becomes
      // None (0). The guard keeps None from turning into -1, which is no phase.
      if (phase != ConditionPhase::None)
        phase = static_cast<ConditionPhase>(static_cast<int>(phase) - 1);
      break;
  }
}

// Visible sprite and phase together form the state. Starting hidden at Two: the first touch shows
// the sprite; a touch with item_5Cup_05 in use consumes it, drops to One and shows the first
// child; the next hides child and sprite; the one after finds it hidden at One, drops to None,
// plays clip three and answers true. That is the only path that answers true; later touches just
// toggle the sprite.
bool TouchRefrigerator(const RuleTarget& target) {
  Obj& obj = target.obj;
  if (IsShown(obj)) {
    // Tested before the hiding below, since otherwise a touch with the cup would only hide the
    // sprite. The phase test makes this step happen once.
    if (obj.m_conditionPhase == ConditionPhase::Two &&
        Inventory::instance().IsUsingItem("item_5Cup_05")) {
      obj.m_conditionPhase = ConditionPhase::One;
      Inventory::instance().RemoveItem("item_5Cup_05");
      SetActive(target.firstChild, true);
      return false;
    }
    // The child is an object of its own, so it is switched off separately from the sprite.
    if (target.firstChild && target.firstChild->activeSelf()) target.firstChild->SetActive(false);
    ShowSprite(obj, false);
    return false;
  }
  // The sprite stays hidden on this touch; with the phase now None, the next touch shows it again.
  if (obj.m_conditionPhase == ConditionPhase::One) {
    obj.m_conditionPhase = ConditionPhase::None;
    PlayClip(obj, SoundType::three);
    return true;
  }
  ShowSprite(obj, true);
  return false;
}

// Applies one row that RowHolds has accepted. The result is the object's answer to the touch, not
// a sign of failure: a row may consume a tool and lower the phase and still answer false. Only the
// full-inventory exit returns without having changed the object.
bool RunRow(const StatefulRule& rule, const RuleTarget& target) {
  if (rule.special == RuleSpecial::Refrigerator) return TouchRefrigerator(target);
  Obj& obj = target.obj;
  Inventory& inventory = Inventory::instance();
  // A row that gives an item does nothing at all while it would not fit (the tool it takes
  // frees a slot first), so the object can still give it once there is room.
  if (!rule.add.empty()) {
    // The room needed is one slot for the new item, less one if the row's removed item is really
    // carried. PictureFrame gives item_note_02 and removes nothing, so it asks for 1 - 0 = 1 slot;
    // a row that trades a carried item would ask for 0.
    const int freed = !rule.remove.empty() && inventory.ExistItem(std::string(rule.remove)) ? 1 : 0;
    if (!inventory.HasRoomFor(1 - freed)) {
      // Obj::ShowMessage checks for this notice and holds back the object's own message in the
      // same frame.
      Inventory::SayFull();
      return false;
    }
  }
  // The phase changes only after the room check, so a refused touch leaves the row ready to hold
  // again. It must also precede reachedNone, which reads the new value.
  ChangePhase(rule.phaseChange, obj.m_conditionPhase);
  // Removal comes before the addition because the check above counted the slot that it frees.
  if (!rule.remove.empty()) inventory.RemoveItem(std::string(rule.remove));
  if (!rule.add.empty()) inventory.AddItem(std::string(rule.add), true);
  // The optional is tested for having a value, not for which one, so a row carrying kMsgNone does
  // set the type to None.
  if (rule.message && obj.obj_message) obj.obj_message->messageType = *rule.message;
  if (rule.clip) PlayClip(obj, *rule.clip);
  // These three fields tell "not given" from false: Fireplace's second row says false and hides
  // its first child, while a row without the field leaves the child as it is.
  if (rule.spriteShown) ShowSprite(obj, *rule.spriteShown);
  if (rule.firstChildActive) SetActive(target.firstChild, *rule.firstChildActive);
  if (rule.secondChildActive) SetActive(target.secondChild, *rule.secondChildActive);
  // Effects elsewhere in the room run last, when the object's own phase, items and children are
  // already changed.
  for (const SceneAction& action : rule.sceneActions) RunSceneAction(action);
  // Read after ChangePhase: LowerByOne from One gives true here, from Two false. A row that keeps
  // the phase also gives true if the object was already at None.
  const bool reachedNone = obj.m_conditionPhase == ConditionPhase::None;
  // Break_01 takes two hits with the hammer. From Two it drops to One, shows its sprite and
  // switches to its special message; from One it drops to None, clears its message type and shows
  // the stairs text instead. With WhenPhaseNone as its answer, only the second hit reports true.
  if (rule.special == RuleSpecial::Stairs) {
    if (reachedNone) {
      if (obj.obj_message) obj.obj_message->messageType = MessageType::None;
      if (UIManager* ui = UIManager::instance())
        ui->ShowSystemMessage(StairsMessage().GetMessage());
    } else if (obj.m_conditionPhase == ConditionPhase::One) {
      ShowSprite(obj, true);
      if (obj.obj_message) obj.obj_message->messageType = MessageType::Special;
    }
  }
  // First steps of two-step objects, such as Window at Two, use False: the tool was accepted, but
  // a precondition still stands.
  switch (rule.answer) {
    case RuleAnswer::False:
      return false;
    case RuleAnswer::True:
      return true;
    case RuleAnswer::WhenPhaseNone:
      return reachedNone;
  }
  return false;
}

// Tests the object's state at the moment of the call, so a sound chosen after the rules have run
// reflects their result. An object without a renderer counts as hidden. HiddenAtPhaseTwo serves
// Fireplace: hidden at One or None, no row of its holds and it is silent.
bool SoundHolds(SoundWhen when, const Obj& obj) {
  const bool shown = IsShown(obj);
  switch (when) {
    case Always:
      return true;
    case Shown:
      return shown;
    case Hidden:
      return !shown;
    case PhaseNone:
      return obj.m_conditionPhase == ConditionPhase::None;
    case HiddenAtPhaseTwo:
      return !shown && obj.m_conditionPhase == ConditionPhase::Two;
  }
  return false;
}

// An empty first name makes the row cover every object. Empty names further on are only unused
// slots of the six and match nothing, so a list has to be filled from the front.
bool NamesCover(const std::array<std::string_view, 6>& names, const std::string& name) {
  if (names[0].empty()) return true;
  for (std::string_view n : names)
    if (!n.empty() && n == name) return true;
  return false;
}

// ClipOneAndTwo starts both clips in the same call, without waiting for the first to end.
void Play(EffectSound sound, Obj& obj) {
  switch (sound) {
    case Touch:
      PlayTouchSound();
      break;
    case ClipOne:
      PlayClip(obj, SoundType::one);
      break;
    case ClipTwo:
      PlayClip(obj, SoundType::two);
      break;
    case ClipThree:
      PlayClip(obj, SoundType::three);
      break;
    case ClipOneAndTwo:
      PlayClip(obj, SoundType::one);
      PlayClip(obj, SoundType::two);
      break;
  }
}

}  // namespace

// The spans point at constexpr arrays of static storage, so callers may keep them for the whole
// run and nothing is copied.
std::span<const StatefulRule> ActiveChildRules() { return kActiveChildRules; }
std::span<const SoundRule> ActiveChildSounds() { return kActiveChildSounds; }
std::span<const StatefulRule> EnableThisSpriteRules() { return kEnableThisSpriteRules; }
std::span<const SoundRule> EnableThisSpriteSounds() { return kEnableThisSpriteSounds; }
std::span<const StatefulRule> BookcaseCabinetRules() { return kBookcaseCabinetRules; }
std::span<const SoundRule> BookcaseCabinetSounds() { return kBookcaseCabinetSounds; }

// Built on the first call and then shared; the returned reference stays valid until the program
// ends.
const Message& StairsMessage() {
  static const Message stairs = [] {
    Message m;
    m.korea = "아래층으로 내려갈 수 있는 계단이다!";
    m.english = "There are some stairs.";
    m.japanese = "下の階へ降りる階段だ。";
    m.german = "Du kannst die Treppe hinuntergehen.";
    m.french = "vous pouvez descendre les escaliers.";
    m.russian = "вы можете спуститься по лестнице.";
    m.chinese_Simplified = "你可以下楼梯。";
    m.chinese_Traditional = "你可以下樓梯。";
    m.portuguese = "Você pode descer as escadas.";
    m.spanish = "puedes bajar las escaleras.";
    return m;
  }();
  return stairs;
}

// Runs at most one row per touch and returns its answer, even if that is false. Going on after a
// false would let Tube drop from Two to One and then be tested against its second row in the same
// touch. False is also the result when no row holds, so a caller cannot tell the two apart from
// the answer alone.
bool ApplyStatefulRules(std::span<const StatefulRule> rules, int room, const RuleTarget& target) {
  for (const StatefulRule& rule : rules)
    if (RowHolds(rule, room, target)) return RunRow(rule, target);
  return false;
}

// Looks for the first row whose room, names and state all fit and plays that one. Without a
// fitting row nothing is heard, not even the touch sound, so an object that should always answer
// needs an Always row or rows for both states.
void PlayStatefulSound(std::span<const SoundRule> rules, int room, Obj& obj) {
  const std::string& name = obj.gameObject()->name();
  for (const SoundRule& rule : rules) {
    if ((rule.room != 0 && rule.room != room) || !NamesCover(rule.objectNames, name) ||
        !SoundHolds(rule.when, obj))
      continue;
    Play(rule.sound, obj);
    // Stopping here keeps MouseHole at phase None from adding the touch sound of its Always row to
    // its two clips.
    return;
  }
}

}  // namespace zelloran
