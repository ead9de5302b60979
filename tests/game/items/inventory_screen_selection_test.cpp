// The inventory screen's slots and selection: every opening starts from the slots with
// nothing selected, taps select and unselect up to two items, the actions follow the
// selection, and using an item puts it on the inventory button.
#include <gtest/gtest.h>

#include "tests/game/items/inventory_screen_support_test.h"

namespace zelloran::testing {
namespace {

// Checks the screen's slot handling by comparing three things after each step: the inventory's
// selection, the frames drawn as selected and the buttons that respond. Most tests hold a few
// items, open the screen and tap slots through the fixture's helpers. The later ones follow an
// item in use from the screen to the inventory button, where it must stay after closing and
// reopening until the inventory drops it.
TEST_F(InventoryScreenTest, OpeningShowsTheSlotsWithNothingSelected) {
  Hold({"item_coin", "item_rope"});
  // A slot is selected before opening, so the empty selection below proves that opening clears it.
  inv.SelectItem(1);
  Open();

  EXPECT_TRUE(Selection().empty());
  EXPECT_TRUE(SelectedFrames().empty());
  EXPECT_EQ(Buttons(), "0000");
  EXPECT_EQ(PictureName(screen->slotItem_images[0]), "item_1");
  EXPECT_EQ(PictureName(screen->slotItem_images[1]), "item_4");
  EXPECT_TRUE(screen->slotItem_images[1]->gameObject()->activeSelf());
  EXPECT_FALSE(screen->slotItem_images[2]->gameObject()->activeSelf());
  EXPECT_EQ(screen->slotItem_images[2]->sprite, nullptr);
  EXPECT_EQ(UI_View_Managaer::list().back(), screen);
}

struct SelectionCase {
  const char* name;
  std::vector<int> taps;
  std::vector<int> selection;
  const char* buttons;  // use, take apart, observe, combine
};

class SelectionTest : public InventoryScreenTest,
                      public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, TapsSelectUpToTwoAndTheActionsFollow) {
  Hold({"item_coin", "item_rope", "item_hook"});
  Open();
  Tap(GetParam().taps);
  EXPECT_EQ(Selection(), GetParam().selection);
  // The selection keeps the order of the taps, while SelectedFrames walks the slots upwards, so
  // the expected numbers are sorted first: taps {2, 0} give frames {0, 2}.
  EXPECT_EQ(SelectedFrames(), [] {
    std::vector<int> sorted = GetParam().selection;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }());
  EXPECT_EQ(Buttons(), GetParam().buttons);
}

// The buttons follow the number selected, not what the items allow: a lone coin or rope gives
// "1110" and two items give "0001". A third tap empties the selection without selecting its own
// slot, so {0, 1, 2, 1} ends with slot 1 alone. -1 and 18 lie just outside slots 0 to 17.
INSTANTIATE_TEST_SUITE_P(
    Taps, SelectionTest,
    ::testing::Values(SelectionCase{"One", {1}, {1}, "1110"},
                      SelectionCase{"TwoInTapOrder", {2, 0}, {2, 0}, "0001"},
                      SelectionCase{"TapAgainUnselects", {1, 1}, {}, "0000"},
                      SelectionCase{"UnselectOneOfTwo", {0, 2, 0}, {2}, "1110"},
                      SelectionCase{"ThirdDropsAll", {0, 1, 2}, {}, "0000"},
                      SelectionCase{"EmptySlotIgnored", {0, 5}, {0}, "1110"},
                      SelectionCase{"OutsideTheSlotsIgnored", {-1, 18, 2}, {2}, "1110"},
                      SelectionCase{"AfterThirdStartsAfresh", {0, 1, 2, 1}, {1}, "1110"}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

TEST_F(InventoryScreenTest, TheSlotMessageCarriesTheSlotNumber) {
  Hold({"item_coin", "item_rope"});
  Open();
  // The handler is found by its name and gets the slot as an argument, so renaming it would break
  // this path without a compile error.
  screen->gameObject()->SendMessage("ClickSlotButton", 1);
  EXPECT_EQ(Selection(), std::vector<int>{1});
}

TEST_F(InventoryScreenTest, UsingAnItemClosesTheScreenAndShowsItOnTheButton) {
  Hold({"item_coin", "item_rope"});
  Open();
  Tap({1});
  screen->ClickUseButton();

  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_TRUE(inv.IsUsingItem("item_rope"));
  EXPECT_EQ(PictureName(inventoryButton), "item_4");
  EXPECT_EQ(OneShots(), std::vector<std::string>{"ui_click"});
  EXPECT_FALSE(UI_View_Managaer::IsShowingUI());

  // Consumed while the screen is closed: the button shows its plain picture again.
  inv.RemoveItem("item_rope");
  EXPECT_EQ(inventoryButton->sprite, &defaultButton);
}

TEST_F(InventoryScreenTest, ReopeningKeepsTheItemInUseOnTheButton) {
  Hold({"item_coin", "item_rope"});
  Open();
  Tap({0});
  screen->ClickUseButton();
  // Opening clears the selection, but the item in use is kept apart from it and has to survive.
  Open();
  EXPECT_EQ(PictureName(inventoryButton), "item_1");
}

TEST_F(InventoryScreenTest, ADestroyedScreenNoLongerListensToTheInventory) {
  Hold({"item_coin", "item_rope"});
  Open();
  Tap({1});
  screen->ClickUseButton();
  engine::GameObject::Destroy(screen->gameObject());
  // One frame lets the destruction take effect before the inventory changes.
  Frames(1);

  inv.RemoveItem("item_rope");
  // The rope is no longer in use, yet the button keeps its picture because the screen that would
  // have reset it is gone.
  EXPECT_EQ(PictureName(inventoryButton), "item_4");
  EXPECT_FALSE(inv.IsUsingItem("item_rope"));
}

}  // namespace
}  // namespace zelloran::testing
