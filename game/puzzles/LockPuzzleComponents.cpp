// Scene-file types of the lock puzzle panels.
#include "game/puzzles/LockPuzzleComponents.h"

#include <optional>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "game/puzzles/PuzzleComponents.h"
#include "game/puzzles/Puzzle_DoorLock.h"
#include "game/puzzles/Puzzle_Locker_01.h"
#include "game/puzzles/Puzzle_Locker_02.h"
#include "game/puzzles/Puzzle_Locker_03.h"
#include "game/puzzles/Puzzle_Locker_ChangeButton.h"

namespace zelloran {

// Pairs each lock panel type with a function that fills a component from its scene fields. Each
// function first calls the shared reader for its nearest base, which reads the bases above it as
// well, and then reads what the kind adds itself. A new kind should therefore call one base
// reader, not the whole chain.
void RegisterLockPuzzleComponents(engine::ComponentRegistry& registry) {
  registry.add<Puzzle_DoorLock>([](Puzzle_DoorLock& c, engine::FieldReader& f) {
    ReadPuzzleFields(c, f);
    f.refs("show_number_images", c.show_number_images);
    c.number_sprites = f.sprites("number_sprites");
    f.refs("button_touch_image_objs", c.button_touch_image_objs);
    f.refs("chalkPowder_image_objs", c.chalkPowder_image_objs);
    c.button_audioClip = f.clip("button_audioClip");
  });
  // Adds no fields of its own to those of Puzzle_Locker_Show.
  registry.add<Puzzle_Locker_01>(
      [](Puzzle_Locker_01& c, engine::FieldReader& f) { ReadPuzzleLockerShowFields(c, f); });
  registry.add<Puzzle_Locker_02>([](Puzzle_Locker_02& c, engine::FieldReader& f) {
    ReadPuzzleLockerFields(c, f);
    f.refs("button_touch_image_objs", c.button_touch_image_objs);
  });
  registry.add<Puzzle_Locker_03>([](Puzzle_Locker_03& c, engine::FieldReader& f) {
    ReadPuzzleLockerShowFields(c, f);
    f.refs("button_touch_image_objs", c.button_touch_image_objs);
  });
  registry.add<Puzzle_Locker_ChangeButton>(
      [](Puzzle_Locker_ChangeButton& c, engine::FieldReader& f) {
        ReadPuzzleLockerFields(c, f);
        // The field is optional; without it inputType keeps the value the component already had.
        if (f.has("inputType")) {
          const std::string text = f.str("inputType");
          const std::optional<Puzzle_Locker_ChangeButton::Type> type = ParseChangeButtonType(text);
          // An unknown name leaves type empty, so the dereference below relies on fail not
          // returning.
          if (!type) f.fail("unknown inputType \"" + text + "\"");
          c.inputType = *type;
        }
        f.refs("inputButton_images", c.inputButton_images);
        c.input_sprites = f.sprites("input_sprites");
      });
}

}  // namespace zelloran
