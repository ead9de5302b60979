// The room rules of the objects that show and hide their own sprite: one case per rule
// row and per near miss, and one case per sound row, all through "Find".
#include <gtest/gtest.h>

#include "game/room/Obj_EnableThisSprite.h"
#include "tests/game/room/obj_stateful_support_test.h"

namespace zelloran::testing {
namespace {

constexpr ConditionPhase None = ConditionPhase::None, One = ConditionPhase::One,
                         Two = ConditionPhase::Two;
const std::string kNothing = "<nothing>";
using Sounds = std::vector<std::string>;

// Like a rule row for a swapping object, but with no column for the sprite: it starts shown and
// its end state follows from answer alone. The child has its own columns because it moves
// independently of the answer.
struct RuleCase {
  int room;
  const char* object;
  ConditionPhase phase;
  // Matched with case: the Machine of room 5 gives way to Item_screwdriver and refuses
  // item_screwdriver.
  const char* inUse;  // null: nothing in use
  bool childOn;
  // After the touch (the sprite starts shown, so a true answer hides it):
  bool answer;
  // Falls to None on many successes, but not on all: the Crack of room 3 answers and stays at One.
  // It can also fall without an answer, as when the film takes the Fireplace from Two to One.
  ConditionPhase phaseAfter;
  // The exact inventory string after the touch, in order. Room 7's Poster needs no tool and still
  // adds item_key at the end.
  const char* held;
  std::string shown;
  Sounds sounds;
  // An answer can turn the child on, turn it off or leave it alone. The Window of room 6 shows two
  // of these in sequence: the tape turns it on at Two without an answer, then the hammer at One
  // turns it off and hides the sprite.
  bool childAfter;
};

// Used by GoogleTest to describe a failing row; a null inUse is printed as a dash.
std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
  return os << "room " << c.room << " " << c.object << " with " << (c.inUse ? c.inUse : "-");
}

// StatefulTest supplies the room, inventory and recorders, and WithParamInterface adds GetParam
// for the row.
class EnableThisSpriteRuleTest : public StatefulTest,
                                 public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EnableThisSpriteRuleTest, AppliesTheFirstRowOfTheRoomThatHolds) {
  const RuleCase& c = GetParam();
  Obj_EnableThisSprite* obj = nullptr;
  EnterRoom(c.room, [&](engine::GameObject& bg) {
    obj = AddStateful<Obj_EnableThisSprite>(bg, c.object, c.phase);
    obj->b_repeatableFind = true;
  });
  // Set after EnterRoom so the row decides the child's state. Room 13's Safe depends on it: with
  // nothing in use it answers when the child is on and refuses when it is off. The sprite is not
  // set here, so the checks rely on AddStateful leaving it shown.
  Child(*obj, 0)->SetActive(c.childOn);
  std::vector<std::string> held{"item_coin", "item_hammer"};
  // A tool other than the two standing items goes in last. With item_film the list is item_coin,
  // item_hammer, item_film, and using the film up brings it back to kBase.
  if (c.inUse && std::string(c.inUse) != "item_hammer" && std::string(c.inUse) != "item_coin")
    held.push_back(c.inUse);
  Hold(held, c.inUse);

  Touch(*obj);

  EXPECT_EQ(finds.found,
            c.answer ? std::vector<std::string>{c.object} : std::vector<std::string>{});
  // The sprite goes off exactly when the step is answered. A touch that only lowers the phase,
  // like the film at the Fireplace, must leave it shown.
  EXPECT_EQ(Sprite(*obj)->enabled(), !c.answer);
  EXPECT_EQ(obj->m_conditionPhase, c.phaseAfter);
  // Shows whether the tool was spent: the lighter is used up at the Fireplace at phase One, but at
  // Two it is refused and stays in the list.
  EXPECT_EQ(Held(), c.held);
  EXPECT_EQ(shown, c.shown);
  // Refused touches may still play a clip. Room 4's Chest ignores the hammer and plays clip_one,
  // because the clip goes with the look and not with the answer.
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(Child(*obj, 0)->activeSelf(), c.childAfter);
  // No row may reach the second child, whatever happens to the first.
  EXPECT_FALSE(Child(*obj, 1)->activeSelf());
}

