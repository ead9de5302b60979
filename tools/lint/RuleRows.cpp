// The rule-table rows that name one object or item, for zelloran_lint --explain. The tables
// are the game's own (game/room/Obj*Rules.h), read through their accessors; a row is shown
// with the fields it sets, in the names the tables are written with.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "game/room/ObjDeviceRules.h"
#include "game/room/ObjRules.h"
#include "game/room/ObjStatefulRules.h"
#include "tools/lint/ObjectExplain.h"

namespace zelloran {
namespace {

// Finds the rule-table rows that mention one object or item and turns them into readable lines.
// RuleRowsNaming builds a Collector holding the question (room, name, component types), and passes
// it by reference through Stateful, Sounds, Simple and Devices, which walk the tables by index.
// For a row that matches, they fill a Row with its set fields, and the Collector stores the
// finished line. The Name overloads supply the words for enum values. The table names and these
// file paths are plain strings, so they must be changed by hand when a table is renamed or moved.
constexpr std::string_view kStatefulFile = "game/room/ObjStatefulRules.cpp";
constexpr std::string_view kSimpleFile = "game/room/ObjRules.cpp";
constexpr std::string_view kDeviceFile = "game/room/ObjDeviceRules.cpp";

// Uses the enum's numeric value as the index, so the names must stand in the order of the
// enumerators' values. A value past the end prints as "?" instead of reading outside the array.
// The array is a temporary of the caller, but the returned view points at a string literal and so
// outlives it.
template <typename E, size_t N>
std::string_view NameOf(E value, const std::array<std::string_view, N>& names) {
  const auto i = static_cast<size_t>(value);
  return i < N ? names[i] : std::string_view("?");
}
// Row::Enum picks among these overloads by enum type. They have to stay above Row: its templates
// find them by ordinary lookup from where they are defined, and lookup through the enum's own
// namespace does not reach into this unnamed one. An enum newly shown in a row needs an overload
// here.
std::string_view Name(PhaseTest v) {
  return NameOf(v, std::array<std::string_view, 4>{"Any", "One", "Two", "OneOrTwo"});
}
std::string_view Name(PhaseChange v) {
  return NameOf(v, std::array<std::string_view, 4>{"Keep", "ToNone", "ToOne", "LowerByOne"});
}
std::string_view Name(RuleAnswer v) {
  return NameOf(v, std::array<std::string_view, 3>{"False", "True", "WhenPhaseNone"});
}
std::string_view Name(RuleSpecial v) {
  return NameOf(v, std::array<std::string_view, 3>{"None", "Stairs", "Refrigerator"});
}
std::string_view Name(MessageType v) {
  return NameOf(v, std::array<std::string_view, 4>{"None", "Default", "Special", "OnlyOne"});
}
std::string_view Name(SoundType v) {
  return NameOf(v, std::array<std::string_view, 4>{"one", "two", "three", "four"});
}
std::string_view Name(SoundWhen v) {
  return NameOf(v, std::array<std::string_view, 5>{"Always", "Shown", "Hidden", "PhaseNone",
                                                   "HiddenAtPhaseTwo"});
}
std::string_view Name(EffectSound v) {
  return NameOf(v, std::array<std::string_view, 5>{"Touch", "ClipOne", "ClipTwo", "ClipThree",
                                                   "ClipOneAndTwo"});
}
std::string_view Name(DoorRuleKind v) {
  return NameOf(v, std::array<std::string_view, 4>{"Tool", "FirstChildActive",
                                                   "BothGrandchildrenActive", "Exchange"});
}
std::string_view Name(SceneActionKind v) {
  return NameOf(v, std::array<std::string_view, 5>{"None", "Activate", "Deactivate",
                                                   "SendChangeSprite", "OpenDoor"});
}
std::string_view Name(SuccessActionKind v) {
  return NameOf(v, std::array<std::string_view, 8>{
                       "None", "Activate", "ActivateFirstChild", "SendFind", "OpenDoorOnFirstChild",
                       "FindOnParent", "AddItem", "EnableSecondChildCollider"});
}

// A row as "field=value" pieces, leaving out what the row does not set.
class Row {
 public:
  // An empty string counts as not set and is left out. Otherwise the value is quoted: field tool
  // with value Key becomes tool="Key". Like the other setters it returns the row, so calls chain
  // in the order the fields are to be printed.
  Row& Text(std::string_view field, std::string_view value) {
    if (!value.empty()) Add(field, fmt::format("\"{}\"", value));
    return *this;
  }
  // Writes the value as given, without quotes and without a test for empty, for text the caller
  // has already formatted.
  Row& Word(std::string_view field, std::string_view value) {
    Add(field, std::string(value));
    return *this;
  }
  // Leaves the field out only when the value equals `unset`; with no `unset` given it is written
  // whatever it holds. Callers wrap the default as std::optional(PhaseTest::Any) because E is
  // deduced from that argument too, and a bare enumerator would not match std::optional<E>.
  template <typename E>
  Row& Enum(std::string_view field, E value, std::optional<E> unset = std::nullopt) {
    if (!unset || value != *unset) Add(field, std::string(Name(value)));
    return *this;
  }
  // Here an empty optional is what counts as unset, so a value that is present is printed even if
  // it is the enum's first, such as None.
  template <typename E>
  Row& Enum(std::string_view field, const std::optional<E>& value) {
    if (value) Add(field, std::string(Name(*value)));
    return *this;
  }
  Row& Flag(std::string_view field, bool value) {
    if (value) Add(field, "true");
    return *this;
  }
  // Has three outcomes: an empty optional is left out, while a present false is printed, since it
  // says something other than not set. The plain bool overload drops false.
  Row& Flag(std::string_view field, const std::optional<bool>& value) {
    if (value) Add(field, *value ? "true" : "false");
    return *this;
  }
  // Tests for presence, not for zero, so index 0 is printed.
  Row& Index(std::string_view field, const std::optional<size_t>& value) {
    if (value) Add(field, std::to_string(*value));
    return *this;
  }
  const std::string& str() const { return m_text; }

