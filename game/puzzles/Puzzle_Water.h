// The water-pouring puzzle: cups of fixed sizes put in place from the inventory, an endless
// tap, a drain, and pouring from one cup into another until the room's measure is reached.
// Every fill, drain and pour shows its picture for one second, during which the panel takes
// no input and cannot be closed; the goal is tested when the picture ends. Cup sizes and
// goals follow the room: room 6 measures 400 ml with a 300 and a 500 ml cup, room 13 500 ml
// twice with a 300, a 700 and a 1000 ml cup, where each big cup leaves the panel for the
// inventory as soon as it holds its 500 ml.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "game/puzzles/Cup.h"
#include "game/puzzles/Puzzle.h"

namespace zelloran {

enum class Effect : int32_t { Fill = 0, ThrowAway = 1, MoveWater = 2 };

class Puzzle_Water : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_Water)

  static constexpr float kEffectDuration = 1.0f;

  // Only its size tells which cup is selected (None: no cup); its amount is read afresh
  // from `cups` when it pours.
  Cup selectedCup;
  // One per cup place, as many as cup_images; made when the panel is first shown.
  std::vector<Cup> cups;
  // The normal view, hidden while an effect shows.
  engine::GameObject* base_panel = nullptr;
  // The cup picture of each place; each sits inside the place's own object (its holder).
  std::vector<engine::Image*> cup_images;
  // The selection mark of each place.
  std::vector<engine::GameObject*> selected_cup_img_objs;
  // The cup of place 0, 1 and 2 holding w × 100 ml is entry w.
  std::vector<const engine::Sprite*> first_cup_sprites;
  std::vector<const engine::Sprite*> second_cup_sprites;
  std::vector<const engine::Sprite*> third_cup_sprites;
  // The effect view, shown in place of base_panel for one second.
  engine::GameObject* effect_panel = nullptr;
  // Filling: a 300 or 500 ml cup, a 700 ml cup, a 1000 ml cup.
  std::vector<engine::GameObject*> effect_fill_objs;
  // Draining, by the same sizes.
  std::vector<engine::GameObject*> effect_throwAway_objs;
  // Pouring: 300→500, 300→700 or 500→300; 300→1000; 700→300; 700→1000; 1000→300; 1000→700.
  std::vector<engine::GameObject*> effect_waterMove_objs;
  const engine::AudioClip* fillWater_audioClip = nullptr;
  const engine::AudioClip* moveWater_audioClip = nullptr;
  const engine::AudioClip* throwAwayWater_audioClip = nullptr;

  Puzzle_Water();

  // The pop-in; the first time, the room's cups are made, empty and not yet in place.
  void OnEnable() override;

  // The cup places: select a cup, drop the selection, pour the selected cup into this one,
  // or put the cup in place while its item is in use.
  void ClickCup_300ml() { ClickCup(Water::_300ml); }
  void ClickCup_500ml() { ClickCup(Water::_500ml); }
  void ClickCup_700ml() { ClickCup(Water::_700ml); }
  void ClickCup_1000ml() { ClickCup(Water::_1000ml); }
  // The tap fills the selected cup to the brim.
  void ClickWater();
  // The drain empties the selected cup.
  void ClickWaterHole();

  // Pours the selected cup into `toCup` (the record of the target's place) until the
  // target is full or the source is empty. Nothing happens, and the selection stays, when
  // the source is empty or the target full.
  void MoveWater(Cup toCup);
  // Swaps to the effect view and shows the picture of the action done with the selected
  // cup (poured into a cup of `toCupCapacity`), with its sound; CloseEffect follows 1 s on.
  void ShowEffect(Effect effect, Water toCupCapacity);
  // Back to the normal view and to Play; then the goal is tested.
  void CloseEffect();
  // Each place's picture shows its cup's amount.
  void UpdateCup();
  void UnSelectCup();
  // Room 6: the 500 ml cup holds 400 ml. Room 13: a big cup holding 500 ml leaves the
  // puzzle for the inventory; true once both big cups have left.
  bool CheckSolution() override;
  // The solved panel sounds after it has told its room object.
  void Success() override;

  // The place a cup of `size` stands in, or -1 for a size without a place.
  static int PositionOf(Water size);
  // The cup item that puts a cup of `size` in place; empty for other sizes.
  static std::string_view CupItemOf(Water size);

 private:
  void ClickCup(Water size);
  void MakeCups();
  Cup* CupAt(int position);
  engine::Image* CupImage(int position) const;
  void ShowCupPicture(int position, const std::vector<const engine::Sprite*>& sprites);
  // The cup at `position` is taken off the panel and `itemName` joins the inventory.
  void LeavePuzzle(int position, const char* itemName);

  bool b_cupsMade = false;
};

}  // namespace zelloran
