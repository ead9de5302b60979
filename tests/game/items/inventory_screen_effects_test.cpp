// Combining and taking apart on the inventory screen: the effects and their timing, the
// results, refusals that only drop the selection, and cutting an effect short.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/items/inventory_screen_support_test.h"

namespace zelloran::testing {
namespace {

using Names = std::vector<std::string>;

engine::Vector3 Position(const engine::Image* image) { return image->gameObject()->localPosition; }

TEST_F(InventoryScreenTest, CombiningMovesThePicturesTogetherThenCombines) {
  Hold({"item_rope", "item_hook", "item_coin"});
  Open();
  // Hook first: its recipe names the rope. The pictures still follow slot order.
  Tap({1, 0});
  // Starts the effect and nothing more; the inventory changes when the effect ends.
  screen->ClickCombinationButton();

  EXPECT_TRUE(screen->b_showEffect);
  EXPECT_TRUE(screen->combination_panel->activeSelf());
  EXPECT_EQ(OneShots(), (Names{"combine", "ui_click"}));
  engine::Image* first = screen->combineItem_images[0];
  engine::Image* second = screen->combineItem_images[1];
  // The rope comes first although the hook was tapped first: tap order picks the recipe, slot
  // order places the pictures.
  EXPECT_EQ(PictureName(first), "item_4");
  EXPECT_EQ(PictureName(second), "item_5");
  // The first step ran in the tap's frame.
  const float t0 = 1.0f / 60 / 0.8f;
  // Progress is elapsed time over the 0.8 s duration. One frame gives t = 1/60/0.8, about 0.021,
  // so x has moved from -200 to about -195.8.
  EXPECT_NEAR(Position(first).x, -200 * (1 - t0), 0.01);
  EXPECT_NEAR(first->color.a, 1 - t0, 1e-4);

  // 24 frames later the effect has stepped 25 times.
  Frames(24);
  const float t25 = 25.0f / 60 / 0.8f;
  // After 25 steps t is about 0.521, which leaves 0.479 of the way: x is near -95.8, y near 24 and
  // alpha near 0.48.
  EXPECT_NEAR(Position(first).x, -200 * (1 - t25), 0.01);
  EXPECT_NEAR(Position(second).y, 50 * (1 - t25), 0.01);
  EXPECT_NEAR(second->color.a, 1 - t25, 1e-4);
  EXPECT_EQ(InventoryProbe(), "item_rope,item_hook,item_coin");

  Seconds(0.4);
  EXPECT_TRUE(screen->b_showEffect) << "0.8 s not yet over";
  Frames(2);
  EXPECT_FALSE(screen->b_showEffect);
  EXPECT_FALSE(screen->combination_panel->activeSelf());
  // Both ingredients leave and the result goes to the end, so the coin moves up to the first slot.
  EXPECT_EQ(InventoryProbe(), "item_coin,item_grapnel");
  // The pictures are put back at their starting places, ready for the next combination.
  EXPECT_FLOAT_EQ(Position(first).x, -200);
  EXPECT_FLOAT_EQ(Position(second).x, 200);
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(Buttons(), "0000");
  EXPECT_EQ(PictureName(screen->slotItem_images[1]), "item_9");
  // Two items are left where there were three, so the third slot's picture must be hidden and not
  // keep its old sprite.
  EXPECT_FALSE(screen->slotItem_images[2]->gameObject()->activeSelf());
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_EQ(PictureName(acquire->item_image), "item_9");
}

TEST_F(InventoryScreenTest, ARefusedCombinationOnlyDropsTheSelection) {
  // Only the knife's recipes name the coin, and the coin was selected first.
  Hold({"item_coin", "item_knife"});
  Open();
  Tap({0, 1});
  screen->ClickCombinationButton();
  EXPECT_FALSE(screen->b_showEffect);
  EXPECT_FALSE(screen->combination_panel->activeSelf());
  EXPECT_EQ(OneShots(), Names{"ui_click"});
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(Buttons(), "0000");
  // Longer than the 0.8 s effect, so a combination started without its picture would have shown up
  // by now.
  Seconds(1);
  EXPECT_EQ(InventoryProbe(), "item_coin,item_knife");
}

TEST_F(InventoryScreenTest, CombineAndTakeApartTapsWaitForTheRunningEffect) {
  Hold({"item_rope", "item_hook", "item_box"});
  Open();
  Tap({0, 1});
  screen->ClickCombinationButton();
  // Drops the sounds of the first tap, so the empty list below proves that the two ignored taps do
  // not even click.
  ForgetSounds();
  Frames(3);
  screen->ClickCombinationButton();
  screen->ClickDismantleButton();
  EXPECT_TRUE(OneShots().empty());
  Seconds(0.85);
  // One grapnel and an untouched box: the ignored taps were dropped, not queued until the effect
  // ended.
  EXPECT_EQ(InventoryProbe(), "item_box,item_grapnel");
}

// One way of ending an effect early. The lambdas below capture nothing, which lets them convert to
// this plain function pointer.
struct CutCase {
  const char* name;
  void (*cut)(UI_Inventory&);
};

class CutShortTest : public InventoryScreenTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutShortTest, CuttingShortStillCombinesAndKeepsTheScreenOpen) {
  Hold({"item_rope", "item_hook"});
  Open();
  Tap({0, 1});
  screen->ClickCombinationButton();
  Frames(5);
  ForgetSounds();
  GetParam().cut(*screen);
  EXPECT_FALSE(screen->b_showEffect);
  // The effect flag falls at once, but the result is checked one frame later, which leaves room
  // for work finished on the next update.
  Frames(1);

