// The inventory: slots without gaps, selection renumbering, the item in use, combining and
// taking apart, set-up and clearing, and when the hints hear of stored and removed items.
#include <gtest/gtest.h>

#include "tests/game/items/ItemTestSupport.h"

namespace zelloran::testing {
namespace {

using Names = std::vector<std::string>;
using SlotNumbers = std::vector<int>;

// Exercises the inventory without any screen: a test holds items by name, selects slots by number,
// runs an action and compares the remaining names, the selection and a log of reports. The log
// comes from recording services and shows both what was reported and what the inventory held at
// that moment. Because the inventory is one shared object, loops over cases clear it before each
// round. Slot numbers shift when an item leaves, so expected numbers refer to the state after the
// removal.
class InventoryTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    ASSERT_NE(EnterRoom(kFixtureRoom), nullptr);
  }

  void Select(const SlotNumbers& slots) {
    // Selections add up over several calls and keep their order, which decides whose recipes a
    // combination uses.
    for (int s : slots) inv.SelectItem(s);
  }

  // Fills every free slot with coins.
  void FillUpWithCoins(int leaveFree) {
    while (inv.GetEmptySlotCount() > leaveFree) inv.AddItem("item_coin", false);
    // The coins' own reports are dropped, so the log afterwards shows only what the test does
    // next.
    log.clear();
  }

  Inventory& inv = Inventory::instance();
};

TEST_F(InventoryTest, ItemsFillFromTheFrontAndRemovalClosesTheGap) {
  Hold({"item_coin", "item_rope", "item_hook"});
  EXPECT_EQ(InventoryProbe(), "item_coin,item_rope,item_hook");
  EXPECT_EQ(inv.GetItemName(1), "item_rope");
  EXPECT_EQ(inv.GetItemId(2), 5);
  EXPECT_EQ(inv.GetEmptySlotCount(), Inventory::MAX_SLOT_COUNT - 3);

  // The hook moves from slot 2 to slot 1, so slot 2 is empty again and no hole is left between
  // items.
  inv.RemoveItem("item_rope");
  EXPECT_EQ(InventoryProbe(), "item_coin,item_hook");
  EXPECT_TRUE(inv.CheckEmptySlot(2));
  EXPECT_EQ(inv.GetIndexByName("item_hook"), 1);
  EXPECT_EQ(inv.GetIndexByName("item_rope"), -1);
}

TEST_F(InventoryTest, UnknownNamesAreIgnoredAndAFullInventoryStoresNothing) {
  inv.AddItem("item_unknown", true);
  // The leading space is part of the name. Names are matched exactly and not trimmed, so this does
  // not find item_base.
  inv.AddItem(" item_base", true);
  EXPECT_EQ(InventoryProbe(), "");
  EXPECT_TRUE(log.empty());

  FillUpWithCoins(0);
  EXPECT_FALSE(inv.CheckExistEmptySlot());
  inv.AddItem("item_rope", true);
  EXPECT_FALSE(inv.ExistItem("item_rope"));
  EXPECT_TRUE(log.empty()) << "no report and no picture for an item not stored";
}

// Numbers above the removed slot drop by one, lower ones stay, and the removed slot itself leaves
// the selection. With {3, 1} selected and slot 2 removed, 3 becomes 2 and 1 stays, giving {2, 1}
// in the same order.
TEST_F(InventoryTest, RemovingASlotRenumbersTheSelectionInItsOrder) {
  const struct {
    SlotNumbers selected;
    int removed;
    SlotNumbers after;
  } cases[] = {
      {{1, 3}, 0, {0, 2}}, {{3, 1}, 2, {2, 1}}, {{1, 3}, 1, {2}},
      {{3, 1}, 3, {1}},    {{0, 4}, 5, {0, 4}}, {{4}, 0, {3}},
  };
  for (const auto& c : cases) {
    inv.Clear();
    Hold({"item_coin", "item_rope", "item_hook", "item_knife", "item_stick", "item_box"});
    Select(c.selected);
    inv.RemoveItem(c.removed);
    EXPECT_EQ(inv.GetSelectedSlots(), c.after) << "removed slot " << c.removed;
    for (int s : inv.GetSelectedSlots()) EXPECT_FALSE(inv.CheckEmptySlot(s));
  }
}

