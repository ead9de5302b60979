// Shared set-up of the room tests: the engine on the headless backend with every module
// and component type a room scene uses, a fresh data folder, the game's real content
// (scenes, frame prefab, tables, templates), room services that log each call, and a
// log of the messages the room sends to its camera. RoomPlayTest adds what the tests that
// play a room by taps share: a content folder of the test's own, the game's room services,
// and the taps and looks a player makes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/automation/Driver.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIModule.h"
#include "game/GameSetup.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameController.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/RoomServices.h"
#include "game/core/UIManager.h"
#include "game/core/XmlManager.h"
#include "game/items/Inventory.h"
#include "game/room/RoomUIComponents.h"
#include "game/screens/Room.h"
#include "game/screens/StageScrollRect.h"
#include "game/screens/StageSelectSceneManager.h"
#include "game/services/AdManager.h"
#include "game/services/GPGSManager.h"
#include "tests/game/core/TestFolder.h"

namespace zelloran::testing {

// Room services that write each call into a shared log, as "Name" or "Name(args)".
// `onCall` runs after each entry is written, for tests that look at the world then.
class LoggingServices : public RoomServices {
 public:
  explicit LoggingServices(std::vector<std::string>& log) : m_log(log) {}

  bool tutorialNeeded = false;
  std::function<void(const std::string&)> onCall;

  void LoadItemCatalogue() override { Note("LoadItemCatalogue"); }
  void InitHints() override { Note("InitHints"); }
  void InitInventory() override { Note("InitInventory"); }
  void AddStartingItem(const std::string& itemName) override {
    Note("AddStartingItem(" + itemName + ")");
  }
  bool IsTutorialNeeded() override {
    Note("IsTutorialNeeded");
    return tutorialNeeded;
  }
  void CheckQuestForStageClear(int room, int clearCount) override {
    Note("CheckQuestForStageClear(" + std::to_string(room) + "," + std::to_string(clearCount) +
         ")");
  }
  void SetClearEffectRoom(int room) override {
    Note("SetClearEffectRoom(" + std::to_string(room) + ")");
  }
  void UnlockAchievementStageClear(int room) override {
    Note("UnlockAchievementStageClear(" + std::to_string(room) + ")");
  }
  void ClearInventory() override { Note("ClearInventory"); }

 private:
  void Note(const std::string& entry) {
    m_log.push_back(entry);
    if (onCall) onCall(entry);
  }
  std::vector<std::string>& m_log;
};

// Stands on the room camera in place of the camera controller and logs the messages the
// room sends it.
class CameraMessageLog : public engine::Component {
 public:
  ENGINE_COMPONENT(CameraMessageLog)
  explicit CameraMessageLog(std::vector<std::string>& log) {
    for (const char* name : {"Control", "ZoomOut", "PreviousPoint", "NextPoint"})
      RegisterMessage(name, [&log, name] { log.push_back(std::string("camera:") + name); });
  }
};

class RoomSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TestFolder("room");
    std::filesystem::create_directories(dir);
    platform().dataPath = dir;

    engine::Resources::setRoot(ZELLORAN_CONTENT_DIR);
    RegisterSceneTypes(engine::ComponentRegistry::instance());
    engine::InstallSceneFiles(engine.scenes());
    engine.fixedDeltaTime(kFrame);
    RegisterGameProbes(driver);

