// The active scene's name, from the engine's scene manager.
#include "game/core/LoadingSceneManager.h"

#include "engine/scene/SceneManager.h"

namespace zelloran {

const std::string& LoadingSceneManager::GetCurrentSceneName() {
  return engine::SceneManager::activeSceneName();
}

}  // namespace zelloran
