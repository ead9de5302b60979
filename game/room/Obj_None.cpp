// The plain room object.
#include "game/room/Obj_None.h"

#include "engine/core/Log.h"

namespace zelloran {

bool Obj_None::CheckCondition_find() {
  engine::Log::error("Obj_None \"{}\" has no condition to check", objectName());
  return false;
}

}  // namespace zelloran
