// The layer name table.
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

using Table = std::array<std::string, LayerMask::kLayerCount>;

// Slots not set here stay empty strings, which marks a layer as unnamed.
Table defaultTable() {
  Table t;
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  t[8] = "Item";
  t[9] = "Object";
  return t;
}

Table& table() {
  static Table t = defaultTable();
  return t;
}

// Outlives every call, so LayerToName can return a reference to it.
const std::string kNoName;

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this check an empty name would match the first unnamed slot, layer 3.
  if (name.empty()) return -1;
  const Table& t = table();
  // When two layers share a name, the lowest index wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (t[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return kNoName;
  return table()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Unsigned so that layer 31 can be shifted in. "Water" and "UI" give 16 | 32 = 48.
  unsigned mask = 0;
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < kLayerCount) table()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() { table() = defaultTable(); }

}  // namespace engine
