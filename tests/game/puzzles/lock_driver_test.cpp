// Each lock panel solved by taps alone in a practice room: the host opens its panel, the
// keys or wheels take the answer read from the puzzle table, the host's covered prize shows
// while the solved panel is still up, and the panel closes itself 1.5 s later. The room
// runs on a copy of the game's content in which a fixture scene with one host per lock and
// its table rows stand in for room 1, whose puzzles only have the plain success.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "tests/game/core/room_test_support.h"

namespace zelloran::testing {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(ZELLORAN_TEST_CONTENT) + "/puzzle_locks";
const std::string kBg = "GameController/Background/";
const std::string kPuzzles = "GameController/Puzzles/";

// Puts the fixture's rows for room 1 in place of the table's own.
void ReplaceRoomRows(const fs::path& table, const fs::path& fixtureTable) {
  pugi::xml_document doc, rows;
  ASSERT_TRUE(doc.load_file(table.c_str())) << table;
  ASSERT_TRUE(rows.load_file(fixtureTable.c_str())) << fixtureTable;
  pugi::xml_node root = doc.document_element();
  const char* tag = "Room_001";
  while (pugi::xml_node old = root.child(tag)) root.remove_child(old);
  root.append_copy(rows.document_element().child(tag));
  ASSERT_TRUE(doc.save_file(table.c_str()));
}

struct LockCase {
  const char* host;
  const char* kind;
  // Paths below the panel's Body, tapped in order.
  std::vector<std::string> taps;
};

std::vector<std::string> Repeat(const std::string& path, int n) {
  return std::vector<std::string>(static_cast<size_t>(n), path);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class LockDriverTest : public RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    content = dir / "content";
    fs::copy(ZELLORAN_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::copy_file(kFixture + "/Room_001.xml", content / "scenes" / "Room_001.xml",
                  fs::copy_options::overwrite_existing);
    ReplaceRoomRows(content / "tables" / "PuzzleData.xml", kFixture + "/PuzzleData.xml");
    engine::Resources::setRoot(content);
    XmlManager::ResetInstance();
    LoadPlayerDataAsTitleWould();
  }

  void Tap(const std::string& path) {
    const engine::Driver::Result r = driver.Tap(path);
    ASSERT_TRUE(r) << path << ": expected " << r.expected << ", found " << r.found;
  }

  bool Active(const std::string& path) {
    engine::GameObject* obj = driver.Find(path);
    return obj && obj->activeInHierarchy();
  }

  fs::path content;
};

TEST_F(LockDriverTest, EachLockIsSolvedByTapsAndShowsItsPrizeUnderTheOpenPanel) {
  const LockCase cases[] = {
      {"Safe1", "Puzzle_Locker_01", {"Keys/Key_3", "Keys/Key_5", "Keys/Key_2", "Keys/Key_7"}},
      {"Safe2",
       "Puzzle_Locker_02",
       {"Keys/Key_4", "Keys/Key_0", "Keys/Key_7", "Keys/Key_1", "Keys/Ok"}},
      {"Safe3", "Puzzle_Locker_03", {"Keys/Key_3", "Keys/Key_5", "Keys/Key_7", "Keys/Key_4"}},
      {"Wheels", "Puzzle_Locker_ChangeButton",
       Join({Repeat("Wheels/Wheel_0", 4), Repeat("Wheels/Wheel_2", 3),
             Repeat("Wheels/Wheel_3", 6)})},
      {"Letters", "Puzzle_Locker_ChangeButton",
       Join({Repeat("Wheels/Wheel_0", 1), Repeat("Wheels/Wheel_1", 4),
             Repeat("Wheels/Wheel_3", 3)})},
      {"DoorLock", "Puzzle_DoorLock", {"Keys/Key_2", "Keys/Key_5", "Keys/Key_8", "Keys/Key_9"}},
  };
  EnterRoom(1);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  ASSERT_TRUE(driver.TapAt({driver.screenWidth() / 2.0f, driver.screenHeight() / 2.0f}));
  ASSERT_EQ(Probe("camera"), "0 Zoom");

  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.host);
    const std::string host = kBg + c.host;
    const std::string panel = kPuzzles + c.host + "_Puzzle";
    const std::string kind = c.kind;
    ASSERT_FALSE(Active(host + "_Prize"));
    Tap(host);
    ASSERT_EQ(Probe("puzzle"), kind + " Play");
    ASSERT_TRUE(driver.Wait(0.2));

    for (size_t i = 0; i + 1 < c.taps.size(); ++i) Tap(panel + "/Body/" + c.taps[i]);
    EXPECT_EQ(Probe("puzzle"), kind + " Play") << "not solved before the last tap";
    EXPECT_FALSE(Active(host + "_Prize"));
    Tap(panel + "/Body/" + c.taps.back());
    ASSERT_TRUE(driver.WaitUntil("puzzle", kind + " Success", 2));

    EXPECT_TRUE(Active(panel));
    EXPECT_TRUE(Active(host + "_Prize"));
    EXPECT_FALSE(driver.Find(host)->GetComponent<engine::Collider2D>()->enabled());
    ASSERT_TRUE(driver.Back());
    ASSERT_TRUE(driver.Wait(1.3));
    EXPECT_EQ(Probe("puzzle"), kind + " Success") << "the back key leaves a solved lock";
    ASSERT_TRUE(driver.Wait(0.3));
    EXPECT_EQ(Probe("puzzle"), "none");
    EXPECT_FALSE(Active(panel));
    EXPECT_TRUE(Active(host + "_Prize"));
    EXPECT_EQ(state(), "Play");
  }
}

}  // namespace
}  // namespace zelloran::testing
