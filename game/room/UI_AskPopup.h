// The yes/no question popup: asks before a costly or final action, with two buttons whose
// actions the asker hands over each time it shows the popup.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/AskPopupType.h"
#include "game/room/UI.h"

namespace zelloran {

class UI_AskPopup : public UI {
 public:
  ENGINE_COMPONENT(UI_AskPopup)

  // The action of one button: a list of callbacks without arguments, called in the
  // order they were added. Assigning a single callback replaces the whole list.
  class ButtonHandler {
   public:
    using Callback = std::function<void()>;
    using Id = int;

    ButtonHandler() = default;
    ButtonHandler(Callback callback);  // NOLINT: a callback stands for a one-entry list

    Id Add(Callback callback);
    void Remove(Id id);
    bool empty() const { return m_callbacks.empty(); }
    // Runs over a copy: a callback may show the popup again and replace this list.
    void operator()() const;

   private:
    struct Entry {
      Id id;
      Callback callback;
    };
    std::vector<Entry> m_callbacks;
    Id m_nextId = 1;
  };

  UI_AskPopup();

  engine::Text* ask_text = nullptr;
  // The labels of the first and second button.
  std::vector<engine::Text*> button_texts{nullptr, nullptr};
  ButtonHandler firstButtonHandler;
  ButtonHandler secondButtonHandler;

  // Sets the texts of `type`, shows the popup and keeps the two actions (either may be
  // empty) until the next Show.
  void Show(AskPopupType type, std::function<void()> firstButtonHandler,
            std::function<void()> secondButtonHandler);
  void SetAskText(AskPopupType type);
  // Bound to the buttons (also as the messages of the same names). The popup closes and the
  // action runs once, even when the popup is still popping in; a second answer does nothing.
  void ClickFirstButton();
  void ClickSecondButton();

 private:
  void Answer(ButtonHandler& chosen);
};

}  // namespace zelloran
