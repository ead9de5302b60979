// Scene-file field readers of the puzzle panel bases.
#include "game/puzzles/PuzzleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/puzzles/Puzzle.h"
#include "game/puzzles/Puzzle_Locker.h"
#include "game/puzzles/Puzzle_Locker_Show.h"
#include "game/room/RoomUIComponents.h"

namespace zelloran {

void RegisterPuzzleComponents(engine::ComponentRegistry& registry) {
  // The puzzle kinds add themselves here as they arrive; the bases open no panel alone.
  static_cast<void>(registry);
}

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
