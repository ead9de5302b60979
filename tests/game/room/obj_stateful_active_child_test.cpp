// The room rules of the sprite-and-child objects: one case per rule row and per near miss
// (wrong tool, tool held but not in use, wrong phase, wrong room, wrong name), and one
// case per sound row, all through "Find".
#include <gtest/gtest.h>

#include "game/room/Obj_ActiveChild.h"
#include "tests/game/room/obj_stateful_support_test.h"

namespace zelloran::testing {
namespace {

// Each parameterised test builds one object under the room's Background, sets its look, the tool
// in use or both, sends Find through Touch, and compares what the fixture recorded with the row.
// The object's phase, sprite, children, inventory, message bar, sounds and reported finds are the
// observed state, so a row that fails to match must leave nearly all of it alone. EnterRoom has to
// come first, because it fills the object pointer and runs the first frame; looks and items set
// afterwards are what the touch sees. The reward tests touch twice to show that a refused touch
// can be repeated.
constexpr ConditionPhase None = ConditionPhase::None, One = ConditionPhase::One,
                         Two = ConditionPhase::Two, Three = ConditionPhase::Three;
// Must equal the text Touch records when the message bar is inactive after the touch. It differs
// from the empty spot text, which is a real message.
const std::string kNothing = "<nothing>";
using Sounds = std::vector<std::string>;

// Rows are filled by position: the first six fields set the scene and the rest are expected
// results, so a new field must go in the same place in each row.
struct RuleCase {
  int room;
  const char* object;
  ConditionPhase phase;
  const char* inUse;  // null: nothing in use
  bool spriteOn;
  bool childOn;
  // After the touch:
  bool answer;  // the step was reported
  // Two-step objects go from Two to One to None. The room 9 Tube takes item_tubeTape in Two and
  // reaches One without a report, then item_pump in One brings None and the report. A reported
  // step may also keep its phase, as the room 12 Poster stays at One.
  ConditionPhase phaseAfter;
  // The whole inventory as one comma-joined string, so order counts as well as content. It shows
  // whether a tool was used up: item_cheese is gone after the room 3 MouseHole, while item_knife
  // stays after the Poster.
  const char* held;
  std::string shown;
  // Clips in the order they were played; an empty list demands silence.
  Sounds sounds;
  bool spriteAfter;
  bool childAfter;
};

// GoogleTest prints the parameter of a failing row with this. A null tool becomes a dash, since a
// null character pointer must not be streamed.
std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
  return os << "room " << c.room << " " << c.object << " with " << (c.inUse ? c.inUse : "-");
}

class ActiveChildRuleTest : public StatefulTest, public ::testing::WithParamInterface<RuleCase> {};

// Runs one touch per row and checks every visible effect, so a near miss fails if it changes even
// one thing it should leave alone.
TEST_P(ActiveChildRuleTest, AppliesTheFirstRowOfTheRoomThatHolds) {
  const RuleCase& c = GetParam();
  Obj_ActiveChild* obj = nullptr;
  EnterRoom(c.room, [&](engine::GameObject& bg) {
    obj = AddStateful<Obj_ActiveChild>(bg, c.object, c.phase);
    obj->b_repeatableFind = true;
  });
  // The look is set after EnterRoom, because the first frame has run by then and its start code
  // can no longer change it.
  Sprite(*obj)->enabled(c.spriteOn);
  Child(*obj, 0)->SetActive(c.childOn);
  // The hammer is held in every case, so a case with another tool in use shows that
  // holding the right tool is not enough.
  std::vector<std::string> held{"item_coin", "item_hammer"};
  // The tool is added only when it is not in the list already, otherwise a hammer row would hold
  // two hammers. With item_knife the list becomes coin, hammer, knife, the order the expected
  // strings use. The null test comes first because a string cannot be built from null.
  if (c.inUse && std::string(c.inUse) != "item_hammer" && std::string(c.inUse) != "item_coin")
    held.push_back(c.inUse);
  Hold(held, c.inUse);

  Touch(*obj);

  // Comparing the whole list also catches a find that is reported twice or under another name.
  EXPECT_EQ(finds.found,
            c.answer ? std::vector<std::string>{c.object} : std::vector<std::string>{});
  EXPECT_EQ(obj->m_conditionPhase, c.phaseAfter);
  EXPECT_EQ(Held(), c.held);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(Sprite(*obj)->enabled(), c.spriteAfter);
  EXPECT_EQ(Child(*obj, 0)->activeSelf(), c.childAfter);
  // The second child has to stay off whether or not a rule holds; the swap concerns the sprite and
  // the first child.
  EXPECT_FALSE(Child(*obj, 1)->activeSelf());
}

const std::string kCeramics = OwnText("Ceramics");
// The expected inventory when the hammer or coin is in use, and also after a third item was used
// up.
constexpr const char* kBase = "item_coin,item_hammer";
// Room 5 starts with the lighter (and a candle the fixture catalogue does not hold).
constexpr const char* kRoom5Base = "item_lighter,item_coin,item_hammer";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ActiveChildRuleTest,
    ::testing::Values(
        RuleCase{2, "Ceramics", One, "item_hammer", true, false,
            true, None, kBase, kCeramics, {"clip_one"}, false, true},
        RuleCase{2, "Ceramics", One, "item_coin", true, false,
            false, One, kBase, kEmptySpot, {"touch"}, true, false},
        RuleCase{2, "Ceramics", One, nullptr, false, true,
            false, One, kBase, kEmptySpot, {"clip_one"}, false, true},
        RuleCase{2, "ceramics", One, "item_hammer", true, false,
            false, One, kBase, kEmptySpot, {"touch"}, true, false},
        RuleCase{6, "Ceramics", One, "item_hammer", true, false,
            false, One, kBase, kEmptySpot, {}, true, false},
        RuleCase{2, "Poster", One, "item_knife", true, false,
            true, None, "item_coin,item_hammer,item_knife", kNothing, {"clip_one"}, false, true},
        RuleCase{12, "Poster", One, "item_knife", true, false,
            true, One, "item_coin,item_hammer,item_knife",
            OwnText("Poster"), {"clip_one"}, false, true},
        RuleCase{12, "Poster", One, "item_hammer", true, false,
            false, One, kBase, kEmptySpot, {}, true, false},
        RuleCase{3, "MouseHole", One, "item_cheese", true, true,
            true, None, kBase, kNothing, {"clip_one", "clip_two"}, false, true},
        RuleCase{3, "MouseHole", One, "item_cheese", true, false,
            false, One, "item_coin,item_hammer,item_cheese", kEmptySpot, {"touch"}, true, false},
        RuleCase{4, "PictureFrame", One, "item_fabricKnife", true, false,
            true, None, "item_coin,item_hammer,item_fabricKnife,item_note_02",
            kEmptySpot, {"clip_one"}, false, true},
        RuleCase{5, "Break", One, "item_candleFire", true, false,
            true, None, kRoom5Base, OwnText("Break"), {"clip_one"}, false, true},
        RuleCase{5, "Break", Two, "item_coin", true, false,
            false, Two, kRoom5Base, kEmptySpot, {}, true, false},
        RuleCase{5, "Break_01", Two, "item_hammer", false, false,
            false, One, kRoom5Base, OwnText("Break_01"), {"clip_one"}, true, false},
        RuleCase{5, "Break_01", One, "item_hammer", true, false,
            true, None, kRoom5Base, "There are some stairs.", {"clip_one"}, false, true},
        RuleCase{5, "Break_01", Three, "item_hammer", false, false,
            false, Three, kRoom5Base, kEmptySpot, {}, false, false},
        RuleCase{9, "Tube", Two, "item_tubeTape", false, false,
            false, One, kBase, kEmptySpot, {}, true, false},
        RuleCase{9, "Tube", Two, "item_pump", false, false,
            false, Two, "item_coin,item_hammer,item_pump", kEmptySpot, {}, false, false},
        RuleCase{9, "Tube", One, "item_pump", true, false,
            true, None, "item_coin,item_hammer,item_pump,item_medal_2",
            kEmptySpot, {"clip_one"}, false, true},
        RuleCase{10, "TreasureBox", One, "item_key_09", true, false,
            true, None, kBase, kEmptySpot, {"clip_one"}, false, true},
        RuleCase{13, "TreasureBox", One, "item_key_10", true, false,
            true, One, kBase, kEmptySpot, {"clip_one"}, false, true},
        RuleCase{13, "TreasureBox", One, "item_key_09", true, false,
            false, One, "item_coin,item_hammer,item_key_09", kEmptySpot, {"clip_one"}, true, false},
        RuleCase{11, "Statue", Two, "item_hammer", true, false,
            true, None, kBase, kEmptySpot, {"clip_one"}, false, true},
        RuleCase{12, "LockBox", One, "item_key_09", true, false,
            true, None, "item_coin,item_hammer,item_key_09", kEmptySpot, {"clip_one"}, false, true},
        RuleCase{13, "Stain", One, "item_bread", true, false,
            true, One, kBase, kNothing, {}, false, true},
        RuleCase{1, "Box", None, nullptr, true, false,
            true, None, kBase, kEmptySpot, {}, false, true}));
