// Audio sources on the headless backend, whose device records what was asked of it:
// the music channel's hand-over and volume, one-shots that overlap, and isPlaying.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Drives audio sources inside an empty scene and checks the ordered list of events that the
// recording device keeps. Source() builds each source on an inactive object, so a test can still
// adjust it and then activate it to trigger playback. Frames last 0.1 s, which lets the tests
// count a clip's length in frames.
struct AudioSourceTest : ::testing::Test {
  HeadlessBackend backend;
  Engine engine{&backend};
  AudioClip theme{"theme", "theme.ogg", 0};
  AudioClip click{"click", "click.wav", 1.0f};
  Scene* scene = nullptr;

  void SetUp() override {
    engine.fixedDeltaTime(0.1);
    engine.scenes().registerScene("Room",
                                  [](const std::string& n) { return std::make_unique<Scene>(n); });
    ASSERT_TRUE(engine.scenes().LoadNow("Room"));
    scene = engine.scenes().active();
  }
  AudioSource* Source(const std::string& name, const AudioClip* clip, bool music,
                      bool playOnAwake) {
    auto obj = std::make_unique<GameObject>(name);
    // Inactive until the test says otherwise: the fields below must be set before activation, when
    // playOnAwake takes effect.
    obj->SetActive(false);
    auto* s = obj->AddComponent<AudioSource>();
    s->clip = clip;
    s->music = music;
    s->loop = music;
    s->playOnAwake = playOnAwake;
    scene->AddRoot(std::move(obj));
    return s;
  }
  const std::vector<RecordingAudioDevice::Event>& events() {
    return backend.recordingAudio().events;
  }
};

TEST_F(AudioSourceTest, SilencedMusicStartsAtZeroAndBecomesAudibleAtOnce) {
  AudioSource* bgm = Source("Bgm", &theme, true, true);
  bgm->volume(0);
  bgm->gameObject()->SetActive(true);
  // The volume set before activation recorded nothing of its own; it shows up as the starting
  // volume of the single music event.
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].what, "music");
  EXPECT_EQ(events()[0].volume, 0);
  EXPECT_TRUE(events()[0].loop);
  EXPECT_TRUE(bgm->isPlaying());

  bgm->volume(1);
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1].what, "volume");
  EXPECT_EQ(events()[1].volume, 1);
  bgm->mute(true);
  // Muting sends 0 to the device although the source's own volume was just set to 1.
  EXPECT_EQ(events().back().volume, 0);
}

TEST_F(AudioSourceTest, NewMusicTakesTheChannelAndTheOldSourceCannotStopIt) {
  AudioSource* first = Source("First", &theme, true, true);
  AudioSource* second = Source("Second", &theme, true, true);
  // The order of activation decides who holds the music channel: second comes later and takes it
  // from first.
  first->gameObject()->SetActive(true);
  second->gameObject()->SetActive(true);
  EXPECT_EQ(AudioSource::musicSource(), second);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());

  const size_t before = events().size();
  first->gameObject()->SetActive(false);
  first->volume(0.3f);
  EXPECT_EQ(events().size(), before) << "a replaced source no longer speaks for the channel";

  second->gameObject()->SetActive(false);
  // Exactly one more event: the current holder is the one whose deactivation stops the music.
  ASSERT_EQ(events().size(), before + 1);
  EXPECT_EQ(events().back().what, "stop-music");
  EXPECT_EQ(AudioSource::musicSource(), nullptr);
}

TEST_F(AudioSourceTest, EffectsOverlapAtTheSourceVolumeAndPlayForTheClipLength) {
  AudioSource* fx = Source("Effects", nullptr, false, false);
  fx->gameObject()->SetActive(true);
  fx->volume(0.8f);
  fx->PlayOneShot(&click, 0.5f);
  fx->PlayOneShot(&click);
  ASSERT_EQ(backend.recordingAudio().oneShots(), (std::vector<std::string>{"click", "click"}));
  // The one-shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4, and without a scale it
  // stays 0.8.
  EXPECT_FLOAT_EQ(events()[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(events()[1].volume, 0.8f);
  fx->Stop();
  EXPECT_EQ(events().size(), 2u) << "stopping an effect source never cuts its one-shots";

  // The clip lasts one second of real time, whatever the game's clock does.
  EXPECT_TRUE(fx->isPlaying());
  engine.timeScale(0);
  // Nine frames of 0.1 s reach 0.9 s, just short of the one-second clip; the two after them reach
  // 1.1 s.
  engine.RunFrames(9);
  EXPECT_TRUE(fx->isPlaying());
  engine.RunFrames(2);
  EXPECT_FALSE(fx->isPlaying());

  fx->mute(true);
  // Play() uses the source's own clip, which Source() left null here.
  fx->clip = &click;
  fx->Play();
  EXPECT_EQ(events().back().volume, 0);
}

}  // namespace
