// The sound hub and its switches.
#include "game/screens/AudioManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/UserData.h"

namespace zelloran {

// Plays the scene's one-shot sounds and mutes music and effects by volume. Callers go through
// instance(), which returns the hub registered in Awake or else searches the active scene; it can
// return null, so they check the result. The touch and click sounds both end in PlayEffectSound.
AudioManager* AudioManager::instance() {
  if (_instance || !engine::Engine::exists()) return _instance;
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
    _instance = scene->FindObjectOfType<AudioManager>();
  return _instance;
}

void AudioManager::Awake() {
  _instance = this;
  effect_audioSource = GetComponent<engine::AudioSource>();
  // Already at creation: switched-off music must not sound for the scene's first frame.
  ApplySwitches();
}

void AudioManager::Start() { ApplySwitches(); }

void AudioManager::ApplySwitches() {
  // Only silences: a switch that is on leaves the volume as it stands, so raising it again takes
  // OnBgm(true) or OnEffect(true).
  if (!UserData::onBgm()) OnBgm(false);
  if (!UserData::onEffect()) OnEffect(false);
}

void AudioManager::OnDestroy() {
  // Another hub may have registered itself in the meantime; its pointer must survive this one's
  // end.
  if (_instance == this) _instance = nullptr;
}

void AudioManager::OnBgm(bool b_on) {
  if (bgm_audioSource) bgm_audioSource->volume(b_on ? 1.0f : 0.0f);
}

void AudioManager::OnEffect(bool b_on) {
  if (effect_audioSource) effect_audioSource->volume(b_on ? 1.0f : 0.0f);
}

void AudioManager::PlayTouchSound() { PlayEffectSound(touchEffect_audioClip); }

void AudioManager::PlayUIClickSound() { PlayEffectSound(uiClikEffect_audioClip); }

void AudioManager::PlayEffectSound(const engine::AudioClip* audioClip) {
  if (effect_audioSource) effect_audioSource->PlayOneShot(audioClip);
}

}  // namespace zelloran
