// The water-pouring puzzle on the real panels of rooms 6 and 13: the cup arithmetic, cups put
// in place from the inventory, the tap, the drain and pouring with their one-second effects,
// the room goals (in room 13 the measured cups leave for the inventory), and what is refused
// while an effect runs or once the puzzle is solved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/ItemProbes.h"
#include "game/puzzles/PuzzleProbe.h"
#include "game/room/UI_View_Managaer.h"
#include "tests/game/puzzles/water_puzzle_test_support.h"

namespace zelloran::testing {
namespace {

using PuzzleState = Puzzle::PuzzleState;

// ---------------------------------------------------------------- the cup record

struct CupCase {
  // Matched as text in the test below, so a misspelt name would run no operation and leave the cup
  // as it was built.
  const char* op;
  int water;
  int capacity;
  int amount;  // the argument of Fill(water) and ThrowAway(water)
  int waterAfter;
};

// One step of Water is 100 ml, so W(3) equals Water::_300ml. The tables in these tests count in
// these steps, while cup sizes given as `ml` are divided by 100 first.
Water W(int steps) { return static_cast<Water>(steps); }

// Both operations that take an amount clamp instead of overflowing: 4 of 5 filled by 3 stops at 5
// rather than 7, and 2 of 5 emptied by 3 stops at 0 rather than going below zero. The versions
// without an argument go straight to the brim or to empty, so their `amount` of 0 is unused.
TEST(CupTest, FillAndThrowAwayStayBetweenEmptyAndTheBrim) {
  const CupCase cases[] = {
      {"Fill", 0, 3, 0, 3},         {"Fill", 2, 10, 0, 10},       {"Fill(w)", 1, 5, 3, 4},
      {"Fill(w)", 4, 5, 3, 5},      {"Fill(w)", 0, 7, 7, 7},      {"ThrowAway", 4, 5, 0, 0},
      {"ThrowAway(w)", 4, 5, 3, 1}, {"ThrowAway(w)", 2, 5, 3, 0}, {"ThrowAway(w)", 5, 5, 5, 0},
  };
  for (const CupCase& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " on " + std::to_string(c.water) + "/" +
                 std::to_string(c.capacity) + " by " + std::to_string(c.amount));
    // The initialiser order is existence, water, capacity. A new cup per case keeps one case from
    // feeding the next.
    Cup cup{true, W(c.water), W(c.capacity)};
    // Held as a std::string so that the comparisons below go by content, not by pointer.
    const std::string op = c.op;
    if (op == "Fill") cup.Fill();
    if (op == "Fill(w)") cup.Fill(W(c.amount));
    if (op == "ThrowAway") cup.ThrowAway();
    if (op == "ThrowAway(w)") cup.ThrowAway(W(c.amount));
    EXPECT_EQ(cup.water, W(c.waterAfter));
    // Neither operation may touch the size or the existence flag; an empty cup is still in place.
    EXPECT_EQ(cup.capacity, W(c.capacity));
    EXPECT_TRUE(cup.b_isExist);
  }
}

// The room left is capacity minus water, for example 5 - 2 = 3, and a cup is full when that is 0.
// By the same sum a record with no water and no capacity counts as full.
TEST(CupTest, RoomLeftAndFullnessFollowTheAmount) {
  struct Case {
    int water, capacity, room;
    bool full;
  };
  const Case cases[] = {{0, 3, 3, false},
                        {2, 5, 3, false},
                        {7, 7, 0, true},
                        {9, 10, 1, false},
                        // A place without a cup takes nothing more: pouring into it does nothing.
                        {0, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.water) + "/" + std::to_string(c.capacity));
    // The existence flag is true even in the 0/0 row, so the fullness expected there comes from
    // the two amounts and not from the flag.
    const Cup cup{true, W(c.water), W(c.capacity)};
    EXPECT_EQ(cup.GetFillableWaterToFull(), W(c.room));
    EXPECT_EQ(cup.IsFull(), c.full);
  }
}

// ---------------------------------------------------------------- the panel

