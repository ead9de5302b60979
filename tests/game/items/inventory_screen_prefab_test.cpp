// The inventory screen and item-acquired prefabs as a room frame includes them, driven with
// real taps: every field is wired, slots select, a combination runs to its result and its
// picture pops up, the observe button opens and closes the view, and close hides the screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioModule.h"
#include "engine/automation/Driver.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "game/core/CoreComponents.h"
#include "game/items/InventoryScreenComponents.h"
#include "game/items/ItemComponents.h"
#include "game/room/RoomUIComponents.h"
#include "tests/game/items/inventory_screen_support_test.h"

namespace zelloran::testing {
namespace {

// Loads the shipped prefabs from a scene text and plays them through the driver, so wiring, hit
// areas and handlers are tested together. SetUp builds a content folder from the game's assets and
// the fixture tables, registers the components, loads the room and then looks up the screen and
// the popup. Tests fill the inventory, open the panel and tap objects by path. An acquired picture
// travels from the inventory through the installed services to the popup, so the services must be
// in place before a combination runs.
constexpr char kRoom[] = R"(
<Scene>
  <Object name="Main Camera" tag="MainCamera" position="0,0,-10">
    <Camera orthographicSize="6.4"/>
  </Object>
  <Object name="ItemDataBase">
    <ItemDataBase item_sprites="ui/film_icon,ui/lock_icon,ui/check_icon,ui/touch_mark,ui/projector,ui/clear_badge,ui/speaker_0,ui/speaker_1,ui/speaker_2"/>
  </Object>
  <Object name="UIManager">
    <UIManager inventory_panel="/Canvas/InventoryPanel"/>
  </Object>
  <Object name="Canvas" layer="UI">
    <RectTransform/>
    <Canvas/>
    <CanvasScaler/>
    <Object name="InventoryButton" layer="UI">
      <RectTransform anchorMin="0,1" anchorMax="0,1" anchoredPosition="120,-120"
                     sizeDelta="160,160"/>
      <Image sprite="ui/btn_inventory"/>
    </Object>
    <Prefab source="InventoryPanel">
      <Set component="UI_Inventory" inventoryButton_image="Canvas/InventoryButton"/>
    </Prefab>
    <Prefab source="AcquireItem"/>
  </Object>
  <Prefab source="AudioManager">
    <Set path="Music" component="AudioSource" clip="music_room_01"/>
  </Prefab>
</Scene>)";

class InventoryPrefabTest : public RoomUITest {
 protected:
  void SetUp() override {
    RoomUITest::SetUp();
    // The game's prefabs, pictures and sounds with the fixture tables.
    content = dir / "content";
    std::filesystem::create_directories(content);
    const std::filesystem::path game = ZELLORAN_CONTENT_DIR;
    // The asset folders are linked rather than copied, and the fixture tables are then copied in
    // beside them, so one root serves both.
    for (const char* part : {"prefabs", "sprites", "sounds"})
      std::filesystem::create_directory_symlink(game / part, content / part);
    std::filesystem::copy(ZELLORAN_TEST_CONTENT, content, std::filesystem::copy_options::recursive);
    // The root has to point at the mixed folder before the tables are loaded, or LoadData would
    // read from the previous root.
    engine::Resources::setRoot(content);
    XmlManager::ResetInstance();
    UserData::LoadData();

    // The scene text and the prefabs name their components by string, so the types must be
    // registered before LoadNow parses them.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
    engine::RegisterRenderComponents(registry);
    engine::RegisterUIComponents(registry);
    engine::RegisterAudioComponents(registry);
    RegisterCoreComponents(registry);
    RegisterRoomUIComponents(registry);
    RegisterItemComponents(registry);
    RegisterInventoryScreenComponents(registry);
    engine::InstallSceneFiles(engine->scenes());

    // The inventory is a singleton that outlives a test, so items left by an earlier one are
    // dropped here.
    Inventory::instance().Clear();
    engine->scenes().registerScene("Room_020", [](const std::string& name) {
      return engine::LoadSceneText(name, "room.xml", kRoom);
    });
    // A failed load ends SetUp here, and GoogleTest then skips the test body, so the lookups below
    // never run on a room that is not there.
    ASSERT_TRUE(engine->scenes().LoadNow("Room_020")) << engine->scenes().lastError();
    // The catalogue is a component of the room, so its instance can only be asked to load once the
    // scene exists.
    ItemDataBase::instance()->LoadData();
    driver = std::make_unique<engine::Driver>(*engine);
    screen = driver->Find("Canvas/InventoryPanel")->GetComponent<UI_Inventory>();
    acquire = driver->Find("Canvas/AcquireItem")->GetComponent<UI_AcquireItem>();
    services.popup = acquire;
    RoomServices::Install(&services);
  }

