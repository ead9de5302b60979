// Filling the object-message table from the current room's part of ObjectData.
#include "game/core/MessageDataBase.h"

#include "game/core/XmlManager.h"

namespace zelloran {

void MessageDataBase::LoadData() {
  const XmlManager& store = XmlManager::instance();
  const int count = store.GetObjectMessageDataCount();
  for (int i = 0; i < count; ++i) {
    Message m;
    for (int l = 0; l < kLanguageCount; ++l) {
      const auto language = static_cast<Language>(l);
      m.Set(language, store.LoadObjectMessageDataByIndex(i, std::string(LanguageName(language))));
    }
    // Replaces an entry of the same name: a room left without its exit step (a restart
    // into another room) must not keep speaking with the old room's texts.
    message_dic.insert_or_assign(store.LoadObjectMessageNameByIndex(i), std::move(m));
  }
}

bool MessageDataBase::IsExistMessage(const std::string& objName) {
  return message_dic.count(objName) != 0;
}

const Message& MessageDataBase::GetMessage(const std::string& objName) {
  static const Message kNone;
  auto it = message_dic.find(objName);
  return it != message_dic.end() ? it->second : kNone;
}

void MessageDataBase::Clear() { message_dic.clear(); }

}  // namespace zelloran
