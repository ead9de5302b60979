// The panel base and the list of shown panels: the pop-in on unscaled time, the refusal
// to close during it, the back key closing panels from the top before it opens the pause
// menu, and panels hidden by other code. The question popup's texts, buttons and actions.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/TextDataManager.h"
#include "game/core/UIManager.h"
#include "game/room/UI.h"
#include "game/room/UI_AskPopup.h"
#include "game/room/UI_View_Managaer.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

// The tests show, close and hide panels in a small room scene, step the engine by frames or
// seconds, and then check the shared list of shown panels, the body's scale, the panel state and
// the sounds played. Each test on this fixture calls EnterRoom first, as the panel pointers are
// null until then. Most wait past the 0.15 s pop-in before closing anything, and those that do not
// are about that very time. ForgetSounds drops the opening sounds, so that later checks see just
// the closing ones. The button handler's callback list is tested alone, without a scene.
class PanelTest : public RoomUITest {
 protected:
  // A room in play with a hint panel, a question popup and the pause panel, all hidden.
  void EnterRoom() {
    GameController::curRoom(3);
    Enter("Room_003", [this](engine::Scene& s) {
      engine::GameObject* canvas = AddCanvas(s);
      hint = AddPanel<UI>(canvas, "HintPanel");
      pause = AddPanel<UI>(canvas, "PausePanel");
      popup = AddPanel<UI_AskPopup>(canvas, "AskPopup");
      // The first child is the Body that AddPanel made, so the question and the buttons grow with
      // it during the pop-in.
      engine::GameObject* box = popup->gameObject()->child(0);
      popup->ask_text = AddBox(box, "Question", {800, 200})->AddComponent<engine::Text>();
      popup->button_texts = {AddBox(box, "First", {300, 100})->AddComponent<engine::Text>(),
                             AddBox(box, "Second", {300, 100})->AddComponent<engine::Text>()};
      controller = s.AddRoot("GameController")->AddComponent<GameController>();
      auto* hub = s.AddRoot("UIManager")->AddComponent<UIManager>();
      // This is the panel the back key opens when no other panel is shown.
      hub->pause_panel = pause->gameObject();
      AddAudio(s);
    });
    Frames(1);
    controller->ChangeGameState(GameState::Play);
  }

  // Hides the object before adding the component, so the panel is not shown, and not listed, while
  // the scene is built. The Body may be added last because the panel looks for its first child
  // only when it is first activated.
  template <typename T>
  T* AddPanel(engine::GameObject* canvas, const char* name) {
    engine::GameObject* o = AddBox(canvas, name, {1920, 1080});
    o->SetActive(false);
    auto* panel = o->AddComponent<T>();
    panel->enable_audioClip = &openClip;
    AddBox(o, "Body", {1000, 600});
    return panel;
  }

  // One press of the back key, seen by the frame after it.
  void Back() {
    // The key is released and a further frame run so that the next call counts as a new press. One
    // call therefore advances two frames, which also move a running pop-in on.
    engine->input().KeyDown(engine::Key::Escape);
    Frames(1);
    engine->input().KeyUp(engine::Key::Escape);
    Frames(1);
  }

  // Usable only once the panel has been active, since the body pointer is set at creation.
  static engine::Vector3 BodyScale(const UI* panel) {
    return panel->effectObj_rectTransform->gameObject()->localScale;
  }

  UI* hint = nullptr;
  UI* pause = nullptr;
  UI_AskPopup* popup = nullptr;
  GameController* controller = nullptr;
};

