// Toggling the own sprite, and the room rules of the objects that do.
#include "game/room/Obj_EnableThisSprite.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/room/ObjStatefulRules.h"

namespace zelloran {

// Toggles an object's own sprite on an accepted touch and flips the covered items along with it.
// Phase None passes at once, other phases go through the room's rule table. Message and sound
// follow even a refused touch, and the sound rules see the sprite as it is after the toggle.
bool Obj_EnableThisSprite::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  return ApplyStatefulRules(EnableThisSpriteRules(), GameController::curRoom(),
                            {*this, gameObject()->child(0), gameObject()->child(1)});
}

void Obj_EnableThisSprite::Find() {
  if (!b_exist) return;
  if (CheckCondition_find()) {
    b_exist = b_repeatableFind;
    if (m_spriteRenderer) m_spriteRenderer->enabled(!m_spriteRenderer->enabled());
    if (!b_exist && m_collider2D) m_collider2D->enabled(false);
    // The items flip by their own state, not the sprite's: if one of three is showing, all those
    // not yet taken are hidden.
    if (ExistHidedItem()) ShowHidedItem(!IsShowingHidedItem());
    ReportFound();
  }
  ShowMessage();
  PlayEffectSound();
}

void Obj_EnableThisSprite::PlayEffectSound() {
  if (!obj_sound) {
    Obj::PlayEffectSound();
    return;
  }
  PlayStatefulSound(EnableThisSpriteSounds(), GameController::curRoom(), *this);
}

}  // namespace zelloran