// Held in every row, and therefore also the expected string once an added tool has been consumed.
constexpr const char* kBase = "item_coin,item_hammer";
// The lighter comes first because room 5 gives it on entry, and Hold adds the coin and hammer
// behind it.
constexpr const char* kRoom5Base = "item_lighter,item_coin,item_hammer";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, EnableThisSpriteRuleTest,
    ::testing::Values(
        RuleCase{2, "Brick", One, "item_hammer", false,
            true, None, kBase, kNothing, {"clip_one"}, false},
        RuleCase{2, "Brick", One, "item_coin", false,
            false, One, kBase, kEmptySpot, {"touch"}, false},
        RuleCase{2, "Closet", One, "four_key_02", false,
            true, None, kBase, kEmptySpot, {"clip_two"}, false},
        RuleCase{3, "Fireplace", Two, "item_film", false,
            false, One, kBase, kEmptySpot, {"clip_one", "clip_two"}, true},
        RuleCase{3, "Fireplace", Two, "item_lighter", false,
            false, Two, "item_coin,item_hammer,item_lighter", kEmptySpot, {"clip_two"}, false},
        RuleCase{3, "Fireplace", One, "item_lighter", true,
            true, None, kBase, kEmptySpot, {}, false},
        RuleCase{3, "Crack", One, "item_water_capsule_na", false,
            true, One, kBase, kEmptySpot, {"touch"}, true},
        RuleCase{3, "Crack_01", One, "item_hammer", false,
            true, One, kBase, kEmptySpot, {"touch"}, true},
        RuleCase{3, "Lp", One, "item_cd", false,
            true, None, kBase, OwnText("Lp"), {"touch"}, false},
        RuleCase{5, "Chest", One, "item_key_05", false,
            true, None, kRoom5Base, kNothing, {"clip_two"}, false},
        RuleCase{5, "Machine", One, "Item_screwdriver", false,
            true, None, "item_lighter,item_coin,item_hammer,Item_screwdriver",
            kEmptySpot, {"clip_one"}, false},
        RuleCase{5, "Machine", One, "item_screwdriver", false,
            false, One, "item_lighter,item_coin,item_hammer,item_screwdriver",
            kEmptySpot, {}, false},
        RuleCase{6, "Mirror", One, "item_hammer", false,
            true, None, kBase, kEmptySpot, {"clip_one"}, false},
        RuleCase{6, "Window", Two, "item_tape", false, false, One, kBase, kEmptySpot, {}, true},
        RuleCase{6, "Window", Two, "item_hammer", false, false, Two, kBase, kEmptySpot, {}, false},
        RuleCase{6, "Window", One, "item_hammer", true,
            true, None, kBase, kEmptySpot, {"clip_one"}, false},
        RuleCase{6, "Scale", One, "item_ice", false, true, One, kBase, kEmptySpot, {}, false},
        RuleCase{7, "Poster", One, nullptr, false,
            true, One, "item_coin,item_hammer,item_key", kEmptySpot, {}, false},
        RuleCase{8, "Toolbox", One, "item_key_07", false, true, None, kBase, kEmptySpot, {}, false},
        RuleCase{9, "BreakPoint", One, "item_hammer", false,
            true, None, kBase, kEmptySpot, {}, false},
        RuleCase{10, "Frame", One, "item_screwdriver", false,
            true, One, kBase, kEmptySpot, {}, false},
        RuleCase{11, "SendTable", One, "item_electroMagnet", false,
            true, One, "item_coin,item_hammer,item_electroMagnet,item_key_11",
            kEmptySpot, {}, false},
        RuleCase{11, "Locker_01", One, "item_key_11", false,
            true, One, "item_coin,item_hammer,item_key_11", kEmptySpot, {}, false},
        RuleCase{12, "WoodBox", One, "item_hammer", false, true, One, kBase, kEmptySpot, {}, false},
        RuleCase{12, "Passage2", One, "item_cuttinMachine", false,
            true, One, "item_coin,item_hammer,item_cuttinMachine", kEmptySpot, {}, true},
        RuleCase{12, "Brick", One, "item_hammer", false,
            true, One, kBase, kEmptySpot, {"clip_one"}, false},
        RuleCase{13, "Safe", One, nullptr, true, true, One, kBase, kEmptySpot, {}, false},
        RuleCase{13, "Safe", One, nullptr, false,
            false, One, kBase, kEmptySpot, {"clip_one"}, false},
        RuleCase{13, "HydraulicPress", One, "item_tennisBallGLUE", false,
            true, One, kBase, kEmptySpot, {}, true},
        RuleCase{4, "Chest", One, "item_hammer", false,
            false, One, kBase, kEmptySpot, {"clip_one"}, false},
        RuleCase{1, "Safe", One, nullptr, true,
            false, One, kBase, kEmptySpot, {"clip_one"}, true}));
// clang-format on

struct SoundCase {
  int room;
  // Spelling and case select the clip. In room 10, Wastebasket plays clip_one where Wastedbasket
  // is silent, while room 6 knows the second spelling; Bookcase and BookCase differ in the same
  // way in room 10.
  const char* object;
  ConditionPhase phase;  // None: the touch toggles; any other: it fails and keeps the look
  // The look before the touch. At phase None it is inverted first: room 1's Safe starting hidden
  // ends shown and plays clip_one, and starting shown it ends hidden and plays clip_two. At
  // another phase it stays, so the clip is for this very look.
  bool spriteOn;
  // The full list in playing order; empty means the touch must be silent. The phase can matter
  // too: a hidden Fireplace gets the touch sound at Two and nothing at One.
  Sounds sounds;
};

