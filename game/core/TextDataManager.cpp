// Filling the general texts from TextData and choosing the loading tip.
#include "game/core/TextDataManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/XmlManager.h"

namespace zelloran {

namespace {
// Holds the general texts in one object that is built on first use and dropped when the save store
// is replaced. Tips, room titles and popup texts are read from the store in the constructor;
// front-end words are fetched one at a time when first asked for and then kept. Dropping the
// object also ends the references that GetFrontEndMessage gave out.
std::unique_ptr<TextDataManager>& Slot() {
  static std::unique_ptr<TextDataManager> manager;
  return manager;
}
}  // namespace

TextDataManager& TextDataManager::instance() {
  std::unique_ptr<TextDataManager>& slot = Slot();
  if (!slot) slot.reset(new TextDataManager());
  return *slot;
}

void TextDataManager::ResetInstance() { Slot().reset(); }

TextDataManager::TextDataManager() {
  const XmlManager& store = XmlManager::instance();
  for (size_t i = 0; i < tip_massages.size(); ++i)
    tip_massages[i] = store.LoadTextData("Tip", static_cast<int>(i));
  for (size_t i = 0; i < sceneTitle_messages.size(); ++i)
    sceneTitle_messages[i] = store.LoadTextData("SceneTitle", static_cast<int>(i));
  for (int i = 0; i < kAskPopupTypeCount; ++i) {
    askPopup_dictionary[static_cast<AskPopupType>(i)] = {
        store.LoadTextData("AskPopup", i),
        store.LoadTextData("AskPopupBtn/FirstBtn", i),
        store.LoadTextData("AskPopupBtn/SecondBtn", i),
    };
  }
}

// A missing key is kept too, as empty texts, so its warning is logged once and not on every call.
// Adding to a std::map leaves earlier entries in place, so references already returned stay valid.
const Message& TextDataManager::GetFrontEndMessage(const std::string& key) const {
  if (auto it = frontEnd_messages.find(key); it != frontEnd_messages.end()) return it->second;
  Message m = XmlManager::instance().LoadTextDataByName("FrontEnd", key);
  if (m.english.empty()) engine::Log::warn("no front-end text \"{}\" in the text table", key);
  return frontEnd_messages.emplace(key, std::move(m)).first->second;
}

std::string TextDataManager::GetTipMessage() const {
  // The engine's generator, so that seeded runs show the same tips.
  const int last = static_cast<int>(tip_massages.size()) - 1;  // the special tip is not drawn
  return tip_massages[static_cast<size_t>(engine::Random::Range(0, last))].GetMessage();
}

std::string TextDataManager::GetSpecialTipMessage() const {
  return tip_massages.back().GetMessage();
}

std::string TextDataManager::GetSceneTitleMessage(int roomNumber) const {
  // The check must come before the subtraction, since room 0 would give index -1, which wraps to a
  // huge size_t; room 7 reads index 6.
  if (!RoomId(roomNumber).valid()) return {};
  return sceneTitle_messages[static_cast<size_t>(roomNumber - RoomId::kFirst)].GetMessage();
}

AskPopupMessage TextDataManager::GetAskPopupMessage(AskPopupType type) const {
  auto it = askPopup_dictionary.find(type);
  return it != askPopup_dictionary.end() ? it->second : AskPopupMessage{};
}

}  // namespace zelloran
