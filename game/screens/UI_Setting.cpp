// The settings panel's switches, language steps, links and the way home.
#include "game/screens/UI_Setting.h"

#include <array>
#include <string>

#include "engine/assets/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/UserData.h"
#include "game/room/UI_AskPopup.h"
#include "game/screens/AudioManager.h"
#include "game/screens/OutsideLinks.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/StageSelectSceneManager.h"

namespace zelloran {
namespace {

// Turns button messages into changes of the settings in UserData, then redraws the button
// concerned and tells the audio manager or the running scene. The constructor ties message names
// to the click methods, while the way home goes through the ask popup, whose callback ends the
// pause and moves the room to its exit state. Showing the panel pauses the game in OnEnable and
// hiding it resumes it in OnDisable. The looks are read back from UserData, so a button follows
// the stored value.
constexpr std::array<std::string_view, kLanguageCount> kOwnNames{
    "한국어",  "English",  "日本語",   "Deutsch",   "Français",
    "Русский", "简体中文", "繁體中文", "Português", "Español"};

void PlayUIClickSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUIClickSound();
}

// A missing image or sprite leaves the present look alone, so callers can pass unassigned fields
// and empty table entries unchecked.
void SetSprite(engine::Image* image, const engine::Sprite* sprite) {
  if (image && sprite) image->sprite = sprite;
}

// With no active scene the name is empty, so neither search in ClickLanguageButton matches and
// only the panel itself changes.
std::string ActiveSceneName() {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string();
}

}  // namespace

UI_Setting::UI_Setting() {
  RegisterMessage("ClickBgmButton", [this] { ClickBgmButton(); });
  RegisterMessage("ClickEffectButton", [this] { ClickEffectButton(); });
  RegisterMessage("ClickLanguageButton", [this] { ClickLanguageButton(); });
  RegisterMessage("ClickCreditButton", [this] { ClickCreditButton(); });
  RegisterMessage("ClickPrivacyPolicyButton", [this] { ClickPrivacyPolicyButton(); });
  RegisterMessage("ClickMoreGameButton", [this] { ClickMoreGameButton(); });
  RegisterMessage("ClickFacebookButton", [this] { ClickFacebookButton(); });
  RegisterMessage("ClickMailButton", [this] { ClickMailButton(); });
  RegisterMessage("ClickHomeButton", [this] { ClickHomeButton(); });
}

// One comparison covers the range: with ten names, index 9 gives the last and 10 gives an empty
// view. The views point at string literals, so they stay valid after the call.
std::string_view UI_Setting::LanguageOwnName(Language language) {
  const auto i = static_cast<size_t>(language);
  return i < kOwnNames.size() ? kOwnNames[i] : std::string_view();
}

// OnEnable refreshes only the two switches; the language button and the links get their first look
// here and later ones from ClickLanguageButton.
void UI_Setting::Start() {
  ShowSwitches();
  ChangeSpriteForLanguage();
}

void UI_Setting::ShowSwitches() {
  SetSprite(bgm_button_image, UserData::onBgm() ? bgm_on_sprite : bgm_off_sprite);
  SetSprite(effect_button_image, UserData::onEffect() ? effect_on_sprite : effect_off_sprite);
}

void UI_Setting::OnEnable() {
  UI::OnEnable();
  // The credits always start hidden, and the switches show what the player last chose.
  if (credit_panel) credit_panel->SetActive(false);
  ShowSwitches();
  GameController::pause(true);
}

void UI_Setting::OnDisable() {
  UI::OnDisable();
  // Undoing the pause here rather than in Close covers a panel that is hidden without being
  // closed.
  GameController::pause(false);
}

void UI_Setting::Close() {
  // The credits lie over the panel: the first close (the back key too) puts them away.
  if (credit_panel && credit_panel->activeSelf()) {
    credit_panel->SetActive(false);
    return;
  }
  UI::Close();
}

