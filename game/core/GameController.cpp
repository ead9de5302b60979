// The current room number.
#include "game/core/GameController.h"

namespace zelloran {

int GameController::_curRoom = 0;

int GameController::curRoom() { return _curRoom; }
void GameController::curRoom(int room) { _curRoom = room; }

}  // namespace zelloran
