// The settings panel (on the stage select and as a room's pause menu), the title screen,
// the end panel and the language switch across every screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextDataManager.h"
#include "game/screens/OutsideLinks.h"
#include "game/screens/TitleSceneManager.h"
#include "game/screens/UI_Setting.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace zelloran::testing {
namespace {

// Ends in a slash so that a child's name can be appended. It fits the stage select; a room's pause
// menu has its own path below RoomFrame.
const std::string kSetting = "Canvas/SettingPanel/Body/";

// Takes the language as an argument instead of using the current one, so an expected text does not
// depend on the switch under test.
std::string FrontEnd(const char* key, Language language) {
  return TextDataManager::instance().GetFrontEndMessage(key).Text(language);
}

// The tests work the panel by taps on the stage select, or in a room through its pause button, and
// compare the screen with the save, the sound hub and the probes. OpenSettings loads the stage
// select itself, so whatever the screen should read at load has to be saved before it is called.
class SettingsTest : public ScreenTest {
 protected:
  void OpenSettings() {
    EnterStageSelect();
    ASSERT_TRUE(driver.Tap("Canvas/TopBar/Settings"));
    Run(0.3);
  }
  // Dereferences the found object unchecked, so a scene with the panel must be loaded first.
  UI_Setting& panel() { return *driver.Find("Canvas/SettingPanel")->GetComponent<UI_Setting>(); }
};

TEST_F(SettingsTest, TheGameIsPausedExactlyWhileThePanelIsShown) {
  EnterStageSelect();
  EXPECT_EQ(Probe("time-scale"), "1");
  ASSERT_TRUE(driver.Tap("Canvas/TopBar/Settings"));
  EXPECT_EQ(Probe("time-scale"), "0");
  Run(0.3);  // the pop-in runs on unscaled time
  ASSERT_TRUE(driver.Tap(kSetting + "Close"));
  EXPECT_EQ(Probe("time-scale"), "1");
}

TEST_F(SettingsTest, TheSwitchesAreSavedAndHeardAtOnce) {
  OpenSettings();
  ASSERT_TRUE(driver.Tap(kSetting + "Music"));
  EXPECT_EQ(Saved("Option", "Bgm"), "False");
  // Read straight after the tap with no Run in between: the sound must follow the switch without
  // waiting for a later frame.
  EXPECT_EQ(AudioManager::instance()->bgm_audioSource->volume(), 0);
  EXPECT_EQ(driver.Find(kSetting + "Music")->GetComponent<engine::Image>()->sprite,
            panel().bgm_off_sprite);
  ASSERT_TRUE(driver.Tap(kSetting + "Music"));
  EXPECT_EQ(Saved("Option", "Bgm"), "True");
  EXPECT_EQ(AudioManager::instance()->bgm_audioSource->volume(), 1);
  ASSERT_TRUE(driver.Tap(kSetting + "Sound"));
  EXPECT_EQ(Saved("Option", "Effect"), "False");
  EXPECT_EQ(AudioManager::instance()->effect_audioSource->volume(), 0);
}

TEST_F(SettingsTest, TenLanguageStepsComeBackWithEveryTextOnScreenFollowing) {
  // Save changes the store; LoadData then brings the value into UserData, which the screens go by.
  Save("Option", "Language", "English");
  UserData::LoadData();
  OpenSettings();
  auto text = [this](const std::string& path) { return driver.TextOf(driver.Find(path)); };
  for (int step = 1; step <= kLanguageCount; ++step) {
    ASSERT_TRUE(driver.Tap(kSetting + "Language"));
    // English is 1, so the first tap expects 2. With ten languages, step 9 gives 10 % 10 = 0 and
    // step 10 gives 11 % 10 = 1, which is English again.
    const auto language = static_cast<Language>((1 + step) % kLanguageCount);
    SCOPED_TRACE(std::string(LanguageName(language)));
    EXPECT_EQ(Saved("Option", "Language"), LanguageName(language));
    // The label shows the language's name from LanguageOwnName, while the save holds the one from
    // LanguageName.
    EXPECT_EQ(text(kSetting + "Language/Label"), UI_Setting::LanguageOwnName(language));
    EXPECT_EQ(text(kSetting + "Header/Title"), FrontEnd("Settings_Title", language));
    EXPECT_EQ(text(kSetting + "Music/Label"), FrontEnd("Music", language));
    // Rooms count from 1 and the SceneTitle rows from 0, so card 1 takes row 0.
    EXPECT_EQ(text(CardPath(1) + "/Title"),
              XmlManager::instance().LoadTextData("SceneTitle", 0).Text(language));
    EXPECT_EQ(text("Canvas/TopBar/Quest/Label"), FrontEnd("Quest", language));
  }
  EXPECT_EQ(UserData::language(), Language::English);
}

// Each language chosen on the stage select reaches the title and a room, and is the one
// the game starts in next time.
TEST_F(SettingsTest, EveryLanguageReachesTheTitleAndTheRoomsAndOutlivesARestart) {
  auto text = [this](const std::string& path) { return driver.TextOf(driver.Find(path)); };
  for (int i = 0; i < kLanguageCount; ++i) {
    // Each round goes one on from the language the round before left behind, so kLanguageCount
    // rounds visit every language once, whichever comes first.
    const auto language =
        static_cast<Language>((static_cast<int>(UserData::language()) + 1) % kLanguageCount);
    SCOPED_TRACE(std::string(LanguageName(language)));
    OpenSettings();
    ASSERT_TRUE(driver.Tap(kSetting + "Language"));
    ASSERT_EQ(UserData::language(), language);
    engine.scenes().UnloadAll();

    // The next run reads the choice from the save file.
    XmlManager::ResetInstance();
    EXPECT_EQ(Saved("Option", "Language"), LanguageName(language));
    ASSERT_TRUE(engine.scenes().LoadNow("TitleScene"));
    // The start line is not up at once: TitleTest still finds the title waiting after 1 second and
    // pulsing after 2.1.
    Run(2.1);
    EXPECT_EQ(UserData::language(), language);
    EXPECT_EQ(text("Canvas/TapToStart"), FrontEnd("TapToStart", language));
    engine.scenes().UnloadAll();

    EnterRoom(1);
    driver.Step();
    // Read one frame after entry, while the room's opening still shows its title; the pause menu
    // below needs the Play state.
    EXPECT_EQ(text("GameController/RoomFrame/Canvas/Effect_Stage/Title/Text"),
              XmlManager::instance().LoadTextData("SceneTitle", 0).Text(language));
    ASSERT_TRUE(RunUntilState(GameState::Play));
    hub().ClickPauseButton();
    EXPECT_EQ(text("GameController/RoomFrame/Canvas/PausePanel/Body/Header/Title"),
              FrontEnd("Pause_Title", language));
    EXPECT_EQ(text("GameController/RoomFrame/Canvas/PausePanel/Body/Home/Label"),
              FrontEnd("Home", language));
    // Puts the pause menu away before the room is unloaded, so the next round does not begin from
    // an open pause.
    hub().pause_panel->SetActive(false);
    engine.scenes().UnloadAll();
  }
}

TEST_F(SettingsTest, TheCreditsToggleAndTellTheQuestsOnlyWhenShown) {
  OpenSettings();
  ASSERT_TRUE(driver.Tap(kSetting + "Credit"));
  EXPECT_TRUE(Shown(kSetting + "Credits"));
  EXPECT_NE(driver.TextOf(driver.Find(kSetting + "Credits/Text")).find("SDL2"), std::string::npos);
  // "Credit" is the button that shows the text and "Credits" the shown text itself, which goes
  // away when tapped.
  ASSERT_TRUE(driver.Tap(kSetting + "Credits"));
  EXPECT_FALSE(Shown(kSetting + "Credits"));
  // One showing and one hiding have happened by now, so a count of 1 means that hiding told the
  // quests nothing.
  EXPECT_EQ(std::count(screenServices.calls.begin(), screenServices.calls.end(),
                       "CheckQuestForShowCredit"),
            1);
  // The back key puts the credits away first, then the panel.
  ASSERT_TRUE(driver.Tap(kSetting + "Credit"));
  ASSERT_TRUE(driver.Back());
  EXPECT_FALSE(Shown(kSetting + "Credits"));
  EXPECT_EQ(panels(), "UI_Setting");
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "");
}

