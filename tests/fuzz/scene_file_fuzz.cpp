// The scene and prefab reader: object trees, prefab includes with their overrides, every
// registered component type's fields, and the reference binding. A fault in the file
// must come out as a SceneLoadError; anything else escaping is a finding.
//
// Input: a scene file (<Scene> …), or a prefab file when "<Prefab" comes before any
// "<Scene". A prefab is stored as prefabs/FuzzPrefab.xml of a content folder that
// otherwise holds the game's content, and an instance of it is made; scene files may
// include the game's prefabs and that one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

struct Setup {
  engine::HeadlessPlatform platform;
  zelloran::fuzz::QuietLog log;
  fs::path content;
  std::unique_ptr<engine::Engine> engine;
  Setup() {
    const fs::path& dir = zelloran::fuzz::ScratchFolder("scene");
    content = dir / "content";
    zelloran::fuzz::MirrorContent(content, {"prefabs"});
    zelloran::fuzz::WriteText(content / "prefabs" / "FuzzPrefab.xml", "<Prefab><Object/></Prefab>");
    platform.dataPath = dir / "data";
    engine::Platform::set(&platform);
    engine = std::make_unique<engine::Engine>();
    zelloran::RegisterSceneTypes(engine::ComponentRegistry::instance());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t prefabAt = text.find("<Prefab");
  const bool prefab = prefabAt != std::string::npos && prefabAt < text.find("<Scene");
  if (prefab) zelloran::fuzz::WriteText(setup.content / "prefabs" / "FuzzPrefab.xml", text);
  // A fresh root each time: prefab files and sprite sizes are read again, so no input
  // depends on what an earlier one left in the caches.
  engine::Resources::setRoot({});
  engine::Resources::setRoot(setup.content);
  try {
    if (prefab) {
      const std::unique_ptr<engine::GameObject> root = engine::InstantiateDetached("FuzzPrefab");
    } else {
      const std::unique_ptr<engine::Scene> scene =
          engine::LoadSceneText("FuzzScene", "fuzz.xml", text);
    }
  } catch (const engine::SceneLoadError&) {
    // The file was refused with a message: what the reader promises.
  }
  return 0;
}
