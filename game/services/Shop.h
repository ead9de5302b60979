// The film shop: the player's films and the offer of a short film that pays one film,
// with its cool time of 90 s shown as an emptying overlay and a countdown. One is placed
// on the stage select and one in every room.
#pragma once

#include "engine/core/Routine.h"
#include "game/room/UI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zelloran {

class StageSelectSceneManager;
class UI_AskPopup;

class Shop : public UI {
 public:
  ENGINE_COMPONENT(Shop)

  enum class FilmProduct { none = 0, film_1_ad = 1 };

  Shop();

  FilmProduct selectedFilmProduct = FilmProduct::none;
  engine::Text* film_text = nullptr;
  engine::Image* film_ad_cooltime_image = nullptr;
  engine::Text* film_ad_cooltime_text = nullptr;
  engine::Text* offer_text = nullptr;
  // Says why nothing happened when no film could be shown.
  engine::Text* message_text = nullptr;
  UI_AskPopup* askPopup = nullptr;
  StageSelectSceneManager* manager = nullptr;

  void ClickBuyFilmButton(int type);
  void ClickBuyYesButton();
  void ClickFilmTap();
  void ClickHomeButton();
  void UpdateFilm();
  void BuyFilm();
  void StartRewardAdCooltime();
  engine::Routine CheckFilmAdCooltime();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowMessage(bool on);

  int m_filmListener = 0;
  engine::RoutineHandle m_coolTime;
};

}  // namespace zelloran
