// What a puzzle panel needs of the room object that opens it: the object's scene name, which
// keys the panel's answer in the puzzle table, and the call that tells it the puzzle is solved.
#pragma once

#include <string>

namespace zelloran {

class PuzzleHost {
 public:
  // The object's name in the room scene; two objects of one kind keep separate answers.
  virtual std::string hostName() const = 0;
  // Runs while the solved panel is still on screen, so the consequence shows beneath it.
  virtual void SuccessPuzzle() = 0;

 protected:
  ~PuzzleHost() = default;
};

}  // namespace zelloran
