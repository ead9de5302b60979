// One room's card on the stage-select screen: its number, its title in the current
// language and one of five states, which is the room's saved progress. The card also plays
// the three effects that move a room along: the "clear" badge drawn in after a clear, the
// padlock that opens into a price tag on the next card, and the cover that fades away when
// the player pays to open the room.
//
// The views are found by position below the card: child 0 is the button with the room's
// picture, 1 the title, 2 the "new" badge, 3 the "clear" badge (a filled image), 4 the lock
// cover, whose child 0 is the padlock and child 1 the price tag. The overlays start hidden.
#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zelloran {

class StageSelectSceneManager;

class Room : public engine::Component {
 public:
  ENGINE_COMPONENT(Room)

  enum class State { _lock = 0, _cost = 1, _new = 2, _open = 3, _clear = 4 };

  static std::string_view StateName(State state);
  // The state a save text names; `_lock` for anything else, so a damaged value keeps the
  // room closed rather than opening it for free.
  static State ParseState(std::string_view text);

  int number = 0;
  engine::Text* sceneTitle_text = nullptr;
  engine::Image* new_image = nullptr;
  engine::Image* clear_image = nullptr;
  engine::Image* room_lock_image = nullptr;
  engine::Image* lock_image = nullptr;
  engine::GameObject* cost_obj = nullptr;
  const engine::Sprite* unlock_sprite = nullptr;
  StageSelectSceneManager* stageSelectSceneManager = nullptr;
  const engine::AudioClip* unlockEffect_sound = nullptr;
  const engine::AudioClip* openRoom_sound = nullptr;
  const engine::AudioClip* clear_sound = nullptr;

  State state() const { return m_state; }

  void SetRoomNumber(int n);
  void ChangeState(State state);
  void SetTitle();
  void ClickButton();
  void OpenRoom();
  bool IsOpen() const;
  bool IsClear() const;

  engine::Routine ClearEffect();
  engine::Routine UnlockRoomEffect();
  engine::Routine OpenRoomEffect();
  engine::Routine NewEffect();
  static engine::Routine LerpImageColorWhiteToNonAlpha(engine::Image* image, float duration);

  void Awake() override;

  // "Room/Room_0NN", the card's save key.
  static std::string SaveKey(int roomNumber);
  // Writes the state to the card's save key.
  void SaveState(State state) const;

 private:
  void SetScreenStateNone() const;

  State m_state = State::_lock;
};

}  // namespace zelloran
