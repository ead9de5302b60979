// Building the linter's object tree from a scene file and its prefabs.
#include "game/contentlint/SceneModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace zelloran::contentlint {
namespace {

// Turns a scene file and the prefabs it includes into one tree of nodes, then answers lookups on
// the finished tree. The constructor recurses through the XML: objects and includes become nodes,
// other elements become components, and the overrides of an include are stacked on components as
// further layers. Nodes and layers keep plain pointers to the parsed files, which live in a deque
// because adding at its end does not move the files already there. Those pointers, and the nodes
// handed out by the lookups, are valid only as long as the model.
bool IsElement(pugi::xml_node n) { return n.type() == pugi::node_element; }

// Only the word itself counts, whatever its case and with spaces around it: " False " is false,
// while "0", an empty text or one of spaces alone is not, so the object stays active.
bool IsFalse(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  if (first == std::string_view::npos) return false;
  std::string word(text.substr(first, last - first + 1));
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word == "false";
}

}  // namespace

// ---------------------------------------------------------------- components and objects

const SceneComponent::Layer* SceneComponent::FieldLayer(std::string_view name) const {
  // Layers are searched from the last to the first, so the outermost override wins. If the
  // component's own element writes None and an including file sets One, the layer with One is
  // returned. The pointer leads into the vector and does not survive a layer being added.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    // On an override these two attributes say what it applies to. On the component's own element
    // they are ordinary fields.
    if (it->isOverride && (name == "path" || name == "component")) continue;
    if (it->node.attribute(std::string(name).c_str())) return &*it;
  }
  return nullptr;
}

std::optional<std::string> SceneComponent::Field(std::string_view name) const {
  // A field that is written but empty gives an empty string; only an unwritten one gives nullopt.
  const Layer* layer = FieldLayer(name);
  if (!layer) return std::nullopt;
  return std::string(layer->node.attribute(std::string(name).c_str()).value());
}

std::string SceneNode::Path() const {
  std::string path = name;
  for (const SceneNode* p = parent; p; p = p->parent) path = p->name + "/" + path;
  return path;
}

SceneNode* SceneNode::ChildAt(size_t index) const {
  return index < children.size() ? children[index].get() : nullptr;
}

