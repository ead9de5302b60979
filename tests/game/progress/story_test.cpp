// The story narration: the start delay, the typing pace, taps that complete a line or
// move on (including the tap that lands in the line's last delay), taps within one frame,
// the click on every tap, the speaker's animation and the hand-over to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/UIManager.h"
#include "game/progress/StoryManager.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

constexpr double kDt = 0.025;  // two frames per typed character

// The pointers below are null until EnterRoom has built the scene, so each test calls EnterRoom
// first and BeginStory after it.
class StoryTest : public RoomUITest {
 protected:
  void EnterRoom(int room) {
    engine->fixedDeltaTime(kDt);
    GameController::curRoom(room);
    Enter(RoomElementName(room), [this](engine::Scene& s) {
      engine::GameObject* canvas = AddCanvas(s);
      panel = AddBox(canvas, "StoryPanel", {1920, 1080});
      // Hidden before the StoryManager is added, so the narration waits for the change to
      // GameState::Story in BeginStory.
      panel->SetActive(false);
      story = panel->AddComponent<StoryManager>();
      story->click_audioClip = &storyClick;
      engine::GameObject* box = AddBox(panel, "SpeechBox", {1600, 200});
      boxRect = box->GetComponent<engine::RectTransform>();
      // Place and height differ on purpose from the layout expected in the last test, which could
      // not otherwise tell whether the box was laid out.
      box->localPosition = {100, 100, 0};
      text = AddBox(box, "Text", {1500, 180})->AddComponent<engine::Text>();
      engine::GameObject* speaker = AddBox(panel, "Speaker", {300, 300});
      speaker->AddComponent<engine::Image>();
      animator = speaker->AddComponent<engine::SpriteAnimator>();
      // The animator gets pointers into the fixture's own vector, so frames must not be resized
      // once the scene is built.
      for (const engine::Sprite& f : frames) animator->frames.push_back(&f);
      animator->fps = 8;
      controller = s.AddRoot("GameController")->AddComponent<GameController>();
      s.AddRoot("UIManager")->AddComponent<UIManager>()->story_panel = panel;
      AddAudio(s);
    });
    Frames(1);
  }

  // The room enters Story; the panel's first frame starts the narration.
  void BeginStory() {
    controller->ChangeGameState(GameState::Story);
    Frames(1);
  }

  // Runs frames until the speech box shows `want` (fails after `limit` seconds).
  void Until(const std::string& want, double limit = 2) {
    // The text is compared before a frame runs, so a text already on show costs no time. A timeout
    // leaves only this helper, and the calling test goes on with its next line.
    const double end = engine->time() + limit;
    while (text->text() != want) {
      ASSERT_LT(engine->time(), end) << "still \"" << text->text() << "\", waiting for " << want;
      Frames(1);
    }
  }

  std::vector<engine::Sprite> frames = [] {
    std::vector<engine::Sprite> f(4);
    for (size_t i = 0; i < f.size(); ++i) f[i].name = "speaker_" + std::to_string(i);
    return f;
  }();
  const engine::AudioClip storyClick = Clip("story_click");
  engine::GameObject* panel = nullptr;
  StoryManager* story = nullptr;
  engine::RectTransform* boxRect = nullptr;
  engine::Text* text = nullptr;
  engine::SpriteAnimator* animator = nullptr;
  GameController* controller = nullptr;
};

