// The puzzle hosts' tool steps and the room changes a solved puzzle brings.
#include "game/room/Obj_Puzzle.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/puzzles/Puzzle.h"
#include "game/room/ObjDeviceRules.h"
#include "game/room/RoomPaths.h"

namespace zelloran {
namespace {

// Gates a puzzle panel behind tool steps and applies the room changes once the puzzle is solved.
// Start connects the panel to this host; each Find then runs CheckCondition_find, which either
// lets the panel open or spends a matching tool from the inventory and moves m_conditionPhase
// towards None. SuccessPuzzle closes the host for good through b_exist and carries out the actions
// of its rule. The rule tables are keyed by current room and object name, so renaming a scene
// object detaches it from its rules.
void SetChildActive(engine::GameObject* parent, size_t index) {
  if (engine::GameObject* child = parent ? parent->child(index) : nullptr) child->SetActive(true);
}

// Counts one step down, so Two becomes One and One becomes None, while None stays None. This needs
// the enumerators to be consecutive, with None directly below One.
ConditionPhase Lowered(ConditionPhase phase) {
  return phase == ConditionPhase::None ? phase
                                       : static_cast<ConditionPhase>(static_cast<int>(phase) - 1);
}

}  // namespace

void Obj_Puzzle::Start() {
  if (puzzle) puzzle->Connect(this);
}

bool Obj_Puzzle::CheckCondition_find() {
  // Past this point the phase was not None when the call began, so the ready rules below act only
  // in the call that spends the last tool.
  if (m_conditionPhase == ConditionPhase::None) return true;
  const int room = GameController::curRoom();
  Inventory& inventory = Inventory::instance();
  for (const PuzzleToolRule& rule : PuzzleToolRules()) {
    if (rule.room != room || rule.objectName != objectName()) continue;
    const std::string tool(rule.tool);
    if (!inventory.IsUsingItem(tool)) continue;
    // A phaseToNone rule skips the remaining steps: Three goes straight to None, where an ordinary
    // rule would leave Two.
    m_conditionPhase = rule.phaseToNone ? ConditionPhase::None : Lowered(m_conditionPhase);
    // Set before Find calls ShowMessage, so the same tap already shows the new message.
    if (rule.message) SetMessageType(*rule.message);
    inventory.RemoveItem(tool);
    if (rule.spriteShown && m_spriteRenderer) m_spriteRenderer->enabled(true);
    if (rule.childOn) SetChildActive(gameObject(), *rule.childOn);
    if (rule.clip) PlaySound(*rule.clip);
    // One call spends at most one tool, even if later rules match as well.
    break;
  }
  for (const PuzzleReadyRule& rule : PuzzleReadyRules())
    if (rule.room == room && rule.objectName == objectName() &&
        m_conditionPhase == ConditionPhase::None)
      SetChildActive(gameObject(), rule.childOn);
  // False even when the phase has just reached None: that tap shows the message, and the next one
  // opens the panel.
  return false;
}

void Obj_Puzzle::Find() {
  if (!b_exist) return;
  if (CheckCondition_find()) {
    if (puzzle) puzzle->Show();
    return;
  }
  ShowMessage();
  PlayEffectSound();
}

void Obj_Puzzle::PlayEffectSound() {
  if (!obj_sound || !PuzzleHasOwnSound(GameController::curRoom(), objectName())) return;
  // Read after the tool step, so a sprite enabled by this very tap already selects the first clip.
  const bool shown = m_spriteRenderer && m_spriteRenderer->enabled();
  PlaySound(shown ? SoundType::one : SoundType::two);
}

void Obj_Puzzle::SuccessPuzzle() {
  // Cleared before the actions run, so a Find that reaches this host from one of them returns at
  // once.
  b_exist = false;
  if (m_collider2D) m_collider2D->enabled(false);
  if (const PuzzleSuccessRule* rule =
          FindPuzzleSuccessRule(GameController::curRoom(), objectName())) {
    if (rule->spriteShown && m_spriteRenderer) m_spriteRenderer->enabled(true);
    if (rule->firstChildOn) SetChildActive(gameObject(), 0);
    for (const SuccessAction& action : rule->actions) {
      switch (action.kind) {
        case SuccessActionKind::None:
          break;
        case SuccessActionKind::Activate:
          if (engine::GameObject* o = FindRoomObject(action.path)) o->SetActive(true);
          break;
        case SuccessActionKind::ActivateFirstChild:
          SetChildActive(FindRoomObject(action.path), 0);
          break;
        case SuccessActionKind::SendFind:
          if (engine::GameObject* o = FindRoomObject(action.path))
            o->SendMessage("Find", {}, false);
          break;
        case SuccessActionKind::OpenDoorOnFirstChild:
          if (engine::GameObject* child = gameObject()->child(0))
            child->SendMessage("OpenDoor", {}, false);
          break;
        case SuccessActionKind::FindOnParent:
          if (engine::GameObject* parent = gameObject()->parent()) parent->SendMessage("Find");
          break;
        case SuccessActionKind::AddItem:
          Inventory::instance().AddItem(std::string(action.path), true);
          break;
        case SuccessActionKind::EnableSecondChildCollider:
          if (engine::GameObject* child = gameObject()->child(1))
            if (auto* collider = child->GetComponent<engine::Collider2D>()) collider->enabled(true);
          break;
      }
    }
  }
  if (ExistHidedItem()) ShowHidedItem(true);
  ReportFound();
}

}  // namespace zelloran
