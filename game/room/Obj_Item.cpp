// Taking an item object, and the tool rules of the rooms that guard one.
#include "game/room/Obj_Item.h"

#include "game/core/GameController.h"
#include "game/core/XmlManager.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/room/ObjRules.h"

namespace zelloran {

// Hands over an item's drop list on a touch, once its tool condition holds and the inventory has a
// free slot. Start splits the list from the room data into names, and Find adds them in order
// before switching the object off.
void Obj_Item::Start() { LoadData(); }

void Obj_Item::isHided(bool value) {
  b_isHided = value;
  gameObject()->SetActive(!value);
}

void Obj_Item::LoadData() {
  const std::optional<std::string> drops =
      XmlManager::instance().LoadObjectData("Obj_Item", objectName(), "DropItem");
  dropItemNames = drops ? SplitItemNames(*drops) : std::vector<std::string>{};
}

bool Obj_Item::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  const int room = GameController::curRoom();
  // In a room without tool rules the phase drops to None for good, so later checks pass on the
  // first line.
  if (!RoomHasItemToolRules(room)) {
    m_conditionPhase = ConditionPhase::None;
    return true;
  }
  Inventory& inventory = Inventory::instance();
  for (const ItemToolRule& rule : ItemToolRules()) {
    if (rule.room != room || rule.objectName != objectName()) continue;
    const std::string tool(rule.tool);
    // An object may have several rows, each naming a different tool; the first one in use decides.
    if (!inventory.IsUsingItem(tool)) continue;
    if (rule.consumesTool) inventory.RemoveItem(tool);
    return true;
  }
  return false;
}

void Obj_Item::Find() {
  // The condition runs before the free-slot check: a consumed tool frees its slot.
  if (!b_exist || b_isHided || !CheckCondition_find() ||
      !Inventory::instance().CheckExistEmptySlot())
    return;
  // Covering objects test this flag, so clearing it keeps them from showing a taken item again.
  b_exist = false;
  for (const std::string& name : dropItemNames) Inventory::instance().AddItem(name, true);
  ShowMessage();
  gameObject()->SetActive(false);
}

}  // namespace zelloran
