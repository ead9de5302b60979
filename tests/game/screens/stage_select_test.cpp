// The stage select as a player meets it: the cards read from the save (and a damaged or
// half-finished save), the centred card, paying films to open a room, the clear effect
// chain, swipes and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace zelloran::testing {
namespace {

struct CardCase {
  const char* name;
  std::vector<std::pair<int, std::string>> saved;  // room → saved state
  int pendingClear;                                // needClearEffectRoom before the screen
  std::string cards;                               // the first three cards' states after
  std::string savedRoom2;
  // What shows on card 2: the lock cover, the padlock, the price tag, the "new" badge.
  bool cover, padlock, price, badge;
};

class CardStates : public ScreenTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardStates, ShowWhatTheSaveHolds) {
  const CardCase& c = GetParam();
  for (const auto& [room, state] : c.saved) SaveRoom(room, state);
  StageSelectSceneManager::needClearEffectRoom = c.pendingClear;
  EnterStageSelect();
  EXPECT_EQ(Probe("cards").substr(0, c.cards.size()), c.cards);
  EXPECT_EQ(SavedRoom(2), c.savedRoom2);
  const std::string card2 = CardPath(2);
  EXPECT_EQ(Shown(card2 + "/Lock"), c.cover);
  EXPECT_EQ(Shown(card2 + "/Lock/Padlock"), c.padlock);
  EXPECT_EQ(Shown(card2 + "/Lock/Cost"), c.price);
  EXPECT_EQ(Shown(card2 + "/New"), c.badge);
}

