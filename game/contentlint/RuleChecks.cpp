// What the rule tables of the room objects need of a room: every object a row names, with
// the kind that reads the row, the children and scene paths the row changes and the items
// it tests, gives or takes; and the start states without which a row can never hold.
#include <fmt/format.h>

#include <set>
#include <span>

#include "game/contentlint/RoomChecks.h"
#include "game/room/Obj.h"
#include "game/room/ObjDeviceRules.h"
#include "game/room/ObjRules.h"
#include "game/room/ObjStatefulRules.h"

namespace zelloran::contentlint {
namespace {

// These constants serve both as the component types looked up in the scene and as the text shown
// in findings.
constexpr std::string_view kActiveChild = "Obj_ActiveChild";
constexpr std::string_view kEnableThisSprite = "Obj_EnableThisSprite";
constexpr std::string_view kBookcase = "Obj_Bookcase_Cabinet";
constexpr std::string_view kItem = "Obj_Item";
constexpr std::string_view kPassage = "Obj_Passage";
constexpr std::string_view kPopup = "Obj_Popup";
constexpr std::string_view kDoor = "Obj_Door";
constexpr std::string_view kPuzzle = "Obj_Puzzle";

// The room object kinds an object carries, for messages (its message and sound left out).
std::string KindsOf(const SceneObject& node) {
  std::string kinds;
  for (const auto& c : node.components) {
    // Only types that begin with "Obj_" are listed, so colliders and the like do not appear in the
    // message.
    if (!c->type.starts_with("Obj_") || c->type == "Obj_Message" || c->type == "Obj_Sound")
      continue;
    kinds += (kinds.empty() ? "" : ", ") + c->type;
  }
  return kinds.empty() ? "no room object component" : kinds;
}

// A missing component, a missing field and an unreadable value all come out as None. StartStates
// therefore treats such an object as not phased, which for a door is itself a finding.
ConditionPhase StartPhase(const SceneObject& node, std::string_view kind) {
  const SceneComponent* c = node.Component(kind);
  const std::optional<std::string> text = c ? c->Field("m_conditionPhase") : std::nullopt;
  return text ? ParseConditionPhase(*text).value_or(ConditionPhase::None) : ConditionPhase::None;
}

// Goes through the rule tables for one room. The Require helpers return the object they looked
// for, or null after reporting it, and accept null from each other, so calls can be nested and one
// missing object does not set off a chain of findings.
class RuleChecker {
 public:
  explicit RuleChecker(RoomContent& room) : r(room) {}

  // The first eight steps go from the rules to the scene. StartStates goes the other way, from the
  // scene's phased objects to the rules.
  void Run() {
    StatefulRows(ActiveChildRules(), kActiveChild);
    StatefulRows(EnableThisSpriteRules(), kEnableThisSprite);
    BookcaseRows();
    ItemToolRows();
    PassageRows();
    PopupRows();
    DoorRows();
    PuzzleRows();
    StartStates();
  }

 private:
  // Besides naming the rule in messages, this text is part of the key in m_reportedItems. Two rows
  // for the same kind and object share it, and so share one finding per item.
  std::string RuleName(std::string_view kind, std::string_view object) const {
    return fmt::format("the {} rule of {} for {}", kind, r.scene, Quoted(object));
  }

  // The object a row works on: found by name anywhere in the scene, as the rows match.
  SceneObject* Require(std::string_view name, std::string_view kind, const std::string& rule) {
    // Names need not be unique, so the first object that also has the right kind is taken, not
    // simply the first by name.
    const std::vector<SceneObject*> named = Named(r.model, name);
    for (SceneObject* n : named)
      if (n->Has(kind)) return n;
    // One finding per kind and name, even if several rows need the object. Later requests return
    // null without a message.
    if (!m_reported.emplace(std::string(kind), std::string(name)).second) return nullptr;
    // Two different faults: no object has the name, or objects have it but none carries the kind.
    // In the second case the first of them is shown with the kinds it does carry.
    if (named.empty())
      r.findings.Add(r.model.file()->label(), 0, "object " + Quoted(name),
                     fmt::format("no object of this name; {} works on it", rule),
                     fmt::format("an object named {} with {}", Quoted(name), kind));
    else
      r.findings.Add(
          named.front()->file->label(), named.front()->line(), Where(*named.front()),
          fmt::format("it is {}; {} works only on {}", KindsOf(*named.front()), rule, kind),
          fmt::format("{} on {}", kind, Quoted(name)));
    return nullptr;
  }

