// Each lock panel solved by taps alone in a practice room: the host opens its panel, the
// keys or wheels take the answer read from the puzzle table, the host's covered prize shows
// while the solved panel is still up, and the panel closes itself 1.5 s later. The room
// runs on the game's content in which a fixture scene with one host per lock and its table
// rows stand in for room 1, whose puzzles only have the plain success.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "tests/game/core/FixtureContent.h"
#include "tests/game/core/room_test_support.h"

namespace zelloran::testing {
namespace {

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

class LockDriverTest : public RoomPlayTest {
 protected:
  void SetUp() override {
    RoomPlayTest::SetUp();
    FixtureContent content(dir / "content", std::string(ZELLORAN_TEST_CONTENT) + "/puzzle_locks");
    content.Scene(1);
    content.Rows(1, {"PuzzleData"});
    UseContent(content.root());
  }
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
  ASSERT_NO_FATAL_FAILURE(EnterAndZoomIn(1));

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