const std::string kTap = "Body/Tap";
const std::string kDrain = "Body/Drain";
const std::string kClose = "Body/Close";
// Builds the path below the panel of a cup's place, which also carries its button: Place(300) is
// "Body/Cups/Cup_300ml". The argument is in millilitres, not in steps.
std::string Place(int ml) { return "Body/Cups/Cup_" + std::to_string(ml) + "ml"; }

class WaterPanelTest : public WaterPuzzleTest {
 protected:
  void Open() {
    panel->Show();
    Seconds(0.2);  // past the pop-in, so that closing is possible
  }

  // Uses the cup's item on its place.
  void PutInPlace(int ml) {
    // CupItemOf takes the size in steps, hence the division. The item has to be the one in use
    // before the place is tapped, because a tap on an empty place without it puts nothing there.
    const std::string item(Puzzle_Water::CupItemOf(static_cast<Water>(ml / 100)));
    Hold({item}, item.c_str());
    Press(Place(ml));
  }

  // Opens the room's panel with all its cups in place and forgets the sounds so far.
  void OpenWithCups(int room) {
    // Must come before Open(), since EnterRoom loads the scene and sets `panel`. Calling it again
    // within a test gives a newly built panel, which is how the looped tests reset the cups.
    EnterRoom(room);
    Open();
    for (int ml : room == 6 ? std::vector<int>{300, 500} : std::vector<int>{300, 700, 1000})
      PutInPlace(ml);
    // Opening and placing may already have played sounds; dropping them lets a test compare
    // OneShots() with just what its own taps cause.
    ForgetSounds();
  }

  // Two taps, then the effect's second.
  void Act(const std::string& first, const std::string& second) {
    // The first tap selects a cup and the second names what to do with it, so no other cup may be
    // selected on entry. When this returns the effect is over and the panel takes input again.
    Press(first);
    Press(second);
    Seconds(Puzzle_Water::kEffectDuration);
  }

  // Amounts in steps of 100 ml, in the order of the places: {0, 5} in room 6 is an empty 300 ml
  // cup and a full 500 ml one.
  std::vector<int> Amounts() const {
    std::vector<int> out;
    for (const Cup& cup : panel->cups) out.push_back(static_cast<int>(cup.water));
    return out;
  }

  // The names of the effect pictures on show, "," separated.
  std::string ShownEffects() const {
    // Looks at each picture's own active flag, so a picture left switched on would still be listed
    // after its parent view is hidden. An empty result therefore shows that the pictures
    // themselves were switched off.
    std::string out;
    for (const auto* objs :
         {&panel->effect_fill_objs, &panel->effect_throwAway_objs, &panel->effect_waterMove_objs})
      for (const engine::GameObject* obj : *objs)
        if (obj->activeSelf()) out += (out.empty() ? "" : ",") + obj->name();
    return out;
  }

  // The places whose selection mark shows, as their cup sizes.
  std::vector<int> Marked() const {
    // The marks and the cups share one index, and the capacity in steps is turned back into
    // millilitres. The cups exist only after the first Show(), so a mark must not be on before
    // that.
    std::vector<int> out;
    for (size_t p = 0; p < panel->selected_cup_img_objs.size(); ++p)
      if (panel->selected_cup_img_objs[p]->activeSelf())
        out.push_back(static_cast<int>(panel->cups[p].capacity) * 100);
    return out;
  }

  std::string Picture(size_t position) const {
    const engine::Sprite* sprite = panel->cup_images[position]->sprite;
    return sprite ? sprite->name : "none";
  }

  // Checks both views, because exactly one of them should be on: this and BaseViewShown() are both
  // false if the two views are ever shown or hidden together.
  bool EffectViewShown() const {
    return panel->effect_panel->activeSelf() && !panel->base_panel->activeSelf();
  }
  bool BaseViewShown() const {
    return panel->base_panel->activeSelf() && !panel->effect_panel->activeSelf();
  }
  // Unlike the activeSelf checks above, this also takes the parents into account.
  bool PanelShown() const { return panel->gameObject()->activeInHierarchy(); }
};

struct PanelCase {
  int room;
  // In millilitres and in the order of the places, so the index of a size is its position in the
  // panel's lists.
  std::vector<int> sizes;
};

