// The guessing lock's wheels, its lamp counting and its answer.
#include "game/puzzles/Puzzle_BaseBall.h"

#include <string>

#include "game/screens/AudioManager.h"

namespace zelloran {

Puzzle_BaseBall::Puzzle_BaseBall() {
  solutionNumbers.fill(-1);
  RegisterIntMessage("ClickNumberButton", [this](int index) { ClickNumberButton(index); });
  RegisterMessage("ClickOkButton", [this] { ClickOkButton(); });
}

void Puzzle_BaseBall::OnEnable() {
  Puzzle::OnEnable();
  if (!LoadDataOnce(std::string(kTypeName))) return;
  Clear();
  // The answer is four decimal digits. A missing or short answer leaves its open
  // positions at -1, so the lock cannot be opened rather than reading past the text.
  for (int i = 0; i < kNumberCount; ++i) {
    const size_t at = static_cast<size_t>(i);
    solutionNumbers[at] = at < solution.size() ? solution[at] - '0' : -1;
  }
}

void Puzzle_BaseBall::ShowLamp(engine::Image* lamp, bool b_on) {
  if (lamp) lamp->gameObject()->SetActive(b_on);
}

void Puzzle_BaseBall::Clear() {
  onStrikeLight = 0;
  onBallLight = 0;
  m_solutionNumberStates.fill(State::None);
  for (engine::Image* lamp : strikeLight_images) ShowLamp(lamp, false);
  for (engine::Image* lamp : ballLight_images) ShowLamp(lamp, false);
}

void Puzzle_BaseBall::ClickNumberButton(int index) {
  if (m_puzzleState != PuzzleState::Play || index < 0 || index >= kNumberCount) return;
  Clear();
  const size_t wheel = static_cast<size_t>(index);
  inputNumbers[wheel] = (inputNumbers[wheel] + 1) % 10;
  const size_t face = static_cast<size_t>(inputNumbers[wheel]);
  if (wheel < number_images.size() && number_images[wheel] && face < number_sprites.size())
    number_images[wheel]->sprite = number_sprites[face];
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(btn_audioClip);
}

void Puzzle_BaseBall::ClickOkButton() {
  if (m_puzzleState != PuzzleState::Play) return;
  ChangeLight();
  if (CheckSolution())
    Success();
  else
    Fail();
}

void Puzzle_BaseBall::ChangeLight() {
  Clear();
  for (size_t i = 0; i < kNumberCount; ++i) {
    if (inputNumbers[i] != solutionNumbers[i]) continue;
    m_solutionNumberStates[i] = State::Strike;
    if (static_cast<size_t>(onStrikeLight) < strikeLight_images.size())
      ShowLamp(strikeLight_images[static_cast<size_t>(onStrikeLight)], true);
    ++onStrikeLight;
  }
  // Each answer position lights at most one lamp: a digit on a strike wheel still counts
  // as a ball for another answer position that holds the same digit.
  for (size_t i = 0; i < kNumberCount; ++i) {
    for (size_t j = 0; j < kNumberCount; ++j) {
      if (m_solutionNumberStates[j] != State::None || solutionNumbers[j] != inputNumbers[i])
        continue;
      m_solutionNumberStates[j] = State::Ball;
      if (static_cast<size_t>(onBallLight) < ballLight_images.size())
        ShowLamp(ballLight_images[static_cast<size_t>(onBallLight)], true);
      ++onBallLight;
    }
  }
}

bool Puzzle_BaseBall::CheckSolution() {
  for (State state : m_solutionNumberStates)
    if (state != State::Strike) return false;
  return true;
}

void Puzzle_BaseBall::Success() {
  Puzzle::Success();
  PlaySuccessEffectSound();
}

}  // namespace zelloran
