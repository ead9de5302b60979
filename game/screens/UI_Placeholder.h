// A stand-in for a panel the game does not have yet (inventory, hints, pause menu,
// tutorial, the end panel). It is a real panel: it pops in, joins the list of shown
// panels, closes with the back key or its close button, and says in its label what it
// stands for. It does nothing else.
#pragma once

#include <string>

#include "game/room/UI.h"

namespace zelloran {

class UI_Placeholder : public UI {
 public:
  ENGINE_COMPONENT(UI_Placeholder)

  // Shown in the first text below the panel's body, such as "Inventory — coming soon".
  std::string label;

  void Awake() override;
};

}  // namespace zelloran
