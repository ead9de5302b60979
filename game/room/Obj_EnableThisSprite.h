// A room object that shows and hides its own sprite when a touch meets the room's rule: a
// door that swings open, a lid, a wall that breaks. The covered items flip with it.
#pragma once

#include "game/room/Obj_ExistHidedItem.h"

namespace zelloran {

class Obj_EnableThisSprite : public Obj_ExistHidedItem {
 public:
  ENGINE_COMPONENT(Obj_EnableThisSprite)

  bool CheckCondition_find() override;
  void Find() override;
  void PlayEffectSound() override;
};

}  // namespace zelloran
