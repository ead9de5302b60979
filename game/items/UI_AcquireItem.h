// The item-acquired popup: the picture of each newly stored item pops in and stays for a
// moment, one picture after another in the order the items arrived.
#pragma once

#include <deque>

#include "engine/ui/Image.h"
#include "game/room/UI.h"

namespace zelloran {

class UI_AcquireItem : public UI {
 public:
  ENGINE_COMPONENT(UI_AcquireItem)

  bool b_showingItemSprite = false;
  // The first child's picture; it is also the body that pops in.
  engine::Image* item_image = nullptr;
  std::deque<const engine::Sprite*> itemSprite_buffer;

  void RegistItemSprite(const engine::Sprite* itemSprite);
  void Show();
  // Ends the picture on show and shows the next one, or hides the popup when none is left.
  // Refused while the picture is still popping in.
  void Close() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kShowDuration = 1.5f;

  engine::Component::InvokeId m_closeInvokeId = 0;
};

}  // namespace zelloran
