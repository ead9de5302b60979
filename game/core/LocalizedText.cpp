// Filling a Text in the current language, and following the language switch.
#include "game/core/LocalizedText.h"

#include "engine/ui/Text.h"
#include "game/core/TextDataManager.h"
#include "game/core/UserData.h"

namespace zelloran {

// Fills a Text when its object is enabled and listens for language switches until it is disabled;
// subclasses supply the words.
void LanguageFollower::OnEnable() {
  Refresh();
  if (m_listener == 0) m_listener = UserData::AddLanguageHandler([this] { Refresh(); });
}

void LanguageFollower::OnDisable() {
  // OnDestroy also comes here, and the zero id makes that second pass do nothing. The handler
  // captures this, so it must not outlive the component.
  if (m_listener != 0) UserData::RemoveLanguageHandler(m_listener);
  m_listener = 0;
}

void LanguageFollower::Refresh() {
  if (!HasText()) return;
  if (engine::Text* text = gameObject()->GetComponent<engine::Text>()) text->text(CurrentText());
}

std::string TableText::CurrentText() const {
  return TextDataManager::instance().GetFrontEndMessage(key).GetMessage();
}

}  // namespace zelloran