// Checks the wiring of the two panels without opening them. The code that picks a picture relies
// on it: the water amount in steps is the index into the cup's sprite list, so the order of the
// sprites matters as much as their number.
TEST_F(WaterPanelTest, EachPanelHoldsAPicturePerAmountForEachPlaceAndEveryEffect) {
  const PanelCase cases[] = {{6, {300, 500}}, {13, {300, 700, 1000}}};
  for (const PanelCase& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room));
    EnterRoom(c.room);
    // These stop the test on a mismatch, because the loop below indexes both lists by the number
    // of sizes.
    ASSERT_EQ(panel->cup_images.size(), c.sizes.size());
    ASSERT_EQ(panel->selected_cup_img_objs.size(), c.sizes.size());
    // One sprite list per position. Room 6 has two places, so its third list is not looked at.
    const std::vector<const engine::Sprite*>* lists[] = {
        &panel->first_cup_sprites, &panel->second_cup_sprites, &panel->third_cup_sprites};
    for (size_t p = 0; p < c.sizes.size(); ++p) {
      const int ml = c.sizes[p];
      // The place a size names is where its picture, its mark and its button are.
      ASSERT_EQ(Puzzle_Water::PositionOf(static_cast<Water>(ml / 100)), static_cast<int>(p));
      EXPECT_EQ(panel->cup_images[p]->gameObject()->parent(), At(Place(ml)));
      EXPECT_EQ(panel->selected_cup_img_objs[p]->parent(), At(Place(ml)));
      const std::vector<const engine::Sprite*>& sprites = *lists[p];
      // One picture per step plus the empty one: a 300 ml cup needs 4, for amounts 0 to 3, and a
      // 1000 ml cup needs 11.
      ASSERT_EQ(sprites.size(), static_cast<size_t>(ml / 100 + 1));
      for (size_t w = 0; w < sprites.size(); ++w)
        EXPECT_EQ(sprites[w]->name,
                  "puzzles/water/cup" + std::to_string(ml) + "_" + std::to_string(w));
    }
    EXPECT_EQ(panel->gameObject()->child(0), panel->base_panel);
    EXPECT_EQ(panel->effect_fill_objs.size(), 3u);
    EXPECT_EQ(panel->effect_throwAway_objs.size(), 3u);
    EXPECT_EQ(panel->effect_waterMove_objs.size(), 6u);
    for (const auto* objs :
         {&panel->effect_fill_objs, &panel->effect_throwAway_objs, &panel->effect_waterMove_objs})
      for (const engine::GameObject* obj : *objs) {
        EXPECT_EQ(obj->parent(), panel->effect_panel) << obj->name();
        EXPECT_FALSE(obj->activeSelf()) << obj->name();
      }
    EXPECT_FALSE(panel->effect_panel->activeSelf());
    EXPECT_EQ(panel->fillWater_audioClip->name, "sfx_water_fill");
    EXPECT_EQ(panel->moveWater_audioClip->name, "sfx_water_pour");
    EXPECT_EQ(panel->throwAwayWater_audioClip->name, "sfx_water_drain");
  }
}

// The cup records are created by the first Show() and kept by later ones. If each showing made
// them anew, closing the panel would lose both the placed cups and their water.
TEST_F(WaterPanelTest, CupsAreMadeEmptyAtFirstShowingAndLastAcrossReopening) {
  EnterRoom(13);
  EXPECT_TRUE(panel->cups.empty());
  panel->Show();
  ASSERT_EQ(panel->cups.size(), 3u);
  const Water sizes[] = {Water::_300ml, Water::_700ml, Water::_1000ml};
  for (size_t p = 0; p < 3; ++p) {
    // Before its item is used a cup already has its size but is marked as not in place, and its
    // picture is hidden.
    EXPECT_EQ(panel->cups[p], (Cup{false, Water::None, sizes[p]}));
    EXPECT_FALSE(panel->cup_images[p]->gameObject()->activeSelf());
  }
  Seconds(0.2);
  PutInPlace(300);
  // Gives the first cup an amount other than 0, so that a reset on reopening would be noticed.
  Act(Place(300), kTap);
  ASSERT_EQ(Amounts(), (std::vector<int>{3, 0, 0}));
  panel->Close();
  ASSERT_FALSE(PanelShown());

  panel->Show();
  EXPECT_EQ(panel->cups[0], (Cup{true, Water::_300ml, Water::_300ml}));
  EXPECT_TRUE(panel->cup_images[0]->gameObject()->activeSelf());
  EXPECT_EQ(Picture(0), "puzzles/water/cup300_3");
  EXPECT_FALSE(panel->cups[1].b_isExist);
}