TEST_F(SettingsTest, TheLinksOpenTheirSettingsAndTheMailIsEncoded) {
  engine::Settings& settings = engine::Settings::instance();
  settings.set("PrivacyPolicyURL", "https://example.test/privacy");
  settings.set("MoreGameURL", "https://example.test/games");
  settings.set("SocialURL", "https://example.test/social");
  // The address holds characters that mean something in a mailto link. Space, ?, = and & must come
  // out as %20, %3F, %3D and %26 while @ stays, so the first bare ? is the one before subject and
  // the cc and bcc parts remain text within the address.
  settings.set("SupportMail", "help desk@example.test?cc=x&bcc=y");
  OpenSettings();
  struct Case {
    const char* button;
    const char* url;
  };
  for (const Case& c : {Case{"Privacy", "https://example.test/privacy"},
                        Case{"MoreGames", "https://example.test/games"},
                        Case{"Social", "https://example.test/social"},
                        Case{"Mail",
                             "mailto:help%20desk@example.test%3Fcc%3Dx%26bcc%3Dy"
                             "?subject=ZELLORAN&body="}}) {
    // The panel has to stay open after each link, as the next round taps another button on it.
    ASSERT_TRUE(driver.Tap(kSetting + c.button));
    EXPECT_EQ(Probe("last-url"), c.url);
    EXPECT_EQ(platform().openedURLs.back(), c.url);
  }
}

