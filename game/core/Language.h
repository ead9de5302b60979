// The ten display languages. Their names are stored in the save file and are the
// attribute (or element) names of every ten-language text in the content tables.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zelloran {

enum class Language : int {
  Korea,
  English,
  Japanese,
  German,
  French,
  Russian,
  Chinese_Simplified,
  Chinese_Traditional,
  Portuguese,
  Spanish,
};

inline constexpr int kLanguageCount = 10;

// In enum order, so entry i names the language of value i.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames{
    "Korea",      "English", "Japanese",           "German",
    "French",     "Russian", "Chinese_Simplified", "Chinese_Traditional",
    "Portuguese", "Spanish",
};

// The empty text for a value outside the ten.
inline constexpr std::string_view LanguageName(Language language) {
  const int i = static_cast<int>(language);
  return i >= 0 && i < kLanguageCount ? kLanguageNames[static_cast<size_t>(i)] : std::string_view{};
}

// Exact, case-sensitive match, as the save file stores the names.
inline constexpr std::optional<Language> ParseLanguage(std::string_view name) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguageNames[static_cast<size_t>(i)] == name) return static_cast<Language>(i);
  return std::nullopt;
}

}  // namespace zelloran
