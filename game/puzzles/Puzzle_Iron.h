// Five places for the coloured irons. An iron in use goes onto the empty place tapped; a tap
// on a filled place gives its iron back. The rack is solved when places 0 to 4 hold yellow,
// black, blue, green and red; a light comes on and no sound plays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/puzzles/Puzzle.h"

namespace zelloran {

class Puzzle_Iron : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_Iron)

  enum class Iron : int32_t { none = 0, yellow = 1, black = 2, blue = 3, green = 4, red = 5 };

  static constexpr int kPlaceCount = 5;

  // The iron on each place, none when empty.
  std::array<Iron, kPlaceCount> equipIron{};
  // The item of iron value v is entry v - 1.
  const std::array<std::string, kPlaceCount> ironNames{
      "item_yellowIron", "item_blackIron", "item_blueIron", "item_greenIron", "item_redIron"};
  // The places; each shows its iron's picture, fully transparent when empty.
  std::vector<engine::Image*> iron_images;
  // Entry v - 1 is the picture of iron value v.
  std::vector<const engine::Sprite*> iron_sprites;
  engine::GameObject* light_obj = nullptr;
  const engine::AudioClip* equip_audioClip = nullptr;

  Puzzle_Iron();

  void ClickIronButton(int index);
  // Place k holds the iron of value k + 1.
  bool CheckSolution() override;
  // The light first, then the room object is told.
  void Success() override;
};

}  // namespace zelloran
