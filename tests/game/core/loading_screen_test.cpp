// The loading screen on the real loading scene: the tip it shows for the room last
// entered, the eased bar, and the switch that waits for the bar to be exactly full.
#include <algorithm>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextDataManager.h"
#include "game/core/UserData.h"
#include "room_test_support.h"

namespace zelloran::testing {
namespace {

// Reads the bar after the loading sequence has run in each frame, before a scene change
// at the frame's end can take the bar away.
class FillRecorder : public engine::Component {
 public:
  ENGINE_COMPONENT(FillRecorder)
  explicit FillRecorder(std::vector<float>& out) : m_out(out) {}
  void LateUpdate() override { m_out.push_back(GetComponent<engine::Image>()->fillAmount); }

 private:
  std::vector<float>& m_out;
};

class LoadingScreenTest : public RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    // A target that is built at once.
    engine.scenes().registerScene("Target", [](const std::string& name) {
      auto s = std::make_unique<engine::Scene>(name);
      s->AddRoot("Marker");
      return s;
    });
  }

  std::string Tip() {
    engine::GameObject* tip = driver.Find("Canvas/TipBand/Tip");
    return tip ? tip->GetComponent<engine::Text>()->text() : "<no tip>";
  }
  float Fill() {
    engine::GameObject* fill = driver.Find("Canvas/Bar/Fill");
    return fill ? fill->GetComponent<engine::Image>()->fillAmount : -1;
  }
  // The loading scene's tip once its first frame has run.
  std::string TipOnTheWayTo(const std::string& target) {
    LoadingSceneManager::LoadScene(target, true);
    driver.Step();  // the scene changes at the end of this frame
    EXPECT_EQ(scene(), "LoadingScene");
    driver.Step();  // its first frame sets the tip
    return Tip();
  }
  // The texts as the tip table gives them, whatever content the table was read from.
  static std::string SpecialTip() { return TextDataManager::instance().GetSpecialTipMessage(); }
  static std::set<std::string> OrdinaryTips() {
    engine::Random::InitState(7);
    std::set<std::string> tips;
    for (int i = 0; i < 1000; ++i) tips.insert(TextDataManager::instance().GetTipMessage());
    return tips;
  }
};

TEST_F(LoadingScreenTest, TipFollowsTheRoomLastEntered) {
  const std::string special = SpecialTip();
  const std::set<std::string> ordinary = OrdinaryTips();
  ASSERT_FALSE(special.empty());
  ASSERT_EQ(ordinary.size(), 14u);
  ASSERT_EQ(ordinary.count(special), 0u);
  struct Case {
    int curRoom;
    bool special;
  };
  for (const Case c : {Case{8, true}, Case{7, false}, Case{0, false}, Case{13, false}}) {
    SCOPED_TRACE(c.curRoom);
    GameController::curRoom(c.curRoom);
    const std::string tip = TipOnTheWayTo("Target");
    if (c.special) {
      EXPECT_EQ(tip, special);
    } else {
      EXPECT_EQ(ordinary.count(tip), 1u) << tip;
    }
  }
}

TEST_F(LoadingScreenTest, Room8ShowsTheSpecialTipOnTheWayInAndOut) {
  const std::string special = SpecialTip();
  ASSERT_TRUE(engine.scenes().LoadNow("StageSelectScene"));
  TapCard(8);
  ASSERT_EQ(scene(), "LoadingScene");
  EXPECT_EQ(Tip(), special);
  ASSERT_TRUE(driver.WaitScene("Room_008", 10));

  GameController::instance()->ChangeGameState(GameState::Exit);
  driver.Step();
  driver.Step();
  ASSERT_EQ(scene(), "LoadingScene");
  EXPECT_EQ(Tip(), special);
  ASSERT_TRUE(driver.WaitScene("StageSelectScene", 10));
}

TEST_F(LoadingScreenTest, AnInstantTargetWaitsForTheBarToBeExactlyFull) {
  LoadingSceneManager::LoadScene("Target", true);
  driver.Step();
  ASSERT_EQ(scene(), "LoadingScene");
  std::vector<float> fills;
  driver.Find("Canvas/Bar/Fill")->AddComponent<FillRecorder>(fills);

  int frames = 0;
  while (scene() == "LoadingScene" && frames++ < 200) driver.Step();
  ASSERT_EQ(scene(), "Target");

  // The target was ready at once, yet the bar eased up to exactly full first; the scene
  // changed at the end of the first frame in which the bar was full.
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.back(), 1.0f);
  for (size_t i = 1; i < fills.size(); ++i) {
    EXPECT_GE(fills[i], fills[i - 1]) << "frame " << i;
    if (i + 1 < fills.size()) {
      EXPECT_LT(fills[i], 1.0f) << "frame " << i;
    }
  }
  // The weight grows by the frame time each frame, so the bar is full at the latest about
  // one second after the load reached 90 %, and it visibly eases on the way.
  const auto easing =
      std::count_if(fills.begin(), fills.end(), [](float f) { return f > 0 && f < 1; });
  EXPECT_LE(easing, static_cast<long>(1.0 / kFrame) + 1);
  EXPECT_GE(easing, 10);
}

TEST_F(LoadingScreenTest, WithoutTheLoadingScreenTheTargetComesAtOnce) {
  LoadingSceneManager::LoadScene("Target", false);
  EXPECT_EQ(LoadingSceneManager::nextScene, "Target");
  driver.Step();
  EXPECT_EQ(scene(), "Target");
  EXPECT_EQ(LoadingSceneManager::GetCurrentSceneName(), "Target");
}

}  // namespace
}  // namespace zelloran::testing

namespace zelloran::testing {
namespace {

// A scene that cannot be built strands nobody on the loading screen: the player reads why
// in their language and is taken back.
TEST_F(LoadingScreenTest, AScreenThatCannotBeOpenedSaysSoAndGoesBack) {
  ASSERT_TRUE(engine.scenes().LoadNow("StageSelectScene"));
  UserData::language(Language::Russian);
  // A room scene whose file is broken (a picture that does not exist, say).
  engine.scenes().registerScene(
      "Room_broken", [](const std::string&) -> std::unique_ptr<engine::Scene> {
        throw engine::SceneLoadError("Room_broken.xml:12: no sprite 'rooms/missing'");
      });
  LoadingSceneManager::LoadScene("Room_broken", true);
  driver.Step();
  ASSERT_EQ(scene(), "LoadingScene");
  driver.Wait(0.5);
  EXPECT_EQ(Tip(),
            TextDataManager::instance().GetFrontEndMessage("LoadFailed").Text(Language::Russian));
  ASSERT_TRUE(driver.WaitScene("StageSelectScene", 10));
  UserData::language(Language::English);
}

}  // namespace
}  // namespace zelloran::testing
