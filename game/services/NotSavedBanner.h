// A line on screen while the player's progress is not being saved (playing without saving,
// or the last write of a save failed): shown when its screen opens in that case.
#pragma once

#include "engine/core/Object.h"

namespace zelloran {

class NotSavedBanner : public engine::Component {
 public:
  ENGINE_COMPONENT(NotSavedBanner)

  void Awake() override;
};

}  // namespace zelloran
