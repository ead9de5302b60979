// Names of the anchor positions, as scene files write them.
#include "engine/ui/UITypes.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, 9> kAnchorNames = {
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}  // namespace

std::optional<TextAnchor> ParseTextAnchor(std::string_view name) {
  for (size_t i = 0; i < kAnchorNames.size(); ++i)
    if (kAnchorNames[i] == name) return static_cast<TextAnchor>(i);
  return std::nullopt;
}

}  // namespace engine
