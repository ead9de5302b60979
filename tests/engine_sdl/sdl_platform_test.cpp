// The desktop platform: where saves go, which language the desktop speaks, which
// addresses may reach the desktop's opener.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The desktop's folders are named after the application that asks, under the XDG homes,
// else under the home folder where the XDG rules put them.
struct XdgCase {
  const char* variable;
  fs::path (*folder)(std::string_view);
  fs::path underHome;
};

class XdgFolderTest : public ::testing::TestWithParam<XdgCase> {};

TEST_P(XdgFolderTest, FollowsItsXdgHomeUnderTheGivenName) {
  const XdgCase& c = GetParam();
  sdltest::ScratchDir dir;
  sdltest::ScopedEnv home("HOME", (dir.path() / "home").c_str());
  {
    sdltest::ScopedEnv xdg(c.variable, (dir.path() / "xdg").c_str());
    EXPECT_EQ(c.folder("somegame"), dir.path() / "xdg" / "somegame");
  }
  {
    // A relative XDG folder is invalid and ignored.
    sdltest::ScopedEnv relative(c.variable, "relative/xdg");
    EXPECT_EQ(c.folder("somegame"), dir.path() / "home" / c.underHome / "somegame");
  }
  {
    sdltest::ScopedEnv unset(c.variable, nullptr);
    EXPECT_EQ(c.folder("other"), dir.path() / "home" / c.underHome / "other");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "naming a folder creates nothing";
}

INSTANTIATE_TEST_SUITE_P(
    EachFolder, XdgFolderTest,
    ::testing::Values(XdgCase{"XDG_DATA_HOME", &SdlPlatform::XdgDataFolder, ".local/share"},
                      XdgCase{"XDG_CONFIG_HOME", &SdlPlatform::XdgConfigFolder, ".config"},
                      XdgCase{"XDG_CACHE_HOME", &SdlPlatform::XdgCacheFolder, ".cache"},
                      XdgCase{"XDG_STATE_HOME", &SdlPlatform::XdgStateFolder, ".local/state"}),
    [](const ::testing::TestParamInfo<XdgCase>& info) {
      std::string name = info.param.variable;
      name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
      return name;
    });

// The platform uses the folders it was given, creates them when first asked, and makes up
// none: no data folder is an error, no cache folder means nothing is cached.
TEST(SdlPlatformTest, UsesOnlyTheFoldersItWasGiven) {
  sdltest::ScratchDir dir;
  SdlPlatform::Options given;
  given.dataDir = dir.path() / "given" / "data";
  given.cacheDir = dir.path() / "given" / "cache";
  SdlPlatform p(given);
  EXPECT_EQ(p.persistentDataPath(), dir.path() / "given" / "data");
  EXPECT_TRUE(fs::is_directory(dir.path() / "given" / "data"));
  EXPECT_EQ(p.cachePath(), dir.path() / "given" / "cache");
  EXPECT_TRUE(fs::is_directory(dir.path() / "given" / "cache"));

  SdlPlatform none({});
  EXPECT_THROW(none.persistentDataPath(), std::logic_error);
  EXPECT_TRUE(none.cachePath().empty());
}

TEST(SdlPlatformTest, LanguageIsTheFirstPreferredOneTheGameKnows) {
  {
    // The first entry matches no language of the game and is passed over; the second wins although
    // another follows it.
    sdltest::ScopedEnv locales("SDL_PREFERRED_LOCALES", "tlh_QO,zh_TW,ko_KR");
    EXPECT_EQ(SdlPlatform::DesktopLanguage(), SystemLanguage::ChineseTraditional);
  }
  {
    sdltest::ScopedEnv locales("SDL_PREFERRED_LOCALES", "ru");
    EXPECT_EQ(SdlPlatform({}).systemLanguage(), SystemLanguage::Russian);
  }

  SdlPlatform::Options o;
  o.language = SystemLanguage::Japanese;
  EXPECT_EQ(SdlPlatform(o).systemLanguage(), SystemLanguage::Japanese);
}

TEST(SdlPlatformTest, OnlyWebMailAndStoreAddressesAreOpenedAndEachIsLogged) {
  std::vector<std::string> lines;
  Log::setSink([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
  SdlPlatform::Options o;
  o.openerAvailable = false;  // never start a browser from a test
  SdlPlatform p(o);
  EXPECT_FALSE(p.openURL("file:///etc/passwd"));
  EXPECT_FALSE(p.openURL("https://example.com/\"; rm -rf ~"));
  EXPECT_TRUE(p.openURL("https://example.com/privacy"));
  EXPECT_TRUE(p.openURL("mailto:help@example.com?subject=ZELLORAN&body="));
  Log::setSink(nullptr);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[2].find("https://example.com/privacy"), std::string::npos);
}

}  // namespace
