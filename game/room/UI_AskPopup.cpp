// The question popup's texts, buttons and actions.
#include "game/room/UI_AskPopup.h"

#include <algorithm>

#include "game/core/TextDataManager.h"

namespace zelloran {

// Fills the question popup for one AskPopupType, keeps a callback list per button and runs the
// list of the button pressed. Show sets the texts, the visibility and both lists. A click, direct
// or by message, goes through Answer, which empties both lists before it runs the chosen one.
UI_AskPopup::ButtonHandler::ButtonHandler(Callback callback) {
  if (callback) Add(std::move(callback));
}

UI_AskPopup::ButtonHandler::Id UI_AskPopup::ButtonHandler::Add(Callback callback) {
  // An empty callback still uses up a number, so its id matches no entry and Remove with it does
  // nothing. Numbering restarts at 1 in a newly assigned handler, so ids do not outlive the list
  // they came from.
  const Id id = m_nextId++;
  if (callback) m_callbacks.push_back({id, std::move(callback)});
  return id;
}

void UI_AskPopup::ButtonHandler::Remove(Id id) {
  auto it = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                         [id](const Entry& e) { return e.id == id; });
  if (it != m_callbacks.end()) m_callbacks.erase(it);
}

void UI_AskPopup::ButtonHandler::operator()() const {
  const std::vector<Entry> callbacks = m_callbacks;
  for (const Entry& e : callbacks) e.callback();
}

UI_AskPopup::UI_AskPopup() {
  RegisterMessage("ClickFirstButton", [this] { ClickFirstButton(); });
  RegisterMessage("ClickSecondButton", [this] { ClickSecondButton(); });
}

void UI_AskPopup::Show(AskPopupType type, std::function<void()> first,
                       std::function<void()> second) {
  SetAskText(type);
  gameObject()->SetActive(true);
  firstButtonHandler = ButtonHandler(std::move(first));
  secondButtonHandler = ButtonHandler(std::move(second));
}

void UI_AskPopup::SetAskText(AskPopupType type) {
  const AskPopupMessage texts = TextDataManager::instance().GetAskPopupMessage(type);
  if (ask_text) ask_text->text(texts.message.GetMessage());
  const Message* labels[] = {&texts.firstBtn_message, &texts.secondBtn_message};
  for (size_t i = 0; i < button_texts.size() && i < 2; ++i)
    if (button_texts[i]) button_texts[i]->text(labels[i]->GetMessage());
}

void UI_AskPopup::ClickFirstButton() { Answer(firstButtonHandler); }

void UI_AskPopup::ClickSecondButton() { Answer(secondButtonHandler); }

void UI_AskPopup::Answer(ButtonHandler& chosen) {
  // An answer is given once: the popup goes at once, even while it still pops in, and its
  // actions are dropped before the chosen one runs (which may ask a new question).
  ButtonHandler action = std::move(chosen);
  firstButtonHandler = ButtonHandler();
  secondButtonHandler = ButtonHandler();
  // Bypasses Close, which refuses during the pop-in; OnDisable still restores the body's scale and
  // unlists the panel. A repeated click finds the popup inactive and makes no sound.
  if (gameObject()->activeSelf()) {
    gameObject()->SetActive(false);
    PlayEffectSound();
  }
  action();
}

}  // namespace zelloran
