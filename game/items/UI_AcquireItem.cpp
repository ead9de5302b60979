// The item-acquired popup's queue of pictures, its timer and the items' names.
#include "game/items/UI_AcquireItem.h"

#include "game/core/XmlManager.h"
#include "game/items/ItemDataBase.h"
#include "game/room/UI_View_Managaer.h"

namespace zelloran {

void UI_AcquireItem::Awake() {
  UI::Awake();
  engine::GameObject* body = gameObject()->child(0);
  item_image = nullptr;
  itemName_text = nullptr;
  if (!body) return;
  engine::GameObject* picture = body->childCount() > 0 ? body->child(0) : body;
  item_image = picture->GetComponent<engine::Image>();
  for (size_t i = 0; i < body->childCount() && !itemName_text; ++i)
    itemName_text = body->child(i)->GetComponent<engine::Text>();
}

std::string UI_AcquireItem::ItemNameForSprite(const engine::Sprite* itemSprite) {
  const ItemDataBase* catalogue = ItemDataBase::instance();
  if (!catalogue || !itemSprite) return {};
  // The queue holds pictures only (the inventory hands over nothing else), so the item is
  // found again by its picture in the room's table.
  const XmlManager& store = XmlManager::instance();
  for (int index = 0, count = store.GetItemDataCount(); index < count; ++index) {
    const std::string name = store.LoadItemDataByIndex(index, "Name");
    if (catalogue->ExistItem(name) && catalogue->GetItemSprite(name) == itemSprite)
      return store.LoadTextDataByName("ItemName", name).GetMessage();
  }
  return {};
}

// Show starts the pop-in and its sound itself, once per picture.
void UI_AcquireItem::OnEnable() { UI_View_Managaer::AddShowingUI(this); }

void UI_AcquireItem::OnDisable() {
  UI::OnDisable();
  if (item_image) item_image->sprite = nullptr;
  if (itemName_text) itemName_text->text({});
  itemSprite_buffer.clear();
  // Hidden from outside while a picture was on show: the next item must still pop up, and a
  // timer left running would close a popup that is no longer there.
  b_showingItemSprite = false;
  CancelInvoke(m_closeInvokeId);
  m_closeInvokeId = 0;
}

void UI_AcquireItem::RegistItemSprite(const engine::Sprite* itemSprite) {
  itemSprite_buffer.push_back(itemSprite);
  if (!b_showingItemSprite) Show();
}

void UI_AcquireItem::Show() {
  if (itemSprite_buffer.empty()) return;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  b_showingItemSprite = true;
  if (item_image) item_image->sprite = itemSprite_buffer.front();
  if (itemName_text) itemName_text->text(ItemNameForSprite(itemSprite_buffer.front()));
  PlayEnableSound();
  StartCoroutine(EnableEffect());
  m_closeInvokeId = Invoke([this] { Close(); }, kShowDuration);
}

void UI_AcquireItem::Close() {
  // Asked during the pop-in (the back key right after a pickup), nothing happens and the
  // timer still closes the picture when it is due.
  if (!CanPossibleClose()) return;
  CancelInvoke(m_closeInvokeId);
  m_closeInvokeId = 0;
  b_showingItemSprite = false;
  if (!itemSprite_buffer.empty()) itemSprite_buffer.pop_front();
  if (itemSprite_buffer.empty())
    gameObject()->SetActive(false);
  else
    Show();
}

}  // namespace zelloran
