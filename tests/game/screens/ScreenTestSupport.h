// The screens around the rooms, loaded from the game's own content on the headless
// backend: the title, the stage select with its cards and the settings panel, with a
// screen-services log and helpers to read the cards and the save.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/core/TextDataManager.h"
#include "game/core/UserData.h"
#include "game/screens/AudioManager.h"
#include "game/screens/Room.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/StageScrollRect.h"
#include "game/screens/StageSelectSceneManager.h"
#include "tests/game/core/room_test_support.h"

namespace zelloran::testing {

class LoggingScreenServices : public ScreenServices {
 public:
  std::vector<std::string> calls;
  bool hasAchievements = false;

  void InitializeAchievements() override { calls.push_back("InitializeAchievements"); }
  void LoginAchievements() override { calls.push_back("LoginAchievements"); }
  void InitializeRewardedVideo() override { calls.push_back("InitializeRewardedVideo"); }
  bool ShowAchievements() override {
    calls.push_back("ShowAchievements");
    return hasAchievements;
  }
  int InitQuests(std::function<void(bool)> listener) override {
    calls.push_back("InitQuests");
    return 0;
  }
  void RemoveQuestListener(int) override {}
  void CheckQuestForShowCredit() override { calls.push_back("CheckQuestForShowCredit"); }
  void ShowStageSelectTutorial(engine::GameObject*) override {
    calls.push_back("ShowStageSelectTutorial");
  }
};

class ScreenTest : public RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    RoomServices::Install(nullptr);
    ScreenServices::Install(&screenServices);
    StageSelectSceneManager::needClearEffectRoom = 0;
    // A player past the first-run tutorial, unless a test wants it.
    Save("Room", "NeedTutorial", "False");
  }

  void TearDown() override {
    ScreenServices::Install(nullptr);
    StageSelectSceneManager::needClearEffectRoom = 0;
    engine::Log::infoEnabled(true);
    RoomSceneTest::TearDown();
  }

  void Save(const std::string& type, const std::string& data, const std::string& value) {
    XmlManager::instance().SaveData(type, data, value);
  }
  std::string Saved(const std::string& type, const std::string& data) {
    return XmlManager::instance().LoadSavedData(type, data);
  }
  void SaveRoom(int room, const std::string& state) { Save(Room::SaveKey(room), "State", state); }
  std::string SavedRoom(int room) { return Saved(Room::SaveKey(room), "State"); }
  void SetFilms(int films) {
    Save("Film", "Value", std::to_string(films));
    UserData::LoadData();
  }

  // Room 1 cleared, `films` to pay with, card 2 in the middle and tapped: the question
  // whether to open it is up and can be answered.
  void AskToOpenRoom2(int films) {
    SaveRoom(1, "_clear");
    SetFilms(films);
    EnterStageSelect();
    row().ShowStageNumber(1);
    driver.Step();
    ASSERT_TRUE(driver.Tap(CardPath(2) + "/Button"));
    Run(0.3);
  }

  // Loads the stage select at once and runs its first frame.
  void EnterStageSelect() {
    ASSERT_TRUE(engine.scenes().LoadNow("StageSelectScene")) << engine.scenes().lastError();
    driver.Step();
  }

  StageSelectSceneManager& stage() {
    return *engine::SceneManager::GetActiveScene()->FindObjectOfType<StageSelectSceneManager>();
  }
  StageScrollRect& row() { return *stage().stages_scrollRect; }
  Room& Card(int n) { return *stage().RoomCard(n); }
  std::string CardPath(int n) { return "Canvas/Row/Content/" + RoomElementName(n); }
  bool Shown(const std::string& path) {
    const engine::GameObject* o = driver.Find(path);
    return o && o->activeInHierarchy();
  }
  void Run(double seconds) { driver.Wait(seconds); }
  // A key pressed for one frame, as a desktop player presses it.
  void Press(engine::Key key) {
    engine.input().KeyDown(key);
    driver.Step();
    engine.input().KeyUp(key);
    driver.Step();
  }

  LoggingScreenServices screenServices;
};

}  // namespace zelloran::testing
