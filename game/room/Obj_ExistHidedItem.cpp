// Showing and hiding the items a room object covers.
#include "game/room/Obj_ExistHidedItem.h"

#include <algorithm>

#include "game/room/Obj_Item.h"

namespace zelloran {

// Answers for a covering object whether items remain and whether one is visible, and shows or
// hides the remaining ones together. Null entries are skipped, and an empty list gives false to
// both questions.
bool Obj_ExistHidedItem::ExistHidedItem() const {
  return std::any_of(hided_Obj_Items.begin(), hided_Obj_Items.end(),
                     [](const Obj_Item* item) { return item && item->b_exist; });
}

bool Obj_ExistHidedItem::IsShowingHidedItem() const {
  return std::any_of(hided_Obj_Items.begin(), hided_Obj_Items.end(), [](const Obj_Item* item) {
    return item && item->gameObject()->activeInHierarchy() && !item->isHided();
  });
}

void Obj_ExistHidedItem::ShowHidedItem(bool b_show) {
  for (Obj_Item* item : hided_Obj_Items)
    if (item && item->b_exist) item->isHided(!b_show);
}

}  // namespace zelloran