SceneNode* SceneNode::Find(std::string_view path) const {
  const SceneNode* cur = this;
  while (!path.empty() && cur) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty steps are skipped, so "A//B" and "A/B/" both mean "A/B". An empty path returns the
    // node itself.
    if (part.empty()) continue;
    const SceneNode* next = nullptr;
    // The first child of that name is final. With two children "A" of which only the second holds
    // "B", "A/B" is not found.
    for (const auto& c : cur->children)
      if (c->name == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<SceneNode*>(cur);
}

const SceneComponent* SceneNode::Component(std::string_view type) const {
  for (const auto& c : components)
    if (c->type == type) return c.get();
  return nullptr;
}

std::string SceneNode::Where() const { return "object " + Quoted(Path()); }

// ---------------------------------------------------------------- building

SceneModel::SceneModel(const std::filesystem::path& content, const std::string& sceneName,
                       Findings& findings)
    : m_content(content), m_findings(findings) {
  const XmlFile& file = m_files.emplace_back(content, "scenes/" + sceneName + ".xml");
  // Set before the error returns, so sceneFile() can be used for messages even when ok() is false.
  m_sceneFile = &file;
  if (!file.ok()) {
    findings.Add(file.rel(), 0, "scene " + Quoted(sceneName), file.error(),
                 "the room's scene file, a <Scene> document");
    return;
  }
  if (std::string_view(file.root().name()) != "Scene") {
    findings.At(file, file.root(), "scene " + Quoted(sceneName),
                fmt::format("the document element is <{}>", file.root().name()),
                "one <Scene> element");
    return;
  }
  for (pugi::xml_node child : file.root().children()) {
    if (!IsElement(child)) continue;
    if (std::string_view(child.name()) == "Object")
      BuildObject(child, file, nullptr, nullptr);
    else if (std::string_view(child.name()) == "Prefab")
      BuildInclude(child, file, nullptr, nullptr);
  }
  // This speaks for the scene file alone: a prefab that could not be read has its finding but
  // leaves the model ok.
  m_ok = true;
}

// The node is linked to its parent before its own content is built. The raw pointer stays valid
// while siblings are added, since the vector moves only the owning pointers. A null parent makes a
// root.
SceneNode* SceneModel::Attach(std::string name, SceneNode* parent) {
  auto node = std::make_unique<SceneNode>();
  node->name = std::move(name);
  node->parent = parent;
  SceneNode* raw = node.get();
  (parent ? parent->children : m_roots).push_back(std::move(node));
  return raw;
}

// Attributes that are not written leave the node as it was, which lets a second call lay an
// include's fields over those of the prefab.
void SceneModel::ApplyObjectFields(pugi::xml_node node, SceneNode& obj, std::string_view skip) {
  for (pugi::xml_attribute a : node.attributes()) {
    const std::string_view key = a.name();
    if (key == skip) continue;
    if (key == "name") obj.name = a.value();
    if (key == "active") obj.activeSelf = !IsFalse(a.value());
  }
}

void SceneModel::BuildObject(pugi::xml_node node, const XmlFile& file, SceneNode* parent,
                             const SceneNode* scopeRoot) {
  SceneNode* obj = Attach(node.attribute("name").as_string("GameObject"), parent);
  obj->file = &file;
  obj->element = node;
  ApplyObjectFields(node, *obj, {});
  BuildChildren(*obj, node, file, scopeRoot);
}

void SceneModel::BuildChildren(SceneNode& obj, pugi::xml_node node, const XmlFile& file,
                               const SceneNode* scopeRoot) {
  for (pugi::xml_node child : node.children()) {
    if (!IsElement(child)) continue;
    const std::string_view tag = child.name();
    if (tag == "Object") {
      BuildObject(child, file, &obj, scopeRoot);
    } else if (tag == "Prefab") {
      BuildInclude(child, file, &obj, scopeRoot);
    } else {
      // Any other tag is taken as a component of that type, without asking whether the type
      // exists. Its own element becomes layer 0, which file() and line() rely on.
      auto c = std::make_unique<SceneComponent>();
      c->type = tag;
      c->holder = &obj;
      c->layers.push_back({child, &file, scopeRoot, false});
      obj.components.push_back(std::move(c));
    }
  }
}

const XmlFile* SceneModel::Prefab(const std::string& name, const XmlFile& from,
                                  pugi::xml_node include) {
  // Failures are cached as nullptr as well, so a broken prefab included five times is read and
  // reported once, at its first include.
  if (auto it = m_prefabs.find(name); it != m_prefabs.end()) return it->second;
  const XmlFile& file = m_files.emplace_back(m_content, "prefabs/" + name + ".xml");
  const XmlFile* usable = &file;
  if (!file.ok()) {
    m_findings.At(from, include, "prefab include " + Quoted(name),
                  fmt::format("prefabs/{}.xml: {}", name, file.error()),
                  "a prefab file of that name");
    usable = nullptr;
  } else if (std::string_view(file.root().name()) != "Prefab" || !file.root().child("Object")) {
    m_findings.At(file, file.root(), "prefab " + Quoted(name), "no <Prefab> with a root <Object>",
                  "<Prefab> with exactly one root <Object>");
    usable = nullptr;
  }
  m_prefabs.emplace(name, usable);
  return usable;
}

void SceneModel::BuildInclude(pugi::xml_node node, const XmlFile& file, SceneNode* parent,
                              const SceneNode* scopeRoot) {
  const std::string source = node.attribute("source").as_string();
  SceneNode* root = Attach(node.attribute("name").as_string(source.c_str()), parent);
  root->file = &file;
  root->element = node;
  const XmlFile* prefab = source.empty() ? nullptr : Prefab(source, file, node);
  // The chain holds only the prefabs being expanded at this moment. One that includes itself,
  // directly or through others, is stopped here, while the same prefab placed twice side by side
  // is not a cycle.
  const bool cycle =
      std::find(m_includeChain.begin(), m_includeChain.end(), source) != m_includeChain.end();
  if (prefab && !cycle) {
    const pugi::xml_node object = prefab->root().child("Object");
    // The order decides the name: the prefab's root object first, then the include. For source
    // "Door" with a root named "ExitDoor", the node is "ExitDoor", or "Left" if the include says
    // name="Left".
    ApplyObjectFields(object, *root, {});
    ApplyObjectFields(node, *root, "source");
    m_includeChain.push_back(source);
    // The instance is passed as the scope, so relative reference paths written in the prefab start
    // at this node.
    BuildChildren(*root, object, *prefab, root);
    m_includeChain.pop_back();
  } else {
    ApplyObjectFields(node, *root, "source");
  }
  // The overrides come after the content they address has been built. Nested includes have
  // finished by then, so their layers lie below the ones added here.
  for (pugi::xml_node set : node.children("Set")) {
    const std::string path = set.attribute("path").as_string();
    SceneNode* target = path.empty() ? root : root->Find(path);
    if (!target) continue;  // the loader's own message names it
    const pugi::xml_attribute type = set.attribute("component");
    if (!type) {
      ApplyObjectFields(set, *target, "path");
      continue;
    }
    for (auto& c : target->components)
      if (c->type == type.value()) {
        // The scope is that of the file holding the include, not the new instance, because a path
        // in the override is written from that file's point of view. Only the first component of
        // the type gets the layer.
        c->layers.push_back({set, &file, scopeRoot, true});
        break;
      }
  }
}

// ---------------------------------------------------------------- lookups

SceneNode* SceneModel::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // Roots may share a name: when the rest of the path is not below one, the next of that name is
  // tried.
  for (const auto& r : m_roots) {
    if (r->name != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (SceneNode* n = r->Find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

SceneNode* SceneModel::FindRoomPath(std::string_view path) const {
  if (SceneNode* n = Find(path)) return n;
  // A view can thus be named without its root: "View/Lamp" is found at "GameController/View/Lamp"
  // if no root path matches first.
  for (const auto& r : m_roots)
    if (SceneNode* n = r->Find(path)) return n;
  return nullptr;
}

SceneNode* SceneModel::Resolve(const SceneNode& holder, const SceneComponent::Layer& layer,
                               std::string_view path) const {
  if (path == "." || path == ".." || path.starts_with("./") || path.starts_with("../")) {
    const SceneNode* from = &holder;
    // Steps are taken from the holder. Going up from a root gives nullptr, which ends the walk and
    // is returned.
    while (from && !path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view step = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (step.empty() || step == ".") continue;
      from = step == ".." ? from->parent : from->Find(step);
    }
    return const_cast<SceneNode*>(from);
  }
  // Without this an empty path inside a prefab would bind to the instance itself, since Find
  // returns its own node for one.
  if (path.empty()) return nullptr;
  // Inside a prefab a relative path is searched only below the instance, with no second try from
  // the scene roots; a leading slash is what leads there.
  if (path.front() != '/' && layer.scopeRoot) return layer.scopeRoot->Find(path);
  return Find(path);
}

void SceneModel::ForEach(const std::function<void(SceneNode&)>& visit) const {
  // The lambda is held in a std::function so that it can call itself by name.
  std::function<void(SceneNode&)> walk = [&](SceneNode& n) {
    visit(n);
    for (const auto& c : n.children) walk(*c);
  };
  for (const auto& r : m_roots) walk(*r);
}

// The result is in tree order, which is what makes the first entry a stable choice for callers.
std::vector<SceneNode*> SceneModel::Named(std::string_view name) const {
  std::vector<SceneNode*> out;
  ForEach([&](SceneNode& n) {
    if (n.name == name) out.push_back(&n);
  });
  return out;
}

std::vector<SceneNode*> SceneModel::WithComponent(std::string_view type) const {
  std::vector<SceneNode*> out;
  ForEach([&](SceneNode& n) {
    // An object is listed once, even when it carries two components of the type.
    if (n.Has(type)) out.push_back(&n);
  });
  return out;
}

}  // namespace zelloran::contentlint
