// The magnifier and the wire at the key hole.
#include "game/puzzles/Puzzle_Door.h"

#include "game/items/Inventory.h"
#include "game/screens/AudioManager.h"

namespace zelloran {

// Solves the door with separate taps on the key hole: one with the magnifier in use shows
// magnifier_image, a later one with the wire in use starts DoorEffect, which steps through the
// sprites and calls Success. Progress between taps is held only in that image's active state.
Puzzle_Door::Puzzle_Door() {
  RegisterMessage("ClickKeyHole", [this] { ClickKeyHole(); });
}

bool Puzzle_Door::MagnifierShown() const {
  return magnifier_image && magnifier_image->gameObject()->activeSelf();
}

void Puzzle_Door::ClickKeyHole() {
  if (m_puzzleState != PuzzleState::Play || !magnifier_image) return;
  Inventory& inventory = Inventory::instance();
  if (!MagnifierShown()) {
    if (!inventory.IsUsingItem(kMagnifierItem)) return;
    magnifier_image->gameObject()->SetActive(true);
    inventory.RemoveItem(kMagnifierItem);
    if (AudioManager* audio = AudioManager::instance())
      audio->PlayEffectSound(useMagnifier_audioClip);
    return;
  }
  if (inventory.IsUsingItem(kWireItem)) StartCoroutine(DoorEffect());
}

engine::Routine Puzzle_Door::DoorEffect() {
  // Outside Play both ClickKeyHole and Close return early, so further taps cannot start a second
  // run or close the panel midway.
  ChangePuzzleState(PuzzleState::Effect);
  magnifier_image->sprite = magnifier_wire_ready_sprite;
  co_await engine::WaitForSeconds{kEffectStepDuration};
  magnifier_image->sprite = magnifier_wire_key_sprite;
  co_await engine::WaitForSeconds{kEffectStepDuration};
  magnifier_image->sprite = magnifier_noneKey_sprite;
  PlaySuccessEffectSound();
  Success();
}

}  // namespace zelloran