// The same button does two jobs. While the cup is missing, a tap with its item in use places it,
// spends the item and selects nothing; once it is in place, a tap selects it.
TEST_F(WaterPanelTest, UsingACupItemOnItsPlacePutsThatCupInPlace) {
  EnterRoom(6);
  Open();
  // A second item is held to show that just the used one leaves the inventory.
  Hold({"item_hammer", "item_5Cup_01"}, "item_5Cup_01");
  Press(Place(500));
  EXPECT_TRUE(panel->cups[1].b_isExist);
  EXPECT_TRUE(panel->cup_images[1]->gameObject()->activeSelf());
  EXPECT_EQ(Picture(1), "puzzles/water/cup500_0");
  EXPECT_EQ(InventoryProbe(), "item_hammer");
  EXPECT_EQ(UsingItemProbe(), "");
  EXPECT_TRUE(Marked().empty());
  // Now in place, a tap selects it.
  Press(Place(500));
  EXPECT_EQ(Marked(), (std::vector<int>{500}));
  EXPECT_EQ(panel->selectedCup.capacity, Water::_500ml);
}

struct Action {
  std::string first;
  std::string second;
  const char* effect;
  const char* sound;
  // Expected in the order {300 ml, 500 ml}, as soon as the second tap is made.
  std::vector<int> amounts;
};

// A pour moves the smaller of what the source holds and what the target can take. Pouring 5 into
// the empty 300 ml cup moves 3 and leaves {3, 2}; the last pour, from 5 into a cup already holding
// 2, moves 1 and leaves {3, 4}. That puts 400 ml in the 500 ml cup and solves the room.
TEST_F(WaterPanelTest, Room6MeasuresFourHundredAndIsSolvedOneSecondAfterTheLastPour) {
  OpenWithCups(6);
  const Action solution[] = {
      {Place(500), kTap, "Fill_Small", "sfx_water_fill", {0, 5}},
      {Place(500), Place(300), "Pour_Small", "sfx_water_pour", {3, 2}},
      {Place(300), kDrain, "Drain_Small", "sfx_water_drain", {0, 2}},
      {Place(500), Place(300), "Pour_Small", "sfx_water_pour", {2, 0}},
      {Place(500), kTap, "Fill_Small", "sfx_water_fill", {2, 5}},
      {Place(500), Place(300), "Pour_Small", "sfx_water_pour", {3, 4}},
  };
  double lastPour = 0;
  for (const Action& a : solution) {
    SCOPED_TRACE(a.first + " then " + a.second);
    ForgetSounds();
    Press(a.first);
    ASSERT_EQ(Marked().size(), 1u);
    // Read before the second tap, which starts the effect, so that the delay until success can be
    // measured from it.
    lastPour = engine->time();
    Press(a.second);
    EXPECT_EQ(panel->puzzleState(), PuzzleState::Effect);
    EXPECT_TRUE(EffectViewShown());
    EXPECT_EQ(ShownEffects(), a.effect);
    EXPECT_EQ(OneShots(), std::vector<std::string>{a.sound});
    // The amounts change at once with the tap, not when the effect ends. The goal is nevertheless
    // acted on only after the effect, as the state checks below show.
    EXPECT_EQ(Amounts(), a.amounts);
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(panel->selectedCup.capacity, Water::None);

    // Stops one frame short of the end, and the single frame after it crosses it. At 60 frames a
    // second that is 59 frames and then the 60th, which pins the length of the effect to the
    // frame.
    Seconds(Puzzle_Water::kEffectDuration - engine->fixedDeltaTime());
    EXPECT_TRUE(EffectViewShown());
    Frames(1);
    EXPECT_TRUE(BaseViewShown());
    EXPECT_EQ(ShownEffects(), "");
    EXPECT_EQ(Picture(0), "puzzles/water/cup300_" + std::to_string(a.amounts[0]));
    EXPECT_EQ(Picture(1), "puzzles/water/cup500_" + std::to_string(a.amounts[1]));
    // Recognises the last action by address, which works because `a` is a reference into the
    // array; with a copy no action would ever match.
    if (&a != &solution[std::size(solution) - 1]) {
      EXPECT_EQ(panel->puzzleState(), PuzzleState::Play);
      EXPECT_EQ(host->successCalls, 0);
    }
  }
  ASSERT_EQ(panel->puzzleState(), PuzzleState::Success);
  EXPECT_EQ(host->successCalls, 1);
  EXPECT_TRUE(host->panelShownAtSuccess);
  // The tolerance is a little over one frame at 60 frames a second (about 0.017 s).
  EXPECT_NEAR(host->successTime - lastPour, Puzzle_Water::kEffectDuration, 0.02);
  EXPECT_EQ(OneShots().back(), "success");
  EXPECT_EQ(PuzzleProbe(), "Puzzle_Water Success");

  // Solved: no input, no closing, until the panel hides itself.
  ForgetSounds();
  Press(Place(500));
  Press(kTap);
  // Closing is tried by two routes, the hub's call here and the panel's own button next. Both must
  // be refused while the solved panel is still showing.
  UI_View_Managaer::CloseShowingUI();
  Press(kClose);
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Amounts(), (std::vector<int>{3, 4}));
  EXPECT_TRUE(OneShots().empty());
  // Together with the next wait this brackets the moment of hiding: still shown 1.4 s after
  // success, gone by 1.55 s.
  Seconds(1.4);
  EXPECT_TRUE(PanelShown());
  Seconds(0.15);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(PuzzleProbe(), "none");
  // Hiding the panel must not report success a second time.
  EXPECT_EQ(host->successCalls, 1);
}