  // `role` says what `rule` does with the item; one finding per item and rule.
  void RequireItem(std::string_view item, const std::string& role, const std::string& rule) {
    // An empty name means the row uses no item for this purpose. The insertion comes last, so only
    // items that are really missing enter the set.
    if (item.empty() || r.IsItem(item) || !m_reportedItems.emplace(std::string(item), rule).second)
      return;
    r.findings.At(r.itemData, r.RoomPart(r.itemData).child("ItemData"),
                  fmt::format("ItemData/{}", r.scene),
                  fmt::format("no item {}, which {} {}", Quoted(item), role, rule),
                  fmt::format("a catalogue row with Name={}", Quoted(item)));
  }

  // A null node passes through quietly, as whoever looked for it has already reported it. The
  // index counts from 0: a node with one child fails for index 1 and is reported with its count of
  // 1.
  SceneObject* RequireChild(SceneObject* node, size_t index, const std::string& why) {
    if (!node) return nullptr;
    if (SceneObject* child = node->ChildAt(index)) return child;
    r.findings.Add(node->file->label(), node->line(), Where(*node),
                   fmt::format("it has {} children; {}", node->children.size(), why),
                   fmt::format("a child at index {}", index));
    return nullptr;
  }

  // Unlike Require, this keeps no record, so each action with a missing path gets its own finding.
  SceneObject* RequirePath(std::string_view path, const std::string& rule) {
    if (SceneObject* n = FindRoomPath(r.model, path)) return n;
    r.findings.Add(r.model.file()->label(), 0, "path " + Quoted(path),
                   fmt::format("no object at this path; {} changes it", rule),
                   fmt::format("an object at {}, below a scene root or below a root's child "
                               "(the room views under \"GameController\")",
                               Quoted(path)));
    return nullptr;
  }

  // Does nothing for a null node, so the result of RequirePath or RequireChild can be passed
  // straight in.
  void RequireComponent(SceneObject* node, std::string_view kind, const std::string& why) {
    if (!node || node->Has(kind)) return;
    r.findings.Add(node->file->label(), node->line(), Where(*node),
                   fmt::format("it is {}; {}", KindsOf(*node), why), std::string(kind));
  }

  void StatefulRows(std::span<const StatefulRule> rows, std::string_view kind) {
    for (const StatefulRule& row : rows) {
      // The room must match exactly, so in a numbered room a row of room 0 does not demand its
      // object. HasStatefulRow does accept such a row for a phased object.
      if (row.room != r.room) continue;
      const std::string rule = RuleName(kind, row.objectName);
      SceneObject* node = Require(row.objectName, kind, rule);
      // The items are checked even when the object was not found, since the two faults are
      // independent.
      RequireItem(row.tool, "is the tool of", rule);
      RequireItem(row.remove, "is used up by", rule);
      RequireItem(row.add, "is given by", rule);
      // The refrigerator needs its first child even if neither flag in its row is set.
      if (row.needsFirstChildActive || row.firstChildActive ||
          row.special == RuleSpecial::Refrigerator)
        RequireChild(node, 0, rule + " tests or switches its first child");
      if (row.secondChildActive) RequireChild(node, 1, rule + " switches its second child");
      // The fridge's cup step is written in code rather than in its row.
      if (row.special == RuleSpecial::Refrigerator)
        RequireItem("item_5Cup_05", "is the cup taken by", rule);
      for (const SceneAction& action : row.sceneActions) {
        // Entries of kind None carry no action, so their path is not looked up.
        if (action.kind == SceneActionKind::None) continue;
        SceneObject* target = RequirePath(action.path, rule);
        if (action.kind == SceneActionKind::SendChangeSprite)
          RequireComponent(target, kPopup, rule + " sends it \"ChangeSprite\"");
        // Opening a door needs two things of the target, the door component and a first child.
        // Each is checked by itself, so both can be reported.
        if (action.kind == SceneActionKind::OpenDoor) {
          RequireComponent(target, kDoor, rule + " sends it \"OpenDoor\"");
          RequireChild(target, 0, rule + " switches on its first child");
        }
      }
    }
  }

