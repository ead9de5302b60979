// Fills the object's Text from its ten-language message.
#include "game/core/LocalizedText.h"

#include "engine/ui/Text.h"

namespace zelloran {

void LocalizedText::Refresh() {
  if (engine::Text* text = gameObject()->GetComponent<engine::Text>())
    text->text(message.GetMessage());
}

}  // namespace zelloran
