// The pieces every check of the content linter shares: XML files that know the line of
// each element, the list the findings are written to, and the room's scene as the game's
// own loader reads it (a SceneDocument, every fault collected). Internal to the linter.
#pragma once

#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneDocument.h"
#include "game/contentlint/ContentLint.h"

namespace zelloran::contentlint {

using engine::scenefile::FieldLayer;
using engine::scenefile::SceneComponent;
using engine::scenefile::SceneDocument;
using engine::scenefile::SceneObject;
using engine::scenefile::SourceFile;

// One XML file of the content folder, parsed once, with line numbers for its elements.
class XmlFile {
 public:
  // `rel` is the path below `content`. A missing or broken file leaves ok() false and
  // error() saying why.
  XmlFile(const std::filesystem::path& content, std::string rel);
  XmlFile(const XmlFile&) = delete;
  XmlFile& operator=(const XmlFile&) = delete;

  bool ok() const { return m_ok; }
  const std::string& error() const { return m_error; }
  const std::string& rel() const { return m_rel; }
  pugi::xml_node root() const { return m_doc.document_element(); }
  int lineOf(pugi::xml_node node) const;

 private:
  std::string m_rel;
  std::string m_text;
  std::vector<size_t> m_lineStarts;
  pugi::xml_document m_doc;
  bool m_ok = false;
  std::string m_error;
};

class Findings {
 public:
  explicit Findings(std::string room) : m_room(std::move(room)) {}

  void Add(std::string file, int line, std::string where, std::string problem,
           std::string expected);
  // At an element of a parsed file.
  void At(const XmlFile& file, pugi::xml_node node, std::string where, std::string problem,
          std::string expected) {
    Add(file.rel(), file.lineOf(node), std::move(where), std::move(problem), std::move(expected));
  }
  // At an element of the scene document; its files are labelled below the content folder.
  void At(const SourceFile& file, pugi::xml_node node, std::string where, std::string problem,
          std::string expected) {
    Add(file.label(), file.lineOf(node), std::move(where), std::move(problem), std::move(expected));
  }

  const std::string& room() const { return m_room; }
  std::vector<LintFinding>& list() { return m_list; }

 private:
  std::string m_room;
  std::vector<LintFinding> m_list;
};

// scenes/<sceneName>.xml with its prefabs from `content`, each file labelled by its path
// below `content`. Every fault the game's loader would stop at is a finding; nothing when
// the scene file cannot be read or holds no <Scene>.
std::optional<SceneDocument> ReadSceneDocument(const std::filesystem::path& content,
                                               const std::string& sceneName, Findings& findings);
// "object \"PATH\"" for messages.
std::string Where(const SceneObject& obj);
// A path the room rules name, found as the game finds it (FindRoomObject): from the
// scene roots, else from the roots' children, where a room scene keeps its views.
SceneObject* FindRoomPath(const SceneDocument& doc, std::string_view path);
std::vector<SceneObject*> Named(const SceneDocument& doc, std::string_view name);
// Every object carrying a component of that type.
std::vector<SceneObject*> WithComponent(const SceneDocument& doc, std::string_view type);

// Without the blanks at either end.
std::string Trim(std::string_view text);
// "a, b,c" → {"a", " b", "c"}: every piece as it stands, the way the game splits item lists.
std::vector<std::string> SplitExact(std::string_view list);
// The same with blanks around each piece removed, the way scene fields are read.
std::vector<std::string> SplitTrimmed(std::string_view list);
// `"name"` for messages.
std::string Quoted(std::string_view text);

// Points the resource lookup (where prefabs and pictures are found) at the folder being
// checked, and back when done.
class ResourceRoot {
 public:
  explicit ResourceRoot(const std::filesystem::path& content) : m_old(engine::Resources::root()) {
    engine::Resources::setRoot(content);
  }
  ~ResourceRoot() { engine::Resources::setRoot(m_old); }
  ResourceRoot(const ResourceRoot&) = delete;
  ResourceRoot& operator=(const ResourceRoot&) = delete;

 private:
  std::filesystem::path m_old;
};

}  // namespace zelloran::contentlint
