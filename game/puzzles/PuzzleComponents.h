// Scene-file fields of the puzzle panels. The bases are not scene types themselves; each
// puzzle kind registers here and reads its bases' fields with the readers below.
#pragma once

namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace zelloran {

class Puzzle;
class Puzzle_Locker;
class Puzzle_Locker_Show;

void RegisterPuzzleComponents(engine::ComponentRegistry& registry);

// Puzzle: the UI fields, fail_audioClip, success_audioClip (sound names).
void ReadPuzzleFields(Puzzle& puzzle, engine::FieldReader& f);
// Puzzle_Locker: the Puzzle fields, lock_image (an Image), unlock_sprite (a sprite name),
// button_audioClip (a sound name).
void ReadPuzzleLockerFields(Puzzle_Locker& locker, engine::FieldReader& f);
// Puzzle_Locker_Show: the Puzzle_Locker fields, showNumber_images (Images, "a,b,…") and
// showNumber_sprites (sprite names, "0,1,…").
void ReadPuzzleLockerShowFields(Puzzle_Locker_Show& locker, engine::FieldReader& f);

}  // namespace zelloran
