// Reading scene and prefab files into a document: objects, prefab includes and overrides.
#include "engine/scene/SceneDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneManager.h"

namespace engine::scenefile {

namespace {

// Builds a document's object tree in one recursive walk over parsed XML. Objects and components go
// straight into the SceneDocument, which owns their storage, while the builder holds only the
// depth counter and the include chain shared by the recursion. An include is expanded in place:
// its root is attached first, instance() reads the prefab into it, then set() lays the overrides
// on the result. Faults end in reportText(), which either throws SceneLoadError or keeps the
// issue; in the second case Skip may abandon the faulty piece, and a catch further up lets the
// walk go on.
constexpr std::string_view kObjectFields = "name, tag, layer, position, scale, rotation, active";

bool IsElement(pugi::xml_node n) { return n.type() == pugi::node_element; }

// Unwinds the builder out of a piece it cannot go on with, once the fault is recorded.
struct Skip {};

}  // namespace

// ---------------------------------------------------------------- building

// Follows the files in the order the game always has: an object's own fields, then its
// children and components in file order; an include's prefab first, then the include's
// fields, then its overrides. A fault is raised exactly where the walk meets it, so the
// first one is the same whichever mode collects them.
class DocumentBuilder {
 public:
  // An empty std::function tests false, so a caller that passes no source gets the cached content
  // prefabs instead of a call through an empty function.
  DocumentBuilder(SceneDocument& doc, ErrorMode mode, PrefabSource prefabs)
      : m_doc(doc), m_mode(mode), m_prefabs(prefabs ? std::move(prefabs) : CachedPrefab) {}

  void scene(std::shared_ptr<const SourceFile> file);
  void prefab(const std::string& name);

 private:
  // Records the fault; in StopAtFirst mode throws it instead.
  void report(const FileScope& scope, int line, const SceneObject* obj, std::string message);
  void reportText(SceneIssue issue, const std::string& stopText);
  [[noreturn]] void skip(const FileScope& scope, int line, const SceneObject* obj,
                         std::string message) {
    // In StopAtFirst mode report() throws SceneLoadError, so the Skip below is reached only when
    // faults are collected. The handlers for Skip do not catch SceneLoadError, which therefore
    // leaves the whole build.
    report(scope, line, obj, std::move(message));
    throw Skip{};
  }
  // The prefix is joined without a separator, so it has to bring its own slash: "Level/" and the
  // object Crate/Lid give "Level/Crate/Lid".
  std::string pathOf(const SceneObject* obj) const {
    return obj ? m_doc.m_prefix + obj->Path() : "";
  }
  int lineOf(const FileScope& scope, pugi::xml_node node) const { return scope.file->lineOf(node); }

  SceneObject* attach(std::string name, SceneObject* parent);
  void object(pugi::xml_node node, const FileScope& scope, SceneObject* parent);
  void children(SceneObject& obj, pugi::xml_node node, const FileScope& scope);
  void include(pugi::xml_node node, const FileScope& outer, SceneObject* parent);
  // False when the prefab could not be expanded (CollectAll mode only).
  bool instance(SceneObject& root, const std::string& name, const FileScope* outer,
                pugi::xml_node include);
  void component(SceneObject& obj, pugi::xml_node node, const FileScope& scope);
  void set(pugi::xml_node node, SceneObject& instanceRoot, const FileScope& scope);
  void objectFields(pugi::xml_node node, SceneObject& obj, const FileScope& scope,
                    std::string_view skipKey);

