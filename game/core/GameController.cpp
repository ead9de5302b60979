// The room's state machine and its actions, the aspect scaling and its re-fit after a
// resize, the back-key watcher and the clear record.
#include "game/core/GameController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/MessageDataBase.h"
#include "game/core/RoomServices.h"
#include "game/core/UIManager.h"
#include "game/core/XmlManager.h"
#include "game/room/UI_View_Managaer.h"

namespace zelloran {
namespace {

// Runs a room as a state machine: ChangeGameState stores the new state and calls its action, which
// hands the work to UIManager, RoomServices, the message tables and the save store. Awake enters
// Init to load the data and Start enters Stage; the later states are requested through the public
// ChangeGameState. Play starts the back-key coroutine, which ends by itself once the state is no
// longer Play. The instance pointer and the room number are static, and the room number must be
// set before Awake, because Init already depends on it.
constexpr char kMainCameraTag[] = "MainCamera";
constexpr char kStageSelectScene[] = "StageSelectScene";
// Room 1 holds the tutorial; room 5 starts with two items.
constexpr int kTutorialRoom = 1;
constexpr int kStartingItemsRoom = 5;

// The main camera of the controller's own scene. A camera placed below the controller has
// not had its creation step yet when the controller has its own, so the engine does not
// know it as the main camera then: look for it in the scene by its tag.
engine::Camera* SceneMainCamera(const engine::GameObject& self) {
  engine::Camera* main = engine::Camera::main();
  // The engine's main camera may still belong to another scene, so it is taken at once only when
  // it shares the controller's scene.
  if (main && main->gameObject()->scene() == self.scene()) return main;
  if (const engine::Scene* scene = self.scene())
    for (engine::Camera* cam : scene->FindObjectsOfType<engine::Camera>(true))
      if (cam->gameObject()->tag() == kMainCameraTag) return cam;
  // Last resort: the engine's main camera from another scene, or null, in which case Awake leaves
  // the scale alone.
  return main;
}

}  // namespace

GameController* GameController::_instance = nullptr;
int GameController::_curRoom = 0;

std::string_view GameStateName(GameState state) {
  switch (state) {
    case GameState::Init:
      return "Init";
    case GameState::Stage:
      return "Stage";
    case GameState::Story:
      return "Story";
    case GameState::Play:
      return "Play";
    case GameState::Clear:
      return "Clear";
    case GameState::Exit:
      return "Exit";
  }
  return {};
}

GameController* GameController::instance() {
  // Awake normally fills the pointer. The search below covers calls made before that, and a failed
  // search leaves it null, so the next call searches again.
  if (_instance) return _instance;
  if (!engine::Engine::exists()) return nullptr;
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  _instance = scene ? scene->FindObjectOfType<GameController>() : nullptr;
  return _instance;
}

int GameController::curRoom() { return _curRoom; }
void GameController::curRoom(int room) { _curRoom = room; }

// There is no pause flag: a time scale of 0 from whatever source reads as paused. Switching the
// pause off sets the scale to 1, not to an earlier value.
bool GameController::pause() { return engine::Time::timeScale() == 0; }
void GameController::pause(bool on) { engine::Time::timeScale(on ? 0.0f : 1.0f); }

void GameController::Awake() {
  _instance = this;
  FitToCamera();
  ChangeGameState(GameState::Init);
}

void GameController::Start() { ChangeGameState(GameState::Stage); }

void GameController::FitToCamera() {
  engine::Camera* cam = SceneMainCamera(*gameObject());
  if (!cam) return;
  m_fittedAspect = cam->aspect();
  gameObject()->localScale = {m_fittedAspect / WORK_ASPECT, 1, 1};
}

void GameController::Update() {
  // A resized window or a switch to full screen changes the camera's aspect between two
  // frames. The camera lives under the room, so its point and zoom are kept in the room's
  // own units and stay put; it only has to bring its pan back inside the bounds.
  const engine::Camera* cam = SceneMainCamera(*gameObject());
  if (!cam || cam->aspect() == m_fittedAspect) return;
  FitToCamera();
  if (cameraController) cameraController->SendMessage("Refit", {}, false);
}

void GameController::OnDestroy() {
  // The next scene's controller may already have registered itself; its pointer must not be
  // cleared by the old one.
  if (_instance == this) _instance = nullptr;
}

void GameController::ChangeGameState(GameState state) {
  // Stored before the action runs, because BackButton, started by ActionPlay, loops only while the
  // state is Play.
  m_gameState = state;
  switch (state) {
    case GameState::Init:
      ActionInit();
      break;
    case GameState::Stage:
      if (UIManager* ui = UIManager::instance()) ui->ShowStageEffect();
      break;
    case GameState::Story:
      if (UIManager* ui = UIManager::instance()) ui->ShowStoryPanel();
      break;
    case GameState::Play:
      ActionPlay();
      break;
    case GameState::Clear:
      ActionClear();
      break;
    case GameState::Exit:
      ActionExit();
      break;
  }
}

void GameController::ActionInit() {
  RoomServices& services = RoomServices::instance();
  UI_View_Managaer::Clear();
  services.LoadItemCatalogue();
  MessageDataBase::LoadData();
  services.InitHints();
  services.InitInventory();
  // The starting items come after InitInventory, so they go into the inventory prepared for this
  // room.
  if (_curRoom == kStartingItemsRoom) {
    services.AddStartingItem("item_lighter");
    services.AddStartingItem("item_candle");
  }
}

void GameController::ActionPlay() {
  StartCoroutine(BackButton());
  if (cameraController) cameraController->SendMessage("Control", {}, false);
  if (UIManager* ui = UIManager::instance()) ui->ActiveButtonPanel(true);
  if (_curRoom == kTutorialRoom && RoomServices::instance().IsTutorialNeeded() && tutorial)
    tutorial->SetActive(true);
}

void GameController::ActionClear() {
  // The clear is recorded before the camera move and the clear panel, so the record does not wait
  // for them.
  SaveData();
  if (cameraController) cameraController->SendMessage("ZoomOut", {}, false);
  if (UIManager* ui = UIManager::instance()) {
    ui->ActiveButtonPanel(false);
    ui->ShowClearPanel();
  }
  RoomServices& services = RoomServices::instance();
  services.SetClearEffectRoom(_curRoom);
  services.UnlockAchievementStageClear(_curRoom);
}

void GameController::ActionExit() {
  // Listeners are dropped before the scene change, since their handlers may refer to objects of
  // the room being left.
  languageHandler.clear();
  MessageDataBase::Clear();
  RoomServices::instance().ClearInventory();
  // With true, LoadingScene comes first and loads the stage select in the background.
  LoadingSceneManager::LoadScene(kStageSelectScene, true);
}

void GameController::SaveData() {
  XmlManager& store = XmlManager::instance();
  int clearCount = 0;
  {
    // The clear and its count are one change on disk: a kill between two writes would
    // leave the room cleared and the count not raised.
    XmlManager::SaveBatch batch(store);
    store.SaveData("Room/" + RoomElementName(_curRoom), "State", "_clear");
    clearCount = ParseInt(store.LoadSavedData("Room", "ClearCount")) + 1;
    store.SaveData("Room", "ClearCount", std::to_string(clearCount));
  }
  RoomServices::instance().CheckQuestForStageClear(_curRoom, clearCount);
}

engine::Routine GameController::BackButton() {
  while (m_gameState == GameState::Play) {
    // The tutorial's overlay waits for its own control: the key opens nothing beneath it.
    const bool tutorialShown = tutorial && tutorial->activeInHierarchy();
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !tutorialShown) {
      if (UI_View_Managaer::IsShowingUI())
        UI_View_Managaer::CloseShowingUI();
      else if (UIManager* ui = UIManager::instance())
        ui->ClickPauseButton();
    }
    co_await engine::NextFrame{};
  }
}

void GameController::MovePreviousRoom() {
  if (cameraController) cameraController->SendMessage("PreviousPoint", {}, false);
}

void GameController::MoveNextRoom() {
  if (cameraController) cameraController->SendMessage("NextPoint", {}, false);
}

void GameController::NotifyChangeLanguage() {
  // A listener may add or remove listeners while it runs.
  const std::vector<Listener> listeners = languageHandler;
  for (const Listener& l : listeners) l.handler();
}

GameController::LanguageHandlerId GameController::AddLanguageHandler(LanguageHandler handler) {
  // Ids count up from 1 and are not reused by this controller, so an old id cannot remove a newer
  // listener.
  const LanguageHandlerId id = m_nextLanguageHandlerId++;
  languageHandler.push_back({id, std::move(handler)});
  return id;
}

void GameController::RemoveLanguageHandler(LanguageHandlerId id) {
  // An unknown or already removed id matches nothing and changes nothing.
  std::erase_if(languageHandler, [id](const Listener& l) { return l.id == id; });
}

}  // namespace zelloran
