// Content tables that are damaged on disk: a file cut short or broken in the middle is
// refused whole, so no room is served from the part before the fault, and the one log
// line names the file and the line of the fault the way an editor shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/XmlManager.h"

namespace zelloran::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One damage to one table of the fixture content, and a reader of Room_001 that gives
// something while the table is whole.
struct TableDamage {
  const char* name;
  const char* table;  // "PuzzleData"
  // The damage: the text is kept up to the end of `cutAfter` and the rest dropped, or,
  // with `cutAfter` empty, every `from` is replaced by `to`.
  std::string cutAfter;
  std::string from;
  std::string to;
  // The text the fault lies in (its first line is the line the log must name); empty for
  // the end of the damaged file, its last character's line.
  std::string faultAt;
  std::function<std::string(XmlManager&)> read;
};

void PrintTo(const TableDamage& damage, std::ostream* os) { *os << damage.name; }

class ContentTableDamageTest : public ::testing::TestWithParam<TableDamage> {
 protected:
  void SetUp() override {
    // Below the working folder, which ctest sets to the build folder.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir = fs::current_path() / "content-table-damage" / name;
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "content");
    fs::copy(fs::path(ZELLORAN_TEST_CONTENT) / "tables", dir / "content" / "tables",
             fs::copy_options::recursive);
    fs::copy(fs::path(ZELLORAN_TEST_CONTENT) / "templates", dir / "content" / "templates",
             fs::copy_options::recursive);
    platform.dataPath = dir / "data";
    engine::Platform::set(&platform);
    engine::Resources::setRoot(dir / "content");
    engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    XmlManager::ResetInstance();
    engine.scenes().registerScene(
        "Room_001", [](const std::string& n) { return std::make_unique<engine::Scene>(n); });
  }

  void TearDown() override {
    XmlManager::ResetInstance();
    engine::Log::setSink(nullptr);
    engine::Platform::set(nullptr);
    engine::Resources::setRoot(ZELLORAN_TEST_CONTENT);
    fs::remove_all(dir);
  }

  // What the reader gives with the tables as they stand in the folder now.
  std::string ReadRoom001(const TableDamage& damage) {
    XmlManager::ResetInstance();
    errors.clear();
    XmlManager& store = XmlManager::instance();
    EXPECT_TRUE(engine.scenes().LoadNow("Room_001"));
    return damage.read(store);
  }

  fs::path dir;
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  std::vector<std::string> errors;
};

TEST_P(ContentTableDamageTest, IsRefusedWholeWithFileAndLine) {
  const TableDamage& damage = GetParam();
  const fs::path file = dir / "content" / "tables" / (std::string(damage.table) + ".xml");
  const std::string whole = ReadText(file);

  // The fixture is sound: the reader finds its row and nothing is logged.
  ASSERT_FALSE(ReadRoom001(damage).empty()) << damage.table;
  ASSERT_TRUE(errors.empty()) << errors.front();

  std::string damaged = whole;
  if (!damage.cutAfter.empty()) {
    const size_t at = whole.find(damage.cutAfter);
    ASSERT_NE(at, std::string::npos) << damage.cutAfter;
    damaged = whole.substr(0, at + damage.cutAfter.size());
  } else {
    ASSERT_NE(whole.find(damage.from), std::string::npos) << damage.from;
    for (size_t at = 0; (at = damaged.find(damage.from, at)) != std::string::npos;
         at += damage.to.size())
      damaged.replace(at, damage.from.size(), damage.to);
  }
  std::ofstream(file, std::ios::binary) << damaged;

  size_t faultOffset = damaged.size() - 1;
  if (!damage.faultAt.empty()) {
    faultOffset = damaged.find(damage.faultAt);
    ASSERT_NE(faultOffset, std::string::npos) << damage.faultAt;
  }
  const auto line = 1 + std::count(damaged.begin(), damaged.begin() + faultOffset, '\n');
  const std::string place = "tables/" + std::string(damage.table) + ".xml:" + std::to_string(line);

  EXPECT_EQ(ReadRoom001(damage), "") << "the part before the fault is still served";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find(place), std::string::npos)
      << errors.front() << "\n  does not name " << place;
  EXPECT_EQ(errors.front().find("byte"), std::string::npos) << errors.front();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ContentTables, ContentTableDamageTest,
    ::testing::Values(
        TableDamage{"PuzzleTableCutAfterTheFirstRoom", "PuzzleData", "</Room_001>\n", "", "", "",
                    [](XmlManager& s) {
                      return s.LoadPuzzleSolution("Puzzle_DoorLock", "DoorLock");
                    }},
        TableDamage{"ItemTableCutInsideARow", "ItemData", R"(<Item_2 Id="2" Name="item_n)", "",
                    "", "",
                    [](XmlManager& s) {
                      return std::string(s.GetItemDataCount() > 0 ? "rows" : "");
                    }},
        TableDamage{"ObjectTableWithATagLeftOpen", "ObjectData", "",
                    "<Obj_Door>\n      <Door Need=\"item_key\" />\n    </Obj_Door>",
                    "<Obj_Door>\n      <Door Need=\"item_key\" >\n    </Obj_Door>",
                    "</Obj_Door>",
                    [](XmlManager& s) {
                      return s.LoadObjectData("Obj_Item", "Drawer", "DropItem").value_or("");
                    }},
        TableDamage{"StoryTableOfAnotherKind", "StoryData", "", "StoryData>", "StoryLines>",
                    "<StoryLines>",
                    [](XmlManager& s) {
                      s.SaveData("Option", "Language", "English");
                      std::string lines;
                      for (const std::string& line : s.LoadStoryDatas()) lines += line;
                      return lines;
                    }}),
    [](const ::testing::TestParamInfo<TableDamage>& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace zelloran::testing
