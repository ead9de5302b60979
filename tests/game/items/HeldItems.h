// The inventory set up as a player would leave it, without the inventory screen: items
// held, and one of them put in use as the screen's Use button does.
#pragma once

#include <string>
#include <vector>

#include "game/items/Inventory.h"

namespace zelloran::testing {

// Selects the held item `name` alone and puts it in use; the selection stays on it.
inline void UseHeldItem(const std::string& name) {
  Inventory& inventory = Inventory::instance();
  inventory.AllUnselectItem();
  inventory.SelectItem(inventory.GetIndexByName(name));
  inventory.UseItem();
}

// Adds `names` in order without the acquire effect; when `use` is given it is then the item
// in use, with nothing left selected.
inline void HoldItems(const std::vector<std::string>& names, const char* use = nullptr) {
  Inventory& inventory = Inventory::instance();
  for (const std::string& name : names) inventory.AddItem(name, false);
  if (!use) return;
  UseHeldItem(use);
  inventory.AllUnselectItem();
}

}  // namespace zelloran::testing
