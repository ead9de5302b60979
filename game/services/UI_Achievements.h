// The desktop's achievements screen on the stage select: every achievement with its name
// and description in the player's language, locked, or unlocked with its date.
//
// A row's child 0 is the badge, 1 the name, 2 the description, 3 the state and date.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/room/UI.h"

namespace zelloran {

class UI_Achievements : public UI {
 public:
  ENGINE_COMPONENT(UI_Achievements)

  // One entry per achievement, in the order of the rows.
  struct Entry {
    std::string_view constant;  // the setting that holds its identifier
    std::string_view textId;    // its texts are "Ach_<textId>_Name" and "_Desc"
    int badge;                  // 0 room, 1 video, 2 hint, 3 film
  };
  static const std::vector<Entry>& Entries();

  std::vector<engine::GameObject*> rows;
  const engine::Sprite* locked_sprite = nullptr;
  // Room, video, hint and film badges.
  std::array<const engine::Sprite*, 4> badge_sprites{};

  void OnEnable() override;
  // Refills every row (a language switch or an unlock while it shows).
  void Refresh();
};

}  // namespace zelloran
