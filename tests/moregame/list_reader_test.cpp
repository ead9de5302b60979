// The game list reader and the rules around it: request language, icon and cache names,
// accepted addresses and package ids.
#include <gtest/gtest.h>

#include <string>

#include "game/services/moregame/MoreGameList.h"

namespace zelloran::moregame {
namespace {

// Builds one valid game as JSON text. `without` leaves out the field of that name, and `extra` is
// added as it stands before the closing brace, so it must bring its own comma. Using both replaces
// a field: Game(",\"moregame_name\":1", "moregame_name") has a number for its title.
std::string Game(const std::string& extra = "", const std::string& without = "") {
  std::string out = "{";
  const std::pair<const char*, const char*> fields[] = {
      {"moregame_icon", "\"http://h/i/a.png\""},
      {"moregame_name", "\"A\""},
      {"moregame_score", "4.5"},
      {"moregame_package_google", "\"com.example.a\""}};
  for (const auto& [k, v] : fields) {
    if (without == k) continue;
    // `out` holds just "{" until a field is written, so the comma is right even when the first
    // field is the one left out.
    if (out.size() > 1) out += ",";
    out += std::string("\"") + k + "\":" + v;
  }
  return out + extra + "}";
}

// The first score is a JSON number and the second a JSON string; both have to arrive as text.
TEST(MoreGameList, ReadsEveryGameInOrderWithTheScoreAsText) {
  MoreGameList list;
  const std::string body = "{\"moregames\":[" + Game() +
                           ",{\"moregame_icon\":\"x\",\"moregame_name\":\"B\",\"moregame_score\":"
                           "\"4.0\",\"moregame_package_google\":\"com.example.b\"}]}";
  ASSERT_EQ(ReadMoreGameList(body, list), ListResult::Ok) << list.problem;
  ASSERT_EQ(list.games.size(), 2u);
  EXPECT_EQ(list.games[0].icon, "http://h/i/a.png");
  EXPECT_EQ(list.games[0].score, "4.5");
  EXPECT_EQ(list.games[1].name, "B");
  EXPECT_EQ(list.games[1].score, "4.0");  // a string is shown as it is, without quotes
  EXPECT_EQ(list.games[1].package, "com.example.b");
}

TEST(MoreGameList, AnEmptyListIsAList) {
  MoreGameList list;
  EXPECT_EQ(ReadMoreGameList("{\"moregames\":[]}", list), ListResult::Ok);
  EXPECT_TRUE(list.games.empty());
}

// One row of the table below: a label for the failure message, the body to read and the result it
// must give.
struct Refused {
  const char* name;
  std::string body;
  ListResult result;
};

std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// n copies of the same game. They share one package id, so the limit test further down also relies
// on duplicates being accepted.
std::string Games(size_t n) {
  std::string out = "{\"moregames\":[";
  for (size_t i = 0; i < n; ++i) out += (i ? "," : "") + Game();
  return out + "]}";
}

TEST(MoreGameList, RefusesWhatIsNotAUsableList) {
  // The rows go from the outside in: text that does not parse, a root that is no object, a list or
  // entry of the wrong shape, and last the limits. Each limit is passed narrowly: one game too
  // many, kMaxNesting brackets inside the outer object and so one level too many, and a padding
  // string that fills kMaxListBytes before the rest of the body is counted.
  const Refused cases[] = {
      {"not JSON", "{\"moregames\": [", ListResult::JsonError},
      {"empty", "", ListResult::JsonError},
      {"an array", "[" + Game() + "]", ListResult::DictionaryError},
      {"a number", "42", ListResult::DictionaryError},
      {"no list", "{\"games\":[]}", ListResult::Malformed},
      {"list not an array", "{\"moregames\":{}}", ListResult::Malformed},
      {"entry not an object", "{\"moregames\":[1]}", ListResult::Malformed},
      {"no package", "{\"moregames\":[" + Game("", "moregame_package_google") + "]}",
       ListResult::Malformed},
      {"no score", "{\"moregames\":[" + Game("", "moregame_score") + "]}", ListResult::Malformed},
      {"title a number", "{\"moregames\":[" + Game(",\"moregame_name\":1", "moregame_name") + "]}",
       ListResult::Malformed},
      {"too many games", Games(kMaxGames + 1), ListResult::TooLarge},
      {"too deep", "{\"moregames\":" + Repeat("[", kMaxNesting) + Repeat("]", kMaxNesting) + "}",
       ListResult::TooLarge},
      {"too large", "{\"moregames\":[],\"pad\":\"" + std::string(kMaxListBytes, 'x') + "\"}",
       ListResult::TooLarge},
  };
  for (const Refused& c : cases) {
    // A fresh list for each case, so the problem text checked below cannot be left over from the
    // case before.
    MoreGameList list;
    EXPECT_EQ(ReadMoreGameList(c.body, list), c.result) << c.name;
    EXPECT_FALSE(list.problem.empty()) << c.name;
  }
}

TEST(MoreGameList, TheLimitsThemselvesAreAllowed) {
  MoreGameList list;
  // Exactly kMaxGames games, one fewer than the refused row above, which pins the limit as
  // inclusive.
  EXPECT_EQ(ReadMoreGameList(Games(kMaxGames), list), ListResult::Ok) << list.problem;
  // 64 levels in all, the outer object included; brackets inside strings do not count.
  const std::string deep = "{\"moregames\":[],\"x\":" + Repeat("[", kMaxNesting - 1) +
                           Repeat("]", kMaxNesting - 1) + ",\"s\":\"" + Repeat("[", 500) + "\"}";
  // The deep value sits under a key the reader has no use for, so this also shows that unknown
  // keys are let through, though their nesting still counts.
  EXPECT_EQ(ReadMoreGameList(deep, list), ListResult::Ok) << list.problem;
}

TEST(MoreGameList, LanguageCodes) {
  using L = engine::SystemLanguage;
  // Chinese without a stated script gets no code of its own and falls back to EN, just as Italian
  // does.
  const std::pair<L, const char*> cases[] = {{L::Japanese, "JP"},
                                             {L::Korean, "KR"},
                                             {L::ChineseSimplified, "ZH_CN"},
                                             {L::ChineseTraditional, "ZH_TW"},
                                             {L::Chinese, "EN"},
                                             {L::Italian, "EN"},
                                             {L::English, "EN"}};
  for (const auto& [language, code] : cases) EXPECT_EQ(LanguageCode(language), code);
  EXPECT_EQ(ListRequestURL("http://h/moregame/moregame_list.asp", L::ChineseTraditional),
            "http://h/moregame/moregame_list.asp?lang=ZH_TW");
}

TEST(MoreGameList, IconNamesAndAddresses) {
  // The name is what follows the last slash, so an address that ends in a slash has none and gives
  // an empty string.
  EXPECT_EQ(IconFileName("http://h/icons/a.png"), "a.png");
  EXPECT_EQ(IconFileName("http://h/icons/a"), "a");
  EXPECT_EQ(IconFileName("http://h/icons/"), "");
  // Fetched with ".png", cached and looked up under the name as listed.
  EXPECT_EQ(IconRequestURL("http://h/icons/a"), "http://h/icons/a.png");
  EXPECT_EQ(IconRequestURL("http://h/icons/a.png"), "http://h/icons/a.png");
  EXPECT_TRUE(IsFetchableURL("http://h/a.png"));
  EXPECT_TRUE(IsFetchableURL("HTTPS://h/a.png"));
  for (const char* url : {"file:///etc/passwd", "ftp://h/a.png", "../../SaveData.xml", "http://",
                          "gopher://h/", "data:image/png;base64,AAAA"})
    EXPECT_FALSE(IsFetchableURL(url)) << url;
}

TEST(MoreGameList, CacheNamesAreAlwaysPlainFileNames) {
  // Both alphabets agree here, since they differ only in the characters for 62 and 63 and this
  // name needs neither.
  EXPECT_EQ(CacheFileName("a.png"), "YS5wbmc=");
  EXPECT_EQ(LegacyCacheFileName("a.png"), "YS5wbmc=");
  // "?\?>" is "Pz8+" in the standard alphabet; "\xff\xff" would be "//8=".
  EXPECT_EQ(CacheFileName("?\?>"), "Pz8-");
  EXPECT_EQ(LegacyCacheFileName("?\?>"), "Pz8+");
  EXPECT_EQ(CacheFileName("\xff\xff"), "__8=");
  // The old name would contain slashes and could not be a file name, so there is none to look for
  // and the result is empty.
  EXPECT_EQ(LegacyCacheFileName("\xff\xff"), "");
  // The last name is the hard one: its bytes are "//79" in the standard alphabet. The others would
  // leave the folder or name a folder if they were used unencoded.
  for (const char* name : {"../../SaveData.xml", "..", ".", "a/b", "\xff\xfe\xfd"}) {
    const std::string cached = CacheFileName(name);
    EXPECT_EQ(cached.find('/'), std::string::npos) << name;
    EXPECT_NE(cached, ".");
    EXPECT_NE(cached, "..");
  }
}

// An id needs at least two parts joined by dots, each starting with a letter and going on with
// ASCII letters, digits or underscores. The bad ones break this one way each: no dot, an empty
// part at the start, end or middle, a leading digit, or a character that would matter in a path or
// a query.
TEST(MoreGameList, PackageIdsInReverseDnsForm) {
  for (const char* ok : {"com.example.game", "a.b", "com.Example_2.game9"})
    EXPECT_TRUE(IsPackageId(ok)) << ok;
  for (const char* bad :
       {"", "game", ".com.example", "com.example.", "com..example", "com.9example",
        "com.example/../../x", "com.example game", "com.example&x=1", "com.exam\xc3\xa9"})
    EXPECT_FALSE(IsPackageId(bad)) << bad;
}

}  // namespace
}  // namespace zelloran::moregame