struct Room13Action {
  int from;
  int to;  // 0: the tap
  const char* effect;
  // In the order 300, 700, 1000 ml. The place of a cup that has left counts as 0.
  std::vector<int> amounts;  // once the effect is over
  const char* leaving;       // the measured cup that leaves after the effect
};

// A 700 or 1000 ml cup leaves when it holds 5 after an effect. From {1, 7, 2}, pouring 700 into
// 300 moves 2 and gives {3, 5, 2}; the 700 ml cup leaves, so the table says {3, 0, 2}. Then 300
// into 1000 gives 2 + 3 = 5, that cup leaves too and the puzzle is solved with the 300 ml cup
// still in place.
TEST_F(WaterPanelTest, Room13CupsLeaveOneByOneAtFiveHundredAndTheSecondToLeaveSolvesIt) {
  OpenWithCups(13);
  const Room13Action solution[] = {
      {1000, 0, "Fill_1000", {0, 0, 10}, nullptr},
      {1000, 700, "Pour_1000_700", {0, 7, 3}, nullptr},
      {700, 300, "Pour_700_300", {3, 4, 3}, nullptr},
      {300, 1000, "Pour_300_1000", {0, 4, 6}, nullptr},
      {700, 300, "Pour_700_300", {3, 1, 6}, nullptr},
      {300, 1000, "Pour_300_1000", {0, 1, 9}, nullptr},
      {700, 300, "Pour_700_300", {1, 0, 9}, nullptr},
      {1000, 700, "Pour_1000_700", {1, 7, 2}, nullptr},
      {700, 300, "Pour_700_300", {3, 0, 2}, "item_7Cup_06"},
      {300, 1000, "Pour_300_1000", {0, 0, 0}, "item_10Cup_06"},
  };
  // Item names in the order the cups left. Its size also serves as a counter: how many have gone,
  // and below, which place was vacated last.
  std::vector<std::string> leftSoFar;
  for (const Room13Action& a : solution) {
    SCOPED_TRACE(std::to_string(a.from) + " to " + (a.to ? std::to_string(a.to) : "tap"));
    Press(Place(a.from));
    Press(a.to ? Place(a.to) : kTap);
    EXPECT_EQ(ShownEffects(), a.effect);
    // Chosen before the name is added, so an empty list means the 700 ml cup is the next to go and
    // otherwise the 1000 ml one.
    const int leavingSize = leftSoFar.empty() ? 700 : 1000;
    // A measured cup is taken off only once its effect is over.
    if (a.leaving) {
      EXPECT_TRUE(At(Place(leavingSize))->activeSelf());
    }
    Seconds(Puzzle_Water::kEffectDuration);
    EXPECT_EQ(Amounts(), a.amounts);
    if (a.leaving) {
      leftSoFar.push_back(a.leaving);
      EXPECT_FALSE(At(Place(leavingSize))->activeSelf());
      // The size has just grown, so it is 1 for the 700 ml cup and 2 for the 1000 ml cup, which
      // are exactly their positions. The record is reset to a default Cup rather than removed, so
      // the positions of the others do not shift.
      EXPECT_EQ(panel->cups[leftSoFar.size()], Cup{});
      EXPECT_EQ(acquired.pictures.back(), ItemDataBase::instance()->GetItemSprite(a.leaving)->name);
    }
    std::string held;
    // The three cup items were spent when they were put in place, so the inventory should hold
    // just the measured cups, in the order they left.
    for (const std::string& name : leftSoFar) held += (held.empty() ? "" : ",") + name;
    EXPECT_EQ(InventoryProbe(), held);
    EXPECT_EQ(acquired.pictures.size(), leftSoFar.size());
    if (leftSoFar.size() < 2) {
      EXPECT_EQ(panel->puzzleState(), PuzzleState::Play);
      EXPECT_EQ(host->successCalls, 0);
    }
    // True for one action, the one in which the first cup leaves.
    if (leftSoFar.size() == 1 && a.leaving) {
      // The place of a cup that has left takes no taps: the 300 ml cup stays selected.
      Press(Place(300));
      Press(Place(700));
      EXPECT_EQ(Marked(), (std::vector<int>{300}));
      EXPECT_EQ(panel->puzzleState(), PuzzleState::Play);
      // Drops the selection again. The next action begins by tapping the 300 ml cup, which would
      // deselect it if it were still selected.
      Press(Place(300));
      EXPECT_TRUE(Marked().empty());
    }
  }
  EXPECT_EQ(panel->puzzleState(), PuzzleState::Success);
  EXPECT_EQ(host->successCalls, 1);
  EXPECT_TRUE(host->panelShownAtSuccess);
  EXPECT_TRUE(At(Place(300))->activeSelf());
}

