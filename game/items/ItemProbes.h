// Answers about the inventory for automation scripts.
#pragma once

#include <string>

namespace zelloran {

// The names of the held items in slot order, comma-separated; "" when nothing is held.
std::string InventoryProbe();
// The name of the item in use; "" when none.
std::string UsingItemProbe();

}  // namespace zelloran