INSTANTIATE_TEST_SUITE_P(
    Save, CardStates,
    ::testing::Values(
        CardCase{"FreshSave", {}, 0, "_new,_lock,_lock", "_lock", true, true, false, false},
        CardCase{"Unlocked",
                 {{1, "_clear"}, {2, "_cost"}},
                 0,
                 "_clear,_cost,_lock",
                 "_cost",
                 true,
                 false,
                 true,
                 false},
        CardCase{"Opened",
                 {{1, "_clear"}, {2, "_new"}},
                 0,
                 "_clear,_new,_lock",
                 "_new",
                 false,
                 false,
                 false,
                 true},
        CardCase{"Entered",
                 {{1, "_clear"}, {2, "_open"}},
                 0,
                 "_clear,_open,_lock",
                 "_open",
                 false,
                 false,
                 false,
                 false},
        CardCase{"Cleared",
                 {{1, "_clear"}, {2, "_clear"}},
                 0,
                 "_clear,_clear,_cost",
                 "_clear",
                 false,
                 false,
                 false,
                 false},
        // A damaged state keeps the room shut rather than opening it for free.
        CardCase{
            "Damaged", {{2, "_OPEN"}}, 0, "_new,_lock,_lock", "_OPEN", true, true, false, false},
        // The game was left before the clear effect unlocked the next card: it shows its
        // price (and says so in the save) instead of a padlock that a tap would open.
        CardCase{"UnlockLost",
                 {{1, "_clear"}},
                 0,
                 "_clear,_cost,_lock",
                 "_cost",
                 true,
                 false,
                 true,
                 false},
        // With the clear effect about to play, the unlock is left to it.
        CardCase{"UnlockComing",
                 {{1, "_clear"}},
                 1,
                 "_clear,_lock,_lock",
                 "_lock",
                 true,
                 true,
                 false,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShowRoomCase {
  const char* saved;
  int centred;
};

class CentredCard : public ScreenTest, public ::testing::WithParamInterface<ShowRoomCase> {};

TEST_P(CentredCard, IsTheSavedOneWithinTheRow) {
  Save("Room", "ShowRoom", GetParam().saved);
  EnterStageSelect();
  EXPECT_EQ(Probe("show-room"), std::to_string(GetParam().centred));
  EXPECT_FLOAT_EQ(row().content->anchoredPosition.x,
                  -StageScrollRect::kCardStep * static_cast<float>(GetParam().centred - 1));
}

INSTANTIATE_TEST_SUITE_P(Save, CentredCard,
                         ::testing::Values(ShowRoomCase{"1", 1}, ShowRoomCase{"7", 7},
                                           ShowRoomCase{"13", 13}, ShowRoomCase{"14", 13},
                                           ShowRoomCase{"0", 1}, ShowRoomCase{"-5", 1},
                                           ShowRoomCase{"abc", 1}),
                         [](const auto& info) {
                           std::string name = std::string("Saved_") + info.param.saved;
                           for (char& ch : name)
                             if (ch == '-') ch = 'm';
                           return name;
                         });

TEST_F(ScreenTest, TheCentredCardSitsInTheMiddleOfTheScreenAtEveryPosition) {
  EnterStageSelect();
  for (int n : {1, 6, 13}) {
    row().ShowStageNumber(n - 1);
    driver.Step();
    engine::Vector2 at;
    ASSERT_TRUE(driver.TapPoint(driver.Find(CardPath(n) + "/Button"), at));
    EXPECT_NEAR(at.x, driver.screenWidth() / 2.0f, 1.0f) << "card " << n;
  }
}

// Records every SaveData.xml the store writes, so a test can look at each state a kill
// could have left on the disk.
class RecordingFiles : public SaveFileSystem {
 public:
  std::vector<std::string> saves;
  bool WriteDurably(const std::filesystem::path& file, std::string_view bytes,
                    std::error_code& ec) override {
    if (file.filename() == "SaveData.xml.tmp") saves.emplace_back(bytes);
    return SaveFileSystem::WriteDurably(file, bytes, ec);
  }
};

TEST_F(ScreenTest, OpeningARoomPaysTwoFilmsAndSavesTheRoomInTheSameWrite) {
  auto files = std::make_shared<RecordingFiles>();
  XmlManager::ResetInstance(std::make_unique<XmlManager>(files));
  LoadPlayerDataAsTitleWould();
  AskToOpenRoom2(3);
  EXPECT_EQ(panels(), "UI_AskPopup");
  files->saves.clear();
  ASSERT_TRUE(driver.Tap("Canvas/AskPopup/Box/FirstButton"));
  EXPECT_EQ(Probe("films"), "1");
  ASSERT_EQ(files->saves.size(), 1u) << "one write for the films and the room";
  EXPECT_NE(files->saves[0].find("<Film Value=\"1\" UseCount=\"2\""), std::string::npos);
  EXPECT_NE(files->saves[0].find("<Room_002 State=\"_new\""), std::string::npos);

  // The cover fades for a second, then the card is open and says so.
  EXPECT_EQ(Probe("stage-state"), "Effect");
  Run(1.1);
  EXPECT_EQ(Probe("stage-state"), "None");
  EXPECT_EQ(Card(2).state(), Room::State::_new);
  EXPECT_TRUE(Shown(CardPath(2) + "/New"));
  EXPECT_FALSE(Shown(CardPath(2) + "/Lock"));

  // Entering it stores "_open"; the room's scene is next.
  ASSERT_TRUE(driver.Tap(CardPath(2) + "/Button"));
  EXPECT_EQ(SavedRoom(2), "_open");
  EXPECT_EQ(GameController::curRoom(), 2);
  EXPECT_EQ(LoadingSceneManager::nextScene, "Room_002");
}

TEST_F(ScreenTest, WithTooFewFilmsTheOpenQuestionLeadsToTheShopAndNothingIsSpent) {
  AskToOpenRoom2(1);
  ASSERT_TRUE(driver.Tap("Canvas/AskPopup/Box/FirstButton"));
  EXPECT_EQ(Probe("films"), "1");
  EXPECT_EQ(Saved("Film", "UseCount"), "0");
  EXPECT_EQ(SavedRoom(2), "_cost");
  Run(0.3);
  ASSERT_TRUE(driver.Tap("Canvas/AskPopup/Box/FirstButton"));
  EXPECT_TRUE(Shown("Canvas/ShopPanel"));
}

TEST_F(ScreenTest, ARoomIsPaidForOnceWhateverIsTappedDuringItsOpening) {
  AskToOpenRoom2(10);
  stage().ClickAskOpenRoomYesButton();
  stage().ClickAskOpenRoomYesButton();
  ASSERT_TRUE(driver.Tap(CardPath(2) + "/Button"));
  Run(1.5);
  stage().ClickAskOpenRoomYesButton();
  EXPECT_EQ(Probe("films"), "8");
}

TEST_F(ScreenTest, ALockedCardWhosePreviousRoomIsNotClearedDoesNothing) {
  EnterStageSelect();
  row().ShowStageNumber(2);
  driver.Step();
  backend.recordingAudio().events.clear();
  ASSERT_TRUE(driver.Tap(CardPath(3) + "/Button"));
  EXPECT_EQ(panels(), "");
  EXPECT_TRUE(backend.recordingAudio().events.empty()) << "not even a sound";
}

TEST_F(ScreenTest, TappingAnotherCardOnlyBringsItToTheMiddle) {
  EnterStageSelect();
  // Card 2 peeks in at the right edge: a tap on the part that shows.
  ASSERT_TRUE(driver.TapAt({static_cast<float>(driver.screenWidth()) - 250,
                            static_cast<float>(driver.screenHeight()) / 2}));
  EXPECT_TRUE(row().IsDragging());
  Run(0.15 + 0.075 + 0.05);
  EXPECT_EQ(Probe("show-room"), "2");
  EXPECT_EQ(Saved("Room", "ShowRoom"), "2");
  EXPECT_TRUE(LoadingSceneManager::nextScene.empty());
}

TEST_F(ScreenTest, AfterAClearTheBadgeFillsTheRowMovesOnAndTheNextCardUnlocks) {
  for (int n = 1; n <= 4; ++n) SaveRoom(n, "_clear");
  Save("Room", "ShowRoom", "4");
  StageSelectSceneManager::needClearEffectRoom = 4;
  EnterStageSelect();
  EXPECT_EQ(Probe("stage-state"), "Effect");
  auto* badge = driver.Find(CardPath(4) + "/Clear")->GetComponent<engine::Image>();
  EXPECT_LT(badge->fillAmount, 0.1f);
  Run(0.5);
  EXPECT_NEAR(badge->fillAmount, 0.5f, 0.05f);
  Run(0.55);
  EXPECT_FLOAT_EQ(badge->fillAmount, 1.0f);
  EXPECT_TRUE(row().IsDragging());
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "5");
  EXPECT_TRUE(Shown(CardPath(5) + "/Lock/Padlock"));
  EXPECT_EQ(Probe("stage-state"), "Effect") << "taps wait for the unlock";
  Run(1.0);
  EXPECT_EQ(driver.Find(CardPath(5) + "/Lock/Padlock")->GetComponent<engine::Image>()->sprite,
            Card(5).unlock_sprite);
  Run(1.0);
  EXPECT_FALSE(Shown(CardPath(5) + "/Lock/Padlock"));
  EXPECT_TRUE(Shown(CardPath(5) + "/Lock/Cost"));
  EXPECT_EQ(SavedRoom(5), "_cost");
  EXPECT_EQ(Probe("stage-state"), "None");
  EXPECT_EQ(StageSelectSceneManager::needClearEffectRoom, 0);
}

TEST_F(ScreenTest, AClearBeforeAnOpenRoomGivesInputBackRightAfterTheScroll) {
  for (int n = 1; n <= 4; ++n) SaveRoom(n, "_clear");
  SaveRoom(5, "_open");
  Save("Room", "ShowRoom", "4");
  StageSelectSceneManager::needClearEffectRoom = 4;
  EnterStageSelect();
  Run(1.05);
  EXPECT_EQ(Probe("stage-state"), "None");
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "5");
}

TEST_F(ScreenTest, TheLastRoomsClearFillsItsBadgeWithoutScrolling) {
  for (int n = 1; n <= 13; ++n) SaveRoom(n, "_clear");
  Save("Room", "ShowRoom", "13");
  StageSelectSceneManager::needClearEffectRoom = 13;
  EnterStageSelect();
  Run(1.1);
  EXPECT_EQ(Probe("stage-state"), "None");
  EXPECT_FALSE(row().IsDragging());
  EXPECT_EQ(Probe("show-room"), "13");
}

TEST_F(ScreenTest, ASwipeMovesOneCardAndTheFirstCardBouncesBack) {
  EnterStageSelect();
  const float w = static_cast<float>(driver.screenWidth());
  const float y = static_cast<float>(driver.screenHeight()) / 2;
  // Mostly vertical: not a swipe.
  ASSERT_TRUE(driver.Swipe({w / 2, y - 100}, {w / 2 + 4, y + 100}, 0.2));
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "1");
  // Towards the previous card on card 1: a bounce of 30 units, and back. The finger is
  // moved by hand so that every frame of the bounce can be looked at.
  const engine::Vector2 start = driver.ToInput({w / 2, y});
  engine.input().PointerDown(0, start);
  driver.Step();
  engine.input().PointerMove(0, start + engine::Vector2{60, 0});
  float furthest = 0;
  for (int i = 0; i < 20; ++i) {
    driver.Step();
    furthest = std::max(furthest, row().content->anchoredPosition.x);
  }
  engine.input().PointerUp(0, start + engine::Vector2{60, 0});
  driver.Step();
  EXPECT_NEAR(furthest, StageScrollRect::kOvershoot, 1.0f);
  EXPECT_FLOAT_EQ(row().content->anchoredPosition.x, 0.0f);
  EXPECT_EQ(Saved("Room", "ShowRoom"), "1");
  // Towards the next card: one card on, whatever the length of the swipe.
  ASSERT_TRUE(driver.Swipe({w / 2 + 400, y}, {w / 2 - 400, y}, 0.2));
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "2");
  EXPECT_FLOAT_EQ(row().content->anchoredPosition.x, -StageScrollRect::kCardStep);
}

