// The doors: one case per room rule and per near miss, the clear on the touch after the
// opening (once only), and the opening by message.
#include <gtest/gtest.h>

#include "game/room/Obj_Door.h"
#include "tests/game/room/obj_device_support_test.h"

namespace zelloran::testing {
namespace {

constexpr ConditionPhase None = ConditionPhase::None, One = ConditionPhase::One,
                         Two = ConditionPhase::Two;
const std::string kNothing = "<nothing>";
using Sounds = std::vector<std::string>;

// The door's children: two parts with a light each (all off), then "Exit" (off).
struct DoorLook {
  // Whether each object is switched on by its own flag. A light may be on while the part holding
  // it is off, a mix that one of the room 11 cases uses.
  bool part1 = false, part2 = false, light1 = false, light2 = false;
};

// A door is added while the room is being built and then touched, and the tests look at its phase,
// its "Exit" child and the room's reactions. The phase None stands for a door already open:
// opening sets it, and the next touch then clears the room.
class DoorTest : public DeviceTest {
 protected:
  // The order of the children is fixed: Part1 is 0, Part2 is 1 and "Exit" is 2. Dress and
  // ExitShown reach them by these numbers, so a child added in front would shift them all.
  Obj_Door* AddDoor(engine::GameObject& bg, const std::string& name, ConditionPhase phase) {
    Obj_Door* door = AddObject<Obj_Door>(bg, name, phase, MessageType::None);
    for (const char* part : {"Part1", "Part2"}) {
      engine::GameObject* p = door->gameObject()->AddChild(part);
      p->AddChild("Light")->SetActive(false);
      p->SetActive(false);
    }
    door->gameObject()->AddChild("Exit")->SetActive(false);
    return door;
  }

  // Works on a door made by AddDoor, with both parts and their lights in place. It is called after
  // the room is entered, so the look is the one the touch finds.
  static void Dress(Obj_Door& door, const DoorLook& look) {
    Child(door, 0)->SetActive(look.part1);
    Child(door, 1)->SetActive(look.part2);
    Child(door, 0)->child(0)->SetActive(look.light1);
    Child(door, 1)->child(0)->SetActive(look.light2);
  }

  static bool ExitShown(Obj_Door& door) { return Child(door, 2)->activeSelf(); }
};

struct DoorCase {
  // The rule is picked by the room together with the object's name: in room 7 the same key opens
  // "Door" but not "Door2".
  int room;
  const char* object;
  // The phase before the touch. In room 10 the item that opens the door in phase One does nothing
  // in phase Two, while in room 13 both phases open.
  ConditionPhase phase;
  const char* inUse;  // null: nothing in use
  DoorLook look;
  bool opens;
  // Items expected afterwards, in order. They can change although the door stays shut: in room 10
  // item_beewaxWire becomes item_keyWire. The items that open a door stay with the player.
  const char* held;
  // Text and sound are listed apart because one can come without the other: room 6 plays the shut
  // sound but shows no text.
  std::string shown;
  Sounds sounds;
};

std::ostream& operator<<(std::ostream& os, const DoorCase& c) {
  // A null inUse is printed as "-", since streaming a null character pointer is undefined.
  return os << "room " << c.room << " " << c.object << " with " << (c.inUse ? c.inUse : "-");
}

class DoorRuleTest : public DoorTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorRuleTest, OpensOnlyByTheRoomsRule) {
  const DoorCase& c = GetParam();
  Obj_Door* door = nullptr;
  EnterRoom(c.room, [&](engine::GameObject& bg) { door = AddDoor(bg, c.object, c.phase); });
  Dress(*door, c.look);
  std::vector<std::string> held{"item_coin"};
  // The coin is held in each case, so it is not added a second time when it is the item in use.
  if (c.inUse && std::string(c.inUse) != "item_coin") held.push_back(c.inUse);
  Hold(held, c.inUse);

  Touch(*door);

