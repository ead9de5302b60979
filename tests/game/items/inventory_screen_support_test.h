// Shared set-up of the inventory screen tests: the fixture room with every item kind, its
// item pictures, the room's inventory button, the inventory screen and the item-acquired
// popup built in code, and room services that hand each acquired picture to that popup
// as the UI hub does in a room.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RoomServices.h"
#include "game/core/UIManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDataBase.h"
#include "game/items/ItemProbes.h"
#include "game/items/UI_AcquireItem.h"
#include "game/items/UI_Inventory.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {

// Builds the whole item UI in memory, so a test needs no scene file. SetUp names the sprites and
// resets the shared state, Enter runs Build to create the scene, and only then is the catalogue
// loaded and the popup connected to the services. The components hold plain pointers to sprites
// and clips that are members of the fixture. Tests act through Open, Hold and Tap, then read the
// outcome through Buttons, SelectedFrames, Selection and the picture helpers. The Inventory
// singleton and the installed RoomServices outlive a single test, so both ends of the fixture
// reset them.
inline constexpr int kScreenRoomItemCount = 16;

class AcquireForwardingServices : public RoomServices {
 public:
  // Borrowed from the scene, not owned. While it is null, RegistItemSprite drops the picture,
  // which covers the time before SetUp's last line.
  UI_AcquireItem* popup = nullptr;
  void RegistItemSprite(const engine::Sprite* itemSprite) override {
    if (popup) popup->RegistItemSprite(itemSprite);
  }
};

class InventoryScreenTest : public RoomUITest {
 protected:
  void SetUp() override {
    RoomUITest::SetUp();
    // Item numbers start at 1 and the array at 0, so item 16 is pictures[15] and is named
    // "item_16".
    for (int id = 1; id <= kScreenRoomItemCount; ++id)
      pictures[id - 1].name = "item_" + std::to_string(id);
    defaultButton.name = "btn_inventory";
    slotFrame.name = "slot";
    selectedFrame.name = "slot_selected";
    RoomServices::Install(&services);
    Inventory::instance().Clear();
    // Build runs inside this call and sets screen, acquire and the other pointers, so the lines
    // that use the catalogue or the popup have to come after it.
    Enter("Room_020", [this](engine::Scene& s) { Build(s); });
    ItemDataBase::instance()->LoadData();
    services.popup = acquire;
  }

  void TearDown() override {
    // The services object is a member of this fixture, so it is uninstalled while it still exists
    // and before the base class takes the scene down; nothing can then be forwarded to a popup
    // that is going away.
    RoomServices::Install(nullptr);
    Inventory::instance().Clear();
    RoomUITest::TearDown();
  }

  void Build(engine::Scene& s) {
    auto* catalogue = s.AddRoot("Items")->AddComponent<ItemDataBase>();
    // The position in the list gives the item number: the first sprite belongs to item 1.
    for (const engine::Sprite& p : pictures) catalogue->item_sprites.push_back(&p);
    s.AddRoot("UI")->AddComponent<UIManager>();
    AddAudio(s);
    engine::GameObject* canvas = AddCanvas(s);
    engine::GameObject* button = AddBox(canvas, "InventoryButton", {160, 160});
    inventoryButton = button->AddComponent<engine::Image>();
    inventoryButton->sprite = &defaultButton;

    engine::GameObject* panel = AddBox(canvas, "InventoryPanel", {1920, 1080});
    screen = panel->AddComponent<UI_Inventory>();
    screen->enable_audioClip = &openClip;
    engine::GameObject* body = AddBox(panel, "Body", {1400, 900});
    // Slots are pushed in index order, so slot_images[i] is the frame of slot i, which
    // SelectedFrames relies on. The item's picture is a child with its own Image, so the frame's
    // sprite can change without touching it.
    for (int i = 0; i < Inventory::MAX_SLOT_COUNT; ++i) {
      engine::GameObject* frame = AddBox(body, "Slot", {120, 120});
      screen->slot_images.push_back(frame->AddComponent<engine::Image>());
      AddBox(frame, "Item", {100, 100})->AddComponent<engine::Image>();
    }
    screen->inventoryButton_image = inventoryButton;
    screen->defaultInventory_sprite = &defaultButton;
    screen->defaultSlot_sprite = &slotFrame;
    screen->selectedSlot_sprite = &selectedFrame;
    screen->combination_panel = AddBox(body, "Combination", {800, 400});
    // Each picture is 200 wide and their positions are 400 apart, which leaves a gap of 200
    // between the two.
    for (float x : {-200.0f, 200.0f}) {
      engine::GameObject* picture = AddBox(screen->combination_panel, "Picture", {200, 200});
      picture->AddComponent<engine::Image>();
      picture->localPosition = {x, 50, 0};
    }
    screen->dismantle_panel = AddBox(body, "Dismantle", {800, 400});
    AddBox(screen->dismantle_panel, "Picture", {200, 200})->AddComponent<engine::Image>();
    screen->observe_panel = AddBox(body, "Observe", {1000, 800});
    AddBox(screen->observe_panel, "Picture", {600, 600})->AddComponent<engine::Image>();
    // The note's holder as the prefab has it: its height is the tallest the note may grow
    // to, and the text stretches over it less its side margins.
    screen->observeNoteText_obj = AddBox(screen->observe_panel, "NoteText", {900, 600});
    engine::GameObject* noteBox = AddBox(screen->observeNoteText_obj, "Text", {-100, 0});
    auto* noteRect = noteBox->GetComponent<engine::RectTransform>();
    // With the anchors at opposite corners the box's size counts as a difference from its holder:
    // 900 - 100 = 800 wide and 600 - 0 = 600 high.
    noteRect->anchorMin = {0, 0};
    noteRect->anchorMax = {1, 1};
    noteText = noteBox->AddComponent<engine::Text>();
    for (int k = 0; k < 2; ++k)
      screen->observeNoteImage_objs.push_back(AddBox(screen->observe_panel, "Note", {600, 600}));
    // Holds the addresses of the screen's button fields, so the loop below writes each new button
    // straight into the screen.
    engine::Button** buttons[] = {&screen->use_button, &screen->combination_button,
                                  &screen->dismantle_button, &screen->observe_button};
    for (engine::Button** b : buttons)
      *b = AddBox(body, "Action", {200, 100})->AddComponent<engine::Button>();
    screen->view_audioClip = &viewClip;
    screen->combineItem_audioClip = &combineClip;
    screen->dismantleItem_audioClip = &dismantleClip;
    // Everything is switched off only once it is complete. child(0) stands for the observe panel's
    // "Picture", which is the first box added to that panel; a box added before it would be hidden
    // in its place.
    for (engine::GameObject* o :
         {screen->combination_panel, screen->dismantle_panel, screen->observe_panel,
          screen->observeNoteText_obj, screen->observe_panel->child(0),
          screen->observeNoteImage_objs[0], screen->observeNoteImage_objs[1]})
      o->SetActive(false);
    panel->SetActive(false);

    engine::GameObject* popup = AddBox(canvas, "AcquireItem", {1920, 1080});
    acquire = popup->AddComponent<UI_AcquireItem>();
    acquire->enable_audioClip = &openClip;
    engine::GameObject* card = AddBox(popup, "Card", {500, 600});
    card->AddComponent<engine::Image>();
    AddBox(card, "Picture", {300, 300})->AddComponent<engine::Image>();
    AddBox(card, "Name", {400, 80})->AddComponent<engine::Text>();
    popup->SetActive(false);
  }

