// Reading the game list, and the naming rules of the icon cache.
#include "game/services/moregame/MoreGameList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace zelloran::moregame {
namespace {

using nlohmann::json;

// The deepest bracket nesting of a JSON text, counted before parsing so that a list of
// nested arrays cannot make the parser or the value's destruction run deep.
int NestingDepth(std::string_view text, int stopAt) {
  // The scan gives up at the first bracket past stopAt, so with a limit of 64 the result is at
  // most 65, however deep the text goes.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    // Brackets inside a string are plain text: {"a":"[["} has depth 1. The escaped flag keeps a \"
    // from ending the string early.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > stopAt) return deepest;
    } else if (c == ']' || c == '}') {
      // A stray closing bracket can take the depth below zero. That does no harm to the limit,
      // since the parser refuses the text at that same bracket.
      --depth;
    }
  }
  return deepest;
}

// Gives null both for an absent key and for a value that is not a string. The pointer leads into
// `entry`, so it is good only while the parsed document lives.
const json* StringField(const json& entry, const char* key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? &*it : nullptr;
}

}  // namespace

ListResult ReadMoreGameList(std::string_view body, MoreGameList& out) {
  out.games.clear();
  out.problem.clear();
  // The order of the checks matters: the size limit bounds the nesting scan, and the scan has to
  // pass before the recursive work of parsing may start.
  if (body.size() > kMaxListBytes) {
    out.problem = fmt::format("list larger than {} bytes", kMaxListBytes);
    return ListResult::TooLarge;
  }
  if (NestingDepth(body, kMaxNesting) > kMaxNesting) {
    out.problem = fmt::format("list nested deeper than {}", kMaxNesting);
    return ListResult::TooLarge;
  }
  // With exceptions off, a syntax error yields a discarded value instead of a throw, so it has to
  // be tested before the value is used.
  const json doc = json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    out.problem = "not JSON";
    return ListResult::JsonError;
  }
  if (!doc.is_object()) {
    out.problem = "not an object";
    return ListResult::DictionaryError;
  }
  const auto games = doc.find("moregames");
  if (games == doc.end() || !games->is_array()) {
    out.problem = "no \"moregames\" array";
    return ListResult::Malformed;
  }
  if (games->size() > kMaxGames) {
    out.problem = fmt::format("more than {} games", kMaxGames);
    return ListResult::TooLarge;
  }
  for (const json& entry : *games) {
    if (!entry.is_object()) {
      // Each earlier entry was pushed, so the size of the list is the zero-based index of the
      // entry at hand.
      out.problem = fmt::format("game {} is not an object", out.games.size());
      return ListResult::Malformed;
    }
    const json* icon = StringField(entry, "moregame_icon");
    const json* name = StringField(entry, "moregame_name");
    const json* package = StringField(entry, "moregame_package_google");
    const auto score = entry.find("moregame_score");
    // The score only has to be present; its type is left open because it is turned into text
    // below.
    if (!icon || !name || !package || score == entry.end()) {
      out.problem =
          fmt::format("game {} lacks a key or has one of the wrong type", out.games.size());
      return ListResult::Malformed;
    }
    MoreGameEntry game;
    game.icon = icon->get<std::string>();
    game.name = name->get<std::string>();
    game.package = package->get<std::string>();
    // A string is taken as it is, since dump would put quotes around it. A number such as 4.5
    // becomes "4.5", and a null becomes "null".
    game.score = score->is_string() ? score->get<std::string>()
                                    : score->dump(-1, ' ', false, json::error_handler_t::replace);
    out.games.push_back(std::move(game));
  }
  return ListResult::Ok;
}

std::string_view LanguageCode(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Japanese:
      return "JP";
    case engine::SystemLanguage::Korean:
      return "KR";
    case engine::SystemLanguage::ChineseSimplified:
      return "ZH_CN";
    case engine::SystemLanguage::ChineseTraditional:
      return "ZH_TW";
    default:
      return "EN";
  }
}

std::string ListRequestURL(std::string_view listJson, engine::SystemLanguage language) {
  return fmt::format("{}?lang={}", listJson, LanguageCode(language));
}

std::string IconFileName(std::string_view iconURL) {
  // "a/b/icon.png" gives "icon.png", a text without a slash is returned whole, and one that ends
  // in a slash gives an empty name.
  const size_t slash = iconURL.rfind('/');
  return std::string(slash == std::string_view::npos ? iconURL : iconURL.substr(slash + 1));
}

std::string IconRequestURL(std::string_view iconURL) {
  std::string url(iconURL);
  // The search covers the whole address, so "icon.png?v=2" stays as it is, while "icon" becomes
  // "icon.png".
  if (url.find(".png") == std::string::npos) url += ".png";
  return url;
}

bool IsFetchableURL(std::string_view url) {
  auto startsWith = [url](std::string_view prefix) {
    // An address that is nothing but the scheme is refused too, hence "<=". Only the address is
    // lowered for the comparison, so the prefixes must be written in lower case.
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

std::string Base64(std::string_view bytes, bool urlSafe) {
  const char* alphabet = urlSafe
                             ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"
                             : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The last group may hold fewer than three bytes; zeros fill it up. The single byte "A" (0x41)
    // makes v 0x410000, whose first two six-bit groups are both 16, so the output is "QQ==".
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t v = 0;
    for (size_t k = 0; k < 3; ++k)
      v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (size_t k = 0; k < 4; ++k) out += k <= n ? alphabet[(v >> (18 - 6 * k)) & 0x3f] : '=';
  }
  return out;
}

std::string CacheFileName(std::string_view iconFileName) { return Base64(iconFileName, true); }

std::string LegacyCacheFileName(std::string_view iconFileName) {
  std::string name = Base64(iconFileName, false);
  return name.find('/') == std::string::npos ? name : std::string();
}

bool IsPackageId(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  size_t parts = 0;
  bool atStart = true;
  for (const char c : id) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (c == '.') {
      // A dot is refused where a part should start, which rules out ".com" and "com..game".
      if (atStart) return false;
      atStart = true;
    } else if (atStart) {
      if (!letter) return false;
      atStart = false;
      ++parts;
    } else if (!letter && !digit && c != '_') {
      return false;
    }
  }
  // A trailing dot leaves atStart set, so "com.example." fails here, as does "game" with its
  // single part.
  return !atStart && parts >= 2;
}

}  // namespace zelloran::moregame