struct NoActionCase {
  const char* name;
  bool filled;  // the selected 300 ml cup is full (else empty)
  std::string target;
};

// With nothing to fill or to drain, no effect starts and the panel stays in Play, yet the
// selection is lost. A refused pour behaves differently and keeps it.
TEST_F(WaterPanelTest, TapOnAFullCupAndDrainOnAnEmptyCupOnlyDropTheSelection) {
  const NoActionCase cases[] = {{"tap, full cup", true, kTap}, {"drain, empty cup", false, kDrain}};
  for (const NoActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithCups(6);
    if (c.filled) Act(Place(300), kTap);
    const std::vector<int> before = Amounts();
    // Filling the cup in the first case has already played a sound, which must not count against
    // the tap under test.
    ForgetSounds();
    Press(Place(300));
    ASSERT_EQ(Marked(), (std::vector<int>{300}));
    Press(c.target);
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(panel->selectedCup.capacity, Water::None);
    EXPECT_EQ(panel->puzzleState(), PuzzleState::Play);
    EXPECT_TRUE(BaseViewShown());
    EXPECT_EQ(ShownEffects(), "");
    EXPECT_TRUE(OneShots().empty());
    EXPECT_EQ(Amounts(), before);
  }
}

TEST_F(WaterPanelTest, TapAndDrainDoNothingWithoutASelectedCup) {
  OpenWithCups(6);
  for (const std::string& target : {kTap, kDrain}) {
    Press(target);
    EXPECT_EQ(panel->puzzleState(), PuzzleState::Play);
    EXPECT_EQ(Amounts(), (std::vector<int>{0, 0}));
  }
  // Checked once after the loop, so it covers both the tap and the drain.
  EXPECT_TRUE(OneShots().empty());
}