  // Starts from the bookcases in the scene and looks for rows with their name. A row without a
  // matching bookcase is no fault here, and the room number plays no part.
  void BookcaseRows() {
    for (SceneObject* node : WithComponent(r.model, kBookcase)) {
      for (const StatefulRule& row : BookcaseCabinetRules()) {
        if (row.objectName != node->name) continue;
        const std::string rule = RuleName(kBookcase, row.objectName);
        RequireItem(row.tool, "is the tool of", rule);
        RequireItem(row.remove, "is used up by", rule);
        if (row.secondChildActive) RequireChild(node, 1, rule + " lights its second child");
      }
    }
  }

  void ItemToolRows() {
    for (const ItemToolRule& row : ItemToolRules()) {
      if (row.room != r.room) continue;
      const std::string rule = RuleName(kItem, row.objectName);
      Require(row.objectName, kItem, rule);
      RequireItem(row.tool, "is the tool of", rule);
    }
  }

  void PassageRows() {
    // Looked up by room alone, so one rule serves every phased passage of the room; null means the
    // room has none.
    const PassageUnlockRule* row = FindPassageUnlockRule(r.room);
    if (!row) return;
    for (SceneObject* node : WithComponent(r.model, kPassage)) {
      // A passage that starts at None is not locked by a phase, so the children the rule works
      // with are not demanded of it.
      if (StartPhase(*node, kPassage) == ConditionPhase::None) continue;
      const std::string rule = fmt::format("the passage unlock rule of {}", r.scene);
      RequireChild(node, 0, rule + " opens the passage once its first child is active");
      if (!node->Find(row->openedChildName))
        r.findings.Add(node->file->label(), node->line(), Where(*node),
                       fmt::format("no child {}; {} shows it when the passage opens",
                                   Quoted(row->openedChildName), rule),
                       fmt::format("a child named {}", Quoted(row->openedChildName)));
    }
  }

  void PopupRows() {
    for (const PopupToolRule& row : PopupToolRules()) {
      if (row.room != r.room) continue;
      const std::string rule = RuleName(kPopup, row.objectName);
      Require(row.objectName, kPopup, rule);
      RequireItem(row.tool, "is the tool of", rule);
    }
  }

  void DoorRows() {
    const std::vector<SceneObject*> doors = WithComponent(r.model, kDoor);
    // Reported even if the room has no door rule, because it concerns the room as a whole.
    if (doors.empty())
      r.findings.Add(r.model.file()->label(), 0, "scene " + Quoted(r.scene),
                     "no object carries Obj_Door, so the room can never be cleared",
                     "an exit door with Obj_Door");
    for (const DoorRule& row : DoorRules()) {
      if (row.room != r.room) continue;
      const std::string rule =
          fmt::format("the door rule of {}{}", r.scene,
                      row.objectName.empty() ? "" : " for " + Quoted(row.objectName));
      // A row without an object name applies to every door of the room; a named row narrows the
      // list to that one door.
      std::vector<SceneObject*> targets = doors;
      if (!row.objectName.empty()) {
        SceneObject* named = Require(row.objectName, kDoor, rule);
        // If the named door is missing the list becomes empty. The child checks below are then
        // skipped, while the row's items are still checked.
        targets = named ? std::vector<SceneObject*>{named} : std::vector<SceneObject*>{};
      }
      RequireItem(row.tool,
                  row.kind == DoorRuleKind::Exchange ? "is traded in by" : "is the tool of", rule);
      RequireItem(row.gives, "is given by", rule);
      for (SceneObject* door : targets) {
        if (row.kind == DoorRuleKind::FirstChildActive)
          RequireChild(door, 0, rule + " opens the door once its first child is active");
        // Needs children 0 and 1 of the door, and a first child under each. If the door has only
        // child 0, the inner call reports index 1 and returns null, and the outer call stays
        // silent: one finding, not two.
        if (row.kind == DoorRuleKind::BothGrandchildrenActive)
          for (size_t i : {0u, 1u})
            RequireChild(RequireChild(door, i, rule + " tests its first two children"), 0,
                         rule + " opens the door once the first child of each is active");
      }
    }
  }

