// The interface prefabs that every room frame includes, read from the game's own content
// and played through with real taps: the opening hands over to the story, the story is
// tapped through to play, the question popup's buttons answer taps, the message bar, the
// tap mark and the fade work in place, the closing's word is in the player's language with
// its outline, and the closing leaves the room.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/AnimModule.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/audio/AudioModule.h"
#include "engine/automation/Driver.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameController.h"
#include "game/core/TextDataManager.h"
#include "game/core/UIManager.h"
#include "game/progress/StoryManager.h"
#include "game/room/Effect_Clear.h"
#include "game/room/Effect_CrossFade.h"
#include "game/room/Effect_Stage.h"
#include "game/room/RoomUIComponents.h"
#include "game/room/SystemMessage.h"
#include "game/room/TouchPoint.h"
#include "game/room/UI_AskPopup.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

// The hub names its panels by absolute path under /Canvas, although the canvas and its prefabs
// stand further down in the text, so those paths must match the names the prefabs give their root
// objects. The Set line gives the room its own clip on the Music child.
constexpr char kRoom[] = R"(
<Scene>
  <Object name="Main Camera" tag="MainCamera" position="-3,1,-10">
    <Camera orthographicSize="6.4"/>
  </Object>
  <Object name="GameController">
    <GameController/>
  </Object>
  <Object name="UIManager">
    <UIManager effect_stage="/Canvas/Effect_Stage" story_panel="/Canvas/StoryPanel"
               touchPoint="/Canvas/TouchPoint" systemMessage="/Canvas/SystemMessage"
               effect_crossFade="/Canvas/Effect_CrossFade" effect_clear="/Canvas/Effect_Clear"/>
  </Object>
  <Object name="Canvas" layer="UI">
    <RectTransform/>
    <Canvas/>
    <CanvasScaler/>
    <Prefab source="SystemMessage"/>
    <Prefab source="AskPopup"/>
    <Prefab source="StoryPanel"/>
    <Prefab source="Effect_CrossFade"/>
    <Prefab source="TouchPoint"/>
    <Prefab source="Effect_Stage"/>
    <Prefab source="Effect_Clear"/>
  </Object>
  <Prefab source="AudioManager">
    <Set path="Music" component="AudioSource" clip="music_room_01"/>
  </Prefab>
</Scene>)";

// Loads the room above from the real content directory for each test, so a renamed object or a
// lost reference in a prefab shows up here. The tests reach the room through the driver by path,
// or through the controller and the hub.
class RoomPrefabTest : public RoomUITest {
 protected:
  // The order matters: the content root is set before the tables and user data are read, and the
  // component types are registered before the scene text that names them is loaded.
  void SetUp() override {
    RoomUITest::SetUp();
    engine::Resources::setRoot(ZELLORAN_CONTENT_DIR);
    XmlManager::ResetInstance();
    UserData::LoadData();

    engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
    engine::RegisterRenderComponents(registry);
    engine::RegisterUIComponents(registry);
    engine::RegisterAudioComponents(registry);
    engine::RegisterAnimComponents(registry);
    RegisterCoreComponents(registry);
    RegisterRoomUIComponents(registry);
    engine::InstallSceneFiles(engine->scenes());
    // Each frame is 0.05 s of game time whatever the machine's speed, so waits turn into frame
    // counts: 0.6 s is 12 frames.
    engine->fixedDeltaTime(0.05);

    // Chosen before the load because the opening reads its title once, when the room is created.
    GameController::curRoom(1);
    engine->scenes().registerScene("Room_001", [](const std::string& name) {
      return engine::LoadSceneText(name, "room.xml", kRoom);
    });
    // A fatal failure here makes gtest skip the test body, so no test runs with a null controller
    // or hub.
    ASSERT_TRUE(engine->scenes().LoadNow("Room_001")) << engine->scenes().lastError();
    driver = std::make_unique<engine::Driver>(*engine);
    controller = GameController::instance();
    hub = UIManager::instance();
  }

  void TearDown() override {
    // The driver was built on the engine, so it goes before the base class tears down.
    driver.reset();
    RoomUITest::TearDown();
  }

