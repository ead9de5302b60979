// Showing a room object's message and loading its text.
#include "game/room/Obj_Message.h"

#include "game/core/MessageDataBase.h"
#include "game/core/UIManager.h"

namespace zelloran {

// Loads an object's text at start and sends it to the message bar on request. Show spends the
// chance first and then chooses by type: Special and OnlyOne pass the loaded text, Default calls
// the bar without one.
void Obj_Message::Start() { LoadData(); }

void Obj_Message::Show() {
  if (!b_canShow) return;
  b_canShow = b_canRepeat;
  UIManager* ui = UIManager::instance();
  if (!ui) return;
  switch (messageType) {
    case MessageType::Special:
    case MessageType::OnlyOne:
      ui->ShowSystemMessage(message.GetMessage());
      break;
    case MessageType::Default:
      ui->ShowSystemMessage();
      break;
    case MessageType::None:
      break;
  }
}

void Obj_Message::ChangeMessageType(MessageType type) {
  messageType = type;
  if (type == MessageType::OnlyOne) {
    // Renews a chance that may already be spent; with repeating off, the next Show uses it up
    // again.
    b_canShow = true;
    b_canRepeat = false;
  }
}

void Obj_Message::LoadData() {
  const std::string& name = gameObject()->name();
  message = MessageDataBase::IsExistMessage(name) ? MessageDataBase::GetMessage(name) : Message{};
}

}  // namespace zelloran
