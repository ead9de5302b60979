// The balance's bottle rules and its level look.
#include "game/room/Obj_Scale.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Inventory.h"

namespace zelloran {
namespace {

// Runs a balance that takes two bottles, one per tap, in either order. Find calls
// CheckCondition_find, which offers each bottle to PutBottle; that spends the one in use and
// lowers m_conditionPhase. From Two, the first bottle gives One and tips the balance, and the
// second gives None and levels it, after which Find clears b_exist and ends the interaction.
void SetAll(const std::vector<engine::GameObject*>& objs, bool on) {
  for (engine::GameObject* o : objs)
    if (o) o->SetActive(on);
}

// None stays None, so the cast below never goes under the lowest phase.
ConditionPhase Lowered(ConditionPhase phase) {
  return phase == ConditionPhase::None ? phase
                                       : static_cast<ConditionPhase>(static_cast<int>(phase) - 1);
}

}  // namespace

void Obj_Scale::SetSprite(size_t index) {
  // A short sprite list in the scene data leaves the look as it is.
  if (m_spriteRenderer && index < scale_sprites.size())
    m_spriteRenderer->sprite = scale_sprites[index];
}

bool Obj_Scale::PutBottle(const char* bottle, size_t tippedSprite,
                          const std::vector<engine::GameObject*>& tippedObjs) {
  Inventory& inventory = Inventory::instance();
  if (!inventory.IsUsingItem(bottle)) return false;
  inventory.RemoveItem(bottle);
  m_conditionPhase = Lowered(m_conditionPhase);
  // Only the bottle that leaves One tips the balance; the one that brings None is left to
  // CheckCondition_find, which levels it.
  if (m_conditionPhase == ConditionPhase::One) {
    SetSprite(tippedSprite);
    SetAll(tippedObjs, true);
    PlaySound(SoundType::one);
  }
  return true;
}

bool Obj_Scale::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  if (objectName() != "Scale") return false;
  // The 10 bottle is tried only when the 7 bottle was not in use, so one tap lowers the phase by
  // one at most.
  if (!PutBottle("item_7Cup_06", 1, scale_left_down_bottle7_objs))
    PutBottle("item_10Cup_06", 2, scale_right_down_bottle10_objs);
  if (m_conditionPhase != ConditionPhase::None) return false;
  SetSprite(0);
  // Both sides are cleared because the order of the bottles is not recorded.
  SetAll(scale_left_down_bottle7_objs, false);
  SetAll(scale_right_down_bottle10_objs, false);
  if (scale_none_bottles_obj) scale_none_bottles_obj->SetActive(true);
  return true;
}

void Obj_Scale::Find() {
  if (!b_exist) return;
  if (CheckCondition_find()) {
    b_exist = false;
    if (engine::GameObject* child = gameObject()->child(0)) child->SetActive(true);
    if (m_collider2D) m_collider2D->enabled(false);
    if (ExistHidedItem()) ShowHidedItem(!IsShowingHidedItem());
  }
  // Reached by the levelling tap too, so PlayEffectSound sees None there and plays the second
  // clip.
  ShowMessage();
  PlayEffectSound();
}

void Obj_Scale::PlayEffectSound() {
  if (objectName() == "Scale" && m_conditionPhase == ConditionPhase::None)
    PlaySound(SoundType::two);
}

}  // namespace zelloran
