// The room's opening and closing effects: their ramps (the frame time added before each
// value, every ramp reaching its end value exactly), their length of about 3.2 s and what
// they hand over to: the story, the stage-select screen through the loading screen, or
// after the last room the end panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/TextDataManager.h"
#include "game/core/UIManager.h"
#include "game/room/Effect_Clear.h"
#include "game/room/Effect_Stage.h"
#include "game/room/SystemMessage.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

constexpr double kDt = 0.05;

class RoomEffectTest : public RoomUITest {
 protected:
  void SetUp() override {
    RoomUITest::SetUp();
    engine->fixedDeltaTime(kDt);
    // Leaving a room goes through the loading screen; here it is an empty scene.
    engine->scenes().registerScene(
        "LoadingScene", [](const std::string& n) { return std::make_unique<engine::Scene>(n); });
  }

  // A room scene with its camera, hub, play controller and sound hub; `build` adds the
  // effect under test to the canvas.
  void EnterRoom(int room, std::function<void(engine::GameObject* canvas)> build) {
    GameController::curRoom(room);
    Enter(RoomElementName(room), [this, build](engine::Scene& s) {
      engine::GameObject* eye = s.AddRoot("Main Camera");
      eye->tag("MainCamera");
      eye->localPosition = {-1.2f, 0.5f, -10};  // where the room frame puts it
      camera = eye->AddComponent<engine::Camera>();
      camera->orthographicSize = 6.4f;
      build(AddCanvas(s));
      hub = s.AddRoot("UIManager")->AddComponent<UIManager>();
      controller = s.AddRoot("GameController")->AddComponent<GameController>();
      audio = AddAudio(s);
    });
  }

  engine::Camera* camera = nullptr;
  UIManager* hub = nullptr;
  GameController* controller = nullptr;
  AudioManager* audio = nullptr;
};

// ---------------------------------------------------------------- opening

class StageEffectTest : public RoomEffectTest {
 protected:
  void EnterWithStageEffect(int room) {
    EnterRoom(room, [this](engine::GameObject* canvas) {
      engine::GameObject* root = AddBox(canvas, "Effect_Stage", {1920, 1080});
      effect = root->AddComponent<Effect_Stage>();
      film = AddBox(root, "Film", {1920, 1080})->AddComponent<engine::Image>();
      engine::GameObject* title = AddBox(root, "Title", {1400, 180});
      group = title->AddComponent<engine::CanvasGroup>();
      titleText = AddBox(title, "Text", {1300, 160})->AddComponent<engine::Text>();
      effect->stage_title_canvasGroup = group;
      effect->film_bg_image = film;
      story = AddBox(canvas, "StoryPanel", {1920, 1080});
      story->SetActive(false);
    });
    hub->effect_stage = effect;
    hub->story_panel = story;
  }

  // The view never reaches past the overview of the first point, where the room's art ends.
  void ExpectViewOnThePicture() const {
    const engine::Vector3 eye = camera->gameObject()->localPosition;
    const float h = camera->orthographicSize, w = h * camera->aspect();
    EXPECT_LE(std::fabs(eye.x) + w, 9.6f + 1e-3f) << "at x " << eye.x << ", size " << h;
    EXPECT_LE(std::fabs(eye.y) + h, 5.4f + 1e-3f) << "at y " << eye.y << ", size " << h;
  }

  Effect_Stage* effect = nullptr;
  engine::Image* film = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Text* titleText = nullptr;
  engine::GameObject* story = nullptr;
};

TEST_F(StageEffectTest, TheTitleIsReadOnceWhenTheRoomIsCreated) {
  EnterWithStageEffect(2);
  const std::string english = TextDataManager::instance().GetSceneTitleMessage(2);
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(effect->title_text, titleText);
  EXPECT_EQ(titleText->text(), english);
  EXPECT_EQ(group->alpha, 0);
  UserData::language(Language::French);
  ASSERT_NE(TextDataManager::instance().GetSceneTitleMessage(2), english);
  Seconds(1.5);
  EXPECT_EQ(titleText->text(), english);
}

