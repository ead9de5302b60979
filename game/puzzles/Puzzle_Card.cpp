// Putting the card into the slot.
#include "game/puzzles/Puzzle_Card.h"

#include <string>

#include "game/items/Inventory.h"

namespace zelloran {

// Solves the slot in one tap, comparing the item in use with the name OnEnable loaded into
// solution.
Puzzle_Card::Puzzle_Card() {
  RegisterMessage("ClickCardInButton", [this] { ClickCardInButton(); });
}

void Puzzle_Card::OnEnable() {
  Puzzle::OnEnable();
  LoadDataOnce(std::string(kTypeName));
}

void Puzzle_Card::ClickCardInButton() {
  if (m_puzzleState != PuzzleState::Play || !CheckSolution()) return;
  Inventory::instance().RemoveItem(solution);
  if (card_image) card_image->SetActive(true);
  // Leaves Play, so another tap during the closing delay is ignored.
  Success();
  PlaySuccessEffectSound();
}

bool Puzzle_Card::CheckSolution() { return Inventory::instance().IsUsingItem(solution); }

}  // namespace zelloran
