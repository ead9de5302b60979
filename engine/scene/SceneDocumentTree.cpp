// The document's tree: lookups over objects and components, fault texts, and the prefab
// files it is read from.
#include <fmt/format.h>

#include <filesystem>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneDocument.h"

namespace engine::scenefile {

// Answers questions about a built document: which layer gives a component field its value, which
// object a path names, and how a fault reads as text. Lookups only read the tree and signal a miss
// with an empty result instead of throwing. Field() and lineOf() both rest on LayerOf(), so value
// and line come from the same layer, while Resolve() chooses a starting point and leaves the
// descent to the two Find() methods. CachedPrefab() supplies the parsed files that the builder
// expands by default.
std::string SceneIssue::text() const {
  std::string out;
  if (!file.empty()) out = fmt::format("{}:{}: ", file, line);
  if (!object.empty()) out += fmt::format("object {}: ", object);
  return out + message + includedFrom;
}

// ---------------------------------------------------------------- the tree

const FieldLayer* SceneComponent::LayerOf(std::string_view field) const {
  // Walks from the outermost override down to the element. With speed="2" on the element and
  // speed="5" in a Set, the Set's layer is returned; a Set without speed is passed over.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    // On a Set these two attributes say what it targets. On the component's own element they count
    // as ordinary fields.
    if (it->isOverride && (field == "path" || field == "component")) continue;
    for (pugi::xml_attribute a : it->node.attributes())
      if (field == a.name()) return &*it;
  }
  return nullptr;
}

std::optional<std::string> SceneComponent::Field(std::string_view field) const {
  const FieldLayer* layer = LayerOf(field);
  if (!layer) return std::nullopt;
  return std::string(layer->node.attribute(std::string(field).c_str()).value());
}

int SceneComponent::lineOf(std::string_view field) const {
  const FieldLayer* layer = LayerOf(field);
  if (!layer) return line();
  return layer->scope->file->lineOf(layer->node.attribute(std::string(field).c_str()), layer->node);
}

std::string SceneObject::Path() const {
  std::string path = name;
  for (const SceneObject* p = parent; p; p = p->parent) path = p->name + "/" + path;
  return path;
}

SceneObject* SceneObject::ChildAt(size_t index) const {
  return index < children.size() ? children[index] : nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments are ignored, so "A//B" equals "A/B", and an empty path yields the object
    // itself.
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    for (const auto& c : cur->children)
      if (c->name == part) {
        next = c;
        break;
      }
    cur = next;
  }
  return const_cast<SceneObject*>(cur);
}

const SceneComponent* SceneObject::Component(std::string_view type) const {
  for (const auto& c : components)
    if (c->type == type) return c;
  return nullptr;
}

SceneObject* SceneDocument::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& r : m_roots) {
    if (r->name != first) continue;
    if (slash == std::string_view::npos) return r;
    // If the rest is not under this root, the next root of the same name is tried. Below the roots
    // there is no such second try.
    if (SceneObject* n = r->Find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

SceneObject* SceneDocument::Resolve(const SceneObject& holder, const FieldLayer& layer,
                                    std::string_view path) const {
  if (path == "." || path == ".." || path.starts_with("./") || path.starts_with("../")) {
    const SceneObject* from = &holder;
    while (from && !path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view step = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (step.empty() || step == ".") continue;
      // Stepping above a root gives null and ends the loop. From Room/Switch, "../Lamp" goes to
      // Room and then to Room/Lamp.
      from = step == ".." ? from->parent : from->Find(step);
    }
    return const_cast<SceneObject*>(from);
  }
  if (path.empty()) return nullptr;
  // The layer decides, not the holder: a path in a prefab's own element starts at that instance,
  // while one in a scene file's Set starts at the document's roots.
  if (path.front() != '/' && layer.scope->root) return layer.scope->root->Find(path);
  return Find(path);
}

void SceneDocument::ForEach(const std::function<void(SceneObject&)>& visit) const {
  std::function<void(SceneObject&)> walk = [&](SceneObject& n) {
    visit(n);
    for (SceneObject* c : n.children) walk(*c);
  };
  for (SceneObject* r : m_roots) walk(*r);
}

std::shared_ptr<const SourceFile> CachedPrefab(const std::string& name) {
  struct Cache {
    std::filesystem::path root;
    std::unordered_map<std::string, std::shared_ptr<const SourceFile>> files;
  };
  static Cache cache;
  if (cache.root != Resources::root()) {
    cache.files.clear();
    cache.root = Resources::root();
  }
  if (auto it = cache.files.find(name); it != cache.files.end()) return it->second;
  const std::filesystem::path path = Resources::PrefabPath(name);
  // A miss is not remembered, so a prefab file added later is found on the next call.
  if (path.empty()) return nullptr;
  // The file is loaded before emplace runs, so a load that throws leaves no entry behind.
  return cache.files.emplace(name, LoadSourceFile(path)).first->second;
}

}  // namespace engine::scenefile
