// What the save store does when writing is interrupted or fails, and when it finds a
// damaged save file at start-up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "game/core/XmlManager.h"
#include "tests/game/core/SaveStoreFixture.h"

namespace zelloran::testing {
namespace {

using SaveFileSafetyTest = SaveStoreTest;

// Puts the save store through crashes, refused writes and damaged files, and checks what is then
// in memory and on disk. A save is written to a temporary file that afterwards takes the place of
// the real one, and a value whose write failed stays in memory for the next write to carry. A
// damaged file is moved aside under a name with the date and time, and the game goes on from the
// template. Tests of the start-up prepare files and errors before constructing the store, because
// construction reads and creates the files.
std::chrono::system_clock::time_point LocalTimePoint(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so 2024 is stored as 124 and March as 2.
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // Leaves it to mktime to find out whether daylight saving applies, so the hour passed in is the
  // hour on the local clock.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(SaveFileSafetyTest, ACrashBeforeTheRenameLeavesThePreviousSaveWhole) {
  auto files = std::make_shared<ScriptedFileSystem>();
  {
    XmlManager store(files);
    store.SaveData("Film", "Value", "11");
    // Armed only after 11 is safely saved, since that is the value the disk must still hold after
    // the crash.
    files->crashBeforeReplacing = true;
    EXPECT_THROW(store.SaveData("Film", "Value", "12"), SimulatedCrash);
  }
  // The new content got as far as the temporary file, never into the save.
  EXPECT_EQ(OnDisk("SaveData.xml.tmp", "SaveData/Film", "Value"), "12");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Film", "Value"), "11");

  errors.clear();
  // A store without the scripted file system plays the next start. It reads 11 and logs no error,
  // although the temporary file is still lying there.
  XmlManager restarted;
  EXPECT_EQ(restarted.LoadSavedData("Film", "Value"), "11");
  EXPECT_TRUE(errors.empty());
  restarted.SaveData("Film", "Value", "13");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Film", "Value"), "13");
  // The temporary file left by the crash is gone once a later save has gone through.
  EXPECT_EQ(FilesInDataFolder(), (std::vector<std::string>{"QuestData.xml", "SaveData.xml"}));
}

// Holds bare pointers, so the texts must live as long as the tests run. Literals and the two
// strings below do; the c_str() of a temporary string would not.
struct DamagedCase {
  const char* what;
  const char* file;
  const char* text;
};

// GoogleTest finds this by its name and argument types, and prints the short label in place of the
// struct's raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

// Well-formed, but not a save the game could have written: far too deep, far too large.
const std::string kDeepSave = [] {
  std::string open, close;
  // The root and its version are those of a proper save, so the 200 nested elements are the only
  // thing wrong with it.
  for (int i = 0; i < 200; ++i) {
    open += "<Room>";
    close = "</Room>" + close;
  }
  return R"(<?xml version="1.0"?><SaveData Version="r1.1">)" + open + close + "</SaveData>";
}();
// 2 << 20 is 2,097,152, so the one attribute value alone is two mebibytes of digits.
const std::string kHugeSave = R"(<?xml version="1.0"?><SaveData Version="r1.1"><Film Value=")" +
                              std::string(2 << 20, '7') + R"("/></SaveData>)";

class DamagedSaveTest : public SaveStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, IsKeptAsideAndTheGameStartsFromTheTemplate) {
  const DamagedCase& c = GetParam();
  // The aside name carries the local time, so a fixed clock makes it predictable: 5 March 2024,
  // 14:07:09 becomes 20240305-140709.
  platform.fixedNow = LocalTimePoint(2024, 3, 5, 14, 7, 9);
  WriteFile(c.file, c.text);

