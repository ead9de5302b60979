// The panel base: creation layout, the pop-in on unscaled time, and the list of shown
// panels kept in step with the panel's visibility.
#include "game/room/UI.h"

#include "engine/core/Engine.h"
#include "game/room/UI_View_Managaer.h"
#include "game/screens/AudioManager.h"

namespace zelloran {

UI::UI() {
  RegisterMessage("Close", [this] { Close(); });
}

void UI::SetRectForAd() {
  if (effectObj_rectTransform) effectObj_rectTransform->gameObject()->localPosition = {0, 0, 0};
}

void UI::Awake() {
  if (engine::GameObject* body = gameObject()->child(0))
    effectObj_rectTransform = body->GetComponent<engine::RectTransform>();
  SetRectForAd();
}

void UI::OnEnable() {
  UI_View_Managaer::AddShowingUI(this);
  PlayEnableSound();
  StartCoroutine(EnableEffect());
}

void UI::OnDisable() {
  UI_View_Managaer::RemoveShowingUI(this);
  // The engine has already stopped the pop-in; only its flag tells that it was cut short.
  if (m_popInRunning && effectObj_rectTransform)
    effectObj_rectTransform->gameObject()->localScale = m_popInScale;
  m_popInRunning = false;
}

void UI::Close() {
  if (m_state != State::Show) return;
  gameObject()->SetActive(false);
  PlayEffectSound();
}

void UI::PlayEnableSound() const {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(enable_audioClip);
}

void UI::PlayEffectSound() const {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUIClickSound();
}

engine::Routine UI::EnableEffect() {
  m_state = State::Enable;
  const float duration = kPopInDuration;
  float elapsedTime = 0;
  engine::GameObject* body =
      effectObj_rectTransform ? effectObj_rectTransform->gameObject() : nullptr;
  const engine::Vector3 maxScale = body ? body->localScale : engine::Vector3::one();
  m_popInScale = maxScale;
  m_popInRunning = true;
  const engine::Vector3 minScale{kPopInStartScale, kPopInStartScale, kPopInStartScale};
  while (elapsedTime < duration) {
    // Unscaled: a panel opened over the paused game still pops in.
    elapsedTime += engine::Time::unscaledDeltaTime();
    if (body) body->localScale = engine::Vector3::Lerp(minScale, maxScale, elapsedTime / duration);
    co_await engine::NextFrame{};
  }
  m_popInRunning = false;
  m_state = State::Show;
}

}  // namespace zelloran
