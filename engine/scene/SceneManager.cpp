/*
 * Turns scene names into live scenes in two steps: Build makes a scene without touching the active
 * one, and Swap unloads the old scene before it activates the new one. LoadScene only stores a
 * name and LoadSceneAsync only queues an operation; EndOfFrame acts on both, the queue first, so
 * code that asks for a load still finishes its frame in the old scene. LoadNow skips that wait.
 * The static calls work on the current engine's manager, and activeSceneName also copes with
 * having no engine.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// activeSceneName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoScene;
SceneManager& mgr() { return Engine::current().scenes(); }
}  // namespace

SceneManager::SceneManager() : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
  m_persistent->Activate();
}

SceneManager::~SceneManager() { UnloadAll(); }

// There is one slot: a later request in the same frame replaces the earlier one, and an empty name
// means no request.
void SceneManager::LoadScene(const std::string& name) { mgr().m_pendingLoad = name; }

void SceneManager::LoadScene(int buildIndex) {
  SceneManager& m = mgr();
  // With three scenes in the order, 0 to 2 pass. A bad index leaves an earlier pending request in
  // place.
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= m.m_order.size()) {
    Log::error("no scene at position {} of the scene order", buildIndex);
    return;
  }
  m.m_pendingLoad = m.m_order[static_cast<size_t>(buildIndex)];
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->m_scene = name;
  mgr().m_async.push_back(op);
  return op;
}

Scene* SceneManager::GetActiveScene() { return mgr().m_active.get(); }

const std::string& SceneManager::activeSceneName() {
  if (!Engine::exists()) return kNoScene;
  Scene* s = mgr().m_active.get();
  return s ? s->name() : kNoScene;
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
  // Null, child objects and objects outside a scene are ignored silently; only a root can be
  // handed from one scene to another.
  if (!root || root->parent() || !root->scene()) return;
  SceneManager& m = mgr();
  if (root->scene() == m.m_persistent.get()) return;
  std::unique_ptr<GameObject> owned = root->scene()->DetachRoot(root);
  if (!owned) return;
  // Both scenes are live, so the move runs no deactivate/activate round.
  m.m_persistent->AddRoot(std::move(owned));
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(mgr().m_order.size()); }

std::string SceneManager::sceneNameByBuildIndex(int index) {
  const auto& o = mgr().m_order;
  return index >= 0 && static_cast<size_t>(index) < o.size() ? o[static_cast<size_t>(index)] : "";
}

int SceneManager::buildIndexOf(const std::string& name) {
  const auto& o = mgr().m_order;
  for (size_t i = 0; i < o.size(); ++i)
    if (o[i] == name) return static_cast<int>(i);
  return -1;
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
  // Standard exceptions stop here and become a null result plus m_lastError, so callers test the
  // pointer and a failed build leaves the active scene alone.
  try {
    std::unique_ptr<Scene> s;
    if (auto it = m_registered.find(name); it != m_registered.end()) s = it->second(name);
    else if (m_builder) s = m_builder(name);
    else throw SceneLoadError("no scene named " + name);
    if (!s) throw SceneLoadError("no scene named " + name);
    for (size_t i = 0; i < m_order.size(); ++i)
      if (m_order[i] == name) s->buildIndex(static_cast<int>(i));
    m_lastError.clear();
    return s;
  } catch (const std::exception& e) {
    m_lastError = e.what();
    Log::error("scene {} not loaded: {}", name, e.what());
    return nullptr;
  }
}

void SceneManager::Swap(std::unique_ptr<Scene> next) {
  if (m_active) {
    // Subsystems hear of the unload while the scene's objects still exist.
    for (Subsystem* s : Engine::current().subsystems()) s->SceneUnloading(*m_active);
    m_active->Unload();
    m_active.reset();
  }
  // Set before Activate, so code run by the activation already sees the new scene as the active
  // one.
  m_active = std::move(next);
  m_active->Activate();
}

bool SceneManager::LoadNow(const std::string& name) {
  std::unique_ptr<Scene> s = Build(name);
  if (!s) return false;
  Swap(std::move(s));
  return true;
}

void SceneManager::EndOfFrame() {
  // Background loads: build on the first frame end after the request, then hold at 0.9.
  for (size_t i = 0; i < m_async.size();) {
    // This copy of the shared pointer keeps the operation alive through the swap and the erase
    // below.
    auto op = m_async[i];
    if (!op->m_staged && !op->m_done) {
      op->m_staged = Build(op->m_scene);
      if (!op->m_staged) {
        op->m_failed = true;
        op->m_done = true;
      } else {
        op->m_progress = 0.9f;
      }
      ++i;
      continue;  // activation comes at a later frame end, never the building one
    }
    if (op->m_staged && op->allowSceneActivation) {
      op->m_progress = 1.0f;
      op->m_done = true;
      // Drops requests older than this swap. Clearing before Swap matters: a LoadScene call made
      // while the new scene activates is kept and handled below.
      m_pendingLoad.clear();
      Swap(std::move(op->m_staged));
    }
    if (op->m_done) {
      m_async.erase(m_async.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
  }
  if (!m_pendingLoad.empty()) {
    std::string name;
    // Emptying the slot first lets a request made during this load wait for the next frame end.
    name.swap(m_pendingLoad);
    LoadNow(name);
  }
}

// Operations still held elsewhere keep their staged scenes. The persistent scene is unloaded but
// not freed, so persistent() still has an object to return.
void SceneManager::UnloadAll() {
  m_async.clear();
  if (m_active) {
    m_active->Unload();
    m_active.reset();
  }
  if (m_persistent) m_persistent->Unload();
}

}  // namespace engine
