// The inventory screen: the 18 slots of the inventory, the selection of up to two of
// them, and the four actions on the selection (use, combine, take apart, observe). The
// combine and take-apart actions play a short effect before they are carried out; the
// observe view shows an item's picture, a text note or a picture note.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/room/UI.h"

namespace zelloran {

class UI_Inventory : public UI {
 public:
  ENGINE_COMPONENT(UI_Inventory)

  // The slot handler answers "ClickSlotButton" with the slot number as its argument; the
  // other handlers answer the messages of their own names.
  UI_Inventory();

  bool b_showEffect = false;
  // On the room's button bar, outside the panel.
  engine::Image* inventoryButton_image = nullptr;
  const engine::Sprite* defaultInventory_sprite = nullptr;
  std::vector<engine::Image*> slot_images;
  // The first child of each slot frame, found when the panel is created.
  std::vector<engine::Image*> slotItem_images;
  const engine::Sprite* defaultSlot_sprite = nullptr;
  const engine::Sprite* selectedSlot_sprite = nullptr;
  engine::GameObject* combination_panel = nullptr;
  std::vector<engine::Image*> combineItem_images;
  engine::GameObject* dismantle_panel = nullptr;
  engine::Image* dismantelItem_image = nullptr;
  engine::GameObject* observe_panel = nullptr;
  engine::Image* observeItem_image = nullptr;
  engine::GameObject* observeNoteText_obj = nullptr;
  engine::Text* observeNoteText_text = nullptr;
  // Entry id - 1 is the picture of the picture note numbered id.
  std::vector<engine::GameObject*> observeNoteImage_objs;
  engine::Button* use_button = nullptr;
  engine::Button* combination_button = nullptr;
  engine::Button* dismantle_button = nullptr;
  engine::Button* observe_button = nullptr;
  const engine::AudioClip* view_audioClip = nullptr;
  const engine::AudioClip* combineItem_audioClip = nullptr;
  const engine::AudioClip* dismantleItem_audioClip = nullptr;

  void ClickSlotButton(int slotIndex);
  void ClickUseButton();
  void ClickCombinationButton();
  void ClickDismantleButton();
  void ClickObserveButton();
  void ClickCancelEffect();
  // While an effect runs this only cuts the effect short; the screen stays open.
  void Close() override;

  void ActiveUseButton(bool b_active);
  void ActiveCombinationButton(bool b_active);
  void ActiveDismantleButton(bool b_active);
  void ActiveObserveButton(bool b_active);

  void ClearInfo();
  void UpdateInfo();
  void UpdateUsingItemInfo();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static constexpr float kEffectDuration = 0.8f;
  // Text notes in Japanese and Chinese keep one size instead of best-fit sizing.
  static constexpr int kFixedNoteFontSize = 36;
  // The note paper never shrinks below two short lines, so a one-line note still looks
  // like a sheet rather than a strip.
  static constexpr float kNoteMinHeight = 120;

  engine::Routine CombinationEffect();
  engine::Routine DismantleEffect();
  void ShowObservedItem();
  // Grows or shrinks the note's holder to the lines of its text at the text's own size,
  // between kNoteMinHeight and the height the holder was authored with. Beyond that the
  // text keeps the largest height and shrinks its size instead.
  void FitNoteToText();
  void HideObserveView();
  void SetSlotFrame(int slotIndex, bool b_selected);
  void PlaySound(const engine::AudioClip* clip) const;
  const engine::Sprite* ItemSprite(int id) const;

  Inventory::UsingItemHandlerId m_usingItemHandlerId = 0;
  float m_noteMaxHeight = 0;
  // The combine pictures' places while the combine effect moves them, so that hiding the
  // panel half-way puts them back.
  std::vector<engine::Vector3> m_combineStartPositions;
};

}  // namespace zelloran
