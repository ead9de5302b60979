// A frame-by-frame picture animation: a list of sprites shown one after the other at a
// fixed rate, looping, on the Image (or else the SpriteRenderer) of the same object. Used
// for small looping characters such as the story panel's speaker.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"

namespace engine {

class SpriteAnimator : public Component {
 public:
  ENGINE_COMPONENT(SpriteAnimator)

  std::vector<const Sprite*> frames;
  float fps = 8;
  // Playback speed on game time: 1 plays at fps, 0 holds the current frame.
  float speed = 1;

  // Back to the first frame (the starting pose), shown at once; the clock starts over.
  void Rebind();
  int frameIndex() const { return m_frame; }

  // Every activation starts from the starting pose.
  void OnEnable() override;
  void Update() override;

 private:
  void Apply() const;

  float m_time = 0;  // seconds into the current loop
  int m_frame = 0;
};

}  // namespace engine