TEST_F(PanelTest, BackKeyClosesTheLatestPanelFirstThenOpensThePauseMenu) {
  EnterRoom();
  hint->gameObject()->SetActive(true);
  // Twice the length of the pop-in, so the panel will no longer refuse to close.
  Seconds(0.3);
  popup->Show(AskPopupType::openHint, nullptr, nullptr);
  Seconds(0.3);
  // The list keeps the order of showing with the latest panel last, and the back key works from
  // that end.
  ASSERT_EQ(UI_View_Managaer::list(), (std::vector<UI*>{hint, popup}));
  ForgetSounds();

  Back();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(hint->gameObject()->activeSelf());
  EXPECT_EQ(UI_View_Managaer::list(), std::vector<UI*>{hint});

  Back();
  EXPECT_FALSE(hint->gameObject()->activeSelf());
  EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
  // The press that closes the last panel must not open the pause menu as well; that takes a press
  // of its own.
  EXPECT_FALSE(pause->gameObject()->activeSelf());

  Back();
  EXPECT_TRUE(pause->gameObject()->activeSelf());
  EXPECT_EQ(UI_View_Managaer::list(), std::vector<UI*>{pause});
  // The first two clicks come from the closing panels. On the third press the pause panel's
  // opening clip is played before the click.
  EXPECT_EQ(OneShots(),
            (std::vector<std::string>{"ui_click", "ui_click", "panel_open", "ui_click"}));
}

// The pop-in counts unscaled time, so the refusal lasts 0.15 s of real time whether or
// not the game is paused.
class PopInTest : public PanelTest, public ::testing::WithParamInterface<float> {};

TEST_P(PopInTest, CloseIsRefusedUntilThePopInHasGrownTheBodyToItsOwnScale) {
  EnterRoom();
  engine->timeScale(GetParam());
  const float dt = static_cast<float>(engine->fixedDeltaTime());
  // A scale other than one, set before the first showing, proves that the pop-in ends at the
  // body's own scale and not at a fixed size.
  hint->gameObject()->child(0)->localScale = {1.2f, 1.2f, 1};

  hint->gameObject()->SetActive(true);
  EXPECT_EQ(hint->state(), UI::State::Enable);
  // Each axis grows in a straight line from 0.5 to its own scale, and activation has already taken
  // one frame's step. With a dt of 0.03, for example, a fifth of the time is over: x is 0.5 + 0.7
  // * 0.2 = 0.64 and z is 0.6.
  EXPECT_NEAR(BodyScale(hint).x, 0.5f + 0.7f * (dt / 0.15f), 1e-5f);
  EXPECT_FLOAT_EQ(BodyScale(hint).z, 0.5f + 0.5f * (dt / 0.15f));

  int refused = 0;
  float lastScale = BodyScale(hint).x;
  // Tries to close before every frame, so the count equals the frames run until a close succeeds.
  // The limit of 100 ends the loop if none ever does, and the check on the elapsed time then
  // fails.
  for (; refused < 100; ++refused) {
    hint->Close();
    if (!hint->gameObject()->activeSelf()) break;
    EXPECT_FALSE(hint->CanPossibleClose());
    Frames(1);
    EXPECT_GE(BodyScale(hint).x, lastScale);
    lastScale = BodyScale(hint).x;
  }
  // One dt of tolerance covers the step taken at activation and the rounding to whole frames. With
  // a dt of 0.02, that step and seven frames reach 0.16 s, so 7 * 0.02 = 0.14 is accepted.
  EXPECT_NEAR(refused * dt, 0.15f, dt);
  EXPECT_EQ(BodyScale(hint), (engine::Vector3{1.2f, 1.2f, 1}));
  // The state still reads Show after closing, so it tells how far the pop-in got and not whether
  // the panel is visible.
  EXPECT_EQ(hint->state(), UI::State::Show);
  EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
}

INSTANTIATE_TEST_SUITE_P(PlayingAndPaused, PopInTest, ::testing::Values(1.0f, 0.0f));

// A panel that refuses to close still uses up the back press; otherwise the pause menu would open
// on top of it.
TEST_F(PanelTest, BackPressDuringThePopInDoesNothingEvenWhilePaused) {
  EnterRoom();
  GameController::pause(true);
  hint->gameObject()->SetActive(true);
  Back();
  EXPECT_TRUE(hint->gameObject()->activeSelf());
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  EXPECT_EQ(UI_View_Managaer::list(), std::vector<UI*>{hint});

  Frames(9);  // 0.15 s of real time; the game clock stands still
  Back();
  EXPECT_FALSE(hint->gameObject()->activeSelf());
  EXPECT_FALSE(pause->gameObject()->activeSelf());
}

