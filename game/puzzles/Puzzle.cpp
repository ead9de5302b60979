// The puzzle panel protocol: opening into Play, the guarded close, the answer lookup and
// the success hand-over to the room object followed by the panel closing itself.
#include "game/puzzles/Puzzle.h"

#include "game/core/XmlManager.h"
#include "game/screens/AudioManager.h"

namespace zelloran {

Puzzle::Puzzle() {
}

void Puzzle::Show() {
  gameObject()->SetActive(true);
  m_puzzleState = PuzzleState::Play;
}

void Puzzle::Close() {
  if (!CanPossibleClose() || m_puzzleState != PuzzleState::Play) return;
  m_puzzleState = PuzzleState::None;
  gameObject()->SetActive(false);
}

void Puzzle::DelayClose() { gameObject()->SetActive(false); }

void Puzzle::Fail() const {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(fail_audioClip);
}

void Puzzle::Success() {
  m_puzzleState = PuzzleState::Success;
  // A panel placed in a room without its object still closes; there is nobody to tell.
  if (connectedObj_puzzle) connectedObj_puzzle->SuccessPuzzle();
  Invoke([this] { DelayClose(); }, kSuccessCloseDelay);
}

void Puzzle::PlaySuccessEffectSound() const {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(success_audioClip);
}

void Puzzle::LoadData(const std::string& puzzleType) {
  // Without its object the panel has no key into the table and keeps its empty answer.
  if (!connectedObj_puzzle) return;
  solution = XmlManager::instance().LoadPuzzleSolution(puzzleType, connectedObj_puzzle->hostName());
}

bool Puzzle::LoadDataOnce(const std::string& puzzleType) {
  if (b_loadedData || !connectedObj_puzzle) return false;
  LoadData(puzzleType);
  b_loadedData = true;
  return true;
}

std::string_view PuzzleStateName(Puzzle::PuzzleState puzzleState) {
  switch (puzzleState) {
    case Puzzle::PuzzleState::None:
      return "None";
    case Puzzle::PuzzleState::Play:
      return "Play";
    case Puzzle::PuzzleState::Effect:
      return "Effect";
    case Puzzle::PuzzleState::Success:
      return "Success";
  }
  return "None";
}

}  // namespace zelloran
