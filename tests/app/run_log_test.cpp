// The run log: its file names, which old logs go when a run starts, and a logs folder after
// more runs than are kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/RunLog.h"

namespace fs = std::filesystem;
using zelloran::RunLogName;
using zelloran::RunLogsToDrop;

namespace {

// Covers the run logs at three levels. RunLogName is checked as a plain function of a time and a
// sequence number, and RunLogsToDrop as a function of a list of names and the number to keep, so
// neither needs a disk. The folder tests then call OpenRunLog on a real temporary folder, where
// naming, dropping and writing have to work together, and once on a path that cannot become a
// folder.
TEST(RunLogTest, NamesCarryTheLocalTimeAndASequenceAfterTheFirst) {
  std::tm t{};
  // std::tm counts years from 1900 and months from zero, so month 0 has to appear as "01" in the
  // name.
  t.tm_year = 2027 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 2;
  t.tm_hour = 7;
  t.tm_min = 5;
  t.tm_sec = 9;
  EXPECT_EQ(RunLogName(t, 1), "zelloran-20270102-070509.log");
  EXPECT_EQ(RunLogName(t, 2), "zelloran-20270102-070509-2.log");
  EXPECT_EQ(RunLogName(t, 12), "zelloran-20270102-070509-12.log");
}

// One listing and what should go from it: `keep` is the number of run logs that may stay, and
// `dropped` is given oldest first, as the comparison includes the order.
struct DropCase {
  const char* what;
  std::vector<std::string> names;
  std::size_t keep;
  std::vector<std::string> dropped;
};

class RunLogDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(RunLogDropTest, DropsTheOldestRunLogsOnly) {
  const DropCase& c = GetParam();
  std::vector<std::string> names = c.names;
  // The folder's listing comes in no particular order.
  std::reverse(names.begin(), names.end());
  EXPECT_EQ(RunLogsToDrop(names, c.keep), c.dropped) << c.what;
}

// In the one-second case the name without a number is the first run, followed by 2 and 10. Keeping
// two therefore drops 065959 and the plain 070000, whereas sorting by text would put "-10" before
// "-2". In the "other files stay" case only two of the ten names are run logs, so keeping one
// drops just the older. Near misses, such as a seven-digit date or an empty or five-digit
// sequence, neither count towards the limit nor get dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunLogDropTest,
    ::testing::Values(
        DropCase{"fewer than kept",
                 {"zelloran-20270101-070000.log", "zelloran-20270101-080000.log"},
                 5,
                 {}},
        DropCase{"exactly kept",
                 {"zelloran-20270101-070000.log", "zelloran-20270101-070001.log",
                  "zelloran-20270101-070002.log"},
                 3,
                 {}},
        DropCase{"across days and years",
                 {"zelloran-20271231-235959.log", "zelloran-20260101-000000.log",
                  "zelloran-20270101-000000.log", "zelloran-20270601-120000.log"},
                 2,
                 {"zelloran-20260101-000000.log", "zelloran-20270101-000000.log"}},
        DropCase{"runs in one second count up, 10 after 2",
                 {"zelloran-20270101-070000-10.log", "zelloran-20270101-070000.log",
                  "zelloran-20270101-070000-2.log", "zelloran-20270101-065959.log"},
                 2,
                 {"zelloran-20270101-065959.log", "zelloran-20270101-070000.log"}},
        DropCase{"other files stay",
                 {"notes.txt", "zelloran-today.log", "other-20200101-000000.log",
                  "zelloran-20200101-000000.log.gz", "zelloran-2020010-000000.log",
                  "zelloran-20200101-000000-.log", "zelloran-20200101-000000-12345.log",
                  "zelloran-20200101-000000x.log", "zelloran-20200101-000000.log",
                  "zelloran-20210101-000000.log"},
                 1,
                 {"zelloran-20200101-000000.log"}},
        DropCase{
            "keep none", {"zelloran-20200101-000000.log"}, 0, {"zelloran-20200101-000000.log"}}),
    [](const ::testing::TestParamInfo<DropCase>& info) {
      // Test names may hold only letters, digits and underscores. The cast matters because isalnum
      // is undefined for negative char values.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

class RunLogFolderTest : public ::testing::Test {
 protected:
  // Only clears the path; each test creates the folders it needs.
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("zelloran-run-log-test-" + std::to_string(getpid()));
    fs::remove_all(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  static std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    // Directory iteration has no defined order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path m_dir;
};

// Seven runs started in the same second, in a folder the player also keeps a note in: the
// newest five logs remain, each run wrote its own, and the note is untouched.
TEST_F(RunLogFolderTest, KeepsTheNewestRunsAndEachRunItsOwnFile) {
  const fs::path logs = m_dir / "state" / "logs";
  fs::create_directories(logs);
  std::ofstream(logs / "note.txt") << "mine\n";
  std::tm local{};
  const std::time_t now = 1798786800;  // one fixed second
  // The expected names are built from the same local time conversion, so the test holds in
  // whichever time zone it runs.
  localtime_r(&now, &local);
  std::vector<fs::path> opened;
  for (int run = 1; run <= 7; ++run) {
    std::string error;
    // Every run passes the same `now`, so the names differ only by their sequence number.
    zelloran::RunLogFile log = zelloran::OpenRunLog(logs, now, 5, &error);
    // An assertion that ends the test is needed here, as the next lines write to the file.
    ASSERT_NE(log.file, nullptr) << error;
    std::fprintf(log.file, "run %d\n", run);
    std::fclose(log.file);
    opened.push_back(log.path);
  }
  std::vector<std::string> expected = {"note.txt"};
  // With five kept out of seven, runs 1 and 2 are gone. Their names must not be taken again: run 7
  // is still expected under sequence 7.
  for (int run = 3; run <= 7; ++run) expected.push_back(RunLogName(local, run));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listing(logs), expected);
  // Reading the last log back shows that its first line is its own and not that of an earlier run.
  std::ifstream last(opened.back());
  std::string line;
  std::getline(last, line);
  EXPECT_EQ(line, "run 7");
}

TEST_F(RunLogFolderTest, AFolderThatCannotBeMadeGivesNoFileAndSaysWhy) {
  fs::create_directories(m_dir);
  // An ordinary file stands where the parent folder should be, so creating "logs" below it fails
  // whatever rights the test runs with.
  std::ofstream(m_dir / "plain-file") << "in the way\n";
  std::string error;
  const zelloran::RunLogFile log =
      zelloran::OpenRunLog(m_dir / "plain-file" / "logs", std::time(nullptr), 5, &error);
  EXPECT_EQ(log.file, nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