  XmlManager store;
  const std::string aside = std::string(c.file) + ".corrupt-20240305-140709";
  EXPECT_EQ(ReadFile(aside), c.text);
  // A fresh file is on disk as soon as the store is constructed, without a save being asked for.
  // The root element to look under depends on which file was damaged.
  EXPECT_EQ(
      OnDisk(c.file, c.file == std::string("SaveData.xml") ? "SaveData" : "QuestData", "Version"),
      "r1.1");
  // The template's 10 films. The cases that carry a Film Value of 50 would show 50 here if the
  // refused save had been read after all.
  EXPECT_EQ(store.LoadSavedData("Film", "Value"), "10");
  EXPECT_EQ(store.LoadQuestData(0, "State"), "clearAble");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Contains(errors[0], aside)) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveTest,
    ::testing::Values(
        DamagedCase{"SaveCutOff", "SaveData.xml",
                    R"(<?xml version="1.0"?><SaveData Version="r1.1"><Film Val)"},
        DamagedCase{"SaveEmpty", "SaveData.xml", ""},
        DamagedCase{"SaveWithoutVersion", "SaveData.xml",
                    R"(<?xml version="1.0"?><SaveData><Film Value="50"/></SaveData>)"},
        DamagedCase{"QuestNotXml", "QuestData.xml", "not xml at all"},
        DamagedCase{"QuestWithoutVersion", "QuestData.xml",
                    R"(<?xml version="1.0"?><QuestData><Q State="clear"/></QuestData>)"},
        DamagedCase{"SaveNestedTooDeep", "SaveData.xml", kDeepSave.c_str()},
        DamagedCase{
            "SaveWithoutReleaseMark", "SaveData.xml",
            R"(<?xml version="1.0"?><SaveData Version="1.3"><Film Value="50"/></SaveData>)"},
        DamagedCase{"SaveTooLarge", "SaveData.xml", kHugeSave.c_str()}));

TEST_F(SaveFileSafetyTest, AUtf16SaveIsWrittenBackAsUtf8AndSaysSo) {
  // The template's save, stored in UTF-16 (little-endian, with its byte-order mark).
  { XmlManager first; }
  std::string utf8 = ReadFile("SaveData.xml");
  const size_t q = utf8.find("encoding=\"utf-8\"");
  // 16 is the length of encoding="utf-8" with its quotes. The declaration has to name the encoding
  // that the bytes are about to get.
  if (q != std::string::npos) utf8.replace(q, 16, "encoding=\"utf-16\"");
  std::string utf16 = "\xff\xfe";
  // Each byte becomes a two-byte unit with the low byte first, 'A' turning into 41 00. This holds
  // for ASCII only; a multi-byte UTF-8 character would be split into wrong units.
  for (const char c : utf8) {
    utf16 += c;
    utf16 += '\0';
  }
  WriteFile("SaveData.xml", utf16);
  XmlManager store;
  EXPECT_EQ(store.LoadSavedData("Film", "Value"), "10");
  store.SaveData("Film", "Value", "11");
  const std::string written = ReadFile("SaveData.xml");
  EXPECT_EQ(written.find("utf-16"), std::string::npos);
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Film", "Value"), "11");
}

TEST_F(SaveFileSafetyTest, ASaveThatIsNotAPlainFileIsNotOpened) {
  // A pipe of that name would hang the start-up waiting for a writer.
  ASSERT_EQ(::mkfifo((dir / "SaveData.xml").c_str(), 0600), 0);
  XmlManager store;
  EXPECT_EQ(store.LoadSavedData("Film", "Value"), "10");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "SaveData.xml"));
}

TEST_F(SaveFileSafetyTest, ASecondDamagedFileInTheSameSecondDoesNotReplaceTheFirst) {
  platform.fixedNow = LocalTimePoint(2024, 3, 5, 14, 7, 9);
  // Takes the name the damaged save would be moved to, so the store has to find a free one and
  // adds -2.
  WriteFile("SaveData.xml.corrupt-20240305-140709", "first");
  WriteFile("SaveData.xml", "second");
  XmlManager store;
  EXPECT_EQ(ReadFile("SaveData.xml.corrupt-20240305-140709"), "first");
  EXPECT_EQ(ReadFile("SaveData.xml.corrupt-20240305-140709-2"), "second");
}