  // Opens the screen as the button bar does, and lets the pop-in finish.
  void Open() {
    screen->gameObject()->SetActive(true);
    Frames(12);
    // Comes after the frames, so that sounds started at any point of the opening are dropped as
    // well.
    ForgetSounds();
  }

  void Hold(const std::vector<std::string>& names) {
    for (const std::string& name : names) Inventory::instance().AddItem(name, false);
  }

  // Calls the click handler directly and in the order given, so neither button geometry nor an
  // overlay plays a part. Repeating a number clicks that slot again.
  void Tap(const std::vector<int>& slots) {
    for (int s : slots) screen->ClickSlotButton(s);
  }

  // The id must be 1 to 16; it is not checked.
  const engine::Sprite* Picture(int id) const { return &pictures[id - 1]; }
  // Gets the number from the loaded catalogue, so it suits only names that the room's table holds.
  const engine::Sprite* Picture(const std::string& name) const {
    return Picture(ItemDataBase::instance()->GetItemId(name));
  }
  // Gives "none" for a missing image as well as for an image without a sprite, so a failed
  // comparison prints text instead of crashing.
  std::string PictureName(const engine::Image* image) const {
    return image && image->sprite ? image->sprite->name : "none";
  }

  // "use,take apart,observe,combine" as 1 (interactable) or 0.
  std::string Buttons() const {
    // The digits follow the order of this list, not that of the array in Build: "1010" means use
    // and observe can be pressed, take apart and combine cannot.
    std::string s;
    for (const engine::Button* b : {screen->use_button, screen->dismantle_button,
                                    screen->observe_button, screen->combination_button})
      s += b->interactable ? '1' : '0';
    return s;
  }

  // The frames drawn selected, as slot numbers.
  std::vector<int> SelectedFrames() const {
    // Compares sprite addresses, so a frame counts only if it shows this fixture's selectedFrame.
    // The numbers come out ascending, and the list is empty when nothing is drawn selected.
    std::vector<int> out;
    for (int i = 0; i < Inventory::MAX_SLOT_COUNT; ++i)
      if (screen->slot_images[i]->sprite == &selectedFrame) out.push_back(i);
    return out;
  }

  // The selection as the inventory holds it; comparing it with SelectedFrames shows whether the
  // drawing agrees with the data.
  std::vector<int> Selection() const { return Inventory::instance().GetSelectedSlots(); }

  const engine::AudioClip viewClip = Clip("view");
  const engine::AudioClip combineClip = Clip("combine");
  const engine::AudioClip dismantleClip = Clip("dismantle");
  // The catalogue keeps the addresses of these elements, which a fixed array never moves.
  std::array<engine::Sprite, kScreenRoomItemCount> pictures;
  engine::Sprite defaultButton, slotFrame, selectedFrame;
  AcquireForwardingServices services;
  engine::Image* inventoryButton = nullptr;
  engine::Text* noteText = nullptr;
  UI_Inventory* screen = nullptr;
  UI_AcquireItem* acquire = nullptr;
  Inventory& inv = Inventory::instance();
};

}  // namespace zelloran::testing
