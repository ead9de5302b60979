// Scene-file field readers of the puzzle panel bases.
#include "game/puzzles/PuzzleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/puzzles/LockPuzzleComponents.h"
#include "game/puzzles/LogicPuzzleComponents.h"
#include "game/puzzles/Puzzle.h"
#include "game/puzzles/Puzzle_Locker.h"
#include "game/puzzles/Puzzle_Locker_Show.h"
#include "game/puzzles/WaterPuzzleComponents.h"
#include "game/room/RoomUIComponents.h"

namespace zelloran {

// Fills puzzle panels from scene files in layers: the Puzzle_Locker_Show reader calls the
// Puzzle_Locker reader, which calls the Puzzle reader, which starts with the UI fields.
// RegisterPuzzleComponents hands one registry to the lock, logic and water families, whose kinds
// use these readers.
void RegisterPuzzleComponents(engine::ComponentRegistry& registry) {
  // The bases open no panel alone; each family of kinds registers its own types.
  RegisterLockPuzzleComponents(registry);
  RegisterLogicPuzzleComponents(registry);
  RegisterWaterPuzzleComponents(registry);
}

// A field added here is read for every kind that calls this reader, directly or through the locker
// readers below.
void ReadPuzzleFields(Puzzle& puzzle, engine::FieldReader& f) {
  ReadUIFields(puzzle, f);
  puzzle.fail_audioClip = f.clip("fail_audioClip");
  puzzle.success_audioClip = f.clip("success_audioClip");
}

void ReadPuzzleLockerFields(Puzzle_Locker& locker, engine::FieldReader& f) {
  ReadPuzzleFields(locker, f);
  f.ref("lock_image", locker.lock_image);
  locker.unlock_sprite = f.sprite("unlock_sprite");
  locker.button_audioClip = f.clip("button_audioClip");
}

void ReadPuzzleLockerShowFields(Puzzle_Locker_Show& locker, engine::FieldReader& f) {
  ReadPuzzleLockerFields(locker, f);
  f.refs("showNumber_images", locker.showNumber_images);
  locker.showNumber_sprites = f.sprites("showNumber_sprites");
}

}  // namespace zelloran
