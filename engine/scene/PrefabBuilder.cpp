// Building objects from scene and prefab documents.
#include "engine/scene/PrefabBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneManager.h"

namespace engine::scenefile {

namespace {

constexpr std::string_view kObjectFields = "name, tag, layer, position, scale, rotation, active";

bool IsElement(pugi::xml_node n) { return n.type() == pugi::node_element; }

int LineOf(const FileScope& scope, pugi::xml_node node) { return scope.file->lineOf(node); }

// Follows "."/".." and child names from an object; nullptr when a step leads nowhere.
GameObject* Walk(GameObject* from, std::string_view path) {
  while (from && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    from = step == ".." ? from->parent() : from->Find(step);
  }
  return from;
}

GameObject* Attach(std::string name, GameObject* parent, Scene* scene) {
  return parent ? parent->AddChild(std::move(name))
                : scene->AddRoot(std::make_unique<GameObject>(std::move(name)));
}

}  // namespace

PrefabBuilder::PrefabBuilder(std::string pathPrefix) : m_prefix(std::move(pathPrefix)) {}

std::string PrefabBuilder::objectPath(const GameObject& obj) const {
  // Objects of a detached instance get the path of the parent it is meant for.
  return obj.scene() ? obj.path() : m_prefix + obj.path();
}

// ---------------------------------------------------------------- documents

void PrefabBuilder::BuildScene(std::shared_ptr<const SourceFile> file, Scene& scene) {
  const FileScope& scope = m_scopes.emplace_back(FileScope{file.get(), nullptr, nullptr});
  m_files.push_back(std::move(file));
  const pugi::xml_node root = scope.file->root();
  if (std::string_view(root.name()) != "Scene")
    Throw(scope, LineOf(scope, root), {},
          fmt::format("a scene file holds one <Scene> element, not <{}>", root.name()));
  if (pugi::xml_attribute a = root.first_attribute())
    Throw(scope, scope.file->lineOf(a, root), {},
          fmt::format("<Scene> has no attribute '{}'", a.name()));
  for (pugi::xml_node child : root.children()) {
    const std::string_view tag = child.name();
    if (IsElement(child) && tag == "Object")
      buildObject(child, scope, nullptr, &scene);
    else if (IsElement(child) && tag == "Prefab")
      buildInclude(child, scope, nullptr, &scene);
    else
      Throw(scope, LineOf(scope, child), {},
            IsElement(child)
                ? fmt::format("unknown element <{}>: a scene holds Object and Prefab", tag)
                : std::string("text outside any object"));
  }
}

std::unique_ptr<GameObject> PrefabBuilder::BuildPrefab(const std::string& name) {
  auto root = std::make_unique<GameObject>(name);
  fillInstance(*root, name, nullptr, {});
  return root;
}

void PrefabBuilder::fillInstance(GameObject& root, const std::string& name, const FileScope* outer,
                                 pugi::xml_node include) {
  const int line = outer ? LineOf(*outer, include) : 0;
  const IncludeSite* site =
      outer ? &m_sites.emplace_back(IncludeSite{outer->file, line, outer->site}) : nullptr;
  auto failInclude = [&](const std::string& message) {
    if (outer) Throw(*outer, line, objectPath(root), message);
    throw SceneLoadError(message);
  };
  if (std::find(m_includeChain.begin(), m_includeChain.end(), name) != m_includeChain.end()) {
    std::string chain;
    for (const std::string& n : m_includeChain) chain += n + " -> ";
    failInclude(fmt::format("prefab cycle: {}{}", chain, name));
  }
  std::shared_ptr<const SourceFile> file;
  try {
    file = CachedPrefab(name);
  } catch (const SceneLoadError& e) {
    std::string text = e.what();
    for (const IncludeSite* s = site; s; s = s->outer)
      text += fmt::format(" (included from {}:{})", s->file->label(), s->line);
    throw SceneLoadError(text);
  }
  if (!file)
    failInclude(
        fmt::format("no prefab '{}' in {}", name, (Resources::root() / "prefabs").string()));

  const FileScope& scope = m_scopes.emplace_back(FileScope{file.get(), &root, site});
  m_files.push_back(std::move(file));
  const pugi::xml_node doc = scope.file->root();
  pugi::xml_node object;
  for (pugi::xml_node child : doc.children()) {
    const bool first = !object && IsElement(child) && std::string_view(child.name()) == "Object";
    if (!first)
      Throw(scope, LineOf(scope, child), {},
            "a prefab file holds <Prefab> with exactly one root <Object>");
    object = child;
  }
  if (std::string_view(doc.name()) != "Prefab" || doc.first_attribute() || !object)
    Throw(scope, LineOf(scope, doc), {},
          "a prefab file holds <Prefab> with exactly one root <Object>");

  // The include's fields come after the prefab's own, so that messages about the
  // instance's contents already use the name the including file gave it.
  m_includeChain.push_back(name);
  applyObjectFields(object, root, scope, {});
  if (outer) applyObjectFields(include, root, *outer, "source");
  buildChildren(root, object, scope);
  m_includeChain.pop_back();
}

// ---------------------------------------------------------------- elements

GameObject* PrefabBuilder::buildObject(pugi::xml_node node, const FileScope& scope,
                                       GameObject* parent, Scene* scene) {
  GameObject* obj = Attach(node.attribute("name").as_string("GameObject"), parent, scene);
  fillObject(*obj, node, scope);
  return obj;
}

void PrefabBuilder::fillObject(GameObject& obj, pugi::xml_node node, const FileScope& scope) {
  applyObjectFields(node, obj, scope, {});
  buildChildren(obj, node, scope);
}

void PrefabBuilder::buildChildren(GameObject& obj, pugi::xml_node node, const FileScope& scope) {
  struct Level {
    int& depth;
    explicit Level(int& d) : depth(++d) {}
    ~Level() { --depth; }
  } level(m_depth);
  if (m_depth > kMaxDepth)
    Throw(scope, LineOf(scope, node), objectPath(obj),
          fmt::format("objects nested more than {} deep", kMaxDepth));
  for (pugi::xml_node child : node.children()) {
    const std::string_view tag = child.name();
    if (!IsElement(child))
      Throw(scope, LineOf(scope, child), objectPath(obj), "text inside an object");
    if (tag == "Object")
      buildObject(child, scope, &obj, nullptr);
    else if (tag == "Prefab")
      buildInclude(child, scope, &obj, nullptr);
    else
      addComponent(obj, child, scope);
  }
}

GameObject* PrefabBuilder::buildInclude(pugi::xml_node node, const FileScope& outer,
                                        GameObject* parent, Scene* scene) {
  const std::string source = node.attribute("source").as_string();
  const int line = LineOf(outer, node);
  // Until the prefab is read, messages call the instance by the include's name or the prefab's.
  GameObject* root = Attach(node.attribute("name").as_string(source.c_str()), parent, scene);
  if (source.empty()) Throw(outer, line, objectPath(*root), "a Prefab include needs a source");
  fillInstance(*root, source, &outer, node);
  for (pugi::xml_node child : node.children()) {
    if (!IsElement(child) || std::string_view(child.name()) != "Set")
      Throw(outer, LineOf(outer, child), objectPath(*root),
            "a Prefab include holds only <Set> overrides");
    applySet(child, *root, outer);
  }
  return root;
}

void PrefabBuilder::addComponent(GameObject& obj, pugi::xml_node node, const FileScope& scope) {
  const ComponentRegistry& registry = ComponentRegistry::instance();
  std::unique_ptr<Component> made = registry.create(node.name());
  if (!made)
    Throw(scope, LineOf(scope, node), objectPath(obj),
          fmt::format("unknown component '{}'", node.name()));
  Component* c = obj.AddComponentPtr(std::move(made));
  m_loadOf[c] = m_loads.size();
  m_loads.push_back({c, c->typeName(), {FieldLayer{node, &scope, false}}});
}

void PrefabBuilder::applySet(pugi::xml_node node, GameObject& instanceRoot,
                             const FileScope& scope) {
  const int line = LineOf(scope, node);
  const std::string path = node.attribute("path").as_string();
  GameObject* target = path.empty() ? &instanceRoot : instanceRoot.Find(path);
  if (!target)
    Throw(scope, line, objectPath(instanceRoot),
          fmt::format("Set: no object '{}' in this prefab instance", path));
  if (IsElement(node.first_child()) || node.first_child().type() == pugi::node_pcdata)
    Throw(scope, line, objectPath(*target), "a Set holds attributes only");
  const pugi::xml_attribute type = node.attribute("component");
  if (!type) {
    applyObjectFields(node, *target, scope, "path");
    return;
  }
  Component* c = target->GetComponentByType(type.value());
  if (!c)
    Throw(scope, line, objectPath(*target),
          ComponentRegistry::instance().has(type.value())
              ? fmt::format("Set: the object has no component '{}'", type.value())
              : fmt::format("unknown component '{}'", type.value()));
  m_loads[m_loadOf.at(c)].layers.push_back(FieldLayer{node, &scope, true});
}

void PrefabBuilder::applyObjectFields(pugi::xml_node node, GameObject& obj, const FileScope& scope,
                                      std::string_view skip) {
  for (pugi::xml_attribute a : node.attributes()) {
    const std::string_view key = a.name();
    const std::string_view value = a.value();
    if (key == skip) continue;
    auto bad = [&](std::string_view want) {
      Throw(scope, scope.file->lineOf(a, node), objectPath(obj),
            fmt::format("{}: want {}, not '{}'", key, want, value));
    };
    if (key == "name") {
      obj.name(std::string(value));
    } else if (key == "tag") {
      obj.tag(std::string(value));
    } else if (key == "layer") {
      int layer = -1;
      if (!ParseInt(value, layer)) layer = LayerMask::NameToLayer(value);
      if (layer < 0 || layer >= LayerMask::kLayerCount) bad("a layer name or number 0..31");
      obj.layer(layer);
    } else if (key == "position") {
      if (!ParseVector3(value, obj.localPosition)) bad("\"x,y\" or \"x,y,z\"");
    } else if (key == "scale") {
      if (!ParseVector3(value, obj.localScale)) bad("\"x,y\" or \"x,y,z\"");
    } else if (key == "rotation") {
      if (!ParseFloat(value, obj.localRotation)) bad("degrees");
    } else if (key == "active") {
      bool on = true;
      if (!ParseBool(value, on)) bad("true or false");
      obj.SetActive(on);
    } else {
      Throw(scope, scope.file->lineOf(a, node), objectPath(obj),
            fmt::format("an object has no attribute '{}' (it has {})", key, kObjectFields));
    }
  }
}

// ---------------------------------------------------------------- loaders and references

void PrefabBuilder::Finish(const Scene* scene) {
  const ComponentRegistry& registry = ComponentRegistry::instance();
  for (const PendingLoad& load : m_loads) {
    GameObject* holder = load.component->gameObject();
    LayeredFieldReader reader(
        load.type, load.layers, holder, [this, holder] { return objectPath(*holder); }, m_refs);
    try {
      registry.load(load.type, *load.component, reader);
    } catch (const SceneLoadError&) {
      throw;
    } catch (const std::exception& e) {
      reader.fail(fmt::format("{}: {}", load.type, e.what()));
    }
    reader.RequireAllRead();
  }
  for (const PendingRef& ref : m_refs) bind(ref, scene);
}

void PrefabBuilder::bind(const PendingRef& ref, const Scene* scene) {
  const std::string_view path = ref.path;
  GameObject* target = nullptr;
  if (path == "." || path.starts_with("./") || path.starts_with("../") || path == "..")
    target = Walk(ref.holder, path);
  else if (!path.empty() && path.front() != '/' && ref.scope->root)
    target = ref.scope->root->Find(path);
  else if (!path.empty() && scene)
    target = scene->Find(path);
  if (!target)
    Throw(*ref.scope, ref.line, objectPath(*ref.holder),
          fmt::format("reference '{}': no object at '{}'", ref.field, path));
  if (!ref.bind(target))
    Throw(*ref.scope, ref.line, objectPath(*ref.holder),
          fmt::format("reference '{}': '{}' has no component of the wanted type", ref.field,
                      objectPath(*target)));
}

// ---------------------------------------------------------------- prefab cache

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
  if (path.empty()) return nullptr;
  return cache.files.emplace(name, LoadSourceFile(path)).first->second;
}

}  // namespace engine::scenefile
