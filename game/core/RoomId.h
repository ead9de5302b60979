// Which of the thirteen rooms: room N is the scene "Room_0NN", and the element of the same
// name under "Room" and "Hint" in the save and under the root of every content table. The
// name is "Room_0" followed by the number in at least two digits, so room 7 is "Room_007".
// Every place that turns a room number into a name or back goes through here.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zelloran {

class RoomId {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 13;
  static constexpr int kCount = kLast - kFirst + 1;

  // Any number, so that tests may give their fixture rooms numbers the game never uses
  // (Room_020) and keep clear of the real ones; valid() tells the game's own rooms.
  constexpr explicit RoomId(int number) : m_number(number) {}

  // The game's rooms only: nothing for a number outside 1..13.
  static std::optional<RoomId> FromNumber(int number);
  // "Room_001" … "Room_013" exactly; nothing for any other text, such as "Room_014",
  // "Room_1", "Room_0007", "room_001" or "Room_001.xml".
  static std::optional<RoomId> FromSceneName(std::string_view sceneName);
  // Rooms 1 to 13 in order.
  static std::array<RoomId, kCount> All();

  constexpr int number() const { return m_number; }
  constexpr bool valid() const { return m_number >= kFirst && m_number <= kLast; }
  // The scene's name, which is also the room's element name in the save and the tables.
  std::string sceneName() const;

  friend constexpr auto operator<=>(RoomId, RoomId) = default;

 private:
  int m_number;
};

// RoomId(roomNumber).sceneName(), for the many callers that hold a plain number (the
// current room is an int, as the design has it).
std::string RoomElementName(int roomNumber);

}  // namespace zelloran
