// Who answers for the device: the backend the engine runs on, and nobody when it runs on
// none. Without a backend, asking for the platform or for text metrics fails loudly instead
// of answering with made-up values; the headless backend answers only with what it is given.
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(PlatformTest, AnEngineWithoutABackendHasNoPlatformAndNoFonts) {
  Engine engine;
  EXPECT_FALSE(Platform::installed());
  EXPECT_THROW(Platform::instance(), std::logic_error);
  EXPECT_THROW(RenderSystem::fonts(), std::logic_error);
  // The loop itself still runs: it needs no device.
  engine.RunFrames(2);
  EXPECT_EQ(engine.frameCount(), 2u);
  EXPECT_FALSE(engine.QuitRequested());
}

TEST(PlatformTest, TheEngineInstallsItsBackendsPlatformForItsLifeOnly) {
  HeadlessBackend backend;
  {
    Engine engine(&backend);
    ASSERT_TRUE(Platform::installed());
    EXPECT_EQ(&Platform::instance(), &backend.platform());
    EXPECT_EQ(&RenderSystem::fonts(), &backend.renderDevice()->fonts());
    Platform::instance().quit();
    EXPECT_TRUE(engine.QuitRequested());
  }
  EXPECT_FALSE(Platform::installed());
  EXPECT_THROW(Platform::instance(), std::logic_error);
}

// The headless platform makes up no folder: a data folder nobody gave is an error, a cache
// folder nobody gave means nothing is cached, and given ones are made when first asked for.
TEST(PlatformTest, TheHeadlessPlatformHasOnlyTheFoldersItIsGiven) {
  HeadlessPlatform none;
  EXPECT_THROW(none.persistentDataPath(), std::logic_error);
  EXPECT_TRUE(none.cachePath().empty());

  // Under the build folder the tests run in; one folder per process for ctest -j.
  const fs::path root = fs::current_path() / ("platform-test-" + std::to_string(getpid()));
  fs::remove_all(root);
  HeadlessPlatform given;
  given.dataPath = root / "data";
  given.cacheDir = root / "cache";
  EXPECT_EQ(given.persistentDataPath(), root / "data");
  EXPECT_EQ(given.cachePath(), root / "cache");
  EXPECT_TRUE(fs::is_directory(root / "data"));
  EXPECT_TRUE(fs::is_directory(root / "cache"));
  fs::remove_all(root);
}

}  // namespace
