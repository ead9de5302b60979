// The base of every puzzle panel: a panel that is opened by its room object, takes input
// only while playing, cannot be closed while an effect runs or once solved, reads its
// answer from the puzzle table and reports success back to the object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "game/puzzles/PuzzleHost.h"
#include "game/room/UI.h"

namespace zelloran {

class Puzzle : public UI {
 public:
  ENGINE_COMPONENT(Puzzle)

  enum class PuzzleState : int32_t { None = 0, Play = 1, Effect = 2, Success = 3 };

  std::string solution;
  PuzzleHost* connectedObj_puzzle = nullptr;
  const engine::AudioClip* fail_audioClip = nullptr;
  const engine::AudioClip* success_audioClip = nullptr;

  // Every panel's close button sends "Close".
  Puzzle();

  PuzzleState puzzleState() const { return m_puzzleState; }

  void Connect(PuzzleHost* obj_puzzle) { connectedObj_puzzle = obj_puzzle; }
  void Show();
  // Leaves the puzzle only from Play once the pop-in is over; silent, unlike other panels.
  void Close() override;
  void DelayClose();
  void ChangePuzzleState(PuzzleState puzzleState) { m_puzzleState = puzzleState; }
  virtual bool CheckSolution() = 0;
  void Fail() const;
  virtual void Success();
  void PlaySuccessEffectSound() const;
  // The answer stored for this kind under the connected object's name in the current room.
  void LoadData(const std::string& puzzleType);

 protected:
  // Kinds with a table answer call this each time they are shown: the answer is read the
  // first time the room object is connected (it connects itself when the room starts).
  // True on that one call, for kinds that prepare what depends on the answer.
  bool LoadDataOnce(const std::string& puzzleType);

  PuzzleState m_puzzleState = PuzzleState::None;

 private:
  static constexpr float kSuccessCloseDelay = 1.5f;
  bool b_loadedData = false;
};

std::string_view PuzzleStateName(Puzzle::PuzzleState puzzleState);

}  // namespace zelloran
