// The object tree of a scene file as the linter sees it: names, child order, active flags
// and component elements with their fields, prefab includes expanded and their overrides
// laid over the included fields, each piece remembering the file and line it was written
// at. It follows the scene loader's rules for names, overrides and reference paths, but
// it never stops at a fault, so that one lint run can name every one. Internal to the linter.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/contentlint/LintSupport.h"

namespace zelloran::contentlint {

struct SceneNode;

struct SceneComponent {
  // An element that writes fields of the component: its own element first, then the
  // <Set> overrides of the files that include it, outermost last.
  struct Layer {
    pugi::xml_node node;
    const XmlFile* file = nullptr;
    // Where relative reference paths of this layer start (the prefab instance whose file
    // holds the element); nullptr for the scene file.
    const SceneNode* scopeRoot = nullptr;
    bool isOverride = false;
  };

  std::string type;
  SceneNode* holder = nullptr;
  std::vector<Layer> layers;

  // The topmost layer that writes field `name`, or nullptr.
  const Layer* FieldLayer(std::string_view name) const;
  std::optional<std::string> Field(std::string_view name) const;
  const XmlFile& file() const { return *layers.front().file; }
  int line() const { return layers.front().file->lineOf(layers.front().node); }
};

struct SceneNode {
  std::string name;
  SceneNode* parent = nullptr;
  bool activeSelf = true;
  const XmlFile* file = nullptr;
  pugi::xml_node element;
  std::vector<std::unique_ptr<SceneNode>> children;
  std::vector<std::unique_ptr<SceneComponent>> components;

  std::string Path() const;
  int line() const { return file ? file->lineOf(element) : 0; }
  SceneNode* ChildAt(size_t index) const;
  // A descendant by "/"-separated names, the first match at each step.
  SceneNode* Find(std::string_view path) const;
  // The first component of that type.
  const SceneComponent* Component(std::string_view type) const;
  bool Has(std::string_view type) const { return Component(type) != nullptr; }
  // "object \"PATH\"" for messages.
  std::string Where() const;
};

class SceneModel {
 public:
  // Reads scenes/<sceneName>.xml and every prefab it includes. Parts that cannot be read
  // (a missing prefab, a broken file) are reported and left out.
  SceneModel(const std::filesystem::path& content, const std::string& sceneName,
             Findings& findings);

  bool ok() const { return m_ok; }
  const XmlFile& sceneFile() const { return *m_sceneFile; }
  const std::vector<std::unique_ptr<SceneNode>>& roots() const { return m_roots; }

  // A path from the scene roots.
  SceneNode* Find(std::string_view path) const;
  // A path the room rules name, found as the game finds it (FindRoomObject): from the
  // scene roots, else from the roots' children, where a room scene keeps its views.
  SceneNode* FindRoomPath(std::string_view path) const;
  // A reference path written in `layer` of a component of `holder`, bound the way the
  // scene loader binds it; nullptr when it leads nowhere.
  SceneNode* Resolve(const SceneNode& holder, const SceneComponent::Layer& layer,
                     std::string_view path) const;
  // Every object, parents before children, in file order.
  void ForEach(const std::function<void(SceneNode&)>& visit) const;
  std::vector<SceneNode*> Named(std::string_view name) const;
  // Every object carrying a component of that type.
  std::vector<SceneNode*> WithComponent(std::string_view type) const;

 private:
  SceneNode* Attach(std::string name, SceneNode* parent);
  void BuildObject(pugi::xml_node node, const XmlFile& file, SceneNode* parent,
                   const SceneNode* scopeRoot);
  void BuildChildren(SceneNode& obj, pugi::xml_node node, const XmlFile& file,
                     const SceneNode* scopeRoot);
  void BuildInclude(pugi::xml_node node, const XmlFile& file, SceneNode* parent,
                    const SceneNode* scopeRoot);
  const XmlFile* Prefab(const std::string& name, const XmlFile& from, pugi::xml_node include);
  static void ApplyObjectFields(pugi::xml_node node, SceneNode& obj, std::string_view skip);

  std::filesystem::path m_content;
  Findings& m_findings;
  std::deque<XmlFile> m_files;
  const XmlFile* m_sceneFile = nullptr;
  std::map<std::string, const XmlFile*> m_prefabs;
  std::vector<std::string> m_includeChain;
  std::vector<std::unique_ptr<SceneNode>> m_roots;
  bool m_ok = false;
};

}  // namespace zelloran::contentlint
