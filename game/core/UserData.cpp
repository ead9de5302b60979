// Loading and writing through of the player data.
#include "game/core/UserData.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

// Keeps the player's settings and counts in static fields and hands each change to the save store
// from the method that makes it. LoadData fills the fields from the store and must run before any
// count is changed, or the change would start from the defaults and replace the stored value.
// Where there are listeners, the order is the field first, then the store, then the listeners, so
// a listener reads the new value. PreviewLanguage is the exception, as it saves nothing.
Language FromSystemLanguage(engine::SystemLanguage system) {
  using S = engine::SystemLanguage;
  switch (system) {
    case S::Chinese:
    case S::ChineseSimplified:
      return Language::Chinese_Simplified;
    case S::ChineseTraditional:
      return Language::Chinese_Traditional;
    case S::French:
      return Language::French;
    case S::German:
      return Language::German;
    case S::Japanese:
      return Language::Japanese;
    case S::Korean:
      return Language::Korea;
    case S::Portuguese:
      return Language::Portuguese;
    case S::Russian:
      return Language::Russian;
    case S::Spanish:
      return Language::Spanish;
    default:
      return Language::English;
  }
}

// Set before any listener runs, so every text they refill is laid out in the new face.
void ShowTextsIn(Language language) { engine::Text::defaultFace(TextFaceOf(language)); }

}  // namespace

engine::FontFace TextFaceOf(Language language) {
  switch (language) {
    case Language::Korea:
      return engine::FontFace::Korean;
    case Language::Japanese:
      return engine::FontFace::Japanese;
    case Language::Chinese_Simplified:
      return engine::FontFace::SimplifiedChinese;
    case Language::Chinese_Traditional:
      return engine::FontFace::TraditionalChinese;
    default:
      return engine::FontFace::Latin;
  }
}

void UserData::LoadData() {
  XmlManager& store = XmlManager::instance();
  b_onBgm = ParseBool(store.LoadSavedData("Option", "Bgm"));
  b_onEffect = ParseBool(store.LoadSavedData("Option", "Effect"));

  // An unknown name is treated like no choice yet rather than leaving the language undefined.
  if (std::optional<Language> saved = ParseLanguage(store.LoadSavedData("Option", "Language"))) {
    m_language = *saved;
    ShowTextsIn(m_language);
  } else {
    // This overload also saves the device's language as the choice and calls the listeners, so a
    // later start finds a saved name and no longer follows the device. The branch above calls no
    // listener.
    language(DeviceLanguage());
  }

  // ParseCount keeps these within 0 to kMaxCount, and the later sums rely on that: kMaxCount minus
  // a count can then neither overflow nor go below zero.
  film = ParseCount(store.LoadSavedData("Film", "Value"), "Film Value", kMaxCount);
  useFilmCount = ParseCount(store.LoadSavedData("Film", "UseCount"), "Film UseCount", kMaxCount);
  openHintCount = ParseCount(store.LoadSavedData("Hint", "OpenCount"), "Hint OpenCount", kMaxCount);
}

void UserData::onBgm(bool on) {
  b_onBgm = on;
  XmlManager::instance().SaveData("Option", "Bgm", BoolText(on));
}

void UserData::onEffect(bool on) {
  b_onEffect = on;
  XmlManager::instance().SaveData("Option", "Effect", BoolText(on));
}

Language UserData::DeviceLanguage() {
  return FromSystemLanguage(engine::Platform::instance().systemLanguage());
}

void UserData::PreviewLanguage(Language language) {
  m_language = language;
  ShowTextsIn(language);
  // A copy is walked because a listener may add or remove others; one removed meanwhile is still
  // called this once, and one added waits for the next change.
  const std::vector<Listener> listeners = languageHandler;
  for (const Listener& l : listeners)
    if (l.handler) l.handler();
}

void UserData::language(Language language) {
  m_language = language;
  ShowTextsIn(language);
  XmlManager::instance().SaveData("Option", "Language", std::string(LanguageName(language)));
  const std::vector<Listener> listeners = languageHandler;
  for (const Listener& l : listeners)
    if (l.handler) l.handler();
}

// Ids count up and are not handed out again, so removing an id that is already gone cannot hit
// another listener.
UserData::LanguageHandlerId UserData::AddLanguageHandler(LanguageHandler handler) {
  const LanguageHandlerId id = nextLanguageHandlerId++;
  languageHandler.push_back({id, std::move(handler)});
  return id;
}

void UserData::RemoveLanguageHandler(LanguageHandlerId id) {
  std::erase_if(languageHandler, [id](const Listener& l) { return l.id == id; });
}

void UserData::IncreaseFilmCount(int count) {
  if (count < 0) return;
  // Compares with the space left instead of adding first, so the sum cannot overflow: with film at
  // 999,999,990 and count 20, only 10 fit and film becomes 1,000,000,000.
  film = count > kMaxCount - film ? kMaxCount : film + count;
  XmlManager::instance().SaveData("Film", "Value", std::to_string(film));
  CallFilmHandlers();
}

bool UserData::DecreaseFilmCount(int count) {
  if (count < 0 || count > film) {
    engine::Log::warn("a payment of {} films was refused: the balance is {}", count, film);
    return false;
  }
  XmlManager& store = XmlManager::instance();
  {
    // The balance and the spent total are one change on disk.
    XmlManager::SaveBatch batch(store);
    film -= count;
    store.SaveData("Film", "Value", std::to_string(film));
    useFilmCount = count > kMaxCount - useFilmCount ? kMaxCount : useFilmCount + count;
    store.SaveData("Film", "UseCount", std::to_string(useFilmCount));
  }
  // The batch has closed by now, so both values have gone out in one write before any listener
  // runs, unless an outer batch is still open. Film listeners come before the spent-total handler.
  CallFilmHandlers();
  if (filmsSpentHandler) filmsSpentHandler(useFilmCount);
  return true;
}

// At kMaxCount the number stays as it is and is saved again unchanged.
int UserData::IncreaseOpenHintCount() {
  if (openHintCount < kMaxCount) ++openHintCount;
  XmlManager::instance().SaveData("Hint", "OpenCount", std::to_string(openHintCount));
  return openHintCount;
}

UserData::FilmHandlerId UserData::AddFilmHandler(FilmHandler handler) {
  const FilmHandlerId id = nextFilmHandlerId++;
  filmHandler.push_back({id, std::move(handler)});
  return id;
}

void UserData::RemoveFilmHandler(FilmHandlerId id) {
  std::erase_if(filmHandler, [id](const Listener& l) { return l.id == id; });
}

void UserData::ClearFilmHandler() { filmHandler.clear(); }

void UserData::CallFilmHandlers() {
  // A copy, so that a listener may add or remove listeners while the list runs.
  const std::vector<Listener> listeners = filmHandler;
  for (const Listener& l : listeners)
    if (l.handler) l.handler();
}

}  // namespace zelloran
