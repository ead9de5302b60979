// The player data: loading, the first choice of language, setters writing through, the
// film operations and their listeners.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "tests/game/core/SaveStoreFixture.h"

namespace zelloran::testing {
namespace {

// Checks the player data, which is static and shared by the whole program, against the save file
// beneath it. Loading fills the values from the store, setters write through to disk at once, and
// film and language changes then call their listeners. The tests therefore look at three places:
// the value in memory, the text on disk and what a listener saw at the moment it was called. Later
// tests feed in counts outside the allowed range and dates too far away to be held.
class UserDataTest : public SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    // The film listeners are static and outlast a test. They are cleared before and after each
    // one, because the lambdas added here capture local variables by reference and must not be
    // called once those are gone.
    UserData::ClearFilmHandler();
  }
  void TearDown() override {
    UserData::ClearFilmHandler();
    SaveStoreTest::TearDown();
  }

  // Reads the file and not the store's memory, so a value that was set but never written does not
  // pass for saved.
  std::string Saved(const std::string& element, const std::string& attribute) const {
    return OnDisk("SaveData.xml", "SaveData/" + element, attribute);
  }
};

struct LanguageCase {
  engine::SystemLanguage system;
  Language chosen;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << engine::SystemLanguageName(c.system) << " -> " << LanguageName(c.chosen);
}

class FirstLanguageTest : public UserDataTest,
                          public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FirstLanguageTest, ComesFromTheDeviceAndIsSaved) {
  // Has to be set before LoadData, which makes the choice while loading a save that has no
  // language yet.
  platform.language = GetParam().system;
  UserData::LoadData();
  EXPECT_EQ(UserData::language(), GetParam().chosen);
  EXPECT_EQ(Saved("Option", "Language"), LanguageName(GetParam().chosen));
}

using S = engine::SystemLanguage;
// Chinese without a variant counts as Simplified, and a device language the game does not offer,
// such as Italian, falls back to English.
INSTANTIATE_TEST_SUITE_P(
    Devices, FirstLanguageTest,
    ::testing::Values(
        LanguageCase{S::ChineseTraditional, Language::Chinese_Traditional},
        LanguageCase{S::Chinese, Language::Chinese_Simplified},
        LanguageCase{S::ChineseSimplified, Language::Chinese_Simplified},
        LanguageCase{S::French, Language::French}, LanguageCase{S::German, Language::German},
        LanguageCase{S::Japanese, Language::Japanese}, LanguageCase{S::Korean, Language::Korea},
        LanguageCase{S::Portuguese, Language::Portuguese},
        LanguageCase{S::Russian, Language::Russian}, LanguageCase{S::Spanish, Language::Spanish},
        LanguageCase{S::English, Language::English}, LanguageCase{S::Italian, Language::English},
        LanguageCase{S::Unknown, Language::English}));

// The switches are written as false and TRUE on purpose, to check that reading them does not
// depend on upper or lower case.
constexpr const char* kPlayer = R"(<?xml version="1.0" encoding="utf-8"?>
<SaveData Version="r1.1">
  <Option Bgm="false" Effect="TRUE" Language="Japanese" Vibrate="True" />
  <Film Value="5" UseCount="2" />
  <Hint OpenCount="4" />
</SaveData>
)";

TEST_F(UserDataTest, LoadsTheSavedValuesAndDoesNotWriteTheLanguageBack) {
  WriteFile("SaveData.xml", kPlayer);
  // Differs from the Japanese in the save, so the result shows which of the two wins.
  platform.language = S::Korean;
  UserData::LoadData();
  EXPECT_FALSE(UserData::onBgm());
  EXPECT_TRUE(UserData::onEffect());
  EXPECT_EQ(UserData::language(), Language::Japanese);
  EXPECT_EQ(UserData::GetFilmCount(), 5);
  EXPECT_EQ(UserData::useFilmCount, 2);
  EXPECT_EQ(UserData::openHintCount, 4);
  // The language is read, not chosen again from the device and written back.
  EXPECT_EQ(Saved("Option", "Language"), "Japanese");
}

