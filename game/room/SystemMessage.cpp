// The message bar's texts, layout and timer.
#include "game/room/SystemMessage.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/XmlManager.h"

namespace zelloran {

// Fills and times the message bar. Awake finds the text, loads the empty-spot messages and places
// the bar; both Show overloads then go through Active, which makes the bar visible and schedules
// Close, before they set the text.
void SystemMessage::Awake() {
  message_text = gameObject()->GetComponentInChildren<engine::Text>(true);
  empty_messages = XmlManager::instance().LoadEmptyMessage();
  SetRectForAd();
}

void SystemMessage::SetRectForAd() {
  engine::GameObject* bar = gameObject()->child(0);
  if (!bar) return;
  bar->localPosition = {0, -490, bar->localPosition.z};
  if (auto* rt = bar->GetComponent<engine::RectTransform>())
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 100);
}

void SystemMessage::Show() {
  Active();
  // Without any empty-spot text there is nothing to pick from; the bar stays blank.
  if (empty_messages.empty()) {
    SetText({});
    return;
  }
  // The result is used directly as an index, so the upper bound must be exclusive: three texts
  // give 0, 1 or 2.
  const int index = engine::Random::Range(0, static_cast<int>(empty_messages.size()));
  SetText(empty_messages[static_cast<size_t>(index)].GetMessage());
}

void SystemMessage::Show(const std::string& text) {
  Active();
  SetText(text);
}

void SystemMessage::Active() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  // Without this the older timer would cut the new message short: shown at 0 s and again at 1 s,
  // the bar would close at 1.5 s instead of 2.5 s.
  if (m_scheduledClose != 0) CancelInvoke(m_scheduledClose);
  m_scheduledClose = Invoke([this] { Close(); }, kShowSeconds);
}

void SystemMessage::Close() { gameObject()->SetActive(false); }

void SystemMessage::SetText(const std::string& text) {
  if (message_text) message_text->text(text);
}

}  // namespace zelloran
