// Entry points of the scene-file loader: scenes by name, and prefab instances.
#include "engine/scene/SceneFile.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/scene/PrefabBuilder.h"

namespace engine {

namespace {

// Turns a scene or prefab name into a finished object tree by one route: parse the source into a
// SceneDocument, let a PrefabBuilder create the objects, then call Finish with the scene. Scenes
// by name and from text meet in Build, and both ways of making a prefab copy meet in
// BuildInstance. Results stay in a unique_ptr throughout, so an exception at any step frees the
// half-built tree.
std::unique_ptr<Scene> Build(const std::string& sceneName,
                             std::shared_ptr<const scenefile::SourceFile> file) {
  const scenefile::SceneDocument doc =
      scenefile::SceneDocument::FromScene(std::move(file), scenefile::ErrorMode::StopAtFirst);
  auto scene = std::make_unique<Scene>(sceneName);
  scenefile::PrefabBuilder builder(doc);
  builder.BuildScene(*scene);
  builder.Finish(scene.get());
  return scene;
}

std::unique_ptr<GameObject> BuildInstance(const std::string& prefabName,
                                          const std::string& pathPrefix, const Scene* scene) {
  const scenefile::SceneDocument doc = scenefile::SceneDocument::FromPrefab(
      prefabName, scenefile::ErrorMode::StopAtFirst, pathPrefix);
  scenefile::PrefabBuilder builder(doc);
  std::unique_ptr<GameObject> root = builder.BuildPrefab();
  // The new root belongs to no scene yet, so the scene is passed in separately; it may be null.
  builder.Finish(scene);
  return root;
}

}  // namespace

std::unique_ptr<Scene> LoadSceneFile(const std::string& sceneName) {
  const std::filesystem::path path = Resources::ScenePath(sceneName);
  if (path.empty())
    throw SceneLoadError(fmt::format("no scene file for {} in {}", sceneName,
                                     (Resources::root() / "scenes").string()));
  return Build(sceneName, scenefile::LoadSourceFile(path));
}

std::unique_ptr<Scene> LoadSceneText(const std::string& sceneName, const std::string& fileLabel,
                                     std::string text) {
  return Build(sceneName,
               std::make_shared<const scenefile::SourceFile>(fileLabel, std::move(text)));
}

void InstallSceneFiles(SceneManager& manager) { manager.setBuilder(LoadSceneFile); }

std::unique_ptr<GameObject> InstantiateDetached(const std::string& prefabName, const Scene* scene) {
  return BuildInstance(prefabName, {}, scene);
}

GameObject* Instantiate(const std::string& prefabName, GameObject* parent) {
  if (!parent) {
    // GetActiveScene answers for the current engine, so whether one exists is asked first.
    Scene* active = Engine::exists() ? SceneManager::GetActiveScene() : nullptr;
    if (!active)
      throw SceneLoadError(fmt::format("prefab {}: no active scene to add it to", prefabName));
    return active->AddRoot(InstantiateDetached(prefabName, active));
  }
  // The copy is built and finished before AddChild runs, so a prefab that fails to load leaves the
  // parent unchanged.
  return parent->AddChild(BuildInstance(prefabName, parent->path() + "/", parent->scene()));
}

}  // namespace engine