  void PuzzleRows() {
    for (const PuzzleToolRule& row : PuzzleToolRules()) {
      if (row.room != r.room) continue;
      const std::string rule = RuleName(kPuzzle, row.objectName);
      SceneObject* node = Require(row.objectName, kPuzzle, rule);
      RequireItem(row.tool, "is used up by", rule);
      // childOn is optional here: unset means the row switches no child, while 0 is a real index.
      if (row.childOn) RequireChild(node, *row.childOn, rule + " switches on this child");
    }
    for (const PuzzleReadyRule& row : PuzzleReadyRules()) {
      if (row.room != r.room) continue;
      const std::string rule = RuleName(kPuzzle, row.objectName);
      // Here the child is required for each row. If the host is missing, Require returns null and
      // RequireChild adds nothing.
      RequireChild(Require(row.objectName, kPuzzle, rule), row.childOn,
                   rule + " switches on this child once the host is ready");
    }
    for (const PuzzleSuccessRule& row : PuzzleSuccessRules()) {
      if (row.room != r.room) continue;
      for (std::string_view name : row.objectNames) {
        // Empty names are unused places in the row and name no object.
        if (name.empty()) continue;
        const std::string rule =
            fmt::format("the puzzle success rule of {} for {}", r.scene, Quoted(name));
        SceneObject* host = Require(name, kPuzzle, rule);
        if (row.firstChildOn) RequireChild(host, 0, rule + " switches on its first child");
        // Done once for each named host, because some actions concern the host's own children or
        // parent.
        for (const SuccessAction& action : row.actions) CheckSuccessAction(host, action, rule);
      }
    }
  }

  // What action.path holds depends on the kind: a scene path for most uses, an item name for
  // AddItem. Host may be null if Require did not find it; the cases that use it allow for that.
  void CheckSuccessAction(SceneObject* host, const SuccessAction& action, const std::string& rule) {
    switch (action.kind) {
      case SuccessActionKind::None:
        return;
      case SuccessActionKind::Activate:
      case SuccessActionKind::SendFind:
        RequirePath(action.path, rule);
        return;
      case SuccessActionKind::ActivateFirstChild:
        RequireChild(RequirePath(action.path, rule), 0, rule + " switches on its first child");
        return;
      case SuccessActionKind::OpenDoorOnFirstChild:
        // The inner call finds the host's first child and the outer one checks that it is a door.
        // Without the child only the inner call reports.
        RequireComponent(RequireChild(host, 0, rule + " sends \"OpenDoor\" to its first child"),
                         kDoor, rule + " sends it \"OpenDoor\"");
        return;
      case SuccessActionKind::FindOnParent:
        // A host at the scene root has no parent, and then nothing is reported. Only a parent that
        // exists but is no door gives a finding.
        if (host && host->parent)
          RequireComponent(host->parent, kDoor, rule + " sends it \"Find\" and needs an answer");
        return;
      case SuccessActionKind::AddItem:
        RequireItem(action.path, "is given by", rule);
        return;
      case SuccessActionKind::EnableSecondChildCollider: {
        SceneObject* child = RequireChild(host, 1, rule + " enables its second child's collider");
        // Any one of the three collider types is enough.
        if (child && !child->Has("BoxCollider2D") && !child->Has("CircleCollider2D") &&
            !child->Has("PolygonCollider2D"))
          r.findings.Add(child->file->label(), child->line(), Where(*child),
                         "no collider; " + rule + " enables it", "a 2D collider");
        return;
      }
    }
  }

  // Rows of room 0 hold in every room.
  bool HasStatefulRow(std::span<const StatefulRule> rows, const std::string& name) const {
    // Room 0 is accepted besides the current room, so a shared row is enough to keep a phased
    // object from being reported as dead.
    for (const StatefulRule& row : rows)
      if ((row.room == 0 || row.room == r.room) && row.objectName == name) return true;
    return false;
  }

