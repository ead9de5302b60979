// The inventory's automation answers.
#include "game/items/ItemProbes.h"

#include "game/items/Inventory.h"

namespace zelloran {

std::string InventoryProbe() {
  const Inventory& inventory = Inventory::instance();
  std::string names;
  // Stops at the first empty slot, so the answer covers only the unbroken run of items from slot
  // 0.
  for (int i = 0; i < Inventory::MAX_SLOT_COUNT && !inventory.CheckEmptySlot(i); ++i) {
    if (i > 0) names += ',';
    names += inventory.GetItemName(i);
  }
  return names;
}

std::string UsingItemProbe() {
  const Item item = Inventory::instance().GetCurrentUsingItem();
  // Being in use is judged by the record's type, not by its name.
  return item.IsEmpty() ? std::string{} : item.name;
}

}  // namespace zelloran
