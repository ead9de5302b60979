// The hint panel's buttons, pages, purchases and swipe.
#include "game/progress/UI_Hint.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RoomServices.h"
#include "game/core/TextDataManager.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/progress/HintMangager.h"
#include "game/progress/QuestManager.h"
#include "game/room/UI_AskPopup.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

// Looked up in Awake only when the scene has not set hint_pages itself.
constexpr char kHintPagesPath[] = "GameController/HintPages";

// A null image or a null sprite leaves the picture as it was, so callers can pass the result of a
// failed lookup straight in.
void SetSprite(engine::Image* image, const engine::Sprite* sprite) {
  if (image && sprite) image->sprite = sprite;
}

void SetActive(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

bool IsShown(const engine::GameObject* o) { return o && o->activeSelf(); }

void PlayUIClickSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUIClickSound();
}

// Hint numbers count from 1 while the list counts from 0: n = 1 reads entry 0. Zero or a number
// past the end gives null, which SetSprite ignores.
const engine::Sprite* At(const std::vector<const engine::Sprite*>& list, int n) {
  return n >= 1 && n <= static_cast<int>(list.size()) ? list[static_cast<size_t>(n - 1)] : nullptr;
}

}  // namespace

UI_Hint::UI_Hint() {
  RegisterIntMessage("ClickHintButton", [this](int n) { ClickHintButton(n); });
  RegisterMessage("ClickPreviousButton", [this] { ClickPreviousButton(); });
  RegisterMessage("ClickNextButton", [this] { ClickNextButton(); });
  RegisterMessage("ClickOpenOneHintButton", [this] { ClickOpenOneHintButton(); });
  RegisterMessage("ClickOpenAllHintButton", [this] { ClickOpenAllHintButton(); });
}

void UI_Hint::Awake() {
  UI::Awake();
  if (!hint_pages)
    if (const engine::Scene* scene = gameObject()->scene())
      hint_pages = scene->Find(kHintPagesPath);
  // The holders are taken in child order, so hint n's pages are at hint_objs[n - 1]; the order of
  // the children in the scene decides which hint they belong to.
  if (hint_objs.empty() && hint_pages)
    for (const auto& holder : hint_pages->children()) hint_objs.push_back(holder.get());
  // A button without a number image still adds a null entry, which keeps this list's indices in
  // line with hint_button_images.
  hint_number_images.clear();
  for (engine::Image* button : hint_button_images) {
    engine::GameObject* number = button ? button->gameObject()->child(0) : nullptr;
    hint_number_images.push_back(number ? number->GetComponent<engine::Image>() : nullptr);
  }
  SetActive(openHint_panel, false);
  // A registration of its own, withdrawn when the room goes: other screens' film listeners
  // are left as they are.
  m_filmListener = UserData::AddFilmHandler([this] { UpdateFilm(); });
  for (engine::GameObject* holder : hint_objs) SetActive(holder, false);
}

// The registered handler captures this panel, so it has to be withdrawn before the panel is gone;
// otherwise a later film change would call into a destroyed object.
void UI_Hint::OnDestroy() { UserData::RemoveFilmHandler(m_filmListener); }

// The panel is usable only with exactly one page holder per hint and at least one button per hint:
// 5 hints with 5 holders and 6 buttons pass, 5 hints with 4 holders do not. Show and the page
// buttons index hint_objs by hint number without a range check and rely on this. With no hints at
// all the panel is unusable too, but nothing is refused.
void UI_Hint::CheckCounts() {
  HintMangager& hints = HintMangager::instance();
  const int chain = hints.hintCount();
  const int holders = static_cast<int>(hint_objs.size());
  const int buttons = static_cast<int>(hint_button_images.size());
  m_usable = chain > 0 && holders == chain && buttons >= chain;
  if (!m_usable && chain > 0)
    hints.Refuse(
        fmt::format("the save has {} hints, the room {} page holders and the panel {} "
                    "buttons",
                    chain, holders, buttons));
}

