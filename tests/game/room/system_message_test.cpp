// The message bar: 1.5 s of game time after the latest message, the empty-spot texts in
// the current language, and its place at the bottom of the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/room/SystemMessage.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

// Builds a hidden message bar by hand in an otherwise small room and follows it through Show, with
// a given text or with none. The fixture keeps the bar, its strip and its text, and each test
// reads them back after running frames of 0.05 s. Times are checked just before and just after the
// 1.5 s limit, at 1.45 s and 1.55 s.
class SystemMessageTest : public RoomUITest {
 protected:
  void SetUp() override {
    RoomUITest::SetUp();
    engine->fixedDeltaTime(0.05);
    Enter("Room_001", [this](engine::Scene& s) {
      engine::GameObject* canvas = AddCanvas(s);
      engine::GameObject* root = AddBox(canvas, "SystemMessage", {1920, 1080});
      root->SetActive(false);
      bar = root->AddComponent<SystemMessage>();
      engine::GameObject* strip = root->AddChild("Bar");
      stripRect = strip->AddComponent<engine::RectTransform>();
      // Anchored to both sides, the strip is as wide as its parent plus sizeDelta.x: 1920 - 200 =
      // 1720. Its height of 60 and its position are deliberately unlike the final layout, so the
      // layout test can see them change.
      stripRect->anchorMin = {0, 0.5f};
      stripRect->anchorMax = {1, 0.5f};
      stripRect->sizeDelta = {-200, 60};
      strip->localPosition = {30, 40, 0};
      text = AddBox(strip, "Text", {1000, 80})->AddComponent<engine::Text>();
    });
    Frames(1);
  }

  bool Shown() const { return bar->gameObject()->activeSelf(); }

  SystemMessage* bar = nullptr;
  engine::RectTransform* stripRect = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(SystemMessageTest, ANewMessageReplacesTheOldOneAndStaysAFullSecondAndAHalf) {
  bar->Show("first");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(text->text(), "first");
  Seconds(1.0);
  bar->Show("second");
  EXPECT_EQ(text->text(), "second");
  // Now 2.45 s after the first message but only 1.45 s after the second.
  Seconds(1.45);
  EXPECT_TRUE(Shown()) << "the first message's timer must not close the second";
  Seconds(0.1);
  EXPECT_FALSE(Shown());
}

TEST_F(SystemMessageTest, TheTimerStandsStillWhileTheGameIsPaused) {
  bar->Show("paused");
  engine->timeScale(0);
  // At normal speed these 120 frames would be 6 s, four times the bar's limit.
  Frames(120);
  EXPECT_TRUE(Shown());
  engine->timeScale(1);
  Seconds(1.45);
  EXPECT_TRUE(Shown());
  Seconds(0.1);
  EXPECT_FALSE(Shown());
}

TEST_F(SystemMessageTest, AnEmptyTapShowsOneOfTheEmptySpotTextsInTheCurrentLanguage) {
  // The fixed seed repeats the same 40 draws on every run, so seeing both texts does not depend on
  // luck.
  engine::Random::InitState(7);
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    bar->Show();
    seen.insert(text->text());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"English empty one", "English empty two"}));

  UserData::language(Language::Russian);
  bar->Show();
  // rfind with position 0 can match only at the start, so this tests for a prefix and accepts
  // either Russian text.
  EXPECT_EQ(text->text().rfind("Russian empty", 0), 0u) << text->text();
}

TEST_F(SystemMessageTest, CreationPutsTheBarAtTheBottomWithItsHeightAndKeepsItsWidth) {
  bar->Show("layout");
  EXPECT_EQ(bar->message_text, text);
  EXPECT_EQ(bar->gameObject()->child(0)->localPosition, (engine::Vector3{0, -490, 0}));
  EXPECT_FLOAT_EQ(stripRect->rect().height, 100);
  EXPECT_FLOAT_EQ(stripRect->rect().width, 1720);
}

TEST_F(SystemMessageTest, WithoutEmptySpotTextsTheBarShowsBlank) {
  // Puts a text in first, so that the blank below must come from the second Show.
  bar->Show("old");
  bar->empty_messages.clear();
  bar->Show();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(text->text(), "");
}

}  // namespace
}  // namespace zelloran::testing