  SceneDocument& m_doc;
  ErrorMode m_mode;
  PrefabSource m_prefabs;
  // Objects deeper than this in one file or through includes are refused with the place:
  // a file nested thousands deep would otherwise overflow the stack while it is built.
  static constexpr int kMaxDepth = 64;
  // Counts the children() calls now on the stack. Includes do not reset it, so nesting inside a
  // prefab adds to the nesting of the place that includes it.
  int m_depth = 0;
  std::vector<std::string> m_includeChain;  // prefab names being expanded, for cycles
};

// The exception text is passed separately because it is not always issue.text(): a prefab that
// fails to load, or a missing top-level one, throws its own wording. When throwing, the issue
// itself is dropped.
void DocumentBuilder::reportText(SceneIssue issue, const std::string& stopText) {
  if (m_mode == ErrorMode::StopAtFirst) throw SceneLoadError(stopText);
  m_doc.m_issues.push_back(std::move(issue));
}

void DocumentBuilder::report(const FileScope& scope, int line, const SceneObject* obj,
                             std::string message) {
  SceneIssue issue{scope.file->label(), line, pathOf(obj), std::move(message), {}};
  // Starts at the site that included this scope's file and goes outward. A fault written directly
  // in the scene file has no site and gets no suffix.
  for (const IncludeSite* s = scope.site; s; s = s->outer)
    issue.includedFrom += fmt::format(" (included from {}:{})", s->file->label(), s->line);
  // The text has to be taken before the issue is moved from on the next line.
  const std::string text = issue.text();
  reportText(std::move(issue), text);
}

SceneObject* DocumentBuilder::attach(std::string name, SceneObject* parent) {
  SceneObject& made = m_doc.m_objects.add();
  made.name = std::move(name);
  made.parent = parent;
  // add() has already counted the new object, hence the minus one: the first object gets index 0.
  // Parents are attached before their children are read, which gives the parents-first order.
  made.index = m_doc.m_objects.size() - 1;
  (parent ? parent->children : m_doc.m_roots).push_back(&made);
  return &made;
}

void DocumentBuilder::scene(std::shared_ptr<const SourceFile> file) {
  // Field sources and component layers keep this scope's address, which stays valid because a
  // deque does not move its elements when it grows at the end. The null root marks the scene file,
  // whose plain reference paths start at the document's roots.
  const FileScope& scope = m_doc.m_scopes.emplace_back(FileScope{file.get(), nullptr, nullptr});
  m_doc.m_file = file.get();
  m_doc.m_files.push_back(std::move(file));
  const pugi::xml_node root = scope.file->root();
  if (std::string_view(root.name()) != "Scene") {
    report(scope, lineOf(scope, root), nullptr,
           fmt::format("a scene file holds one <Scene> element, not <{}>", root.name()));
    return;
  }
  for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute())
    report(scope, scope.file->lineOf(a, root), nullptr,
           fmt::format("<Scene> has no attribute '{}'", a.name()));
  for (pugi::xml_node child : root.children()) {
    const std::string_view tag = child.name();
    // The try sits inside the loop so that a Skip costs one child at most and the siblings after
    // it are still read.
    try {
      if (IsElement(child) && tag == "Object")
        object(child, scope, nullptr);
      else if (IsElement(child) && tag == "Prefab")
        include(child, scope, nullptr);
      else
        report(scope, lineOf(scope, child), nullptr,
               IsElement(child)
                   ? fmt::format("unknown element <{}>: a scene holds Object and Prefab", tag)
                   : std::string("text outside any object"));
    } catch (const Skip&) {
    }
  }
}

void DocumentBuilder::prefab(const std::string& name) {
  // The root exists before the prefab is looked up, so with collected faults a missing prefab
  // still leaves one named, empty root in the document.
  SceneObject* root = attach(name, nullptr);
  try {
    instance(*root, name, nullptr, {});
  } catch (const Skip&) {
  }
}

