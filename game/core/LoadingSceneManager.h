// Scene changes and the loading screen. Every change to a named scene goes through
// LoadScene; with the loading screen wanted, "LoadingScene" comes first: it shows a tip,
// loads the target in the background and switches to it once its bar is exactly full.
// The static part is used from every scene; the component lives in the loading scene.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zelloran {

class LoadingSceneManager : public engine::Component {
 public:
  ENGINE_COMPONENT(LoadingSceneManager)

  // The scene the loading screen loads; survives the scene change.
  static inline std::string nextScene;

  // Replaces the current scene with "LoadingScene" (b_wantLoading) or with sceneName.
  static void LoadScene(const std::string& sceneName, bool b_wantLoading);
  static const std::string& GetCurrentSceneName();

  engine::Text* tip_text = nullptr;
  // Filled horizontally from 0 to 1.
  engine::Image* progressBar = nullptr;

  void Start() override;

 private:
  // The loading sequence, from the loading scene's first frame to the switch.
  engine::Routine LoadScene();
};

}  // namespace zelloran