 private:
  void Add(std::string_view field, const std::string& value) {
    m_text += fmt::format("{}{}={}", m_text.empty() ? "" : " ", field, value);
  }
  std::string m_text;
};

// A path names `name` when it is the name or ends in "/name".
bool PathNames(std::string_view path, std::string_view name) {
  if (path == name) return true;
  // The strict size comparison guarantees a character in front of the name. For Desk/Key and Key
  // the sizes are 8 and 3, so position 4 is checked and holds the slash. Desk/OldKey also ends in
  // Key but has a d there, and is refused.
  return path.size() > name.size() && path.ends_with(name) &&
         path[path.size() - name.size() - 1] == '/';
}

class Collector {
 public:
  Collector(RoomId room, std::string_view name, const std::vector<std::string>& kinds)
      : m_room(room), m_name(name), m_kinds(kinds) {}

  // Rows of room 0 hold in every room.
  bool InRoom(int rowRoom) const { return rowRoom == m_room.number() || rowRoom == 0; }
  // Compares whole strings against the name; paths go through PathIs instead.
  template <typename... Names>
  bool AnyIs(Names... names) const {
    return ((names == m_name) || ...);
  }
  bool PathIs(std::string_view path) const { return PathNames(path, m_name); }
  bool Carries(std::string_view kind) const {
    return std::find(m_kinds.begin(), m_kinds.end(), kind) != m_kinds.end();
  }

  // `index` is the row's position in its table, counted from 0 over all rows and not just the
  // matching ones. `room` is the row's own room, so a row that holds everywhere shows room=0 even
  // when the question was about room 3.
  void Add(std::string_view table, size_t index, std::string_view file, int room, const Row& row) {
    m_lines.push_back(fmt::format("{}[{}] ({}): room={} {}", table, index, file, room, row.str()));
  }
  // Moves the lines out, so it has to be the last call on the collector.
  std::vector<std::string> Take() { return std::move(m_lines); }

