// The more-games button.
#include "game/services/moregame/MoreGameButton.h"

#include "engine/assets/Settings.h"
#include "engine/scene/SceneManager.h"

namespace zelloran::moregame {

// Ties the button to the "listJson" setting: when it is empty, Awake deactivates the button's
// object, and a click checks it again before loading the scene.
bool MoreGameButton::HasList() { return !engine::Settings::instance().get("listJson").empty(); }

void MoreGameButton::Awake() {
  RegisterMessage("ClickMoreGame", [this] { OnClick(); });
  if (!HasList()) gameObject()->SetActive(false);
}

void MoreGameButton::OnClick() {
  if (HasList()) engine::SceneManager::LoadScene(scene);
}

}  // namespace zelloran::moregame
