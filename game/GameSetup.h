// The seam between the app and the game: what the game adds to the engine's registries,
// the probes a script can ask, and where a run starts. The app calls these once, after
// the engine's own modules are installed and the settings are loaded.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class Driver;
}  // namespace engine

namespace zelloran {

// The game's component types, so that scene files can name them.
void RegisterGameComponents(engine::ComponentRegistry& registry);
// Every type a room scene file may name: the engine modules' components and the game's.
void RegisterSceneTypes(engine::ComponentRegistry& registry);

// Answers to the script command `expect PROBE "VALUE"`.
void RegisterGameProbes(engine::Driver& driver);

// The scene order (the setting "SceneOrder", names separated by commas).
std::vector<std::string> SceneOrder();

// The scene a run starts in: the setting "FirstScene", else the first of the scene order;
// empty when neither is set.
std::string FirstScene();

// Called before the first scene loads. A run that starts past the title screen (with
// --scene) gets the player data the title would have loaded, and a room scene becomes
// the current room as if its card had been tapped.
void PrepareStart(const std::string& scene);

}  // namespace zelloran