TEST_F(InventoryTest, SelectionKeepsItsOrderAndOnlyFilledSlots) {
  Hold({"item_coin", "item_rope", "item_hook"});
  // Slot 7 is empty, so selecting it has no effect.
  Select({2, 0, 7});
  EXPECT_EQ(inv.GetSelectedSlots(), (SlotNumbers{2, 0}));
  EXPECT_TRUE(inv.CheckAlreadySelectedItem(0));
  // The argument is a slot number and not a position in the selection, so slot 2 goes and slot 0
  // remains.
  inv.UnselectItem(2);
  EXPECT_EQ(inv.GetSelectedSlots(), (SlotNumbers{0}));
  EXPECT_EQ(inv.GetObservableItem().name, "item_coin");
  inv.AllUnselectItem();
  EXPECT_EQ(inv.GetSelectedItemCount(), 0);
}

TEST_F(InventoryTest, TheItemInUseEndsWhenAnItemOfItsNameLeaves) {
  int told = 0;
  inv.AddUpdateUsingItemUI([&told] { ++told; });
  Hold({"item_coin", "item_rope", "item_rope"});
  // Slot 2 holds the second rope, while removal by name takes the one in slot 1. The use still
  // ends, which shows that it is tied to the name and not to the slot.
  Select({2});
  inv.UseItem();
  EXPECT_EQ(UsingItemProbe(), "item_rope");
  EXPECT_TRUE(inv.IsUsingItem("item_rope"));
  EXPECT_FALSE(inv.IsUsingItem("item_coin"));

  inv.RemoveItem("item_coin");
  EXPECT_TRUE(inv.IsUsingItem("item_rope"));
  // Neither starting to use an item nor removing a different one tells the subscribers; only the
  // end of the use does.
  EXPECT_EQ(told, 0);

  // The lower rope goes, the other one stays, and the rope is no longer in use.
  inv.RemoveItem("item_rope");
  EXPECT_EQ(InventoryProbe(), "item_rope");
  EXPECT_EQ(UsingItemProbe(), "");
  EXPECT_FALSE(inv.IsUsingItem("item_rope"));
  EXPECT_EQ(told, 1);

  inv.RemoveItem("item_rope");
  EXPECT_EQ(told, 1) << "nothing was in use any more";
}

TEST_F(InventoryTest, TheItemInUseCountsOnlyWhileItIsHeld) {
  Hold({"item_hook"});
  Select({0});
  inv.UseItem();
  // Init ends the use, and holding an item of the same name again does not bring it back.
  inv.Init();
  Hold({"item_hook"});
  EXPECT_FALSE(inv.IsUsingItem("item_hook")) << "a new room starts with nothing in use";
  EXPECT_TRUE(inv.GetCurrentUsingItem().IsEmpty());
}