// clang-format on

struct SoundCase {
  // One row per sound rule. The clip follows the look after the touch: the room 2 Box in phase
  // None plays clip_one when the sprite starts on, but the plain touch sound when it starts off.
  int room;
  const char* object;
  ConditionPhase phase;  // None: the touch swaps; any other: it fails and keeps the look
  bool spriteOn;
  Sounds sounds;
};

std::ostream& operator<<(std::ostream& os, const SoundCase& c) {
  return os << "room " << c.room << " " << c.object << " sprite " << c.spriteOn;
}

class ActiveChildSoundTest : public StatefulTest,
                             public ::testing::WithParamInterface<SoundCase> {};

// No tool is put in use here, so the phase alone decides whether the touch swaps the look. The
// first child keeps the state AddStateful gave it.
TEST_P(ActiveChildSoundTest, PlaysTheRoomsClipForTheLookAfterTheTouch) {
  const SoundCase& c = GetParam();
  Obj_ActiveChild* obj = nullptr;
  EnterRoom(c.room, [&](engine::GameObject& bg) {
    obj = AddStateful<Obj_ActiveChild>(bg, c.object, c.phase);
    obj->b_repeatableFind = true;
  });
  Sprite(*obj)->enabled(c.spriteOn);

  Touch(*obj);

  EXPECT_EQ(sounds, c.sounds);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ActiveChildSoundTest,
    ::testing::Values(
        SoundCase{2, "Box", None, true, {"clip_one"}},
        SoundCase{2, "Box", None, false, {"touch"}},
        SoundCase{2, "Drawer", None, true, {"touch"}},
        SoundCase{3, "MouseHole", None, true, {"clip_one", "clip_two"}},
        SoundCase{3, "MouseHole", One, true, {"touch"}},
        SoundCase{3, "Book", None, false, {"clip_one"}},
        SoundCase{3, "Book", None, true, {}},
        SoundCase{4, "Box", None, true, {"clip_one"}},
        SoundCase{6, "Box", None, false, {"clip_one"}},
        SoundCase{7, "Box", None, true, {}},
        SoundCase{5, "Book", None, true, {"clip_one"}},
        SoundCase{5, "Book", None, false, {}},
        SoundCase{9, "Box", None, true, {"clip_one"}},
        SoundCase{9, "Tube", Two, true, {}},
        SoundCase{10, "TreasureBox", None, false, {}},
        SoundCase{11, "Statue", One, true, {}},
        SoundCase{12, "LockBox", None, true, {"clip_one"}},
        SoundCase{12, "Poster", None, false, {}},
        SoundCase{12, "Box", None, false, {"clip_one"}},
        SoundCase{13, "Box", None, false, {"clip_one"}},
        SoundCase{13, "Stain", None, true, {}}));
