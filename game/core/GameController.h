// The room play controller: one per room scene. It runs the room's state machine from
// the scene's creation to the hand-over to the stage-select screen, stretches the room to
// the camera's aspect (again whenever the window changes shape), watches the back key while the
// player plays, records the clear and holds the room's language-change listeners. The room number
// and the pause switch are static: they outlive every scene.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace zelloran {

enum class GameState { Init = 0, Stage = 1, Story = 2, Play = 3, Clear = 4, Exit = 5 };

// "Init" … "Exit"; the empty text for a value outside the six.
std::string_view GameStateName(GameState state);

class GameController : public engine::Component {
 public:
  ENGINE_COMPONENT(GameController)

  using LanguageHandler = std::function<void()>;
  using LanguageHandlerId = int;

  // The aspect the rooms are laid out for (16:9).
  static constexpr float WORK_ASPECT = 1.7777778f;

  // The controller of the room scene being played; looked up in the active scene when
  // none is registered. Null outside room scenes.
  static GameController* instance();

  // 1 to 13 once a room has been entered; 0 before.
  static int curRoom();
  static void curRoom(int room);

  // The engine's time scale at 0 (true) or 1 (false).
  static bool pause();
  static void pause(bool on);

  // Stores the state, then runs its action. Any state is accepted at any time; setting
  // the same state again runs its action again.
  void ChangeGameState(GameState state);
  bool IsGameState(GameState state) const { return m_gameState == state; }
  GameState gameState() const { return m_gameState; }

  // The camera's previous / next point.
  void MovePreviousRoom();
  void MoveNextRoom();

  // Calls the language-change listeners in the order they were added.
  void NotifyChangeLanguage();
  LanguageHandlerId AddLanguageHandler(LanguageHandler handler);
  void RemoveLanguageHandler(LanguageHandlerId id);
  size_t languageHandlerCount() const { return languageHandler.size(); }

  // Records the clear of the current room in the save store.
  void SaveData();

  // The room camera's object (set in the scene data); it answers "ZoomOut", "Control",
  // "PreviousPoint" and "NextPoint" once the camera controller exists.
  engine::GameObject* cameraController = nullptr;
  // The tutorial overlay; set in room 1 only.
  engine::GameObject* tutorial = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Scales the room across to the main camera's aspect, and remembers that aspect.
  void FitToCamera();

  void ActionInit();
  void ActionPlay();
  void ActionClear();
  void ActionExit();
  // The back-key watcher: runs once per frame while the room is in Play.
  engine::Routine BackButton();

  static GameController* _instance;
  static int _curRoom;

  GameState m_gameState = GameState::Init;
  float m_fittedAspect = 0;  // the camera aspect the room's scale was last set for

  struct Listener {
    LanguageHandlerId id;
    LanguageHandler handler;
  };
  std::vector<Listener> languageHandler;
  LanguageHandlerId m_nextLanguageHandlerId = 1;
};

}  // namespace zelloran
