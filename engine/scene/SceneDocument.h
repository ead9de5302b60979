// A scene or prefab file read but not yet turned into objects: the object tree with every
// prefab include expanded and every <Set> override laid over the fields it changes, each
// object, component and field remembering the file and line it was written at.
//
// The game builds its scenes from this document (PrefabBuilder instantiates it) and the
// content linter reads the very same tree, so the two cannot disagree about names,
// overrides or where a reference path starts. The game wants the first fault as an
// exception (StopAtFirst: SceneLoadError "file:line: object PATH: message"); the linter
// wants all of them in one run (CollectAll: every fault is kept in issues(), and the
// faulty piece is left out or kept as written, so later faults are still found).
//
// Component fields are not read here: only a component's loader knows its fields, and
// loaders need the live component. Faults in field values and references therefore show
// when the document is instantiated.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/PrefabFields.h"

namespace engine::scenefile {

enum class ErrorMode { StopAtFirst, CollectAll };

// One fault of a document: the file and line, the object (empty when none) and what is wrong.
struct SceneIssue {
  std::string file;
  int line = 0;
  std::string object;
  std::string message;
  // " (included from FILE:LINE)" for each include on the way, innermost first.
  std::string includedFrom;

  // The SceneLoadError text: "file:line: object PATH: message (included from …)".
  std::string text() const;
};

// The attribute that wrote a field last; empty when no file wrote it.
struct FieldSource {
  pugi::xml_attribute attr;
  pugi::xml_node owner;
  const FileScope* scope = nullptr;

  explicit operator bool() const { return scope != nullptr; }
  const SourceFile& file() const { return *scope->file; }
  int line() const { return scope->file->lineOf(attr, owner); }
};

struct SceneObject;

struct SceneComponent {
  std::string type;
  SceneObject* holder = nullptr;
  // Its own element first, then the <Set> overrides of the files that include it, the
  // outermost last (the loader reads the topmost layer that has a field).
  std::vector<FieldLayer> layers;
  // Its place among all components of the document, the order the loaders run in.
  size_t order = 0;
  // False only in CollectAll mode, for an element naming no registered component type.
  bool registered = true;

  // The topmost layer that writes `field`, or nullptr.
  const FieldLayer* LayerOf(std::string_view field) const;
  std::optional<std::string> Field(std::string_view field) const;
  const SourceFile& file() const { return *layers.front().scope->file; }
  int line() const { return file().lineOf(layers.front().node); }
  // The line of the attribute that gives `field` its value; the element's line without one.
  int lineOf(std::string_view field) const;
};

enum class ObjectField { Name, Tag, Layer, Position, Scale, Rotation, Active, Count };

struct SceneObject {
  std::string name;
  std::string tag;
  int layer = 0;
  Vector3 position{0, 0, 0};
  Vector3 scale{1, 1, 1};
  float rotation = 0;
  bool activeSelf = true;

  SceneObject* parent = nullptr;
  // The element that made it: an <Object>, or for a prefab instance the include (or,
  // for an instance made at run time, the prefab's root <Object>).
  const SourceFile* file = nullptr;
  pugi::xml_node element;
  std::vector<SceneObject*> children;
  std::vector<SceneComponent*> components;
  // Its place among all objects of the document, parents before children.
  size_t index = 0;
  FieldSource fields[static_cast<int>(ObjectField::Count)];

  const FieldSource& source(ObjectField f) const { return fields[static_cast<int>(f)]; }
  std::string Path() const;
  int line() const { return file ? file->lineOf(element) : 0; }
  SceneObject* ChildAt(size_t index) const;
  // A descendant by "/"-separated names, the first match at each step (as GameObject::Find).
  SceneObject* Find(std::string_view path) const;
  // The first component of that type.
  const SceneComponent* Component(std::string_view type) const;
  bool Has(std::string_view type) const { return Component(type) != nullptr; }
};

// Finds a prefab's parsed file by name: nullptr when there is none; throws SceneLoadError
// when it cannot be read or parsed.
using PrefabSource = std::function<std::shared_ptr<const SourceFile>(const std::string& name)>;

// Storage whose elements never move, taken in blocks: a document holds hundreds of
// objects, and one allocation each would cost as much as building them.
template <typename T>
class BlockStore {
 public:
  T& add() {
    if (m_blocks.empty() || m_used == kBlock) {
      m_blocks.push_back(std::make_unique<T[]>(kBlock));
      m_used = 0;
    }
    ++m_size;
    return m_blocks.back()[m_used++];
  }
  size_t size() const { return m_size; }

 private:
  static constexpr size_t kBlock = 64;
  std::vector<std::unique_ptr<T[]>> m_blocks;
  size_t m_used = 0;
  size_t m_size = 0;
};

class SceneDocument {
 public:
  SceneDocument() = default;
  SceneDocument(SceneDocument&&) = default;
  SceneDocument& operator=(SceneDocument&&) = default;
  SceneDocument(const SceneDocument&) = delete;
  SceneDocument& operator=(const SceneDocument&) = delete;

  // The document of a <Scene> file. Prefabs come from `prefabs` (default: the content
  // folder's prefabs, parsed once and kept).
  static SceneDocument FromScene(std::shared_ptr<const SourceFile> file, ErrorMode mode,
                                 PrefabSource prefabs = {});
  // The document of one fresh instance of the named prefab, its single root named after
  // the prefab unless the file names it. `pathPrefix` is put before object paths in
  // messages (the parent the instance is meant for).
  static SceneDocument FromPrefab(const std::string& name, ErrorMode mode,
                                  const std::string& pathPrefix = {}, PrefabSource prefabs = {});

  const std::vector<SceneObject*>& roots() const { return m_roots; }
  size_t objectCount() const { return m_objects.size(); }
  // The scene file (for a prefab document, the prefab's file); nullptr if it was not found.
  const SourceFile* file() const { return m_file; }
  const std::vector<SceneIssue>& issues() const { return m_issues; }
  // Every component in document order.
  const std::vector<SceneComponent*>& components() const { return m_components; }
  const std::string& pathPrefix() const { return m_prefix; }

  // A path from the roots ("A/B" or "/A/B").
  SceneObject* Find(std::string_view path) const;
  // A reference path written in `layer` of a component of `holder`, resolved the way the
  // loader binds it: "."/".." from the holder, "/A" from the roots, "A" from the root of
  // the prefab instance whose file holds the layer (the roots for the scene file).
  SceneObject* Resolve(const SceneObject& holder, const FieldLayer& layer,
                       std::string_view path) const;
  // Every object, parents before children, in file order.
  void ForEach(const std::function<void(SceneObject&)>& visit) const;

 private:
  friend class DocumentBuilder;

  std::string m_prefix;
  std::vector<std::shared_ptr<const SourceFile>> m_files;  // kept alive for the nodes
  std::deque<FileScope> m_scopes;                          // stable addresses
  std::deque<IncludeSite> m_sites;
  BlockStore<SceneObject> m_objects;  // the tree's storage, in document order
  BlockStore<SceneComponent> m_componentStore;
  std::vector<SceneObject*> m_roots;
  std::vector<SceneComponent*> m_components;
  std::vector<SceneIssue> m_issues;
  const SourceFile* m_file = nullptr;
};

// Prefab documents by name, parsed once and kept until the content root changes.
// Returns nullptr when no such prefab file exists.
std::shared_ptr<const SourceFile> CachedPrefab(const std::string& name);

}  // namespace engine::scenefile