  EXPECT_EQ(InventoryProbe(), "item_grapnel");
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_FALSE(screen->combination_panel->activeSelf());
  EXPECT_FLOAT_EQ(Position(screen->combineItem_images[0]).x, -200);
  EXPECT_EQ(PictureName(screen->slotItem_images[0]), "item_9");
  const Names sounds = OneShots();
  // A closing click would mean that Close was taken as closing the screen; while an effect runs it
  // has to end just the effect.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ui_click"), 0) << "no closing click";
}

// The back key case ignores its argument and goes through the view list, so it also checks that
// the list passes the call on to this screen. The last argument turns the case names into test
// names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, CutShortTest,
    ::testing::Values(CutCase{"CancelButton", [](UI_Inventory& s) { s.ClickCancelEffect(); }},
                      CutCase{"CloseButton", [](UI_Inventory& s) { s.Close(); }},
                      CutCase{"BackButton",
                              [](UI_Inventory&) { UI_View_Managaer::CloseShowingUI(); }}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// The counterpart to the cases above: with no effect running, the same Close hides the screen and
// clicks.
TEST_F(InventoryScreenTest, CloseWithoutAnEffectHidesTheScreen) {
  Hold({"item_coin"});
  Open();
  screen->Close();
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_EQ(OneShots(), Names{"ui_click"});
}

TEST_F(InventoryScreenTest, TakingApartFadesThePictureThenQueuesEveryPart) {
  Hold({"item_coin", "item_box"});
  Open();
  Tap({1});
  screen->ClickDismantleButton();
  EXPECT_EQ(OneShots(), (Names{"dismantle", "ui_click"}));
  EXPECT_TRUE(screen->dismantle_panel->activeSelf());
  EXPECT_EQ(PictureName(screen->dismantelItem_image), "item_8");

  Seconds(0.4);
  // Half of the 0.8 s has passed, so alpha is about 0.5. One frame changes it by about 0.021, and
  // the tolerance of 0.03 allows for one step more or less.
  EXPECT_NEAR(screen->dismantelItem_image->color.a, 0.5, 0.03);
  EXPECT_EQ(InventoryProbe(), "item_coin,item_box");

  Seconds(0.45);
  EXPECT_FALSE(screen->dismantle_panel->activeSelf());
  EXPECT_FALSE(screen->b_showEffect);
  // The box is gone and its parts follow the coin in order, with nothing changed until the fade
  // was over.
  EXPECT_EQ(InventoryProbe(), "item_coin,item_lid,item_base,item_screw");
  EXPECT_EQ(PictureName(screen->slotItem_images[3]), "item_14");
  // All three are still queued although the first is already on show, so a picture stays in the
  // buffer while it is displayed.
  EXPECT_EQ(acquire->itemSprite_buffer.size(), 3u);
  EXPECT_EQ(PictureName(acquire->item_image), "item_12");
}

// The box gives three parts and two slots are empty. The slot the box itself would free is not
// counted, so this is refused although 2 + 1 would be enough.
TEST_F(InventoryScreenTest, TakingApartWithoutRoomForEveryPartOnlyDropsTheSelection) {
  Hold({"item_box"});
  while (inv.GetEmptySlotCount() > 2) inv.AddItem("item_coin", false);
  Open();
  Tap({0});
  screen->ClickDismantleButton();
  EXPECT_FALSE(screen->dismantle_panel->activeSelf());
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(OneShots(), Names{"ui_click"});
  Seconds(1);
  EXPECT_TRUE(inv.ExistItem("item_box"));
  EXPECT_EQ(inv.GetEmptySlotCount(), 2);
}

TEST_F(InventoryScreenTest, HidingTheScreenDuringAnEffectPutsThePicturesBack) {
  Hold({"item_rope", "item_hook"});
  Open();
  Tap({0, 1});
  screen->ClickCombinationButton();
  Frames(20);
  // Hides the object directly instead of calling Close, so the effect is abandoned and not
  // completed: both ingredients are still there to be combined again below.
  screen->gameObject()->SetActive(false);
  EXPECT_FALSE(screen->b_showEffect);
  EXPECT_FLOAT_EQ(Position(screen->combineItem_images[0]).x, -200);

  Open();
  Tap({0, 1});
  screen->ClickCombinationButton();
  // A full second run shows that the abandoned effect left no flag or moved picture behind to
  // disturb the next one.
  Seconds(0.85);
  EXPECT_EQ(InventoryProbe(), "item_grapnel");
  EXPECT_FLOAT_EQ(Position(screen->combineItem_images[0]).x, -200);
}

}  // namespace
}  // namespace zelloran::testing
