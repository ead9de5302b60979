// A text written into the scene in all ten display languages, for words that belong to one
// room's layout rather than to a table (hint pages, signs on a panel). It fills the Text of
// its object in the current language each time the object is shown, so a language switch
// reaches it the next time its panel opens.
#pragma once

#include "engine/core/Object.h"
#include "game/core/Message.h"

namespace engine {
class Text;
}

namespace zelloran {

class LocalizedText : public engine::Component {
 public:
  ENGINE_COMPONENT(LocalizedText)

  Message message;

  void OnEnable() override { Refresh(); }
  // Writes the current language's text into the object's Text, if it has one.
  void Refresh();
};

}  // namespace zelloran
