// The player's data for the whole run: sound switches, display language, films and the
// counters. Loaded once when the title screen is created; every change is written
// through to the save store at once.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/Language.h"

namespace engine {
enum class FontFace : uint8_t;
}

namespace zelloran {

// The face the texts of a language are drawn in: each CJK language in its own regional
// glyph forms, the others in the Latin face, whose punctuation sits on the baseline.
engine::FontFace TextFaceOf(Language language);

class UserData {
 public:
  using FilmHandler = std::function<void()>;
  using FilmHandlerId = int;

  UserData() = delete;

  static void LoadData();

  static bool onBgm() { return b_onBgm; }
  static void onBgm(bool on);
  static bool onEffect() { return b_onEffect; }
  static void onEffect(bool on);
  static Language language() { return m_language; }
  // Saves the choice, then tells the language listeners, so that every text on screen
  // (not only the screen's own listeners) follows at once.
  static void language(Language language);

  // The display language the device's own language stands for.
  static Language DeviceLanguage();
  // Shows texts in `language` without saving it as the player's choice: for the screen
  // before the player data is loaded, which speaks the device's language.
  static void PreviewLanguage(Language language);

  using LanguageHandler = std::function<void()>;
  using LanguageHandlerId = int;
  static LanguageHandlerId AddLanguageHandler(LanguageHandler handler);
  static void RemoveLanguageHandler(LanguageHandlerId id);

  // No count the game keeps goes past this, so none can overflow.
  static constexpr int kMaxCount = 1'000'000'000;

  static int GetFilmCount() { return film; }
  static void IncreaseFilmCount(int count);
  // Spends `count` films and counts them as used. A payment larger than the balance (or
  // a negative one) is refused with a log line and changes nothing, so the count can never
  // go below zero; spenders still compare `film` with the cost first to offer the shop.
  static bool DecreaseFilmCount(int count);
  // Returns the new number of opened hints.
  static int IncreaseOpenHintCount();

  // Film listeners run in the order they were added, after the new count is saved.
  static FilmHandlerId AddFilmHandler(FilmHandler handler);
  static void RemoveFilmHandler(FilmHandlerId id);
  static void ClearFilmHandler();

  // Told the new total of films spent after every payment (the achievements listen).
  static inline std::function<void(int)> filmsSpentHandler;

  // Read them freely; change them only through the operations above.
  static inline int film = 0;
  static inline int useFilmCount = 0;
  static inline int openHintCount = 0;

 private:
  static void CallFilmHandlers();

  static inline bool b_onBgm = true;
  static inline bool b_onEffect = true;
  static inline Language m_language = Language::English;

  struct Listener {
    FilmHandlerId id;
    FilmHandler handler;
  };
  static inline std::vector<Listener> filmHandler;
  static inline FilmHandlerId nextFilmHandlerId = 1;
  static inline std::vector<Listener> languageHandler;
  static inline LanguageHandlerId nextLanguageHandlerId = 1;
};

}  // namespace zelloran