TEST_F(StoryTest, WithoutLinesThePlayBeginsHalfASecondAfterThePanelStarts) {
  EnterRoom(2);  // the fixture story has no English lines for room 2
  BeginStory();
  // 0.45 s and then 0.55 s lie two frames either side of the half second, so the exact frame of
  // the change does not matter.
  Seconds(0.45);
  EXPECT_TRUE(controller->IsGameState(GameState::Story));
  EXPECT_TRUE(panel->activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(controller->IsGameState(GameState::Play));
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(StoryTest, OneCharacterAtOnceThenOneMoreEveryFiftiethOfASecondWhileTheSpeakerTalks) {
  EnterRoom(1);
  BeginStory();
  Seconds(0.45);
  EXPECT_EQ(text->text(), "");
  // Puts the test in step with the typing: from here each 0.05 s adds one character, "li" for n =
  // 1 up to "line one" for n = 7.
  Until("l", 0.1);
  const std::string line = "line one";
  for (size_t n = 1; n < line.size(); ++n) {
    EXPECT_FLOAT_EQ(animator->speed, 1);
    Seconds(0.05);
    EXPECT_EQ(text->text(), line.substr(0, n + 1));
  }
  Seconds(0.05);  // the last character's delay; then the speaker stands still
  EXPECT_EQ(animator->speed, 0);
  EXPECT_EQ(animator->frameIndex(), 0);
  // A finished line stays up until a tap; time alone does not move the story on.
  Seconds(1);
  EXPECT_EQ(text->text(), line);
  EXPECT_TRUE(controller->IsGameState(GameState::Story));
}

TEST_F(StoryTest, ATapDuringTheStartDelayShowsTheFirstLineWholeAndASecondTapMovesOn) {
  EnterRoom(1);
  BeginStory();
  Seconds(0.2);
  story->ClickPanel();
  Seconds(0.3);
  // Typing the other seven characters would take 0.35 s, so the whole line within 0.05 s can only
  // come from the early tap.
  Until("line one", 0.05);
  Seconds(1);
  // The early tap is used up by completing the line and does not also count as the one that moves
  // on.
  EXPECT_EQ(text->text(), "line one");
  story->ClickPanel();
  Frames(1);
  EXPECT_EQ(text->text(), "l");
}

TEST_F(StoryTest, ATapWhileTypingCompletesTheLineAndTheNextTapMovesOn) {
  EnterRoom(1);
  BeginStory();
  Until("lin");
  story->ClickPanel();
  Seconds(0.05);  // the typing looks at the tap in its next step
  EXPECT_EQ(text->text(), "line one");
  Seconds(1);
  EXPECT_EQ(text->text(), "line one");
  story->ClickPanel();
  Frames(1);
  // The whole first line was on show before the tap, so a lone "l" is the start of "line two".
  EXPECT_EQ(text->text(), "l");
  EXPECT_FLOAT_EQ(animator->speed, 1);
  Until("line two");
}

TEST_F(StoryTest, ATapInTheLastCharactersDelayIsLeftForTheWaitAndMovesOn) {
  EnterRoom(1);
  BeginStory();
  Until("line one");
  Frames(1);  // inside the final 0.05 s
  // The text is already whole, so there is nothing left to complete. The tap is kept until the
  // delay ends, one frame later, and then starts the next line.
  story->ClickPanel();
  Frames(1);
  EXPECT_EQ(text->text(), "l");
  Until("line two");
}

TEST_F(StoryTest, TapsWithinOneFrameCountOnceButEachPlaysTheClick) {
  EnterRoom(1);
  BeginStory();
  Until("li");
  // Drops what was heard so far, so that exactly the three taps' clicks are counted.
  ForgetSounds();
  // No frame runs between the three taps, so the typing sees them as one: the line is completed
  // and nothing is left over for the wait.
  story->ClickPanel();
  story->ClickPanel();
  story->ClickPanel();
  Seconds(0.05);
  EXPECT_EQ(text->text(), "line one");
  Seconds(1);
  EXPECT_EQ(text->text(), "line one") << "the extra taps must not move on";
  EXPECT_EQ(OneShots(), std::vector<std::string>(3, "story_click"));
}

TEST_F(StoryTest, TappingThroughEveryLineHandsOverToPlayAndHidesThePanel) {
  EnterRoom(1);
  BeginStory();
  int taps = 0;
  for (const char* line : {"line one", "line two", "line three"}) {
    Until(line);
    // Outlasts the last character's 0.05 s delay, so each tap falls in the wait after a finished
    // line.
    Seconds(0.1);
    story->ClickPanel();
    ++taps;
    Frames(1);
  }
  // The third tap finds no further line, which ends the story within one frame.
  EXPECT_TRUE(controller->IsGameState(GameState::Play));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(OneShots(), std::vector<std::string>(taps, "story_click"));
}

TEST_F(StoryTest, TypingNeverSplitsAKoreanCharacter) {
  // Set before the room is entered, so that the story is read in Korean from its first line.
  UserData::language(Language::Korea);
  EnterRoom(1);
  BeginStory();
  // A Korean syllable takes three bytes in UTF-8. A step of one byte would show broken text in
  // between, so each step must add a whole character; the space counts as one.
  Until("첫");
  Seconds(0.05);
  EXPECT_EQ(text->text(), "첫 ");
  Seconds(0.05);
  EXPECT_EQ(text->text(), "첫 줄");
}

TEST_F(StoryTest, ThePanelIsFoundBeforeItIsShownAndLaysOutItsSpeechBoxWhenCreated) {
  EnterRoom(1);
  // The panel is still hidden here, so the instance must be known before the panel is first shown.
  EXPECT_EQ(StoryManager::instance(), story);
  BeginStory();
  EXPECT_EQ(story->speak_text, text);
  EXPECT_EQ(story->speaker_animator, animator);
  // The box was built at (100, 100) with a height of 200; place and height change, while the width
  // of 1600 stays.
  EXPECT_EQ(boxRect->gameObject()->localPosition, (engine::Vector3{0, -390, 0}));
  EXPECT_FLOAT_EQ(boxRect->rect().height, 300);
  EXPECT_FLOAT_EQ(boxRect->rect().width, 1600);
}

}  // namespace
}  // namespace zelloran::testing
