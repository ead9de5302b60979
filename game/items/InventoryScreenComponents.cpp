// Scene-file fields of the inventory screen and the item-acquired popup. Effect pictures,
// slot pictures and the note text are found by the panel itself from the objects below.
#include "game/items/InventoryScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/items/Inventory.h"
#include "game/items/UI_AcquireItem.h"
#include "game/items/UI_Inventory.h"
#include "game/room/RoomUIComponents.h"

namespace zelloran {

// Connects the two panel types to the scene reader by registering one field-reading callback for
// each. The inventory screen's callback reads the shared UI fields first and then its own, while
// the popup has only the shared ones and registers ReadUIFields directly. Object links are passed
// to the reader as destinations; sprites and clips are returned and assigned.
void RegisterInventoryScreenComponents(engine::ComponentRegistry& registry) {
  registry.add<UI_Inventory>([](UI_Inventory& p, engine::FieldReader& f) {
    ReadUIFields(p, f);
    f.ref("inventoryButton_image", p.inventoryButton_image);
    p.defaultInventory_sprite = f.sprite("defaultInventory_sprite");
    // The check compares with Inventory::MAX_SLOT_COUNT, so a list of 17 or 19 frames is reported
    // while a scene without the list passes. The message spells out the 18 and has to change
    // together with the constant.
    if (f.has("slot_images") &&
        f.list("slot_images").size() != static_cast<size_t>(Inventory::MAX_SLOT_COUNT))
      f.fail("slot_images needs one frame per slot, 18 in all");
    f.refs("slot_images", p.slot_images);
    p.defaultSlot_sprite = f.sprite("defaultSlot_sprite");
    p.selectedSlot_sprite = f.sprite("selectedSlot_sprite");
    f.ref("combination_panel", p.combination_panel);
    f.ref("dismantle_panel", p.dismantle_panel);
    f.ref("observe_panel", p.observe_panel);
    f.ref("observeNoteText_obj", p.observeNoteText_obj);
    f.refs("observeNoteImage_objs", p.observeNoteImage_objs);
    f.ref("use_button", p.use_button);
    f.ref("combination_button", p.combination_button);
    f.ref("dismantle_button", p.dismantle_button);
    f.ref("observe_button", p.observe_button);
    p.view_audioClip = f.clip("view_audioClip");
    p.combineItem_audioClip = f.clip("combineItem_audioClip");
    p.dismantleItem_audioClip = f.clip("dismantleItem_audioClip");
  });
  registry.add<UI_AcquireItem>(ReadUIFields);
}

}  // namespace zelloran
