// The room play controller on the real room scenes: the life of a room from its creation
// to the stage-select screen, the steps of each state in their order, the clear record,
// the aspect scaling, the tutorial rule and the end panel of the last room.
#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Settings.h"
#include "game/core/MessageDataBase.h"
#include "game/room/UI.h"
#include "game/room/UI_View_Managaer.h"
#include "room_test_support.h"

namespace zelloran::testing {
namespace {

using Log = std::vector<std::string>;

// The whole log is compared with this list right after a room is entered, so an extra, missing or
// reordered call fails the test.
const Log kInitSteps = {"LoadItemCatalogue", "InitHints", "InitInventory"};
// The two starting items are added last, once the inventory has been set up.
const Log kRoom5InitSteps = {"LoadItemCatalogue", "InitHints", "InitInventory",
                             "AddStartingItem(item_lighter)", "AddStartingItem(item_candle)"};

class RoomControllerTest : public RoomSceneTest {
 protected:
  // Not the opposite of ButtonsHidden: with one or two of the three buttons shown both return
  // false, so a half-switched row passes neither check.
  bool ButtonsShown() {
    for (const char* b : {"Inventory", "Hint", "Pause"})
      if (!Frame(std::string("Canvas/Buttons/") + b)->activeSelf()) return false;
    return true;
  }
  bool ButtonsHidden() {
    for (const char* b : {"Inventory", "Hint", "Pause"})
      if (Frame(std::string("Canvas/Buttons/") + b)->activeSelf()) return false;
    return true;
  }
  // Parses the save file afresh on each call, so it sees what was really written and not what
  // XmlManager holds in memory. A missing element or attribute gives "", since pugixml's null
  // handles can be chained, while a file that does not load gives "<unreadable>".
  std::string OnDisk(const std::string& element, const std::string& attribute) {
    pugi::xml_document doc;
    if (!doc.load_file((dir / "SaveData.xml").c_str())) return "<unreadable>";
    return doc.first_element_by_path(("SaveData/" + element).c_str())
        .attribute(attribute.c_str())
        .value();
  }
};

TEST_F(RoomControllerTest, RoomGoesFromInitThroughTitleAndStoryToPlay) {
  EnterRoom(2);
  EXPECT_EQ(state(), "Init");
  EXPECT_EQ(log, kInitSteps);
  EXPECT_TRUE(ButtonsHidden());

  // One frame is enough to leave Init; the later states are reached by running frames until they
  // come.
  driver.Step();
  EXPECT_EQ(state(), "Stage");
  EXPECT_TRUE(Frame("Canvas/Effect_Stage")->activeSelf());

  ASSERT_TRUE(RunUntilState(GameState::Story));
  EXPECT_TRUE(Frame("Canvas/StoryPanel")->activeSelf());
  EXPECT_TRUE(ButtonsHidden());

  ASSERT_TRUE(RunUntilState(GameState::Play));
  EXPECT_TRUE(ButtonsShown());
  EXPECT_FALSE(Frame("Canvas/StoryPanel")->activeSelf());
  EXPECT_EQ(scene(), "Room_002");
}

TEST_F(RoomControllerTest, InitEmptiesTheShownPanelsBeforeLoadingTheRoom) {
  // Lives on the stack while its address is in the static panel list, hence the Clear at the end
  // of the test: the list must not keep the pointer once this object is gone.
  UI stale;
  UI_View_Managaer::AddShowingUI(&stale);
  // Starts as true so that the test also fails if LoadItemCatalogue is never called.
  bool shownAtFirstStep = true;
  services.onCall = [&](const std::string& entry) {
    if (entry == "LoadItemCatalogue") shownAtFirstStep = UI_View_Managaer::IsShowingUI();
  };
  EnterRoom(4);
  EXPECT_FALSE(shownAtFirstStep);
  UI_View_Managaer::Clear();
}

TEST_F(RoomControllerTest, ObjectMessagesAreLoadedBetweenCatalogueAndHints) {
  // The fixture tables hold object messages for Room_001; the scene needs only its
  // controller for this.
  engine::Resources::setRoot(ZELLORAN_TEST_CONTENT);
  // Done after the root has moved, so that no table read from the former content is used here.
  XmlManager::ResetInstance();
  MessageDataBase::Clear();
  engine.scenes().registerScene("Room_001", [](const std::string& name) {
    auto s = std::make_unique<engine::Scene>(name);
    s->AddRoot("GameController")->AddComponent<GameController>();
    return s;
  });
  Log seen;
  // The suffix is decided at the moment of each call. The catalogue entry without it and the hints
  // entry with it therefore pin the loading of the messages between those two steps.
  services.onCall = [&](const std::string& entry) {
    seen.push_back(entry + (MessageDataBase::IsExistMessage("Desk") ? ":messages" : ""));
  };
  EnterRoom(1);
  EXPECT_EQ(seen, (Log{"LoadItemCatalogue", "InitHints:messages", "InitInventory:messages"}));
  MessageDataBase::Clear();
}

TEST_F(RoomControllerTest, Room5StartsWithLighterAndCandleOnEveryEntry) {
  EnterRoom(5);
  EXPECT_EQ(log, kRoom5InitSteps);

  // Leaves and returns by way of the stage select, as a player would, so the second entry builds
  // the room anew.
  controller().ChangeGameState(GameState::Exit);
  ASSERT_TRUE(driver.WaitScene("StageSelectScene", 10));
  TapCard(5);
  ASSERT_TRUE(driver.WaitScene("Room_005", 10));

  // Five entries from the first visit, ClearInventory from the exit, then the same five again:
  // eleven in all. The items are handed out again because the inventory was emptied in between.
  Log twice = kRoom5InitSteps;
  twice.push_back("ClearInventory");
  twice.insert(twice.end(), kRoom5InitSteps.begin(), kRoom5InitSteps.end());
  EXPECT_EQ(log, twice);
  EXPECT_EQ(GameController::curRoom(), 5);
}

TEST_F(RoomControllerTest, OtherRoomsStartWithoutItems) {
  for (int room : {1, 4, 6, 13}) {
    SCOPED_TRACE(room);
    // The log runs on across rooms; without this the second room would be compared with six
    // entries instead of three.
    log.clear();
    EnterRoom(room);
    EXPECT_EQ(log, kInitSteps);
  }
}

TEST_F(RoomControllerTest, SecondClearOfRoom3KeepsItsStateAndCountsAgain) {
  EnterRoom(3);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  // No frame runs between this call and the reads from disk, so the record must be written within
  // the state change itself.
  controller().ChangeGameState(GameState::Clear);
  EXPECT_EQ(OnDisk("Room/Room_003", "State"), "_clear");
  EXPECT_EQ(OnDisk("Room", "ClearCount"), "1");

  // The clear effect ends the room; the stage select follows through the loading screen.
  ASSERT_TRUE(driver.WaitScene("LoadingScene", 10));
  ASSERT_TRUE(driver.WaitScene("StageSelectScene", 10));
  TapCard(3);
  ASSERT_TRUE(driver.WaitScene("Room_003", 10));
  ASSERT_TRUE(RunUntilState(GameState::Play));
  controller().ChangeGameState(GameState::Clear);

  EXPECT_EQ(OnDisk("Room/Room_003", "State"), "_clear");
  EXPECT_EQ(OnDisk("Room", "ClearCount"), "2");
  // The second argument is the clear count with the present clear already included: 1 for the
  // first clear and 2 for the repeat, each reported once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "CheckQuestForStageClear(3,1)"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "CheckQuestForStageClear(3,2)"), 1);
}

TEST_F(RoomControllerTest, ClearStepsRunInOrder) {
  EnterRoom(7);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  // Camera messages go into the same log as the service calls, which is what lets one list check
  // their order against each other.
  LogCameraMessages();
  log.clear();
  std::string savedAtQuest, buttonsAtMarker;
  bool effectAtMarker = false;
  // The hook runs inside the recorded call, so it captures the save, the buttons and the effect as
  // they stand at that step; after the state change only the end result could be seen.
  services.onCall = [&](const std::string& entry) {
    if (entry.starts_with("CheckQuest"))
      savedAtQuest = XmlManager::instance().LoadSavedData("Room/Room_007", "State");
    if (entry.starts_with("SetClearEffectRoom")) {
      buttonsAtMarker = ButtonsHidden() ? "hidden" : "shown";
      effectAtMarker = Frame("Canvas/Effect_Clear")->activeSelf();
    }
  };

  controller().ChangeGameState(GameState::Clear);

  EXPECT_EQ(log, (Log{"CheckQuestForStageClear(7,1)", "camera:ZoomOut", "SetClearEffectRoom(7)",
                      "UnlockAchievementStageClear(7)"}));
  // The clear is stored before the quests are checked, so a quest check that reads the save
  // already finds this room cleared.
  EXPECT_EQ(savedAtQuest, "_clear");
  EXPECT_EQ(buttonsAtMarker, "hidden");
  EXPECT_TRUE(effectAtMarker);
}

TEST_F(RoomControllerTest, ExitDropsTheListenersThenLoadsTheStageSelect) {
  EnterRoom(2);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  Log heard;
  // The handle returned here is what removes this one listener later; the other two are left for
  // Exit to drop.
  const auto first = controller().AddLanguageHandler([&] { heard.push_back("first"); });
  controller().AddLanguageHandler([&] { heard.push_back("second"); });
  controller().AddLanguageHandler([&] { heard.push_back("third"); });
  controller().NotifyChangeLanguage();
  controller().RemoveLanguageHandler(first);
  controller().NotifyChangeLanguage();
  // Three calls from the first notice and two from the second, after the removal, with the
  // remaining listeners still in the order they were added.
  EXPECT_EQ(heard, (Log{"first", "second", "third", "second", "third"}));

  // Neither 99 nor "unset" can pass the checks below, so a ClearInventory that never comes is
  // noticed.
  size_t listenersAtInventory = 99;
  std::string nextAtInventory = "unset";
  services.onCall = [&](const std::string& entry) {
    if (entry != "ClearInventory") return;
    listenersAtInventory = controller().languageHandlerCount();
    nextAtInventory = LoadingSceneManager::nextScene;
  };
  controller().ChangeGameState(GameState::Exit);
  // Together these three checks fix the order of the exit: the listeners go first, then the
  // inventory is emptied, and only then is the next scene named.
  EXPECT_EQ(listenersAtInventory, 0u);
  EXPECT_EQ(nextAtInventory, "");
  EXPECT_EQ(LoadingSceneManager::nextScene, "StageSelectScene");
  heard.clear();
  controller().NotifyChangeLanguage();
  EXPECT_TRUE(heard.empty());

  driver.Step();
  EXPECT_EQ(scene(), "LoadingScene");
  ASSERT_TRUE(driver.WaitScene("StageSelectScene", 10));
  // The controller goes away with its scene, and the instance pointer must not outlive it.
  EXPECT_EQ(GameController::instance(), nullptr);
  EXPECT_EQ(state(), "none");
}

TEST_F(RoomControllerTest, LastRoomStaysWithTheEndPanelUntilItIsClosed) {
  engine::Settings::instance().Merge(engine::Resources::root() / "settings.xml");
  EnterRoom(13);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  controller().ChangeGameState(GameState::Clear);
  ASSERT_TRUE(driver.WaitActive("GameController/RoomFrame/Canvas/EndPanel", 10));

  // Long after the clear effect the room is still there.
  driver.Wait(5);
  EXPECT_EQ(scene(), "Room_013");
  EXPECT_EQ(state(), "Clear");
  EXPECT_TRUE(Frame("Canvas/EndPanel")->activeSelf());

  ASSERT_TRUE(driver.Tap("GameController/RoomFrame/Canvas/EndPanel/Body/AppListing"));
  // The expected address is looked up by its key, so the test holds for whatever value the
  // settings give it.
  EXPECT_EQ(platform().openedURLs,
            std::vector<std::string>{engine::Settings::instance().get("InternalAdURL")});
  // Opening the listing neither closes the panel's room nor starts a scene change; that is left to
  // the close button.
  EXPECT_EQ(scene(), "Room_013");

  ASSERT_TRUE(driver.Tap("GameController/RoomFrame/Canvas/EndPanel/Body/Close"));
  EXPECT_EQ(scene(), "LoadingScene");
  ASSERT_TRUE(driver.WaitScene("StageSelectScene", 10));
}

TEST_F(RoomControllerTest, TheBackKeyClosesTheEndPanelAndLeavesTheLastRoom) {
  EnterRoom(13);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  controller().ChangeGameState(GameState::Clear);
  ASSERT_TRUE(driver.WaitActive("GameController/RoomFrame/Canvas/EndPanel", 10));
  // Gives the panel time to finish its pop-in, so that the back key can close it.
  driver.Wait(0.3);
  driver.Back();
  EXPECT_EQ(scene(), "LoadingScene");
  ASSERT_TRUE(driver.WaitScene("StageSelectScene", 10));
}

TEST_F(RoomControllerTest, EarlierRoomsLeaveOnTheirOwnAfterTheClearEffect) {
  EnterRoom(12);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  controller().ChangeGameState(GameState::Clear);
  ASSERT_TRUE(driver.WaitScene("LoadingScene", 10));
  // The room object is already gone while the loading screen shows, and the single ClearInventory
  // tells that the exit ran once.
  EXPECT_FALSE(driver.Find("GameController"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "ClearInventory"), 1);
}

// One combination of room and save flag, with the overlay state expected once the room is in play.
struct TutorialCase {
  int room;
  const char* needTutorial;  // the save flag
  bool shown;
};

TEST_F(RoomControllerTest, TutorialShowsOnlyInRoom1WhileStillNeeded) {
  // The default services answer from the save flag.
  RoomServices::Install(nullptr);
  const TutorialCase cases[] = {
      {1, "True", true}, {1, "False", false}, {2, "True", false}, {5, "True", false}};
  for (const TutorialCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.room << " NeedTutorial " << c.needTutorial);
    // Written before the room is entered, so the flag is in place when the room decides about the
    // tutorial.
    XmlManager::instance().SaveData("Room", "NeedTutorial", c.needTutorial);
    EnterRoom(c.room);
    ASSERT_TRUE(RunUntilState(GameState::Play));
    // Only room 1 has the overlay; it is not a panel of the list.
    const engine::GameObject* tutorial = driver.Find("GameController/Tutorial");
    // A room without the overlay object gives a null pointer, which counts as not shown.
    EXPECT_EQ(tutorial && tutorial->activeSelf(), c.shown);
    EXPECT_EQ(panels(), "");
  }
}

// The expected scale is the screen's aspect, held between 16:10 and 21:9, divided by 16:9. For
// 2400x1080 that is 2.222 / 1.778 = 1.25; 1440x1080 is 1.333, raised to 1.6, which gives 0.9;
// 3440x1080 is 3.185, lowered to 2.333, which gives about 1.3125.
struct AspectCase {
  int width, height;
  float scaleX;
};

TEST_F(RoomControllerTest, RoomIsStretchedToTheScreenAspect) {
  // Within 16:10 to 21:9 the room follows the screen; a narrower or wider screen keeps the
  // nearest of the two shapes and shows bars beside it.
  const AspectCase cases[] = {{1920, 1080, 1.0f},
                              {2400, 1080, 1.25f},
                              {1920, 1200, 0.9f},
                              {1440, 1080, 0.9f},
                              {3440, 1080, 2.3333333f / 1.7777778f}};
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    // The size is set before the room is entered, and the scale is checked straight after with no
    // frame in between.
    platform().width = c.width;
    platform().height = c.height;
    EnterRoom(1);
    const engine::GameObject* root = driver.Find("GameController");
    EXPECT_NEAR(root->localScale.x, c.scaleX, 1e-5);
    // Only the width is stretched; height and depth keep their scale in every case.
    EXPECT_EQ(root->localScale.y, 1);
    EXPECT_EQ(root->localScale.z, 1);
    // The second view is stretched with the room.
    EXPECT_NEAR(driver.Find("GameController/Background2")->position().x, 22.8f * c.scaleX, 1e-4);
  }
}

TEST_F(RoomControllerTest, CameraIsToldToStartToZoomOutAndToMove) {
  EnterRoom(2);
  LogCameraMessages();
  ASSERT_TRUE(RunUntilState(GameState::Play));
  controller().MoveNextRoom();
  controller().MovePreviousRoom();
  // No guard: entering Play again starts a second control loop.
  controller().ChangeGameState(GameState::Play);
  controller().ChangeGameState(GameState::Clear);
  // The log is not cleared here, so it opens with the three init steps. Each entry into Play adds
  // one "camera:Control", which is why it appears twice.
  EXPECT_EQ(log, (Log{"LoadItemCatalogue", "InitHints", "InitInventory", "camera:Control",
                      "camera:NextPoint", "camera:PreviousPoint", "camera:Control",
                      "CheckQuestForStageClear(2,1)", "camera:ZoomOut", "SetClearEffectRoom(2)",
                      "UnlockAchievementStageClear(2)"}));
}

}  // namespace
}  // namespace zelloran::testing
