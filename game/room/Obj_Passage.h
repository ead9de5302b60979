// An arrow or doorway to the neighbouring camera point. A locked one opens once what
// guards it (its first child) has been switched on.
#pragma once

#include "game/room/Obj.h"

namespace zelloran {

class Obj_Passage : public Obj {
 public:
  ENGINE_COMPONENT(Obj_Passage)

  MoveDirection moveDirection = MoveDirection::Next;

  bool CheckCondition_find() override;
  // Moves the camera, then message and sound.
  void Find() override;
  // Clip one.
  void PlayEffectSound() override;

  void OnEnable() override;
  void Start() override;

 private:
  // In the rooms whose passages speak when they appear: the message once, then silence.
  void SpeakOnShow();

  bool m_started = false;
};

}  // namespace zelloran