  // An opened door drops to None whichever phase it had; a refused touch leaves the phase alone.
  EXPECT_EQ(door->m_conditionPhase, c.opens ? None : c.phase);
  EXPECT_EQ(ExitShown(*door), c.opens);
  // The door's own sprite goes as the exit appears, so one of the two is seen at a time.
  EXPECT_EQ(Sprite(*door)->enabled(), !c.opens);
  // The door reports itself as found on opening only; a refused touch reports nothing.
  EXPECT_EQ(finds.found, c.opens ? std::vector<std::string>{c.object} : std::vector<std::string>{});
  EXPECT_EQ(Held(), c.held);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(sounds, c.sounds);
  // Opening is not clearing.
  EXPECT_FALSE(Controller()->IsGameState(GameState::Clear));
  EXPECT_TRUE(door->b_exist);
}

const DoorLook kDark{};
const DoorLook kPart1{.part1 = true};
// The values stand in the order part1, part2, light1, light2. Room 11 needs all four, and the next
// two looks each take one away: the second light, then the second part with its light left on.
const DoorLook kBothLit{true, true, true, true};
const DoorLook kSecondUnlit{true, true, true, false};
const DoorLook kSecondPartOff{true, false, true, true};
const Sounds kOpen{"clip_one"}, kShut{"clip_two"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, DoorRuleTest,
    ::testing::Values(
        DoorCase{1, "Door", One, "item_key_purple", kDark, true, "item_coin,item_key_purple",
                 kDoorOpenText, kOpen},
        DoorCase{1, "Door", One, "item_coin", kDark, false, "item_coin", kDoorClosedText, kShut},
        DoorCase{2, "Door", One, nullptr, kPart1, true, "item_coin", kDoorOpenText, kOpen},
        DoorCase{2, "Door", One, nullptr, kDark, false, "item_coin", kDoorClosedText, kShut},
        DoorCase{3, "Door", One, "four_key_03", kDark, true, "item_coin,four_key_03",
                 kDoorOpenText, kOpen},
        DoorCase{3, "Door", One, "item_key_purple", kDark, false, "item_coin,item_key_purple",
                 kDoorClosedText, kShut},
        DoorCase{4, "Door", One, "remoteON", kDark, true, "item_coin,remoteON", kDoorOpenText,
                 kOpen},
        DoorCase{5, "Door", One, "item_key_purple", kPart1, false, "item_coin,item_key_purple",
                 kDoorClosedText, kShut},
        DoorCase{6, "Door", One, "item_key_purple", kPart1, false, "item_coin,item_key_purple",
                 kNothing, kShut},
        DoorCase{7, "Door", One, "item_key", kDark, true, "item_coin,item_key", kDoorOpenText,
                 kOpen},
        DoorCase{7, "Door2", One, "item_key", kDark, false, "item_coin,item_key",
                 kDoorClosedText, kShut},
        DoorCase{8, "Door", One, nullptr, kPart1, true, "item_coin", kDoorOpenText, kOpen},
        DoorCase{9, "Door", One, "item_key_08", kDark, true, "item_coin,item_key_08",
                 kDoorOpenText, kOpen},
        DoorCase{10, "Door", One, "item_beewaxWire", kDark, false, "item_coin,item_keyWire",
                 kNothing, kShut},
        DoorCase{10, "Door", One, "item_magnetWire", kDark, false, "item_coin,item_rustyIron",
                 kNothing, kShut},
        DoorCase{10, "Door", One, "item_fireEx", kDark, true, "item_coin,item_fireEx",
                 kDoorOpenText, kOpen},
        DoorCase{10, "Door", Two, "item_fireEx", kDark, false, "item_coin,item_fireEx",
                 kNothing, {}},
        DoorCase{11, "Door", One, nullptr, kBothLit, true, "item_coin", kDoorOpenText, kOpen},
        DoorCase{11, "Door", One, nullptr, kSecondUnlit, false, "item_coin", kDoorClosedText,
                 kShut},
        DoorCase{11, "Door", One, nullptr, kSecondPartOff, false, "item_coin", kDoorClosedText,
                 kShut},
        DoorCase{12, "Door", One, "item_diamond", kPart1, false, "item_coin,item_diamond",
                 kDoorClosedText, kShut},
        DoorCase{13, "Door", One, "item_diamond", kDark, true, "item_coin,item_diamond",
                 kDoorOpenText, kOpen},
        DoorCase{13, "Door", Two, "item_diamond", kDark, true, "item_coin,item_diamond",
                 kDoorOpenText, kOpen}));
// clang-format on

TEST_F(DoorTest, AnOpenDoorClearsTheRoomOnTheFirstTapAndOnlyOnce) {
  Obj_Door* door = nullptr;
  // The phase None makes the door open from the start, so no item is needed.
  EnterRoom(1, [&](engine::GameObject& bg) { door = AddDoor(bg, "Door", None); });
  Controller()->ChangeGameState(GameState::Play);

  Touch(*door);
  EXPECT_TRUE(Controller()->IsGameState(GameState::Clear));
  EXPECT_FALSE(door->b_exist);
  EXPECT_EQ(shown, kNothing);
  EXPECT_TRUE(finds.found.empty());

  // Back to Play, so that a second clear could be seen. With b_exist now false, the touch leaves
  // the state alone.
  Controller()->ChangeGameState(GameState::Play);
  Touch(*door);
  EXPECT_TRUE(Controller()->IsGameState(GameState::Play));
}

// Opening and clearing take two touches: the first uses the key and leaves the game in Play, the
// second ends the room.
TEST_F(DoorTest, TheTouchAfterTheOpeningClears) {
  Obj_Door* door = nullptr;
  EnterRoom(1, [&](engine::GameObject& bg) { door = AddDoor(bg, "Door", One); });
  Controller()->ChangeGameState(GameState::Play);
  Hold({"item_key_purple"}, "item_key_purple");

  Touch(*door);
  EXPECT_TRUE(Controller()->IsGameState(GameState::Play));
  EXPECT_EQ(shown, kDoorOpenText);

  Touch(*door);
  EXPECT_TRUE(Controller()->IsGameState(GameState::Clear));
  EXPECT_FALSE(door->b_exist);
}

// In room 5 a touch with the key leaves the door shut. The message skips the rules but ends in the
// same state as an opening touch, with the same text and sound, so the next touch clears as usual.
TEST_F(DoorTest, AnotherObjectOpensARuleLessDoorByMessage) {
  Obj_Door* door = nullptr;
  EnterRoom(5, [&](engine::GameObject& bg) { door = AddDoor(bg, "Door", One); });
  Controller()->ChangeGameState(GameState::Play);
  // The opening here does not come from a touch, so earlier sounds are dropped by hand before the
  // list is compared.
  ForgetSounds();

  door->gameObject()->SendMessage("OpenDoor");
  EXPECT_EQ(door->m_conditionPhase, None);
  EXPECT_TRUE(ExitShown(*door));
  EXPECT_EQ(barText->text(), kDoorOpenText);
  EXPECT_EQ(OneShots(), Sounds{"clip_one"});

  Touch(*door);
  EXPECT_TRUE(Controller()->IsGameState(GameState::Clear));
}

TEST_F(DoorTest, TheTextsFollowTheLanguageOfTheMoment) {
  Obj_Door* door = nullptr;
  EnterRoom(1, [&](engine::GameObject& bg) { door = AddDoor(bg, "Door", One); });
  // Changed after the room was entered. A door that fetched its texts on entering would still show
  // the earlier language.
  UserData::language(Language::German);
  Touch(*door);
  EXPECT_EQ(shown, "German door closed");
}

}  // namespace
}  // namespace zelloran::testing
