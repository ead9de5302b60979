// The stage-select screen's taps, film payments, effects chain and back key.
#include "game/screens/StageSelectSceneManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/progress/Tutorial.h"
#include "game/room/UI_AskPopup.h"
#include "game/room/UI_View_Managaer.h"
#include "game/screens/AudioManager.h"
#include "game/screens/Room.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/StageScrollRect.h"

namespace zelloran {
namespace {

// Runs the stage-select screen by turning button messages and keys into row moves, popups, panels
// and card actions. Awake connects the listeners and gives the cards their way back to this
// screen; Start numbers the cards, repairs their locks and fills in titles and films. Two flags
// hold taps back: m_state, and the row's own dragging flag. Opening a room leads from a tap on the
// centred card through the popup's answer to the payment and the card's effect. One coroutine
// polls the keys, another pulses the quest button while a reward waits.
constexpr float kQuestPulseHalfPeriod = 0.5f;
constexpr engine::Color kQuestPulseDim{1, 1, 1, 0.5f};

void PlayUIClickSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUIClickSound();
}

bool IsShown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

StageSelectSceneManager::StageSelectSceneManager() {
  RegisterIntMessage("ClickRoomButton", [this](int room) { ClickRoomButton(room); });
  RegisterMessage("ClickBuyFilmButton", [this] { ClickBuyFilmButton(); });
  RegisterMessage("ClickShopButton", [this] { ClickShopButton(); });
  RegisterMessage("ClickQuestButton", [this] { ClickQuestButton(); });
  RegisterMessage("ClickGoogleButton", [this] { ClickGoogleButton(); });
  RegisterMessage("ClickOptionButton", [this] { ClickOptionButton(); });
  RegisterMessage("ClickPreviousRoom", [this] { ClickPreviousRoom(); });
  RegisterMessage("ClickNextRoom", [this] { ClickNextRoom(); });
  RegisterMessage("ShowFirstCard", [this] { ShowFirstCard(); });
}

// The limit is the list's real size, not kRoomCount, so a short list gives null instead of a read
// past its end. Callers may pass numbers outside the row, as ClickRoomButton does when it looks
// for the card before room 1.
Room* StageSelectSceneManager::RoomCard(int roomNumber) const {
  if (roomNumber < 1 || roomNumber > static_cast<int>(rooms.size())) return nullptr;
  return rooms[static_cast<size_t>(roomNumber - 1)];
}

void StageSelectSceneManager::Awake() {
  // The list is static and outlives a screen, so it is emptied before this one adds its callback;
  // an entry from an earlier screen would hold a pointer to a component that is gone.
  languageHandler.clear();
  languageHandler.push_back([this] { SetTitle(); });
  // Each screen withdraws its own film listener when it goes, so none is left dangling.
  m_filmListener = UserData::AddFilmHandler([this] { UpdateFilm(); });
  for (Room* room : rooms)
    if (room) room->stageSelectSceneManager = this;
  SetRectForAd();
}

void StageSelectSceneManager::OnDestroy() {
  UserData::RemoveFilmHandler(m_filmListener);
  // The id is still 0 if the screen goes before Start ran, and then there is nothing to withdraw.
  if (m_questListener != 0) ScreenServices::instance().RemoveQuestListener(m_questListener);
  languageHandler.clear();
}

void StageSelectSceneManager::Start() {
  // Copied before the cards get their numbers, so the repair below works with the value the screen
  // opened with.
  const int pendingClear = needClearEffectRoom;
  for (int i = 0; i < static_cast<int>(rooms.size()); ++i)
    if (rooms[static_cast<size_t>(i)]) rooms[static_cast<size_t>(i)]->SetRoomNumber(i + 1);
  RepairUnlockedCards(pendingClear);
  SetTitle();
  UpdateFilm();
  UI_View_Managaer::Clear();
  ScreenServices& services = ScreenServices::instance();
  // The default service runs the quest check before it returns, so ExistClearAbleQuest can be
  // called here while m_questListener is still 0.
  m_questListener = services.InitQuests([this](bool b) { ExistClearAbleQuest(b); });
  if (Tutorial::IsNeed()) services.ShowStageSelectTutorial(tutoriall);
  StartCoroutine(BackButton());
}

void StageSelectSceneManager::RepairUnlockedCards(int clearEffectRoom) {
  // Starts at 2 because room 1 has no card before it. If room 4 is clear and card 5 still locked,
  // card 5 becomes _cost, unless clearEffectRoom is 4.
  for (int n = 2; n <= kRoomCount; ++n) {
    Room* card = RoomCard(n);
    Room* previous = RoomCard(n - 1);
    if (!card || !previous || card->state() != Room::State::_lock || !previous->IsClear()) continue;
    // The clear effect playing now unlocks this card itself, with its animation.
    if (n - 1 == clearEffectRoom) continue;
    if (card->lock_image) card->lock_image->gameObject()->SetActive(false);
    card->ChangeState(Room::State::_cost);
    card->SaveState(Room::State::_cost);
  }
}

void StageSelectSceneManager::SetRectForAd() {
  if (stages_scrollRect) stages_scrollRect->SetRectForAd();
}

// Includes the null test of the row, which lets the arrow handlers use stages_scrollRect without
// testing it again.
bool StageSelectSceneManager::CanClickButton() const {
  return m_state == State::None && stages_scrollRect && !stages_scrollRect->IsDragging();
}

void StageSelectSceneManager::ChangeStateToOnEffect(bool b_on) {
  m_state = b_on ? State::Effect : State::None;
}

void StageSelectSceneManager::ClickRoomButton(int roomNumber) {
  if (m_state != State::None || !stages_scrollRect || stages_scrollRect->IsDragging()) return;
  Room* card = RoomCard(roomNumber);
  if (!card) return;
  // A tap on a side card only brings it to the centre: with room 3 centred (point 2), tapping room
  // 4 starts a snap to point 3, and a second tap is needed to act on the card.
  if (roomNumber != stages_scrollRect->cur_scrollRectPoint + 1) {
    stages_scrollRect->StartDrag(roomNumber - 1);
    return;
  }
  switch (card->state()) {
    case Room::State::_new:
    case Room::State::_open:
    case Room::State::_clear:
      card->ClickButton();
      return;
    case Room::State::_lock:
    case Room::State::_cost:
      break;
  }
  // Both _lock and _cost arrive here, and the question depends on whether the room before is
  // clear, not on which of the two it is. Room 1 has no room before it, so no question is asked
  // for it.
  const Room* previous = RoomCard(roomNumber - 1);
  if (!previous || !previous->IsClear() || !askPopup) return;
  // The popup's callback takes no argument, so the room number waits here until the answer comes.
  selectedRoom = roomNumber;
  askPopup->Show(
      AskPopupType::openRoom, [this] { ClickAskOpenRoomYesButton(); }, nullptr);
}

void StageSelectSceneManager::ClickAskOpenRoomYesButton() {
  Room* card = RoomCard(selectedRoom);
  if (!card) return;
  // Asked twice (a double tap on the popup), the room is paid for only once.
  if (card->IsOpen() || m_state != State::None) return;
  // At a price of 2, a player with one film is sent to the shop question and nothing is taken; two
  // films are enough.
  if (UserData::GetFilmCount() < kOpenRoomCost) {
    if (askPopup)
      askPopup->Show(
          AskPopupType::goToShop, [this] { ClickAskGoToShopYesButton(); }, nullptr);
    return;
  }
  {
    // The films and the room they open reach the disk in one write: a quit during the
    // opening effect can lose neither.
    XmlManager::SaveBatch batch(XmlManager::instance());
    // A refused payment returns before the state is saved, so the room is not recorded as opened
    // without the films being taken.
    if (!UserData::DecreaseFilmCount(kOpenRoomCost)) return;
    card->SaveState(Room::State::_new);
  }
  // Started after the block above, so the save batch has ended before the effect begins. The
  // coroutine belongs to the card, not to this screen.
  card->StartCoroutine(card->OpenRoomEffect());
}

void StageSelectSceneManager::ShowPanel(engine::GameObject* panel, bool clickSound) {
  if (panel) panel->SetActive(true);
  if (clickSound) PlayUIClickSound();
}

void StageSelectSceneManager::ClickAskGoToShopYesButton() { ShowPanel(shop, false); }

void StageSelectSceneManager::ClickAskQuitYesButton() { engine::Platform::instance().quit(); }

void StageSelectSceneManager::ClickBuyFilmButton() { ShowPanel(shop, false); }

void StageSelectSceneManager::ClickShopButton() { ShowPanel(shop, true); }

void StageSelectSceneManager::ClickQuestButton() { ShowPanel(ui_quest, true); }

void StageSelectSceneManager::ClickGoogleButton() {
  // The panel stands in when the service reports that it has no list to show. The click sound
  // follows in both cases, so ShowPanel is told not to play it as well.
  if (!ScreenServices::instance().ShowAchievements()) ShowPanel(achievements_panel, false);
  PlayUIClickSound();
}

void StageSelectSceneManager::ClickOptionButton() { ShowPanel(option_panel, true); }

void StageSelectSceneManager::ShowFirstCard() {
  // Only a running snap blocks this jump; unlike the arrows it does not look at m_state.
  if (stages_scrollRect && !stages_scrollRect->IsDragging()) stages_scrollRect->ShowStageNumber(0);
}

void StageSelectSceneManager::ClickPreviousRoom() {
  // No test for the row's end is needed: from room 1 the target of -1 is clamped to 0 by StartDrag
  // and the row just bounces.
  if (CanClickButton()) stages_scrollRect->StartDrag(stages_scrollRect->cur_scrollRectPoint - 1);
}

void StageSelectSceneManager::ClickNextRoom() {
  if (CanClickButton()) stages_scrollRect->StartDrag(stages_scrollRect->cur_scrollRectPoint + 1);
}

void StageSelectSceneManager::UpdateFilm() {
  if (film_text) film_text->text(std::to_string(UserData::GetFilmCount()));
}

void StageSelectSceneManager::SetTitle() {
  for (Room* room : rooms)
    if (room) room->SetTitle();
}

void StageSelectSceneManager::ChangeTitleForLanguage() {
  // The loop runs over a copy, so a listener that changes the list while being called cannot
  // invalidate the iteration.
  const std::vector<LanguageHandler> listeners = languageHandler;
  for (const LanguageHandler& l : listeners)
    if (l) l();
}

void StageSelectSceneManager::ExistClearAbleQuest(bool b_existClearAble) {
  if (b_existClearAble) {
    // A repeated true during the pulse starts no second coroutine.
    if (!b_playingQuestEffect) StartCoroutine(QuestButtonEffect());
  } else {
    // Only the flag changes here; the coroutine tests it when it next resumes, and sets the colour
    // back to white once it leaves its loop.
    b_playingQuestEffect = false;
  }
  if (quest_button_image) {
    // Entry 1 is the picture for a waiting reward, entry 0 the ordinary one. A null entry leaves
    // the present picture in place.
    const engine::Sprite* sprite = quest_button_sprites[b_existClearAble ? 1 : 0];
    if (sprite) quest_button_image->sprite = sprite;
  }
}

engine::Routine StageSelectSceneManager::QuestButtonEffect() {
  b_playingQuestEffect = true;
  while (b_playingQuestEffect) {
    // PingPong climbs to 0.5 and falls back to 0, so the division gives t between 0 and 1 and a
    // full pulse lasts one second. At time 0.25, t is 0.5 and the button's alpha is 0.75.
    const float t = engine::Mathf::PingPong(engine::Time::time(), kQuestPulseHalfPeriod) /
                    kQuestPulseHalfPeriod;
    if (quest_button_image)
      quest_button_image->color = engine::Color::Lerp(engine::Color::white(), kQuestPulseDim, t);
    co_await engine::NextFrame{};
  }
  if (quest_button_image) quest_button_image->color = engine::Color::white();
}

void StageSelectSceneManager::ShowNextRoom(int nextRoom) {
  Room* card = RoomCard(nextRoom);
  if (!card || !stages_scrollRect) return;
  // Calls Drag directly, past StartDrag's clamp and its test for a running snap. The null test
  // above has already turned away numbers without a card.
  stages_scrollRect->StartCoroutine(stages_scrollRect->Drag(nextRoom - 1));
  // A card that is already open has no unlock effect to play, so the state returns to None at
  // once; left at Effect, it would keep CanClickButton false.
  if (card->state() == Room::State::_lock || card->state() == Room::State::_cost)
    card->StartCoroutine(card->UnlockRoomEffect());
  else
    m_state = State::None;
}

void StageSelectSceneManager::AllOpenRoom() {
  for (Room* room : rooms)
    if (room) room->OpenRoom();
}

engine::Routine StageSelectSceneManager::BackButton() {
  while (true) {
    // Each press deals with one thing, in this order: the popup, an open UI view, the shop, and
    // only then the quit question. Testing the shop earlier would close it behind a popup that is
    // still up. The other keys are not looked at in a frame with Escape.
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
      if (askPopup && IsShown(askPopup->gameObject()))
        askPopup->Close();
      else if (UI_View_Managaer::IsShowingUI())
        UI_View_Managaer::CloseShowingUI();
      else if (IsShown(shop))
        shop->SetActive(false);
      else if (askPopup)
        askPopup->Show(AskPopupType::quit, nullptr, [this] { ClickAskQuitYesButton(); });
    } else if (!UI_View_Managaer::IsShowingUI() && stages_scrollRect && CanClickButton()) {
      // Keys do what they do on a desktop: the arrows step through the row, Enter taps the
      // centred card.
      if (engine::Input::GetKeyDown(engine::Key::Left))
        ClickPreviousRoom();
      else if (engine::Input::GetKeyDown(engine::Key::Right))
        ClickNextRoom();
      else if (engine::Input::GetKeyDown(engine::Key::Enter))
        ClickRoomButton(stages_scrollRect->cur_scrollRectPoint + 1);
    }
    // Hands control back once per pass, whatever key was handled; without it the endless loop
    // would never let the frame finish.
    co_await engine::NextFrame{};
  }
}

}  // namespace zelloran