  // Null stands both for a path that isn't there and for an object without a T. Inactive objects
  // are found too, which the tests for hidden panels need.
  template <typename T>
  T* Get(const char* path) const {
    engine::GameObject* o = driver->Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // Runs frames until the room is in `state`, at most `seconds` of game time.
  void UntilState(GameState state, double seconds) {
    // The limit is checked before each frame, so a state that never comes ends in a failure naming
    // the current state instead of an endless loop. The assertion returns from this helper only,
    // not from the calling test.
    const double end = engine->time() + seconds;
    while (!controller->IsGameState(state)) {
      ASSERT_LT(engine->time(), end) << "still " << GameStateName(controller->gameState());
      Frames(1);
    }
  }

  std::unique_ptr<engine::Driver> driver;
  GameController* controller = nullptr;
  UIManager* hub = nullptr;
};

TEST_F(RoomPrefabTest, EveryPieceIsWiredToItsParts) {
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(hub, nullptr);
  EXPECT_NE(hub->effect_stage, nullptr);
  EXPECT_NE(hub->touchPoint, nullptr);
  EXPECT_NE(hub->systemMessage, nullptr);
  EXPECT_NE(hub->effect_crossFade, nullptr);
  EXPECT_NE(hub->effect_clear, nullptr);
  EXPECT_NE(hub->effect_clear->film_image, nullptr);
  EXPECT_NE(hub->effect_clear->text, nullptr);
  EXPECT_NE(hub->effect_clear->projectorBg_canvasGroup, nullptr);
  EXPECT_EQ(hub->effect_clear->clearStage_audioClip, engine::Resources::LoadClip("clear_jingle"));

  auto* popup = Get<UI_AskPopup>("Canvas/AskPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->ask_text, nullptr);
  ASSERT_EQ(popup->button_texts.size(), 2u);
  // Two different labels, so one label wired into both slots fails.
  EXPECT_NE(popup->button_texts[0], popup->button_texts[1]);
  EXPECT_EQ(popup->enable_audioClip, engine::Resources::LoadClip("panel_open"));

  AudioManager* audio = AudioManager::instance();
  ASSERT_NE(audio, nullptr);
  ASSERT_NE(audio->bgm_audioSource, nullptr);
  // This clip comes from the Set line in kRoom, so the check also proves that an override reaches
  // a prefab's child.
  EXPECT_EQ(audio->bgm_audioSource->clip, engine::Resources::LoadClip("music_room_01"));
  EXPECT_EQ(audio->uiClikEffect_audioClip, engine::Resources::LoadClip("ui_click"));
  // The effect source sits on the manager's own object, unlike the music source on its child.
  EXPECT_EQ(audio->effect_audioSource, audio->GetComponent<engine::AudioSource>());

  EXPECT_EQ(hub->effect_stage->title_text->text(),
            TextDataManager::instance().GetSceneTitleMessage(1));
}

TEST_F(RoomPrefabTest, TheOpeningAndTheStoryTappedThroughLeadIntoPlay) {
  const size_t lines = XmlManager::instance().LoadStoryDatas().size();
  ASSERT_GT(lines, 0u);
  Frames(1);
  // The opening lasts about 3.2 s; 3.6 s leaves some frames to spare.
  UntilState(GameState::Story, 3.6);
  EXPECT_FALSE(driver->Find("Canvas/Effect_Stage")->activeSelf());

  auto* story = Get<StoryManager>("Canvas/StoryPanel");
  ASSERT_NE(story, nullptr);
  ASSERT_NE(story->speaker_animator, nullptr);
  EXPECT_EQ(story->speaker_animator->frames.size(), 4u);
  ForgetSounds();
  int taps = 0;
  while (controller->IsGameState(GameState::Story)) {
    // Bounds the loop by the length of the story: with 10 lines, the test fails once 40 taps have
    // not ended it.
    ASSERT_LT(taps, 4 * static_cast<int>(lines)) << "taps do not move the story on";
    Seconds(0.6);
    ASSERT_TRUE(driver->Tap("Canvas/StoryPanel/TapArea"));
    ++taps;
  }
  Frames(2);
  EXPECT_TRUE(controller->IsGameState(GameState::Play));
  EXPECT_FALSE(story->gameObject()->activeSelf());
  // The vector holds one "story_click" per tap, so a silent tap, a doubled click or any other
  // one-shot fails.
  EXPECT_EQ(OneShots(), std::vector<std::string>(taps, "story_click"));
}

TEST_F(RoomPrefabTest, PopupButtonsAnswerTaps) {
  auto* popup = Get<UI_AskPopup>("Canvas/AskPopup");
  std::string chosen;
  popup->Show(
      AskPopupType::quit, [&] { chosen = "first"; }, [&] { chosen = "second"; });
  Seconds(0.3);
  EXPECT_EQ(
      popup->ask_text->text(),
      TextDataManager::instance().GetAskPopupMessage(AskPopupType::quit).message.GetMessage());
  // Drops whatever sounded while the popup opened, so the list below holds the tap's sound alone.
  ForgetSounds();
  ASSERT_TRUE(driver->Tap("Canvas/AskPopup/Box/SecondButton"));
  EXPECT_EQ(chosen, "second");
  // The callback only sets `chosen`, so the popup has to close itself.
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(OneShots(), std::vector<std::string>{"ui_click"});
}

TEST_F(RoomPrefabTest, MessageBarTapMarkAndFadeWorkInPlace) {
  Frames(1);
  hub->ShowSystemMessage("hello");
  EXPECT_EQ(driver->TextOf(driver->Find("Canvas/SystemMessage")), "hello");
  // On a canvas 1080 high and centred on 0 the bottom edge is at -540, so the bar's centre is 50
  // above it.
  EXPECT_EQ(driver->Find("Canvas/SystemMessage/Bar")->localPosition, (engine::Vector3{0, -490, 0}));

  hub->ShowTouchPoint({0, 0});
  // Screen point (0, 0) is the lower left corner, which on a centred 1920 x 1080 canvas is (0 -
  // 960, 0 - 540).
  EXPECT_EQ(hub->touchPoint->gameObject()->localPosition, (engine::Vector3{-960, -540, 0}));

  hub->ShowCrossFadeEffect(engine::Color::black(), 0.7f, 0.7f);
  EXPECT_TRUE(hub->effect_crossFade->gameObject()->activeSelf());
  // Nothing here hides the three pieces; each must have switched itself off within these 32
  // frames.
  Seconds(1.6);
  EXPECT_FALSE(hub->effect_crossFade->gameObject()->activeSelf());
  EXPECT_FALSE(hub->touchPoint->gameObject()->activeSelf());
  EXPECT_FALSE(hub->systemMessage->gameObject()->activeSelf());
}

// Every copy of the word (shadow, outline, face) says the table's word for the language,
// each language has a word of its own, and the face is drawn last in a colour of its own.
TEST_F(RoomPrefabTest, TheClosingWordIsInEachLanguageWithAnOutline) {
  engine::Text* shadow = hub->effect_clear->text;
  ASSERT_NE(shadow, nullptr);
  // The shadow's object is the parent of the other copies: the outline copies come first and the
  // face is the last child, since later siblings are drawn on top.
  engine::GameObject* word = shadow->gameObject();
  ASSERT_GE(word->childCount(), 4u);
  const Message& table = TextDataManager::instance().GetFrontEndMessage("Clear_Word");
  hub->effect_clear->gameObject()->SetActive(true);
  std::set<std::string> words;
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    SCOPED_TRACE(std::string(LanguageName(language)));
    // The language is set before the word is switched on and no frame runs before the check, so
    // the text must be filled in on activation. Switching the word off at the end of each turn
    // makes the next one a real activation.
    UserData::language(language);
    word->SetActive(true);
    const std::string& expected = table.Text(language);
    ASSERT_FALSE(expected.empty());
    words.insert(expected);
    EXPECT_EQ(shadow->text(), expected);
    for (size_t k = 0; k < word->childCount(); ++k)
      EXPECT_EQ(word->child(k)->GetComponent<engine::Text>()->text(), expected) << k;
    word->SetActive(false);
  }
  // The set drops duplicates, so two languages sharing a word would leave it one short.
  EXPECT_EQ(words.size(), static_cast<size_t>(kLanguageCount));
  UserData::language(Language::English);

  // The outline copies lie on both sides of the face, across and up and down.
  engine::GameObject* face = word->child(word->childCount() - 1);
  const engine::Color faceColor = face->GetComponent<engine::Text>()->color;
  const engine::Vector2 at = face->GetComponent<engine::RectTransform>()->anchoredPosition;
  bool left = false, right = false, above = false, below = false;
  // Stops before the last child, the face: with 5 children, k runs from 0 to 3.
  for (size_t k = 0; k + 1 < word->childCount(); ++k) {
    engine::GameObject* copy = word->child(k);
    EXPECT_NE(copy->GetComponent<engine::Text>()->color, faceColor) << k;
    // The offset is taken from the face, so one diagonal copy, say at (-3, 3) from it, counts for
    // both left and above.
    const engine::Vector2 d = copy->GetComponent<engine::RectTransform>()->anchoredPosition - at;
    left = left || d.x < 0;
    right = right || d.x > 0;
    above = above || d.y > 0;
    below = below || d.y < 0;
  }
  EXPECT_TRUE(left && right && above && below);

  // Outline and shadow are drawn in the room's own darkest colour, the face keeps its own.
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  camera->barColor = {0.1f, 0.2f, 0.3f, 1};
  hub->effect_clear->TakeRoomColour();
  for (size_t k = 0; k + 1 < word->childCount(); ++k) {
    const engine::Color c = word->child(k)->GetComponent<engine::Text>()->color;
    // Alpha is set to 1 before comparing, so a half-transparent copy still passes if its red,
    // green and blue match.
    EXPECT_EQ((engine::Color{c.r, c.g, c.b, 1}), camera->barColor) << k;
  }
  // The shadow is the parent, so the loop over the children did not reach it.
  EXPECT_EQ(shadow->color.r, 0.1f);
  EXPECT_EQ(face->GetComponent<engine::Text>()->color, faceColor);
}

TEST_F(RoomPrefabTest, TheClosingLeavesTheRoomThroughTheLoadingScreen) {
  Frames(1);
  // Goes straight to play without waiting for the opening and the story, so only the closing is
  // timed.
  controller->ChangeGameState(GameState::Play);
  controller->ChangeGameState(GameState::Clear);
  const double start = engine->time();
  // Asks the scene manager, not the controller, because the controller belongs to the room being
  // left.
  while (engine::SceneManager::activeSceneName() != "LoadingScene") {
    ASSERT_LT(engine->time() - start, 4.0);
    Frames(1);
  }
  // 0.2 s is four frames either way.
  EXPECT_NEAR(engine->time() - start, 3.2, 0.2);
}

}  // namespace
}  // namespace zelloran::testing