struct KeptSelectionCase {
  const char* name;
  // Sizes filled at the tap beforehand: {300} gives {3, 0} and {300, 500} gives {3, 5}.
  std::vector<int> filledFirst;
  int source;
  int target;
};

// The middle case meets both reasons for refusal at once. The selected source must stay selected
// rather than the tapped cup taking its place, so the player can choose another target.
TEST_F(WaterPanelTest, PouringFromAnEmptyCupOrIntoAFullOneDoesNothingAndKeepsTheSelection) {
  const KeptSelectionCase cases[] = {
      {"from an empty cup", {}, 300, 500},
      {"from an empty cup into a full one", {300}, 500, 300},
      {"into a full cup", {300, 500}, 500, 300},
  };
  for (const KeptSelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithCups(6);
    for (int ml : c.filledFirst) Act(Place(ml), kTap);
    const std::vector<int> before = Amounts();
    ForgetSounds();
    Press(Place(c.source));
    Press(Place(c.target));
    // Names the source explicitly, since a selection that had moved to the target would also be a
    // single mark.
    EXPECT_EQ(Marked(), std::vector<int>{c.source});
    EXPECT_EQ(panel->puzzleState(), PuzzleState::Play);
    EXPECT_EQ(ShownEffects(), "");
    EXPECT_TRUE(OneShots().empty());
    EXPECT_EQ(Amounts(), before);
    // Tapping the selected cup drops it.
    Press(Place(c.source));
    EXPECT_TRUE(Marked().empty());
  }
}

struct NotInPlaceCase {
  const char* name;
  int room;
  int placed;  // in place and selected
  int tapped;  // not in place
  std::vector<std::string> held;
  const char* use;
};

// The tap must neither place the cup nor spend an item, even if the right one is held: it has to
// be the item in use. The last case uses a cup item of another size, which does not fit the place
// either.
TEST_F(WaterPanelTest, TappingAPlaceWithoutItsCupWhileNotUsingItsItemOnlyClearsTheSelection) {
  const NotInPlaceCase cases[] = {
      {"another item in use", 6, 300, 500, {"item_hammer", "item_5Cup_01"}, "item_hammer"},
      {"nothing in use", 6, 300, 500, {"item_5Cup_01"}, nullptr},
      {"another cup in use", 13, 300, 1000, {"item_7Cup_01", "item_10Cup_01"}, "item_7Cup_01"},
  };
  for (const NotInPlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoom(c.room);
    Open();
    PutInPlace(c.placed);
    // Comes after PutInPlace, which sets up its own item as the one in use.
    Hold(c.held, c.use);
    const std::string heldBefore = InventoryProbe();
    Press(Place(c.placed));
    ASSERT_EQ(Marked(), std::vector<int>{c.placed});

    Press(Place(c.tapped));
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(panel->selectedCup.capacity, Water::None);
    const size_t position =
        static_cast<size_t>(Puzzle_Water::PositionOf(static_cast<Water>(c.tapped / 100)));
    EXPECT_FALSE(panel->cups[position].b_isExist);
    EXPECT_FALSE(panel->cup_images[position]->gameObject()->activeSelf());
    EXPECT_EQ(InventoryProbe(), heldBefore);
    EXPECT_EQ(UsingItemProbe(), c.use ? c.use : "");
    // EnterRoom does not empty the inventory, so without this the items of one case would still be
    // held in the next.
    Inventory::instance().Clear();
  }
}

