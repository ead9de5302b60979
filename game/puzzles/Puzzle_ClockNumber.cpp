// Placing and taking back the clock tiles, and the clock's answer.
#include "game/puzzles/Puzzle_ClockNumber.h"

#include <fmt/format.h>

#include "game/items/Inventory.h"

namespace zelloran {

// Moves number tiles between the inventory and four places, and tests the answer when the last
// place fills. b_isEquips, equipNumbers and the place images change together, in EquipNumber when
// a tile is set and in ClickNumberButton when it is taken back. Taps count only in the Play state.
Puzzle_ClockNumber::Puzzle_ClockNumber() {
  RegisterIntMessage("ClickNumberButton", [this](int point) { ClickNumberButton(point); });
}

std::string Puzzle_ClockNumber::TileItemName(int number) {
  return fmt::format("item_num_{:02}", number);
}

void Puzzle_ClockNumber::OnEnable() {
  Puzzle::OnEnable();
  LoadDataOnce(std::string(kTypeName));
}

void Puzzle_ClockNumber::ClickNumberButton(int point) {
  if (m_puzzleState != PuzzleState::Play || point < 0 || point >= kPlaceCount) return;
  const size_t place = static_cast<size_t>(point);
  Inventory& inventory = Inventory::instance();
  engine::Image* image =
      place < clockNumberButton_images.size() ? clockNumberButton_images[place] : nullptr;

  if (b_isEquips[place]) {
    // A full inventory would store nothing; the tile then stays on its place, not lost.
    if (!inventory.HasRoomFor(1)) {
      Inventory::SayFull();
      return;
    }
    inventory.AddItem(TileItemName(equipNumbers[place]), false);
    b_isEquips[place] = false;
    equipNumbers[place] = 0;
    // Zero alpha hides the picture; EquipNumber's white makes it visible again.
    if (image) image->color = engine::Color(1, 1, 1, 0);
    return;
  }

  // The lowest-numbered tile in use is placed, and the break limits a tap to one tile.
  for (int number = 1; number <= kTileCount; ++number) {
    const std::string tile = TileItemName(number);
    if (!inventory.IsUsingItem(tile)) continue;
    inventory.RemoveItem(tile);
    EquipNumber(point, number);
    break;
  }

  // With no tile in use the tapped place is still empty, so the tap ends here; a verdict follows
  // only the placing of the fourth tile.
  if (!AllPlacesFilled()) return;
  if (CheckSolution()) {
    PlaySuccessEffectSound();
    Success();
  } else {
    // The tiles stay where they are; the player takes them back one by one.
    Fail();
  }
}

// Leaves the inventory alone and overwrites whatever the place held, so the caller must deal with
// both tiles. The number is recorded even when the place has no image.
void Puzzle_ClockNumber::EquipNumber(int point, int number) {
  if (point < 0 || point >= kPlaceCount) return;
  const size_t place = static_cast<size_t>(point);
  b_isEquips[place] = true;
  equipNumbers[place] = number;
  engine::Image* image =
      place < clockNumberButton_images.size() ? clockNumberButton_images[place] : nullptr;
  if (!image) return;
  const size_t picture = static_cast<size_t>(number - 1);
  if (number >= 1 && picture < clockNumber_sprites.size())
    image->sprite = clockNumber_sprites[picture];
  image->color = engine::Color::white();
}

bool Puzzle_ClockNumber::AllPlacesFilled() const {
  for (bool b_isEquip : b_isEquips)
    if (!b_isEquip) return false;
  return true;
}

// Numbers are joined without padding: tiles 3, 12, 7, 1 give "31271". Four filled places yield at
// least four characters, so an empty solution never matches.
bool Puzzle_ClockNumber::CheckSolution() {
  if (!AllPlacesFilled()) return false;
  std::string answer;
  for (int number : equipNumbers) answer += std::to_string(number);
  return answer == solution;
}

}  // namespace zelloran
