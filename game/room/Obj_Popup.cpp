// The close-up objects: their language pictures and the room that needs a tool first.
#include "game/room/Obj_Popup.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/core/UserData.h"
#include "game/items/Inventory.h"
#include "game/room/ObjRules.h"

namespace zelloran {

// Keeps an object's sprite and its close-up picture in step with the language and the changed
// look, and opens the close-up on a touch. Awake finds the popup image and subscribes to language
// changes, then Start sets the first pictures. A ChangeSprite message or a language change runs
// the same selection again. A locked object spends one touch on its tool before a later touch
// opens the panel.
Obj_Popup::Obj_Popup() {
  RegisterMessage("ChangeSprite", [this] { ChangeSprite(); });
}

void Obj_Popup::Awake() {
  Obj::Awake();
  if (popup_panel)
    if (engine::GameObject* first = popup_panel->child(0))
      popup_image = first->GetComponent<engine::Image>();
  m_self = std::make_shared<Obj_Popup*>(this);
  if (GameController* controller = GameController::instance()) {
    // The handler holds only a weak pointer, so it does not keep the shared cell alive. It checks
    // both that the cell exists and that OnDestroy has not emptied it.
    std::weak_ptr<Obj_Popup*> self = m_self;
    controller->AddLanguageHandler([self] {
      if (auto alive = self.lock(); alive && *alive) (*alive)->ChangeSpriteForLanguage();
    });
  }
}

void Obj_Popup::Start() { ChangeSpriteForLanguage(); }

void Obj_Popup::OnDestroy() {
  if (m_self) *m_self = nullptr;
}

void Obj_Popup::ChangeSprite() {
  b_isChanged = true;
  ChangeSpriteForLanguage();
}

void Obj_Popup::ChangeSpriteForLanguage() {
  const bool korean = UserData::language() == Language::Korea;
  const engine::Sprite* own = b_isChanged ? (korean ? change_kor_sprite : change_eng_sprite)
                                          : (korean ? default_kor_sprite : default_eng_sprite);
  const engine::Sprite* popup =
      b_isChanged ? (korean ? popup_change_kor_Sprite : popup_change_eng_Sprite)
                  : (korean ? popup_default_kor_Sprite : popup_default_eng_Sprite);
  // The two pictures are set independently, so a missing one does not hold back the other.
  if (own && m_spriteRenderer) m_spriteRenderer->sprite = own;
  if (popup && popup_image) popup_image->sprite = popup;
}

bool Obj_Popup::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  const PopupToolRule* rule = FindPopupToolRule(GameController::curRoom(), objectName());
  // Without a row for this room and object, a touch cannot unlock it.
  if (!rule || !Inventory::instance().IsUsingItem(std::string(rule->tool))) return false;
  // From here on the first line of the check passes, so the tool is asked for only once. It is not
  // removed from the inventory here.
  m_conditionPhase = ConditionPhase::None;
  if (m_spriteRenderer) m_spriteRenderer->enabled(true);
  SetMessageType(MessageType::None);
  PlaySound(rule->clip);
  ReportFound();
  // The close-up opens on the next touch.
  return false;
}

void Obj_Popup::Find() {
  if (CheckCondition_find() && popup_panel) popup_panel->SetActive(true);
}

}  // namespace zelloran
