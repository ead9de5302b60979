// The film shop's cool time, the reward and the desktop reel; the achievements' thresholds,
// their local keeping and their screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/progress/QuestManager.h"
#include "game/services/AdManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/ReelPlayer.h"
#include "game/services/Shop.h"
#include "game/services/UI_Achievements.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace zelloran::testing {
namespace {

using Clock = std::chrono::system_clock;

// One moment after a film closed, with all that the countdown must report then. The rate is the
// share of the cool time still left, so 30 s into 90 s gives 60/90.
struct CoolCase {
  const char* name;
  double secondsAfter;  // now − the closing time
  std::string text;
  bool canShow;
  float rate;
};

class CoolTime : public ::testing::TestWithParam<CoolCase> {};

TEST_P(CoolTime, CountsDownFromTheClosingTime) {
  const CoolCase& c = GetParam();
  Ad_Reward::RewardData data;
  // Starts false so that the true expected just past ninety seconds can only come from the call
  // under test.
  data.b_canShow = false;
  data.lastWatch_dateTime = Clock::time_point{} + std::chrono::hours(24 * 365 * 50);
  const auto now = data.lastWatch_dateTime +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(c.secondsAfter));
  // This call has to come first: it works out the remaining time and settles b_canShow, while
  // GetRemainTimeRate takes no time of its own and reads what was left behind.
  EXPECT_EQ(data.GetRemainTimeUntilCanShow(now), c.text);
  EXPECT_EQ(data.b_canShow, c.canShow);
  // The tolerance is finer than the smallest rate in the table: 0.3 / 90 is about 0.0033, so a
  // rate rounded down to zero would still fail.
  EXPECT_NEAR(data.GetRemainTimeRate(), c.rate, 1e-3);
  EXPECT_LE(data.remainTimeUntilCanShow, Ad_Reward::RewardData::COOLTIME);
}