// Hides the older of two panels directly, so the entry must leave from the front of the list and
// not just from the end. The click belongs to Close, which is why it is missing here and heard
// when the popup closes.
TEST_F(PanelTest, APanelHiddenByOtherCodeLeavesTheListAtOnceWithoutAClick) {
  EnterRoom();
  hint->gameObject()->SetActive(true);
  popup->Show(AskPopupType::openHint, nullptr, nullptr);
  Seconds(0.3);
  ForgetSounds();

  hint->gameObject()->SetActive(false);
  EXPECT_EQ(UI_View_Managaer::list(), std::vector<UI*>{popup});
  EXPECT_TRUE(OneShots().empty());

  popup->Close();
  EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
  EXPECT_EQ(OneShots(), std::vector<std::string>{"ui_click"});
}

TEST_F(PanelTest, APanelHiddenDuringItsPopInShowsAtFullSizeNextTime) {
  EnterRoom();
  hint->gameObject()->SetActive(true);
  Frames(3);
  // Hiding in mid-growth has to put the full scale back at once. A half-grown scale left behind
  // could be taken for the body's own size by the next pop-in.
  hint->gameObject()->SetActive(false);
  EXPECT_EQ(BodyScale(hint), engine::Vector3::one());

  hint->gameObject()->SetActive(true);
  Seconds(0.3);
  EXPECT_EQ(BodyScale(hint), engine::Vector3::one());
  EXPECT_TRUE(hint->CanPossibleClose());
}

TEST_F(PanelTest, CreationCentresTheBodyAndShowingAgainReplaysThePopIn) {
  EnterRoom();
  engine::GameObject* fresh = hint->gameObject()->parent()->AddChild("Fresh");
  fresh->SetActive(false);
  auto* panel = fresh->AddComponent<UI>();
  // The children are added while the panel is inactive, so creation finds them later. The body
  // starts off centre to show that it is moved, and the second child shows that the first one is
  // picked.
  AddBox(fresh, "Body", {400, 300})->localPosition = {250, -100, 0};
  AddBox(fresh, "Other", {10, 10});

  fresh->SetActive(true);
  ASSERT_NE(panel->effectObj_rectTransform, nullptr);
  EXPECT_EQ(panel->effectObj_rectTransform->gameObject()->name(), "Body");
  EXPECT_EQ(panel->effectObj_rectTransform->gameObject()->localPosition, engine::Vector3{});
  Seconds(0.3);
  panel->Close();
  fresh->SetActive(true);
  EXPECT_EQ(panel->state(), UI::State::Enable);
  EXPECT_LT(BodyScale(panel).x, 1);
}

// ---------------------------------------------------------------- the question popup

TEST_F(PanelTest, PopupTextsFollowTheTypeInTheCurrentLanguage) {
  // Show is called again and again without closing in between, so each call must replace the texts
  // of a popup that is already open.
  EnterRoom();
  const AskPopupType types[] = {
      AskPopupType::openRoom, AskPopupType::watchAd,     AskPopupType::goToShop, AskPopupType::quit,
      AskPopupType::openHint, AskPopupType::openAllHint, AskPopupType::home};
  std::set<std::string> questions;
  for (AskPopupType type : types) {
    const AskPopupMessage want = TextDataManager::instance().GetAskPopupMessage(type);
    popup->Show(type, nullptr, nullptr);
    EXPECT_EQ(popup->ask_text->text(), want.message.Text(Language::English));
    EXPECT_EQ(popup->button_texts[0]->text(), want.firstBtn_message.Text(Language::English));
    EXPECT_EQ(popup->button_texts[1]->text(), want.secondBtn_message.Text(Language::English));
    questions.insert(popup->ask_text->text());
  }
  // The set drops duplicates, so its size matches the number of types only if no two share a
  // question.
  EXPECT_EQ(questions.size(), std::size(types)) << "each type asks its own question";
  UserData::language(Language::German);
  popup->Show(AskPopupType::home, nullptr, nullptr);
  EXPECT_EQ(popup->ask_text->text(), TextDataManager::instance()
                                         .GetAskPopupMessage(AskPopupType::home)
                                         .message.Text(Language::German));
}

