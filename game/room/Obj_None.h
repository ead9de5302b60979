// A room object with nothing to find: every touch gives its message and the touch sound.
#pragma once

#include "game/room/Obj.h"

namespace zelloran {

class Obj_None : public Obj {
 public:
  ENGINE_COMPONENT(Obj_None)

  // Never asked by the touch protocol; a caller that asks anyway is a mistake, which is
  // logged and answered false.
  bool CheckCondition_find() override;
};

}  // namespace zelloran