 private:
  RoomId m_room;
  std::string_view m_name;
  // Held by reference, as m_name is a view: the caller's vector and string must outlive the
  // collector.
  const std::vector<std::string>& m_kinds;
  std::vector<std::string> m_lines;
};

void Stateful(Collector& c, std::string_view table, std::span<const StatefulRule> rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const StatefulRule& r = rows[i];
    // A row can name the object as its target, tool, removed item or added item, or through a
    // scene action's path. Actions of kind None are skipped both here and when the row is printed.
    bool named = c.AnyIs(r.objectName, r.tool, r.remove, r.add);
    for (const SceneAction& a : r.sceneActions)
      named = named || (a.kind != SceneActionKind::None && c.PathIs(a.path));
    if (!c.InRoom(r.room) || !named) continue;
    Row row;
    row.Text("objectName", r.objectName)
        .Enum("phase", r.phase, std::optional(PhaseTest::Any))
        .Text("tool", r.tool)
        .Flag("needsFirstChildActive", r.needsFirstChildActive)
        .Enum("phaseChange", r.phaseChange, std::optional(PhaseChange::Keep))
        .Text("remove", r.remove)
        .Text("add", r.add)
        .Enum("message", r.message)
        .Enum("clip", r.clip)
        .Flag("spriteShown", r.spriteShown)
        .Flag("firstChildActive", r.firstChildActive)
        .Flag("secondChildActive", r.secondChildActive);
    // The action's kind serves as the field name, giving for example Activate="Desk/Key".
    for (const SceneAction& a : r.sceneActions)
      if (a.kind != SceneActionKind::None) row.Text(Name(a.kind), a.path);
    row.Enum("answer", r.answer, std::optional(RuleAnswer::True))
        .Enum("special", r.special, std::optional(RuleSpecial::None));
    c.Add(table, i, kStatefulFile, r.room, row);
  }
}

void Sounds(Collector& c, std::string_view table, std::span<const SoundRule> rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const SoundRule& r = rows[i];
    bool named = false;
    std::string names;
    for (std::string_view n : r.objectNames) {
      if (n.empty()) continue;
      named = named || c.AnyIs(n);
      // Names are gathered even after a match, so the line shows the whole group the sound row
      // covers. Two names A and B become "A","B", already quoted, which is why Word and not Text
      // writes them below.
      names += fmt::format("{}\"{}\"", names.empty() ? "" : ",", n);
    }
    if (!c.InRoom(r.room) || !named) continue;
    c.Add(table, i, kStatefulFile, r.room,
          Row().Word("objectNames", names).Enum("when", r.when).Enum("sound", r.sound));
  }
}

void Simple(Collector& c) {
  const std::span<const ItemToolRule> items = ItemToolRules();
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemToolRule& r = items[i];
    if (c.InRoom(r.room) && c.AnyIs(r.objectName, r.tool))
      c.Add("kItemToolRules", i, kSimpleFile, r.room,
            Row()
                .Text("objectName", r.objectName)
                .Text("tool", r.tool)
                .Flag("consumesTool", r.consumesTool));
  }
  const std::span<const PassageUnlockRule> passages = PassageUnlockRules();
  for (size_t i = 0; i < passages.size(); ++i) {
    const PassageUnlockRule& r = passages[i];
    // The row names no passage: it holds for every phased passage of its room.
    if (c.InRoom(r.room) && (c.Carries("Obj_Passage") || c.AnyIs(r.openedChildName)))
      c.Add("kPassageUnlockRules", i, kSimpleFile, r.room,
            Row()
                .Text("openedChildName", r.openedChildName)
                .Enum("openClip", r.openClip)
                .Enum("lockedClip", r.lockedClip));
  }
  const std::span<const PopupToolRule> popups = PopupToolRules();
  for (size_t i = 0; i < popups.size(); ++i) {
    const PopupToolRule& r = popups[i];
    if (c.InRoom(r.room) && c.AnyIs(r.objectName, r.tool))
      c.Add("kPopupToolRules", i, kSimpleFile, r.room,
            Row().Text("objectName", r.objectName).Text("tool", r.tool).Enum("clip", r.clip));
  }
}

