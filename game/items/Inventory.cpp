// The inventory's slot keeping, selection renumbering and the combine and take-apart rules.
#include "game/items/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/Engine.h"
#include "game/core/TextDataManager.h"
#include "game/core/UIManager.h"
#include "game/items/ItemDataBase.h"

namespace zelloran {
namespace {
// The engine and frame in which the full notice was last shown; none yet.
struct FullNotice {
  // Only compared by address, never dereferenced. It keeps a notice given under one engine from
  // counting under another whose frame counter happens to stand at the same number.
  const engine::Engine* engine;
  uint64_t frame;
};
std::optional<FullNotice> g_fullSaid;
}  // namespace

Inventory& Inventory::instance() {
  static Inventory inventory;
  return inventory;
}

void Inventory::Init() {
  // The selection is left as it was, so its numbers can point at empty slots after this. That is
  // why the readers of the selection check IsFilled again before they touch an item.
  for (Slot& s : slots) s.Empty();
  // A name left in use from an earlier room must not count for this room's item of the
  // same name, which the player never picked.
  usingItem.Empty();
  g_fullSaid.reset();
}

void Inventory::Clear() {
  Init();
  updateUsingItemUI.clear();
  selectedSlots.clear();
}

void Inventory::ClearSlot(int index) {
  if (!InRange(index)) return;
  // Leaves a gap and does not touch the selection or the item in use; RemoveItem takes care of
  // those and calls Sort afterwards.
  slots[static_cast<size_t>(index)].Empty();
  // With a slot free again the notice no longer holds.
  g_fullSaid.reset();
}

// Closes the gaps and keeps the items in their order: each empty slot takes the next filled one
// behind it. With slots 0, 2 and 3 filled, item 2 moves to slot 1 and then item 3 to slot 2.
void Inventory::Sort() {
  for (int i = 0; i < MAX_SLOT_COUNT; ++i) {
    if (!slot(i).CheckEmpty()) continue;
    int j = i + 1;
    while (j < MAX_SLOT_COUNT && slot(j).CheckEmpty()) ++j;
    if (j == MAX_SLOT_COUNT) continue;
    // The selection follows the moved item. No number is changed twice, because every later j is
    // greater than this i.
    std::replace(selectedSlots.begin(), selectedSlots.end(), j, i);
    slots[static_cast<size_t>(i)] = slots[static_cast<size_t>(j)];
    slots[static_cast<size_t>(j)].Empty();
  }
}

bool Inventory::CheckEmptySlot(int slotNum) const {
  return InRange(slotNum) && slot(slotNum).CheckEmpty();
}

bool Inventory::CheckExistEmptySlot() const { return GetEmptySlotCount() > 0; }

int Inventory::GetEmptySlotCount() const {
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.CheckEmpty(); }));
}

bool Inventory::ExistItem(const std::string& itemName) const {
  return GetIndexByName(itemName) >= 0;
}

int Inventory::GetItemId(int slotNum) const {
  return IsFilled(slotNum) ? slot(slotNum).item.id : 0;
}

int Inventory::GetIndexByName(const std::string& itemName) const {
  for (int i = 0; i < MAX_SLOT_COUNT; ++i)
    if (!slot(i).CheckEmpty() && slot(i).item.name == itemName) return i;
  return -1;
}

std::string Inventory::GetItemName(int slotNum) const {
  return IsFilled(slotNum) ? slot(slotNum).item.name : std::string{};
}

void Inventory::AddItem(const std::string& itemName, bool b_showEffect) {
  const ItemDataBase* catalogue = ItemDataBase::instance();
  // GetItem gives an empty record for an unknown name, and storing that would fill a slot with an
  // item of type None.
  if (!catalogue || !catalogue->ExistItem(itemName)) return;
  AddItem(catalogue->GetItem(itemName), b_showEffect);
}

void Inventory::AddItem(const Item& item, bool b_showEffect) {
  const auto free =
      std::find_if(slots.begin(), slots.end(), [](const Slot& s) { return s.CheckEmpty(); });
  // A full inventory stores nothing, so nothing is shown as acquired either; the player is
  // told why instead.
  if (free == slots.end()) {
    SayFull();
    return;
  }
  free->b_existItem = true;
  free->item = item;
  g_fullSaid.reset();
  // Reported once the slot is filled, so a listener already finds the item held, and before the
  // effect check, so additions without a popup are reported too.
  if (m_events) m_events->OnItemAcquired(item.name);
  if (!b_showEffect) return;
  const ItemDataBase* catalogue = ItemDataBase::instance();
  UIManager* ui = UIManager::instance();
  if (catalogue && ui) ui->RegistAcquireItemBuffer(catalogue->GetItemSprite(item.id));
}

void Inventory::SayFull() {
  UIManager* ui = UIManager::instance();
  // Without a UI nothing is shown and no notice is recorded.
  if (!ui) return;
  ui->ShowSystemMessage(
      TextDataManager::instance().GetFrontEndMessage("InventoryFull").GetMessage());
  g_fullSaid = FullNotice{&engine::Engine::current(), engine::Time::frameCount()};
}

bool Inventory::SaidFullThisFrame() {
  if (!g_fullSaid || !UIManager::instance()) return false;
  return g_fullSaid->engine == &engine::Engine::current() &&
         g_fullSaid->frame == engine::Time::frameCount();
}

void Inventory::RemoveItem(const std::string& itemName) {
  const int index = GetIndexByName(itemName);
  // Nothing was taken out, so no step was done that a hint could stand for.
  if (index < 0) return;
  // The report to m_events belongs to this overload alone. Combining and taking apart remove by
  // slot number, so they report the items they add but not the ones they use up.
  RemoveItem(index);
  if (m_events) m_events->OnItemRemoved(itemName);
}

