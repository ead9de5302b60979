// The sound hub: the player's switches applied at the first frame (switched-off sound is
// silenced by volume), switching back on at once, overlapping one-shots, and the hub of
// the current scene after a scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "game/screens/AudioManager.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

// Each test enters a scene that gets a sound hub from AddAudio, runs a frame or more where the hub
// has to apply the saved switches, and then reads what reached the recording audio device. Events
// filters that device's log by kind and keeps its order, so index 0 is the earliest event and
// back() the latest.
class AudioManagerTest : public RoomUITest {
 protected:
  void EnterScene(const std::string& name) {
    // Every entry overwrites hub, so it points at the hub of the scene entered last.
    Enter(name, [this](engine::Scene& s) { hub = AddAudio(s); });
  }

  // The device's events of one kind, as (clip, volume).
  std::vector<std::pair<std::string, float>> Events(const std::string& what) {
    std::vector<std::pair<std::string, float>> out;
    for (const auto& e : backend.recordingAudio().events)
      if (e.what == what) out.emplace_back(e.clip, e.volume);
    return out;
  }

  AudioManager* hub = nullptr;
};

TEST_F(AudioManagerTest,
       WithMusicOffTheMusicRunsSilentFromTheFirstFrameAndSwitchingOnIsHeardAtOnce) {
  // The switch is set before the scene exists, so the hub has to pick it up by itself in its first
  // frame.
  UserData::onBgm(false);
  EnterScene("Room_001");
  Frames(1);
  ASSERT_EQ(Events("music").size(), 1u) << "the music keeps running";
  EXPECT_EQ(Events("music")[0].second, 0) << "not one frame of switched-off music";
  EXPECT_EQ(Events("volume"), (std::vector<std::pair<std::string, float>>{{"", 0}}));
  EXPECT_EQ(hub->bgm_audioSource->volume(), 0);

  // No frame runs between the call and the checks, so OnBgm has to reach the device itself.
  hub->OnBgm(true);
  EXPECT_EQ(Events("volume").back().second, 1);
  EXPECT_TRUE(hub->bgm_audioSource->isPlaying());
}

TEST_F(AudioManagerTest, WithSoundOffEffectsPlayAtVolumeZeroAndMusicStaysAudible) {
  UserData::onEffect(false);
  EnterScene("Room_001");
  Frames(1);
  hub->PlayUIClickSound();
  EXPECT_EQ(Events("oneshot"), (std::vector<std::pair<std::string, float>>{{"ui_click", 0}}));
  EXPECT_EQ(hub->bgm_audioSource->volume(), 1);
  // The silence came with the one-shot's own volume of 0; no separate volume change was sent to
  // the device.
  EXPECT_TRUE(Events("volume").empty());
}

TEST_F(AudioManagerTest, EffectsStartedInOneFrameAllPlayOnTheEffectPlayer) {
  EnterScene("Room_001");
  Frames(1);
  const engine::AudioClip unlock = Clip("unlock");
  hub->PlayTouchSound();
  hub->PlayUIClickSound();
  hub->PlayEffectSound(&unlock);
  EXPECT_EQ(Events("oneshot"), (std::vector<std::pair<std::string, float>>{
                                   {"touch", 1}, {"ui_click", 1}, {"unlock", 1}}));
  EXPECT_EQ(hub->effect_audioSource, hub->GetComponent<engine::AudioSource>());
  EXPECT_TRUE(hub->effect_audioSource->isPlaying());
  EXPECT_TRUE(hub->bgm_audioSource->isPlaying()) << "effects never stop the music";
}

TEST_F(AudioManagerTest, TheHubIsTheCurrentScenesAfterASceneChange) {
  EnterScene("TitleScene");
  // Kept for comparing addresses; it is not dereferenced once the second scene is entered.
  AudioManager* first = hub;
  EXPECT_EQ(AudioManager::instance(), first);
  EnterScene("StageSelectScene");
  EXPECT_NE(hub, first);
  EXPECT_EQ(AudioManager::instance(), hub);
}

}  // namespace
}  // namespace zelloran::testing