void UI_Setting::ClickBgmButton() {
  // The flag is flipped first and then read back, so the sprite and the audio manager both get the
  // new value.
  UserData::onBgm(!UserData::onBgm());
  SetSprite(bgm_button_image, UserData::onBgm() ? bgm_on_sprite : bgm_off_sprite);
  if (AudioManager* audio = AudioManager::instance()) audio->OnBgm(UserData::onBgm());
}

void UI_Setting::ClickEffectButton() {
  UserData::onEffect(!UserData::onEffect());
  SetSprite(effect_button_image, UserData::onEffect() ? effect_on_sprite : effect_off_sprite);
  if (AudioManager* audio = AudioManager::instance()) audio->OnEffect(UserData::onEffect());
}

void UI_Setting::ClickLanguageButton() {
  // Steps to the next language and wraps after the last: with a count of 10, index 9 gives (9 + 1)
  // % 10 = 0.
  const int next = (static_cast<int>(UserData::language()) + 1) % kLanguageCount;
  UserData::language(static_cast<Language>(next));
  ChangeSpriteForLanguage();
  const std::string scene = ActiveSceneName();
  // Any scene name containing the word matches, and "Stage" is tried first, so a name holding both
  // words counts as a stage scene.
  if (scene.find("Stage") != std::string::npos) {
    StageSelectSceneManager::ChangeTitleForLanguage();
  } else if (scene.find("Room") != std::string::npos) {
    if (GameController* controller = GameController::instance()) controller->NotifyChangeLanguage();
  }
  PlayUIClickSound();
}

void UI_Setting::ChangeSpriteForLanguage() {
  const Language language = UserData::language();
  // The language indexes the table directly, so it must be below kLanguageCount; a null entry is
  // skipped by SetSprite.
  SetSprite(language_button_image, language_sprites[static_cast<size_t>(language)]);
  if (language_text) language_text->text(std::string(LanguageOwnName(language)));
  // Only Korean has its own link looks; the other languages share the English ones. The order of
  // the buttons below must match both sprite arrays.
  const auto& looks = language == Language::Korea ? link_korea_sprites : link_english_sprites;
  const std::array<engine::Image*, 4> buttons{privacyPolicy_button_image, moreGame_button_image,
                                              facebook_button_image, mail_button_image};
  for (size_t i = 0; i < buttons.size(); ++i) SetSprite(buttons[i], looks[i]);
}

void UI_Setting::ClickCreditButton() {
  if (!credit_panel) return;
  // A second press hides the credits and returns early, so the quest check and the click sound
  // belong to opening only.
  if (credit_panel->activeSelf()) {
    credit_panel->SetActive(false);
    return;
  }
  credit_panel->SetActive(true);
  ScreenServices::instance().CheckQuestForShowCredit();
  PlayUIClickSound();
}

void UI_Setting::ClickPrivacyPolicyButton() {
  OpenSettingURL("PrivacyPolicyURL");
  PlayUIClickSound();
}

void UI_Setting::ClickMoreGameButton() {
  OpenSettingURL("MoreGameURL");
  PlayUIClickSound();
}

void UI_Setting::ClickFacebookButton() {
  OpenSettingURL("SocialURL");
  PlayUIClickSound();
}

void UI_Setting::ClickMailButton() {
  const std::string address = engine::Settings::instance().get("SupportMail");
  if (address.empty())
    engine::Log::warn("nothing to open: the setting SupportMail is empty");
  else
    OpenURL(MailLink(address, kMailSubject, ""));
  PlayUIClickSound();
}

void UI_Setting::ClickHomeButton() {
  // Nothing is left yet: ClickHomeYesButton runs only through this callback.
  if (askPopup) askPopup->Show(AskPopupType::home, nullptr, [this] { ClickHomeYesButton(); });
  PlayUIClickSound();
}

void UI_Setting::ClickHomeYesButton() {
  GameController* controller = GameController::instance();
  // Without a controller the pause stays untouched.
  if (!controller) return;
  // The room is left while the pause menu is still up: time must run again for the
  // loading screen and the next scene, whatever order the panels go away in.
  GameController::pause(false);
  controller->ChangeGameState(GameState::Exit);
}

}  // namespace zelloran