std::ostream& operator<<(std::ostream& os, const SoundCase& c) {
  return os << "room " << c.room << " " << c.object << " sprite " << c.spriteOn;
}

// Kept apart from the rule fixture because its rows have another parameter type.
class EnableThisSpriteSoundTest : public StatefulTest,
                                  public ::testing::WithParamInterface<SoundCase> {};

// Checks the sound alone; phase, inventory and message are covered by the rule rows above.
TEST_P(EnableThisSpriteSoundTest, PlaysTheRoomsClipForTheLookAfterTheTouch) {
  const SoundCase& c = GetParam();
  Obj_EnableThisSprite* obj = nullptr;
  EnterRoom(c.room, [&](engine::GameObject& bg) {
    obj = AddStateful<Obj_EnableThisSprite>(bg, c.object, c.phase);
    obj->b_repeatableFind = true;
  });
  // Has to follow EnterRoom, which creates the object and sets obj, and come before the touch that
  // reads the look.
  Sprite(*obj)->enabled(c.spriteOn);

  Touch(*obj);

  EXPECT_EQ(sounds, c.sounds);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, EnableThisSpriteSoundTest,
    ::testing::Values(
        SoundCase{1, "Box", None, true, {"clip_one"}},
        SoundCase{1, "Book", None, false, {"clip_one"}},
        SoundCase{1, "Book", None, true, {}},
        SoundCase{1, "Safe", None, false, {"clip_one"}},
        SoundCase{1, "Safe", None, true, {"clip_two"}},
        SoundCase{2, "Brick", None, true, {"clip_one"}},
        SoundCase{2, "Brick", None, false, {"touch"}},
        SoundCase{2, "Chest", None, true, {}},
        SoundCase{3, "Fireplace", Two, true, {"clip_two"}},
        SoundCase{3, "Fireplace", Two, false, {"touch"}},
        SoundCase{3, "Fireplace", One, false, {}},
        SoundCase{3, "Crack_01", None, false, {"clip_one"}},
        SoundCase{3, "Carpet", None, true, {"clip_one"}},
        SoundCase{3, "Chest", None, false, {"clip_one"}},
        SoundCase{5, "Drawer", None, true, {"clip_two"}},
        SoundCase{5, "Machine", Two, true, {}},
        SoundCase{6, "Wastedbasket", None, false, {"clip_one"}},
        SoundCase{10, "Wastedbasket", None, false, {}},
        SoundCase{10, "Wastebasket", None, false, {"clip_one"}},
        SoundCase{6, "BookCase", None, true, {"clip_two"}},
        SoundCase{10, "BookCase", None, true, {}},
        SoundCase{10, "Bookcase", None, true, {"clip_two"}},
        SoundCase{6, "Scale", None, true, {"clip_one", "clip_two"}},
        SoundCase{6, "Scale", Two, true, {}},
        SoundCase{7, "Toolbox", None, false, {"clip_one"}},
        SoundCase{7, "Cabinet2", None, true, {"clip_two"}},
        SoundCase{8, "Chest", None, false, {"clip_one"}},
        SoundCase{9, "Closet_01", None, false, {"clip_one"}},
        SoundCase{9, "Cabinet", None, true, {"clip_two"}},
        SoundCase{10, "Bookshelf", None, true, {"clip_one"}},
        SoundCase{11, "Drawer", None, false, {"clip_one"}},
        SoundCase{11, "Locker_01", None, true, {}},
        SoundCase{12, "Desk", None, true, {"clip_two"}},
        SoundCase{12, "Machine", None, false, {"clip_one"}},
        SoundCase{12, "Box", None, false, {"clip_one"}},
        SoundCase{12, "Brick", None, false, {}},
        SoundCase{13, "Bookcase_cabinet", None, true, {"clip_two"}},
        SoundCase{13, "Bookcase_Cabinet", None, true, {}},
        SoundCase{13, "Closet_door", None, false, {"clip_one"}},
        SoundCase{13, "HydraulicPress", None, false, {"clip_one"}},
        SoundCase{4, "Box", None, true, {}}));
// clang-format on

TEST_F(StatefulTest, EnableThisSpriteWithoutClipsGetsTheTouchSound) {
  Obj_EnableThisSprite* obj = nullptr;
  // The object is put together by hand so that it has no clips. With clips, a shown Box in room 1
  // plays clip_one, as the first sound row expects.
  EnterRoom(1, [&](engine::GameObject& bg) {
    engine::GameObject* o = bg.AddChild("Box");
    o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<engine::BoxCollider2D>();
    obj = o->AddComponent<Obj_EnableThisSprite>();
  });
  // Stops the test if clips are present, since the touch sound would then not prove the fallback.
  ASSERT_EQ(obj->obj_sound, nullptr);

  Touch(*obj);

  EXPECT_EQ(sounds, Sounds{"touch"});
  // Missing clips change only the sound: the sprite is still toggled off.
  EXPECT_FALSE(Sprite(*obj)->enabled());
}

}  // namespace
}  // namespace zelloran::testing
