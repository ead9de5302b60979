// The stand-in panel: its label and its close message.
#include "game/screens/UI_Placeholder.h"

#include "engine/ui/Text.h"

namespace zelloran {

void UI_Placeholder::Awake() {
  UI::Awake();
  // A label given in the scene names the stand-in; without one the panel's own text (a
  // table text in the player's language) stands.
  if (label.empty()) return;
  if (engine::Text* text = gameObject()->GetComponentInChildren<engine::Text>(true))
    text->text(label);
}

}  // namespace zelloran
