// The four-digit guessing lock: four wheels turned one step per tap, and an OK key that
// answers with lamps: a strike lamp for each digit in its right place, a ball lamp for each
// further answer digit that stands on some other wheel. Four strikes open it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "game/puzzles/Puzzle.h"

namespace zelloran {

class Puzzle_BaseBall : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_BaseBall)

  enum class State : int32_t { None = 0, Strike = 1, Ball = 2 };

  static constexpr int kNumberCount = 4;

  // Per answer position: not matched, matched in place, matched on another wheel.
  std::array<State, kNumberCount> m_solutionNumberStates{};
  // The wheels, 0 to 9; they keep their digits for the whole room visit.
  std::array<int, kNumberCount> inputNumbers{};
  // The answer digits; -1 where the stored answer has no digit, which no wheel matches.
  std::array<int, kNumberCount> solutionNumbers{-1, -1, -1, -1};
  int onStrikeLight = 0;
  int onBallLight = 0;
  // The lit lamps, shown in order from entry 0; hidden when off.
  std::vector<engine::Image*> strikeLight_images;
  std::vector<engine::Image*> ballLight_images;
  // The wheel faces; entry d of number_sprites is the face of digit d.
  std::vector<engine::Image*> number_images;
  std::vector<const engine::Sprite*> number_sprites;
  const engine::AudioClip* btn_audioClip = nullptr;

  Puzzle_BaseBall();

  // The first opening reads the answer and puts every lamp out.
  void OnEnable() override;
  // Both counts back to 0, no position matched, every lamp out.
  void Clear();
  // Turns wheel `index` one digit on; any verdict on screen goes out first.
  void ClickNumberButton(int index);
  // Lights the lamps for the wheels as they stand; they stay lit until a wheel turns.
  void ClickOkButton();
  void ChangeLight();
  // All four positions are strikes.
  bool CheckSolution() override;
  // The solved lock sounds after it has told its room object.
  void Success() override;

 private:
  static void ShowLamp(engine::Image* lamp, bool b_on);
};

}  // namespace zelloran
