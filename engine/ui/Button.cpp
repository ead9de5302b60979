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
  // An image that is already wired is kept; the search is only the fallback.
  if (!targetImage) targetImage = GetComponent<Image>();
}

void Button::OnEnable() {
  // The list holds raw pointers, so the flag prevents double entries, and both OnDisable and
  // OnDestroy take the button out.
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
  // Disabled wins over pressed, so a button switched off under a finger dims at once.
  if (!IsInteractable()) return disabledColor;
  return pressed() ? pressedColor : normalColor;
}

void Button::OnPointerClick(PointerEventData&) {
  // Tested once per click: a callback that clears interactable does not stop the callbacks and
  // messages after it.
  if (!IsInteractable()) return;
  // Copies: a callback may add or remove callbacks.
  for (size_t i = 0; i < onClick.size(); ++i) {
    std::function<void()> fn = onClick[i];
    if (fn) fn();
  }
  if (clickTarget && !clickMessage.empty()) clickTarget->SendMessage(clickMessage, clickArg);
  // The size is read again on each pass, so the list may grow or shrink during the loop.
  for (size_t i = 0; i < clickActions.size(); ++i) {
    const ClickAction a = clickActions[i];  // a message may change the button's wiring
    if (!a.target) continue;
    if (a.message.empty()) a.target->SetActive(a.active);
    else a.target->SendMessage(a.message);
  }
}

bool Button::ParseClickAction(const std::string& entry, std::string& path, ClickAction& action) {
  // The last colon splits the entry, so a path may contain colons: "A:B:Show" gives path "A:B" and
  // message "Show". An entry with an empty path or an empty message is refused.
  const size_t colon = entry.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == entry.size()) return false;
  path = entry.substr(0, colon);
  const std::string what = entry.substr(colon + 1);
  action = {};
  if (what == "SetActive(true)" || what == "SetActive(false)") {
    action.active = what == "SetActive(true)";
    return true;
  }
  // A near miss such as "SetActive(1)" is refused instead of being sent as a message. By this
  // point path and action have been overwritten, so callers must ignore them on false.
  if (what.find_first_of("() ") != std::string::npos) return false;
  action.message = what;
  return true;
}

}  // namespace engine
