// Quests: the goals each report meets (a count that jumps meets every threshold it passed),
// collecting, the quest button's notice, the panel's order and language, and a damaged quest
// file. The tutorial: the stage select's steps, room 1's steps and what ends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/progress/QuestManager.h"
#include "game/progress/Tutorial.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace zelloran::testing {
namespace {

// Checks quests and tutorial both through their managers and through the screens that show them.
// Clearable lists the collectable quests in ascending order, such as "0,19", which lets the report
// table compare a whole outcome as one string. The screen tests prepare the save first and then
// enter the stage select or a room, because those read the quests and the tutorial flag as they
// start. Changes made later are checked on the open screen and, where they must last, in the save
// or after entering again.
std::string Clearable(const QuestManager& quests) {
  std::string out;
  for (int i = 0; i < quests.questCount(); ++i)
    if (quests.IsClearAbleQuest(i)) out += (out.empty() ? "" : ",") + std::to_string(i);
  return out;
}

// report is a plain function pointer, so the lambdas in the table must not capture anything.
struct ReportCase {
  const char* name;
  void (*report)(QuestManager&);
  std::string clearable;  // quest 0 starts collectable in the template
};

class QuestReports : public ScreenTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(QuestReports, MeetTheGoalsTheyReach) {
  QuestManager& quests = QuestManager::instance();
  quests.Init();
  GetParam().report(quests);
  EXPECT_EQ(Clearable(quests), GetParam().clearable);
  quests.Init();  // and from the file
  EXPECT_EQ(Clearable(quests), GetParam().clearable);
}

// A report passes the running total, not an increase: 12 hints meet quests 19 and 20 at once, and
// 20 hints meet 21 too. Clearing room n meets quest n + 5, so room 3 gives 8 and room 13 gives 18,
// while room 14 gives nothing. The second argument is a count with a goal of its own: 5 also meets
// quest 23.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestReports,
    ::testing::Values(
        ReportCase{"OneHint", [](QuestManager& q) { q.CheckQuestForShowHint(1); }, "0,19"},
        // Buying the rest of a room's hints jumps the count from 9 to 12.
        ReportCase{"HintsJumpPastTen", [](QuestManager& q) { q.CheckQuestForShowHint(12); },
                   "0,19,20"},
        ReportCase{"TwentyHints", [](QuestManager& q) { q.CheckQuestForShowHint(20); },
                   "0,19,20,21"},
        ReportCase{"NoHint", [](QuestManager& q) { q.CheckQuestForShowHint(0); }, "0"},
        ReportCase{"SevenVideos", [](QuestManager& q) { q.CheckQuestForRewardAd(7); }, "0,1,2"},
        ReportCase{"ThirdRoomFifthClear", [](QuestManager& q) { q.CheckQuestForStageClear(3, 5); },
                   "0,8,23"},
        ReportCase{"ThirteenthRoom", [](QuestManager& q) { q.CheckQuestForStageClear(13, 1); },
                   "0,18"},
        ReportCase{"NoSuchRoom", [](QuestManager& q) { q.CheckQuestForStageClear(14, 1); }, "0"},
        ReportCase{"Credits", [](QuestManager& q) { q.CheckQuestForShowCredit(); }, "0,22"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, ACollectedQuestPaysOnceAndIsNeverMetAgain) {
  QuestManager& quests = QuestManager::instance();
  quests.Init();
  SetFilms(4);
  quests.CheckQuestForShowHint(1);
  quests.ClearQuest(19);
  // The reward is stored as text, hence ParseInt. The same sum is expected again after the second
  // report and the second collection, so neither may pay anything.
  EXPECT_EQ(UserData::GetFilmCount(), 4 + ParseInt(quests.GetQuestRewardFilmCount(19)));
  quests.CheckQuestForShowHint(1);
  quests.ClearQuest(19);
  EXPECT_TRUE(quests.IsClearQuest(19));
  EXPECT_EQ(UserData::GetFilmCount(), 4 + ParseInt(quests.GetQuestRewardFilmCount(19)));
  // Read from the stored quest data, so the collected state is not just the manager's own copy.
  EXPECT_EQ(XmlManager::instance().LoadQuestData(19, "State"), "clear");
}

class QuestPanelTest : public ScreenTest {
 protected:
  // The game's own quest hooks: the stage select loads the quests and listens to them.
  void SetUp() override {
    ScreenTest::SetUp();
    // Comes after the base SetUp, so that this is the setting that stands during the test.
    ScreenServices::Install(nullptr);
  }
  // Looks the button up at each call, so the result always belongs to the scene now on screen.
  engine::Image* QuestButton() {
    return driver.Find("Canvas/TopBar/Quest")->GetComponent<engine::Image>();
  }
  // Rows are named like "Quest_22", and dropping the first 6 characters leaves "22". The order of
  // the children is taken as the order shown, and first must not exceed their number.
  std::string RowOrder(int first) {
    std::string out;
    const engine::GameObject* content = driver.Find("Canvas/QuestPanel/Body/List/Content");
    for (int i = 0; i < first; ++i)
      out += (i ? "," : "") + content->child(static_cast<size_t>(i))->name().substr(6);
    return out;
  }
};

TEST_F(QuestPanelTest, TheButtonShowsAWaitingRewardButNotTheWelcomeGiftAlone) {
  EnterStageSelect();
  // Quest 0 is already collectable at this point, yet the button keeps its plain picture.
  EXPECT_EQ(QuestButton()->sprite, stage().quest_button_sprites[0]);
  // Reported while the stage select is open, so the button has to react without the screen being
  // entered again.
  QuestManager::instance().CheckQuestForShowCredit();
  EXPECT_EQ(QuestButton()->sprite, stage().quest_button_sprites[1]);
  EXPECT_TRUE(stage().b_playingQuestEffect);

  // Collecting the last waiting reward turns the notice off at once.
  ASSERT_TRUE(driver.Tap("Canvas/TopBar/Quest"));
  Run(0.3);
  ASSERT_TRUE(driver.Tap("Canvas/QuestPanel/Body/List/Content/Quest_22/Button"));
  // The welcome gift is still waiting here, which again must not keep the notice on.
  EXPECT_EQ(QuestButton()->sprite, stage().quest_button_sprites[0]);
  EXPECT_FALSE(stage().b_playingQuestEffect);
  // Lets some time pass after the effect was stopped, so that one still running would have changed
  // the colour again.
  Run(0.1);
  EXPECT_EQ(QuestButton()->color, engine::Color::white());
}

TEST_F(QuestPanelTest, WaitingRowsComeFirstAndCollectedRowsLast) {
  QuestManager& quests = QuestManager::instance();
  quests.Init();
  quests.CheckQuestForStageClear(1, 1);  // quest 6
  quests.CheckQuestForShowCredit();      // quest 22
  // Quest 0 has the lowest number, so finding it last shows that being collected outweighs the
  // number.
  quests.ClearQuest(0);
  EnterStageSelect();
  ASSERT_TRUE(driver.Tap("Canvas/TopBar/Quest"));
  Run(0.3);
  // Quests 6 and 22 both wait, and the higher number comes first; 01 is the first row still in
  // progress.
  EXPECT_EQ(RowOrder(3), "22,06,01");
  const engine::GameObject* content = driver.Find("Canvas/QuestPanel/Body/List/Content");
  EXPECT_EQ(content->child(content->childCount() - 1)->name(), "Quest_00");
}

TEST_F(QuestPanelTest, QuestTextsAreInThePlayersLanguageAndOldFilesShowEnglish) {
  QuestManager& quests = QuestManager::instance();
  quests.Init();
  const std::string english = XmlManager::instance().LoadQuestData(6, "English");
  for (Language language : {Language::Japanese, Language::Russian, Language::Korea}) {
    UserData::language(language);
    EXPECT_EQ(quests.GetQuestData(6),
              XmlManager::instance().LoadQuestData(6, std::string(LanguageName(language))));
    // Without this, a fallback to English would go unnoticed wherever the stored text for the
    // language was English as well.
    EXPECT_NE(quests.GetQuestData(6), english);
  }
  // A quest file from before the ten languages, read as it stands: English for the rest.
  Quest old;
  old.data.english = "Escape from room 1";
  old.data.korea = "1번 방 탈출하기";
  // German is left unset in this quest, so GetData has to fall back to the English text.
  UserData::language(Language::German);
  EXPECT_EQ(old.GetData(), "Escape from room 1");
  // The language is static state of UserData, so it is put back for whatever runs next.
  UserData::language(Language::English);
}

TEST_F(ScreenTest, AShortOrDamagedQuestFileIsRebuiltKeepingWhatItHolds) {
  std::vector<std::string> errors;
  engine::Log::setSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  // One valid change and one state that does not exist: the rebuild must keep the first and
  // replace the second.
  XmlManager::instance().SaveQuestData(6, "clear");
  XmlManager::instance().SaveQuestData(7, "Clear!");
  // Discards the copy in memory, so that the load below has to work from the stored files.
  XmlManager::ResetInstance();
  LoadPlayerDataAsTitleWould();
  QuestManager::instance().Init();
  engine::Log::setSink(nullptr);
  EXPECT_EQ(errors.size(), 1u);
  QuestManager& quests = QuestManager::instance();
  EXPECT_EQ(quests.questCount(), QuestManager::kQuestCount);
  EXPECT_TRUE(quests.IsClearQuest(6));
  // "Clear!" is not taken for "clear"; quest 7 starts again as in progress, while quest 6 keeps
  // its collected state.
  EXPECT_TRUE(quests.IsProgressQuest(7));
  EXPECT_EQ(XmlManager::instance().LoadQuestData(7, "State"), "progress") << "rebuilt on disk";
}

// Turns the tutorial flag on before any screen is entered, as each test expects its first screen
// to find it set.
class TutorialTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ScreenServices::Install(nullptr);
    Save("Room", "NeedTutorial", "True");
  }
  // Dereferences the result without a check, so it may be called only while the active scene has a
  // Tutorial.
  Tutorial& tutorial() {
    return *engine::SceneManager::GetActiveScene()->FindObjectOfType<Tutorial>(true);
  }
};

