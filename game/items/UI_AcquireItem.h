// The item-acquired popup: the picture of each newly stored item pops in with its name in
// the player's language and stays for a moment, one after another in the order the items
// arrived.
#pragma once

#include <deque>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/room/UI.h"

namespace zelloran {

class UI_AcquireItem : public UI {
 public:
  ENGINE_COMPONENT(UI_AcquireItem)

  bool b_showingItemSprite = false;
  // The picture on the body (the first child, which pops in): the body's first child's
  // image, or the body's own when it has no children.
  engine::Image* item_image = nullptr;
  // The item's name on the body, when the body holds a text; found when created.
  engine::Text* itemName_text = nullptr;
  std::deque<const engine::Sprite*> itemSprite_buffer;

  void RegistItemSprite(const engine::Sprite* itemSprite);
  void Show();
  // Ends the picture on show and shows the next one, or hides the popup when none is left.
  // Refused while the picture is still popping in.
  void Close() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The shown name of the room's item with this picture in the current language; empty
  // for a picture of no item or an item without a name in the text table.
  static std::string ItemNameForSprite(const engine::Sprite* itemSprite);

 private:
  static constexpr float kShowDuration = 1.5f;

  engine::Component::InvokeId m_closeInvokeId = 0;
};

}  // namespace zelloran
