// A room's hint panel: a row of numbered hint buttons (greyed out, available or open), the
// pages of the chosen hint with page buttons and a swipe, the box that offers to buy one
// hint or all the rest, and the film count. The pages are the room's own page holders
// ("GameController/HintPages/HintN"); they show while the panel does.
//
// The chain, the page holders and the buttons must agree in number; when they do not, the
// panel says so once in the log and the room plays on without hints.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/EventHandlers.h"
#include "game/room/UI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zelloran {

class UI_AskPopup;

class UI_Hint : public UI {
 public:
  ENGINE_COMPONENT(UI_Hint)

  UI_Hint();

  int selectedHintNumber = 0;
  engine::Text* film_text = nullptr;
  engine::GameObject* openHint_panel = nullptr;
  engine::Text* openAllHintFilmCount_text = nullptr;
  // The page holders; taken from the room's "HintPages" when the scene sets none.
  std::vector<engine::GameObject*> hint_objs;
  engine::GameObject* hint_pages = nullptr;
  engine::GameObject* hint_prev_button_obj = nullptr;
  engine::GameObject* hint_next_button_obj = nullptr;
  std::vector<engine::Image*> hint_button_images;
  std::vector<engine::Image*> hint_number_images;
  const engine::Sprite* hint_inactive_sprite = nullptr;
  const engine::Sprite* hint_active_lock_sprite = nullptr;
  const engine::Sprite* hint_open_sprite = nullptr;
  const engine::Sprite* hint_selected_sprite = nullptr;
  std::vector<const engine::Sprite*> hint_number_inactive_sprites;
  std::vector<const engine::Sprite*> hint_number_active_sprites;
  engine::GameObject* shop_obj = nullptr;
  UI_AskPopup* askPopup = nullptr;
  // A line in the page area: what to do before a hint is chosen, or why none can be.
  engine::Text* guide_text = nullptr;

  // False when the room's chain, page holders and buttons disagree.
  bool usable() const { return m_usable; }

  void ClickHintButton(int num);
  void ClickPreviousButton();
  void ClickNextButton();
  void ClickOpenOneHintButton();
  void ClickOpenAllHintButton();
  void ClickAskOpenHintYesButton();
  void ClickAskOpenAllHintYesButton();
  void ClickAskGoToShopYesButton();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ClearData();
  void Show();
  void ChangeHintButtonSpriteForState(int n);
  void UpdateData();
  void UpdateFilm();
  void ShowGuide(const char* key);
  void CheckCounts();
  void ReportOpenedHint(int count);

  bool m_usable = true;
  int m_filmListener = 0;
};

// The page area's swipe: a drag to the right turns back a page, any other forward. One
// swipe turns one page, at its start.
class HintScrollRect : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  ENGINE_COMPONENT(HintScrollRect)

  bool b_dragging = false;
  UI_Hint* ui_hint = nullptr;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override {}
  void OnEndDrag(engine::PointerEventData& data) override { b_dragging = false; }
};

}  // namespace zelloran
