// The card slot: a tap while using the card the answer names takes the card, shows it in
// the slot and solves the puzzle. Any other tap does nothing, silently.
#pragma once

#include "game/puzzles/Puzzle.h"

namespace zelloran {

class Puzzle_Card : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_Card)

  // The card shown in the slot once it is in.
  engine::GameObject* card_image = nullptr;

  Puzzle_Card();

  // The first opening reads the answer: the name of the card item.
  void OnEnable() override;
  void ClickCardInButton();
  // The player is using the card the answer names.
  bool CheckSolution() override;
};

}  // namespace zelloran