void UI_Hint::OnEnable() {
  UI::OnEnable();
  // Comes first because m_usable decides everything shown below.
  CheckCounts();
  SetActive(hint_pages, m_usable);
  // Buttons beyond the number of hints are hidden; an unusable panel hides them all.
  for (int n = 1; n <= static_cast<int>(hint_button_images.size()); ++n)
    if (engine::Image* button = hint_button_images[static_cast<size_t>(n - 1)])
      button->gameObject()->SetActive(m_usable && n <= HintMangager::instance().hintCount());
  UpdateFilm();
  if (!m_usable) {
    SetActive(openHint_panel, false);
    SetActive(hint_prev_button_obj, false);
    SetActive(hint_next_button_obj, false);
    ShowGuide("Hint_Unavailable");
    return;
  }
  UpdateData();
}

void UI_Hint::OnDisable() {
  UI::OnDisable();
  // The pages are a separate object reached through hint_pages, so they are hidden here explicitly
  // when the panel goes.
  SetActive(hint_pages, false);
}

// A null key hides the guide line; otherwise the key's front-end message is shown.
void UI_Hint::ShowGuide(const char* key) {
  if (!guide_text) return;
  guide_text->gameObject()->SetActive(key != nullptr);
  if (key) guide_text->text(TextDataManager::instance().GetFrontEndMessage(key).GetMessage());
}

void UI_Hint::UpdateFilm() {
  if (film_text) film_text->text(std::to_string(UserData::GetFilmCount()));
}

// Paints button n and its number for the hint's current state. The selected look is not known
// here: Show puts it on afterwards, so repainting the selected hint's button has to be followed by
// Show.
void UI_Hint::ChangeHintButtonSpriteForState(int n) {
  if (n < 1 || n > static_cast<int>(hint_button_images.size())) return;
  engine::Image* button = hint_button_images[static_cast<size_t>(n - 1)];
  engine::Image* number = n <= static_cast<int>(hint_number_images.size())
                              ? hint_number_images[static_cast<size_t>(n - 1)]
                              : nullptr;
  HintMangager& hints = HintMangager::instance();
  if (hints.IsHintInActive(n)) {
    SetSprite(button, hint_inactive_sprite);
    SetSprite(number, At(hint_number_inactive_sprites, n));
  } else if (hints.IsHintActiveLock(n)) {
    SetSprite(button, hint_active_lock_sprite);
    SetSprite(number, At(hint_number_active_sprites, n));
  } else if (hints.IsHintOpen(n)) {
    SetSprite(button, hint_open_sprite);
    SetSprite(number, At(hint_number_active_sprites, n));
  }
}

void UI_Hint::UpdateData() {
  for (int n = 1; n <= static_cast<int>(hint_button_images.size()); ++n)
    ChangeHintButtonSpriteForState(n);
  HintMangager& hints = HintMangager::instance();
  // The loop above has just painted the selected hint's button as merely open; going through Show
  // again restores the selected sprite and starts at the first page.
  if (selectedHintNumber != 0 && hints.IsHintOpen(selectedHintNumber)) {
    ClearData();
    Show();
  } else if (IsShown(openHint_panel)) {
    if (openAllHintFilmCount_text)
      openAllHintFilmCount_text->text(std::to_string(hints.GetFilmCountForHintAllOpen()));
  } else if (selectedHintNumber == 0) {
    ShowGuide("Hint_Pick");
  }
}

// Works on the hint still held in selectedHintNumber, turning its button from selected back to
// open. A caller that changes the selection must therefore call this first.
void UI_Hint::ClearData() {
  SetActive(hint_prev_button_obj, false);
  SetActive(hint_next_button_obj, false);
  for (engine::GameObject* holder : hint_objs) SetActive(holder, false);
  ShowGuide(nullptr);
  if (HintMangager::instance().IsHintOpen(selectedHintNumber) && selectedHintNumber >= 1 &&
      selectedHintNumber <= static_cast<int>(hint_button_images.size()))
    SetSprite(hint_button_images[static_cast<size_t>(selectedHintNumber - 1)], hint_open_sprite);
}

