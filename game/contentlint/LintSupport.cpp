// Line-aware XML files, the findings list and the scene document of the content linter.
#include "game/contentlint/LintSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"

namespace zelloran::contentlint {

// Loads XML so that a fault can be reported with its file and line, and gathers those faults in
// one list. XmlFile turns byte offsets from pugixml into line numbers, Findings stamps entries
// with the room, and ReadSceneDocument has the engine's scene code read the scene and prefabs and
// copies its issues into the same list. The remaining functions find objects in the resulting
// document and split the comma lists that the checks read. Failures to read a file end up as an
// error text or a finding rather than an exception from XmlFile.
XmlFile::XmlFile(const std::filesystem::path& content, std::string rel) : m_rel(std::move(rel)) {
  const std::filesystem::path path = content / m_rel;
  // Opened in binary so that offsets count the bytes as they are in the file; text mode could
  // change line endings.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    m_error = "the file does not exist or cannot be read";
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  m_text = text.str();
  m_lineStarts.push_back(0);
  for (size_t i = 0; i < m_text.size(); ++i)
    if (m_text[i] == '\n') m_lineStarts.push_back(i + 1);
  const pugi::xml_parse_result r = m_doc.load_buffer(m_text.data(), m_text.size());
  if (!r) {
    // Counts the line starts at or before the offset. With starts 0, 10 and 25, offset 12 gives 2,
    // so the result is 1-based.
    const auto line =
        std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<size_t>(r.offset)) -
        m_lineStarts.begin();
    m_error = fmt::format("not well-formed XML at line {}: {}", line, r.description());
    return;
  }
  if (!m_doc.document_element()) {
    m_error = "the file holds no element";
    return;
  }
  m_ok = true;
}

// Returns 0 for an empty node or one without a known offset, which a finding shows as having no
// single line. Otherwise it counts line starts as the constructor does for parse errors.
int XmlFile::lineOf(pugi::xml_node node) const {
  const ptrdiff_t offset = node ? node.offset_debug() : -1;
  if (offset < 0) return 0;
  return static_cast<int>(
      std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<size_t>(offset)) -
      m_lineStarts.begin());
}

void Findings::Add(std::string file, int line, std::string where, std::string problem,
                   std::string expected) {
  m_list.push_back(LintFinding{std::move(file), line, m_room, std::move(where), std::move(problem),
                               std::move(expected)});
}

namespace {

// Throws SceneLoadError when the file cannot be read or is not well-formed.
std::shared_ptr<const SourceFile> ReadSource(const std::filesystem::path& path, std::string rel) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw engine::SceneLoadError(rel + ": the file does not exist or cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return std::make_shared<const SourceFile>(std::move(rel), std::move(text).str());
}

}  // namespace

std::optional<SceneDocument> ReadSceneDocument(const std::filesystem::path& content,
                                               const std::string& sceneName, Findings& findings) {
  const std::string rel = "scenes/" + sceneName + ".xml";
  std::shared_ptr<const SourceFile> file;
  try {
    file = ReadSource(content / rel, rel);
  } catch (const std::exception& e) {
    findings.Add(rel, 0, "scene " + Quoted(sceneName), e.what(),
                 "the room's scene file, a <Scene> document");
    return std::nullopt;
  }
  // The same prefab files the game would read (the resource root is `content` while the
  // linter runs), each read once.
  auto cache = std::make_shared<std::map<std::string, std::shared_ptr<const SourceFile>>>();
  // The cache is held by a shared_ptr so that copies of this lambda use the same map and it
  // outlives this function if the document keeps the lambda.
  auto prefabs = [cache](const std::string& name) -> std::shared_ptr<const SourceFile> {
    if (auto it = cache->find(name); it != cache->end()) return it->second;
    const std::filesystem::path path = engine::Resources::PrefabPath(name);
    // A prefab that is not found is returned as null and not stored, so a later request looks it
    // up again.
    if (path.empty()) return nullptr;
    return cache->emplace(name, ReadSource(path, "prefabs/" + path.filename().string()))
        .first->second;
  };
  SceneDocument doc = SceneDocument::FromScene(
      std::move(file), engine::scenefile::ErrorMode::CollectAll, std::move(prefabs));
  // Issues are copied before the root element is tested, so a file that is not a <Scene> still has
  // its faults listed although no document is returned.
  for (const engine::scenefile::SceneIssue& issue : doc.issues())
    findings.Add(
        issue.file, issue.line,
        issue.object.empty() ? "scene " + Quoted(sceneName) : "object " + Quoted(issue.object),
        issue.message + issue.includedFrom, "what the game's scene loader accepts");
  if (std::string_view(doc.file()->root().name()) != "Scene") return std::nullopt;
  return doc;
}

std::string Where(const SceneObject& obj) { return "object " + Quoted(obj.Path()); }

// A path that matches from the scene roots wins over one below a root's children; among the roots
// the first match is taken. Returns null when neither search finds it.
SceneObject* FindRoomPath(const SceneDocument& doc, std::string_view path) {
  if (SceneObject* n = doc.Find(path)) return n;
  for (const SceneObject* r : doc.roots())
    if (SceneObject* n = r->Find(path)) return n;
  return nullptr;
}

std::vector<SceneObject*> Named(const SceneDocument& doc, std::string_view name) {
  std::vector<SceneObject*> out;
  doc.ForEach([&](SceneObject& n) {
    if (n.name == name) out.push_back(&n);
  });
  return out;
}

std::vector<SceneObject*> WithComponent(const SceneDocument& doc, std::string_view type) {
  std::vector<SceneObject*> out;
  doc.ForEach([&](SceneObject& n) {
    if (n.Has(type)) out.push_back(&n);
  });
  return out;
}

// Always returns at least one piece: "" gives one empty string, and "a," gives "a" and "". Callers
// that treat an empty list as a case of its own must test for it first.
std::vector<std::string> SplitExact(std::string_view list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    out.emplace_back(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// A blank list gives no pieces, unlike SplitExact. Empty pieces inside a list are kept, so "a,,c"
// has "c" at index 2; the picture checks depend on that, as they find an entry by its position.
std::vector<std::string> SplitTrimmed(std::string_view list) {
  std::vector<std::string> out;
  if (Trim(list).empty()) return out;
  for (const std::string& piece : SplitExact(list)) out.push_back(Trim(piece));
  return out;
}

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

}  // namespace zelloran::contentlint
