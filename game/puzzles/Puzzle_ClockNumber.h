// The clock face with four places for number tiles. A tile in use goes onto the empty place
// tapped; a tap on a filled place gives its tile back. Once all four places hold tiles the
// four numbers, written one after another, are compared with the answer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/puzzles/Puzzle.h"

namespace zelloran {

class Puzzle_ClockNumber : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_ClockNumber)

  static constexpr int kPlaceCount = 4;
  static constexpr int kTileCount = 12;

  std::array<bool, kPlaceCount> b_isEquips{};
  // The number (1 to 12) of the tile on each place, 0 when empty.
  std::array<int, kPlaceCount> equipNumbers{};
  // The places; each shows its tile's picture, fully transparent when empty.
  std::vector<engine::Image*> clockNumberButton_images;
  // Entry n - 1 is the picture of tile n.
  std::vector<const engine::Sprite*> clockNumber_sprites;

  Puzzle_ClockNumber();

  // "item_num_01" … "item_num_12".
  static std::string TileItemName(int number);

  // The first opening reads the answer.
  void OnEnable() override;
  void ClickNumberButton(int point);
  void EquipNumber(int point, int number);
  bool CheckSolution() override;

 private:
  bool AllPlacesFilled() const;
};

}  // namespace zelloran
