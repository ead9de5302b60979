// The game's registrations and start-up settings.
#include "game/GameSetup.h"

#include <algorithm>

#include "engine/anim/AnimModule.h"
#include "engine/assets/Settings.h"
#include "engine/audio/AudioModule.h"
#include "engine/automation/Driver.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIModule.h"
#include "game/core/CoreComponents.h"
#include "game/items/InventoryScreenComponents.h"
#include "game/items/ItemComponents.h"
#include "game/items/ItemProbes.h"
#include "game/progress/ProgressComponents.h"
#include "game/puzzles/PuzzleComponents.h"
#include "game/puzzles/PuzzleProbe.h"
#include "game/room/CameraComponents.h"
#include "game/room/DeviceObjectComponents.h"
#include "game/room/RoomObjectComponents.h"
#include "game/room/RoomUIComponents.h"
#include "game/room/StatefulObjectComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/services/ServiceComponents.h"
#include "game/services/moregame/MoreGameComponents.h"

namespace zelloran {

// Connects the game to the engine's registries and settles how a run begins. The game's component
// types are registered on their own or as the last step of registering every scene type, after the
// engine modules' types; the probes go to the automation driver separately. The start-up functions
// share the SceneOrder setting, which supplies the fallback for the first scene and decides
// whether a scene lies past the title and needs player data prepared.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterRoomUIComponents(registry);
  RegisterCameraComponents(registry);
  RegisterItemComponents(registry);
  RegisterInventoryScreenComponents(registry);
  RegisterRoomObjectComponents(registry);
  RegisterStatefulObjectComponents(registry);
  RegisterDeviceObjectComponents(registry);
  RegisterPuzzleComponents(registry);
  RegisterScreenComponents(registry);
  RegisterProgressComponents(registry);
  RegisterServiceComponents(registry);
  moregame::RegisterMoreGameComponents(registry);
}

void RegisterSceneTypes(engine::ComponentRegistry& registry) {
  engine::RegisterRenderComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterUIComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterAnimComponents(registry);
  RegisterGameComponents(registry);
}

void RegisterGameProbes(engine::Driver& driver) {
  RegisterCoreProbes(driver);
  driver.RegisterProbe("camera", CameraProbe);
  driver.RegisterProbe("inventory", InventoryProbe);
  driver.RegisterProbe("using-item", UsingItemProbe);
  driver.RegisterProbe("puzzle", PuzzleProbe);
  RegisterScreenProbes(driver);
  RegisterProgressProbes(driver);
  RegisterServiceProbes(driver);
  moregame::RegisterMoreGameProbes(driver);
}

std::vector<std::string> SceneOrder() { return engine::Settings::instance().list("SceneOrder"); }

std::string FirstScene() {
  const engine::Settings& settings = engine::Settings::instance();
  // An empty value counts as not set and falls through to the scene order.
  if (std::string first = settings.get("FirstScene"); !first.empty()) return first;
  std::vector<std::string> order = SceneOrder();
  return order.empty() ? std::string() : order.front();
}

void PrepareStart(const std::string& scene) {
  // Kept in one local vector because SceneOrder returns a new one on each call, and the iterators
  // below can only be compared within the same vector.
  const std::vector<std::string> order = SceneOrder();
  const auto title = std::find(order.begin(), order.end(), "TitleScene");
  // A scene missing from the order yields end(), which lies after the title, so it is prepared
  // like a later scene. With the order "Intro, TitleScene, Room", Intro and TitleScene return
  // early and Room goes on. Without a title in the order nothing is prepared.
  const auto start = std::find(order.begin(), order.end(), scene);
  // The title and what leads to it read the player data themselves.
  if (title == order.end() || start <= title) return;
  // The data is loaded before the room is entered, the order in which the title and then a card
  // would do it.
  LoadPlayerDataAsTitleWould();
  EnterRoomAsCardWould(scene);
}

}  // namespace zelloran
