// The content linter's entry point: reads one room's files and runs the checks over them.
#include "game/contentlint/ContentLint.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/assets/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "game/GameSetup.h"
#include "game/contentlint/ResourceCheck.h"
#include "game/contentlint/RoomChecks.h"
#include "game/contentlint/TextFit.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace contentlint {

// Checks the content of one room, or only the texts of one scene, and returns the faults as a
// list. Both runs register the component types, try the game's own loader and then read the scene
// as a document. A room run also opens the shared tables and passes everything to the checks
// through one RoomContent, with all faults going to the same Findings. A table that fails to load
// is reported and the run goes on, while a scene that cannot be read ends it early.
pugi::xml_node RoomContent::RoomPart(const XmlFile& table) const {
  return table.ok() ? table.root().child(scene.c_str()) : pugi::xml_node{};
}

// Sorts a copy by catalogue index and leaves items as it is. The sort is not stable, so items
// sharing an index come out in no fixed order.
std::vector<std::pair<std::string, CatalogueItem>> RoomContent::ItemsInOrder() const {
  std::vector<std::pair<std::string, CatalogueItem>> ordered(items.begin(), items.end());
  std::sort(ordered.begin(), ordered.end(),
            [](const auto& a, const auto& b) { return a.second.index < b.second.index; });
  return ordered;
}

// In pugixml, asking an empty node for a child gives another empty node, so a missing Hint element
// needs no test of its own.
pugi::xml_node RoomContent::HintList() const {
  return saveData.ok() ? saveData.root().child("Hint").child(scene.c_str()) : pugi::xml_node{};
}

namespace {
// One body for both file types, so that the overloads below word the finding alike.
template <typename File>
void ReportUnknownItem(RoomContent& r, const File& file, pugi::xml_node node,
                       const std::string& where, std::string_view name, std::string_view role) {
  r.findings.At(file, node, where,
                fmt::format("{} is {}, but it is not an item of the room", Quoted(name), role),
                fmt::format("a row Name={} in ItemData/{}/ItemData", Quoted(name), r.scene));
}
}  // namespace

void RoomContent::UnknownItem(const XmlFile& file, pugi::xml_node node, const std::string& where,
                              std::string_view name, std::string_view role) {
  ReportUnknownItem(*this, file, node, where, name, role);
}

void RoomContent::UnknownItem(const SourceFile& file, pugi::xml_node node, const std::string& where,
                              std::string_view name, std::string_view role) {
  ReportUnknownItem(*this, file, node, where, name, role);
}

// node.file is followed without a test, so the scene object must have its file set.
void RoomContent::UnknownItem(const SceneObject& node, const std::string& where,
                              std::string_view name, std::string_view role) {
  UnknownItem(*node.file, node.element, where, name, role);
}

namespace {

// Runs on every lint call against the one shared registry, so the registrations must tolerate
// being repeated.
void RegisterTypes() { RegisterSceneTypes(engine::ComponentRegistry::instance()); }

// The game's own loader stops at the first fault; its verdict is one finding.
void CheckSceneLoads(const std::string& scene, Findings& findings) {
  // The loaded scene is discarded; only whether loading throws matters.
  try {
    engine::LoadSceneFile(scene);
  } catch (const std::exception& e) {
    findings.Add("scenes/" + scene + ".xml", 0, "scene " + Quoted(scene),
                 fmt::format("the game's scene loader refuses it: {}", e.what()),
                 "a scene the loader builds");
  }
}

}  // namespace
}  // namespace contentlint

std::vector<LintFinding> LintRoom(const std::filesystem::path& content, int room,
                                  engine::FontMetrics* fonts) {
  using namespace contentlint;
  // Built before the range test because Findings needs the name even to report a bad room number.
  const std::string scene = RoomElementName(room);
  Findings findings(scene);
  if (room < 1 || room > 13) {
    findings.Add({}, 0, "room " + std::to_string(room), "no such room", "a room from 1 to 13");
    return std::move(findings.list());
  }
  RegisterTypes();
  const ResourceRoot root(content);
  // A refusal here only adds a finding. The document is still read below, so the other checks can
  // report more than the loader's first fault.
  CheckSceneLoads(scene, findings);
  const std::optional<SceneDocument> model = ReadSceneDocument(content, scene, findings);
  const XmlFile objectData(content, "tables/ObjectData.xml");
  const XmlFile itemData(content, "tables/ItemData.xml");
  const XmlFile storyData(content, "tables/StoryData.xml");
  const XmlFile puzzleData(content, "tables/PuzzleData.xml");
  const XmlFile saveData(content, "templates/SaveData.xml");
  for (const XmlFile* table : {&objectData, &itemData, &storyData, &puzzleData, &saveData})
    if (!table->ok())
      findings.Add(table->rel(), 0, table->rel(), table->error(), "a well-formed content table");
  // Tested only after the tables, so that their faults are reported even when the scene cannot be
  // read.
  if (!model) return std::move(findings.list());

  ResourceFields resourceFields;
  // Runs before RoomContent is put together, because it is given the resourceFields that the later
  // checks receive.
  CheckSpritesAndSounds(*model, findings, resourceFields);
  RoomContent checked{room,       scene,    *model,   objectData,     itemData, storyData,
                      puzzleData, saveData, findings, resourceFields, {}};
  CheckCatalogue(checked);
  CheckRuleTables(checked);
  CheckItems(checked);
  CheckTexts(checked);
  CheckPuzzles(checked);
  CheckHints(checked);
  // Without font metrics the text fit check is skipped and the other checks stand.
  if (fonts) CheckTextFit(content, scene, *model, *fonts, findings);
  return std::move(findings.list());
}

std::vector<LintFinding> LintSceneTexts(const std::filesystem::path& content,
                                        const std::string& sceneName, engine::FontMetrics& fonts) {
  using namespace contentlint;
  Findings findings(sceneName);
  RegisterTypes();
  const ResourceRoot root(content);
  CheckSceneLoads(sceneName, findings);
  const std::optional<SceneDocument> model = ReadSceneDocument(content, sceneName, findings);
  if (model) CheckTextFit(content, sceneName, *model, fonts, findings);
  return std::move(findings.list());
}

std::string FormatFinding(const LintFinding& f, const std::filesystem::path& content) {
  // An empty file name is left alone, since joining it to the content path would name the folder
  // instead.
  const std::string file = content.empty() || f.file.empty() ? f.file : (content / f.file).string();
  const std::string at = f.line > 0 ? fmt::format("{}:{}", file, f.line) : file;
  return fmt::format("{}: {}: {}: {} (expected: {})", at, f.room, f.where, f.problem, f.expected);
}

std::optional<int> RoomNumberFromSceneName(std::string_view sceneName) {
  constexpr std::string_view kPrefix = "Room_0";
  // Exactly two characters must follow the prefix: "Room_007" gives 7 and "Room_013" gives 13,
  // while "Room_07" is too short.
  if (sceneName.size() != kPrefix.size() + 2 || !sceneName.starts_with(kPrefix))
    return std::nullopt;
  int room = 0;
  const char* first = sceneName.data() + kPrefix.size();
  const char* last = sceneName.data() + sceneName.size();
  const auto [end, err] = std::from_chars(first, last, room);
  // from_chars stops quietly at the first character that is no digit, so "1a" is caught by end !=
  // last. It also accepts a minus sign, so "-1" parses and is turned away by the range, as is
  // "00".
  if (err != std::errc() || end != last || room < 1 || room > 13) return std::nullopt;
  return room;
}

}  // namespace zelloran
