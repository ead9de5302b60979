// A stand-in for the stage-select screen: one button per room. A button sends "EnterRoom"
// with its room number, which enters the room as a room card does: the current room is
// set and the room's scene is loaded through the loading screen. Each button's label
// shows the room's number and title in the current language.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace zelloran {

class StageSelectPlaceholder : public engine::Component {
 public:
  ENGINE_COMPONENT(StageSelectPlaceholder)

  StageSelectPlaceholder();

  // Label of room k + 1 at entry k; entries may be left out.
  std::vector<engine::Text*> room_texts;

  // "Room_0NN" for room NN.
  static std::string RoomSceneName(int room);
  void EnterRoom(int room);

  void Awake() override;
};

// A stand-in for the title screen: it loads the player data when it is created, as the
// title does, and its start button ("ClickStart") goes on to the stage-select screen.
class TitlePlaceholder : public engine::Component {
 public:
  ENGINE_COMPONENT(TitlePlaceholder)

  TitlePlaceholder();

  void ClickStart();

  void Awake() override;

 private:
  bool m_started = false;
};

}  // namespace zelloran
