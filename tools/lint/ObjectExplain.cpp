// What zelloran_lint --explain prints about one object: its scene pieces, its rule rows,
// its texts and its hints, each with the file (and line) it comes from.
#include "tools/lint/ObjectExplain.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameSetup.h"
#include "game/contentlint/LintSupport.h"
#include "game/core/Language.h"

namespace zelloran {
namespace {

using contentlint::FieldLayer;
using contentlint::ResourceRoot;
using contentlint::SceneComponent;
using contentlint::SceneDocument;
using contentlint::SceneObject;
using contentlint::SourceFile;
using contentlint::XmlFile;

// Where the game finds a room's hint page holders (HintMangager, UI_Hint).
constexpr std::string_view kHintPages = "GameController/HintPages";

// pugixml's child lists can hold text and comment nodes besides elements, so loops over rows
// filter with this first.
bool IsElement(pugi::xml_node n) { return n.type() == pugi::node_element; }

// Collects the report as one growing string. The At overloads turn the different kinds of source
// into the same "file:line" form, and the part functions below write through Line and Heading in
// the order the reader sees.
class Report {
 public:
  explicit Report(std::filesystem::path content) : m_content(std::move(content)) {}

  void Heading(std::string_view title) { m_text += fmt::format("\n{}:\n", title); }
  // `indent` counts levels of two spaces. It must not be negative, as the cast would make a huge
  // length of it.
  void Line(int indent, const std::string& text) {
    m_text += std::string(static_cast<size_t>(indent) * 2, ' ') + text + "\n";
  }
  void None() { Line(1, "(none)"); }
  // "content/scenes/Room_003.xml:188", the file as given to the tool.
  std::string At(const std::string& rel, int line) const {
    const std::string file = (m_content / rel).string();
    // A line of 0 or less stands for an unknown one, and then the file is given alone.
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
  }
  std::string At(const XmlFile& file, pugi::xml_node node) const {
    return At(file.rel(), file.lineOf(node));
  }
  // Scene document files are labelled below the content folder.
  std::string At(const SourceFile& file, pugi::xml_node node) const {
    return At(file.label(), file.lineOf(node));
  }
  // An object without a file has no place to point to, so this overload must test the pointer
  // before the others use the file.
  std::string At(const SceneObject& obj) const {
    return obj.file ? At(*obj.file, obj.element) : "(made at run time)";
  }
  // Every attribute of `node`, one a line (the ten languages of a text, a row's fields).
  void Attributes(int indent, pugi::xml_node node) {
    for (pugi::xml_attribute a : node.attributes())
      Line(indent, fmt::format("{}: {}", a.name(), a.value()));
  }
  // Lets a caller note the length and see later whether anything was written in between, as
  // ExplainObject does for the texts.
  size_t size() const { return m_text.size(); }
  // Moves the text out, so it has to be the last call on a report.
  std::string Take() { return std::move(m_text); }