bool DocumentBuilder::instance(SceneObject& root, const std::string& name, const FileScope* outer,
                               pugi::xml_node include) {
  const int line = outer ? lineOf(*outer, include) : 0;
  // The new site links to the one of the including file, forming the chain that messages walk.
  // Sites live in a deque for the same reason as scopes: scopes and inner sites point at them.
  const IncludeSite* site =
      outer ? &m_doc.m_sites.emplace_back(IncludeSite{outer->file, line, outer->site}) : nullptr;
  // With an including file the fault is placed at the include. A top-level prefab has no such
  // place, so the bare message serves as both issue and exception text.
  auto failInclude = [&](const std::string& message) {
    if (outer) {
      report(*outer, line, &root, message);
    } else {
      reportText(SceneIssue{{}, 0, {}, message, {}}, message);
    }
    return false;
  };
  // Only prefabs still being expanded are in the chain, so using one prefab twice side by side is
  // fine. If A includes B and B includes A, the second A is found and the message reads "prefab
  // cycle: A -> B -> A".
  if (std::find(m_includeChain.begin(), m_includeChain.end(), name) != m_includeChain.end()) {
    std::string chain;
    for (const std::string& n : m_includeChain) chain += n + " -> ";
    return failInclude(fmt::format("prefab cycle: {}{}", chain, name));
  }
  std::shared_ptr<const SourceFile> file;
  try {
    file = m_prefabs(name);
  } catch (const SceneLoadError& e) {
    // This does not go through report(), which would put the include's place and object in front
    // of the loader's message in the exception. The suffix starts at the new site rather than at
    // the outer file's, so the exception text still names the include that asked for the prefab.
    SceneIssue issue{
        outer ? outer->file->label() : std::string(), line, pathOf(&root), e.what(), {}};
    for (const IncludeSite* s = site; s; s = s->outer)
      issue.includedFrom += fmt::format(" (included from {}:{})", s->file->label(), s->line);
    const std::string text = e.what() + issue.includedFrom;
    reportText(std::move(issue), text);
    return false;
  }
  if (!file)
    return failInclude(
        fmt::format("no prefab '{}' in {}", name, (Resources::root() / "prefabs").string()));

  // The instance root is stored in the scope so that plain reference paths in this file resolve
  // inside this instance. The raw file pointer is taken before the shared pointer moves into
  // m_files, which then keeps the XML nodes alive.
  const FileScope& scope = m_doc.m_scopes.emplace_back(FileScope{file.get(), &root, site});
  if (!outer) m_doc.m_file = file.get();
  m_doc.m_files.push_back(std::move(file));
  const pugi::xml_node doc = scope.file->root();
  pugi::xml_node object;
  for (pugi::xml_node child : doc.children()) {
    // True only for the first <Object>. A second one, another element or stray text fails the test
    // and ends the expansion.
    const bool first = !object && IsElement(child) && std::string_view(child.name()) == "Object";
    if (!first) {
      report(scope, lineOf(scope, child), nullptr,
             "a prefab file holds <Prefab> with exactly one root <Object>");
      return false;
    }
    object = child;
  }
  if (std::string_view(doc.name()) != "Prefab" || doc.first_attribute() || !object) {
    report(scope, lineOf(scope, doc), nullptr,
           "a prefab file holds <Prefab> with exactly one root <Object>");
    return false;
  }
  // Without an include there is no other element to point at; for an included prefab include() has
  // already set both to the include itself.
  if (!outer) {
    root.file = scope.file;
    root.element = object;
  }

  // The include's fields come after the prefab's own, so that messages about the
  // instance's contents already use the name the including file gave it.
  m_includeChain.push_back(name);
  objectFields(object, root, scope, {});
  // The later write wins, in the value and in its recorded source: a prefab root named Crate
  // included with name="Box" ends up as Box, with its name traced to the include.
  if (outer) objectFields(include, root, *outer, "source");
  // Catching the Skip here keeps the pop below in step with the push, and returning true lets the
  // include's overrides still be applied.
  try {
    children(root, object, scope);
  } catch (const Skip&) {
  }
  m_includeChain.pop_back();
  return true;
}

void DocumentBuilder::object(pugi::xml_node node, const FileScope& scope, SceneObject* parent) {
  // The name is needed before the other attributes are read, since a fault in one of them already
  // prints the object's path. objectFields() sets it again and records where it came from.
  SceneObject* obj = attach(node.attribute("name").as_string("GameObject"), parent);
  obj->file = scope.file;
  obj->element = node;
  objectFields(node, *obj, scope, {});
  children(*obj, node, scope);
}

