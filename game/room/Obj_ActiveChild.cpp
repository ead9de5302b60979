// Swapping sprite and child, and the room rules of the objects that do.
#include "game/room/Obj_ActiveChild.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/room/ObjStatefulRules.h"
#include "game/room/Obj_Sound.h"

namespace zelloran {

// Flips an object between its own sprite and its first child when a touch is accepted. Awake
// caches the child that Find later switches. Find asks CheckCondition_find, changes the look, then
// gives message and sound, steps that a refused touch reaches too.
void Obj_ActiveChild::Awake() {
  Obj_ExistHidedItem::Awake();
  child_object = gameObject()->child(0);
}

bool Obj_ActiveChild::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  return ApplyStatefulRules(ActiveChildRules(), GameController::curRoom(),
                            {*this, child_object, gameObject()->child(1)});
}

void Obj_ActiveChild::Find() {
  if (!b_exist) return;
  if (CheckCondition_find()) {
    b_exist = b_repeatableFind;
    // Read before either side changes: a shown sprite activates the child and hides itself, a
    // hidden one does the reverse. Without a renderer the value is false, so the child is switched
    // off.
    const bool shown = m_spriteRenderer && m_spriteRenderer->enabled();
    if (child_object) child_object->SetActive(shown);
    if (m_spriteRenderer) m_spriteRenderer->enabled(!shown);
    if (!b_exist && m_collider2D) m_collider2D->enabled(false);
    if (ExistHidedItem()) ShowHidedItem(child_object && child_object->activeSelf());
    ReportFound();
  }
  ShowMessage();
  PlayEffectSound();
}

void Obj_ActiveChild::PlayEffectSound() {
  if (!obj_sound) {
    Obj::PlayEffectSound();
    return;
  }
  PlayStatefulSound(ActiveChildSounds(), GameController::curRoom(), *this);
}

}  // namespace zelloran
