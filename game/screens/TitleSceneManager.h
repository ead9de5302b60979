// The title screen: the house at dusk with the game's title art. The player data is
// loaded and the achievements service started when the scene is created; after 2 s a
// "tap to start" line pulses, and a tap opens the door in the picture, zooms the camera
// into it, fades to black and goes on to the stage-select screen. The back key asks
// whether to quit.
//
// The picture lies in the world below the manager's object, which is stretched to the
// camera's aspect (again whenever the window changes shape) at 0.01 world units per layout
// unit; the camera is a child of the same
// object, so its move into the door is given in layout units.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace zelloran {

class Effect_CrossFade;
class UI_AskPopup;

class TitleSceneManager : public engine::Component {
 public:
  ENGINE_COMPONENT(TitleSceneManager)

  static constexpr float kWaitSeconds = 2.0f;
  static constexpr float kPulseHalfPeriod = 0.7f;
  static constexpr float kTitleFadeSeconds = 0.5f;
  static constexpr float kMoveCamSeconds = 0.6f;
  static constexpr float kFadeOutSeconds = 1.0f;
  static constexpr float kStartSize = 5.4f;
  static constexpr float kDoorSize = 2.8f;
  static constexpr engine::Vector3 kDoorPosition{455, 20, -10};
  static constexpr float kLayoutScale = 0.01f;

  TitleSceneManager();

  engine::SpriteRenderer* bg_image = nullptr;
  const engine::Sprite* bg_doorOpen_sprite = nullptr;
  engine::Image* title_text_image = nullptr;
  engine::Camera* cam = nullptr;
  engine::Text* tapToStart_text = nullptr;
  Effect_CrossFade* effect_CrossFade = nullptr;
  const engine::AudioClip* openDoor_audioClip = nullptr;
  UI_AskPopup* askPopup = nullptr;

  // True from the tap on: the exit effect runs and input is over.
  bool leaving() const { return m_leaving; }

  void ClickTapToStart();
  engine::Routine Effect();
  static engine::Routine ColorLerpEffect(engine::Image* image, engine::Color fromColor,
                                         float duration);
  engine::Routine MoveCam();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Stretches the picture across to the camera's aspect, and remembers that aspect.
  void FitToCamera();

  engine::Routine TitleSequence();
  engine::Routine BackButton();

  bool m_leaving = false;
  float m_fittedAspect = 0;
};

}  // namespace zelloran
