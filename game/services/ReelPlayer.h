// The desktop's short film: a slow pan over the rooms the player has cleared (the first
// rooms when none is), with music, shown full screen. The skip button comes after 5 s and
// pays nothing; watched to the end the reel pays one film. It reports to the desktop video
// service, which raises the events a video service would.
//
// Children: "Picture" (the room picture that pans), "Caption", "Skip" (hidden at first),
// "Countdown/Text", "Progress/Fill" and "Earned" (shown at the end).
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "game/room/UI.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace zelloran {

class ReelPlayer : public UI {
 public:
  ENGINE_COMPONENT(ReelPlayer)

  static constexpr float kSkipAfterSeconds = 5.0f;
  static constexpr float kDefaultSeconds = 20.0f;
  static constexpr float kEarnedSeconds = 1.2f;

  ReelPlayer();

  engine::Image* picture_image = nullptr;
  engine::GameObject* skip_obj = nullptr;
  engine::Text* countdown_text = nullptr;
  engine::Image* progress_image = nullptr;
  engine::GameObject* earned_obj = nullptr;
  engine::AudioSource* music_source = nullptr;
  // The room pictures, room 1 first.
  std::vector<const engine::Sprite*> room_sprites;

  // The reel's length: the setting "ReelSeconds" (15 to 30), else 20 s.
  float duration() const { return m_duration; }
  float elapsed() const { return m_elapsed; }
  bool playing() const { return m_playing; }

  void Play();
  void ClickSkipButton();
  // The back key: the same as the skip button.
  void Close() override;

  void Awake() override;

 private:
  engine::Routine Run();
  void Finish(bool watched);
  std::vector<const engine::Sprite*> Pictures() const;

  float m_duration = kDefaultSeconds;
  float m_elapsed = 0;
  bool m_playing = false;
  engine::RoutineHandle m_run;
};

}  // namespace zelloran
