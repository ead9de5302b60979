// The scene-file types of the simple room object kinds and their companions, and the field
// readers that the other room object kinds share.
//
// Fields: every kind reads "m_conditionPhase" (None, One, Two, Three, Four). Obj_Message:
// "messageType" (None, Default, Special, OnlyOne), "b_canRepeat". Obj_Sound:
// "effect_audioClips" (clip names, in SoundType order). Obj_Item: "b_isHided".
// Obj_Passage: "moveDirection" (Previous, Next). Obj_Popup: "popup_panel" (a path), the
// sprites "default_kor_sprite", "default_eng_sprite", "change_kor_sprite",
// "change_eng_sprite", "popup_default_kor_Sprite", "popup_default_eng_Sprite",
// "popup_change_kor_Sprite", "popup_change_eng_Sprite". Covering kinds also read
// "b_repeatableFind" and "hided_Obj_Items" (paths of Obj_Item objects).
#pragma once

namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace zelloran {

class Obj;
class Obj_ExistHidedItem;

void RegisterRoomObjectComponents(engine::ComponentRegistry& registry);

// The fields of the base, for every kind's loader.
void ReadObjFields(Obj& obj, engine::FieldReader& f);
// ReadObjFields and the covered items.
void ReadExistHidedItemFields(Obj_ExistHidedItem& obj, engine::FieldReader& f);

}  // namespace zelloran
