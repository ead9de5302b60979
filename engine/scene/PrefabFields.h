// The reading side of scene and prefab files: a parsed file that knows its line numbers,
// the error that names file, line and object, the value syntax (numbers, vectors,
// colours, lists) and the FieldReader that component loaders read their fields through.
// Internal to the scene-file loader and the content tools that read SceneDocument; game
// code uses SceneFile.h.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace engine::scenefile {

struct SceneObject;

// One XML file, parsed in place so that every node and attribute can be traced back to
// its line. Not movable: the document points into the text it owns.
class SourceFile {
 public:
  // Throws SceneLoadError "label:line: message" when the text is not well-formed XML.
  SourceFile(std::string label, std::string text);
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  const std::string& label() const { return m_label; }
  pugi::xml_node root() const { return m_doc.document_element(); }
  int lineOf(pugi::xml_node node) const;
  // Falls back to the owner's line when the attribute's text is not in the buffer.
  int lineOf(pugi::xml_attribute attr, pugi::xml_node owner) const;

 private:
  int lineAt(ptrdiff_t offset) const;

  std::string m_label;
  std::string m_text;
  std::vector<size_t> m_lineStarts;
  pugi::xml_document m_doc;
};

// Reads and parses a file; its path is its label in messages. Throws SceneLoadError.
std::shared_ptr<const SourceFile> LoadSourceFile(const std::filesystem::path& path);

// Where a prefab was included from, for the tail of an error message.
struct IncludeSite {
  const SourceFile* file;
  int line;
  const IncludeSite* outer;
};

// The file an element belongs to and the object its relative paths start from: the
// prefab instance's root in the document, or nullptr for a scene file (paths start at the
// scene roots).
struct FileScope {
  const SourceFile* file;
  const SceneObject* root;
  const IncludeSite* site;
};

// "file:line: object PATH: message (included from file:line)". An empty object path
// leaves the object part out.
[[noreturn]] void Throw(const FileScope& scope, int line, std::string_view objectPath,
                        std::string_view message);

// Value syntax. All of them ignore spaces around the value and each list entry.
bool ParseFloat(std::string_view text, float& out);
bool ParseInt(std::string_view text, int& out);
bool ParseBool(std::string_view text, bool& out);  // "true"/"false" in any case
// 2 or 3 comma-separated numbers for a Vector3 (a missing z keeps `out.z`), exactly 2 for
// a Vector2.
bool ParseVector3(std::string_view text, Vector3& out);
bool ParseVector2(std::string_view text, Vector2& out);
// "r,g,b[,a]" with 0..1 parts, or "#rrggbb" / "#rrggbbaa".
bool ParseColor(std::string_view text, Color& out);
// "a, b,c" → {"a","b","c"}; empty text is an empty list; empty entries stay.
std::vector<std::string> SplitList(std::string_view text);

// A component element together with the overrides laid over it, highest priority last.
struct FieldLayer {
  pugi::xml_node node;
  const FileScope* scope;
  bool isOverride;  // a <Set>: its path and component attributes are not fields
};

// A reference read by a loader, bound once the whole scene or instance exists.
struct PendingRef {
  std::string path;
  std::function<bool(GameObject*)> bind;
  GameObject* holder;
  const FileScope* scope;
  int line;
  std::string field;
};

class LayeredFieldReader final : public FieldReader {
 public:
  // `objectPath` names the holder in messages; it is only called when something fails.
  LayeredFieldReader(std::string_view typeName, const std::vector<FieldLayer>& layers,
                     GameObject* holder, std::function<std::string()> objectPath,
                     std::vector<PendingRef>& refsOut);

  bool has(std::string_view name) const override;
  std::string str(std::string_view name, std::string_view def = "") const override;
  float f(std::string_view name, float def = 0) const override;
  int i(std::string_view name, int def = 0) const override;
  bool b(std::string_view name, bool def = false) const override;
  Vector2 v2(std::string_view name, Vector2 def = {}) const override;
  Vector3 v3(std::string_view name, Vector3 def = {}) const override;
  Color color(std::string_view name, Color def = Color::white()) const override;
  const Sprite* sprite(std::string_view name) const override;
  const AudioClip* clip(std::string_view name) const override;
  std::vector<const Sprite*> sprites(std::string_view name) const override;
  std::vector<const AudioClip*> clips(std::string_view name) const override;
  std::vector<std::string> list(std::string_view name) const override;
  const pugi::xml_node& node() const override { return m_layers.front().node; }
  [[noreturn]] void fail(const std::string& message) const override;

  // Fails on the first attribute the loader never asked for: a misspelt field would
  // otherwise be dropped without a word.
  void RequireAllRead() const;

 protected:
  void deferRef(const std::string& path, std::function<bool(GameObject*)> bindFn) override;

 private:
  struct Found {
    pugi::xml_attribute attr;
    const FieldLayer* layer = nullptr;
  };
  // The topmost layer's attribute of that name; remembers it for messages and refs.
  Found lookup(std::string_view name) const;
  [[noreturn]] void failValue(const Found& at, std::string_view what) const;
  template <typename T, typename Load>
  T resource(std::string_view field, std::string_view name, const char* kind, Load load) const;

  std::string_view m_type;
  const std::vector<FieldLayer>& m_layers;
  GameObject* m_holder;
  std::function<std::string()> m_objectPath;
  std::vector<PendingRef>& m_refs;
  mutable std::vector<std::string> m_read;
  mutable Found m_last;
};

}  // namespace engine::scenefile
