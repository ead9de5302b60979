// Path lookup of the room rules.
#include "game/room/RoomPaths.h"

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace zelloran {

// Resolves a room path by trying the scene itself first and then each root in turn. The first
// match wins, so a path present under two roots gives the one listed earlier.
engine::GameObject* FindRoomObject(const engine::Scene& scene, std::string_view path) {
  if (engine::GameObject* o = scene.Find(path)) return o;
  for (const auto& root : scene.roots())
    if (engine::GameObject* o = root->Find(path)) return o;
  return nullptr;
}

engine::GameObject* FindRoomObject(std::string_view path) {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // With no active scene the result is nullptr, the same as for an unknown path, so callers need
  // one check only.
  return scene ? FindRoomObject(*scene, path) : nullptr;
}

}  // namespace zelloran