  bool HasPuzzleToolRow(const std::string& name) const {
    // Only rows of this very room count here; room 0 has no special meaning in this test.
    for (const PuzzleToolRule& row : PuzzleToolRules())
      if (row.room == r.room && row.objectName == name) return true;
    return false;
  }

  bool HasItemToolRow(const std::string& name) const {
    for (const ItemToolRule& row : ItemToolRules())
      if (row.room == r.room && row.objectName == name) return true;
    return false;
  }

  void Dead(const SceneObject& node, std::string_view kind, const std::string& why) {
    // The component is used without a null check, so call this only for a node that has the kind.
    // In StartStates phased() ensures that.
    const SceneComponent* c = node.Component(kind);
    r.findings.Add(c->file().label(), c->line(), Where(node),
                   fmt::format("{} starts phased, but {}, so it can never be used", kind, why),
                   "m_conditionPhase None, or a rule row for this object");
  }

  // A phased object answers only through a row of its room; without one it is dead.
  void StartStates() {
    r.model.ForEach([&](SceneObject& node) {
      // True only if the object has the kind and starts at a phase other than None.
      auto phased = [&](std::string_view kind) {
        return node.Has(kind) && StartPhase(node, kind) != ConditionPhase::None;
      };
      if (phased(kActiveChild) && !HasStatefulRow(ActiveChildRules(), node.name))
        Dead(node, kActiveChild, "no Obj_ActiveChild row of this room names it");
      if (phased(kEnableThisSprite) && !HasStatefulRow(EnableThisSpriteRules(), node.name))
        Dead(node, kEnableThisSprite, "no Obj_EnableThisSprite row of this room names it");
      // Uses the same row test as the two kinds above, so a phased bookcase is judged by its
      // object name.
      if (phased(kBookcase) && !HasStatefulRow(BookcaseCabinetRules(), node.name))
        Dead(node, kBookcase, "its rows hold only for \"Bookcase_Cabinet\"");
      if (phased(kPuzzle) && !HasPuzzleToolRow(node.name))
        Dead(node, kPuzzle, "no puzzle tool row of this room names it");
      // The rule belongs to the room and not to an object, so the passage's own name does not
      // matter.
      if (phased(kPassage) && !FindPassageUnlockRule(r.room))
        Dead(node, kPassage, "this room has no passage unlock rule");
      if (phased(kPopup) && !FindPopupToolRule(r.room, node.name))
        Dead(node, kPopup, "no popup tool row of this room names it");
      // The extra condition limits this to rooms that have item tool rules. Elsewhere a phased
      // item object is not reported.
      if (phased(kItem) && RoomHasItemToolRules(r.room) && !HasItemToolRow(node.name))
        Dead(node, kItem, "in this room only the item objects with a tool row may be phased");
      // Doors are judged the other way round from the kinds above: a door has to start phased, and
      // starting at None is the fault.
      if (node.Has(kDoor)) {
        const SceneComponent* c = node.Component(kDoor);
        if (StartPhase(node, kDoor) == ConditionPhase::None)
          r.findings.Add(c->file().label(), c->line(), Where(node),
                         "the door starts at phase None: it is open, and the first tap clears "
                         "the room",
                         "m_conditionPhase One");
        // Checked apart from the phase, so one door can get both findings.
        if (!node.Find("Exit"))
          r.findings.Add(node.file->label(), node.line(), Where(node),
                         "the door has no child \"Exit\", the glow it lights when it opens",
                         "a child named \"Exit\"");
      }
    });
  }

  // Not owned: findings go straight into the caller's RoomContent, which must outlive the checker.
  RoomContent& r;
  // Pairs of kind and object name, shared by all steps of Run, so an object missing for both
  // puzzle tool and puzzle success rows is reported once.
  std::set<std::pair<std::string, std::string>> m_reported;
  // Pairs of item and rule text. The same missing item is therefore reported again for each
  // different rule that needs it.
  std::set<std::pair<std::string, std::string>> m_reportedItems;
};

}  // namespace

// A new checker for each call, so nothing remembered for one room hides a finding in the next.
// room.items must be filled beforehand, or each item a rule names would be reported as missing.
void CheckRuleTables(RoomContent& room) { RuleChecker(room).Run(); }

}  // namespace zelloran::contentlint