void UI_Hint::ClickHintButton(int num) {
  HintMangager& hints = HintMangager::instance();
  if (!m_usable || !hints.Get(num)) return;
  // Returning before ClearData leaves the current selection and its page untouched.
  if (hints.IsHintInActive(num)) return;
  ClearData();
  selectedHintNumber = num;
  if (hints.IsHintActiveLock(num)) {
    SetActive(openHint_panel, true);
    if (openAllHintFilmCount_text)
      openAllHintFilmCount_text->text(std::to_string(hints.GetFilmCountForHintAllOpen()));
  } else if (hints.IsHintOpen(num)) {
    Show();
  }
  PlayUIClickSound();
}

// Shows the selected hint from its first page: the purchase panel closes, only the holder's first
// child stays active, and the next button appears only when there is more than one page.
void UI_Hint::Show() {
  HintMangager& hints = HintMangager::instance();
  const Hint* hint = hints.Get(selectedHintNumber);
  if (!hint) return;
  SetActive(openHint_panel, false);
  hints.Show(selectedHintNumber);
  engine::GameObject* holder = hint_objs[static_cast<size_t>(selectedHintNumber - 1)];
  SetActive(holder, true);
  if (holder && holder->childCount() > 0) {
    for (size_t k = 0; k < holder->childCount(); ++k) holder->child(k)->SetActive(k == 0);
    SetActive(hint_prev_button_obj, false);
    SetActive(hint_next_button_obj, hint->maxPage > 1);
  }
  SetSprite(hint_button_images[static_cast<size_t>(selectedHintNumber - 1)], hint_selected_sprite);
}

// The page is tracked twice, by HintMangager's page position and by which child of the holder is
// active; both move one step together. With three pages, the first press shows page 2 with both
// arrows, the second shows page 3 and hides the next arrow.
void UI_Hint::ClickNextButton() {
  HintMangager& hints = HintMangager::instance();
  if (!hints.IsHintOpen(selectedHintNumber) || hints.IsLastPage(selectedHintNumber)) return;
  hints.ShowNextPage(selectedHintNumber);
  SetActive(hint_prev_button_obj, true);
  if (hints.IsLastPage(selectedHintNumber)) SetActive(hint_next_button_obj, false);
  engine::GameObject* holder = hint_objs[static_cast<size_t>(selectedHintNumber - 1)];
  // Written as k + 1 < childCount so that an empty holder does not wrap the unsigned count.
  for (size_t k = 0; holder && k + 1 < holder->childCount(); ++k)
    if (holder->child(k)->activeSelf()) {
      holder->child(k)->SetActive(false);
      holder->child(k + 1)->SetActive(true);
      // Without this the loop would find the child it has just activated and run on to the last
      // page.
      break;
    }
  PlayUIClickSound();
}

void UI_Hint::ClickPreviousButton() {
  HintMangager& hints = HintMangager::instance();
  if (!hints.IsHintOpen(selectedHintNumber) || hints.IsFirstPage(selectedHintNumber)) return;
  hints.ShowPrevPage(selectedHintNumber);
  SetActive(hint_next_button_obj, true);
  if (hints.IsFirstPage(selectedHintNumber)) SetActive(hint_prev_button_obj, false);
  engine::GameObject* holder = hint_objs[static_cast<size_t>(selectedHintNumber - 1)];
  // Starts at 1 because the first page has none before it.
  for (size_t k = 1; holder && k < holder->childCount(); ++k)
    if (holder->child(k)->activeSelf()) {
      holder->child(k)->SetActive(false);
      holder->child(k - 1)->SetActive(true);
      break;
    }
  PlayUIClickSound();
}

