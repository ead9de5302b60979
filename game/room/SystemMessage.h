// The message bar: one line of text near the bottom of the screen for 1.5 s after the
// latest message. Not a panel: the back key does not close it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/Message.h"
#include "game/room/RectForAd.h"

namespace zelloran {

class SystemMessage : public engine::Component, public RectForAd {
 public:
  ENGINE_COMPONENT(SystemMessage)

  // The empty-spot texts, read when the bar is created.
  std::vector<Message> empty_messages;
  engine::Text* message_text = nullptr;

  // A random empty-spot text.
  void Show();
  void Show(const std::string& text);
  // Shows the bar and (re)starts its 1.5 s on game time.
  void Active();
  void Close();

  void SetRectForAd() override;
  void Awake() override;

 private:
  static constexpr float kShowSeconds = 1.5f;

  void SetText(const std::string& text);

  InvokeId m_scheduledClose = 0;
};

}  // namespace zelloran
