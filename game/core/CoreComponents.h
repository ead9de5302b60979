// What the game core adds to the engine: its scene component types, its probes for
// automation scripts, and the start-up steps that a run beginning past the title screen
// needs in place of the title's own.
#pragma once

#include <string>

namespace engine {
class ComponentRegistry;
class Driver;
}  // namespace engine

namespace zelloran {

// GameController, UIManager, LoadingSceneManager and the texts a scene names by language
// or by table key.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

// game-state, cur-room, films, panels, language.
void RegisterCoreProbes(engine::Driver& driver);

// What the title screen's creation step does with the player data: the save store is
// opened (created or upgraded from the templates) and the player data is read from it.
void LoadPlayerDataAsTitleWould();

// What a room card does before it loads a room: for a room's scene (RoomId::FromSceneName)
// the current room becomes that room. Other names change nothing.
void EnterRoomAsCardWould(const std::string& sceneName);

}  // namespace zelloran