TEST_F(PanelTest, TheSecondButtonClosesThePopupThenRunsOnlyItsAction) {
  EnterRoom();
  std::vector<std::string> calls;
  popup->Show(
      AskPopupType::home, [&] { calls.push_back("first"); },
      [&] {
        // Records whether the popup was still open when the action ran, which makes the order of
        // closing and calling visible in the result.
        calls.push_back(popup->gameObject()->activeSelf() ? "second while open"
                                                          : "second after close");
      });
  Seconds(0.2);
  ForgetSounds();
  popup->ClickSecondButton();
  EXPECT_EQ(calls, std::vector<std::string>{"second after close"});
  EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
  EXPECT_EQ(OneShots(), std::vector<std::string>{"ui_click"});
}

TEST_F(PanelTest, TheButtonsAnswerTheirMessagesAndAnEmptyActionOnlyCloses) {
  EnterRoom();
  int opened = 0;
  popup->Show(
      AskPopupType::openHint, [&] { ++opened; }, nullptr);
  Seconds(0.2);
  // Goes through the message name instead of a direct call, so a renamed or unregistered handler
  // is noticed.
  popup->gameObject()->SendMessage("ClickFirstButton");
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  popup->Show(
      AskPopupType::openHint, [&] { ++opened; }, nullptr);
  Seconds(0.2);
  popup->gameObject()->SendMessage("ClickSecondButton");
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// Unlike Close, an answer is accepted while the pop-in is still running.
TEST_F(PanelTest, AnAnswerDuringThePopInRunsOnceAndClosesThePopup) {
  EnterRoom();
  int runs = 0;
  popup->Show(
      AskPopupType::openRoom, [&] { ++runs; }, nullptr);
  popup->ClickFirstButton();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(UI_View_Managaer::list().empty());
  // A second tap (a double tap, a late event) pays nothing twice.
  popup->ClickFirstButton();
  popup->ClickSecondButton();
  EXPECT_EQ(runs, 1);
}

// The popup closes before its action runs, so a Show inside the action opens it again and it stays
// open. Closing after the action would hide the new question.
TEST_F(PanelTest, AnActionMayAskAgainWithNewActionsThatReplaceTheOldOnes) {
  EnterRoom();
  std::vector<std::string> calls;
  popup->Show(
      AskPopupType::openRoom,
      [&] {
        calls.push_back("open room");
        popup->Show(
            AskPopupType::goToShop, [&] { calls.push_back("to shop"); }, nullptr);
      },
      [&] { calls.push_back("cancel"); });
  Seconds(0.2);
  popup->ClickFirstButton();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(
      popup->ask_text->text(),
      TextDataManager::instance().GetAskPopupMessage(AskPopupType::goToShop).message.GetMessage());

  Seconds(0.2);
  popup->ClickFirstButton();
  Seconds(0.2);
  // The first question's cancel action must be gone by now: the new Show passed null for this
  // button, so the tap adds nothing to the calls.
  popup->ClickSecondButton();
  EXPECT_EQ(calls, (std::vector<std::string>{"open room", "to shop"}));
}

// The callback given to the constructor runs first and added ones follow in order. Removing the
// second by its id leaves 1 and 3 in place for the next call, and a handler made from null holds
// no callback at all.
TEST(AskPopupButtonHandler, CallbacksRunInOrderAndCanBeRemoved) {
  std::vector<int> calls;
  UI_AskPopup::ButtonHandler handler([&] { calls.push_back(1); });
  const UI_AskPopup::ButtonHandler::Id second = handler.Add([&] { calls.push_back(2); });
  handler.Add([&] { calls.push_back(3); });
  handler();
  handler.Remove(second);
  handler();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
  EXPECT_TRUE(UI_AskPopup::ButtonHandler(nullptr).empty());
}

}  // namespace
}  // namespace zelloran::testing
