// The settings panel, which is also the pause menu of a room: music and sound switches,
// the display language, the credits, four outside links and, in a room, the way home.
// The game is paused exactly as long as the panel is shown.
#pragma once

#include <array>

#include "engine/assets/Resources.h"
#include "game/core/Language.h"
#include "game/room/UI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zelloran {

class UI_AskPopup;

class UI_Setting : public UI {
 public:
  ENGINE_COMPONENT(UI_Setting)

  // The game's title, the subject of a support mail.
  static constexpr const char* kMailSubject = "ZELLORAN";

  UI_Setting();

  engine::Image* bgm_button_image = nullptr;
  const engine::Sprite* bgm_on_sprite = nullptr;
  const engine::Sprite* bgm_off_sprite = nullptr;
  engine::Image* effect_button_image = nullptr;
  const engine::Sprite* effect_on_sprite = nullptr;
  const engine::Sprite* effect_off_sprite = nullptr;
  engine::Image* language_button_image = nullptr;
  // In the order of Language; an entry left out keeps the button's look.
  std::array<const engine::Sprite*, kLanguageCount> language_sprites{};
  // The language's own name on the language button.
  engine::Text* language_text = nullptr;
  engine::GameObject* credit_panel = nullptr;
  engine::Image* privacyPolicy_button_image = nullptr;
  engine::Image* moreGame_button_image = nullptr;
  engine::Image* facebook_button_image = nullptr;
  engine::Image* mail_button_image = nullptr;
  // Korean and English looks of the four link buttons, in the order above.
  std::array<const engine::Sprite*, 4> link_korea_sprites{};
  std::array<const engine::Sprite*, 4> link_english_sprites{};
  UI_AskPopup* askPopup = nullptr;

  // Each language's name in its own words, in the order of Language.
  static std::string_view LanguageOwnName(Language language);

  void ClickBgmButton();
  void ClickEffectButton();
  void ClickLanguageButton();
  void ClickCreditButton();
  void ClickPrivacyPolicyButton();
  void ClickMoreGameButton();
  void ClickFacebookButton();
  void ClickMailButton();
  void ClickHomeButton();
  void ClickHomeYesButton();
  virtual void ChangeSpriteForLanguage();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Close() override;

 private:
  void ShowSwitches();
};

}  // namespace zelloran