TEST_F(UserDataTest, SettersWriteThroughInTheSavedForms) {
  UserData::LoadData();
  UserData::onBgm(false);
  UserData::onEffect(true);
  UserData::language(Language::Chinese_Traditional);
  EXPECT_EQ(Saved("Option", "Bgm"), "False");
  EXPECT_EQ(Saved("Option", "Effect"), "True");
  EXPECT_EQ(Saved("Option", "Language"), "Chinese_Traditional");
  // Returns the count after the increase; the template starts at 0, so the first call gives 1.
  EXPECT_EQ(UserData::IncreaseOpenHintCount(), 1);
  EXPECT_EQ(UserData::IncreaseOpenHintCount(), 2);
  EXPECT_EQ(Saved("Hint", "OpenCount"), "2");

  XmlManager::ResetInstance();  // a restart reads back what was written
  // Goes through a newly created store. That store must have read the earlier values from disk, or
  // this write would drop the language and the hint count checked below.
  UserData::onBgm(true);
  UserData::LoadData();
  EXPECT_EQ(UserData::language(), Language::Chinese_Traditional);
  EXPECT_TRUE(UserData::onBgm());
  EXPECT_EQ(UserData::openHintCount, 2);
}

// Texts are drawn in the face of the language from the moment it is known: loaded, chosen,
// or shown before the player data is read; the listeners already see the new face.
TEST_F(UserDataTest, EveryWayOfSettingTheLanguageSetsTheFaceOfTheTexts) {
  using engine::FontFace;
  using engine::Text;
  WriteFile("SaveData.xml", kPlayer);
  UserData::LoadData();
  EXPECT_EQ(Text::defaultFace(), FontFace::Japanese);

  std::vector<FontFace> seen;
  // Notes the face at the moment of the call, which shows that the face is changed before the
  // listeners run.
  const UserData::LanguageHandlerId id =
      UserData::AddLanguageHandler([&] { seen.push_back(Text::defaultFace()); });
  const std::vector<std::pair<Language, FontFace>> cases{
      {Language::Korea, FontFace::Korean},
      {Language::Chinese_Simplified, FontFace::SimplifiedChinese},
      {Language::Chinese_Traditional, FontFace::TraditionalChinese},
      {Language::French, FontFace::Latin},
      {Language::Russian, FontFace::Latin},
      {Language::Japanese, FontFace::Japanese},
      {Language::English, FontFace::Latin}};
  std::vector<FontFace> want;
  for (const auto& [language, face] : cases) {
    UserData::language(language);
    want.push_back(face);
  }
  // A preview calls the listeners as well, so seen ends with eight entries: seven from the cases
  // and this one.
  UserData::PreviewLanguage(Language::Chinese_Traditional);
  want.push_back(FontFace::TraditionalChinese);
  EXPECT_EQ(seen, want);
  // Removed because it captures seen, which ends with this test. Setting English afterwards leaves
  // the shared face at Latin.
  UserData::RemoveLanguageHandler(id);
  UserData::language(Language::English);
}

TEST_F(UserDataTest, SpendingFilmsSavesBothCountsAndCallsTheListenersOnceAfterSaving) {
  WriteFile("SaveData.xml", kPlayer);
  UserData::LoadData();
  std::vector<std::string> seenOnDisk;
  // Reads the disk from inside the listener, so finding the new count there proves that the save
  // came before the call.
  UserData::AddFilmHandler([&] { seenOnDisk.push_back(Saved("Film", "Value")); });

  // The save starts with 5 films and 2 used, so spending 2 gives 3 films and 4 used.
  UserData::DecreaseFilmCount(2);
  EXPECT_EQ(UserData::GetFilmCount(), 3);
  EXPECT_EQ(seenOnDisk, std::vector<std::string>{"3"});
  EXPECT_EQ(Saved("Film", "Value"), "3");
  EXPECT_EQ(Saved("Film", "UseCount"), "4");
  EXPECT_EQ(UserData::useFilmCount, 4);

  // Gaining films raises only the stock, 3 + 6 = 9; the used count stays at 4.
  UserData::IncreaseFilmCount(6);
  EXPECT_EQ(UserData::GetFilmCount(), 9);
  EXPECT_EQ(seenOnDisk, (std::vector<std::string>{"3", "9"}));
  EXPECT_EQ(Saved("Film", "UseCount"), "4");
}

TEST_F(UserDataTest, ListenersRunInOrderAndCanBeRemovedOrCleared) {
  UserData::LoadData();
  const int start = UserData::GetFilmCount();
  UserData::IncreaseFilmCount(1);  // an empty list does nothing
  EXPECT_EQ(UserData::GetFilmCount(), start + 1);

  std::string calls;
  const auto first = UserData::AddFilmHandler([&] { calls += "a"; });
  UserData::AddFilmHandler([&] { calls += "b"; });
  UserData::IncreaseFilmCount(1);
  EXPECT_EQ(calls, "ab");

  UserData::RemoveFilmHandler(first);
  UserData::DecreaseFilmCount(1);
  // Only the second listener is left, so this change adds a single b to ab.
  EXPECT_EQ(calls, "abb");

  UserData::ClearFilmHandler();
  UserData::AddFilmHandler([&] { calls += "c"; });
  UserData::IncreaseFilmCount(1);
  EXPECT_EQ(calls, "abbc");
}

