// The puzzle bases read from a room scene file: every shared field of a showing lock is
// wired from its scene element, and the room object connects itself when the room starts.
#include <gtest/gtest.h>

#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"
#include "game/puzzles/PuzzleComponents.h"
#include "game/puzzles/PuzzleProbe.h"
#include "game/room/RoomUIComponents.h"
#include "tests/game/puzzles/PuzzleTestSupport.h"

namespace zelloran::testing {
namespace {

// The panel starts inactive, so the keypad stays in None until a test calls Show. The image list
// runs over four lines, so its entries must be found despite the line breaks and spaces after the
// commas. Four images against three sprites keep the two lists apart: a reader that filled one
// from the other would fail a size check.
constexpr char kRoom[] = R"(
<Scene>
  <Object name="Canvas" layer="UI">
    <RectTransform/>
    <Canvas/>
    <CanvasScaler/>
    <Object name="KeypadPanel" active="false">
      <RectTransform sizeDelta="1920,1080"/>
      <Puzzle_TestKeypad enable_audioClip="panel_open" fail_audioClip="wrong"
                         success_audioClip="success" button_audioClip="beep"
                         lock_image="Canvas/KeypadPanel/Body/Lock" unlock_sprite="ui/check_icon"
                         showNumber_images="Canvas/KeypadPanel/Body/Show1,
                                            Canvas/KeypadPanel/Body/Show2,
                                            Canvas/KeypadPanel/Body/Show3,
                                            Canvas/KeypadPanel/Body/Show4"
                         showNumber_sprites="ui/speaker_0,ui/speaker_1,ui/speaker_2"/>
      <Object name="Body">
        <RectTransform sizeDelta="1000,600"/>
        <Object name="Lock"><RectTransform/><Image sprite="ui/lock_icon"/></Object>
        <Object name="Show1"><RectTransform/><Image/></Object>
        <Object name="Show2"><RectTransform/><Image/></Object>
        <Object name="Show3"><RectTransform/><Image/></Object>
        <Object name="Show4"><RectTransform/><Image/></Object>
      </Object>
    </Object>
  </Object>
  <Object name="DoorLock">
    <TestLockObject puzzle="/Canvas/KeypadPanel" openedDoor="DoorLock/OpenedDoor"/>
    <Object name="OpenedDoor" active="false"/>
  </Object>
</Scene>)";

// Loads kRoom through the scene loader, where the other puzzle tests call EnterRoom. A fatal
// failure in SetUp makes GoogleTest skip the test body, so the tests can use keypad without
// checking it again.
class PuzzleFieldsTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    engine::Resources::setRoot(ZELLORAN_CONTENT_DIR);
    // The loader builds components by element name, so the kinds used in kRoom have to be
    // registered before LoadNow runs.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
    engine::RegisterRenderComponents(registry);
    engine::RegisterUIComponents(registry);
    RegisterRoomUIComponents(registry);
    RegisterPuzzleComponents(registry);
    // The keypad is registered with the shared reader itself, so the tests exercise that reader
    // and not a copy of it.
    registry.add<Puzzle_TestKeypad>(ReadPuzzleLockerShowFields);
    registry.add<TestLockObject>([](TestLockObject& o, engine::FieldReader& f) {
      f.ref("puzzle", o.puzzle);
      f.ref("openedDoor", o.openedDoor);
    });
    engine::InstallSceneFiles(engine->scenes());
    GameController::curRoom(1);
    engine->scenes().registerScene("Room_001", [](const std::string& name) {
      return engine::LoadSceneText(name, "room.xml", kRoom);
    });
    ASSERT_TRUE(engine->scenes().LoadNow("Room_001")) << engine->scenes().lastError();
    // The room object makes its connection when the room starts, so a frame has to pass before a
    // test looks at connectedObj_puzzle.
    Frames(1);
    // The search by path must reach inactive objects, as nothing has opened the panel yet.
    engine::GameObject* panel = engine::SceneManager::GetActiveScene()->Find("Canvas/KeypadPanel");
    ASSERT_NE(panel, nullptr);
    keypad = panel->GetComponent<Puzzle_TestKeypad>();
    ASSERT_NE(keypad, nullptr);
  }
};

TEST_F(PuzzleFieldsTest, ShowingLockFieldsAreWiredFromTheScene) {
  EXPECT_EQ(keypad->enable_audioClip, engine::Resources::LoadClip("panel_open"));
  EXPECT_EQ(keypad->fail_audioClip, engine::Resources::LoadClip("wrong"));
  EXPECT_EQ(keypad->success_audioClip, engine::Resources::LoadClip("success"));
  EXPECT_EQ(keypad->button_audioClip, engine::Resources::LoadClip("beep"));
  EXPECT_EQ(keypad->unlock_sprite, engine::Resources::LoadSprite("ui/check_icon"));
  ASSERT_NE(keypad->lock_image, nullptr);
  EXPECT_EQ(keypad->lock_image->gameObject()->name(), "Lock");
  // The size is asserted first because indexing past the end of a vector is undefined. Checking
  // the last entry shows that the list was read right to its end.
  ASSERT_EQ(keypad->showNumber_images.size(), 4u);
  EXPECT_EQ(keypad->showNumber_images[3]->gameObject()->name(), "Show4");
  ASSERT_EQ(keypad->showNumber_sprites.size(), 3u);
  EXPECT_EQ(keypad->showNumber_sprites[2], engine::Resources::LoadSprite("ui/speaker_2"));
}

TEST_F(PuzzleFieldsTest, RoomObjectConnectsItselfAndTheSceneLockOpensInPlay) {
  auto* host =
      engine::SceneManager::GetActiveScene()->Find("DoorLock")->GetComponent<TestLockObject>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(keypad->connectedObj_puzzle, host);
  EXPECT_EQ(keypad->puzzleState(), Puzzle::PuzzleState::None);
  keypad->Show();
  EXPECT_EQ(PuzzleProbe(), "Puzzle_TestKeypad Play");
  // No attribute in kRoom names this field: the panel has found Body, its only child, by itself.
  EXPECT_EQ(keypad->effectObj_rectTransform->gameObject()->name(), "Body");
}

}  // namespace
}  // namespace zelloran::testing
