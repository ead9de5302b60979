// An object that opens a close-up picture. Its own sprite and the close-up come in a
// Korean and an English version, each in a default and a changed look.
#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "game/room/Obj.h"

namespace engine {
class Image;
}

namespace zelloran {

class Obj_Popup : public Obj {
 public:
  ENGINE_COMPONENT(Obj_Popup)

  Obj_Popup();

  bool b_isChanged = false;
  const engine::Sprite* default_kor_sprite = nullptr;
  const engine::Sprite* default_eng_sprite = nullptr;
  const engine::Sprite* change_kor_sprite = nullptr;
  const engine::Sprite* change_eng_sprite = nullptr;
  engine::GameObject* popup_panel = nullptr;
  // The image on the first child of popup_panel.
  engine::Image* popup_image = nullptr;
  const engine::Sprite* popup_default_kor_Sprite = nullptr;
  const engine::Sprite* popup_default_eng_Sprite = nullptr;
  const engine::Sprite* popup_change_kor_Sprite = nullptr;
  const engine::Sprite* popup_change_eng_Sprite = nullptr;

  // Switches to the changed look for good.
  void ChangeSprite();
  // Korean pictures for Korean, English ones for the other nine; an unset picture leaves
  // the current one in place.
  void ChangeSpriteForLanguage();

  bool CheckCondition_find() override;
  // Opens the close-up; no message, no sound.
  void Find() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Cleared when this object dies, so the room's language listener it left behind does
  // nothing.
  std::shared_ptr<Obj_Popup*> m_self;
};

}  // namespace zelloran
