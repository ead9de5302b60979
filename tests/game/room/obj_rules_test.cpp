// The per-room rules of item objects, passages and popups, one case per rule row and per
// near miss (wrong tool, wrong room, wrong name, nothing in use), run through "Find".
#include <gtest/gtest.h>

#include "game/room/Obj_Item.h"
#include "game/room/Obj_Passage.h"
#include "game/room/Obj_Popup.h"
#include "tests/game/room/obj_support_test.h"

namespace zelloran::testing {
namespace {

// One touch of an item object: the setup comes first, then what the touch must leave behind.
// Object names match with case, so item_key is not Item_key.
struct ItemCase {
  int room;
  const char* object;
  ConditionPhase phase;
  const char* inUse;  // null: nothing in use
  bool taken;
  // Read only when taken is true. False needs a non-null inUse, because the check builds a string
  // from it.
  bool toolStays;
  ConditionPhase phaseAfter;
};

// GoogleTest prints a failing row through this operator. Streaming a null char pointer is
// undefined, hence the dash.
std::ostream& operator<<(std::ostream& os, const ItemCase& c) {
  return os << "room " << c.room << " " << c.object << " with " << (c.inUse ? c.inUse : "-");
}

constexpr ConditionPhase None = ConditionPhase::None, One = ConditionPhase::One,
                         Two = ConditionPhase::Two, Three = ConditionPhase::Three;

class ObjItemRuleTest : public ObjTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ObjItemRuleTest, TakesTheItemOnlyWithTheRoomsToolInUse) {
  const ItemCase& c = GetParam();
  Obj_Item* item = nullptr;
  EnterRoom(c.room,
            [&](engine::GameObject& bg) { item = AddObject<Obj_Item>(bg, c.object, c.phase); });
  // The nipper is held in every case, so a case with another tool in use shows that
  // holding the right tool is not enough.
  std::vector<std::string> held{"item_coin", "item_nipper"};
  // The nipper is already listed and must not be held twice. Wrapping in std::string compares
  // characters instead of pointers, and the null test has to come first.
  if (c.inUse && std::string(c.inUse) != "item_nipper") held.push_back(c.inUse);
  Hold(held, c.inUse);
  // Taken after Hold, so the expectation starts from the real inventory, including anything the
  // room itself put there.
  const std::string before = Held();

  Touch(*item);

