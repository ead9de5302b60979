// The desktop platform: where saves go, which language the desktop speaks, which
// addresses may reach the desktop's opener.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(SdlPlatformTest, DataFolderFollowsXdgDataHomeAndIsCreated) {
  sdltest::ScratchDir dir;
  sdltest::ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "xdg").c_str());
  sdltest::ScopedEnv home("HOME", (dir.path() / "home").c_str());
  SdlPlatform p({});
  const fs::path data = p.persistentDataPath();
  EXPECT_EQ(data, dir.path() / "xdg" / "zelloran");
  EXPECT_TRUE(fs::is_directory(data));

  {
    // A relative XDG_DATA_HOME is invalid and ignored.
    sdltest::ScopedEnv relative("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(SdlPlatform({}).persistentDataPath(),
              dir.path() / "home" / ".local" / "share" / "zelloran");
  }
  sdltest::ScopedEnv unset("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(SdlPlatform::DefaultDataPath(), dir.path() / "home" / ".local" / "share" / "zelloran");

  SdlPlatform::Options given;
  given.dataDir = dir.path() / "given";
  EXPECT_EQ(SdlPlatform(given).persistentDataPath(), dir.path() / "given");
}

TEST(SdlPlatformTest, LanguageIsTheFirstPreferredOneTheGameKnows) {
  {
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
