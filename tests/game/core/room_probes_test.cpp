// What scripts can ask of the game core, and the start-up steps that a run beginning at a
// room scene takes in place of the title and the room card.
#include <pugixml.hpp>

#include "game/core/TextDataManager.h"
#include "game/core/UserData.h"
#include "room_test_support.h"

namespace zelloran::testing {
namespace {

// Drives whole scenes on the headless backend and reads the game back through its probes, its
// texts and its save file. The tests follow a player's start: the language picked when no save
// exists, the title leading through the loading screen to the stage select, and a card leading
// into its room. The last one covers a run that begins at a room scene, where the scene's name has
// to supply the room number.
class RoomProbesTest : public RoomSceneTest {};

TEST_F(RoomProbesTest, AnswerOutsideAndInsideARoom) {
  ASSERT_TRUE(engine.scenes().LoadNow("StageSelectScene"));
  EXPECT_EQ(Probe("game-state"), "none");
  EXPECT_EQ(Probe("panels"), "");
  EXPECT_EQ(Probe("cur-room"), "0");
  EXPECT_EQ(Probe("films"), "10");  // the template's starting films
  EXPECT_EQ(Probe("language"), "English");

  TapCard(11);
  // The tap itself sets the number; the room scene is waited for only after this.
  EXPECT_EQ(Probe("cur-room"), "11");
  ASSERT_TRUE(driver.WaitScene("Room_011", 10));
  EXPECT_EQ(Probe("game-state"), "Init");
  driver.Step();
  EXPECT_EQ(Probe("game-state"), "Stage");
  ASSERT_TRUE(RunUntilState(GameState::Play));
  hub().ClickPauseButton();
  EXPECT_EQ(Probe("panels"), "UI_Setting");
}

TEST_F(RoomProbesTest, PlayerDataTakesTheSystemLanguageOnFirstStart) {
  platform().language = engine::SystemLanguage::ChineseTraditional;
  // The set-up has already loaded player data and saved a language. Dropping the store and its
  // folder makes this a first start again, so the language comes from the platform.
  XmlManager::ResetInstance();
  std::filesystem::remove_all(dir);
  LoadPlayerDataAsTitleWould();

  EXPECT_EQ(Probe("language"), "Chinese_Traditional");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((dir / "SaveData.xml").c_str()));
  EXPECT_STREQ(doc.first_element_by_path("SaveData/Option").attribute("Language").value(),
               "Chinese_Traditional");
}

TEST_F(RoomProbesTest, TheStageSelectCardsShowTheRoomTitles) {
  ASSERT_TRUE(engine.scenes().LoadNow("StageSelectScene"));
  driver.Step();
  const TextDataManager& texts = TextDataManager::instance();
  EXPECT_EQ(driver.TextOf(driver.Find("Canvas/Row/Content/Room_001/Title")),
            texts.GetSceneTitleMessage(1));
  EXPECT_EQ(driver.TextOf(driver.Find("Canvas/Row/Content/Room_013/Title")),
            texts.GetSceneTitleMessage(13));
}

TEST_F(RoomProbesTest, TitleStartGoesToTheStageSelect) {
  ASSERT_TRUE(engine.scenes().LoadNow("TitleScene"));
  driver.Wait(2.1);
  ASSERT_TRUE(driver.Tap("Canvas/StartButton"));
  ASSERT_TRUE(driver.WaitScene("LoadingScene", 3));
  EXPECT_EQ(LoadingSceneManager::nextScene, "StageSelectScene");
  ASSERT_TRUE(driver.WaitScene("StageSelectScene", 10));
}

TEST_F(RoomProbesTest, ADirectStartAtARoomSetsTheRoomNumber) {
  struct Case {
    const char* scene;
    int room;
  };
  const Case cases[] = {{"Room_001", 1}, {"Room_007", 7},   {"Room_013", 13},
                        {"Room_014", 3}, {"Room_000", 3},   {"Room_0071", 3},
                        {"Room_0-1", 3}, {"TitleScene", 3}, {"room_005", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Put back to 3 for each case, so a name that is not a room shows as an untouched 3: Room_007
    // gives 7, Room_014 leaves 3.
    GameController::curRoom(3);
    EnterRoomAsCardWould(c.scene);
    EXPECT_EQ(GameController::curRoom(), c.room);
  }
}

}  // namespace
}  // namespace zelloran::testing
