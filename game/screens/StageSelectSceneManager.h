// The stage-select screen, the hub between rooms: the row of thirteen room cards with one
// centred at a time, the film count, and the buttons for the film shop, the quests, the
// achievements and the settings. A tap on the centred card enters its room or offers to
// open it for films; after a clear the screen plays the card's clear effect, scrolls to
// the next card and unlocks it. The back key closes what is open, or asks to quit.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/RoomId.h"
#include "game/room/RectForAd.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace zelloran {

class Room;
class StageScrollRect;
class UI_AskPopup;

class StageSelectSceneManager : public engine::Component, public RectForAd {
 public:
  ENGINE_COMPONENT(StageSelectSceneManager)

  enum class State { None = 0, Effect = 1 };

  static constexpr int kRoomCount = RoomId::kCount;
  // What opening a room costs.
  static constexpr int kOpenRoomCost = 2;

  using LanguageHandler = std::function<void()>;

  // The room whose card plays its clear effect when the screen next opens; 0 for none.
  static inline int needClearEffectRoom = 0;

  StageSelectSceneManager();

  int selectedRoom = 0;
  bool b_playingQuestEffect = false;
  engine::Text* film_text = nullptr;
  StageScrollRect* stages_scrollRect = nullptr;
  std::vector<Room*> rooms;
  // The film shop; a stand-in panel until the shop is built.
  engine::GameObject* shop = nullptr;
  engine::GameObject* tutoriall = nullptr;
  engine::Image* quest_button_image = nullptr;
  std::array<const engine::Sprite*, 2> quest_button_sprites{nullptr, nullptr};
  // The quest panel; a stand-in panel until the quests are built.
  engine::GameObject* ui_quest = nullptr;
  engine::GameObject* option_panel = nullptr;
  UI_AskPopup* askPopup = nullptr;
  // Shown when the platform has no achievement list to open.
  engine::GameObject* achievements_panel = nullptr;

  State state() const { return m_state; }
  // The card of room 1 … 13; null for any other number or a card not set in the scene.
  Room* RoomCard(int roomNumber) const;

  void ClickRoomButton(int roomNumber);
  void ClickAskOpenRoomYesButton();
  void ClickAskGoToShopYesButton();
  void ClickAskQuitYesButton();
  void ClickBuyFilmButton();
  void ClickShopButton();
  void ClickQuestButton();
  void ClickGoogleButton();
  void ClickOptionButton();
  // The arrows at the row's sides (and the arrow keys): one card back or on, as a swipe.
  void ClickPreviousRoom();
  void ClickNextRoom();
  // Centres room 1's card at once (the tutorial's last step points at it).
  void ShowFirstCard();
  void UpdateFilm();
  void SetTitle();
  // Tells this screen's language listeners; the settings panel calls it after a switch.
  static void ChangeTitleForLanguage();
  void ExistClearAbleQuest(bool b_existClearAble);
  void ShowNextRoom(int nextRoom);
  void AllOpenRoom();
  void ChangeStateToOnEffect(bool b_on);
  bool IsStateNone() const { return m_state == State::None; }
  bool CanClickButton() const;
  void SetRectForAd() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine BackButton();
  engine::Routine QuestButtonEffect();
  // A card that can be opened shows its price even when the clear effect that would have
  // unlocked it never ran (the game was left before it did). The card after
  // `clearEffectRoom` is left to the effect that is about to unlock it.
  void RepairUnlockedCards(int clearEffectRoom);
  void ShowPanel(engine::GameObject* panel, bool clickSound);

  static inline std::vector<LanguageHandler> languageHandler;

  State m_state = State::None;
  int m_filmListener = 0;
  int m_questListener = 0;
};

}  // namespace zelloran
