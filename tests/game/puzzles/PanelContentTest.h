// Shared base of the panel tests that run on a content folder of their own (the game's
// content with a fixture's rows and pictures, see FixtureContent): the engine starts on the
// folder with the render and UI component types a panel prefab needs, and after the test
// the inventory, the room services and the current room are put back and the folder goes.
#pragma once

#include <filesystem>

#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIModule.h"
#include "game/core/GameController.h"
#include "game/core/RoomServices.h"
#include "game/items/Inventory.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {

class PanelContentTest : public RoomUITest {
 protected:
  // Starts the engine on `content`, which the test has set and filled.
  void StartOnContent() {
    Start(content);
    engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
    engine::RegisterRenderComponents(registry);
    engine::RegisterUIComponents(registry);
  }

  void TearDown() override {
    Inventory::instance().Clear();
    RoomServices::Install(nullptr);
    GameController::curRoom(0);
    RoomUITest::TearDown();
    std::filesystem::remove_all(content);
  }

  // The test's content folder, removed after the test.
  std::filesystem::path content;
};

}  // namespace zelloran::testing