TEST_F(SettingsTest, ThePauseMenuStopsGameTimeLeadsHomeAndLeavesTimeRunning) {
  EnterRoom(2);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  // Shown before the pause, so its timer is already due to run when game time stops; the 5 seconds
  // below would otherwise outlast it.
  hub().ShowSystemMessage("held");
  ASSERT_TRUE(driver.Tap("GameController/RoomFrame/Canvas/Buttons/Pause"));
  EXPECT_EQ(panels(), "UI_Setting");
  Run(5);
  EXPECT_TRUE(Shown("GameController/RoomFrame/Canvas/SystemMessage"))
      << "a timed message waits while the game is paused";
  const std::string body = "GameController/RoomFrame/Canvas/PausePanel/Body/";
  EXPECT_EQ(driver.TextOf(driver.Find(body + "Header/Title")),
            TextDataManager::instance().GetFrontEndMessage("Pause_Title").GetMessage());
  ASSERT_TRUE(driver.Tap(body + "Home"));
  Run(0.3);
  // The second button confirms leaving, as it confirms quitting on the title's question.
  ASSERT_TRUE(driver.Tap("GameController/RoomFrame/Canvas/AskPopup/Box/SecondButton"));
  // The scale belongs to the whole game, so a pause left on here would freeze the next scene.
  EXPECT_EQ(Probe("time-scale"), "1");
  EXPECT_EQ(LoadingSceneManager::nextScene, "StageSelectScene");
  // Going home by the pause menu must not count as clearing the room.
  EXPECT_NE(SavedRoom(2), "_clear");
}

TEST_F(SettingsTest, ALanguageSwitchInAPausedRoomReachesTheRoomsListeners) {
  EnterRoom(1);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  int heard = 0;
  // The handler holds heard by reference, so no language change may reach it after the test body
  // has ended.
  controller().AddLanguageHandler([&] { ++heard; });
  hub().ClickPauseButton();
  Run(0.3);
  ASSERT_TRUE(driver.Tap("GameController/RoomFrame/Canvas/PausePanel/Body/Language"));
  EXPECT_EQ(heard, 1);
}

// EnterTitle loads the title and runs its first frame. title() searches the active scene and
// dereferences the result unchecked, so it is valid after EnterTitle and until the scene is
// unloaded.
class TitleTest : public ScreenTest {
 protected:
  void EnterTitle() {
    ASSERT_TRUE(engine.scenes().LoadNow("TitleScene")) << engine.scenes().lastError();
    driver.Step();
  }
  TitleSceneManager& title() {
    return *engine::SceneManager::GetActiveScene()->FindObjectOfType<TitleSceneManager>();
  }
};

