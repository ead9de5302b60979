// A room object's own words: the message bar text it shows when touched, how often, and
// the room's text for it in ten languages.
#pragma once

#include "engine/core/Object.h"
#include "game/core/Message.h"
#include "game/room/Obj.h"

namespace zelloran {

class Obj_Message : public engine::Component {
 public:
  ENGINE_COMPONENT(Obj_Message)

  bool b_canShow = true;
  // False: the object speaks at most once.
  bool b_canRepeat = true;
  MessageType messageType = MessageType::None;
  Message message;

  // Uses up the one chance of an object that cannot repeat, even while it says nothing.
  void Show();
  // OnlyOne grants exactly one more showing of the own message.
  void ChangeMessageType(MessageType type);
  // The room's text under this scene object's name; empty when the room has none.
  void LoadData();

  void Start() override;
};

}  // namespace zelloran
