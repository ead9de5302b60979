// The first component of a type in the active scene, inactive objects included: how the
// component readers link a scene's managers to the panels they drive. nullptr when no
// engine runs or no scene is loaded.
#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace zelloran {

template <typename T>
T* FindInActiveScene() {
  if (!engine::Engine::exists()) return nullptr;
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->FindObjectOfType<T>(true) : nullptr;
}

}  // namespace zelloran