// The rows close in on the end of the wait. The text drops fractions, so 0.3 s left already reads
// 00:00 while the offer stays shut; at exactly 90 s it is still shut, and it opens only beyond
// that.
INSTANTIATE_TEST_SUITE_P(
    Seconds, CoolTime,
    ::testing::Values(CoolCase{"JustClosed", 0, "01:30", false, 1.0f},
                      CoolCase{"AtHalfAMinute", 30, "01:00", false, 60.0f / 90},
                      CoolCase{"AtEightyNinePointSeven", 89.7, "00:00", false, 0.3f / 90},
                      CoolCase{"AtNinety", 90, "00:00", false, 0},
                      CoolCase{"PastNinety", 90.1, "00:00", true, 0},
                      // The clock was set back an hour: never more than 90 s to wait.
                      CoolCase{"ClockSetBack", -3600, "01:30", false, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// All the calls share one RewardData, so their order matters: the call with the clock set back
// moves the start that the last call counts from.
TEST(CoolTimeText, ShowsWholeSecondsAsMinutesAndSeconds) {
  Ad_Reward::RewardData data;
  const Clock::time_point closed = Clock::time_point{} + std::chrono::hours(24 * 365 * 50);
  data.lastWatch_dateTime = closed;
  auto at = [&](double s) {
    return closed +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
  };
  // 89.7 s are left here and 29.5 s on the next line; both are cut down to whole seconds, not
  // rounded.
  EXPECT_EQ(data.GetRemainTimeUntilCanShow(at(0.3)), "01:29");
  EXPECT_EQ(data.GetRemainTimeUntilCanShow(at(60.5)), "00:29");
  // After a clock set back, the wait counts from the moment it was noticed.
  EXPECT_EQ(data.GetRemainTimeUntilCanShow(at(-100)), "01:30");
  // This moment is still 9 s before the original closing time. It reads 00:00 only because the
  // wait now starts at -100, which makes 91 s gone by; counted from the old start it would still
  // be the full 01:30.
  EXPECT_EQ(data.GetRemainTimeUntilCanShow(at(-100 + 91)), "00:00");
  EXPECT_TRUE(data.b_canShow);
}

// Records what the achievements service was told.
class RecordingGames : public GamesService {
 public:
  // Not owned: it points at the fixture's vector, which has to outlive this service.
  std::vector<std::string>* reported;
  explicit RecordingGames(std::vector<std::string>* r) : reported(r) {}
  void Initialize() override {}
  bool IsAuthenticated() const override { return true; }
  void Authenticate(std::function<void(bool)> done) override { done(true); }
  void SignOut() override {}
  void ReportProgress(const std::string& id, double percent) override {
    // Partial progress is dropped, so the list holds unlocks alone, in the order they were
    // reported and with any repeats kept.
    if (percent >= 100) reported->push_back(id);
  }
  bool ShowAchievementsUI() override { return false; }
};

struct ThresholdCase {
  const char* name;
  // A plain function pointer, which the table's lambdas convert to because they capture nothing.
  void (*report)();
  std::vector<std::string> unlocked;
};

class AchievementThresholds : public ::testing::TestWithParam<ThresholdCase> {
 protected:
  // Each case gets a new fixture, so the list starts empty. TearDown replaces the service before
  // the fixture's members are destroyed, and with them the vector it writes to.
  void SetUp() override { GPGSManager::Install(std::make_unique<RecordingGames>(&reported)); }
  void TearDown() override { GPGSManager::Install(nullptr); }
  std::vector<std::string> reported;
};

TEST_P(AchievementThresholds, UnlockEveryThresholdTheCountHasReached) {
  GetParam().report();
  std::vector<std::string> expected;
  for (const std::string& constant : GetParam().unlocked) expected.push_back(GPGSIds::Id(constant));
  // Comparing whole vectors also checks the order and catches an extra or repeated unlock, so the
  // table must list its constants from the lowest threshold up.
  EXPECT_EQ(reported, expected);
}

// Counts unlock every threshold up to their value, so 9 hints earn those for 1, 2 and 5 together.
// Rooms match by their own number: 7 earns its single achievement, not those of earlier rooms.
INSTANTIATE_TEST_SUITE_P(
    Table, AchievementThresholds,
    ::testing::Values(
        ThresholdCase{"Room7", [] { GPGSManager::UnlockAchievementStageClear(7); },
                      {"achievement_7th_stage_clear"}},
        ThresholdCase{"NoRoom14", [] { GPGSManager::UnlockAchievementStageClear(14); }, {}},
        ThresholdCase{"FirstVideo", [] { GPGSManager::UnlockAchievementWatchVideo(1); },
                      {"achievement_watch_a_video_ad"}},
        ThresholdCase{"SevenVideos", [] { GPGSManager::UnlockAchievementWatchVideo(7); },
                      {"achievement_watch_a_video_ad", "achievement_watch_5_video_ad"}},
        // A room's hints bought at once jump the total from 3 to 9.
        ThresholdCase{"HintsJumpToNine", [] { GPGSManager::UnlockAchievementOpenHint(9); },
                      {"achievement_use_a_hint", "achievement_use_2_hints",
                       "achievement_use_5_hints"}},
        // Every cost is at least 2 films: the first payment also earns the one-film one.
        ThresholdCase{"TwoFilmsSpent", [] { GPGSManager::UnlockAchievementUseFilm(2); },
                      {"achievement_use_a_film", "achievement_use_2_film"}},
        ThresholdCase{"TwelveFilmsSpent", [] { GPGSManager::UnlockAchievementUseFilm(12); },
                      {"achievement_use_a_film", "achievement_use_2_film",
                       "achievement_use_5_film", "achievement_use_10_film"}},
        ThresholdCase{"NothingSpent", [] { GPGSManager::UnlockAchievementUseFilm(0); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class ServicesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Merged before the two values below are set, so that those stand whatever the file holds.
    engine::Settings::instance().Merge(engine::Resources::root() / "settings.xml");
    engine::Settings::instance().set("ReelSeconds", "8");
    engine::Settings::instance().set("RewardedVideoProvider", "desktop");
    // The wall clock is held at one moment, so a cool time read a little after the film closes
    // still shows the full 01:30.
    platform().fixedNow = Clock::time_point{} + std::chrono::hours(24 * 365 * 57);
  }
  void TearDown() override {
    engine::Settings::instance().set("ReelSeconds", "");
    // The settings are a singleton that outlives the test, so the failing provider chosen by one
    // test must not reach the next.
    engine::Settings::instance().set("RewardedVideoProvider", "desktop");
    ScreenTest::TearDown();
  }
  // Leaves the player just after agreeing to watch: the offer's button only opens a question, and
  // its first button starts the film. It returns void because ASSERT_TRUE needs that.
  void OpenShopAndWatch() {
    EnterStageSelect();
    ASSERT_TRUE(driver.Tap("Canvas/TopBar/Shop"));
    Run(0.3);
    ASSERT_TRUE(driver.Tap("Canvas/ShopPanel/Body/Offer/Watch"));
    Run(0.3);
    ASSERT_TRUE(driver.Tap("Canvas/AskPopup/Box/FirstButton"));
  }
  std::string Achievements() { return Probe("achievements"); }
};

TEST_F(ServicesTest, ASkippedFilmPaysNothingButTheOfferStillRests) {
  SetFilms(4);
  OpenShopAndWatch();
  EXPECT_NE(Probe("reel"), "none");
  EXPECT_FALSE(Shown("Canvas/ShopPanel/Reel/Skip")) << "not before 5 s";
  driver.Back();  // the back key skips too, but not yet
  EXPECT_NE(Probe("reel"), "none");
  // Past the 5 s before skipping is allowed, yet short of the reel's 8 s, so the film is still
  // running when Skip is tapped.
  Run(5.1);
  ASSERT_TRUE(driver.Tap("Canvas/ShopPanel/Reel/Skip"));
  Run(0.1);
  EXPECT_EQ(Probe("reel"), "none");
  EXPECT_EQ(Probe("films"), "4");
  EXPECT_EQ(Saved("RewardVideo", "WatchCount"), "0");
  EXPECT_EQ(Saved("RewardVideo", "CanShow"), "False");
  EXPECT_EQ(Probe("cooltime"), "01:30");
}

TEST_F(ServicesTest, AFilmWatchedToItsEndPaysOnce) {
  SetFilms(4);
  OpenShopAndWatch();
  // The reel's 8 s and a margin for the closing and the payment to go through.
  Run(8 + 1.5);
  EXPECT_EQ(Probe("films"), "5");
  EXPECT_EQ(Saved("RewardVideo", "WatchCount"), "1");
  EXPECT_EQ(Achievements(), "achievement_watch_a_video_ad");
  EXPECT_TRUE(QuestManager::instance().IsClearAbleQuest(QuestManager::kFirstVideoQuest));
  // Resting: the offer's button does nothing, even when pressed through the overlay.
  ASSERT_TRUE(driver.Tap("Canvas/ShopPanel/Body/Offer/Watch"));
  // Only the shop is open, so the tap did not bring the question up again.
  EXPECT_EQ(panels(), "Shop");
}

TEST_F(ServicesTest, WithNoFilmToShowThePlayerIsToldSo) {
  // Has to follow SetUp, which picks the desktop provider, and come before the film is asked for.
  engine::Settings::instance().set("RewardedVideoProvider", "failing");
  OpenShopAndWatch();
  EXPECT_EQ(Probe("reel"), "none");
  EXPECT_TRUE(Shown("Canvas/ShopPanel/Body/Message"));
  EXPECT_EQ(driver.TextOf(driver.Find("Canvas/ShopPanel/Body/Message")),
            TextDataManager::instance().GetFrontEndMessage("Shop_NoVideo").GetMessage());
  // A film that never played starts no cool time, so the player may try again at once.
  EXPECT_EQ(Saved("RewardVideo", "CanShow"), "True");
}

TEST_F(ServicesTest, AFilmClosingAfterItsShopHasGoneCallsNothingOfIt) {
  OpenShopAndWatch();
  // Fetched while the shop still exists. AdManager gets it as a bare address to recognise the
  // owner by, and it must be forgotten before the scenes are unloaded.
  const void* shop = driver.Find("Canvas/ShopPanel")->GetComponent<Shop>();
  AdManager::instance().ForgetOwner(shop);
  engine.scenes().UnloadAll();
  // The service still closes its film: the cool time starts, nothing is called.
  if (DesktopReelVideo* video = DesktopReelVideo::current()) video->ReelFinished(true);
  driver.Step();
  EXPECT_EQ(Saved("RewardVideo", "CanShow"), "False");
}

TEST_F(ServicesTest, TheAchievementsScreenListsTheUnlocksInTheLanguageAcrossARestart) {
  GPGSManager::UnlockAchievementStageClear(1);
  GPGSManager::UnlockAchievementStageClear(1);  // a replay adds nothing
  GPGSManager::Install(nullptr);                // a restart reads achievements.xml
  const std::string row = "Canvas/AchievementsPanel/Body/List/Content/Ach_00/";
  for (Language language : {Language::Korea, Language::English}) {
    // Set before the screen is entered, so that its texts are built in this language.
    UserData::language(language);
    EnterStageSelect();
    ASSERT_TRUE(driver.Tap("Canvas/TopBar/Achievements"));
    Run(0.3);
    EXPECT_EQ(panels(), "UI_Achievements");
    EXPECT_EQ(driver.TextOf(driver.Find(row + "Name")),
              TextDataManager::instance().GetFrontEndMessage("Ach_Room01_Name").Text(language));
    // A search, not an equality, since the state of an unlocked row may hold more than the word
    // itself; the locked row below must match exactly.
    EXPECT_NE(driver.TextOf(driver.Find(row + "State"))
                  .find(TextDataManager::instance().GetFrontEndMessage("Ach_Unlocked").Text(language)),
              std::string::npos);
    EXPECT_EQ(driver.TextOf(driver.Find("Canvas/AchievementsPanel/Body/List/Content/Ach_01/State")),
              TextDataManager::instance().GetFrontEndMessage("Ach_Locked").Text(language));
    engine.scenes().UnloadAll();
  }
  EXPECT_EQ(Achievements(), "achievement_1st_stage_clear");
}

}  // namespace
}  // namespace zelloran::testing