TEST_F(InventoryTest, RemovedSubscribersAreNotTold) {
  int first = 0, second = 0;
  const auto id = inv.AddUpdateUsingItemUI([&first] { ++first; });
  inv.AddUpdateUsingItemUI([&second] { ++second; });
  // The id returned when subscribing removes just that one callback, so the second is still told.
  inv.RemoveUpdateUsingItemUI(id);
  Hold({"item_coin"});
  Select({0});
  inv.UseItem();
  // Removal by slot number ends the use as well, not only removal by name.
  inv.RemoveItem(0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(InventoryTest, CombiningFollowsTheFirstSelectedItemsRecipes) {
  const struct {
    const char* first;
    const char* second;
    bool possible;
    const char* after;  // the inventory after CombineItem, when possible
  } cases[] = {
      // The first matching recipe in table order wins over a later one for the same partner.
      {"item_rope", "item_hook", true, "item_coin,item_letter,item_grapnel"},
      {"item_hook", "item_rope", true, "item_coin,item_letter,item_grapnel"},
      {"item_rope", "item_knife", true, "item_coin,item_letter,item_string,item_string,item_lid"},
      {"item_knife", "item_rope", false, ""},  // only the rope names the knife
      {"item_rope", "item_stick", false, ""},  // the stick is a Normal item
      {"item_knife", "item_coin", false, ""},  // the coin is a Normal item
      {"item_rope", "item_rope", false, ""},
  };
  // The pair sits in slots 1 and 3 with other items around it. Both leave, the coin and the letter
  // close up, and the results follow at the end in recipe order: rope and knife give two strings
  // and a lid.
  for (const auto& c : cases) {
    inv.Clear();
    Hold({"item_coin", c.first, "item_letter", c.second});
    Select({1, 3});
    EXPECT_EQ(inv.CheckPossibleCombination(), c.possible) << c.first << "+" << c.second;
    if (!c.possible) continue;
    inv.CombineItem();
    EXPECT_EQ(InventoryProbe(), c.after) << c.first << "+" << c.second;
    EXPECT_EQ(inv.GetSelectedItemCount(), 0);
  }
}

TEST_F(InventoryTest, CombiningNeedsExactlyTwoSelected) {
  Hold({"item_rope", "item_hook", "item_knife"});
  Select({0});
  EXPECT_FALSE(inv.CheckPossibleCombination());
  // These two join slot 0, which is still selected, so three are selected now. The inventory
  // itself does not stop at two; the limit the player meets belongs to the screen.
  Select({1, 2});
  EXPECT_FALSE(inv.CheckPossibleCombination());
}

TEST_F(InventoryTest, CombiningWithoutARecipeChangesNothing) {
  Hold({"item_knife", "item_rope"});
  Select({0, 1});
  // CombineItem is called without a successful check on purpose: with no recipe it must leave
  // items, selection and log as they were.
  inv.CombineItem();
  EXPECT_EQ(InventoryProbe(), "item_knife,item_rope");
  EXPECT_EQ(inv.GetSelectedSlots(), (SlotNumbers{0, 1}));
  EXPECT_TRUE(log.empty());
}

TEST_F(InventoryTest, ACombinationReportsOnlyTheResultsAndQueuesTheirPictures) {
  Hold({"item_rope", "item_knife"});
  Select({0, 1});
  inv.CombineItem();
  // The brackets show the inventory at the moment of each report. The first lists a single string,
  // so both ingredients had already left, and each result is stored before it is reported. The
  // ingredients' removal is not reported.
  EXPECT_EQ(log, (Names{"acquire:item_string[item_string]", "picture:items/Room_020/09",
                        "acquire:item_string[item_string,item_string]", "picture:items/Room_020/09",
                        "acquire:item_lid[item_string,item_string,item_lid]",
                        "picture:items/Room_020/11"}));
}

// The box has three parts, and all three need slots that are free beforehand. The slot the box
// would give up does not count, so two free slots are not enough.
TEST_F(InventoryTest, TakingApartNeedsAFreeSlotForEveryPart) {
  const struct {
    int freeSlots;
    bool possible;
  } cases[] = {{2, false}, {3, true}};
  for (const auto& c : cases) {
    inv.Clear();
    Hold({"item_box"});
    FillUpWithCoins(c.freeSlots);
    Select({0});
    EXPECT_EQ(inv.CheckPossibleDismantle(), c.possible) << c.freeSlots << " free";
    // The check alone must not report or change anything; the box is still in slot 0.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(inv.GetItemName(0), "item_box");
  }
}

TEST_F(InventoryTest, TakingApartPutsThePartsAtTheEndInOrder) {
  Hold({"item_coin", "item_box", "item_hook"});
  Select({1});
  ASSERT_TRUE(inv.CheckPossibleDismantle());
  inv.DismantleItem();
  // The box leaves first and the hook moves up to slot 1, then the lid, base and screw are added
  // behind it.
  EXPECT_EQ(InventoryProbe(), "item_coin,item_hook,item_lid,item_base,item_screw");
  EXPECT_EQ(inv.GetSelectedItemCount(), 0);
  EXPECT_EQ(log,
            (Names{"acquire:item_lid[item_coin,item_hook,item_lid]", "picture:items/Room_020/11",
                   "acquire:item_base[item_coin,item_hook,item_lid,item_base]",
                   "picture:items/Room_020/12",
                   "acquire:item_screw[item_coin,item_hook,item_lid,item_base,item_screw]",
                   "picture:items/Room_020/13"}));
}

TEST_F(InventoryTest, APartTheCatalogueDoesNotKnowIsLeftOut) {
  Hold({"item_crate"});
  Select({0});
  // The check passes although one of the parts is unknown to the catalogue; that part is skipped
  // when the crate comes apart, and the known one is still stored.
  ASSERT_TRUE(inv.CheckPossibleDismantle());
  inv.DismantleItem();
  EXPECT_EQ(InventoryProbe(), "item_lid");
}

TEST_F(InventoryTest, OnlyASingleSelectedDismantleItemComesApart) {
  Hold({"item_box", "item_crate", "item_rope"});
  // Each of the two could come apart alone, so the refusal is due to there being two.
  Select({0, 1});
  EXPECT_FALSE(inv.CheckPossibleDismantle());
  inv.AllUnselectItem();
  Select({2});
  EXPECT_FALSE(inv.CheckPossibleDismantle());
}

TEST_F(InventoryTest, ClearEmptiesSlotsSelectionAndSubscribers) {
  int told = 0;
  inv.AddUpdateUsingItemUI([&told] { ++told; });
  Hold({"item_coin", "item_rope"});
  Select({1});
  inv.UseItem();
  inv.Clear();
  for (const char* name : {"item_coin", "item_rope", ""}) EXPECT_FALSE(inv.ExistItem(name));
  EXPECT_EQ(inv.GetEmptySlotCount(), Inventory::MAX_SLOT_COUNT);
  EXPECT_EQ(inv.GetSelectedItemCount(), 0);
  EXPECT_EQ(UsingItemProbe(), "");

  // The same name is used and removed again after Clear. The callback stays at 0 because Clear
  // dropped it, while the removal still reaches the log, since the services do not belong to the
  // inventory.
  Hold({"item_rope"});
  Select({0});
  inv.UseItem();
  inv.RemoveItem("item_rope");
  EXPECT_EQ(told, 0);
  EXPECT_EQ(log, (Names{"remove:item_rope[]"})) << "the hints still listen after Clear";
}

TEST_F(InventoryTest, HintsHearOfStoringAndOfRemovalByNameOnly) {
  // AddItem is called directly here because items placed with Hold leave nothing in the log. Both
  // calls report the item, but only the one with true also queues a picture.
  inv.AddItem("item_coin", false);
  inv.AddItem("item_hook", true);
  inv.RemoveItem("item_coin");
  // Removing by slot number is silent, and the removal by name after it finds no coin any more, so
  // neither adds to the log.
  inv.RemoveItem(0);
  inv.RemoveItem("item_coin");
  EXPECT_EQ(log, (Names{"acquire:item_coin[item_coin]", "acquire:item_hook[item_coin,item_hook]",
                        "picture:items/Room_020/04", "remove:item_coin[item_hook]"}));
}

TEST_F(InventoryTest, TheRoomStartsAndEndsThroughTheDefaultServices) {
  // The recording services keep the default catalogue and inventory steps.
  RoomServices& room = RoomServices::instance();
  ItemDataBase* catalogue = LoadRoomScene("Room_001");
  ASSERT_NE(catalogue, nullptr);
  // Loading the scene does not fill the catalogue; it knows the key only after LoadItemCatalogue.
  EXPECT_FALSE(catalogue->ExistItem("item_key"));
  room.LoadItemCatalogue();
  EXPECT_TRUE(catalogue->ExistItem("item_key"));
  // Entering another room brings its own catalogue, which has to be loaded before starting items
  // can be found by name.
  ASSERT_NE(LoadRoomScene(kFixtureRoom), nullptr);
  room.LoadItemCatalogue();
  room.InitInventory();
  room.AddStartingItem("item_coin");
  room.AddStartingItem("item_letter");
  EXPECT_EQ(InventoryProbe(), "item_coin,item_letter");
  EXPECT_EQ(log,
            (Names{"acquire:item_coin[item_coin]", "acquire:item_letter[item_coin,item_letter]"}))
      << "starting items come without the acquire effect";
  room.ClearInventory();
  EXPECT_EQ(InventoryProbe(), "");
}

}  // namespace
}  // namespace zelloran::testing