void Inventory::RemoveItem(int slotNum) {
  if (!InRange(slotNum)) return;
  // Must run before ClearSlot wipes the name. The match is by name, not by slot, and usingItem is
  // emptied before the subscribers are told because they read it to see whether anything is in
  // use.
  if (!usingItem.IsEmpty() && usingItem.name == slot(slotNum).item.name) {
    usingItem.Empty();
    NotifyUsingItemEmptied();
  }
  // Unselected before Sort, or the number would pass to the neighbour: with slot 2 removed while
  // selected, the item of slot 3 moves into 2 and would count as selected.
  UnselectItem(slotNum);
  ClearSlot(slotNum);
  Sort();
}

bool Inventory::CheckAlreadySelectedItem(int slotNum) const {
  return std::find(selectedSlots.begin(), selectedSlots.end(), slotNum) != selectedSlots.end();
}

void Inventory::UnselectItem(int slotNum) {
  const auto it = std::find(selectedSlots.begin(), selectedSlots.end(), slotNum);
  if (it != selectedSlots.end()) selectedSlots.erase(it);
}

void Inventory::SelectItem(int slotNum) {
  // Keeps every selected number a filled slot, which the combine and take-apart steps rely on.
  if (IsFilled(slotNum)) selectedSlots.push_back(slotNum);
}

void Inventory::UseItem() {
  if (selectedSlots.empty() || !IsFilled(selectedSlots.front())) return;
  // A copy; the item itself stays in its slot until RemoveItem takes it out.
  usingItem = slot(selectedSlots.front()).item;
}

bool Inventory::IsUsingItem(const std::string& itemName) const {
  // The item must still be held as well, because ClearSlot can empty its slot without touching
  // usingItem.
  return ExistItem(itemName) && !usingItem.IsEmpty() && usingItem.name == itemName;
}

const CombinationData* Inventory::FindSelectedRecipe() const {
  if (selectedSlots.size() < 2) return nullptr;
  // The order of selection matters: only the item picked first is searched for recipes. If A lists
  // a recipe needing B but B lists none, picking B and then A finds nothing.
  const int first = selectedSlots[0], second = selectedSlots[1];
  if (!IsFilled(first) || !IsFilled(second)) return nullptr;
  const std::string& partner = slot(second).item.name;
  for (const CombinationData& recipe : slot(first).item.combinationDatas)
    if (recipe.needItem == partner) return &recipe;
  return nullptr;
}

bool Inventory::CheckPossibleCombination() const {
  if (selectedSlots.size() != 2) return false;
  for (int s : selectedSlots)
    if (!IsFilled(s) || slot(s).item.type != ItemType::Combination) return false;
  return FindSelectedRecipe() != nullptr;
}

void Inventory::CombineItem() {
  const CombinationData* recipe = FindSelectedRecipe();
  if (!recipe) return;
  // Copied because recipe points into a slot that the removal empties. The loop reads the front
  // anew each time since Sort renumbers the rest: with 2 and 5 selected, removing 2 turns 5 into
  // 4.
  const std::vector<std::string> results = recipe->resultItems;
  while (!selectedSlots.empty()) RemoveItem(selectedSlots.front());
  AllUnselectItem();
  for (const std::string& name : results) AddItem(name, true);
}

bool Inventory::CheckPossibleDismantle() const {
  if (selectedSlots.size() != 1 || !IsFilled(selectedSlots.front())) return false;
  const Item& item = slot(selectedSlots.front()).item;
  // The slot the item itself will free is not counted, so three parts need three slots that are
  // already empty.
  return item.type == ItemType::Dismantle &&
         GetEmptySlotCount() >= static_cast<int>(item.dismantleData.datas.size());
}

void Inventory::DismantleItem() {
  if (selectedSlots.empty() || !IsFilled(selectedSlots.front())) return;
  // Copied before the removal wipes the record. The type is not checked here, so ask
  // CheckPossibleDismantle first; an item without parts would be removed with nothing given back.
  const std::vector<std::string> parts = slot(selectedSlots.front()).item.dismantleData.datas;
  RemoveItem(selectedSlots.front());
  AllUnselectItem();
  for (const std::string& name : parts) AddItem(name, true);
}

Item Inventory::GetObservableItem() const {
  if (selectedSlots.empty() || !IsFilled(selectedSlots.front())) return Item{};
  return slot(selectedSlots.front()).item;
}

Inventory::UsingItemHandlerId Inventory::AddUpdateUsingItemUI(UsingItemHandler handler) {
  // Ids start at 1, which leaves 0 for "not subscribed", and Clear does not restart them, so a
  // late removal with an old id cannot hit a newer subscriber.
  const UsingItemHandlerId id = nextUsingItemHandlerId++;
  updateUsingItemUI.push_back({id, std::move(handler)});
  return id;
}

void Inventory::RemoveUpdateUsingItemUI(UsingItemHandlerId id) {
  std::erase_if(updateUsingItemUI, [id](const UsingItemListener& l) { return l.id == id; });
}

void Inventory::NotifyUsingItemEmptied() {
  // A subscriber may add or remove subscribers while being told.
  const std::vector<UsingItemListener> listeners = updateUsingItemUI;
  // Because the copy is walked, a subscriber removed during the round is still called once, and
  // one added during it waits for the next.
  for (const UsingItemListener& l : listeners)
    if (l.handler) l.handler();
}

}  // namespace zelloran
