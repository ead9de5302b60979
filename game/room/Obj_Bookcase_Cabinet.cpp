// The diary bookcase's own rule and sound; they hold in whichever room it stands.
#include "game/room/Obj_Bookcase_Cabinet.h"

#include "game/core/GameController.h"
#include "game/room/ObjStatefulRules.h"

namespace zelloran {

bool Obj_Bookcase_Cabinet::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  return ApplyStatefulRules(BookcaseCabinetRules(), GameController::curRoom(),
                            {*this, child_object, gameObject()->child(1)});
}

void Obj_Bookcase_Cabinet::PlayEffectSound() {
  PlayStatefulSound(BookcaseCabinetSounds(), GameController::curRoom(), *this);
}

}  // namespace zelloran
