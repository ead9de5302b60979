// Placing and taking back the irons, and the rack's fixed order.
#include "game/puzzles/Puzzle_Iron.h"

#include "game/items/Inventory.h"
#include "game/screens/AudioManager.h"

namespace zelloran {

Puzzle_Iron::Puzzle_Iron() {
  RegisterIntMessage("ClickIronButton", [this](int index) { ClickIronButton(index); });
}

void Puzzle_Iron::ClickIronButton(int index) {
  // Like every other puzzle, the rack takes taps only while playing. Once solved it stays
  // in Success until it closes, so a tap then can neither take an iron off the finished
  // rack nor put the last one back on and tell the room object a second time.
  if (m_puzzleState != PuzzleState::Play || index < 0 || index >= kPlaceCount) return;
  const size_t place = static_cast<size_t>(index);
  Inventory& inventory = Inventory::instance();
  engine::Image* image = place < iron_images.size() ? iron_images[place] : nullptr;

  if (equipIron[place] != Iron::none) {
    // A full inventory would store nothing; the iron then stays on its place, not lost.
    if (!inventory.HasRoomFor(1)) {
      Inventory::SayFull();
      return;
    }
    inventory.AddItem(ironNames[static_cast<size_t>(equipIron[place]) - 1], true);
    if (image) image->color = engine::Color(1, 1, 1, 0);
    equipIron[place] = Iron::none;
    return;
  }

  for (size_t k = 0; k < ironNames.size(); ++k) {
    if (!inventory.IsUsingItem(ironNames[k])) continue;
    inventory.RemoveItem(ironNames[k]);
    equipIron[place] = static_cast<Iron>(k + 1);
    if (image) {
      image->color = engine::Color::white();
      if (k < iron_sprites.size()) image->sprite = iron_sprites[k];
    }
    if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(equip_audioClip);
    break;
  }

  if (CheckSolution()) Success();
}

bool Puzzle_Iron::CheckSolution() {
  for (size_t k = 0; k < equipIron.size(); ++k)
    if (equipIron[k] != static_cast<Iron>(k + 1)) return false;
  return true;
}

void Puzzle_Iron::Success() {
  if (light_obj) light_obj->SetActive(true);
  Puzzle::Success();
}

}  // namespace zelloran