TEST_F(StageEffectTest, TitleThenCameraThenFilmInAboutThreePointTwoSecondsThenTheStory) {
  EnterWithStageEffect(4);
  Frames(1);  // the room's first frame: the state Stage starts the effect
  ASSERT_TRUE(controller->IsGameState(GameState::Stage));
  const double start = engine->time() - kDt;  // the effect counted the first frame's time
  EXPECT_FLOAT_EQ(group->alpha, 0.05f);

  // Title: 1 s. The camera stays where the scene put it until the 0.4 s pause is over, at
  // the widest size (up to 6.4) whose view there shows nothing but the first point's
  // picture: the overview, 9.6 x 5.4 units either side of the point's centre.
  Seconds(0.95);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  Seconds(0.35);
  const engine::Vector3 from = camera->gameObject()->localPosition;
  EXPECT_EQ(from, (engine::Vector3{-1.2f, 0.5f, -10}));
  const float wide = camera->orthographicSize;
  EXPECT_NEAR(wide, (9.6f - 1.2f) / (16.0f / 9.0f), 1e-4);

  // Camera: 0.8 s from its place to the first point, first value one frame in; the view
  // stays on the picture all the way.
  float firstX = from.x;
  while (firstX == from.x) {
    Frames(1);
    firstX = camera->gameObject()->localPosition.x;
    ExpectViewOnThePicture();
  }
  EXPECT_NEAR(firstX, from.x - from.x * (kDt / 0.8), 1e-4);
  for (int i = 0; i < 0.75 / kDt; ++i) {
    Frames(1);
    ExpectViewOnThePicture();
  }
  EXPECT_EQ(camera->gameObject()->localPosition, (engine::Vector3{0, 0, -10}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, wide);

  // Film: 1 s, fading away while the view settles to its normal size.
  float firstSize = wide;
  while (firstSize == wide) {
    Frames(1);
    firstSize = camera->orthographicSize;
  }
  EXPECT_NEAR(firstSize, wide + (5.4f - wide) * kDt, 1e-4);
  EXPECT_NEAR(film->color.a, 1 - kDt, 1e-4);

  while (controller->IsGameState(GameState::Stage)) {
    Frames(1);
    ASSERT_LT(engine->time() - start, 4.0);
  }
  EXPECT_TRUE(controller->IsGameState(GameState::Story));
  EXPECT_NEAR(engine->time() - start, 3.2, 4 * kDt);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
  EXPECT_EQ(film->color, (engine::Color{1, 1, 1, 0}));
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  EXPECT_TRUE(story->activeSelf());
}

TEST_F(StageEffectTest, AStartFarOffThePictureGlidesFromTheFirstPoint) {
  EnterWithStageEffect(4);
  camera->gameObject()->localPosition = {-4, 3, -10};
  Frames(1);
  EXPECT_EQ(camera->gameObject()->localPosition, (engine::Vector3{0, 0, -10}));
  EXPECT_NEAR(camera->orthographicSize, 5.4f, 1e-4);
  while (controller->IsGameState(GameState::Stage)) {
    Frames(1);
    ExpectViewOnThePicture();
  }
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
}

TEST_F(StageEffectTest, APausedGameHoldsTheOpening) {
  EnterWithStageEffect(1);
  Frames(1);
  Seconds(0.5);
  const float alpha = group->alpha;
  GameController::pause(true);
  Frames(300);
  EXPECT_EQ(group->alpha, alpha);
  EXPECT_TRUE(controller->IsGameState(GameState::Stage));
}

// ---------------------------------------------------------------- closing

class ClearEffectTest : public RoomEffectTest, public ::testing::WithParamInterface<int> {
 protected:
  void EnterWithClearEffect(int room) {
    EnterRoom(room, [this](engine::GameObject* canvas) {
      engine::GameObject* root = AddBox(canvas, "Effect_Clear", {1920, 1080});
      root->SetActive(false);
      effect = root->AddComponent<Effect_Clear>();
      effect->film_image = AddBox(root, "Film", {1920, 1080})->AddComponent<engine::Image>();
      effect->film_image->color = {1, 1, 1, 0};
      engine::GameObject* projector = AddBox(root, "Projector", {800, 600});
      effect->projectorBg_canvasGroup = projector->AddComponent<engine::CanvasGroup>();
      effect->projectorBg_canvasGroup->alpha = 0;
      engine::GameObject* text = AddBox(root, "Text", {1200, 200});
      text->SetActive(false);
      effect->text = text->AddComponent<engine::Text>();
      effect->clearStage_audioClip = &jingle;

      engine::GameObject* bar = AddBox(canvas, "SystemMessage", {1920, 1080});
      bar->SetActive(false);
      message = bar->AddComponent<SystemMessage>();
      AddBox(bar, "Bar", {1920, 100});

      endPanel = AddBox(canvas, "EndPanel", {1920, 1080});
      endPanel->SetActive(false);
    });
    hub->effect_clear = effect;
    hub->systemMessage = message;
    hub->internalAd_panel = endPanel;
    camera->orthographicSize = 5.4f;
    Frames(1);
    controller->ChangeGameState(GameState::Play);
  }

  const engine::AudioClip jingle = Clip("clear_jingle");
  Effect_Clear* effect = nullptr;
  SystemMessage* message = nullptr;
  engine::GameObject* endPanel = nullptr;
};

TEST_P(ClearEffectTest, JingleFilmTextProjectorThenTheRoomIsLeftOrTheEndPanelOpens) {
  const int room = GetParam();
  EnterWithClearEffect(room);
  message->Show("the door opens");
  ForgetSounds();

  controller->ChangeGameState(GameState::Clear);
  const double start = engine->time();
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  EXPECT_EQ(OneShots(), std::vector<std::string>{"clear_jingle"});
  EXPECT_EQ(audio->bgm_audioSource->volume(), 0);
  EXPECT_TRUE(UserData::onBgm()) << "the music switch itself stays on";

  Seconds(0.35);
  EXPECT_TRUE(message->gameObject()->activeSelf());
  EXPECT_EQ(effect->film_image->color.a, 0);
  Seconds(0.1);
  EXPECT_FALSE(message->gameObject()->activeSelf());
  EXPECT_GT(effect->film_image->color.a, 0);
  EXPECT_GT(camera->orthographicSize, 5.4f);

  Seconds(1.25);  // 1.7 s: the film is in, the text not yet
  EXPECT_EQ(effect->film_image->color, engine::Color::white());
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6.4f);
  EXPECT_FALSE(effect->text->gameObject()->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(effect->text->gameObject()->activeSelf());
  EXPECT_EQ(effect->projectorBg_canvasGroup->alpha, 0);

  if (room == 13) {
    Seconds(1.45);  // 3.35 s
    EXPECT_FLOAT_EQ(effect->projectorBg_canvasGroup->alpha, 1);
    EXPECT_TRUE(endPanel->activeSelf());
    Seconds(5);
    EXPECT_TRUE(controller->IsGameState(GameState::Clear));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Room_013");
    return;
  }
  // The room is left through the loading screen once the projector is in.
  while (engine::SceneManager::activeSceneName() != "LoadingScene") {
    ASSERT_FALSE(endPanel->activeSelf());
    Frames(1);
    ASSERT_LT(engine->time() - start, 4.0);
  }
  EXPECT_NEAR(engine->time() - start, 3.2, 4 * kDt);
}

INSTANTIATE_TEST_SUITE_P(LastAndOtherRooms, ClearEffectTest, ::testing::Values(12, 13));

}  // namespace
}  // namespace zelloran::testing
