// Playing the reel, its skip and its end.
#include "game/services/ReelPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/assets/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/screens/AudioManager.h"
#include "game/services/RewardedVideoService.h"

namespace zelloran {
namespace {

// Plays a timed slide show of room pictures and tells DesktopReelVideo how it ended. Play resets
// the clock and starts the Run coroutine, which ends in Finish(true); a skip stops the coroutine
// and calls Finish(false). The elapsed time drives the picture, the skip button, the countdown and
// the progress bar alike.
constexpr float kPictureSeconds = 5.0f;
constexpr float kZoomFrom = 1.0f;
constexpr float kZoomTo = 1.18f;
constexpr float kPanUnits = 90.0f;

}  // namespace

ReelPlayer::ReelPlayer() {
  RegisterMessage("ClickSkipButton", [this] { ClickSkipButton(); });
}

void ReelPlayer::Awake() {
  UI::Awake();
  const std::string seconds = engine::Settings::instance().get("ReelSeconds");
  char* end = nullptr;
  const float value = std::strtof(seconds.c_str(), &end);
  // The whole text must be a number: "20s" leaves end at the s, and the default stays. Positive
  // values are capped, so 45 plays as 30.
  if (!seconds.empty() && end && *end == '\0' && value > 0) m_duration = std::min(value, 30.0f);
}

std::vector<const engine::Sprite*> ReelPlayer::Pictures() const {
  std::vector<const engine::Sprite*> cleared;
  const XmlManager& store = XmlManager::instance();
  for (const RoomId room : RoomId::All()) {
    // Turns the room number into an index from 0; rooms beyond the end of the picture list are
    // passed over.
    const auto index = static_cast<size_t>(room.number() - RoomId::kFirst);
    if (index < room_sprites.size() &&
        store.LoadSavedData("Room/" + room.sceneName(), "State") == "_clear" && room_sprites[index])
      cleared.push_back(room_sprites[index]);
  }
  // The result can still be empty when no pictures are set; Run then leaves the image alone and
  // only the clock runs.
  if (cleared.empty())
    for (size_t i = 0; i < room_sprites.size() && i < 3; ++i)
      if (room_sprites[i]) cleared.push_back(room_sprites[i]);
  return cleared;
}

void ReelPlayer::Play() {
  m_elapsed = 0;
  m_playing = true;
  gameObject()->SetActive(true);
  if (skip_obj) skip_obj->SetActive(false);
  if (earned_obj) earned_obj->SetActive(false);
  if (AudioManager* audio = AudioManager::instance()) audio->OnBgm(false);
  if (music_source) {
    music_source->volume(UserData::onBgm() ? 1.0f : 0.0f);
    music_source->Play();
  }
  m_run = StartCoroutine(Run());
}

engine::Routine ReelPlayer::Run() {
  const std::vector<const engine::Sprite*> pictures = Pictures();
  engine::GameObject* picture = picture_image ? picture_image->gameObject() : nullptr;
  while (m_elapsed < m_duration) {
    m_elapsed += engine::Time::unscaledDeltaTime();
    // At 12 s, shown is 2 and within is 0.4, which gives a zoom of 1.072 and a drift of 9 units.
    // An even picture slides from 45 to -45, an odd one the other way, and the index wraps around
    // when the pictures run out.
    const int shown = static_cast<int>(m_elapsed / kPictureSeconds);
    const float within = std::fmod(m_elapsed, kPictureSeconds) / kPictureSeconds;
    if (picture && !pictures.empty()) {
      picture_image->sprite = pictures[static_cast<size_t>(shown) % pictures.size()];
      // A slow push in, drifting the other way on every second picture.
      const float zoom = kZoomFrom + (kZoomTo - kZoomFrom) * within;
      const float drift = (shown % 2 == 0 ? -1.0f : 1.0f) * kPanUnits * (within - 0.5f);
      picture->localScale = {zoom, zoom, 1};
      picture->localPosition = {drift, 0, 0};
    }
    if (skip_obj && m_elapsed >= kSkipAfterSeconds) skip_obj->SetActive(true);
    // Rounding up keeps the countdown at 1 during the last second, so 0 appears only once the reel
    // is over.
    if (countdown_text)
      countdown_text->text(
          std::to_string(static_cast<int>(std::ceil(std::max(0.0f, m_duration - m_elapsed)))));
    if (progress_image) progress_image->fillAmount = std::min(1.0f, m_elapsed / m_duration);
    co_await engine::NextFrame{};
  }
  if (earned_obj) earned_obj->SetActive(true);
  if (skip_obj) skip_obj->SetActive(false);
  co_await engine::WaitForSecondsRealtime{kEarnedSeconds};
  Finish(true);
}

void ReelPlayer::ClickSkipButton() {
  // The upper limit shuts out a skip while the earned notice is up, when it would turn a reel
  // watched to the end into an unpaid one. The back key comes through here as well, so it does
  // nothing during the first 5 s.
  if (!m_playing || m_elapsed < kSkipAfterSeconds || m_elapsed >= m_duration) return;
  // Without this stop, Run could still reach Finish(true) after the skip.
  if (m_run.running()) StopCoroutine(m_run);
  Finish(false);
}

void ReelPlayer::Close() { ClickSkipButton(); }

void ReelPlayer::Finish(bool watched) {
  m_playing = false;
  if (music_source) music_source->Stop();
  // The reel's music took the music channel; the scene's own comes back.
  if (AudioManager* audio = AudioManager::instance()) {
    audio->OnBgm(UserData::onBgm());
    if (audio->bgm_audioSource) audio->bgm_audioSource->Play();
  }
  gameObject()->SetActive(false);
  // Reported last, with the music restored and the reel hidden, because this raises the rewarded
  // and closed events and their handlers should find the reel finished.
  if (DesktopReelVideo* video = DesktopReelVideo::current()) video->ReelFinished(watched);
}

}  // namespace zelloran
