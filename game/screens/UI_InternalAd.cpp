// The end panel's close and back key.
#include "game/screens/UI_InternalAd.h"

#include "engine/core/Input.h"
#include "game/core/UIManager.h"

namespace zelloran {

UI_InternalAd::UI_InternalAd() {
  RegisterMessage("ClickInternalAd", [] {
    if (UIManager* ui = UIManager::instance()) ui->ClickInternalAd();
  });
}

void UI_InternalAd::Close() {
  if (!CanPossibleClose() || m_closed) return;
  m_closed = true;
  PlayEffectSound();
  // The panel stays up over the room until the loading screen takes over.
  if (UIManager* ui = UIManager::instance()) ui->CloseInternalAd();
}

void UI_InternalAd::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) Close();
}

}  // namespace zelloran
