// The hint chain as the save holds it: opening, satisfying, the all-hints price, and a
// chain that cannot be read; the hint panel's purchases at exactly the price and with
// too few films.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/progress/HintMangager.h"
#include "game/progress/QuestManager.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace zelloran::testing {
namespace {

// Room 8 has five hints: 1 "active_lock", the rest "inactive" in the template.
constexpr int kRoom = 8;

// Prepares a chain by writing states straight into the save and letting HintMangager read them, so
// a test can start from any state without playing up to it. Load does both steps, and Saved reads
// the same entries back for comparison with what the manager holds in memory.
class HintChainTest : public ScreenTest {
 protected:
  // n counts from 1, as the entries in the save do, while the manager's hints list counts from 0.
  void SetState(int n, const std::string& state) {
    Save("Hint/" + RoomElementName(kRoom) + "/Hint" + std::to_string(n), "State", state);
  }
  // states[0] belongs to Hint1. The states and the current room have to be set before Init, which
  // builds the chain from them; a shorter list leaves the remaining entries as they were.
  void Load(const std::vector<std::string>& states) {
    for (size_t i = 0; i < states.size(); ++i) SetState(static_cast<int>(i) + 1, states[i]);
    GameController::curRoom(kRoom);
    HintMangager::instance().Init();
  }
  // Joins the states with commas in the same form as Probe("hints"), so one expected string checks
  // both memory and save. It hides the base class's Saved, which is why the call inside names
  // ScreenTest.
  std::string Saved() {
    std::string out;
    for (int n = 1; n <= XmlManager::instance().LoadHintCount(kRoom); ++n) {
      if (!out.empty()) out += ',';
      out += ScreenTest::Saved("Hint/" + RoomElementName(kRoom) + "/Hint" + std::to_string(n),
                               "State");
    }
    return out;
  }
};

// A row uses either open or satisfy. Leaving the other at 0 or empty skips that call.
struct OpenCase {
  const char* name;
  std::vector<std::string> before;
  int open;             // OpenHint(open); 0: none
  std::string satisfy;  // or a reported name ("Name" of the template's entry) of kind find/acquire
  std::string after;
};

class OpenHintTable : public HintChainTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenHintTable, MovesTheChainOnAndWritesEveryChange) {
  const OpenCase& c = GetParam();
  Load(c.before);
  HintMangager& hints = HintMangager::instance();
  if (c.open) hints.OpenHint(c.open);
  if (!c.satisfy.empty()) {
    // "Toolbox:acquire" splits into the name "Toolbox" and the kind "acquire". The parsed kind is
    // used without a check, so a row must contain a colon followed by a known kind.
    const auto colon = c.satisfy.find(':');
    const std::string kind = c.satisfy.substr(colon + 1);
    hints.CheckHintForSatisfy(c.satisfy.substr(0, colon), *ParseHintType(kind));
  }
  EXPECT_EQ(Probe("hints"), c.after);
  EXPECT_EQ(Saved(), c.after) << "in the save at once";
}

const std::vector<std::string> kFresh{"active_lock", "inactive", "inactive", "inactive",
                                      "inactive"};