 private:
  std::filesystem::path m_content;
  std::string m_text;
};

// A name with a slash is taken as a path and gives one object at most; a bare name gives every
// object so called. The caller does not own the pointers, and ExplainObject keeps the document
// until it returns.
std::vector<SceneObject*> FindObjects(const SceneDocument& doc, std::string_view object) {
  if (object.find('/') != std::string_view::npos) {
    SceneObject* node = contentlint::FindRoomPath(doc, object);
    return node ? std::vector<SceneObject*>{node} : std::vector<SceneObject*>{};
  }
  return contentlint::Named(doc, object);
}

// The fields a component ends up with: each field's topmost layer, in the order the
// layers first write them.
void ComponentFields(Report& out, const SceneComponent& c) {
  std::set<std::string> seen;
  for (const FieldLayer& layer : c.layers)
    for (pugi::xml_attribute a : layer.node.attributes()) {
      const std::string field = a.name();
      // Skips the two attributes that are not reported as fields, and any field already printed.
      // The insert does both jobs: it records the field and tells whether it was new.
      if (field == "component" || field == "path" || !seen.insert(field).second) continue;
      // The value is asked of the component, not taken from `a`, which may belong to a lower
      // layer. With speed="1" in the first layer and speed="2" in an override, the field is met in
      // the first layer but printed once, as speed="2" with the override's place.
      const FieldLayer* top = c.LayerOf(field);
      const std::string value = c.Field(field).value_or("");
      const std::string from =
          top && top->isOverride
              ? fmt::format("  (set at {})", out.At(*top->scope->file, top->node))
              : "";
      out.Line(3, fmt::format("{}=\"{}\"{}", field, value, from));
    }
}

void ScenePart(Report& out, const std::vector<SceneObject*>& nodes) {
  out.Heading("scene");
  if (nodes.empty()) out.None();
  for (const SceneObject* node : nodes) {
    // activeSelf is the object's own flag, so an object that is off only because of a parent is
    // not marked here.
    out.Line(1, fmt::format("{}  {}{}", node->Path(), out.At(*node),
                            node->activeSelf ? "" : "  (starts inactive)"));
    for (const auto& c : node->components) {
      // The first layer stands for the component's place, which needs every component to have at
      // least one layer.
      out.Line(2, fmt::format("{}  {}", c->type, out.At(c->file(), c->layers.front().node)));
      ComponentFields(out, *c);
    }
    if (!node->children.empty()) {
      std::string children;
      for (const auto& child : node->children)
        children += (children.empty() ? "" : ", ") + child->name;
      out.Line(2, "children: " + children);
    }
  }
}

void RulePart(Report& out, RoomId room, std::string_view name,
              const std::vector<SceneObject*>& nodes, bool& found) {
  // The component types of all matching objects go into the search together with the name, so the
  // result covers the whole group and is not split by object.
  std::vector<std::string> kinds;
  for (const SceneObject* node : nodes)
    for (const auto& c : node->components) kinds.push_back(c->type);
  out.Heading("rule rows");
  const std::vector<std::string> rows = RuleRowsNaming(room, name, kinds);
  if (rows.empty()) out.None();
  for (const std::string& row : rows) out.Line(1, row);
  // `found` is only ever raised, here as in the other parts, so a part without a match cannot undo
  // an earlier one.
  found = found || !rows.empty();
}

// The rows of the room's part of a content table named after the object, in any section
// ("ObjectData/Room_003/Obj_Message/Crack", "ObjectData/Room_003/Obj_Item/FilmStrip").
// Returns the items its Obj_Item rows drop.
std::vector<std::string> TableRows(Report& out, const XmlFile& table, const std::string& scene,
                                   std::string_view name, bool& found) {
  std::vector<std::string> drops;
  // pugixml answers a missing child with a null node whose child list is empty, so a table with no
  // part for this room prints nothing and needs no check.
  const pugi::xml_node part = table.root().child(scene.c_str());
  for (pugi::xml_node section : part.children()) {
    if (!IsElement(section)) continue;
    // Takes the first row of that name in a section. The copy into a string is needed because a
    // string_view need not end in a zero, which pugixml expects.
    const pugi::xml_node row = section.child(std::string(name).c_str());
    if (!row) continue;
    found = true;
    out.Line(1, fmt::format("{}/{}/{}/{}  {}", table.root().name(), scene, section.name(),
                            row.name(), out.At(table, row)));
    out.Attributes(2, row);
    // Only Obj_Item rows drop items. DropItem may list several; a missing attribute reads as empty
    // text and adds none.
    if (std::string_view(section.name()) == "Obj_Item")
      for (std::string& item : contentlint::SplitTrimmed(row.attribute("DropItem").value()))
        if (!item.empty()) drops.push_back(std::move(item));
  }
  return drops;
}

// Prints the text row of each item in the order given. An item without a row still gets a line, so
// a missing name shows up in the report instead of vanishing.
void ItemNames(Report& out, const XmlFile& texts, const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    const pugi::xml_node row = texts.root().child("ItemName").child(item.c_str());
    if (!row) {
      out.Line(1, fmt::format("TextData/ItemName/{}  (no row)", item));
      continue;
    }
    out.Line(1, fmt::format("TextData/ItemName/{}  {}", item, out.At(texts, row)));
    out.Attributes(2, row);
  }
}

void SceneTexts(Report& out, const std::vector<SceneObject*>& nodes) {
  for (const SceneObject* node : nodes)
    for (const auto& c : node->components) {
      if (c->type != "LocalizedText") continue;
      out.Line(1, fmt::format("{} <LocalizedText>  {}", node->Path(),
                              out.At(c->file(), c->layers.front().node)));
      // Goes through the fixed language list and not the component's fields, so a language with no
      // text is shown as "(none)".
      for (std::string_view language : kLanguageNames)
        out.Line(2, fmt::format("{}: {}", language, c->Field(language).value_or("(none)")));
    }
}

// The hints whose step is the object (a find) or one of its items (acquire, remove), with
// the English text of their pages.
void HintPart(Report& out, const XmlFile& save, const SceneDocument* doc, const std::string& scene,
              const std::set<std::string>& names, bool& found) {
  out.Heading("hints");
  const pugi::xml_node list = save.root().child("Hint").child(scene.c_str());
  // Without a readable scene there are no pages to search, and each hint below then reports its
  // page holder as absent.
  const SceneObject* pages = doc ? doc->Find(kHintPages) : nullptr;
  bool any = false;
  for (pugi::xml_node hint : list.children()) {
    // `names` holds the object and its items, so a hint about picking up an item is listed for the
    // object that drops it.
    if (!IsElement(hint) || !names.count(hint.attribute("Name").value())) continue;
    any = true;
    out.Line(1, fmt::format("Hint/{}/{}  {}", scene, hint.name(), out.At(save, hint)));
    out.Attributes(2, hint);
    // The holder is matched by the hint's element name: Hint2 in the save template belongs to
    // GameController/HintPages/Hint2 in the scene.
    const SceneObject* holder = pages ? pages->Find(hint.name()) : nullptr;
    if (!holder) {
      out.Line(2, fmt::format("(no page holder {}/{})", kHintPages, hint.name()));
      continue;
    }
    for (const auto& page : holder->children) {
      const SceneComponent* text = page->Component("LocalizedText");
      out.Line(2, fmt::format("{}  {}", page->Path(), out.At(*page)));
      // A page without a LocalizedText is still listed by its path, just without a text line.
      if (text) out.Line(3, "English: " + text->Field("English").value_or("(none)"));
    }
  }
  if (!any) out.None();
  found = found || any;
}

}  // namespace

