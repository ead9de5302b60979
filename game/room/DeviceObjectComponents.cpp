// Scene-file loaders of the doors and devices.
#include "game/room/DeviceObjectComponents.h"

#include <string_view>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/puzzles/Puzzle.h"
#include "game/room/Obj_CDReader.h"
#include "game/room/Obj_Door.h"
#include "game/room/Obj_Puzzle.h"
#include "game/room/Obj_Scale.h"
#include "game/room/RoomObjectComponents.h"

namespace zelloran {
namespace {

// Tells the scene loader how to fill the doors and devices from their fields. Each type first
// reads the fields it shares with its kind through a common reader, then its own. The two small
// helpers touch a slot only when the scene file names the field, so a sprite or clip left out
// keeps the component's default.
void ReadSprite(engine::FieldReader& f, std::string_view field, const engine::Sprite*& slot) {
  if (f.has(field)) slot = f.sprite(field);
}

// The clip counterpart of ReadSprite(), with the same rule for an absent field.
void ReadClip(engine::FieldReader& f, std::string_view field, const engine::AudioClip*& slot) {
  if (f.has(field)) slot = f.clip(field);
}

}  // namespace

void RegisterDeviceObjectComponents(engine::ComponentRegistry& registry) {
  registry.add<Obj_Door>(
      [](Obj_Door& c, engine::FieldReader& f) { ReadExistHidedItemFields(c, f); });
  registry.add<Obj_Scale>([](Obj_Scale& c, engine::FieldReader& f) {
    ReadExistHidedItemFields(c, f);
    // Assigning replaces the whole list, so it is done only when the field is there.
    if (f.has("scale_sprites")) c.scale_sprites = f.sprites("scale_sprites");
    f.refs("scale_left_down_bottle7_objs", c.scale_left_down_bottle7_objs);
    f.refs("scale_right_down_bottle10_objs", c.scale_right_down_bottle10_objs);
    f.ref("scale_none_bottles_obj", c.scale_none_bottles_obj);
  });
  registry.add<Obj_CDReader>([](Obj_CDReader& c, engine::FieldReader& f) {
    // Reads the plain object fields, not those of the covering kinds as the other three types do,
    // so hidden items listed for a reader are not picked up here.
    ReadObjFields(c, f);
    f.ref("light_obj", c.light_obj);
    f.ref("monitorObj_spriteRenderer", c.monitorObj_spriteRenderer);
    ReadSprite(f, "mornitorView_yellow_sprites", c.mornitorView_yellow_sprites);
    ReadSprite(f, "mornitorView_blue_sprites", c.mornitorView_blue_sprites);
    ReadSprite(f, "mornitorView_green_sprites", c.mornitorView_green_sprites);
    ReadSprite(f, "mornitorView_red_sprites", c.mornitorView_red_sprites);
    ReadClip(f, "short_beep_audioClip", c.short_beep_audioClip);
    ReadClip(f, "long_beep_audioClip", c.long_beep_audioClip);
  });
  registry.add<Obj_Puzzle>([](Obj_Puzzle& c, engine::FieldReader& f) {
    ReadExistHidedItemFields(c, f);
    f.ref("puzzle", c.puzzle);
  });
}

}  // namespace zelloran