// Opening hint 3 of the fresh chain raises hints 1 and 2 to active_lock along with hint 4, and
// leaves hint 5 inactive. Hint 5 has no successor, so opening it only raises the earlier ones.
// Opening hint 2 again changes nothing, and hint 9 lies outside the five and is ignored.
INSTANTIATE_TEST_SUITE_P(
    Room8, OpenHintTable,
    ::testing::Values(
        OpenCase{"First", kFresh, 1, "", "open,active_lock,inactive,inactive,inactive"},
        // Opening hint 3 makes every earlier hint and the next one available.
        OpenCase{"Third", kFresh, 3, "", "active_lock,active_lock,open,active_lock,inactive"},
        OpenCase{"Last", kFresh, 5, "", "active_lock,active_lock,active_lock,active_lock,open"},
        OpenCase{"AlreadyOpen",
                 {"open", "open", "active_lock", "inactive", "inactive"},
                 2,
                 "",
                 "open,open,active_lock,inactive,inactive"},
        OpenCase{"OutsideTheChain", kFresh, 9, "",
                 "active_lock,inactive,inactive,inactive,inactive"},
        OpenCase{"NoSuchName", kFresh, 0, "Nothing:find",
                 "active_lock,inactive,inactive,inactive,inactive"},
        OpenCase{"WrongKind", kFresh, 0, "Toolbox:acquire",
                 "active_lock,inactive,inactive,inactive,inactive"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintChainTest, ARoomStepOpensItsHintForFreeEvenBeforeItIsAvailable) {
  Load(kFresh);
  HintMangager& hints = HintMangager::instance();
  // Index 3 is hint 4, still inactive in the fresh chain. Its name and type are taken from the
  // loaded entry, so the test does not depend on the wording of the template.
  const Hint& fourth = hints.hints[3];
  const int films = UserData::GetFilmCount();
  hints.CheckHintForSatisfy(fourth.name, fourth.hintType);
  EXPECT_EQ(Probe("hints"), "active_lock,active_lock,active_lock,open,active_lock");
  EXPECT_EQ(UserData::GetFilmCount(), films);
  // OpenCount stays at 0 although a hint is now open, so it does not count hints opened by a step
  // in the room.
  EXPECT_EQ(ScreenTest::Saved("Hint", "OpenCount"), "0") << "nothing was bought";
}

TEST_F(HintChainTest, OfTwoHintsWithTheSameStepOnlyTheFirstOpens) {
  Load(kFresh);
  // A copy, because Init below loads the chain again and the values are needed after that.
  const Hint second = HintMangager::instance().hints[1];
  const std::string path = "Hint/" + RoomElementName(kRoom) + "/Hint4";
  Save(path, "Name", second.name);
  // Writes the type as the lower-case word the save uses; anything that is neither find nor
  // acquire is written as "remove".
  Save(path, "Type",
       std::string(second.hintType == HintType::find      ? "find"
                   : second.hintType == HintType::acquire ? "acquire"
                                                          : "remove"));
  HintMangager::instance().Init();
  HintMangager::instance().CheckHintForSatisfy(second.name, second.hintType);
  EXPECT_EQ(Probe("hints"), "active_lock,open,active_lock,inactive,inactive");
  // The same report again must not move on to hint 4, which now has the same name and type: hint 2
  // has already answered it.
  HintMangager::instance().CheckHintForSatisfy(second.name, second.hintType);
  EXPECT_EQ(Probe("hints"), "active_lock,open,active_lock,inactive,inactive");
}

TEST_F(HintChainTest, TheAllHintsPriceFollowsTheHintsStillClosed) {
  // Room 2 has eight hints.
  GameController::curRoom(2);
  // The values fit 1.5 films times one more than the number of closed hints, rounded up: 4 closed
  // give 7.5 and so 8, while 8 closed give 13.5 and so 14.
  const int prices[] = {14, 12, 11, 9, 8, 6, 5, 3};  // 8 closed … 1 closed
  // Each round marks the first hints open and the rest inactive, then runs Init so that the
  // manager sees the new states. It ends with one hint closed; a fully open chain has no entry in
  // the table.
  for (int opened = 0; opened < 8; ++opened) {
    for (int n = 1; n <= 8; ++n)
      Save("Hint/Room_002/Hint" + std::to_string(n), "State", n <= opened ? "open" : "inactive");
    HintMangager::instance().Init();
    EXPECT_EQ(HintMangager::instance().GetFilmCountForHintAllOpen(), prices[opened])
        << 8 - opened << " closed";
  }
}

// Names one attribute of Hint3 and the bad value to be written into it.
struct BrokenCase {
  const char* name;
  const char* attribute;
  const char* value;
};

class BrokenChain : public HintChainTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenChain, IsRefusedWithOneLogLineAndTheRoomPlaysOn) {
  std::vector<std::string> errors;
  // The sink refers to the local errors list, so it is removed again as soon as the room has been
  // entered.
  engine::Log::setSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  // Written before the room is entered, because that is when the chain is read. One bad entry is
  // enough to empty the whole chain, hence the count of 0 rather than 4.
  Save("Hint/" + RoomElementName(kRoom) + "/Hint3", GetParam().attribute, GetParam().value);
  EnterRoom(kRoom);
  engine::Log::setSink(nullptr);
  EXPECT_EQ(HintMangager::instance().hintCount(), 0);
  EXPECT_FALSE(errors.empty());
  ASSERT_TRUE(RunUntilState(GameState::Play));
  // The panel says there is nothing to show instead of reading past its lists.
  hub().ClickHintButton();
  driver.Wait(0.3);
  EXPECT_EQ(
      driver.TextOf(driver.Find("GameController/RoomFrame/Canvas/HintPanel/Body/Pages/Guide")),
      TextDataManager::instance().GetFrontEndMessage("Hint_Unavailable").GetMessage());
  EXPECT_TRUE(driver.Tap("GameController/RoomFrame/Canvas/HintPanel/Body/Close"));
  EXPECT_EQ(state(), "Play");
}

// "two" is not a number, and page 0 is refused although it is one. "opened" and "Find" are near
// misses of valid words, so states and types have to match exactly, including their case.
INSTANTIATE_TEST_SUITE_P(Save, BrokenChain,
                         ::testing::Values(BrokenCase{"Page", "Page", "two"},
                                           BrokenCase{"PageZero", "Page", "0"},
                                           BrokenCase{"State", "State", "opened"},
                                           BrokenCase{"Type", "Type", "Find"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintChainTest, APanelWhosePageHoldersDisagreeWithTheSaveIsNotUsed) {
  EnterRoom(kRoom);
  // Shows that the chain was sound on entry, so the count of 0 at the end can only come from what
  // happens afterwards.
  ASSERT_EQ(HintMangager::instance().hintCount(), 5);
  engine::GameObject* holder = driver.Find("GameController/HintPages/Hint5");
  ASSERT_NE(holder, nullptr);
  engine::GameObject::Destroy(holder);  // four holders left for five hints
  // Gives the engine a frame to carry out the destruction before the panel is opened.
  driver.Step();
  ASSERT_TRUE(RunUntilState(GameState::Play));
  hub().ClickHintButton();
  driver.Wait(0.3);
  EXPECT_EQ(HintMangager::instance().hintCount(), 0);
  EXPECT_TRUE(driver.Find("GameController/RoomFrame/Canvas/HintPanel/Body/Pages/Guide")
                  ->activeInHierarchy());
}

// Buys hints by tapping the real controls. Both path constants end in a slash so that a control's
// name can be added directly.
class HintPanelTest : public ScreenTest {
 protected:
  const std::string kPanel = "GameController/RoomFrame/Canvas/HintPanel/Body/";
  const std::string kAsk = "GameController/RoomFrame/Canvas/AskPopup/Box/";
  // The films are set before the room is entered. A failed ASSERT here ends only this helper and
  // not the calling test, so later failures in the same test may be mere consequences of it.
  void OpenPanelInRoom2(int films) {
    SetFilms(films);
    EnterRoom(2);
    ASSERT_TRUE(RunUntilState(GameState::Play));
    ASSERT_TRUE(driver.Tap("GameController/RoomFrame/Canvas/Buttons/Hint"));
    driver.Wait(0.3);
    ASSERT_TRUE(driver.Tap(kPanel + "Buttons/Hint_01"));
  }
};

TEST_F(HintPanelTest, FilmsExactlyThePriceAreEnoughForOneHint) {
  OpenPanelInRoom2(3);
  ASSERT_TRUE(driver.Tap(kPanel + "OpenBox/OpenOne"));
  driver.Wait(0.3);
  ASSERT_TRUE(driver.Tap(kAsk + "FirstButton"));
  // One hint costs 3 films, so the balance goes from 3 to 0; having exactly the price must count
  // as enough.
  EXPECT_EQ(Probe("films"), "0");
  EXPECT_EQ(Probe("hint"), "1 1");
  EXPECT_EQ(ScreenTest::Saved("Hint", "OpenCount"), "1");
  // Buying through the panel also reports to the quests, which makes the first-hint quest
  // collectable.
  EXPECT_EQ(QuestManager::instance().IsClearAbleQuest(QuestManager::kFirstHintQuest), true);
}

TEST_F(HintPanelTest, TooFewFilmsLeadToTheShopAndTheBackKeyClosesTheShopFirst) {
  OpenPanelInRoom2(13);  // all eight cost 14
  ASSERT_TRUE(driver.Tap(kPanel + "OpenBox/OpenAll"));
  driver.Wait(0.3);
  EXPECT_EQ(
      driver.TextOf(driver.Find(kAsk + "Question")),
      TextDataManager::instance().GetAskPopupMessage(AskPopupType::goToShop).message.GetMessage());
  ASSERT_TRUE(driver.Tap(kAsk + "FirstButton"));
  // Answering the question leads to the shop without charging anything.
  EXPECT_EQ(Probe("films"), "13");
  driver.Wait(0.3);
  EXPECT_EQ(panels(), "UI_Hint,Shop");
  // Each press closes just the topmost panel: first the shop, then the hint panel beneath it.
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "UI_Hint");
  ASSERT_TRUE(driver.Back());
  EXPECT_EQ(panels(), "");
}

TEST_F(HintPanelTest, AHintSatisfiedWhileThePanelIsClosedShowsWhenItOpensAgain) {
  OpenPanelInRoom2(20);
  ASSERT_TRUE(driver.Tap(kPanel + "Close"));
  HintMangager::instance().OpenHint(1);  // the room's step was done meanwhile
  ASSERT_TRUE(driver.Tap("GameController/RoomFrame/Canvas/Buttons/Hint"));
  driver.Wait(0.3);
  EXPECT_EQ(Probe("hint"), "1 1");
  // Hint 1 is open by now, so the offer to buy must be gone, and the balance of 20 shows that the
  // room's step cost nothing.
  EXPECT_FALSE(driver.Find(kPanel + "OpenBox")->activeInHierarchy());
  EXPECT_EQ(Probe("films"), "20");
}

}  // namespace
}  // namespace zelloran::testing
