// A balance that takes the 7 and the 10 bottle: it tips to the side of the first bottle put
// on it and levels once the other one joins it.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "game/room/Obj_ExistHidedItem.h"

namespace zelloran {

class Obj_Scale : public Obj_ExistHidedItem {
 public:
  ENGINE_COMPONENT(Obj_Scale)

  // 0 level, 1 tipped by the 7 bottle, 2 tipped by the 10 bottle.
  std::vector<const engine::Sprite*> scale_sprites;
  std::vector<engine::GameObject*> scale_left_down_bottle7_objs;
  std::vector<engine::GameObject*> scale_right_down_bottle10_objs;
  engine::GameObject* scale_none_bottles_obj = nullptr;

  bool CheckCondition_find() override;
  void Find() override;
  void PlayEffectSound() override;

 private:
  // Takes the bottle in use off the inventory; true when one was in use.
  bool PutBottle(const char* bottle, size_t tippedSprite,
                 const std::vector<engine::GameObject*>& tippedObjs);
  void SetSprite(size_t index);
};

}  // namespace zelloran
