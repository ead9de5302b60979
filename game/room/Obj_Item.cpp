// Taking an item object, and the tool rules of the rooms that guard one.
#include "game/room/Obj_Item.h"

#include <algorithm>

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

const ItemToolRule* Obj_Item::ToolRuleInUse() const {
  const int room = GameController::curRoom();
  const Inventory& inventory = Inventory::instance();
  for (const ItemToolRule& rule : ItemToolRules())
    if (rule.room == room && rule.objectName == objectName() &&
        inventory.IsUsingItem(std::string(rule.tool)))
      return &rule;
  return nullptr;
}

bool Obj_Item::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  if (!RoomHasItemToolRules(GameController::curRoom())) {
    m_conditionPhase = ConditionPhase::None;
    return true;
  }
  const ItemToolRule* rule = ToolRuleInUse();
  if (!rule) return false;
  if (rule->consumesTool) Inventory::instance().RemoveItem(std::string(rule->tool));
  return true;
}

int Obj_Item::SlotsFreedByTool() const {
  if (m_conditionPhase == ConditionPhase::None) return 0;
  const ItemToolRule* rule = ToolRuleInUse();
  return rule && rule->consumesTool ? 1 : 0;
}

void Obj_Item::Find() {
  if (!b_exist || b_isHided) return;
  // Every item dropped needs its slot (an object that drops nothing still needs one, as it
  // always has); a tool the taking uses up frees its own. Checked before the tool rule runs,
  // so a tool is never used up for items that would not fit.
  const int needed = std::max<int>(1, static_cast<int>(dropItemNames.size()));
  if (Inventory::instance().GetEmptySlotCount() + SlotsFreedByTool() < needed) {
    Inventory::SayFull();
    return;
  }
  if (!CheckCondition_find()) return;
  b_exist = false;
  for (const std::string& name : dropItemNames) Inventory::instance().AddItem(name, true);
  ShowMessage();
  gameObject()->SetActive(false);
}

}  // namespace zelloran