TEST_F(TitleTest, AnEarlyTapDoesNothingAndTheFirstTapAfterTheLineStartsTheWayOut) {
  EnterTitle();
  // The exact list also shows that rewarded video is not set up on entry; the count at the end
  // finds it once the way out has run.
  EXPECT_EQ(screenServices.calls,
            (std::vector<std::string>{"InitializeAchievements", "LoginAchievements"}));
  EXPECT_TRUE(platform().keepOn);
  Run(1.0);
  // Tap returning true means that the button was hit, not that the title acted on it: the state
  // stays "waiting".
  ASSERT_TRUE(driver.Tap("Canvas/StartButton"));
  EXPECT_EQ(Probe("title"), "waiting");
  Run(1.1);
  EXPECT_EQ(Probe("title"), "pulsing");
  ASSERT_TRUE(driver.Tap("Canvas/StartButton"));
  // The second of two quick taps must not start the way out again, which the single
  // InitializeRewardedVideo call below confirms.
  ASSERT_TRUE(driver.Tap("Canvas/StartButton"));
  EXPECT_EQ(Probe("title"), "leaving");

  // The title art fades (0.5 s), then the camera moves into the door (0.6 s) and the
  // loading screen follows at once; the title is gone from the frame that asks for it.
  engine::Camera* cam = title().cam;
  engine::Vector3 position;
  float size = 0;
  double elapsed = 0;
  while (LoadingSceneManager::nextScene.empty() && elapsed < 3) {
    // Sampled before each step, because the step that sets nextScene also removes the title and
    // its camera. The last sample is thus from the frame before, and the loop ends without
    // touching cam again. The 3 second limit stops a title that never leaves from hanging the
    // test.
    position = cam->gameObject()->localPosition;
    size = cam->orthographicSize;
    driver.Step();
    elapsed += kFrame;
  }
  // 1.1 seconds in all, with three frames of slack for whole-frame steps in the fade and the move.
  EXPECT_NEAR(elapsed, 0.5 + 0.6, 3 * kFrame);
  // The camera must have arrived by the last sample, so the move is complete before the loading
  // screen is asked for.
  EXPECT_NEAR(position.x, 455, 0.01);
  EXPECT_NEAR(position.y, 20, 0.01);
  EXPECT_NEAR(size, 2.8f, 0.001f);
  EXPECT_EQ(LoadingSceneManager::nextScene, "StageSelectScene");
  EXPECT_EQ(std::count(screenServices.calls.begin(), screenServices.calls.end(),
                       "InitializeRewardedVideo"),
            1);
}

TEST_F(TitleTest, OnATwoToOneScreenThePictureIsStretchedToTheWidth) {
  // The size is set before the scene loads, so the title fits itself to it from its first frame.
  platform().width = 2160;
  platform().height = 1080;
  EnterTitle();
  const engine::Vector3 scale = title().gameObject()->localScale;
  // 2160 / 1080 is 2, and 2 divided by 16/9 is 1.125, so x grows from 0.01 to 0.01125 while y
  // keeps 0.01.
  EXPECT_NEAR(scale.x, 0.01125f, 1e-5f);
  EXPECT_NEAR(scale.y, 0.01f, 1e-6f);
}

TEST_F(TitleTest, TheBackKeyAsksWhetherToQuit) {
  EnterTitle();
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "UI_AskPopup");
  Run(0.3);
  // With the question open, the back key takes it away instead of quitting; the next press asks
  // anew, and the second button then quits.
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "");
  ASSERT_TRUE(driver.Back());
  Run(0.3);
  ASSERT_TRUE(driver.Tap("Canvas/AskPopup/Box/SecondButton"));
  EXPECT_TRUE(platform().quitAsked);
}

TEST_F(TitleTest, TheStartLineFollowsTheSavedLanguage) {
  for (Language language : {Language::Korea, Language::Russian, Language::Japanese}) {
    // Set before the title is entered, and each round unloads the scene, so every language is met
    // by a newly built title.
    UserData::language(language);
    EnterTitle();
    Run(2.1);
    EXPECT_EQ(driver.TextOf(driver.Find("Canvas/TapToStart")), FrontEnd("TapToStart", language));
    engine.scenes().UnloadAll();
  }
}

TEST_F(ScreenTest, TheEndPanelOpensTheListingAndItsCloseLeavesTheRoom) {
  engine::Settings::instance().set("InternalAdURL", "https://example.test/listing");
  EnterRoom(13);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  // Sets the clear state directly instead of solving the room; the 4.5 seconds then let the clear
  // sequence run until the end panel opens.
  controller().ChangeGameState(GameState::Clear);
  Run(4.5);
  EXPECT_EQ(panels(), "UI_InternalAd");
  EXPECT_TRUE(LoadingSceneManager::nextScene.empty()) << "the room stays until closed";
  const std::string body = "GameController/RoomFrame/Canvas/EndPanel/Body/";
  ASSERT_TRUE(driver.Tap(body + "AppListing"));
  EXPECT_EQ(Probe("last-url"), "https://example.test/listing");
  // The back key closes the end panel, and that closing is what sends the player to the stage
  // select.
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(LoadingSceneManager::nextScene, "StageSelectScene");
  EXPECT_EQ(SavedRoom(13), "_clear");
  // Leaves the room's number for the stage select, which plays the badge effect for it. The value
  // is static and outlives the scene, so the fixture sets it back to 0 around each test.
  EXPECT_EQ(StageSelectSceneManager::needClearEffectRoom, 13);
}

}  // namespace
}  // namespace zelloran::testing
