// Shared set-up of the stateful room object tests: the room object fixture with a
// catalogue holding every tool and reward the rooms' rules name, an own text for every
// object under test, and helpers that make an object with children and start it in a
// given look.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "game/core/MessageDataBase.h"
#include "game/room/ObjStatefulRules.h"
#include "tests/game/room/obj_support_test.h"

namespace zelloran::testing {

// Puts a second set of content tables over those of the room fixture and builds the objects the
// rules act on. The two name lists feed WriteRoomTables, which writes the same items and texts
// into rooms 1 to 13, so a test can place a listed object in whichever of these rooms its rule
// needs. SetUp has a fixed order: the base fixture first, then the new tables, then a reset of
// everything that may have read the old ones. AddStateful relies on the base's AddObject and adds
// the children whose positions the tests use.
inline constexpr const char* kStatefulItems[] = {"item_coin",
                                                 "item_hammer",
                                                 "item_knife",
                                                 "item_cheese",
                                                 "item_fabricKnife",
                                                 "item_note_02",
                                                 "item_candleFire",
                                                 "item_tubeTape",
                                                 "item_pump",
                                                 "item_medal_2",
                                                 "item_key_09",
                                                 "item_key_10",
                                                 "item_bread",
                                                 "item_diary",
                                                 "four_key_02",
                                                 "item_film",
                                                 "item_lighter",
                                                 "item_water_capsule_na",
                                                 "item_cd",
                                                 "item_key_05",
                                                 "Item_screwdriver",
                                                 "item_screwdriver",
                                                 "item_tape",
                                                 "item_5Cup_05",
                                                 "item_ice",
                                                 "item_key",
                                                 "item_key_07",
                                                 "item_electroMagnet",
                                                 "item_key_11",
                                                 "item_cuttinMachine",
                                                 "item_tennisBallGLUE",
                                                 "item_gem"};

// Each name becomes an XML element, so it must be a valid element name. Stain, for example, gets
// the English text "English Stain text". An object whose name is not listed has no own text in
// these tables.
inline constexpr const char* kStatefulObjects[] = {"Ceramics",
                                                   "Poster",
                                                   "MouseHole",
                                                   "PictureFrame",
                                                   "Break",
                                                   "Break_01",
                                                   "Tube",
                                                   "TreasureBox",
                                                   "Statue",
                                                   "LockBox",
                                                   "Stain",
                                                   "Brick",
                                                   "Closet",
                                                   "Fireplace",
                                                   "Crack",
                                                   "Crack_01",
                                                   "Lp",
                                                   "Chest",
                                                   "Machine",
                                                   "Mirror",
                                                   "Window",
                                                   "Refrigerator",
                                                   "Scale",
                                                   "Toolbox",
                                                   "BreakPoint",
                                                   "Frame",
                                                   "SendTable",
                                                   "Locker_01",
                                                   "WoodBox",
                                                   "Passage2",
                                                   "Safe",
                                                   "HydraulicPress",
                                                   "Bookcase_Cabinet",
                                                   "Box",
                                                   "Drawer"};

// This must equal what Texts makes of "empty spot" for English: the language name, a space, then
// the text.
inline constexpr char kEmptySpot[] = "English empty spot";

// Follows the pattern of Texts for the English attribute, so OwnText("Closet") is "English Closet
// text". It matches the shown text only while English is the current language.
inline std::string OwnText(const std::string& object) { return "English " + object + " text"; }

class StatefulTest : public ObjTest {
 protected:
  // The base must run first: it creates the content folder that the next step writes into.
  void SetUp() override {
    ObjTest::SetUp();
    // Replaces the ItemData.xml and ObjectData.xml that the base has just written; nothing of
    // their former content remains.
    WriteStatefulTables();
    // The store reads the content tables when it is made.
    XmlManager::ResetInstance();
    UserData::LoadData();
    // Set after the load, so English applies whatever the loaded data says.
    UserData::language(Language::English);
    // Also after the load, so that each test starts with empty hands.
    Inventory::instance().Clear();
    // Object texts of rooms that earlier tests entered but never left would win over ours.
    MessageDataBase::Clear();
  }

  // The texts go first, then the base clears the inventory and the room number and deletes the
  // content folder.
  void TearDown() override {
    MessageDataBase::Clear();
    ObjTest::TearDown();
  }

  void WriteStatefulTables() {
    // Items are numbered by position, so item_coin gets Id 1 and item_hammer Id 2; inserting a
    // name shifts the Ids behind it. Item_gem is the one object with a drop list, and a covered
    // item needs that name to give something.
    WriteRoomTables(kStatefulItems, kStatefulObjects,
                    "<Obj_Item><Item_gem DropItem=\"item_gem\"/></Obj_Item>",
                    "<Empty><Spot" + Texts("empty spot") + "/></Empty>");
  }

  // An object of `Kind` with two children, "Open" and "Extra", both inactive.
  template <typename Kind>
  Kind* AddStateful(engine::GameObject& parent, const std::string& name, ConditionPhase phase,
                    MessageType type = MessageType::Default) {
    // The type passed on is Default unless a test says otherwise, whereas AddObject on its own
    // would use Special.
    Kind* kind = AddObject<Kind>(parent, name, phase, type);
    // The order matters: tests read Open as child 0 and Extra as child 1. Both start inactive, so
    // an active child is proof that a rule switched it on.
    kind->gameObject()->AddChild("Open")->SetActive(false);
    kind->gameObject()->AddChild("Extra")->SetActive(false);
    return kind;
  }

  // Objects made by AddStateful have a renderer, so their result is not null. The object keeps
  // ownership.
  static engine::SpriteRenderer* Sprite(Obj& obj) {
    return obj.GetComponent<engine::SpriteRenderer>();
  }
  // Inactive children count in the index as well.
  static engine::GameObject* Child(Obj& obj, size_t i) { return obj.gameObject()->child(i); }
};

}  // namespace zelloran::testing
