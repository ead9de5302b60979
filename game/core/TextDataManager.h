// The general texts: loading tips, room titles and the question popups' texts, read once
// on first use. Texts follow the display language at the moment they are asked for.
#pragma once

#include <array>
#include <map>
#include <string>

#include "game/core/AskPopupMessage.h"
#include "game/core/AskPopupType.h"
#include "game/core/Message.h"
#include "game/core/RoomId.h"

namespace zelloran {

class TextDataManager {
 public:
  static TextDataManager& instance();
  // Drops the texts, so the next instance() reads them again from the current store. The
  // store calls it when it is replaced, so the texts always come from the tables in use.
  static void ResetInstance();

  // One of the ordinary tips (0 to 13), chosen uniformly at random; never the special one.
  std::string GetTipMessage() const;
  // The last tip, shown on the way into and out of room 8.
  std::string GetSpecialTipMessage() const;
  // roomNumber 1 to 13; the empty text for any other number.
  std::string GetSceneTitleMessage(int roomNumber) const;
  // A record of empty texts for a type that has none.
  AskPopupMessage GetAskPopupMessage(AskPopupType type) const;
  // A word of the screens around the rooms (the "FrontEnd" section), by its key; empty
  // texts, and one log line, for a key the table does not have.
  const Message& GetFrontEndMessage(const std::string& key) const;

 private:
  TextDataManager();

  std::array<Message, 15> tip_massages;
  std::array<Message, RoomId::kCount> sceneTitle_messages;
  std::map<AskPopupType, AskPopupMessage> askPopup_dictionary;
  mutable std::map<std::string, Message, std::less<>> frontEnd_messages;
};

}  // namespace zelloran
