// An item lying in the room: a touch puts its drop list into the inventory and takes the
// object away. Some need a tool in use first; covering objects hide and show them.
#pragma once

#include <string>
#include <vector>

#include "game/room/Obj.h"
#include "game/room/ObjRules.h"

namespace zelloran {

class Obj_Item : public Obj {
 public:
  ENGINE_COMPONENT(Obj_Item)

  bool b_isHided = false;
  std::vector<std::string> dropItemNames;

  bool isHided() const { return b_isHided; }
  // The object is active exactly while it is not hidden.
  void isHided(bool value);

  // The room's "DropItem" list for this object, in order.
  void LoadData();

  bool CheckCondition_find() override;
  void Find() override;

  void Start() override;

 private:
  // The room's rule for this object whose tool is in use, or nullptr.
  const ItemToolRule* ToolRuleInUse() const;
  // 1 when taking this object uses up the tool in use (and so frees its slot), else 0.
  int SlotsFreedByTool() const;
};

}  // namespace zelloran
