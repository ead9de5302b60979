// The desktop folders of a run: the command line over the XDG homes, and where the player's
// settings override is read from, including the data folder it lived in before.
#include "app/Folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using zelloran::Folders;
using zelloran::Options;

namespace {

// Checks ResolveFolders and UserSettingsFile in an environment that the fixture controls. SetUp
// saves the XDG variables and the raster cache switch, clears them and points the XDG ones into a
// temporary folder; TearDown puts the saved values back and deletes that folder. Each test then
// varies the options, the environment or the files present and compares the resulting paths.
// UserSettingsTest builds on the same fixture to run a table of cases.
class FoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Tests in one process share
    // the path, so leftovers are removed first.
    m_dir = fs::temp_directory_path() / ("zelloran-folders-test-" + std::to_string(getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                          "ZELLORAN_NO_RASTER_CACHE"}) {
      // The value is copied into a string before unsetenv, after which the pointer from getenv may
      // no longer be used. Variables that were not set are not recorded.
      if (const char* old = getenv(v)) m_saved.emplace_back(v, old);
      unsetenv(v);
    }
    setenv("XDG_DATA_HOME", (m_dir / "xdg-data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_dir / "xdg-config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (m_dir / "xdg-cache").c_str(), 1);
    setenv("XDG_STATE_HOME", (m_dir / "xdg-state").c_str(), 1);
  }
  void TearDown() override {
    // Everything is unset before the saved values return, so a variable that was absent before the
    // test is absent again afterwards.
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                          "ZELLORAN_NO_RASTER_CACHE"})
      unsetenv(v);
    for (const auto& [name, value] : m_saved) setenv(name.c_str(), value.c_str(), 1);
    fs::remove_all(m_dir);
  }
  void write(const fs::path& file) {
    // The folders have to be made here, since resolving them creates nothing.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "<Settings/>\n";
  }

  fs::path m_dir;
  std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST_F(FoldersTest, WithoutOptionsEachFolderIsTheGamesXdgOne) {
  const Folders f = zelloran::ResolveFolders(Options{});
  EXPECT_EQ(f.data, m_dir / "xdg-data" / "zelloran");
  EXPECT_EQ(f.config, m_dir / "xdg-config" / "zelloran");
  EXPECT_EQ(f.cache, m_dir / "xdg-cache" / "zelloran");
  EXPECT_EQ(f.state, m_dir / "xdg-state" / "zelloran");
  EXPECT_FALSE(fs::exists(m_dir / "xdg-data")) << "resolving creates nothing";
}

TEST_F(FoldersTest, AGivenDataFolderHoldsTheSettingsUnlessAConfigFolderIsGiven) {
  Options o;
  o.dataDir = m_dir / "scratch";
  EXPECT_EQ(zelloran::ResolveFolders(o).data, m_dir / "scratch");
  // With only a data folder given, the settings folder follows it; the same options with configDir
  // set separate the two again below.
  EXPECT_EQ(zelloran::ResolveFolders(o).config, m_dir / "scratch");
  o.configDir = m_dir / "conf";
  o.cacheDir = m_dir / "rasters";
  const Folders f = zelloran::ResolveFolders(o);
  EXPECT_EQ(f.config, m_dir / "conf");
  EXPECT_EQ(f.cache, m_dir / "rasters");
  // The state folder stays the XDG one even though the data, config and cache folders were all
  // given.
  EXPECT_EQ(f.state, m_dir / "xdg-state" / "zelloran");
}

TEST_F(FoldersTest, NoRasterCacheKeepsNoCacheFolderEvenAGivenOne) {
  // TearDown unsets this variable again, so it does not reach the next test.
  setenv("ZELLORAN_NO_RASTER_CACHE", "1", 1);
  Options o;
  EXPECT_TRUE(zelloran::ResolveFolders(o).cache.empty());
  o.cacheDir = m_dir / "rasters";
  EXPECT_TRUE(zelloran::ResolveFolders(o).cache.empty());
}

// Which settings.xml a player's run reads, by where the files are.
struct SettingsCase {
  const char* what;
  bool inConfig;
  bool inData;
  const char* expected;  // "config" or "data"
};

// As each case gets its own SetUp, a settings.xml written for one case cannot influence the next.
class UserSettingsTest : public FoldersTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(UserSettingsTest, TheConfigFolderFirstThenTheDataFolderOfEarlierVersions) {
  const SettingsCase& c = GetParam();
  const Folders f = zelloran::ResolveFolders(Options{});
  if (c.inConfig) write(f.config / "settings.xml");
  if (c.inData) write(f.data / "settings.xml");
  // Asked only after the files are written, because the answer depends on which of them exist.
  const fs::path chosen = zelloran::UserSettingsFile(f);
  // In the "nowhere" case neither file exists, and the path in the config folder is still
  // expected.
  EXPECT_EQ(chosen, (std::string(c.expected) == "config" ? f.config : f.data) / "settings.xml")
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSettingsTest,
                         ::testing::Values(SettingsCase{"only in config", true, false, "config"},
                                           SettingsCase{"in both", true, true, "config"},
                                           SettingsCase{"only where it was", false, true, "data"},
                                           SettingsCase{"nowhere", false, false, "config"}),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "only in config" becomes "only_in_config".
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
