// The inventory screen's slots, selection, actions and their effects.
#include "game/items/UI_Inventory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "game/core/UserData.h"
#include "game/items/ItemDataBase.h"
#include "game/screens/AudioManager.h"

namespace zelloran {

namespace {

void SetImageShown(engine::Image* image, bool b_shown) {
  if (image) image->gameObject()->SetActive(b_shown);
}

void SetObjectShown(engine::GameObject* obj, bool b_shown) {
  if (obj) obj->SetActive(b_shown);
}

// Null when the parent, the child or its image is missing; the users of these pictures test for
// it, so a scene may leave panels out.
engine::Image* FirstChildImage(engine::GameObject* obj, size_t index = 0) {
  engine::GameObject* c = obj ? obj->child(index) : nullptr;
  return c ? c->GetComponent<engine::Image>() : nullptr;
}

bool UsesFixedNoteSize(Language language) {
  return language == Language::Japanese || language == Language::Chinese_Simplified ||
         language == Language::Chinese_Traditional;
}

}  // namespace

UI_Inventory::UI_Inventory() {
  RegisterIntMessage("ClickSlotButton", [this](int slot) { ClickSlotButton(slot); });
  RegisterMessage("ClickUseButton", [this] { ClickUseButton(); });
  RegisterMessage("ClickCombinationButton", [this] { ClickCombinationButton(); });
  RegisterMessage("ClickDismantleButton", [this] { ClickDismantleButton(); });
  RegisterMessage("ClickObserveButton", [this] { ClickObserveButton(); });
  RegisterMessage("ClickCancelEffect", [this] { ClickCancelEffect(); });
}

void UI_Inventory::Awake() {
  UI::Awake();
  // Kept parallel to slot_images, with null for a missing picture, so that the index stays the
  // slot number.
  slotItem_images.clear();
  for (engine::Image* frame : slot_images)
    slotItem_images.push_back(frame ? FirstChildImage(frame->gameObject()) : nullptr);
  combineItem_images = {FirstChildImage(combination_panel, 0),
                        FirstChildImage(combination_panel, 1)};
  dismantelItem_image = FirstChildImage(dismantle_panel);
  observeItem_image = FirstChildImage(observe_panel);
  if (observeNoteText_obj) {
    // The height set in the scene is read here, once, as the upper limit for notes. FitNoteToText
    // overwrites the same field, so reading it later would take the height of the last note for
    // the limit.
    engine::GameObject* c = observeNoteText_obj->child(0);
    observeNoteText_text = c ? c->GetComponent<engine::Text>() : nullptr;
    if (auto* rt = observeNoteText_obj->GetComponent<engine::RectTransform>())
      m_noteMaxHeight = rt->sizeDelta.y;
  }
  // The handler holds this object's address, so OnDestroy has to take it back. If Inventory::Clear
  // has dropped it by then, the id matches nothing and the removal does no harm.
  m_usingItemHandlerId =
      Inventory::instance().AddUpdateUsingItemUI([this] { UpdateUsingItemInfo(); });
}

void UI_Inventory::OnDestroy() {
  if (m_usingItemHandlerId) Inventory::instance().RemoveUpdateUsingItemUI(m_usingItemHandlerId);
  m_usingItemHandlerId = 0;
}

void UI_Inventory::OnEnable() {
  UI::OnEnable();
  UpdateInfo();
}

void UI_Inventory::OnDisable() {
  UI::OnDisable();
  // The engine has stopped a running effect; its pictures go back where it found them.
  if (b_showEffect) {
    // The second bound covers a running dismantle effect, which records no positions. A combine
    // stopped here never reached CombineItem, so both items are still held.
    for (size_t i = 0; i < combineItem_images.size() && i < m_combineStartPositions.size(); ++i)
      if (combineItem_images[i])
        combineItem_images[i]->gameObject()->localPosition = m_combineStartPositions[i];
    b_showEffect = false;
  }
  m_combineStartPositions.clear();
  SetObjectShown(combination_panel, false);
  SetObjectShown(dismantle_panel, false);
  HideObserveView();
}

void UI_Inventory::Close() {
  // During an effect the first call only cuts the animation short and the screen stays open; the
  // next call closes it.
  if (b_showEffect) {
    b_showEffect = false;
    return;
  }
  UI::Close();
}

void UI_Inventory::ActiveUseButton(bool b_active) {
  if (use_button) use_button->interactable = b_active;
}

void UI_Inventory::ActiveCombinationButton(bool b_active) {
  if (combination_button) combination_button->interactable = b_active;
}

void UI_Inventory::ActiveDismantleButton(bool b_active) {
  if (dismantle_button) dismantle_button->interactable = b_active;
}

void UI_Inventory::ActiveObserveButton(bool b_active) {
  if (observe_button) observe_button->interactable = b_active;
}

void UI_Inventory::ClearInfo() {
  // Every refresh through UpdateInfo therefore drops the selection, so whatever still needs the
  // selection must run before it.
  Inventory::instance().AllUnselectItem();
  for (int i = 0; i < Inventory::MAX_SLOT_COUNT; ++i) {
    SetSlotFrame(i, false);
    engine::Image* item =
        i < static_cast<int>(slotItem_images.size()) ? slotItem_images[i] : nullptr;
    if (item) {
      item->sprite = nullptr;
      item->gameObject()->SetActive(false);
    }
  }
  ActiveUseButton(false);
  ActiveCombinationButton(false);
  ActiveDismantleButton(false);
  ActiveObserveButton(false);
}

void UI_Inventory::UpdateInfo() {
  ClearInfo();
  UpdateUsingItemInfo();
  const Inventory& inv = Inventory::instance();
  for (int i = 0; i < Inventory::MAX_SLOT_COUNT; ++i) {
    if (inv.CheckEmptySlot(i) || i >= static_cast<int>(slotItem_images.size())) continue;
    if (engine::Image* item = slotItem_images[i]) {
      item->sprite = ItemSprite(inv.GetItemId(i));
      item->gameObject()->SetActive(true);
    }
  }
}

void UI_Inventory::UpdateUsingItemInfo() {
  // Handles only the return to the default picture; the picture of an item in use is set by
  // ClickUseButton.
  if (Inventory::instance().GetCurrentUsingItem().IsEmpty() && inventoryButton_image)
    inventoryButton_image->sprite = defaultInventory_sprite;
}

void UI_Inventory::ClickSlotButton(int slotIndex) {
  Inventory& inv = Inventory::instance();
  // Needed besides the next check, because CheckEmptySlot answers false for a number out of range
  // and would let it through.
  if (slotIndex < 0 || slotIndex >= Inventory::MAX_SLOT_COUNT) return;
  if (inv.CheckEmptySlot(slotIndex)) return;
  if (inv.CheckAlreadySelectedItem(slotIndex)) {
    inv.UnselectItem(slotIndex);
    SetSlotFrame(slotIndex, false);
  } else {
    inv.SelectItem(slotIndex);
    SetSlotFrame(slotIndex, true);
  }
  const int count = inv.GetSelectedItemCount();
  // A third pick is not kept in place of an older one: the refresh unselects all three and
  // switches the action buttons off.
  if (count > Inventory::MAX_SELECTABLE_SLOT_COUNT) {
    UpdateInfo();
    return;
  }
  // Only the number of picks counts here, not the item types. An unsuitable pick is found when the
  // button is pressed, and then the selection is dropped. With nothing selected all four are off.
  ActiveUseButton(count == 1);
  ActiveDismantleButton(count == 1);
  ActiveObserveButton(count == 1);
  ActiveCombinationButton(count == 2);
}

void UI_Inventory::ClickUseButton() {
  Inventory& inv = Inventory::instance();
  inv.UseItem();
  if (inventoryButton_image)
    inventoryButton_image->sprite = ItemSprite(inv.GetCurrentUsingItem().id);
  gameObject()->SetActive(false);
  PlayEffectSound();
}

void UI_Inventory::ClickCombinationButton() {
  // A second effect started during the first would record half-moved pictures as the start
  // positions.
  if (b_showEffect) return;
  if (Inventory::instance().CheckPossibleCombination()) {
    StartCoroutine(CombinationEffect());
    PlaySound(combineItem_audioClip);
  } else {
    UpdateInfo();
  }
  PlayEffectSound();
}

void UI_Inventory::ClickDismantleButton() {
  if (b_showEffect) return;
  if (Inventory::instance().CheckPossibleDismantle()) {
    StartCoroutine(DismantleEffect());
    PlaySound(dismantleItem_audioClip);
  } else {
    UpdateInfo();
  }
  PlayEffectSound();
}

// Skips the animation but not the action: the loop in the running effect ends and the items are
// still combined or taken apart.
void UI_Inventory::ClickCancelEffect() { b_showEffect = false; }

engine::Routine UI_Inventory::CombinationEffect() {
  SetObjectShown(combination_panel, true);
  b_showEffect = true;
  const float duration = kEffectDuration;
  float elapsedTime = 0;
  // One entry for each picture, a zero vector for a missing one, so that both lists share their
  // index. OnDisable uses these positions when the effect is stopped halfway.
  m_combineStartPositions.clear();
  for (engine::Image* image : combineItem_images)
    m_combineStartPositions.push_back(image ? image->gameObject()->localPosition
                                            : engine::Vector3{});
  const engine::Color from = engine::Color::white();
  const engine::Color to{1, 1, 1, 0};

  const Inventory& inv = Inventory::instance();
  // Pictures are handed out in slot order, not in the order of selection: with slot 5 picked
  // before slot 2, the first picture shows slot 2.
  size_t picture = 0;
  for (int i = 0; i < Inventory::MAX_SLOT_COUNT && picture < combineItem_images.size(); ++i) {
    if (inv.CheckEmptySlot(i) || !inv.CheckAlreadySelectedItem(i)) continue;
    if (engine::Image* image = combineItem_images[picture])
      image->sprite = ItemSprite(inv.GetItemId(i));
    ++picture;
  }

  while (b_showEffect && elapsedTime < duration) {
    elapsedTime += engine::Time::deltaTime();
    // The share of the time that has passed: both pictures move from their start to the parent's
    // origin, where they meet, while they fade out.
    const float t = elapsedTime / duration;
    for (size_t i = 0; i < combineItem_images.size(); ++i) {
      engine::Image* image = combineItem_images[i];
      if (!image) continue;
      image->gameObject()->localPosition =
          engine::Vector3::Lerp(m_combineStartPositions[i], engine::Vector3{}, t);
      image->color = engine::Color::Lerp(from, to, t);
    }
    co_await engine::NextFrame{};
  }

  // Reached both when the time is up and when the flag was lowered early. It must come before
  // UpdateInfo, which clears the selection that CombineItem works on.
  Inventory::instance().CombineItem();
  UpdateInfo();
  for (size_t i = 0; i < combineItem_images.size(); ++i)
    if (combineItem_images[i])
      combineItem_images[i]->gameObject()->localPosition = m_combineStartPositions[i];
  // The pictures are back in place, so OnDisable has nothing left to restore.
  m_combineStartPositions.clear();
  b_showEffect = false;
  SetObjectShown(combination_panel, false);
}

engine::Routine UI_Inventory::DismantleEffect() {
  SetObjectShown(dismantle_panel, true);
  b_showEffect = true;
  const float duration = kEffectDuration;
  float elapsedTime = 0;
  const engine::Color from = engine::Color::white();
  const engine::Color to{1, 1, 1, 0};
  if (dismantelItem_image) {
    // One picture is enough, since the button is active for a single selected item; an empty
    // selection shows none.
    const std::vector<int>& selected = Inventory::instance().GetSelectedSlots();
    dismantelItem_image->sprite =
        selected.empty() ? nullptr : ItemSprite(Inventory::instance().GetItemId(selected[0]));
  }

  while (b_showEffect && elapsedTime < duration) {
    elapsedTime += engine::Time::deltaTime();
    if (dismantelItem_image)
      dismantelItem_image->color = engine::Color::Lerp(from, to, elapsedTime / duration);
    co_await engine::NextFrame{};
  }

  // As with combining, this runs after a full or a shortened animation and needs the selection
  // that UpdateInfo then clears.
  Inventory::instance().DismantleItem();
  UpdateInfo();
  b_showEffect = false;
  SetObjectShown(dismantle_panel, false);
}

void UI_Inventory::ClickObserveButton() {
  // The same button opens and closes the view. Closing refreshes the screen, so the observed item
  // is no longer selected.
  if (observe_panel && observe_panel->activeSelf()) {
    HideObserveView();
    UpdateInfo();
    return;
  }
  SetObjectShown(observe_panel, true);
  PlaySound(view_audioClip);
  ShowObservedItem();
  // The observe button stays active because it is also the way back out of the view.
  ActiveUseButton(false);
  ActiveCombinationButton(false);
  ActiveDismantleButton(false);
}

void UI_Inventory::ShowObservedItem() {
  const Item item = Inventory::instance().GetObservableItem();
  switch (item.type) {
    case ItemType::Note_txt: {
      SetObjectShown(observeNoteText_obj, true);
      if (!observeNoteText_text) return;
      observeNoteText_text->text(item.noteData.GetData());
      // The font size is set only while switching best fit off, so a text that already has it off
      // keeps its size. For the other languages best fit is switched back on, as the language may
      // have changed since the last note.
      if (UsesFixedNoteSize(UserData::language())) {
        if (observeNoteText_text->bestFit()) {
          observeNoteText_text->bestFit(false);
          observeNoteText_text->fontSize(kFixedNoteFontSize);
        }
      } else if (!observeNoteText_text->bestFit()) {
        observeNoteText_text->bestFit(true);
      }
      // Comes last because it measures the text with the size mode chosen above.
      FitNoteToText();
      return;
    }
    case ItemType::Note_img: {
      // Note pictures are objects of their own, placed by item number: item 3 shows the object at
      // index 2. A number without an object shows nothing.
      const int index = item.id - 1;
      if (index >= 0 && index < static_cast<int>(observeNoteImage_objs.size()))
        SetObjectShown(observeNoteImage_objs[index], true);
      return;
    }
    // Also takes the empty record of a missing selection: its id 0 has no picture, so the image
    // gets a null sprite.
    default:
      if (observeItem_image) {
        observeItem_image->sprite = ItemSprite(item.id);
        observeItem_image->gameObject()->SetActive(true);
      }
      return;
  }
}

void UI_Inventory::FitNoteToText() {
  // The caller has checked the text, which was found through this holder, so the holder exists.
  auto* holder = observeNoteText_obj->GetComponent<engine::RectTransform>();
  auto* box = observeNoteText_text->gameObject()->GetComponent<engine::RectTransform>();
  if (!holder || !box || m_noteMaxHeight <= 0) return;
  // The text stretches over the holder: its width is the holder's less its margins, and
  // its height the holder's less its own (negative) height offset.
  const float width =
      holder->sizeDelta.x * (box->anchorMax.x - box->anchorMin.x) + box->sizeDelta.x;
  // With a holder 400 wide, anchors from 0 to 1 and offsets of -40 and -30, lines break at 360 and
  // 30 is added to the height of the text block.
  const float margin = -box->sizeDelta.y;
  engine::Text& text = *observeNoteText_text;
  // With best fit on, the text is measured at its largest size, so the holder grows to suit that
  // size as far as the limit allows.
  const engine::TextStyle style{
      static_cast<float>(text.bestFit() ? text.maxSize() : text.fontSize()), text.face(),
      text.wrap(), text.lineSpacing()};
  engine::FontMetrics& fonts = engine::RenderSystem::fonts();
  std::vector<engine::TextLine> lines;
  engine::BreakLines(text.text(), style, width, fonts, lines);
  // Rounded up, so that the block is never a fraction of a unit short of its last line.
  const float needed = std::ceil(engine::BlockHeight(lines.size(), style, fonts)) + margin;
  // The lower bound is capped as well, because std::clamp needs its bounds in order and the
  // scene's height may be less than kNoteMinHeight.
  holder->sizeDelta.y =
      std::clamp(needed, std::min(kNoteMinHeight, m_noteMaxHeight), m_noteMaxHeight);
}

void UI_Inventory::HideObserveView() {
  // ShowObservedItem only switches things on, so every kind of content is hidden here; otherwise
  // an earlier note would still be there when the next item is observed.
  SetObjectShown(observe_panel, false);
  SetImageShown(observeItem_image, false);
  SetObjectShown(observeNoteText_obj, false);
  for (engine::GameObject* note : observeNoteImage_objs) SetObjectShown(note, false);
}

void UI_Inventory::SetSlotFrame(int slotIndex, bool b_selected) {
  // A scene with fewer frames than slots is allowed. Negative numbers are not caught here; callers
  // pass only numbers from 0 up.
  if (slotIndex >= static_cast<int>(slot_images.size())) return;
  if (engine::Image* frame = slot_images[slotIndex])
    frame->sprite = b_selected ? selectedSlot_sprite : defaultSlot_sprite;
}

void UI_Inventory::PlaySound(const engine::AudioClip* clip) const {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(clip);
}

const engine::Sprite* UI_Inventory::ItemSprite(int id) const {
  const ItemDataBase* catalogue = ItemDataBase::instance();
  return catalogue ? catalogue->GetItemSprite(id) : nullptr;
}

}  // namespace zelloran
