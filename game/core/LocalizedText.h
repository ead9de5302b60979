// Texts that follow the display language on their own. LocalizedText carries its ten
// languages in the scene, for words that belong to one room's layout (hint pages, signs
// on a panel); TableText names a word of the text table's "FrontEnd" section, for the
// screens around the rooms. Both fill the Text of their object each time the object is
// shown and again whenever the player switches the language while they are on screen.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/Message.h"

namespace engine {
class Text;
}

namespace zelloran {

class LanguageFollower : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  // Writes the current language's text into the object's Text, if it has one.
  void Refresh();

 protected:
  virtual std::string CurrentText() const = 0;
  // False for a follower that was given nothing, which leaves its Text as it is.
  virtual bool HasText() const { return true; }

 private:
  int m_listener = 0;
};

class LocalizedText : public LanguageFollower {
 public:
  ENGINE_COMPONENT(LocalizedText)

  Message message;

 protected:
  std::string CurrentText() const override { return message.GetMessage(); }
};

class TableText : public LanguageFollower {
 public:
  ENGINE_COMPONENT(TableText)

  std::string key;

 protected:
  std::string CurrentText() const override;
  bool HasText() const override { return !key.empty(); }
};

}  // namespace zelloran