void DocumentBuilder::children(SceneObject& obj, pugi::xml_node node, const FileScope& scope) {
  // A guard object, because skip() leaves by exception: the destructor lowers the depth on that
  // path too, so later siblings are measured from the right level.
  struct Level {
    int& depth;
    explicit Level(int& d) : depth(++d) {}
    ~Level() { --depth; }
  } level(m_depth);
  // The check runs after the object was attached and its fields read. The 64th nested level still
  // passes; the 65th object stays in the tree, but its contents are not read.
  if (m_depth > kMaxDepth)
    skip(scope, lineOf(scope, node), &obj,
         fmt::format("objects nested more than {} deep", kMaxDepth));
  for (pugi::xml_node child : node.children()) {
    const std::string_view tag = child.name();
    try {
      if (!IsElement(child))
        report(scope, lineOf(scope, child), &obj, "text inside an object");
      else if (tag == "Object")
        object(child, scope, &obj);
      else if (tag == "Prefab")
        include(child, scope, &obj);
      else
        component(obj, child, scope);
    } catch (const Skip&) {
    }
  }
}

void DocumentBuilder::include(pugi::xml_node node, const FileScope& outer, SceneObject* parent) {
  const std::string source = node.attribute("source").as_string();
  const int line = lineOf(outer, node);
  // Until the prefab is read, messages call the instance by the include's name or the prefab's.
  SceneObject* root = attach(node.attribute("name").as_string(source.c_str()), parent);
  root->file = outer.file;
  root->element = node;
  // The root is already attached, so the instance stays in the tree without contents.
  if (source.empty()) skip(outer, line, root, "a Prefab include needs a source");
  // On success instance() has applied the include's own fields already; only the failure branch
  // has to do it here.
  if (!instance(*root, source, &outer, node)) {
    // Without its prefab the overrides have nothing to land on; the include's own fields
    // still name and place the instance.
    objectFields(node, *root, outer, "source");
    return;
  }
  for (pugi::xml_node child : node.children()) {
    try {
      if (!IsElement(child) || std::string_view(child.name()) != "Set")
        report(outer, lineOf(outer, child), root, "a Prefab include holds only <Set> overrides");
      else
        set(child, *root, outer);
    } catch (const Skip&) {
    }
  }
}

void DocumentBuilder::component(SceneObject& obj, pugi::xml_node node, const FileScope& scope) {
  const bool known = ComponentRegistry::instance().has(node.name());
  // When faults are collected, an unknown component is still stored, marked unregistered, so a
  // later Set can find it by type and is not reported as a second fault.
  if (!known)
    report(scope, lineOf(scope, node), &obj, fmt::format("unknown component '{}'", node.name()));
  SceneComponent& made = m_doc.m_componentStore.add();
  made.type = node.name();
  made.holder = &obj;
  made.layers.push_back(FieldLayer{node, &scope, false});
  made.order = m_doc.m_components.size();
  made.registered = known;
  m_doc.m_components.push_back(&made);
  obj.components.push_back(&made);
}

