// The room's exit: a door that its room's rule (or another object's "OpenDoor") opens, and
// whose next touch clears the room.
#pragma once

#include "game/core/Message.h"
#include "game/room/Obj_EnableThisSprite.h"

namespace zelloran {

class Obj_Door : public Obj_EnableThisSprite {
 public:
  ENGINE_COMPONENT(Obj_Door)

  Message closeed_message;
  Message opened_message;

  Obj_Door();

  void Awake() override;
  bool CheckCondition_find() override;
  void Find() override;

  void OpenDoor();
  void LoadData();

 private:
  bool FirstChildOfChildActive(size_t index) const;
};

}  // namespace zelloran
