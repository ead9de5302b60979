// A room object whose open look is its first child: a touch that meets the room's rule
// swaps the object's own sprite for the child (and back), showing the covered items with
// the open look.
#pragma once

#include "game/room/Obj_ExistHidedItem.h"

namespace zelloran {

class Obj_ActiveChild : public Obj_ExistHidedItem {
 public:
  ENGINE_COMPONENT(Obj_ActiveChild)

  engine::GameObject* child_object = nullptr;

  void Awake() override;
  bool CheckCondition_find() override;
  void Find() override;
  void PlayEffectSound() override;
};

}  // namespace zelloran