// Writes the parts in a fixed order, since the texts part gathers the items that the hints part
// searches for. `found` becomes true when any part knows the object; the report is returned either
// way. For a bare name rfind gives npos, and npos + 1 wraps to 0, so the whole of it is used as
// the name.
ExplainReport ExplainObject(const std::filesystem::path& content, RoomId room,
                            std::string_view object) {
  const std::string scene = room.sceneName();
  RegisterSceneTypes(engine::ComponentRegistry::instance());
  const ResourceRoot root(content);
  contentlint::Findings findings(scene);
  // Empty when the scene could not be read. The report goes on regardless, because tables, rules
  // and hints can still name the object.
  const std::optional<SceneDocument> doc = contentlint::ReadSceneDocument(content, scene, findings);
  const std::vector<SceneObject*> nodes =
      doc ? FindObjects(*doc, object) : std::vector<SceneObject*>{};
  // Tables and hints name objects by their own name, never by path.
  const std::string name(object.substr(object.rfind('/') + 1));

  Report out(content);
  out.Line(0, fmt::format("{} {}", scene, contentlint::Quoted(object)));
  // Faults come before the parts, so that a reader knows the scene details below may be
  // incomplete.
  for (const LintFinding& f : findings.list())
    out.Line(1, fmt::format("(scene read with a fault: {})", FormatFinding(f, content)));
  bool found = !nodes.empty();
  ScenePart(out, nodes);
  RulePart(out, room, name, nodes, found);

  out.Heading("texts");
  // The writers of this section do not all say whether they wrote a line, so the length is
  // compared at the end to decide on "(none)".
  const size_t textsStart = out.size();
  const XmlFile objectData(content, "tables/ObjectData.xml");
  const XmlFile puzzleData(content, "tables/PuzzleData.xml");
  const XmlFile textData(content, "tables/TextData.xml");
  std::vector<std::string> items = TableRows(out, objectData, scene, name, found);
  // Called for its lines and for `found`; the items it returns are dropped, so only ObjectData
  // decides which items are followed.
  TableRows(out, puzzleData, scene, name, found);
  // The object may be an item itself (a hint or a rule names items as objects).
  if (textData.root().child("ItemName").child(name.c_str())) items.insert(items.begin(), name);
  ItemNames(out, textData, items);
  SceneTexts(out, nodes);
  if (out.size() == textsStart) out.None();
  // Covers an object known only as an item name, which neither the scene nor the tables have
  // reported.
  found = found || !items.empty();

  // A set, so an item dropped by several rows counts once. An object Box that drops Key and Coin
  // is looked up as Box, Coin and Key.
  std::set<std::string> hintNames(items.begin(), items.end());
  hintNames.insert(name);
  const XmlFile saveData(content, "templates/SaveData.xml");
  HintPart(out, saveData, doc ? &*doc : nullptr, scene, hintNames, found);
  return {found, out.Take()};
}

}  // namespace zelloran