// clang-format on

TEST_F(StatefulTest, ActiveChildWithoutClipsGetsTheTouchSound) {
  Obj_ActiveChild* obj = nullptr;
  EnterRoom(4, [&](engine::GameObject& bg) {
    // Built by hand instead of with AddStateful so that it has no Obj_Sound. With clips, the same
    // Box in room 4 plays clip_one for this touch, so the expected touch sound can only be the
    // fallback.
    engine::GameObject* o = bg.AddChild("Box");
    o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<engine::BoxCollider2D>();
    o->AddChild("Open")->SetActive(false);
    obj = o->AddComponent<Obj_ActiveChild>();
  });
  // Checks the premise first and stops the test if a sound component was found after all, as the
  // result would then prove nothing.
  ASSERT_EQ(obj->obj_sound, nullptr);

  Touch(*obj);

  EXPECT_EQ(sounds, Sounds{"touch"});
}

// The rows that give an item and take nothing for it: with every slot filled the touch does
// nothing but say so, and the same touch gives the item once a slot is free.
struct RewardCase {
  int room;
  const char* object;
  ConditionPhase phase;
  // Stays in the inventory after use, so using it frees no slot for the reward.
  const char* tool;
  const char* reward;
};

std::ostream& operator<<(std::ostream& os, const RewardCase& c) {
  return os << "room " << c.room << " " << c.object;
}