TEST_F(TutorialTest, TheStageSelectLeadsToTheGiftThenToRoom1AndKeepsTheFlag) {
  EnterStageSelect();
  Run(0.1);
  EXPECT_EQ(Probe("tutorial"), "1");
  ASSERT_TRUE(driver.Tap("Canvas/Tutorial/Step1/Button"));
  EXPECT_EQ(panels(), "UI_Quest");
  EXPECT_EQ(Probe("tutorial"), "2");
  Run(0.5);
  // Step 2 sits on the welcome gift's button wherever sorting put its row.
  engine::Vector2 gift, button;
  ASSERT_TRUE(
      driver.TapPoint(driver.Find("Canvas/QuestPanel/Body/List/Content/Quest_00/Button"), gift));
  ASSERT_TRUE(driver.TapPoint(driver.Find("Canvas/Tutorial/Step2/Button"), button));
  // Both points are where a tap on the button would land. Within 2 units they count as the same
  // place, so the highlighted spot really covers the gift's button.
  EXPECT_NEAR(gift.x, button.x, 2);
  EXPECT_NEAR(gift.y, button.y, 2);
  const int films = UserData::GetFilmCount();
  // A single tap on the overlay collects the gift, closes the quest panel and moves on to step 3.
  ASSERT_TRUE(driver.Tap("Canvas/Tutorial/Step2/Button"));
  EXPECT_GT(UserData::GetFilmCount(), films);
  EXPECT_FALSE(Shown("Canvas/QuestPanel"));
  EXPECT_EQ(Probe("tutorial"), "3");
  EXPECT_EQ(driver.TextOf(driver.Find("Canvas/Tutorial/Step3/Bubble/RoomTitle")),
            TextDataManager::instance().GetSceneTitleMessage(1));
  Run(0.5);
  ASSERT_TRUE(driver.Tap("Canvas/Tutorial/Step3/Button"));
  EXPECT_EQ(LoadingSceneManager::nextScene, "Room_001");
  EXPECT_EQ(Saved("Room", "NeedTutorial"), "True") << "only room 1's tutorial ends it";
}

