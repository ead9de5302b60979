// Scene-file types of the water puzzle panels.
#include "game/puzzles/WaterPuzzleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/puzzles/PuzzleComponents.h"
#include "game/puzzles/Puzzle_Water.h"

namespace zelloran {

void RegisterWaterPuzzleComponents(engine::ComponentRegistry& registry) {
  // Puzzle_Water: the Puzzle fields; base_panel and effect_panel (objects); cup_images
  // (Images, one per cup place); selected_cup_img_objs, effect_fill_objs,
  // effect_throwAway_objs, effect_waterMove_objs (object lists); first_cup_sprites,
  // second_cup_sprites, third_cup_sprites (sprite names, entry w = w × 100 ml);
  // fillWater_audioClip, moveWater_audioClip, throwAwayWater_audioClip (sound names).
  registry.add<Puzzle_Water>([](Puzzle_Water& p, engine::FieldReader& f) {
    ReadPuzzleFields(p, f);
    f.ref("base_panel", p.base_panel);
    f.refs("cup_images", p.cup_images);
    f.refs("selected_cup_img_objs", p.selected_cup_img_objs);
    p.first_cup_sprites = f.sprites("first_cup_sprites");
    p.second_cup_sprites = f.sprites("second_cup_sprites");
    p.third_cup_sprites = f.sprites("third_cup_sprites");
    f.ref("effect_panel", p.effect_panel);
    f.refs("effect_fill_objs", p.effect_fill_objs);
    f.refs("effect_throwAway_objs", p.effect_throwAway_objs);
    f.refs("effect_waterMove_objs", p.effect_waterMove_objs);
    p.fillWater_audioClip = f.clip("fillWater_audioClip");
    p.moveWater_audioClip = f.clip("moveWater_audioClip");
    p.throwAwayWater_audioClip = f.clip("throwAwayWater_audioClip");
  });
}

}  // namespace zelloran
