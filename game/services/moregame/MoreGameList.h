// The maker's game list as the more-games screen reads it, and the small rules around it:
// the language code of the request, the icon's file name and cache names, and which
// addresses and package ids the screen accepts. Free of any JSON or HTTP header, so the
// screen, the tests and the fuzz harness include it cheaply.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Platform.h"

namespace zelloran::moregame {

// What a hostile or broken server may cost us at most.
inline constexpr size_t kMaxListBytes = 1u << 20;
inline constexpr size_t kMaxIconBytes = 2u << 20;
inline constexpr size_t kMaxGames = 100;
inline constexpr int kMaxNesting = 64;
// An icon is a small picture; anything larger is not worth the memory it would take.
inline constexpr int kMaxIconSide = 2048;

struct MoreGameEntry {
  std::string icon;     // "moregame_icon"
  std::string name;     // "moregame_name"
  std::string score;    // text form of "moregame_score"
  std::string package;  // "moregame_package_google"
};

enum class ListResult {
  Ok,
  JsonError,        // not JSON at all
  DictionaryError,  // JSON, but not an object
  Malformed,        // an object without a usable "moregames" list
  TooLarge,         // past one of the limits above
};

struct MoreGameList {
  std::vector<MoreGameEntry> games;
  // Why the list was refused, for the log; empty when it was read.
  std::string problem;
};

// Reads a list answer. On anything but Ok, `out.games` holds the entries read before the
// first bad one (the screen uses none of them) and `out.problem` says what was wrong.
ListResult ReadMoreGameList(std::string_view body, MoreGameList& out);

// The `lang` value of the request for a device language.
std::string_view LanguageCode(engine::SystemLanguage language);
// The list address with the language appended.
std::string ListRequestURL(std::string_view listJson, engine::SystemLanguage language);

// The icon's file name: the address's last path segment; empty when there is none.
std::string IconFileName(std::string_view iconURL);
// The address an icon is fetched from (".png" added when the address names no PNG).
std::string IconRequestURL(std::string_view iconURL);
// Only http and https icons are fetched: a list must not make us read local files.
bool IsFetchableURL(std::string_view url);

// Base64 of the text's bytes, with "=" fill; `urlSafe` uses "-" and "_" for "+" and "/",
// so that the result is always a plain file name.
std::string Base64(std::string_view bytes, bool urlSafe);
// The name an icon is cached under.
std::string CacheFileName(std::string_view iconFileName);
// The name older builds cached it under (standard alphabet); empty when that name could
// not be a plain file name, since such a file was never written where we would look.
std::string LegacyCacheFileName(std::string_view iconFileName);

// A store package id in reverse-DNS form ("com.example.game"): letters, digits and "_",
// at least two dot-separated parts, each starting with a letter.
bool IsPackageId(std::string_view id);

}  // namespace zelloran::moregame
