// The button that opens the more-games screen. Without a list address there is nothing
// to show, so the button hides itself.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace zelloran::moregame {

class MoreGameButton : public engine::Component {
 public:
  ENGINE_COMPONENT(MoreGameButton)

  std::string scene = "MoreGame";

  void Awake() override;
  void OnClick();
  // Whether the settings name a list to show.
  static bool HasList();
};

}  // namespace zelloran::moregame
