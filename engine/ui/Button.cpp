// Buttons: clicks, the state tint and the registry the UI walk reads the tints from.
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {
std::vector<Button*> g_live;
}  // namespace

const std::vector<Button*>& Button::live() { return g_live; }

void Button::Awake() {
  if (!targetImage) targetImage = GetComponent<Image>();
}

void Button::OnEnable() {
  if (!m_registered) g_live.push_back(this);
  m_registered = true;
}

void Button::OnDisable() { Unregister(); }
void Button::OnDestroy() { Unregister(); }

void Button::Unregister() {
  if (!m_registered) return;
  g_live.erase(std::remove(g_live.begin(), g_live.end(), this), g_live.end());
  m_registered = false;
  UITree::Forget(this);
}

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::GroupsAllowInteraction(gameObject());
}

bool Button::pressed() const {
  const EventSystem* events = EventSystem::current();
  return events && events->IsPressing(gameObject());
}

Color Button::tint() const {
  if (!IsInteractable()) return disabledColor;
  return pressed() ? pressedColor : normalColor;
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  // Copies: a callback may add or remove callbacks.
  for (size_t i = 0; i < onClick.size(); ++i) {
    std::function<void()> fn = onClick[i];
    if (fn) fn();
  }
  if (clickTarget && !clickMessage.empty()) clickTarget->SendMessage(clickMessage, clickArg);
}

}  // namespace engine