void Devices(Collector& c) {
  const std::span<const DoorRule> doors = DoorRules();
  for (size_t i = 0; i < doors.size(); ++i) {
    const DoorRule& r = doors[i];
    // A row without a name holds for every door of its room.
    const bool anyDoor = r.objectName.empty() && c.Carries("Obj_Door");
    // With Obj_Door among the kinds, a nameless row of the room is shown whatever name was asked
    // for. A row with a name must match by object, tool or given item.
    if (c.InRoom(r.room) && (anyDoor || c.AnyIs(r.objectName, r.tool, r.gives)))
      c.Add("kDoorRules", i, kDeviceFile, r.room,
            Row()
                .Enum("kind", r.kind)
                .Text("objectName", r.objectName)
                .Text("tool", r.tool)
                .Text("gives", r.gives)
                .Flag("needsPhaseOne", r.needsPhaseOne));
  }
  const std::span<const PuzzleToolRule> tools = PuzzleToolRules();
  for (size_t i = 0; i < tools.size(); ++i) {
    const PuzzleToolRule& r = tools[i];
    if (c.InRoom(r.room) && c.AnyIs(r.objectName, r.tool))
      c.Add("kPuzzleToolRules", i, kDeviceFile, r.room,
            Row()
                .Text("objectName", r.objectName)
                .Text("tool", r.tool)
                .Flag("phaseToNone", r.phaseToNone)
                .Enum("message", r.message)
                .Flag("spriteShown", r.spriteShown)
                .Index("childOn", r.childOn)
                .Enum("clip", r.clip));
  }
  const std::span<const PuzzleReadyRule> ready = PuzzleReadyRules();
  for (size_t i = 0; i < ready.size(); ++i) {
    const PuzzleReadyRule& r = ready[i];
    if (c.InRoom(r.room) && c.AnyIs(r.objectName))
      c.Add("kPuzzleReadyRules", i, kDeviceFile, r.room,
            Row().Text("objectName", r.objectName).Index("childOn", r.childOn));
  }
  const std::span<const PuzzleSuccessRule> success = PuzzleSuccessRules();
  for (size_t i = 0; i < success.size(); ++i) {
    const PuzzleSuccessRule& r = success[i];
    bool named = c.AnyIs(r.objectNames[0], r.objectNames[1]);
    for (const SuccessAction& a : r.actions)
      named = named || (a.kind != SuccessActionKind::None && !a.path.empty() && c.PathIs(a.path));
    if (!c.InRoom(r.room) || !named) continue;
    Row row;
    row.Text("objectName", r.objectNames[0])
        .Text("objectName", r.objectNames[1])
        .Flag("spriteShown", r.spriteShown)
        .Flag("firstChildOn", r.firstChildOn);
    // An action without a path still has to appear, and Text would drop it, so its kind becomes
    // the value: action=SendFind. With the path Desk it reads SendFind="Desk".
    for (const SuccessAction& a : r.actions)
      if (a.kind != SuccessActionKind::None)
        a.path.empty() ? row.Word("action", Name(a.kind)) : row.Text(Name(a.kind), a.path);
    c.Add("kPuzzleSuccessRules", i, kDeviceFile, r.room, row);
  }
  // Disc rows are matched by item alone with no room test, and are printed with room 0, the number
  // used for rows that hold in every room.
  const std::span<const DiscRule> discs = DiscRules();
  for (size_t i = 0; i < discs.size(); ++i)
    if (c.AnyIs(discs[i].item))
      c.Add("kDiscRules", i, kDeviceFile, 0, Row().Text("item", discs[i].item));
}

}  // namespace

// The order of these calls is the order of the output lines. Each table label must stay paired
// with its accessor, as nothing checks that they agree. The result is empty when no row matches.
std::vector<std::string> RuleRowsNaming(RoomId room, std::string_view name,
                                        const std::vector<std::string>& kinds) {
  Collector c(room, name, kinds);
  Stateful(c, "kActiveChildRules", ActiveChildRules());
  Sounds(c, "kActiveChildSounds", ActiveChildSounds());
  Stateful(c, "kEnableThisSpriteRules", EnableThisSpriteRules());
  Sounds(c, "kEnableThisSpriteSounds", EnableThisSpriteSounds());
  Stateful(c, "kBookcaseCabinetRules", BookcaseCabinetRules());
  Sounds(c, "kBookcaseCabinetSounds", BookcaseCabinetSounds());
  Simple(c);
  Devices(c);
  return c.Take();
}

}  // namespace zelloran
