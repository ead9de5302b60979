/*
 * Converts between language values and their names, reads a language out of a locale string,
 * screens addresses by form and holds the pointer to the installed platform. One name table serves
 * both directions, so a name printed from it parses back to the same value. Names, locales and URL
 * schemes are compared as lowercased copies, so their case does not matter. A platform has to be
 * set before instance() is called, which throws otherwise.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The row count is spelled out, so a row too few would still compile and leave a pair of Unknown
// and an empty name, which an empty input would then match.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 13> kNames{{
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Italian, "Italian"},
}};

// Not owned: set() only stores the pointer, so the object must outlive its installation.
Platform* g_platform = nullptr;

std::string lower(std::string_view s) {
  std::string out(s);
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // of UTF-8 text can be where char is signed.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage lang) {
  for (const auto& [l, n] : kNames)
    if (l == lang) return n;
  return "Unknown";
}

// An unmatched name gives nullopt, which callers can tell from the name "Unknown", a match like
// the others.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  const std::string want = lower(name);
  for (const auto& [l, n] : kNames)
    if (lower(n) == want) return l;
  return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  std::string loc = lower(locale);
  // Encoding and modifier go first, then separators are unified: "ko_KR.UTF-8" becomes "ko_kr" and
  // its language "ko", while "zh-Hant-TW" becomes "zh_hant_tw".
  if (auto dot = loc.find_first_of(".@"); dot != std::string::npos) loc.resize(dot);
  std::replace(loc.begin(), loc.end(), '-', '_');
  const std::string lang = loc.substr(0, loc.find('_'));
  if (lang == "zh") {
    // Script or region decides; a bare "zh" or "zh_cn" has neither mark and counts as Simplified.
    const bool traditional =
        loc.find("hant") != std::string::npos || loc.find("_tw") != std::string::npos ||
        loc.find("_hk") != std::string::npos || loc.find("_mo") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 10> kCodes{{
      {"en", SystemLanguage::English},
      {"ko", SystemLanguage::Korean},
      {"ja", SystemLanguage::Japanese},
      {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},
      {"es", SystemLanguage::Spanish},
      {"pt", SystemLanguage::Portuguese},
      {"ru", SystemLanguage::Russian},
      {"it", SystemLanguage::Italian},
      {"c", SystemLanguage::English},
  }};
  for (const auto& [code, l] : kCodes)
    if (lang == code) return l;
  return SystemLanguage::Unknown;
}

bool IsOpenableURL(std::string_view url) {
  const std::string u = lower(url.substr(0, 10));
  // "&" separates the fields of a query ("?subject=…&body=…") and stays; the desktop's
  // opener is started without a shell, the rest are refused all the same.
  if (url.find_first_of(" \t\r\n\"'`;|$<>\\") != std::string_view::npos) return false;
  return u.starts_with("http://") || u.starts_with("https://") || u.starts_with("mailto:") ||
         u.starts_with("market://");
}

Platform& Platform::instance() {
  // A stand-in here would hand out a made-up data folder and screen, and the mistake would
  // show up far away as a save in the wrong place.
  if (!g_platform) throw std::logic_error("no platform installed: run the engine with a backend");
  return *g_platform;
}
bool Platform::installed() { return g_platform != nullptr; }
void Platform::set(Platform* platform) { g_platform = platform; }

}  // namespace engine