TEST_F(TutorialTest, WithTheGiftCollectedTheStageSelectStartsAtTheRoomStep) {
  QuestManager::instance().Init();
  // Collected before the screen is entered, so the two steps that lead to the gift have no purpose
  // and are skipped.
  QuestManager::instance().ClearQuest(0);
  EnterStageSelect();
  Run(0.1);
  EXPECT_EQ(Probe("tutorial"), "3");
  EXPECT_FALSE(Shown("Canvas/Tutorial/Step1"));
}

TEST_F(TutorialTest, Room1StepsGoInOrderTheLastEndsTheTutorialForGood) {
  EnterRoom(1);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  EXPECT_EQ(Probe("tutorial"), "1");
  // A step that is not the one shown, or outside the list, changes nothing.
  tutorial().ClickSuccessStepButton(3);
  tutorial().ClickSuccessStepButton(0);
  tutorial().ClickSuccessStepButton(6);
  EXPECT_EQ(Probe("tutorial"), "1");
  // The back key opens nothing under the overlay.
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "");

  // The finger glides halfway to its control and back, and stops with its step.
  engine::GameObject* finger = driver.Find("GameController/Tutorial/Step1/Finger");
  Run(0.1);
  // The position is sampled twice, 0.25 seconds apart; only the change in height is checked.
  const engine::Vector3 a = finger->localPosition;
  Run(0.25);
  EXPECT_NE(finger->localPosition.y, a.y);
  // The steps must be tapped in order, since each button is reachable only while its own step is
  // showing.
  for (int step = 1; step <= 5; ++step)
    ASSERT_TRUE(driver.Tap("GameController/Tutorial/Step" + std::to_string(step) + "/Button"));
  // This is the finger of step 1, whose object still exists after its step has ended; a glide left
  // running would go on moving it.
  const engine::Vector3 stopped = finger->localPosition;
  Run(0.3);
  EXPECT_EQ(finger->localPosition.y, stopped.y);
  EXPECT_EQ(Probe("tutorial"), "none");
  EXPECT_EQ(Saved("Room", "NeedTutorial"), "False");

  // Neither tutorial comes back.
  engine.scenes().UnloadAll();
  EnterRoom(1);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  EXPECT_EQ(Probe("tutorial"), "none");
  engine.scenes().UnloadAll();
  EnterStageSelect();
  Run(0.1);
  EXPECT_EQ(Probe("tutorial"), "none");
}

}  // namespace
}  // namespace zelloran::testing
