// Scene-file types of the logic puzzle panels.
#include "game/puzzles/LogicPuzzleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/puzzles/PuzzleComponents.h"
#include "game/puzzles/Puzzle_BaseBall.h"
#include "game/puzzles/Puzzle_Card.h"
#include "game/puzzles/Puzzle_ClockNumber.h"
#include "game/puzzles/Puzzle_Door.h"
#include "game/puzzles/Puzzle_Iron.h"

namespace zelloran {

void RegisterLogicPuzzleComponents(engine::ComponentRegistry& registry) {
  // strikeLight_images, ballLight_images, number_images: Images ("a,b,…");
  // number_sprites: ten digit faces, 0 first; btn_audioClip: the wheel sound.
  registry.add<Puzzle_BaseBall>([](Puzzle_BaseBall& p, engine::FieldReader& f) {
    ReadPuzzleFields(p, f);
    f.refs("strikeLight_images", p.strikeLight_images);
    f.refs("ballLight_images", p.ballLight_images);
    f.refs("number_images", p.number_images);
    p.number_sprites = f.sprites("number_sprites");
    p.btn_audioClip = f.clip("btn_audioClip");
  });
  // clockNumberButton_images: the four places (Images); clockNumber_sprites: tiles 1 to 12.
  registry.add<Puzzle_ClockNumber>([](Puzzle_ClockNumber& p, engine::FieldReader& f) {
    ReadPuzzleFields(p, f);
    f.refs("clockNumberButton_images", p.clockNumberButton_images);
    p.clockNumber_sprites = f.sprites("clockNumber_sprites");
  });
  // iron_images: the five places (Images); iron_sprites: yellow, black, blue, green, red;
  // light_obj: an object; equip_audioClip: the placing sound.
  registry.add<Puzzle_Iron>([](Puzzle_Iron& p, engine::FieldReader& f) {
    ReadPuzzleFields(p, f);
    f.refs("iron_images", p.iron_images);
    p.iron_sprites = f.sprites("iron_sprites");
    f.ref("light_obj", p.light_obj);
    p.equip_audioClip = f.clip("equip_audioClip");
  });
  // card_image: the object of the card shown in the slot.
  registry.add<Puzzle_Card>([](Puzzle_Card& p, engine::FieldReader& f) {
    ReadPuzzleFields(p, f);
    f.ref("card_image", p.card_image);
  });
  // magnifier_image: an Image; the three views: sprite names; useMagnifier_audioClip.
  registry.add<Puzzle_Door>([](Puzzle_Door& p, engine::FieldReader& f) {
    ReadPuzzleFields(p, f);
    f.ref("magnifier_image", p.magnifier_image);
    p.magnifier_wire_ready_sprite = f.sprite("magnifier_wire_ready_sprite");
    p.magnifier_wire_key_sprite = f.sprite("magnifier_wire_key_sprite");
    p.magnifier_noneKey_sprite = f.sprite("magnifier_noneKey_sprite");
    p.useMagnifier_audioClip = f.clip("useMagnifier_audioClip");
  });
}

}  // namespace zelloran
