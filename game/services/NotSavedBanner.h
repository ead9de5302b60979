// A line on screen while the player plays without saving (the data folder could not be
// written): shown when its screen opens in that case, hidden otherwise.
#pragma once

#include "engine/core/Object.h"

namespace zelloran {

class NotSavedBanner : public engine::Component {
 public:
  ENGINE_COMPONENT(NotSavedBanner)

  void Awake() override;
};

}  // namespace zelloran
