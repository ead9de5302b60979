// Loading scenes by name: at once (the swap happens at the end of the frame) or in the
// background, where the new scene is built and waits at progress 0.9 until its
// activation is allowed. One scene is active at a time; objects marked to survive scene
// changes live in a scene of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// A scene that could not be built: the message names the file, the line and the object.
class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AsyncOperation {
 public:
  float progress() const { return m_progress; }
  bool isDone() const { return m_done; }
  bool failed() const { return m_failed; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return m_scene; }

 private:
  friend class SceneManager;
  std::string m_scene;
  float m_progress = 0;
  bool m_done = false;
  bool m_failed = false;
  std::unique_ptr<Scene> m_staged;
};

class SceneManager {
 public:
  // Builds a scene by name; throws SceneLoadError when it cannot.
  using Builder = std::function<std::unique_ptr<Scene>(const std::string& name)>;

  SceneManager();
  ~SceneManager();

  // --- static face used by game code (the current engine's manager) ---
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static Scene* GetActiveScene();
  static const std::string& activeSceneName();
  static void DontDestroyOnLoad(GameObject* root);
  static int sceneCountInBuildSettings();
  static std::string sceneNameByBuildIndex(int index);
  static int buildIndexOf(const std::string& name);

  // --- set-up ---
  void setBuildOrder(std::vector<std::string> names) { m_order = std::move(names); }
  const std::vector<std::string>& buildOrder() const { return m_order; }
  // The default builder reads scene files; tests add scenes made in code by name.
  void setBuilder(Builder b) { m_builder = std::move(b); }
  void registerScene(const std::string& name, Builder b) { m_registered[name] = std::move(b); }

  // Builds and activates a scene right now (start-up, tests). Returns false and keeps
  // the current scene when the build fails.
  bool LoadNow(const std::string& name);
  Scene* active() const { return m_active.get(); }
  Scene& persistent() { return *m_persistent; }
  // Called by the frame loop at the end of each frame.
  void EndOfFrame();
  // Unloads everything (engine shutdown).
  void UnloadAll();
  // A load is under way: the frames that finish it must come without waiting for input.
  bool loading() const { return !m_async.empty() || !m_pendingLoad.empty(); }
  // The last load error, for the automation driver and tests.
  const std::string& lastError() const { return m_lastError; }

 private:
  std::unique_ptr<Scene> Build(const std::string& name);
  void Swap(std::unique_ptr<Scene> next);

  std::vector<std::string> m_order;
  Builder m_builder;
  std::map<std::string, Builder> m_registered;
  std::unique_ptr<Scene> m_active;
  std::unique_ptr<Scene> m_persistent;
  std::string m_pendingLoad;
  std::vector<std::shared_ptr<AsyncOperation>> m_async;
  std::string m_lastError;
};

}  // namespace engine
