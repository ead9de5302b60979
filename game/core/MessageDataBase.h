// The messages of the current room's objects, by scene object name. Filled when a room
// starts and emptied when it is left.
#pragma once

#include <map>
#include <string>

#include "game/core/Message.h"

namespace zelloran {

class MessageDataBase {
 public:
  MessageDataBase() = delete;

  static void LoadData();
  static bool IsExistMessage(const std::string& objName);
  // Callers ask IsExistMessage first; an unknown name gives a message of empty texts.
  static const Message& GetMessage(const std::string& objName);
  static void Clear();

 private:
  static inline std::map<std::string, Message> message_dic;
};

}  // namespace zelloran
