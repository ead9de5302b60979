// A loaded scene: its name, its place in the scene order and its root objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1)
      : m_name(std::move(name)), m_buildIndex(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return m_name; }
  int buildIndex() const { return m_buildIndex; }
  void buildIndex(int i) { m_buildIndex = i; }
  // Live scenes activate objects added to them; a staged scene (built, not yet
  // activated) holds its objects without any lifecycle step having run.
  bool live() const { return m_live; }

  GameObject* AddRoot(std::unique_ptr<GameObject> obj);
  GameObject* AddRoot(std::string name) { return AddRoot(std::make_unique<GameObject>(std::move(name))); }
  std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }

  // Path from the scene root: the first segment names a root object.
  GameObject* Find(std::string_view path) const;

  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& r : m_roots)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& r : m_roots) r->GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }

  // Runs the creation steps of every object (Awake/OnEnable of active ones) and makes
  // the scene live. Called once by the scene manager.
  void Activate();
  // OnDisable and OnDestroy of everything, then the objects are freed.
  void Unload();

 private:
  std::string m_name;
  int m_buildIndex;
  bool m_live = false;
  std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace engine
