// The bookcase that takes the diary: the diary opens it and brings out its second child;
// afterwards it opens and closes like any sprite-and-child object.
#pragma once

#include "game/room/Obj_ActiveChild.h"

namespace zelloran {

class Obj_Bookcase_Cabinet : public Obj_ActiveChild {
 public:
  ENGINE_COMPONENT(Obj_Bookcase_Cabinet)

  bool CheckCondition_find() override;
  void PlayEffectSound() override;
};

}  // namespace zelloran