TEST_F(ScreenTest, FingersWorkTheRowAsTheMouseDoes) {
  EnterStageSelect();
  // A finger (touch screens number them from 1) on the arrow at the row's right side.
  engine::Vector2 arrow;
  ASSERT_TRUE(driver.TapPoint(driver.Find("Canvas/Row/Next"), arrow));
  const engine::Vector2 at = driver.ToInput(arrow);
  engine.input().PointerDown(2, at);
  driver.Step();
  engine.input().PointerUp(2, at);
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "2");
  // A finger swipe to the right goes back one card.
  const float y = static_cast<float>(driver.screenHeight()) / 2;
  const engine::Vector2 from = driver.ToInput({600, y});
  engine.input().PointerDown(1, from);
  driver.Step();
  for (int i = 1; i <= 5; ++i) {
    engine.input().PointerMove(1, from + engine::Vector2{40.0f * i, 0});
    driver.Step();
  }
  engine.input().PointerUp(1, from + engine::Vector2{200, 0});
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "1");
  // The arrow at the first card bounces, as a swipe there does.
  ASSERT_TRUE(driver.Tap("Canvas/Row/Previous"));
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "1");
}

TEST_F(ScreenTest, TheBackKeyClosesWhatIsOpenThenAsksToQuit) {
  EnterStageSelect();
  ASSERT_TRUE(driver.Tap("Canvas/TopBar/Settings"));
  Run(0.3);
  EXPECT_EQ(panels(), "UI_Setting");
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "");
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "UI_AskPopup");
  Run(0.3);
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "");
  EXPECT_FALSE(platform().quitAsked);
  ASSERT_TRUE(driver.Back());
  Run(0.3);
  ASSERT_TRUE(driver.Tap("Canvas/AskPopup/Box/SecondButton"));
  EXPECT_TRUE(platform().quitAsked);
}