// Everything is tried halfway through the effect. The water is already in the cup by then, so a
// tap let through would show up in the amounts, the marks or the sounds.
TEST_F(WaterPanelTest, DuringTheOneSecondEffectInputBackAndCloseAreRefused) {
  OpenWithCups(6);
  Press(Place(500));
  Press(kTap);
  ASSERT_EQ(panel->puzzleState(), PuzzleState::Effect);
  Seconds(0.5);
  for (const std::string& path : {Place(300), Place(500), kTap, kDrain, Place(300), kClose})
    Press(path);
  UI_View_Managaer::CloseShowingUI();
  // Calls the method directly as well, so the refusal has to be in Close() itself and not just in
  // the button or the hub.
  panel->Close();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(panel->puzzleState(), PuzzleState::Effect);
  EXPECT_EQ(PuzzleProbe(), "Puzzle_Water Effect");
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Amounts(), (std::vector<int>{0, 5}));
  EXPECT_EQ(OneShots(), std::vector<std::string>{"sfx_water_fill"});

  // Runs out the other half. The same call that was refused above then closes the panel, and its
  // state returns to None.
  Seconds(0.5);
  ASSERT_EQ(panel->puzzleState(), PuzzleState::Play);
  UI_View_Managaer::CloseShowingUI();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(panel->puzzleState(), PuzzleState::None);
}

struct EffectCase {
  Effect effect;
  int from;
  // 0 for filling and draining, which have no target cup.
  int to;
  const char* object;
  const char* sound;
};

// Calls ShowEffect directly instead of tapping, so sizes can be combined freely: 500 ml is covered
// although room 13 has no such cup. The 300 and 500 ml cups share the small pictures, and so does
// pouring 300 into 700, but 300 into 1000 and 700 into 300 have their own.
TEST_F(WaterPanelTest, EachActionShowsThePictureOfItsCupSizes) {
  const EffectCase cases[] = {
      {Effect::Fill, 300, 0, "Fill_Small", "sfx_water_fill"},
      {Effect::Fill, 500, 0, "Fill_Small", "sfx_water_fill"},
      {Effect::Fill, 700, 0, "Fill_700", "sfx_water_fill"},
      {Effect::Fill, 1000, 0, "Fill_1000", "sfx_water_fill"},
      {Effect::ThrowAway, 300, 0, "Drain_Small", "sfx_water_drain"},
      {Effect::ThrowAway, 500, 0, "Drain_Small", "sfx_water_drain"},
      {Effect::ThrowAway, 700, 0, "Drain_700", "sfx_water_drain"},
      {Effect::ThrowAway, 1000, 0, "Drain_1000", "sfx_water_drain"},
      {Effect::MoveWater, 300, 500, "Pour_Small", "sfx_water_pour"},
      {Effect::MoveWater, 300, 700, "Pour_Small", "sfx_water_pour"},
      {Effect::MoveWater, 500, 300, "Pour_Small", "sfx_water_pour"},
      {Effect::MoveWater, 300, 1000, "Pour_300_1000", "sfx_water_pour"},
      {Effect::MoveWater, 700, 300, "Pour_700_300", "sfx_water_pour"},
      {Effect::MoveWater, 700, 1000, "Pour_700_1000", "sfx_water_pour"},
      {Effect::MoveWater, 1000, 300, "Pour_1000_300", "sfx_water_pour"},
      {Effect::MoveWater, 1000, 700, "Pour_1000_700", "sfx_water_pour"},
  };
  EnterRoom(13);
  Open();
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    ForgetSounds();
    // ShowEffect is given just the target, so it reads the size of the source from the selected
    // cup.
    panel->selectedCup.capacity = static_cast<Water>(c.from / 100);
    panel->ShowEffect(c.effect, static_cast<Water>(c.to / 100));
    EXPECT_EQ(ShownEffects(), c.object);
    EXPECT_EQ(OneShots(), std::vector<std::string>{c.sound});
    EXPECT_TRUE(EffectViewShown());
    // The effect has to run out before the next case, or two pictures could be on at once. No cup
    // is ever filled here, so no goal is met and the panel returns to Play.
    Seconds(Puzzle_Water::kEffectDuration);
    EXPECT_EQ(ShownEffects(), "");
    EXPECT_TRUE(BaseViewShown());
    EXPECT_EQ(panel->puzzleState(), PuzzleState::Play);
  }
}

}  // namespace
}  // namespace zelloran::testing
