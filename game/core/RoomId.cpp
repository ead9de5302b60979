// Room numbers to scene and element names and back.
#include "game/core/RoomId.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace zelloran {
namespace {

constexpr std::string_view kPrefix = "Room_0";
// The game's names all have exactly two digits after the prefix; a third digit would
// only come from a number past 99.
constexpr size_t kDigits = 2;

template <size_t... I>
constexpr std::array<RoomId, sizeof...(I)> AllFrom(std::index_sequence<I...>) {
  return {RoomId(RoomId::kFirst + static_cast<int>(I))...};
}

}  // namespace

std::optional<RoomId> RoomId::FromNumber(int number) {
  const RoomId room(number);
  return room.valid() ? std::optional<RoomId>(room) : std::nullopt;
}

std::optional<RoomId> RoomId::FromSceneName(std::string_view sceneName) {
  if (sceneName.size() != kPrefix.size() + kDigits || !sceneName.starts_with(kPrefix))
    return std::nullopt;
  const char* first = sceneName.data() + kPrefix.size();
  const char* last = sceneName.data() + sceneName.size();
  int number = 0;
  const auto [end, err] = std::from_chars(first, last, number);
  if (err != std::errc() || end != last) return std::nullopt;
  return FromNumber(number);
}

std::array<RoomId, RoomId::kCount> RoomId::All() {
  return AllFrom(std::make_index_sequence<kCount>());
}

std::string RoomId::sceneName() const { return fmt::format("{}{:02}", kPrefix, m_number); }

std::string RoomElementName(int roomNumber) { return RoomId(roomNumber).sceneName(); }

}  // namespace zelloran
