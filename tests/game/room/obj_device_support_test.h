// Shared set-up of the door and device tests: the room object fixture with a catalogue of
// every tool, disc and reward the doors and devices name, an own text per object under test
// and the two door texts.
#pragma once

#include <fstream>
#include <string>

#include "game/core/MessageDataBase.h"
#include "game/core/XmlManager.h"
#include "tests/game/room/obj_support_test.h"

namespace zelloran::testing {

// Add an item here when a device test holds it or expects it as a reward. The array is inline, so
// the test files that include this header share one definition.
inline constexpr const char* kDeviceItems[] = {
    "item_coin",   "item_key_purple", "four_key_03",  "remoteON",        "item_key",
    "item_key_08", "item_beewaxWire", "item_keyWire", "item_magnetWire", "item_rustyIron",
    "item_fireEx", "item_diamond",    "item_7Cup_06", "item_10Cup_06",   "item_cd_01",
    "item_cd_02",  "item_cd_03",      "item_cd_04",   "item_pipe",       "item_valve",
    "item_poster", "item_5Cup_05"};

// An object needs its name here to have a text of its own, which the tests then expect in the form
// that OwnText builds.
inline constexpr const char* kDeviceObjects[] = {
    "Door",        "Door2",       "Scale",     "Plate",           "CDReader",       "Safe1",
    "Safe2",       "Safe",        "Locker",    "DoorLock",        "Card",           "Pipe",
    "Door_puzzle", "ClockNumber", "Locker_02", "CardReader_blue", "CardReader_red", "IronPuzzle",
    "Passage"};

// These two must match the words given to Texts in WriteDeviceTables; change them together.
inline constexpr char kDoorOpenText[] = "English door open";
inline constexpr char kDoorClosedText[] = "English door closed";

class DeviceTest : public ObjTest {
 protected:
  // The tables are written before XmlManager is reset, so that the next reading finds the new
  // ones. The language is set after LoadData, so loaded user data cannot replace it. Clearing the
  // inventory and the messages keeps the state of an earlier test out.
  void SetUp() override {
    ObjTest::SetUp();
    WriteDeviceTables();
    XmlManager::ResetInstance();
    UserData::LoadData();
    UserData::language(Language::English);
    Inventory::instance().Clear();
    MessageDataBase::Clear();
  }

  // Undone in reverse: the device part is cleared first and the base fixture last.
  void TearDown() override {
    MessageDataBase::Clear();
    ObjTest::TearDown();
  }

  // Texts supplies the attributes inside each tag, so the tag is closed only after its result. The
  // empty-spot text is written along with the two door texts.
  void WriteDeviceTables() {
    WriteRoomTables(kDeviceItems, kDeviceObjects, "",
                    "<Door><Close" + Texts("door closed") + "/><Open" + Texts("door open") +
                        "/></Door><Empty><Spot" + Texts("empty spot") + "/></Empty>");
  }

  static std::string OwnText(const std::string& object) { return "English " + object + " text"; }
  static engine::SpriteRenderer* Sprite(Obj& obj) {
    return obj.GetComponent<engine::SpriteRenderer>();
  }
  // The index follows the order in which a test added the children, so 0 is the first one added.
  static engine::GameObject* Child(Obj& obj, size_t i) { return obj.gameObject()->child(i); }
  static GameController* Controller() { return GameController::instance(); }
};

}  // namespace zelloran::testing
