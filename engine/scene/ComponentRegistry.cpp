/*
 * Looks component types up by name to construct them and run their field loaders, with one shared
 * registry created on first use.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry r;
  return r;
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
  auto it = m_types.find(std::string(name));
  return it == m_types.end() ? nullptr : it->second.factory();
}

void ComponentRegistry::load(std::string_view name, Component& c, FieldReader& r) const {
  auto it = m_types.find(std::string(name));
  // An unknown name, or a type registered without a loader, leaves the component unchanged.
  if (it != m_types.end() && it->second.loader) it->second.loader(c, r);
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  // The map is ordered, so the names come out sorted.
  for (const auto& [n, e] : m_types) out.push_back(n);
  return out;
}

}  // namespace engine
