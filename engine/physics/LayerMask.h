// Named object layers and the bit masks that select them for point and ray casts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static const std::string& LayerToName(int layer);
  // One bit per named layer; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);

  // The table starts as the project's fixed one (Default 0, TransparentFX 1,
  // Ignore Raycast 2, Water 4, UI 5, Item 8, Object 9); tests may rename layers.
  static void SetLayerName(int layer, std::string name);
  static void ResetLayerNames();
};

}  // namespace engine
