// Turns a scene document into objects: the object tree with its components, then (in
// Finish) the component loaders and the reference binding. Loaders run only once
// everything is built, so an override from an outer file is seen by the loader exactly
// like a field of the component's own element, and a reference can point anywhere in the
// finished tree. Internal to the scene-file loader.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/PrefabFields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDocument.h"

namespace engine::scenefile {

class PrefabBuilder {
 public:
  // The document must outlive Finish: the loaders read their fields from its files.
  explicit PrefabBuilder(const SceneDocument& doc);

  // The document's roots as roots of `scene`.
  void BuildScene(Scene& scene);
  // The single root of a prefab document, detached.
  std::unique_ptr<GameObject> BuildPrefab();
  // Runs the loaders and binds the references; absolute paths are looked up in `scene`
  // (may be nullptr, then they fail).
  void Finish(const Scene* scene);

 private:
  struct PendingLoad {
    Component* component;
    const SceneComponent* source;
  };

  void fill(GameObject& obj, const SceneObject& src);
  void bind(const PendingRef& ref, const Scene* scene);
  std::string objectPath(const GameObject& obj) const;

  const SceneDocument& m_doc;
  std::vector<PendingLoad> m_loads;
  std::vector<GameObject*> m_built;  // by SceneObject::index
  std::vector<PendingRef> m_refs;
};

}  // namespace engine::scenefile
