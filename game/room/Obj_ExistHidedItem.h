// The base of the room objects that cover items: a drawer, a box, a safe. The covered
// item objects are shown and hidden with the object's open look.
#pragma once

#include <vector>

#include "game/room/Obj.h"

namespace zelloran {

class Obj_Item;

class Obj_ExistHidedItem : public Obj {
 public:
  // Whether the object keeps working after its first success.
  bool b_repeatableFind = false;
  std::vector<Obj_Item*> hided_Obj_Items;

  // At least one covered item is still to be taken.
  bool ExistHidedItem() const;
  // At least one covered item is active in the scene and not hidden.
  bool IsShowingHidedItem() const;
  // Items already taken stay gone.
  void ShowHidedItem(bool b_show);
};

}  // namespace zelloran
