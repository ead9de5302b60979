// A player that takes one of four coloured discs and answers with its beep code: long beeps
// first, then short ones. It ignores touches while a code plays.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "game/room/Obj.h"

namespace engine {
class SpriteRenderer;
}

namespace zelloran {

class Obj_CDReader : public Obj {
 public:
  ENGINE_COMPONENT(Obj_CDReader)

  static constexpr float kLongBeepGap = 1.0f;
  static constexpr float kShortBeepGap = 0.3f;

  bool b_playingSound = false;
  bool b_equipCD = false;
  engine::Color equipCDColor = engine::Color::clear();

  engine::GameObject* light_obj = nullptr;
  engine::SpriteRenderer* monitorObj_spriteRenderer = nullptr;
  const engine::Sprite* mornitorView_yellow_sprites = nullptr;
  const engine::Sprite* mornitorView_blue_sprites = nullptr;
  const engine::Sprite* mornitorView_green_sprites = nullptr;
  const engine::Sprite* mornitorView_red_sprites = nullptr;
  const engine::AudioClip* short_beep_audioClip = nullptr;
  const engine::AudioClip* long_beep_audioClip = nullptr;

  bool CheckCondition_find() override { return true; }
  void Find() override;
  // Hiding the reader stops the code it was playing; without this the flag would stay
  // set and the reader would refuse every later touch.
  void OnDisable() override { b_playingSound = false; }

  void EquipCD(engine::Color color);
  void UnEquipCD();
  engine::Routine PlaySound(int lBeepcount, int sBeepCount);

 private:
  const engine::Sprite* MonitorSprite(const engine::Color& color) const;
};

}  // namespace zelloran
