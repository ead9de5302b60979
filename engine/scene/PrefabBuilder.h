// Turns scene and prefab documents into objects: the object tree, prefab includes with
// their overrides, then (in Finish) the component loaders and the reference binding.
// Loaders run only once everything is built, so an override from an outer file is seen
// by the loader exactly like a field of the component's own element, and a reference can
// point anywhere in the finished tree. Internal to the scene-file loader.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/PrefabFields.h"
#include "engine/scene/Scene.h"

namespace engine::scenefile {

class PrefabBuilder {
 public:
  // `pathPrefix` is put before object paths in messages (the parent of an instance).
  explicit PrefabBuilder(std::string pathPrefix = {});

  // Builds the roots of a <Scene> document into `scene`.
  void BuildScene(std::shared_ptr<const SourceFile> file, Scene& scene);
  // A fresh, detached instance of the named prefab.
  std::unique_ptr<GameObject> BuildPrefab(const std::string& name);
  // Runs the loaders and binds the references; absolute paths are looked up in `scene`
  // (may be nullptr, then they fail).
  void Finish(const Scene* scene);

 private:
  struct PendingLoad {
    Component* component;
    std::string_view type;
    std::vector<FieldLayer> layers;
  };

  // Objects are attached (to `parent`, else as a root of `scene`) before their contents
  // are built, so that messages name full paths.
  GameObject* buildObject(pugi::xml_node node, const FileScope& scope, GameObject* parent,
                          Scene* scene);
  void fillObject(GameObject& obj, pugi::xml_node node, const FileScope& scope);
  void buildChildren(GameObject& obj, pugi::xml_node node, const FileScope& scope);
  GameObject* buildInclude(pugi::xml_node node, const FileScope& outer, GameObject* parent,
                           Scene* scene);
  // Builds the named prefab into `root`; `include` is the element of `outer` that
  // included it (none for an instance made at run time).
  void fillInstance(GameObject& root, const std::string& name, const FileScope* outer,
                    pugi::xml_node include);
  void addComponent(GameObject& obj, pugi::xml_node node, const FileScope& scope);
  void applySet(pugi::xml_node node, GameObject& instanceRoot, const FileScope& scope);
  // `skip` is the element's own attribute that is not an object field.
  void applyObjectFields(pugi::xml_node node, GameObject& obj, const FileScope& scope,
                         std::string_view skip);
  void bind(const PendingRef& ref, const Scene* scene);
  std::string objectPath(const GameObject& obj) const;

  std::string m_prefix;
  // Objects deeper than this in one file or through includes are refused with the place:
  // a file nested thousands deep would otherwise overflow the stack while it is built.
  static constexpr int kMaxDepth = 64;
  int m_depth = 0;
  std::vector<std::shared_ptr<const SourceFile>> m_files;  // kept alive for the layers
  std::deque<FileScope> m_scopes;                          // stable addresses
  std::deque<IncludeSite> m_sites;
  std::vector<std::string> m_includeChain;  // prefab names being built, for cycles
  std::vector<PendingLoad> m_loads;
  std::unordered_map<const Component*, size_t> m_loadOf;
  std::vector<PendingRef> m_refs;
};

// Prefab documents by name, parsed once and kept until the content root changes.
// Returns nullptr when no such prefab file exists.
std::shared_ptr<const SourceFile> CachedPrefab(const std::string& name);

}  // namespace engine::scenefile