TEST_F(UserDataTest, AListenerMayReplaceTheListWhileItRuns) {
  UserData::LoadData();
  int refreshed = 0;
  // As a screen does when it is created from inside a film change: empty, then add.
  UserData::AddFilmHandler([&] {
    UserData::ClearFilmHandler();
    UserData::AddFilmHandler([&] { ++refreshed; });
  });
  UserData::IncreaseFilmCount(1);
  // The listener added during the call is not run by that same change; it first counts at the next
  // one.
  EXPECT_EQ(refreshed, 0);
  UserData::IncreaseFilmCount(1);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(UserDataTest, TheTutorialsLowerCaseFalseReadsAsFalse) {
  XmlManager::instance().SaveData("Room", "NeedTutorial", "false");
  EXPECT_FALSE(ParseBool(XmlManager::instance().LoadSavedData("Room", "NeedTutorial")));
  // The store keeps the text as it was given and does not turn it into the False that the switch
  // setters write.
  EXPECT_EQ(Saved("Room", "NeedTutorial"), "false");
}

}  // namespace
}  // namespace zelloran::testing

namespace zelloran::testing {
namespace {

struct CountCase {
  // Also becomes the test's name through the lambda at the end of the instantiation, so it must be
  // unique and made of letters, digits or underscores.
  const char* name;
  const char* saved;
  int films;
  bool warned;
};

class SavedFilmCount : public UserDataTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SavedFilmCount, IsReadWithinRangeAndSaysWhenItWasNot) {
  std::vector<std::string> warnings;
  // In place before the load, so the warnings given there are caught.
  engine::Log::setSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  XmlManager::instance().SaveData("Film", "Value", GetParam().saved);
  UserData::LoadData();
  // The sink captures the local warnings by reference, so it is taken out before the checks, which
  // could end the test.
  engine::Log::setSink(nullptr);
  EXPECT_EQ(UserData::GetFilmCount(), GetParam().films);
  EXPECT_EQ(warnings.size(), GetParam().warned ? 1u : 0u);
}

// A text that is not a whole number gives 0, as does a negative one, and a value above the top
// gives kMaxCount. 2147483647 fits an int but still warns, so kMaxCount lies below it.
INSTANTIATE_TEST_SUITE_P(
    Texts, SavedFilmCount,
    ::testing::Values(CountCase{"Plain", "42", 42, false}, CountCase{"Letters", "abc", 0, true},
                      CountCase{"Fraction", "42.5", 0, true}, CountCase{"Empty", "", 0, true},
                      CountCase{"Negative", "-3", 0, true},
                      CountCase{"TooLargeForAnInt", "99999999999", UserData::kMaxCount, true},
                      CountCase{"IntMax", "2147483647", UserData::kMaxCount, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, NoCountOverflowsAtItsTop) {
  XmlManager::instance().SaveData("Film", "Value", std::to_string(UserData::kMaxCount - 1));
  UserData::LoadData();
  // Starts one below the top, so adding 5 would go 4 past it; the count stops at kMaxCount.
  UserData::IncreaseFilmCount(5);
  EXPECT_EQ(UserData::GetFilmCount(), UserData::kMaxCount);
  UserData::IncreaseFilmCount(-5);  // a negative reward is no reward
  EXPECT_EQ(UserData::GetFilmCount(), UserData::kMaxCount);
}

// A system_clock that counts nanoseconds in 64 bits reaches about 292 years either side of 1970,
// roughly 1677 to 2262. The years 1500 and 9999 lie outside that and would overflow, while 2027
// fits.
TEST(DateTimeText, AYearATimePointCannotHoldIsRefused) {
  EXPECT_TRUE(ParseDateTime("2027-01-01 12:00:00").has_value());
  EXPECT_FALSE(ParseDateTime("1500-01-01 00:00:00").has_value());
  EXPECT_FALSE(ParseDateTime("9999-12-31 23:59:59").has_value());
}

}  // namespace
}  // namespace zelloran::testing