// Only asks; films are taken in the handler of the yes answer. Having exactly the price is enough
// to be offered the hint.
void UI_Hint::ClickOpenOneHintButton() {
  if (!askPopup) return;
  if (UserData::GetFilmCount() < HintMangager::kOneHintCost)
    askPopup->Show(
        AskPopupType::goToShop, [this] { ClickAskGoToShopYesButton(); }, nullptr);
  else
    askPopup->Show(
        AskPopupType::openHint, [this] { ClickAskOpenHintYesButton(); }, nullptr);
}

void UI_Hint::ClickOpenAllHintButton() {
  if (!askPopup) return;
  if (UserData::GetFilmCount() < HintMangager::instance().GetFilmCountForHintAllOpen())
    askPopup->Show(
        AskPopupType::goToShop, [this] { ClickAskGoToShopYesButton(); }, nullptr);
  else
    askPopup->Show(
        AskPopupType::openAllHint, [this] { ClickAskOpenAllHintYesButton(); }, nullptr);
}

void UI_Hint::ReportOpenedHint(int count) {
  RoomServices::instance().UnlockAchievementOpenHint(count);
}

void UI_Hint::ClickAskOpenHintYesButton() {
  HintMangager& hints = HintMangager::instance();
  // Asked twice (a double tap on the question), the hint is paid for once.
  if (!hints.IsHintActiveLock(selectedHintNumber)) return;
  int count = 0;
  {
    // The payment, the hint's new state and the opened count share one batch, whose scope ends
    // before the display and the reports.
    XmlManager::SaveBatch batch(XmlManager::instance());
    // A payment that fails leaves before any hint is opened or counted.
    if (!UserData::DecreaseFilmCount(HintMangager::kOneHintCost)) return;
    hints.OpenHint(selectedHintNumber);
    count = UserData::IncreaseOpenHintCount();
  }
  ChangeHintButtonSpriteForState(selectedHintNumber);
  // The following hint's button is repainted too, so that it shows the state that hint has after
  // this one was opened.
  if (selectedHintNumber < hints.hintCount())
    ChangeHintButtonSpriteForState(selectedHintNumber + 1);
  Show();
  ReportOpenedHint(count);
  QuestManager::instance().CheckQuestForShowHint(count);
}

void UI_Hint::ClickAskOpenAllHintYesButton() {
  HintMangager& hints = HintMangager::instance();
  // Read before the loop opens anything, so the price covers the hints that are closed now.
  const int cost = hints.GetFilmCountForHintAllOpen();
  bool anyClosed = false;
  for (const Hint& h : hints.hints) anyClosed = anyClosed || !h.IsState(HintState::open);
  // With every hint open already, a repeated yes stops here and pays nothing.
  if (!anyClosed) return;
  int count = 0;
  {
    XmlManager::SaveBatch batch(XmlManager::instance());
    if (!UserData::DecreaseFilmCount(cost)) return;
    for (int n = 1; n <= static_cast<int>(hint_objs.size()); ++n) {
      if (hints.IsHintOpen(n)) continue;
      hints.OpenHint(n);
      ChangeHintButtonSpriteForState(n);
      count = UserData::IncreaseOpenHintCount();
      // Each opened hint reports its own running count, while the quests get only the final one
      // below. Opening three hints from a count of 9 reports 10, 11 and 12 here, then 12 to the
      // quests, where it meets the threshold of 10 it passed.
      ReportOpenedHint(count);
    }
  }
  Show();
  QuestManager::instance().CheckQuestForShowHint(count);
}

void UI_Hint::ClickAskGoToShopYesButton() { SetActive(shop_obj, true); }

// Turns one page per drag, as b_dragging blocks further calls while it is set. The direction is
// the distance from the press point: pressed at x = 300, a drag at 340 goes back and one at 260
// goes on; no horizontal movement also counts as next. The click methods do the checks for the
// first and last page, so a swipe past either end changes nothing.
void HintScrollRect::OnBeginDrag(engine::PointerEventData& data) {
  if (b_dragging || !ui_hint) return;
  b_dragging = true;
  if (data.position.x - data.pressPosition.x > 0)
    ui_hint->ClickPreviousButton();
  else
    ui_hint->ClickNextButton();
}

}  // namespace zelloran
