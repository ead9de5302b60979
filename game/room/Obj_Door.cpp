// Opening the door by the room's rule and clearing the room on the touch after.
#include "game/room/Obj_Door.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/core/UIManager.h"
#include "game/core/XmlManager.h"
#include "game/items/Inventory.h"
#include "game/room/ObjDeviceRules.h"

namespace zelloran {

// Runs a door in two stages: a room rule or an OpenDoor message opens it and sets the phase to
// None, and a later touch clears the room. CheckCondition_find opens the door itself yet still
// answers false, so true means only that it was open before the touch. Find reads the phase again
// after that call to tell a door that has just opened from one still shut. Awake loads the two
// texts shown along the way.
Obj_Door::Obj_Door() {
  RegisterMessage("OpenDoor", [this] { OpenDoor(); });
}

void Obj_Door::Awake() {
  Obj_EnableThisSprite::Awake();
  LoadData();
}

void Obj_Door::LoadData() {
  const XmlManager& xml = XmlManager::instance();
  closeed_message = xml.LoadDoorMessage("Close");
  opened_message = xml.LoadDoorMessage("Open");
}

bool Obj_Door::FirstChildOfChildActive(size_t index) const {
  const engine::GameObject* child = gameObject()->child(index);
  const engine::GameObject* grandchild = child ? child->child(0) : nullptr;
  return grandchild && grandchild->activeInHierarchy();
}

bool Obj_Door::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  const int room = GameController::curRoom();
  Inventory& inventory = Inventory::instance();
  for (const DoorRule& rule : DoorRules()) {
    if (rule.room != room) continue;
    // A rule without an object name fits every door of its room.
    if (!rule.objectName.empty() && rule.objectName != objectName()) continue;
    if (rule.needsPhaseOne && m_conditionPhase != ConditionPhase::One) continue;
    switch (rule.kind) {
      case DoorRuleKind::Tool:
        // Inside the switch, continue belongs to the for loop: an unmet rule passes the touch on
        // to the next row.
        if (!inventory.IsUsingItem(std::string(rule.tool))) continue;
        OpenDoor();
        // False keeps the opening touch from also clearing the room in Find.
        return false;
      case DoorRuleKind::FirstChildActive: {
        const engine::GameObject* child = gameObject()->child(0);
        if (!child || !child->activeInHierarchy()) continue;
        OpenDoor();
        return false;
      }
      case DoorRuleKind::BothGrandchildrenActive:
        if (!FirstChildOfChildActive(0) || !FirstChildOfChildActive(1)) continue;
        OpenDoor();
        return false;
      case DoorRuleKind::Exchange:
        if (!inventory.IsUsingItem(std::string(rule.tool))) continue;
        // The tool goes before its replacement comes, so the swap does not need an extra slot. The
        // phase stays as it was, so the door remains shut.
        inventory.RemoveItem(std::string(rule.tool));
        inventory.AddItem(std::string(rule.gives), true);
        return false;
    }
  }
  return false;
}

void Obj_Door::OpenDoor() {
  if (m_spriteRenderer) m_spriteRenderer->enabled(!m_spriteRenderer->enabled());
  m_conditionPhase = ConditionPhase::None;
  PlaySound(SoundType::one);
  if (UIManager* ui = UIManager::instance()) ui->ShowSystemMessage(opened_message.GetMessage());
  for (size_t i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->child(i);
    // Only the first child with this exact name is activated.
    if (child->name() == "Exit") {
      child->SetActive(true);
      break;
    }
  }
  ReportFound();
}

void Obj_Door::Find() {
  if (!b_exist) return;
  if (CheckCondition_find()) {
    b_exist = false;
    if (GameController* controller = GameController::instance())
      controller->ChangeGameState(GameState::Clear);
    return;
  }
  // A door opened during the check now has phase None and stops here, which spares it the shut
  // sound and text. Phase Two also stays silent.
  if (m_conditionPhase != ConditionPhase::One) return;
  PlaySound(SoundType::two);
  // Rooms on this list drop only the text; clip two has already been played.
  if (DoorIsSilentWhenShut(GameController::curRoom())) return;
  if (UIManager* ui = UIManager::instance()) ui->ShowSystemMessage(closeed_message.GetMessage());
}

}  // namespace zelloran