void DocumentBuilder::set(pugi::xml_node node, SceneObject& instanceRoot, const FileScope& scope) {
  const int line = lineOf(scope, node);
  const std::string path = node.attribute("path").as_string();
  // The lookup uses names as they stand now, with the include's fields and earlier Sets applied.
  // If one Set renames Lid to Cover, the following ones must write Cover.
  SceneObject* target = path.empty() ? &instanceRoot : instanceRoot.Find(path);
  if (!target)
    skip(scope, line, &instanceRoot,
         fmt::format("Set: no object '{}' in this prefab instance", path));
  if (IsElement(node.first_child()) || node.first_child().type() == pugi::node_pcdata)
    skip(scope, line, target, "a Set holds attributes only");
  const pugi::xml_attribute type = node.attribute("component");
  if (!type) {
    objectFields(node, *target, scope, "path");
    return;
  }
  for (SceneComponent* c : target->components)
    if (c->type == type.value()) {
      // Inner includes are finished before outer ones, so appending keeps the outermost override
      // last. For prefab B inside A inside a scene, the layers are B's element, A's Set, the
      // scene's Set. With two components of one type, only the first receives the override.
      c->layers.push_back(FieldLayer{node, &scope, true});
      return;
    }
  skip(scope, line, target,
       ComponentRegistry::instance().has(type.value())
           ? fmt::format("Set: the object has no component '{}'", type.value())
           : fmt::format("unknown component '{}'", type.value()));
}

void DocumentBuilder::objectFields(pugi::xml_node node, SceneObject& obj, const FileScope& scope,
                                   std::string_view skipKey) {
  for (pugi::xml_attribute a : node.attributes()) {
    const std::string_view key = a.name();
    const std::string_view value = a.value();
    if (key == skipKey) continue;
    // Reports without skipping: the caller goes on to the next attribute, so several bad values on
    // one element are all collected.
    auto bad = [&](std::string_view want) {
      report(scope, scope.file->lineOf(a, node), &obj,
             fmt::format("{}: want {}, not '{}'", key, want, value));
    };
    ObjectField field = ObjectField::Count;
    if (key == "name") {
      obj.name = value;
      field = ObjectField::Name;
    } else if (key == "tag") {
      obj.tag = value;
      field = ObjectField::Tag;
    } else if (key == "layer") {
      int layer = -1;
      // Text that is not an integer is tried as a layer name. Both results pass the same range
      // test, so "-1" is refused although it parses.
      if (!ParseInt(value, layer)) layer = LayerMask::NameToLayer(value);
      if (layer < 0 || layer >= LayerMask::kLayerCount) {
        bad("a layer name or number 0..31");
        continue;
      }
      obj.layer = layer;
      field = ObjectField::Layer;
    } else if (key == "position" || key == "scale") {
      const bool position = key == "position";
      if (!ParseVector3(value, position ? obj.position : obj.scale)) {
        bad("\"x,y\" or \"x,y,z\"");
        continue;
      }
      field = position ? ObjectField::Position : ObjectField::Scale;
    } else if (key == "rotation") {
      if (!ParseFloat(value, obj.rotation)) {
        bad("degrees");
        continue;
      }
      field = ObjectField::Rotation;
    } else if (key == "active") {
      if (!ParseBool(value, obj.activeSelf)) {
        bad("true or false");
        continue;
      }
      field = ObjectField::Active;
    } else {
      report(scope, scope.file->lineOf(a, node), &obj,
             fmt::format("an object has no attribute '{}' (it has {})", key, kObjectFields));
      continue;
    }
    // Reached only after the value was accepted, since each failing branch continues the loop. A
    // bad override therefore leaves the recorded source on the attribute that wrote the field
    // before.
    obj.fields[static_cast<int>(field)] = FieldSource{a, node, &scope};
  }
}

// ---------------------------------------------------------------- entry points

SceneDocument SceneDocument::FromScene(std::shared_ptr<const SourceFile> file, ErrorMode mode,
                                       PrefabSource prefabs) {
  SceneDocument doc;
  DocumentBuilder(doc, mode, std::move(prefabs)).scene(std::move(file));
  return doc;
}

SceneDocument SceneDocument::FromPrefab(const std::string& name, ErrorMode mode,
                                        const std::string& pathPrefix, PrefabSource prefabs) {
  SceneDocument doc;
  // Must be set before the build, because pathOf() reads it as each fault is recorded.
  doc.m_prefix = pathPrefix;
  DocumentBuilder(doc, mode, std::move(prefabs)).prefab(name);
  return doc;
}

}  // namespace engine::scenefile
