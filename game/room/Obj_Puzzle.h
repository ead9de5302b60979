// The room object that opens a puzzle panel, once its tool step (if any) is done, and that
// changes the room when the panel reports the puzzle solved.
#pragma once

#include <string>

#include "game/puzzles/PuzzleHost.h"
#include "game/room/Obj_ExistHidedItem.h"

namespace zelloran {

class Puzzle;

class Obj_Puzzle : public Obj_ExistHidedItem, public PuzzleHost {
 public:
  ENGINE_COMPONENT(Obj_Puzzle)

  Puzzle* puzzle = nullptr;

  void Start() override;
  bool CheckCondition_find() override;
  void Find() override;
  void PlayEffectSound() override;

  std::string hostName() const override { return objectName(); }
  void SuccessPuzzle() override;
};

}  // namespace zelloran