    XmlManager::ResetInstance();
    LoadPlayerDataAsTitleWould();
    RoomServices::Install(&services);
    GameController::curRoom(0);
    LoadingSceneManager::nextScene.clear();
  }

  void TearDown() override {
    engine.scenes().UnloadAll();
    // The achievements and the videos keep what a test left in its own data folder.
    GPGSManager::Install(nullptr);
    AdManager::ResetInstance();
    RoomServices::Install(nullptr);
    GameController::curRoom(0);
    GameController::pause(false);
    XmlManager::ResetInstance();
    engine::Platform::set(nullptr);
    std::filesystem::remove_all(dir);
  }

  engine::HeadlessPlatform& platform() { return backend.headlessPlatform(); }

  // Enters a room as its card does, but at once, without the loading screen.
  void EnterRoom(int room) {
    GameController::curRoom(room);
    ASSERT_TRUE(engine.scenes().LoadNow(RoomElementName(room))) << engine.scenes().lastError();
  }

  // On the stage select: brings room `room`'s card to the middle and taps it, as a player
  // enters a room. A room the save has not opened yet is opened first.
  void TapCard(int room) {
    driver.Step();  // the screen's first frame reads the cards
    auto* stage =
        engine::SceneManager::GetActiveScene()->FindObjectOfType<StageSelectSceneManager>();
    ASSERT_NE(stage, nullptr) << "not on the stage select";
    Room* card = stage->RoomCard(room);
    ASSERT_NE(card, nullptr);
    // The first-run tutorial's overlay would take the tap; these tests are about the card.
    if (stage->tutoriall) stage->tutoriall->SetActive(false);
    if (!card->IsOpen()) {
      card->SaveState(Room::State::_open);
      card->SetRoomNumber(room);
    }
    stage->stages_scrollRect->ShowStageNumber(room - 1);
    driver.Step();
    ASSERT_TRUE(driver.Tap("Canvas/Row/Content/" + RoomElementName(room) + "/Button"));
  }

  GameController& controller() { return *GameController::instance(); }
  UIManager& hub() { return *UIManager::instance(); }
  std::string Probe(const char* name) { return driver.Probe(name).value_or("<no probe>"); }
  std::string state() { return Probe("game-state"); }
  std::string panels() { return Probe("panels"); }
  std::string scene() { return engine::SceneManager::activeSceneName(); }
  engine::GameObject* Frame(const std::string& path) {
    return driver.Find("GameController/RoomFrame/" + path);
  }

  // Runs frames until the room is in `wanted`, tapping the story panel (as a player
  // moves through the story) whenever it shows. False after `seconds` of unscaled time.
  bool RunUntilState(GameState wanted, double seconds = 20) {
    const std::string name(GameStateName(wanted));
    for (double t = 0; t < seconds; t += kFrame) {
      if (state() == name) return true;
      if (engine::GameObject* story = Frame("Canvas/StoryPanel");
          story && story->activeInHierarchy())
        driver.Tap("GameController/RoomFrame/Canvas/StoryPanel/TapArea");
      else
        driver.Step();
    }
    return state() == name;
  }

  // Puts a camera log on the room camera.
  void LogCameraMessages() { Frame("Main Camera")->AddComponent<CameraMessageLog>(log); }

  static constexpr double kFrame = 0.02;

  engine::HeadlessBackend backend;
  engine::Engine engine{&backend};
  std::unique_ptr<engine::RenderModule> render = engine::InstallRenderModule(engine);
  std::unique_ptr<engine::UIModule> ui = engine::InstallUIModule(engine);
  engine::Driver driver{engine};
  std::filesystem::path dir;
  std::vector<std::string> log;
  LoggingServices services{log};
};

// A room played by taps as a player plays it, on a content folder of the test's own (see
// FixtureContent), with helpers for the taps and looks the room tests share.
class RoomPlayTest : public RoomSceneTest {
 protected:
  inline static const std::string kBg = "GameController/Background/";
  inline static const std::string kPuzzles = "GameController/Puzzles/";
  inline static const std::string kCanvas = "GameController/RoomFrame/Canvas/";
  inline static const std::string kInventoryBody = kCanvas + "InventoryPanel/Body/";

  void TearDown() override {
    Inventory::instance().Clear();
    RoomSceneTest::TearDown();
  }

  // The game reads `content` from now on; the player data are loaded from it as the title
  // screen would.
  void UseContent(const std::filesystem::path& content) {
    engine::Resources::setRoot(content);
    XmlManager::ResetInstance();
    LoadPlayerDataAsTitleWould();
  }

  // The game's own room services in place of the logging ones, so that the catalogue, the
  // inventory and the acquire display all take part; the inventory starts empty.
  void UseGameServices() {
    RoomServices::Install(nullptr);
    Inventory::instance().Clear();
  }

  // Enters the room, plays through its opening and zooms in on the view with a tap on its
  // centre.
  void EnterAndZoomIn(int room) {
    EnterRoom(room);
    ASSERT_TRUE(RunUntilState(GameState::Play));
    TapRoomCentre();
    ASSERT_EQ(Probe("camera"), "0 Zoom");
  }

  void TapRoomCentre() {
    ASSERT_TRUE(driver.TapAt({driver.screenWidth() / 2.0f, driver.screenHeight() / 2.0f}));
  }

  // A tap on the object at `path`, which must be on screen and take it.
  void Tap(const std::string& path) {
    const engine::Driver::Result r = driver.Tap(path);
    ASSERT_TRUE(r) << path << ": expected " << r.expected << ", found " << r.found;
  }

  // Opens the inventory screen and puts the first held item in use.
  void UseFirstItem() {
    Tap(kCanvas + "Buttons/Inventory");
    ASSERT_TRUE(Active(kCanvas + "InventoryPanel"));
    Tap(kInventoryBody + "Slots/Slot_00");
    Tap(kInventoryBody + "UseButton");
    ASSERT_FALSE(Active(kCanvas + "InventoryPanel"));
  }

  // The object is there and active in the hierarchy (seen, if it draws anything).
  bool Active(const std::string& path) {
    engine::GameObject* obj = driver.Find(path);
    return obj && obj->activeInHierarchy();
  }

  // The object is there and itself switched on, whatever its parents are.
  bool ActiveSelf(const std::string& path) {
    engine::GameObject* obj = driver.Find(path);
    return obj && obj->activeSelf();
  }
};

}  // namespace zelloran::testing
