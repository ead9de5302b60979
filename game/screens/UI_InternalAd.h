// The end panel after the last room: a thank-you with a button to the game's listing page.
// Closing it (its close button, or the back key: the room has left play by then, so no
// other watcher hears the key) leaves the room for the stage select.
#pragma once

#include "game/room/UI.h"

namespace zelloran {

class UI_InternalAd : public UI {
 public:
  ENGINE_COMPONENT(UI_InternalAd)

  UI_InternalAd();

  void Close() override;
  void Update() override;

 private:
  bool m_closed = false;
};

}  // namespace zelloran
