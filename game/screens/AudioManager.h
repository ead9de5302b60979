// The sound hub of a scene: one music player and one effect player whose volumes follow
// the player's music and sound switches. Everything that makes a sound plays it here.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace zelloran {

class AudioManager : public engine::Component {
 public:
  ENGINE_COMPONENT(AudioManager)

  // The hub of the current scene; looked up in the active scene when none is registered.
  static AudioManager* instance();

  engine::AudioSource* bgm_audioSource = nullptr;
  // The source on the hub's own object, taken when the hub is created.
  engine::AudioSource* effect_audioSource = nullptr;
  const engine::AudioClip* touchEffect_audioClip = nullptr;
  const engine::AudioClip* uiClikEffect_audioClip = nullptr;

  // Switched-off sound is silenced by volume: the music keeps running at volume 0.
  void OnBgm(bool b_on);
  void OnEffect(bool b_on);
  // One-shots on the effect player; they overlap and never cut each other off.
  void PlayTouchSound();
  void PlayUIClickSound();
  void PlayEffectSound(const engine::AudioClip* audioClip);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplySwitches();

  static inline AudioManager* _instance = nullptr;
};

}  // namespace zelloran
