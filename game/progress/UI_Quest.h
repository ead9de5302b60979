// The quest panel of the stage select: one row per quest with its text, its reward and a
// button that collects the films of a quest whose goal is met. Each showing puts the
// collectable rows on top and the collected ones at the bottom.
//
// A row's child 0 is the quest text, child 1 the button's image, child 2 the reward text.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/room/UI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zelloran {

class UI_Quest : public UI {
 public:
  ENGINE_COMPONENT(UI_Quest)

  UI_Quest();

  // The rows, in quest order.
  std::vector<engine::GameObject*> quest_obj_trs;
  // The button's looks: in progress, collectable, collected.
  const engine::Sprite* progress_sprite = nullptr;
  const engine::Sprite* clearAble_sprite = nullptr;
  const engine::Sprite* clear_sprite = nullptr;
  const engine::AudioClip* getReward_audioClip = nullptr;

  std::vector<engine::Text*> questData_texts;
  std::vector<engine::Text*> questReward_texts;
  std::vector<engine::Image*> state_button_images;

  void ClickGetButton(int index);

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void UpdateRows(bool withRewards);
  void SortRows();
};

}  // namespace zelloran
