// A text in all ten display languages. The language is chosen when the text is shown,
// so a language switch reaches every text fetched after it.
#pragma once

#include <array>
#include <string>

#include "game/core/Language.h"

namespace zelloran {

struct Message {
  std::string korea;
  std::string english;
  std::string japanese;
  std::string german;
  std::string french;
  std::string russian;
  std::string chinese_Simplified;
  std::string chinese_Traditional;
  std::string portuguese;
  std::string spanish;

  // The text of the current display language (UserData::language()).
  std::string GetMessage() const;

  // The text of one language; the empty text for a value outside the ten.
  const std::string& Text(Language language) const;
  void Set(Language language, std::string text);

 private:
  // In the order of Language, so the field of value i is entry i.
  static constexpr std::array<std::string Message::*, kLanguageCount> kFields{
      &Message::korea,
      &Message::english,
      &Message::japanese,
      &Message::german,
      &Message::french,
      &Message::russian,
      &Message::chinese_Simplified,
      &Message::chinese_Traditional,
      &Message::portuguese,
      &Message::spanish,
  };
};

}  // namespace zelloran
