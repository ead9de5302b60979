// The room's texts in all ten languages: the object messages, the story lines, the note
// texts and every LocalizedText of the scene; and a message row for every object that
// speaks.
#include <fmt/format.h>

#include <set>
#include <span>

#include "game/contentlint/RoomChecks.h"
#include "game/core/Language.h"
#include "game/room/Obj.h"
#include "game/room/ObjRules.h"
#include "game/room/ObjStatefulRules.h"

namespace zelloran::contentlint {
namespace {

// Reports gaps in a room's texts, in both directions: scene objects and items that lack a text,
// and table rows that no scene object or item matches. CheckTexts runs four checks over one
// RoomContent, which supplies the scene model, the tables and the findings they report to. Three
// of them hand MissingLanguages a lookup that tells an absent text from an empty one, and get back
// the wording of the finding, or an empty string when nothing is missing. Story lines are counted
// per language instead, since a language may have several.
bool IsElement(pugi::xml_node n) { return n.type() == pugi::node_element; }

// "no text in Japanese; empty in German, Spanish", or "" when all ten are there.
template <typename Lookup>
std::string MissingLanguages(Lookup lookup) {
  std::string absent, empty;
  auto add = [](std::string& list, std::string_view language) {
    list += (list.empty() ? "" : ", ") + std::string(language);
  };
  for (std::string_view language : kLanguageNames) {
    const std::optional<std::string> text = lookup(language);
    // An empty optional means the text was not written at all, an empty string that it was written
    // blank. Both count as missing but are listed apart.
    if (!text)
      add(absent, language);
    else if (text->empty())
      add(empty, language);
  }
  std::string out;
  if (!absent.empty()) out = "no text in " + absent;
  // The separator goes in only when the absent part wrote something, so blanks alone read "empty
  // in German".
  if (!empty.empty()) out += (out.empty() ? "" : "; ") + std::string("empty in ") + empty;
  return out;
}

std::string TenLanguages() {
  std::string all;
  for (std::string_view language : kLanguageNames)
    all += (all.empty() ? "" : ", ") + std::string(language);
  return "a text in each of " + all;
}

// pugixml returns "" as the value of a missing attribute too, so the handle is tested first to
// keep absent and blank apart.
std::optional<std::string> Attribute(pugi::xml_node node, std::string_view name) {
  const pugi::xml_attribute a = node.attribute(std::string(name).c_str());
  if (!a) return std::nullopt;
  return std::string(a.value());
}

// Whether a rule of the room makes the object speak its own text at some touch.
bool RuleMakesItSpeak(int room, const std::string& name) {
  // Both rule tables are scanned as one list. A row counts when room and object name match and it
  // either sets a message other than None or is a Stairs rule, which counts even with no message.
  for (std::span<const StatefulRule> rows : {ActiveChildRules(), EnableThisSpriteRules()})
    for (const StatefulRule& row : rows)
      if (row.room == room && row.objectName == name &&
          ((row.message && *row.message != MessageType::None) ||
           row.special == RuleSpecial::Stairs))
        return true;
  return false;
}

// Works in two passes: objects to rows, collecting names on the way, then rows to objects using
// those names.
void CheckObjectMessages(RoomContent& r) {
  const pugi::xml_node rows = r.RoomPart(r.objectData).child("Obj_Message");
  std::set<std::string> names;
  r.model.ForEach([&](SceneObject& node) {
    const SceneComponent* message = node.Component("Obj_Message");
    // Only objects with an Obj_Message enter the set, which the second pass relies on. A repeated
    // name is judged by its first object, so it yields at most one missing-row finding.
    if (!message || !names.insert(node.name).second) return;
    // A missing or unknown messageType counts as None here, leaving the room's rules and passages
    // to decide whether the object speaks.
    const MessageType start = ParseMessageType(message->Field("messageType").value_or("None"))
                                  .value_or(MessageType::None);
    const bool speaks = start == MessageType::Special || start == MessageType::OnlyOne ||
                        RuleMakesItSpeak(r.room, node.name) ||
                        (node.Has("Obj_Passage") && PassagesSpeakWhenShown(r.room));
    // With no Obj_Message table, rows is a null node whose child lookups are null too, so each
    // speaking name is reported.
    if (speaks && !rows.child(node.name.c_str()))
      r.findings.At(r.objectData, rows, fmt::format("ObjectData/{}/Obj_Message", r.scene),
                    fmt::format("no message row for {}, which speaks its own text", Where(node)),
                    fmt::format("<{}> with {}", node.name, TenLanguages()));
  });
  for (pugi::xml_node row : rows.children()) {
    if (!IsElement(row)) continue;
    const std::string where = fmt::format("ObjectData/{}/Obj_Message/{}", r.scene, row.name());
    if (!names.count(row.name()))
      r.findings.At(r.objectData, row, where,
                    "no object of this name with an Obj_Message in the scene",
                    "a row per speaking object, under its exact name");
    // A row without an object is still checked for languages, so it can give two findings.
    const std::string missing =
        MissingLanguages([&](std::string_view language) { return Attribute(row, language); });
    if (!missing.empty()) r.findings.At(r.objectData, row, where, missing, TenLanguages());
  }
}

void CheckStory(RoomContent& r) {
  const pugi::xml_node part = r.RoomPart(r.storyData);
  const std::string where = "StoryData/" + r.scene;
  if (!part) {
    r.findings.At(r.storyData, r.storyData.root(), where, fmt::format("no <{}>", r.scene),
                  "the room's story lines in each of the ten languages");
    // Going on would also report all the languages as absent.
    return;
  }
  for (pugi::xml_node line : part.children())
    if (IsElement(line) && !ParseLanguage(line.name()))
      r.findings.At(r.storyData, line, where,
                    fmt::format("<{}> is not a language; its lines are never shown", line.name()),
                    "one of the ten language names (\"Korea\", \"English\", …)");
  std::string absent;
  for (std::string_view language : kLanguageNames) {
    int lines = 0;
    // The name must outlive the loop: the range keeps only the pointer.
    const std::string name(language);
    for (pugi::xml_node line : part.children(name.c_str())) {
      ++lines;
      // A missing Content reads as "" as well. The line has already been counted, so a language
      // with one blank line gets this finding and not "no story lines".
      if (std::string_view(line.attribute("Content").value()).empty())
        r.findings.At(r.storyData, line, fmt::format("{}/{}", where, language),
                      "a story line with no Content", "Content=\"…\"");
    }
    if (lines == 0) absent += (absent.empty() ? "" : ", ") + std::string(language);
  }
  if (!absent.empty())
    r.findings.At(r.storyData, part, where, "no story lines in " + absent,
                  "<Language Content=\"…\"/> lines in each of the ten languages");
}

void CheckNoteTexts(RoomContent& r) {
  const pugi::xml_node notes = r.RoomPart(r.itemData).child("NoteData");
  for (const auto& [name, item] : r.ItemsInOrder()) {
    if (item.type != ItemType::Note_txt) continue;
    const pugi::xml_node note = notes.child(name.c_str());
    // A language element without an Information attribute counts as absent, just like a missing
    // element; Information="" counts as empty.
    const std::string missing = MissingLanguages([&](std::string_view language) {
      const pugi::xml_node text = note.child(std::string(language).c_str());
      return text ? Attribute(text, "Information") : std::nullopt;
    });
    // An item with no note row at all is reported at its own item row, so the finding still points
    // to a place in the table.
    if (!missing.empty())
      r.findings.At(r.itemData, note ? note : item.row,
                    fmt::format("ItemData/{}/NoteData/{}", r.scene, name),
                    missing + " (a Note_txt item; the game refuses the room's whole item table)",
                    "<Language Information=\"…\"/> in each of the ten languages");
  }
  for (pugi::xml_node note : notes.children())
    if (IsElement(note) && !r.IsItem(note.name()))
      r.UnknownItem(r.itemData, note, fmt::format("ItemData/{}/NoteData/{}", r.scene, note.name()),
                    note.name(), "given a note text");
}

void CheckLocalizedTexts(RoomContent& r) {
  r.model.ForEach([&](SceneObject& node) {
    for (const auto& c : node.components) {
      if (c->type != "LocalizedText") continue;
      const std::string where = Where(node) + ", <LocalizedText>";
      // Field reads the topmost layer that writes a language, so an override in an including file
      // can supply a text the prefab lacks, or blank one it has. The finding is placed at the
      // component's own element, the front layer, either way.
      const std::string missing =
          MissingLanguages([&](std::string_view language) { return c->Field(language); });
      if (!missing.empty())
        r.findings.At(c->file(), c->layers.front().node, where, missing, TenLanguages());
      if (!node.Has("Text"))
        r.findings.At(c->file(), c->layers.front().node, where,
                      "no Text on the same object, so the text is never shown",
                      "a Text beside the LocalizedText");
    }
  });
}

}  // namespace

// The checks pass nothing to one another; their order only sets the order in which findings are
// reported.
void CheckTexts(RoomContent& r) {
  CheckObjectMessages(r);
  CheckStory(r);
  CheckNoteTexts(r);
  CheckLocalizedTexts(r);
}

}  // namespace zelloran::contentlint