TEST_F(ScreenTest, TheButtonsOpenTheirPanelsOrStandIns) {
  EnterStageSelect();
  struct Case {
    const char* button;
    const char* panel;
  };
  for (const Case& c : {Case{"Canvas/TopBar/Shop", "Canvas/ShopPanel"},
                        Case{"Canvas/TopBar/Films/Plus", "Canvas/ShopPanel"},
                        Case{"Canvas/TopBar/Quest", "Canvas/QuestPanel"},
                        Case{"Canvas/TopBar/Achievements", "Canvas/AchievementsPanel"},
                        Case{"Canvas/TopBar/Settings", "Canvas/SettingPanel"}}) {
    ASSERT_TRUE(driver.Tap(c.button)) << c.button;
    EXPECT_TRUE(Shown(c.panel)) << c.button;
    Run(0.3);
    ASSERT_TRUE(driver.Back());
    EXPECT_FALSE(Shown(c.panel)) << c.button;
  }
  // When the games service opens a screen of its own, the panel stays shut.
  screenServices.hasAchievements = true;
  ASSERT_TRUE(driver.Tap("Canvas/TopBar/Achievements"));
  EXPECT_FALSE(Shown("Canvas/AchievementsPanel"));
}

TEST_F(ScreenTest, TheFilmCountFollowsEveryChangeAndNoListenerOutlivesTheScreen) {
  SetFilms(5);
  EnterStageSelect();
  EXPECT_EQ(driver.TextOf(driver.Find("Canvas/TopBar/Films/Count")), "5");
  UserData::IncreaseFilmCount(3);
  EXPECT_EQ(driver.TextOf(driver.Find("Canvas/TopBar/Films/Count")), "8");
  engine.scenes().UnloadAll();
  UserData::IncreaseFilmCount(1);  // must not reach the destroyed screen
  EXPECT_EQ(UserData::GetFilmCount(), 9);
}

TEST_F(ScreenTest, AFilmPaymentLargerThanTheBalanceIsRefused) {
  SetFilms(1);
  EXPECT_FALSE(UserData::DecreaseFilmCount(2));
  EXPECT_FALSE(UserData::DecreaseFilmCount(-3));
  EXPECT_EQ(UserData::GetFilmCount(), 1);
  EXPECT_EQ(Saved("Film", "Value"), "1");
  EXPECT_TRUE(UserData::DecreaseFilmCount(1));
  EXPECT_EQ(Saved("Film", "Value"), "0");
}

TEST_F(ScreenTest, TheArrowKeysAndEnterWorkTheRow) {
  EnterStageSelect();
  Press(engine::Key::Right);
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "2");
  Press(engine::Key::Left);
  Run(0.3);
  EXPECT_EQ(Probe("show-room"), "1");
  Press(engine::Key::Enter);
  EXPECT_EQ(LoadingSceneManager::nextScene, "Room_001");
}

}  // namespace
}  // namespace zelloran::testing
