// Room numbers and the names the scenes, the save and the tables give the rooms.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "game/core/RoomId.h"

namespace zelloran::testing {
namespace {

// Checks the conversions between room numbers and scene names in both directions. A name gives a
// room only when it has the exact form, capital R and three digits, and its number lies from 1 to
// 13. A RoomId built straight from a number accepts values outside that range, and valid() tells
// them apart. The last test walks the full list and sends each name back through the parser.
TEST(RoomIdTest, SceneNamesOfTheGamesRoomsReadBackAsTheirNumbers) {
  struct Case {
    const char* name;
    std::optional<int> number;
  };
  const Case cases[] = {
      {"Room_001", 1},
      {"Room_009", 9},
      {"Room_010", 10},
      {"Room_013", 13},
      {"Room_000", std::nullopt},
      {"Room_014", std::nullopt},
      {"Room_099", std::nullopt},
      {"Room_1", std::nullopt},
      {"Room_01", std::nullopt},
      {"Room_0007", std::nullopt},
      {"Room_0-1", std::nullopt},
      {"Room_0+1", std::nullopt},
      {"Room_0 1", std::nullopt},
      {"Room_00a", std::nullopt},
      {"room_001", std::nullopt},
      {"Room_101", std::nullopt},
      {"Room_001.xml", std::nullopt},
      {" Room_001", std::nullopt},
      {"TitleScene", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<RoomId> room = RoomId::FromSceneName(c.name);
    // Stops the test on a mismatch, so *c.number below is reached only when both sides hold a
    // value.
    ASSERT_EQ(room.has_value(), c.number.has_value());
    if (room) {
      EXPECT_EQ(room->number(), *c.number);
    }
  }
}

TEST(RoomIdTest, NumbersOutsideTheGameAreNamedButNotValid) {
  struct Case {
    int number;
    const char* name;
    bool valid;
  };
  const Case cases[] = {{1, "Room_001", true},  {7, "Room_007", true},   {13, "Room_013", true},
                        {0, "Room_000", false}, {14, "Room_014", false}, {20, "Room_020", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // The constructor takes 0, 14 and 20 as they are, while FromNumber gives nothing for them.
    const RoomId room(c.number);
    EXPECT_EQ(room.sceneName(), c.name);
    EXPECT_EQ(RoomElementName(c.number), c.name);
    EXPECT_EQ(room.valid(), c.valid);
    EXPECT_EQ(RoomId::FromNumber(c.number).has_value(), c.valid);
  }
}

TEST(RoomIdTest, AllListsTheThirteenRoomsInOrderAndEachNameRoundTrips) {
  std::set<std::string> names;
  int expected = 1;
  for (const RoomId room : RoomId::All()) {
    EXPECT_EQ(room.number(), expected++);
    EXPECT_TRUE(room.valid());
    names.insert(room.sceneName());
    EXPECT_EQ(RoomId::FromSceneName(room.sceneName()), room);
  }
  // Raised once per room from 1, so thirteen rooms leave it at 14.
  EXPECT_EQ(expected, 14);
  EXPECT_EQ(names.size(), 13u);
}

}  // namespace
}  // namespace zelloran::testing