struct WriteFailure {
  const char* what;
  std::errc error;
};

void PrintTo(const WriteFailure& f, std::ostream* os) { *os << f.what; }

class FailedWriteTest : public SaveStoreTest, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(FailedWriteTest, KeepsTheValueInMemoryLogsOnceAndTheNextWriteRetries) {
  auto files = std::make_shared<ScriptedFileSystem>();
  XmlManager store(files);
  // Set after construction, so the template's files are already on disk and only the following
  // save fails.
  files->writeError = GetParam().error;
  store.SaveData("Option", "Bgm", "False");

  EXPECT_EQ(store.LoadSavedData("Option", "Bgm"), "False");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Option", "Bgm"), "True");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Contains(errors[0], PathOf("SaveData.xml").string())) << errors[0];
  // The log entry has to give the system's own text for the error as well as the path, so the two
  // failures can be told apart.
  EXPECT_TRUE(Contains(errors[0], std::make_error_code(GetParam().error).message())) << errors[0];

  files->writeError.reset();
  // Saves a different value, yet Bgm reaches the disk too: a write stores the whole document held
  // in memory, including what failed before.
  store.SaveData("Film", "Value", "3");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Option", "Bgm"), "False");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Film", "Value"), "3");
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(FilesInDataFolder(), (std::vector<std::string>{"QuestData.xml", "SaveData.xml"}));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FailedWriteTest,
    ::testing::Values(WriteFailure{"ReadOnlyFolder", std::errc::read_only_file_system},
                      WriteFailure{"DiskFull", std::errc::no_space_on_device}));

TEST_F(SaveFileSafetyTest, AReadOnlyFolderAtFirstStartStillPlaysFromTheTemplate) {
  auto files = std::make_shared<ScriptedFileSystem>();
  // Set before construction this time, so neither of the two files can be created.
  files->writeError = std::errc::read_only_file_system;
  XmlManager store(files);
  EXPECT_EQ(store.LoadSavedData("Film", "Value"), "10");
  EXPECT_EQ(store.GetQuestCount(), 3);
  EXPECT_EQ(errors.size(), 2u);  // one per file
  EXPECT_FALSE(store.CheckExistFile("SaveData.xml"));

  files->writeError.reset();
  store.SaveData("Room", "ShowRoom", "4");
  // The first write that succeeds creates the file with the template's other values in it, not
  // just the one being saved.
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Room", "ShowRoom"), "4");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Film", "Value"), "10");
}

TEST_F(SaveFileSafetyTest, ADamagedFileThatCannotBeMovedYetIsNeverWrittenOver) {
  auto files = std::make_shared<ScriptedFileSystem>();
  WriteFile("SaveData.xml", "damaged");
  files->writeError = std::errc::read_only_file_system;
  // With renaming refused as well, the damaged file cannot be moved aside, and writing over it
  // would destroy the only copy.
  files->renameError = std::errc::read_only_file_system;
  XmlManager store(files);
  store.SaveData("Film", "Value", "4");
  EXPECT_EQ(ReadFile("SaveData.xml"), "damaged");
  EXPECT_EQ(store.LoadSavedData("Film", "Value"), "4");

  files->writeError.reset();
  files->renameError.reset();
  // This save first gets the damaged file out of the way and then writes, taking along the 4 that
  // could not be saved earlier.
  store.SaveData("Film", "UseCount", "1");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Film", "Value"), "4");
  EXPECT_EQ(OnDisk("SaveData.xml", "SaveData/Film", "UseCount"), "1");
  // This test does not fix the clock, so the moved file is found by the start of its name.
  std::vector<std::string> aside;
  for (const std::string& name : FilesInDataFolder())
    if (name.starts_with("SaveData.xml.corrupt-")) aside.push_back(name);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), "damaged");
}

}  // namespace
}  // namespace zelloran::testing
