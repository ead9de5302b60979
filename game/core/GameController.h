// The room play controller. The room controller component joins this class later; for
// now it holds the number of the room being played or last played, which outlives every
// scene.
#pragma once

namespace zelloran {

class GameController {
 public:
  // 1 to 13 once a room has been entered; 0 before.
  static int curRoom();
  static void curRoom(int room);

 private:
  static int _curRoom;
};

}  // namespace zelloran
