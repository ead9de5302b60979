// The logic panel tests' room: a scene built in code that holds the item catalogue of the
// logic test room, the UI hub, the sound hub and one panel made from its prefab, opened by
// a room object whose name keys the panel's answer. Helpers hold, use and count items.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "game/core/GameController.h"
#include "game/core/RoomServices.h"
#include "game/core/UIManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDataBase.h"
#include "game/items/ItemProbes.h"
#include "game/puzzles/PuzzleComponents.h"
#include "game/room/RoomUIComponents.h"
#include "tests/game/core/TestFolder.h"
#include "tests/game/items/HeldItems.h"
#include "tests/game/puzzles/PanelContentTest.h"
#include "tests/game/puzzles/PuzzleTestSupport.h"
#include "tests/game/puzzles/logic_test_support.h"

namespace zelloran::testing {

// Writes the picture of each item shown as acquired: "acquired:<sprite name>".
class AcquireRecordingServices : public RoomServices {
 public:
  std::vector<std::string> shown;
  void RegistItemSprite(const engine::Sprite* itemSprite) override {
    shown.push_back("acquired:" + (itemSprite ? itemSprite->name : std::string("none")));
  }
};

class LogicPanelTest : public PanelContentTest {
 protected:
  void SetUp() override {
    content = TestFolder("logic-content");
    MakeLogicContent(content, false);
    StartOnContent();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
    RegisterRoomUIComponents(registry);
    RegisterPuzzleComponents(registry);
    RoomServices::Install(&services);
    Inventory::instance().Clear();
    GameController::curRoom(1);
  }

  // Room 1 with the panel of prefab `prefab`, opened by the object `hostName`; the panel is
  // shown and its pop-in is over, and the sounds so far are forgotten.
  template <typename Kind>
  Kind* Open(const std::string& prefab, const std::string& hostName) {
    Kind* kind = nullptr;
    Enter("Room_001", [&](engine::Scene& s) {
      s.AddRoot("ItemDataBase")->AddComponent<ItemDataBase>();
      s.AddRoot("UIManager")->AddComponent<UIManager>();
      engine::GameObject* panelObj = engine::Instantiate(prefab, AddCanvas(s));
      kind = panelObj->GetComponent<Kind>();
      engine::GameObject* hostObj = s.AddRoot(hostName);
      host = hostObj->AddComponent<TestLockObject>();
      host->puzzle = kind;
      host->openedDoor = hostObj->AddChild("Opened");
      host->openedDoor->SetActive(false);
      AddAudio(s);
    });
    if (!kind) return nullptr;
    ItemDataBase::instance()->LoadData();
    Frames(1);
    kind->Show();
    Seconds(0.2);
    ForgetSounds();
    return kind;
  }

  // Adds the items in order, without the acquire effect.
  static void Hold(const std::vector<std::string>& names) { HoldItems(names); }

  // Selects the held item alone and puts it in use, as the inventory screen's Use does.
  static void Use(const std::string& name) { UseHeldItem(name); }

  static std::string Held() { return InventoryProbe(); }
  static std::string InUse() { return Inventory::instance().GetCurrentUsingItem().name; }

  static bool Shown(const engine::GameObject* obj) { return obj && obj->activeInHierarchy(); }
  static bool Shown(const engine::Component* c) { return c && Shown(c->gameObject()); }

  int Played(const engine::AudioClip* clip) {
    if (!clip) return 0;
    int n = 0;
    for (const std::string& s : OneShots()) n += s == clip->name ? 1 : 0;
    return n;
  }

  AcquireRecordingServices services;
  TestLockObject* host = nullptr;
};

}  // namespace zelloran::testing
