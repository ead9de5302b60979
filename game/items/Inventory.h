// The items the player holds in the current room: 18 slots filled from the front without
// gaps, the selection made on the inventory screen, the item in use, and the rules for
// combining two items and taking one apart. One inventory for the whole run; each room
// visit starts it empty.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/items/Item.h"

namespace zelloran {

struct Slot {
  bool b_existItem = false;
  Item item;

  bool CheckEmpty() const { return !b_existItem; }
  void Empty() {
    b_existItem = false;
    item.Empty();
  }
};

// Told when an item is stored, and when an item is taken out by its name; the hints listen
// here to open themselves when the player does the step they explain.
class InventoryEvents {
 public:
  virtual ~InventoryEvents() = default;
  virtual void OnItemAcquired(const std::string& itemName) = 0;
  virtual void OnItemRemoved(const std::string& itemName) = 0;
};

class Inventory {
 public:
  static constexpr int MAX_SLOT_COUNT = 18;
  static constexpr int MAX_SELECTABLE_SLOT_COUNT = 2;

  using UsingItemHandler = std::function<void()>;
  using UsingItemHandlerId = int;

  static Inventory& instance();

  // Not owned; nullptr stops the reports. Kept across Init and Clear.
  void SetEvents(InventoryEvents* events) { m_events = events; }
  InventoryEvents* events() const { return m_events; }

  // Empty slots and nothing in use; the selection and the subscribers stay.
  void Init();
  // Init, no subscribers, nothing selected.
  void Clear();
  void ClearSlot(int index);
  void Sort();
  bool CheckEmptySlot(int slotNum) const;
  bool CheckExistEmptySlot() const;
  int GetEmptySlotCount() const;
  // Whether `count` more items fit. A source that gives items asks first and, when they do
  // not fit, keeps them and calls SayFull, so nothing is used up for an item that vanishes.
  bool HasRoomFor(int count) const { return GetEmptySlotCount() >= count; }
  // Tells the player the inventory is full (the room's message line). The notice stands for
  // the rest of the frame, until an item is stored or a slot emptied: the touched object's
  // own line does not replace it.
  static void SayFull();
  static bool SaidFullThisFrame();
  bool ExistItem(const std::string& itemName) const;
  int GetItemId(int slotNum) const;
  // Lowest filled slot holding the name, or -1.
  int GetIndexByName(const std::string& itemName) const;
  std::string GetItemName(int slotNum) const;
  // Names the catalogue does not know are ignored. With no free slot nothing is stored and
  // the player is told the inventory is full.
  void AddItem(const std::string& itemName, bool b_showEffect);
  void AddItem(const Item& item, bool b_showEffect);
  void RemoveItem(const std::string& itemName);
  void RemoveItem(int slot);

  int GetSelectedItemCount() const { return static_cast<int>(selectedSlots.size()); }
  const std::vector<int>& GetSelectedSlots() const { return selectedSlots; }
  bool CheckAlreadySelectedItem(int slotNum) const;
  void AllUnselectItem() { selectedSlots.clear(); }
  void UnselectItem(int slotNum);
  // No limit here: the inventory screen keeps the selection to MAX_SELECTABLE_SLOT_COUNT.
  void SelectItem(int slotNum);

  Item GetCurrentUsingItem() const { return usingItem; }
  // The item of the first selected slot becomes the one in use.
  void UseItem();
  // The player is using X: X is held and the item in use is named X.
  bool IsUsingItem(const std::string& itemName) const;
  bool CheckPossibleCombination() const;
  void CombineItem();
  bool CheckPossibleDismantle() const;
  void DismantleItem();
  Item GetObservableItem() const;

  // Told when the item in use was emptied because its item left the inventory.
  UsingItemHandlerId AddUpdateUsingItemUI(UsingItemHandler handler);
  void RemoveUpdateUsingItemUI(UsingItemHandlerId id);

  const Slot& slot(int index) const { return slots[static_cast<size_t>(index)]; }

 private:
  Inventory() = default;

  static bool InRange(int slotNum) { return slotNum >= 0 && slotNum < MAX_SLOT_COUNT; }
  bool IsFilled(int slotNum) const { return InRange(slotNum) && !slot(slotNum).CheckEmpty(); }
  // The first recipe of the first selected item that needs the second selected item.
  const CombinationData* FindSelectedRecipe() const;
  void NotifyUsingItemEmptied();

  std::array<Slot, MAX_SLOT_COUNT> slots;
  std::vector<int> selectedSlots;
  Item usingItem;

  struct UsingItemListener {
    UsingItemHandlerId id;
    UsingItemHandler handler;
  };
  std::vector<UsingItemListener> updateUsingItemUI;
  UsingItemHandlerId nextUsingItemHandlerId = 1;
  InventoryEvents* m_events = nullptr;
};

}  // namespace zelloran