  void TearDown() override {
    // The services object is a member of this fixture, so it is uninstalled before the fixture
    // goes away. The driver was built on the engine and is released before the base class tears
    // down.
    RoomServices::Install(nullptr);
    Inventory::instance().Clear();
    driver.reset();
    RoomUITest::TearDown();
  }

  void Open() {
    // The panel is switched on directly, and the 12 frames let its opening run before anything is
    // tapped.
    screen->gameObject()->SetActive(true);
    Frames(12);
  }

  void Tap(const std::string& path) {
    const std::string full = "Canvas/InventoryPanel/Body/" + path;
    // A failed assertion leaves only this helper and the test goes on, so the path is printed to
    // show which tap missed.
    ASSERT_TRUE(driver->Tap(full).ok) << full;
  }

  std::filesystem::path content;
  AcquireForwardingServices services;
  std::unique_ptr<engine::Driver> driver;
  UI_Inventory* screen = nullptr;
  UI_AcquireItem* acquire = nullptr;
};

TEST_F(InventoryPrefabTest, EveryFieldIsWired) {
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(acquire, nullptr);
  Open();
  EXPECT_EQ(screen->inventoryButton_image,
            driver->Find("Canvas/InventoryButton")->GetComponent<engine::Image>());
  ASSERT_EQ(screen->slot_images.size(), 18u);
  ASSERT_EQ(screen->slotItem_images.size(), 18u);
  for (size_t i = 0; i < 18; ++i) {
    EXPECT_NE(screen->slotItem_images[i], nullptr) << i;
    // Each slot has a frame and an item picture inside it. Were both fields to hold the same
    // image, showing an item would overwrite the frame.
    EXPECT_NE(screen->slotItem_images[i], screen->slot_images[i]) << i;
  }
  ASSERT_EQ(screen->combineItem_images.size(), 2u);
  EXPECT_NE(screen->combineItem_images[0], nullptr);
  EXPECT_NE(screen->combineItem_images[1], nullptr);
  EXPECT_NE(screen->dismantelItem_image, nullptr);
  EXPECT_NE(screen->observeItem_image, nullptr);
  EXPECT_NE(screen->observeNoteText_text, nullptr);
  for (const engine::Button* b : {screen->use_button, screen->combination_button,
                                  screen->dismantle_button, screen->observe_button})
    ASSERT_NE(b, nullptr);
  EXPECT_NE(screen->defaultInventory_sprite, nullptr);
  // Selection is visible only through the frame's sprite, so the two sprites have to differ.
  EXPECT_NE(screen->defaultSlot_sprite, screen->selectedSlot_sprite);
  EXPECT_NE(screen->view_audioClip, nullptr);
  EXPECT_NE(screen->combineItem_audioClip, nullptr);
  EXPECT_NE(screen->dismantleItem_audioClip, nullptr);
  EXPECT_EQ(acquire->enable_audioClip, engine::Resources::LoadClip("item_get"));
}

TEST_F(InventoryPrefabTest, TapsSelectCombineAndShowTheResult) {
  Inventory::instance().AddItem("item_rope", false);
  Inventory::instance().AddItem("item_hook", false);
  Open();
  Tap("Slots/Slot_00");
  Tap("Slots/Slot_01");
  EXPECT_EQ(Inventory::instance().GetSelectedItemCount(), 2);
  EXPECT_TRUE(screen->combination_button->interactable);
  Tap("CombineButton");
  // The combination is not instant: the panel shows first, and the result is stored and the panel
  // hidden within the next second.
  EXPECT_TRUE(screen->combination_panel->activeSelf());
  Seconds(1);
  EXPECT_EQ(InventoryProbe(), "item_grapnel");
  EXPECT_FALSE(screen->combination_panel->activeSelf());
  EXPECT_TRUE(acquire->gameObject()->activeSelf());
  // ui/speaker_2 is the ninth name in the room's item_sprites, so this checks that the popup got
  // the picture of the grapnel and not that of an ingredient.
  EXPECT_EQ(acquire->item_image->sprite, engine::Resources::LoadSprite("ui/speaker_2"));
}

TEST_F(InventoryPrefabTest, ObserveOpensAndClosesWithTheSameButtonAndCloseHides) {
  Inventory::instance().AddItem("item_coin", false);
  Open();
  Tap("Slots/Slot_00");
  Tap("ObserveButton");
  EXPECT_TRUE(screen->observe_panel->activeSelf());
  EXPECT_TRUE(screen->observeItem_image->gameObject()->activeSelf());
  // The second tap also shows that the open view does not cover its own button, which calling the
  // handler directly could not reveal.
  Tap("ObserveButton");
  EXPECT_FALSE(screen->observe_panel->activeSelf());
  Tap("Close");
  EXPECT_FALSE(screen->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zelloran::testing