class FullInventoryRewardTest : public StatefulTest,
                                public ::testing::WithParamInterface<RewardCase> {};

// A refused touch must fail as a whole: if the phase moved on without the item, the reward could
// not be had again.
TEST_P(FullInventoryRewardTest, KeepsTheRewardAndItsStepUntilThereIsRoom) {
  const RewardCase& c = GetParam();
  Obj_ActiveChild* obj = nullptr;
  EnterRoom(c.room, [&](engine::GameObject& bg) {
    obj = AddStateful<Obj_ActiveChild>(bg, c.object, c.phase);
    obj->b_repeatableFind = true;
  });
  Sprite(*obj)->enabled(true);
  // One slot less than the maximum is filled with coins and the last one with the tool, so no slot
  // is left. Repeated coins each count as a slot.
  std::vector<std::string> held(Inventory::MAX_SLOT_COUNT - 1, "item_coin");
  held.push_back(c.tool);
  Hold(held, c.tool);

  Touch(*obj);
  EXPECT_EQ(shown, "English inventory full");
  EXPECT_EQ(obj->m_conditionPhase, c.phase);
  EXPECT_TRUE(finds.found.empty());
  EXPECT_FALSE(Inventory::instance().ExistItem(c.reward));
  EXPECT_TRUE(Sprite(*obj)->enabled());

  // A coin goes rather than the tool, which must still be in use for the second touch.
  Inventory::instance().RemoveItem("item_coin");
  Touch(*obj);
  EXPECT_EQ(obj->m_conditionPhase, ConditionPhase::None);
  // The list is not cleared between the touches, so a single entry also shows that the refused one
  // reported nothing.
  EXPECT_EQ(finds.found, std::vector<std::string>{c.object});
  EXPECT_TRUE(Inventory::instance().ExistItem(c.reward));
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, FullInventoryRewardTest,
    ::testing::Values(RewardCase{4, "PictureFrame", One, "item_fabricKnife", "item_note_02"},
                      RewardCase{9, "Tube", One, "item_pump", "item_medal_2"}));

}  // namespace
}  // namespace zelloran::testing
