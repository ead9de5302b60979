/*
 * Owns a scene's root objects and drives their active state. AddRoot applies the scene's live flag
 * to each new root, so staged roots wait until Activate sets it. Unload deactivates the roots of a
 * live scene, then destroys the components of all roots before freeing any object.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() { Unload(); }

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> obj) {
  GameObject* raw = obj.get();
  raw->m_parent = nullptr;
  raw->setSceneRecursive(this);
  m_roots.push_back(std::move(obj));
  raw->refreshActive(m_live);
  return raw;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* obj) {
  auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == obj; });
  if (it == m_roots.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  m_roots.erase(it);
  return out;
}

GameObject* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : m_roots) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

void Scene::Activate() {
  if (m_live) return;
  m_live = true;
  // Indexing with a fresh size() keeps the loop valid if a root's activation adds further roots
  // and m_roots reallocates.
  for (size_t i = 0; i < m_roots.size(); ++i) m_roots[i]->refreshActive(true);
}

void Scene::Unload() {
  if (m_live) {
    m_live = false;
    for (size_t i = 0; i < m_roots.size(); ++i) m_roots[i]->refreshActive(false);
  }
  for (auto& r : m_roots) r->destroyComponents();
  m_roots.clear();
}

}  // namespace engine
