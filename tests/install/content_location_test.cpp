// Where the game finds its content: the command line's folder above all, then the installed
// one beside the binary (whatever its binary folder is called), then the build tree's, and
// an error naming every folder looked in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "app/ContentLocation.h"

namespace {

namespace fs = std::filesystem;

class ContentLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests running side by side out of each other's
    // folders.
    root = fs::temp_directory_path() /
           ("zelloran-content-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // Makes a folder that counts as content, which takes no more than a settings.xml in it. The
  // temporary stream closes at the end of its statement, so the file is complete on return.
  fs::path contentAt(const fs::path& relative) {
    const fs::path folder = root / relative;
    fs::create_directories(folder);
    std::ofstream(folder / "settings.xml") << "<Settings/>\n";
    return folder;
  }

  fs::path root;
};

// The binary folders are never created, so the ".." steps must be folded out of the path before
// the disk is asked. The result is also compared as a path, name by name: opt/z/bin/x86_64 with
// ../../share/zelloran has to come out as opt/z/share/zelloran.
TEST_F(ContentLocation, InstalledBesideTheBinaryComesBeforeTheBuildTree) {
  struct Case {
    const char* binFolder;
    const char* relative;
    const char* installed;
  };
  // The usual layout, a packager's games folder, and a prefix two levels deep.
  for (const Case& c : {Case{"usr/bin", "../share/zelloran", "usr/share/zelloran"},
                        Case{"usr/games", "../share/zelloran", "usr/share/zelloran"},
                        Case{"opt/z/bin/x86_64", "../../share/zelloran", "opt/z/share/zelloran"}}) {
    const fs::path installed = contentAt(c.installed);
    const fs::path build = contentAt("build/content");
    const auto found = zelloran::FindContent({}, root / c.binFolder, c.relative, build);
    EXPECT_EQ(found.found, installed) << c.binFolder;
    // With the installed folder gone, the same search must fall through to the build tree. It also
    // clears the way for the next row, which may use the same folder.
    fs::remove_all(root / c.installed);
    EXPECT_EQ(zelloran::FindContent({}, root / c.binFolder, c.relative, build).found, build)
        << c.binFolder;
  }
}

TEST_F(ContentLocation, AFolderWithoutSettingsIsNotTheContent) {
  fs::create_directories(root / "usr/share/zelloran/scenes");
  const fs::path build = contentAt("build/content");
  EXPECT_EQ(zelloran::FindContent({}, root / "usr/bin", "../share/zelloran", build).found, build);
}

TEST_F(ContentLocation, TheCommandLinesFolderWinsAndIsTakenAsItIs) {
  // Both other places hold valid content, so the folder given must win by rank, even though it has
  // no settings.xml.
  contentAt("usr/share/zelloran");
  const fs::path build = contentAt("build/content");
  const fs::path mine = root / "mine";
  fs::create_directories(mine);
  auto found = zelloran::FindContent(mine, root / "usr/bin", "../share/zelloran", build);
  EXPECT_EQ(found.found, mine);

  const fs::path missing = root / "missing";
  found = zelloran::FindContent(missing, root / "usr/bin", "../share/zelloran", build);
  // A given folder that is missing ends the search; falling back to the installed content would
  // hide a mistyped path.
  EXPECT_TRUE(found.found.empty());
  EXPECT_EQ(zelloran::DescribeFailedSearch(found),
            "content folder " + missing.string() + " does not exist");
}

TEST_F(ContentLocation, NoContentAnywhereNamesEveryFolderLookedIn) {
  // Only a path here: nothing is created, so both places fail and both must be named.
  const fs::path build = root / "build/content";
  const auto found = zelloran::FindContent({}, root / "usr/bin", "../share/zelloran", build);
  EXPECT_TRUE(found.found.empty());
  const std::string message = zelloran::DescribeFailedSearch(found);
  EXPECT_NE(message.find((root / "usr/share/zelloran").string()), std::string::npos) << message;
  EXPECT_NE(message.find(build.string()), std::string::npos) << message;
}

TEST(RunningBinary, IsTheFolderThisTestRunsFrom) {
  // Both sides are made canonical, so links or a different spelling of the same folder do not
  // matter.
  EXPECT_EQ(fs::canonical(zelloran::RunningBinaryFolder()), fs::canonical(TEST_BINARY_FOLDER));
}

}  // namespace
