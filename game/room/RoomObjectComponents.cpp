// Scene-file loaders of the room objects.
#include "game/room/RoomObjectComponents.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "game/room/Obj.h"
#include "game/room/Obj_ExistHidedItem.h"
#include "game/room/Obj_Item.h"
#include "game/room/Obj_Message.h"
#include "game/room/Obj_None.h"
#include "game/room/Obj_Passage.h"
#include "game/room/Obj_Popup.h"
#include "game/room/Obj_Sound.h"

namespace zelloran {
namespace {

// An enum field by its exact name; a misspelt name fails the scene.
template <typename E>
void ReadEnum(engine::FieldReader& f, std::string_view field, E& value,
              std::optional<E> (*parse)(std::string_view)) {
  // An absent field leaves the value the component was constructed with.
  if (!f.has(field)) return;
  const std::string text = f.str(field);
  const std::optional<E> parsed = parse(text);
  // The next line dereferences parsed, so this relies on fail not returning.
  if (!parsed) f.fail("unknown " + std::string(field) + " \"" + text + "\"");
  value = *parsed;
}

void ReadSprite(engine::FieldReader& f, std::string_view field, const engine::Sprite*& slot) {
  // Without the check, a sprite missing from the scene file would still be looked up and would
  // overwrite the slot.
  if (f.has(field)) slot = f.sprite(field);
}

}  // namespace

// Kept apart from the loaders so that a new base field has to be added in one place only. Each
// kind derived from Obj must call it from its own loader, or its phase stays at the default
// whatever the scene file says.
void ReadObjFields(Obj& obj, engine::FieldReader& f) {
  ReadEnum(f, "m_conditionPhase", obj.m_conditionPhase, &ParseConditionPhase);
}

void ReadExistHidedItemFields(Obj_ExistHidedItem& obj, engine::FieldReader& f) {
  ReadObjFields(obj, f);
  // The current value is passed as the fallback, so the default stays in the class and is not
  // repeated here.
  obj.b_repeatableFind = f.b("b_repeatableFind", obj.b_repeatableFind);
  f.refs("hided_Obj_Items", obj.hided_Obj_Items);
}

// Ties each component type to the function that fills a new instance from its scene fields. The
// field names are string literals that must match the scene files exactly; renaming a member does
// not rename its field. Obj_Message and Obj_Sound skip ReadObjFields because they are companions
// without a condition phase to load.
void RegisterRoomObjectComponents(engine::ComponentRegistry& registry) {
  registry.add<Obj_Message>([](Obj_Message& c, engine::FieldReader& f) {
    ReadEnum(f, "messageType", c.messageType, &ParseMessageType);
    c.b_canRepeat = f.b("b_canRepeat", c.b_canRepeat);
  });
  registry.add<Obj_Sound>([](Obj_Sound& c, engine::FieldReader& f) {
    // The order of the names matters, since PlaySound uses the SoundType as an index into this
    // list.
    if (f.has("effect_audioClips")) c.effect_audioClips = f.clips("effect_audioClips");
  });
  registry.add<Obj_None>([](Obj_None& c, engine::FieldReader& f) { ReadObjFields(c, f); });
  registry.add<Obj_Item>([](Obj_Item& c, engine::FieldReader& f) {
    ReadObjFields(c, f);
    c.b_isHided = f.b("b_isHided", c.b_isHided);
  });
  registry.add<Obj_Passage>([](Obj_Passage& c, engine::FieldReader& f) {
    ReadObjFields(c, f);
    ReadEnum(f, "moveDirection", c.moveDirection, &ParseMoveDirection);
  });
  registry.add<Obj_Popup>([](Obj_Popup& c, engine::FieldReader& f) {
    ReadObjFields(c, f);
    f.ref("popup_panel", c.popup_panel);
    ReadSprite(f, "default_kor_sprite", c.default_kor_sprite);
    ReadSprite(f, "default_eng_sprite", c.default_eng_sprite);
    ReadSprite(f, "change_kor_sprite", c.change_kor_sprite);
    ReadSprite(f, "change_eng_sprite", c.change_eng_sprite);
    ReadSprite(f, "popup_default_kor_Sprite", c.popup_default_kor_Sprite);
    ReadSprite(f, "popup_default_eng_Sprite", c.popup_default_eng_Sprite);
    ReadSprite(f, "popup_change_kor_Sprite", c.popup_change_kor_Sprite);
    ReadSprite(f, "popup_change_eng_Sprite", c.popup_change_eng_Sprite);
  });
}

}  // namespace zelloran
