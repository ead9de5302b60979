// Puzzle hosts with a panel, and an answer in the puzzle table for every panel kind that
// reads one; the room's hint list in the save template against the scene's hint page
// holders and the items and objects the hints name.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "game/contentlint/RoomChecks.h"
#include "game/core/XmlManager.h"
#include "game/room/ObjRules.h"

namespace zelloran::contentlint {
namespace {

// Text and other non-element nodes sit among an element's children too, so the walks below filter
// with this. Otherwise stray text would be reported as a table row, or would shift the Hint1,
// Hint2 numbering.
bool IsElement(pugi::xml_node n) { return n.type() == pugi::node_element; }

// The panel kinds that read their answer from the puzzle table, under the kind's name and
// the host's name. The other kinds (irons, water cups, the keyhole) fix it in code.
constexpr std::array<std::string_view, 8> kAnswerKinds{
    "Puzzle_DoorLock",
    "Puzzle_Locker_01",
    "Puzzle_Locker_02",
    "Puzzle_Locker_03",
    "Puzzle_Locker_ChangeButton",
    "Puzzle_BaseBall",
    "Puzzle_ClockNumber",
    "Puzzle_Card",
};
// A host with one of these kinds passes as having a panel but needs no table row. A row written
// under one of them is reported as belonging to a kind that reads no answer.
constexpr std::array<std::string_view, 3> kFixedKinds{"Puzzle_Iron", "Puzzle_Water", "Puzzle_Door"};

// Used in both directions: to decide whether a host needs a row, and to choose the wording for a
// row that no host reads. The match is exact, case included.
bool ReadsAnswer(std::string_view kind) {
  return std::find(kAnswerKinds.begin(), kAnswerKinds.end(), kind) != kAnswerKinds.end();
}

// The two lists are tried first. IsPuzzleType creates a component through the registry, so it runs
// only for names that neither list holds.
bool IsPanelKind(std::string_view kind) {
  return ReadsAnswer(kind) ||
         std::find(kFixedKinds.begin(), kFixedKinds.end(), kind) != kFixedKinds.end() ||
         IsPuzzleType(kind);
}

// Takes the first panel component in the object's order. Null means the object exists but has no
// panel, which CheckPuzzles words differently from a path that leads to no object.
const SceneComponent* PanelOf(const SceneObject& panel) {
  for (const auto& c : panel.components)
    if (IsPanelKind(c->type)) return c;
  return nullptr;
}

// Both bounds are included. An empty text passes, so callers check the length as well.
bool AllIn(std::string_view text, char low, char high) {
  return std::all_of(text.begin(), text.end(), [&](char c) { return c >= low && c <= high; });
}

// The set drops repeats, so a shorter set means a repeated character: "1123" leaves {1, 2, 3}, 3
// against 4.
bool Distinct(std::string_view text) {
  std::set<char> seen(text.begin(), text.end());
  return seen.size() == text.size();
}

// Whether the text is four clock numbers 1..12 written one after the other.
bool IsFourClockNumbers(std::string_view text, int left = 4) {
  // All numbers are taken, so this way of splitting succeeds only if no text is left over. On
  // failure the caller goes on to try a longer number.
  if (left == 0) return text.empty();
  for (size_t len : {1u, 2u}) {
    // The length test must come first, because it keeps text[0] from being read on an empty text.
    // The digit test keeps std::stoi from throwing, and two digits cannot overflow. A leading 0 is
    // refused, so "01" is not read as 1.
    if (text.size() < len || text[0] == '0' || !AllIn(text.substr(0, len), '0', '9')) continue;
    const int n = std::stoi(std::string(text.substr(0, len)));
    // Tries one digit, then two, and backs out of a split that fails. For "12369", taking 1, 2, 3,
    // 6 leaves "9" over and fails; taking 12 first leaves "369", which splits into 3, 6, 9 and
    // succeeds.
    if (n >= 1 && n <= 12 && IsFourClockNumbers(text.substr(len), left - 1)) return true;
  }
  return false;
}

// What is wrong with an answer of this kind, and what the panel can take; "" when fine.
std::pair<std::string, std::string> AnswerFault(RoomContent& r, std::string_view kind,
                                                const std::string& answer,
                                                const SceneComponent& panel) {
  // This counts bytes, so a character outside ASCII counts as more than one. Each test below needs
  // it, as AllIn alone would accept a shorter text.
  const bool four = answer.size() == 4;
  // Each kind has its own test, and a failed test returns at once, so an answer gets at most one
  // fault. "1123" fails here through Distinct but passes for Puzzle_Locker_01, which allows
  // repeats.
  if (kind == "Puzzle_DoorLock" && !(four && AllIn(answer, '1', '9') && Distinct(answer)))
    return {"not 4 different digits 1-9", "4 different digits 1-9 (the keys stay pressed)"};
  if ((kind == "Puzzle_Locker_01" || kind == "Puzzle_Locker_03") &&
      !(four && AllIn(answer, '1', '9')))
    return {"not 4 digits 1-9", "4 digits 1-9 (the keypad has no 0)"};
  if (kind == "Puzzle_Locker_02" && !(four && AllIn(answer, '0', '9') && Distinct(answer)))
    return {"not 4 different digits 0-9", "4 different digits 0-9"};
  if (kind == "Puzzle_BaseBall" && !(four && AllIn(answer, '0', '9')))
    return {"not 4 digits 0-9", "4 digits 0-9"};
  if (kind == "Puzzle_Locker_ChangeButton") {
    // The wheels show digits unless the panel says letters.
    const bool letters = panel.Field("inputType").value_or("number") == "engilsh";
    // "AAAA" is four capitals and would pass the range test, so it is excluded by name; "0000" is
    // treated the same way for digit wheels.
    if (letters && !(four && AllIn(answer, 'A', 'Z') && answer != "AAAA"))
      return {"not 4 capitals A-Z other than AAAA", "4 capitals, not the wheels' first faces"};
    if (!letters && !(four && AllIn(answer, '0', '9') && answer != "0000"))
      return {"not 4 digits 0-9 other than 0000", "4 digits, not the wheels' first faces"};
  }
  if (kind == "Puzzle_ClockNumber" && !IsFourClockNumbers(answer))
    return {"not four clock numbers 1-12 joined", "e.g. \"12369\" for 12, 3, 6, 9"};
  // The answer is an item name here, not a code, so r.items must already be filled. With an empty
  // catalogue every card answer would be reported.
  if (kind == "Puzzle_Card" && !r.IsItem(answer))
    return {"not an item of the room", "the exact name of the card item"};
  // Two empty strings. CheckPuzzles tests only the first one to see whether there is a fault.
  return {};
}

}  // namespace

// Works in two passes that must keep their order. The first goes from each host through its panel
// to its row and collects the pairs that are read; the second goes over the rows and reports those
// missing from that set.
void CheckPuzzles(RoomContent& r) {
  // May be a null node. pugixml returns null nodes and empty values for lookups on it, so each
  // answer then reads as empty and the second pass has nothing to walk.
  const pugi::xml_node part = r.RoomPart(r.puzzleData);
  // Host name and kind of every answer the scene reads.
  std::set<std::pair<std::string, std::string>> read;
  for (SceneObject* host : WithComponent(r.model, "Obj_Puzzle")) {
    const SceneComponent& obj = *host->Component("Obj_Puzzle");
    // The layer that sets the field is needed twice: to resolve the path, and to place a finding
    // where the path is written.
    const FieldLayer* layer = obj.LayerOf("puzzle");
    const std::string where = Where(*host) + ", <Obj_Puzzle> puzzle";
    // The layer is tested first, so the optional from Field is dereferenced only when some layer
    // sets the field. A field that is set but empty counts as no panel too.
    if (!layer || obj.Field("puzzle")->empty()) {
      r.findings.At(obj.file(), obj.layers.front().node, where,
                    "no puzzle panel: a touch opens "
                    "nothing",
                    "the path of the host's panel");
      continue;
    }
    const std::string path = *obj.Field("puzzle");
    const SceneObject* panelNode = r.model.Resolve(*host, *layer, path);
    const SceneComponent* panel = panelNode ? PanelOf(*panelNode) : nullptr;
    // Covers both a path that leads nowhere and an object without a panel; panelNode tells them
    // apart in the message.
    if (!panel) {
      r.findings.At(
          *layer->scope->file, layer->node, where,
          fmt::format("{} is {}", Quoted(path),
                      panelNode ? "an object without a puzzle panel component" : "no object"),
          "the path of an object with a puzzle panel (Puzzle_…)");
      continue;
    }
    // Hosts with a fixed answer leave here without entering the set, so a row for them is still
    // reported in the second pass.
    if (!ReadsAnswer(panel->type)) continue;
    // Recorded before the answer is looked at. A row with an empty or bad Solution then gets its
    // own finding and is not also reported as unread.
    read.emplace(host->name, panel->type);
    const pugi::xml_node row = part.child(panel->type.c_str()).child(host->name.c_str());
    const std::string answer = row.attribute("Solution").value();
    const std::string rowPath =
        fmt::format("PuzzleData/{}/{}/{}", r.scene, panel->type, host->name);
    // A missing row and a row with an empty Solution both arrive here as an empty string.
    if (answer.empty()) {
      // Points at the closest node that exists: the row if only its Solution is missing, else the
      // room's element, else the root of the table.
      r.findings.At(r.puzzleData,
                    row    ? row
                    : part ? part
                           : r.puzzleData.root(),
                    rowPath,
                    fmt::format("no Solution for {}, whose {} panel reads its answer here",
                                Where(*host), panel->type),
                    fmt::format("<{}><{}><{} Solution=\"…\"/></{}></{}>", r.scene, panel->type,
                                host->name, panel->type, r.scene));
      continue;
    }
    const auto [fault, want] = AnswerFault(r, panel->type, answer, *panel);
    if (!fault.empty())
      r.findings.At(r.puzzleData, row, rowPath,
                    fmt::format("Solution {} is {}", Quoted(answer), fault), want);
  }
  for (pugi::xml_node kind : part.children()) {
    if (!IsElement(kind)) continue;
    for (pugi::xml_node row : kind.children()) {
      // The pair has the same order as above, host name then kind. A row with the right host name
      // under the wrong kind is therefore not found and is reported.
      if (!IsElement(row) || read.count({row.name(), kind.name()})) continue;
      r.findings.At(r.puzzleData, row,
                    fmt::format("PuzzleData/{}/{}/{}", r.scene, kind.name(), row.name()),
                    ReadsAnswer(kind.name())
                        ? fmt::format("no puzzle host {} with a {} panel in the scene reads it",
                                      Quoted(row.name()), kind.name())
                        : fmt::format("{} is not a panel kind that reads an answer", kind.name()),
                    "a row per host whose panel reads its answer, under the panel's kind");
    }
  }
}

namespace {

constexpr std::string_view kHintPages = "GameController/HintPages";

// The first five kinds count by their presence alone. A popup counts only if the room has a tool
// rule for that object name.
bool CanReportFind(int room, const SceneObject& node) {
  for (std::string_view kind : {"Obj_ActiveChild", "Obj_EnableThisSprite", "Obj_Bookcase_Cabinet",
                                "Obj_Door", "Obj_Puzzle"})
    if (node.Has(kind)) return true;
  return node.Has("Obj_Popup") && FindPopupToolRule(room, node.name);
}

// What the name must refer to depends on the type: an item of the catalogue for acquire and
// remove, an object of the scene for find.
void CheckHintName(RoomContent& r, pugi::xml_node hint, const std::string& where) {
  const std::string name = hint.attribute("Name").value();
  const std::string type = hint.attribute("Type").value();
  if (name.empty()) {
    r.findings.At(r.saveData, hint, where, "no Name", "the item or object the hint waits for");
    return;
  }
  if (type == "acquire" || type == "remove") {
    if (!r.IsItem(name))
      r.UnknownItem(r.saveData, hint, where, name, fmt::format("named by this {} hint", type));
    return;
  }
  // An unknown type ends here quietly, because CheckHints has already reported it.
  if (type != "find") return;
  const std::vector<SceneObject*> named = Named(r.model, name);
  // Several objects may share the name, and one that can report its find is enough. With no object
  // at all any_of is false, so that case falls through to the finding as well.
  if (std::any_of(named.begin(), named.end(),
                  [&](const SceneObject* n) { return CanReportFind(r.room, *n); }))
    return;
  r.findings.At(r.saveData, hint, where,
                named.empty()
                    ? fmt::format("no object named {} in the scene", Quoted(name))
                    : fmt::format("{} never reports a find (it is not an open-and-close or "
                                  "changing object, a door, a puzzle host or a tool popup)",
                                  Where(*named.front())),
                "the name of an object that reports its find");
}

}  // namespace

// Checks each entry by itself first, then compares the entries with the page holders by position.
// Without a list it stops early, since the holders have nothing to be compared with.
void CheckHints(RoomContent& r) {
  const pugi::xml_node list = r.HintList();
  const std::string listPath = fmt::format("SaveData/Hint/{}", r.scene);
  if (!list) {
    r.findings.At(r.saveData, r.saveData.root(), listPath, "no hint list for the room",
                  fmt::format("<Hint><{}><Hint1 …/> …</{}></Hint>", r.scene, r.scene));
    return;
  }
  // Collected into a vector so that an index means the entry's position among the elements; the
  // holder loop at the end uses the same index.
  std::vector<pugi::xml_node> hints;
  for (pugi::xml_node hint : list.children())
    if (IsElement(hint)) hints.push_back(hint);
  static const std::set<std::string> kStates{"inactive", "active_lock", "open"};
  static const std::set<std::string> kTypes{"acquire", "remove", "find"};
  for (size_t k = 0; k < hints.size(); ++k) {
    const pugi::xml_node hint = hints[k];
    // Names count from 1 while k counts from 0. With the entries Hint1 and Hint3, the second has k
    // = 1 and is asked to be <Hint2>.
    const std::string want = fmt::format("Hint{}", k + 1);
    const std::string where = fmt::format("{}/{}", listPath, hint.name());
    if (hint.name() != want)
      r.findings.At(r.saveData, hint, where,
                    fmt::format("entry {} is named <{}>; the game reads the entries as Hint1 … "
                                "Hint{} in order",
                                k + 1, hint.name(), hints.size()),
                    "<" + want + ">");
    if (ParseInt(hint.attribute("Page").value()) < 1)
      r.findings.At(
          r.saveData, hint, where,
          fmt::format("Page {} is not a page count", Quoted(hint.attribute("Page").value())),
          "Page=\"1\" or more");
    const std::string state = hint.attribute("State").value();
    const std::string wantState = k == 0 ? "active_lock" : "inactive";
    // An unknown state gets only this finding, not a second one about the start state. "open" is a
    // known state but no entry may start with it, so it falls to the branch below.
    if (!kStates.count(state))
      r.findings.At(r.saveData, hint, where,
                    fmt::format("State {} is no hint state", Quoted(state)),
                    "inactive, active_lock or open");
    else if (state != wantState)
      r.findings.At(r.saveData, hint, where, fmt::format("starts {}", state),
                    fmt::format("State=\"{}\" (the first hint starts active_lock, the others "
                                "inactive)",
                                wantState));
    const std::string type = hint.attribute("Type").value();
    if (!kTypes.count(type))
      r.findings.At(r.saveData, hint, where, fmt::format("Type {} is no hint type", Quoted(type)),
                    "acquire, remove or find");
    // Runs even after a bad type, so an empty name is still reported.
    CheckHintName(r, hint, where);
  }

  const SceneObject* pages = r.model.Find(kHintPages);
  // Reported once for the whole room rather than once per hint. The line is 0 because there is no
  // node to point at.
  if (!pages) {
    r.findings.Add(
        r.model.file()->label(), 0, "path " + Quoted(kHintPages),
        fmt::format("no hint page holders for the {} hints of {}", hints.size(), listPath),
        fmt::format("{} with the children Hint1 … Hint{}", kHintPages, hints.size()));
    return;
  }
  // A wrong count does not end the check; the holders that exist are still compared one by one.
  if (pages->children.size() != hints.size())
    r.findings.At(*pages->file, pages->element, Where(*pages),
                  fmt::format("{} hint page holders for the {} hints of {}", pages->children.size(),
                              hints.size(), listPath),
                  fmt::format("one holder per hint, Hint1 … Hint{}", hints.size()));
  for (size_t k = 0; k < pages->children.size(); ++k) {
    const SceneObject& holder = *pages->children[k];
    const std::string want = fmt::format("Hint{}", k + 1);
    if (holder.name != want)
      r.findings.At(*holder.file, holder.element, Where(holder),
                    fmt::format("holder {} is named {}", k + 1, Quoted(holder.name)), Quoted(want));
    // Skips the page comparison but keeps looping, so the names of surplus holders are still
    // checked. With 3 hints and 4 holders, k = 3 is checked against "Hint4" and stops before
    // hints[3].
    if (k >= hints.size()) continue;
    const int page = ParseInt(hints[k].attribute("Page").value());
    // A Page below 1 was already reported with its hint, so it is not compared again here.
    if (page >= 1 && static_cast<int>(holder.children.size()) != page)
      r.findings.At(*holder.file, holder.element, Where(holder),
                    fmt::format("{} pages, but {}/{} has Page=\"{}\"", holder.children.size(),
                                listPath, hints[k].name(), page),
                    fmt::format("exactly {} page children", page));
  }
}

}  // namespace zelloran::contentlint
