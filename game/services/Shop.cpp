// The shop's offer, its question, the video and the cool-time display.
#include "game/services/Shop.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextDataManager.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/room/UI_AskPopup.h"
#include "game/screens/AudioManager.h"
#include "game/screens/StageSelectSceneManager.h"
#include "game/services/AdManager.h"

namespace zelloran {
namespace {

void PlayUIClickSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUIClickSound();
}

}  // namespace

Shop::Shop() {
  RegisterIntMessage("ClickBuyFilmButton", [this](int type) { ClickBuyFilmButton(type); });
  RegisterMessage("ClickHomeButton", [this] { ClickHomeButton(); });
}

void Shop::Awake() {
  UI::Awake();
  m_filmListener = UserData::AddFilmHandler([this] { UpdateFilm(); });
}

void Shop::OnDestroy() {
  UserData::RemoveFilmHandler(m_filmListener);
  // A video that closes after this shop has gone must not call into it.
  AdManager::instance().ForgetOwner(this);
}

void Shop::Start() {
  // The offer's words are the player's; the shop table's label ("▶ +1") stands beside them.
  if (offer_text)
    offer_text->text(TextDataManager::instance().GetFrontEndMessage("Shop_Offer").GetMessage());
}

void Shop::OnEnable() {
  UI::OnEnable();
  AdManager& ads = AdManager::instance();
  // A run started past the title (a script, a direct room) still gets its videos.
  if (!ads.initialized()) ads.Initialize();
  ShowMessage(false);
  UpdateFilm();
  if (film_ad_cooltime_image) film_ad_cooltime_image->gameObject()->SetActive(false);
  if (offer_text) offer_text->gameObject()->SetActive(true);
  if (!ads.CanShowRewardVideo()) m_coolTime = StartCoroutine(CheckFilmAdCooltime());
  if (!ads.IsLoadedRewardVideo()) ads.RequestRewardVideo();
}

void Shop::OnDisable() {
  UI::OnDisable();
  if (manager) manager->SetRectForAd();
}

void Shop::ShowMessage(bool on) {
  if (!message_text) return;
  message_text->gameObject()->SetActive(on);
  if (on)
    message_text->text(TextDataManager::instance().GetFrontEndMessage("Shop_NoVideo").GetMessage());
}

void Shop::UpdateFilm() {
  if (film_text) film_text->text(std::to_string(UserData::GetFilmCount()));
}

void Shop::ClickBuyFilmButton(int type) {
  // The offer rests during its cool time, whatever lies over it.
  if (type != static_cast<int>(FilmProduct::film_1_ad) ||
      !AdManager::instance().CanShowRewardVideo())
    return;
  selectedFilmProduct = FilmProduct::film_1_ad;
  if (askPopup)
    askPopup->Show(
        AskPopupType::watchAd, [this] { ClickBuyYesButton(); }, nullptr);
  PlayUIClickSound();
}

void Shop::ClickBuyYesButton() { BuyFilm(); }

void Shop::BuyFilm() {
  if (selectedFilmProduct != FilmProduct::film_1_ad) return;
  AdManager& ads = AdManager::instance();
  if (!ads.CanShowRewardVideo()) return;
  const bool shown = ads.ShowRewardAd([this] { StartRewardAdCooltime(); }, this);
  if (!shown) {
    // Nothing to show: say so, and ask for a film for the next try.
    ShowMessage(true);
    ads.RequestRewardVideo();
  }
}

void Shop::StartRewardAdCooltime() {
  if (!gameObject()->activeInHierarchy()) return;
  if (m_coolTime.running()) StopCoroutine(m_coolTime);
  m_coolTime = StartCoroutine(CheckFilmAdCooltime());
}

engine::Routine Shop::CheckFilmAdCooltime() {
  AdManager& ads = AdManager::instance();
  // The offer's words would show through the overlay; the countdown speaks instead.
  auto resting = [this](bool on) {
    if (film_ad_cooltime_image) film_ad_cooltime_image->gameObject()->SetActive(on);
    if (offer_text) offer_text->gameObject()->SetActive(!on);
  };
  resting(true);
  while (true) {
    if (ads.CanShowRewardVideo()) {
      resting(false);
      co_return;
    }
    if (film_ad_cooltime_image) film_ad_cooltime_image->fillAmount = ads.GetRemainTimeRate();
    const std::string left = ads.GetRemainTimeUntilCanShowRewardVideo();
    if (film_ad_cooltime_text) film_ad_cooltime_text->text(left);
    co_await engine::NextFrame{};
  }
}

void Shop::ClickFilmTap() { PlayUIClickSound(); }

void Shop::ClickHomeButton() { Close(); }

}  // namespace zelloran
