// Scene-file registration and probe of the room camera.
#include "game/room/CameraComponents.h"

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/room/CameraController.h"

namespace zelloran {

// Registers the room camera's component type and gives automation a one-line text of its state.
// The probe looks the controller up afresh on each call and changes nothing in it.
void RegisterCameraComponents(engine::ComponentRegistry& registry) {
  registry.add<CameraController>();
}

std::string CameraProbe() {
  // The scene is asked for only once the engine exists, so an early probe answers "none".
  const engine::Scene* scene =
      engine::Engine::exists() ? engine::SceneManager::GetActiveScene() : nullptr;
  const CameraController* camera =
      scene ? scene->FindObjectOfType<CameraController>(true) : nullptr;
  if (!camera) return "none";
  const std::string_view state = camera->state() == CameraController::State::Zoom ? "Zoom" : "None";
  return std::to_string(camera->curPoint) + " " + std::string(state);
}

}  // namespace zelloran