  EXPECT_TRUE(sounds.empty()) << "an item object has no sound of its own";
  EXPECT_EQ(item->m_conditionPhase, c.phaseAfter);
  if (c.taken) {
    std::string expected = before;
    if (!c.toolStays) {
      // The leading comma takes the separator along: item_nipper,item_ruler becomes item_nipper.
      // This relies on the tool not being first, which the coin ahead of it ensures. A tool
      // missing from the snapshot would make erase throw std::out_of_range.
      const std::string tool = std::string(",") + c.inUse;
      expected.erase(expected.find(tool), tool.size());
    }
    // The two items come last, in this order; a kept tool stays in its place ahead of them.
    EXPECT_EQ(Held(), expected + ",item_gem,item_shell");
    EXPECT_FALSE(item->IsExist());
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_NE(shown, "<nothing>");
  } else {
    EXPECT_EQ(Held(), before);
    EXPECT_TRUE(item->IsExist());
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(shown, "<nothing>");
  }
}

// Room 4 gives up Item_knife with the nipper in use but not with the ruler or with nothing. In
// rooms 2 and 12 an item that was given a phase still comes off without a tool and ends at None,
// whereas the other taken rows keep the phase they had.
INSTANTIATE_TEST_SUITE_P(
    Rows, ObjItemRuleTest,
    ::testing::Values(ItemCase{4, "Item_knife", One, "item_nipper", true, true, One},
                      ItemCase{4, "Item_knife", One, "item_ruler", false, true, One},
                      ItemCase{4, "Item_knife", One, nullptr, false, true, One},
                      ItemCase{4, "Item_other", One, "item_nipper", false, true, One},
                      ItemCase{4, "Item_other", None, nullptr, true, true, None},
                      ItemCase{8, "Item_key", One, "item_ruler", true, false, One},
                      ItemCase{8, "item_key", One, "item_ruler", false, true, One},
                      ItemCase{8, "Item_key", One, "item_nipper", false, true, One},
                      ItemCase{10, "Item_pda", Two, "item_cane", true, false, Two},
                      ItemCase{10, "Item_pda", Two, "item_claw", false, true, Two},
                      ItemCase{11, "Item_nail", One, "item_claw", true, true, One},
                      ItemCase{11, "Item_nail", One, "item_cane", false, true, One},
                      ItemCase{13, "Item_diamond", Three, "item_magnifier", true, true, Three},
                      ItemCase{13, "Item_diamond", One, "item_nipper", false, true, One},
                      ItemCase{2, "Item_other", Two, nullptr, true, true, None},
                      ItemCase{12, "Item_knife", One, nullptr, true, true, None}));

// No row has both opened and a camera move, since unlocking uses up the touch. An empty list
// demands that nothing was recorded.
struct PassageCase {
  int room;
  ConditionPhase phase;
  bool guardOn;  // the first child is active
  MoveDirection direction;
  std::vector<std::string> moves;
  std::vector<std::string> sounds;
  bool opened;  // the "Move" child came on
  ConditionPhase phaseAfter;
};

class ObjPassageRuleTest : public ObjTest, public ::testing::WithParamInterface<PassageCase> {};

TEST_P(ObjPassageRuleTest, MovesOrUnlocksByRoom) {
  const PassageCase& c = GetParam();
  Obj_Passage* passage = nullptr;
  engine::GameObject* move = nullptr;
  // Guard is added ahead of Move because guardOn speaks of the first child. Move starts inactive,
  // so a row with opened set needs it switched on.
  EnterRoom(c.room, [&](engine::GameObject& bg) {
    passage = AddObject<Obj_Passage>(bg, "Passage", c.phase);
    passage->moveDirection = c.direction;
    passage->gameObject()->AddChild("Guard")->SetActive(c.guardOn);
    move = passage->gameObject()->AddChild("Move");
    move->SetActive(false);
  });
  // Switched off once the room is entered, so the check below shows that unlocking turns it on and
  // a plain move does not.
  passage->GetComponent<engine::SpriteRenderer>()->enabled(false);

  Touch(*passage);

  EXPECT_EQ(camera->moves, c.moves);
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(move->activeSelf(), c.opened);
  EXPECT_EQ(passage->GetComponent<engine::SpriteRenderer>()->enabled(), c.opened);
  EXPECT_EQ(passage->m_conditionPhase, c.phaseAfter);
  // The text goes with a camera move; unlocking in room 6 plays clip_two but shows none.
  EXPECT_EQ(shown, c.moves.empty() ? "<nothing>" : "English Passage text");
  EXPECT_EQ(passage->obj_message->messageType, c.opened ? MessageType::None : MessageType::Special);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ObjPassageRuleTest,
    ::testing::Values(
        PassageCase{6, One, false, MoveDirection::Next, {}, {"clip_three"}, false, One},
        PassageCase{6, Two, true, MoveDirection::Next, {}, {"clip_two"}, true, None},
        PassageCase{6, None, false, MoveDirection::Next, {"NextPoint"}, {"clip_one"}, false, None},
        PassageCase{2, One, true, MoveDirection::Next, {}, {}, false, One},
        PassageCase{
            2, None, true, MoveDirection::Previous, {"PreviousPoint"}, {"clip_one"}, false, None}));

// One touch either drops the phase or opens the panel, so unlocked and opened are never both true
// in a row.
struct PopupCase {
  int room;
  const char* object;
  ConditionPhase phase;
  const char* inUse;
  bool unlocked;  // phase dropped, clip one, the step reported
  bool opened;
};

class ObjPopupRuleTest : public ObjTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(ObjPopupRuleTest, UnlocksWithTheKnifeInRoomTwelveAndOpensOnTheNextTouch) {
  const PopupCase& c = GetParam();
  Obj_Popup* popup = nullptr;
  engine::GameObject* panel = nullptr;
  // The panel hangs under the background, not under the popup, which is given it through
  // popup_panel. It starts inactive, so an opened row needs the touch to show it.
  EnterRoom(c.room, [&](engine::GameObject& bg) {
    panel = bg.AddChild("Panel");
    panel->AddChild("Picture");
    panel->SetActive(false);
    popup = AddObject<Obj_Popup>(bg, c.object, c.phase);
    popup->popup_panel = panel;
  });
  // Both tools are held in every row, so the rows differ in what is in use: the nipper or nothing
  // must fail although the knife is there.
  Hold({"item_knife", "item_nipper"}, c.inUse);
  auto* renderer = popup->GetComponent<engine::SpriteRenderer>();
  renderer->enabled(false);

  Touch(*popup);

  EXPECT_EQ(panel->activeSelf(), c.opened);
  EXPECT_EQ(shown, "<nothing>");
  EXPECT_EQ(Held(), "item_knife,item_nipper") << "the knife is not consumed";
  if (c.unlocked) {
    EXPECT_EQ(sounds, std::vector<std::string>{"clip_one"});
    EXPECT_EQ(finds.found, std::vector<std::string>{c.object});
    EXPECT_EQ(popup->m_conditionPhase, None);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(popup->obj_message->messageType, MessageType::None);
    // The phase is None by now, so this touch opens the panel. That sounds is empty afterwards,
    // where clip_one stood before, also shows that Touch starts a fresh record.
    Touch(*popup);
    EXPECT_TRUE(panel->activeSelf()) << "the next touch opens the close-up";
    EXPECT_TRUE(sounds.empty());
  } else {
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(finds.found.empty());
    EXPECT_EQ(popup->m_conditionPhase, c.phase);
    EXPECT_FALSE(renderer->enabled());
  }
}

// The first row is the full match, and the next four spoil it by tool, name or room. The last
// popup has no phase to clear and opens on its first touch with nothing in use.
INSTANTIATE_TEST_SUITE_P(
    Rows, ObjPopupRuleTest,
    ::testing::Values(PopupCase{12, "RipPicture", One, "item_knife", true, false},
                      PopupCase{12, "RipPicture", Two, nullptr, false, false},
                      PopupCase{12, "RipPicture", One, "item_nipper", false, false},
                      PopupCase{12, "ripPicture", One, "item_knife", false, false},
                      PopupCase{2, "RipPicture", One, "item_knife", false, false},
                      PopupCase{2, "Picture", None, nullptr, false, true}));

}  // namespace
}  // namespace zelloran::testing
