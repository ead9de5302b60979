// The iron rack, the card slot and the magnified key hole, on their prefab panels: the
// irons' order and the moment the light comes on, the single success report, the card
// that fits and the ones that do not, and the magnifier and wire with the door's timing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/puzzles/Puzzle_Card.h"
#include "game/puzzles/Puzzle_Door.h"
#include "game/puzzles/Puzzle_Iron.h"
#include "game/room/UI_View_Managaer.h"
#include "tests/game/puzzles/logic_panel_support.h"

namespace zelloran::testing {
namespace {

using PuzzleState = Puzzle::PuzzleState;
using Iron = Puzzle_Iron::Iron;

// Starts each test with an open, empty rack. Iron value v belongs on place v - 1: yellow is 1 and
// goes on place 0, red is 5 and goes on place 4.
class IronTest : public LogicPanelTest {
 protected:
  void SetUp() override {
    LogicPanelTest::SetUp();
    OpenRack();
  }

  // A failed ASSERT leaves just this helper, but when it is called from SetUp the fatal failure
  // also keeps the test body from running.
  void OpenRack() {
    rack = Open<Puzzle_Iron>("Puzzle_Iron", "IronHost");
    ASSERT_NE(rack, nullptr);
  }

  // Uses the iron of value v and taps place `index`.
  void Put(Iron iron, int index) {
    // The names are indexed from 0 and the iron values from 1, so `Iron::none` must not be passed.
    // The iron has to be held already, and put in use before the tap, because the rack takes the
    // item in use.
    Use(rack->ironNames[static_cast<size_t>(iron) - 1]);
    rack->ClickIronButton(index);
  }

  // Compares the stored iron, its picture and the colour. The colour matters because an emptied
  // place is hidden by alpha 0, so the sprite alone would not prove that the iron can be seen.
  bool PlaceShows(int index, Iron iron) {
    const engine::Image* image = rack->iron_images[static_cast<size_t>(index)];
    return rack->equipIron[static_cast<size_t>(index)] == iron &&
           image->sprite == rack->iron_sprites[static_cast<size_t>(iron) - 1] &&
           image->color == engine::Color::white();
  }

  void HoldAllIrons() { Hold({rack->ironNames.begin(), rack->ironNames.end()}); }

  Puzzle_Iron* rack = nullptr;
};

TEST_F(IronTest, TheTapThatCompletesTheOrderSolvesItWhateverTheOrderOfPlacing) {
  // Each row is the sequence in which places are filled, not which iron goes where. The third row
  // puts iron 3 on place 2 first, then iron 1 on place 0.
  const std::array<int, 5> orders[] = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 0, 4, 1, 3}};
  for (const std::array<int, 5>& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    // The checks below count from zero, so each order needs an empty rack, a host without
    // successes and no earlier sounds.
    OpenRack();
    HoldAllIrons();
    for (size_t k = 0; k < order.size(); ++k) {
      // Checked before each iron, the last included, so four right irons must not light the rack.
      ASSERT_FALSE(Shown(rack->light_obj));
      ASSERT_EQ(host->successCalls, 0);
      const int index = order[k];
      Put(static_cast<Iron>(index + 1), index);
      EXPECT_TRUE(PlaceShows(index, static_cast<Iron>(index + 1)));
    }
    EXPECT_TRUE(Shown(rack->light_obj));
    EXPECT_EQ(host->successCalls, 1);
    EXPECT_EQ(rack->puzzleState(), PuzzleState::Success);
    EXPECT_EQ(Held(), "");
    // Five placing sounds and nothing else: the light is the rack's only answer.
    EXPECT_EQ(Played(rack->equip_audioClip), 5);
    EXPECT_EQ(OneShots().size(), 5u);
  }
}

TEST_F(IronTest, ASolvedRackTakesNoTapSoItNeverReportsTwice) {
  HoldAllIrons();
  for (int index = 0; index < 5; ++index) Put(static_cast<Iron>(index + 1), index);
  ASSERT_EQ(host->successCalls, 1);

  // Taking the red iron off and putting it back would complete the order again.
  rack->ClickIronButton(4);
  // The tap was refused: the iron is still in place and none came back to the inventory.
  EXPECT_TRUE(PlaceShows(4, Iron::red));
  EXPECT_EQ(Held(), "");
  Seconds(0.5);
  rack->ClickIronButton(4);
  EXPECT_EQ(host->successCalls, 1);
  EXPECT_TRUE(services.shown.empty());

  // Together with the 0.5 s above this makes 1.6 s, just past the 1.5 s after which a solved panel
  // closes.
  Seconds(1.1);
  EXPECT_FALSE(Shown(rack));
  EXPECT_EQ(rack->puzzleState(), PuzzleState::Success);
  EXPECT_EQ(host->successCalls, 1);
}

TEST_F(IronTest, AWrongOrderGivesNoAnswerAndIronsComeBackWithTheAcquireDisplay) {
  HoldAllIrons();
  // Black belongs on place 1 and yellow on place 0. With these two swapped and the other three
  // right, the rack is full but unsolved.
  Put(Iron::black, 0);
  Put(Iron::yellow, 1);
  for (int index = 2; index < 5; ++index) Put(static_cast<Iron>(index + 1), index);
  EXPECT_EQ(host->successCalls, 0);
  EXPECT_EQ(rack->puzzleState(), PuzzleState::Play);
  EXPECT_FALSE(Shown(rack->light_obj));
  EXPECT_EQ(OneShots().size(), 5u) << "no fail sound";

  rack->ClickIronButton(0);
  EXPECT_EQ(rack->equipIron[0], Iron::none);
  EXPECT_EQ(rack->iron_images[0]->color.a, 0);
  EXPECT_EQ(Held(), "item_blackIron");
  EXPECT_EQ(services.shown, std::vector<std::string>{"acquired:items/Room_001/05"});
  rack->ClickIronButton(1);
  EXPECT_EQ(Held(), "item_blackIron,item_yellowIron");

  // A held iron that is not in use is not taken.
  Use("item_blackIron");
  rack->ClickIronButton(0);
  EXPECT_TRUE(PlaceShows(0, Iron::black)) << "the item in use decides, not the order held";
  rack->ClickIronButton(0);
  // Yellow is now right on place 0, but place 1 is still empty, so success has to wait for the
  // black iron. The earlier wrong order does not stand in the way.
  Put(Iron::yellow, 0);
  EXPECT_EQ(host->successCalls, 0);
  Put(Iron::black, 1);
  EXPECT_EQ(host->successCalls, 1);
}

TEST_F(IronTest, AFullInventoryLeavesTheIronOnItsPlace) {
  HoldAllIrons();
  // Placing the iron frees its slot, which the coins then fill, so the tap below has nowhere to
  // return it.
  Put(Iron::green, 0);
  while (Inventory::instance().CheckExistEmptySlot()) Hold({"item_coin"});
  rack->ClickIronButton(0);
  EXPECT_TRUE(PlaceShows(0, Iron::green));
  EXPECT_FALSE(Inventory::instance().ExistItem("item_greenIron"));
  EXPECT_TRUE(services.shown.empty());
}

class CardTest : public LogicPanelTest {
 protected:
  void SetUp() override {
    LogicPanelTest::SetUp();
    // The answer of "CardHost" in the test room is the key card.
    reader = Open<Puzzle_Card>("Puzzle_Card", "CardHost");
    ASSERT_NE(reader, nullptr);
  }
  Puzzle_Card* reader = nullptr;
};

TEST_F(CardTest, OnlyTheAnsweredCardInUseGoesInAndAnyOtherTapIsSilent) {
  // The answer is the name of an item, and it comes from the room's data, not from this test.
  ASSERT_EQ(reader->solution, "item_keycard");
  Hold({"item_magnifier", "item_keycard"});
  // Nothing is in use yet, so holding the right card is not enough. The next tap has the wrong
  // item in use.
  reader->ClickCardInButton();
  Use("item_magnifier");
  reader->ClickCardInButton();
  EXPECT_FALSE(Shown(reader->card_image));
  EXPECT_EQ(Held(), "item_magnifier,item_keycard");
  EXPECT_EQ(reader->puzzleState(), PuzzleState::Play);
  EXPECT_TRUE(OneShots().empty());

  Use("item_keycard");
  reader->ClickCardInButton();
  EXPECT_TRUE(Shown(reader->card_image));
  EXPECT_EQ(Held(), "item_magnifier");
  // The card leaves the inventory and also stops being the item in use.
  EXPECT_EQ(InUse(), "");
  EXPECT_EQ(host->successCalls, 1);
  EXPECT_TRUE(host->panelShownAtSuccess);
  EXPECT_EQ(Played(reader->success_audioClip), 1);
  EXPECT_EQ(OneShots().size(), 1u);
}

class KeyHoleTest : public LogicPanelTest {
 protected:
  void SetUp() override {
    LogicPanelTest::SetUp();
    door = Open<Puzzle_Door>("Puzzle_Door", "DoorHost");
    ASSERT_NE(door, nullptr);
  }
  // One image carries each stage of the key hole, so the tests follow the effect by comparing
  // sprite pointers.
  const engine::Sprite* View() const { return door->magnifier_image->sprite; }
  Puzzle_Door* door = nullptr;
};

TEST_F(KeyHoleTest, TheWireBeforeTheMagnifierDoesNothing) {
  Hold({"item_wire", "item_magnifier"});
  Use("item_wire");
  door->ClickKeyHole();
  EXPECT_FALSE(Shown(door->magnifier_image));
  EXPECT_EQ(door->puzzleState(), PuzzleState::Play);
  EXPECT_EQ(Held(), "item_wire,item_magnifier");
  EXPECT_TRUE(OneShots().empty());
  // Longer than the whole door effect, which ends within 1.55 s, so an effect started by mistake
  // would have reported success by now.
  Seconds(2);
  EXPECT_EQ(host->successCalls, 0);
}

TEST_F(KeyHoleTest, TheMagnifierThenTheWireRunTheDoorEffectAndSolveItAtItsEnd) {
  Hold({"item_magnifier", "item_wire"});
  Use("item_magnifier");
  door->ClickKeyHole();
  ASSERT_TRUE(Shown(door->magnifier_image));
  const engine::Sprite* plain = View();
  // The magnifier is used up when it is set, unlike the wire, which is still held at the end.
  EXPECT_EQ(Held(), "item_wire");
  EXPECT_EQ(Played(door->useMagnifier_audioClip), 1);
  door->ClickKeyHole();
  EXPECT_EQ(door->puzzleState(), PuzzleState::Play) << "nothing in use any more";
  EXPECT_EQ(View(), plain);

  Use("item_wire");
  door->ClickKeyHole();
  EXPECT_EQ(door->puzzleState(), PuzzleState::Effect);
  EXPECT_EQ(View(), door->magnifier_wire_ready_sprite);
  // A second tap and both ways of closing come while the effect runs. None may end it or lead to a
  // second success.
  door->ClickKeyHole();
  UI_View_Managaer::CloseShowingUI();
  door->gameObject()->SendMessage("Close");
  EXPECT_TRUE(Shown(door)) << "neither the back key nor the close button ends the effect";

  // The waits add up from the wire's tap: still ready at 0.7 s, the key picture at 0.8 s and still
  // at 1.4 s, then the last picture and success by 1.55 s. Changing one wait shifts all the later
  // checks.
  Seconds(0.7);
  EXPECT_EQ(View(), door->magnifier_wire_ready_sprite);
  Seconds(0.1);
  EXPECT_EQ(View(), door->magnifier_wire_key_sprite);
  Seconds(0.6);
  EXPECT_EQ(View(), door->magnifier_wire_key_sprite);
  EXPECT_EQ(host->successCalls, 0);
  Seconds(0.15);
  EXPECT_EQ(View(), door->magnifier_noneKey_sprite);
  EXPECT_EQ(host->successCalls, 1);
  EXPECT_EQ(door->puzzleState(), PuzzleState::Success);
  EXPECT_EQ(Played(door->success_audioClip), 1);
  EXPECT_EQ(Held(), "item_wire") << "the wire is kept";

  UI_View_Managaer::CloseShowingUI();
  door->gameObject()->SendMessage("Close");
  door->ClickKeyHole();
  EXPECT_TRUE(Shown(door));
  EXPECT_EQ(host->successCalls, 1);
  // Counted from the check above, which may come a little after success itself. The panel must
  // still show after 1.4 s and be gone after 1.55 s, around its closing time of 1.5 s.
  Seconds(1.4);
  EXPECT_TRUE(Shown(door));
  Seconds(0.15);
  EXPECT_FALSE(Shown(door));
}

TEST_F(KeyHoleTest, TheMagnifierStaysSetAcrossClosingAndOpening) {
  Hold({"item_magnifier"});
  Use("item_magnifier");
  door->ClickKeyHole();
  door->gameObject()->SendMessage("Close");
  ASSERT_FALSE(Shown(door));
  // Shows the same panel again without loading the room anew. The magnifier has to stay in place,
  // as it has left the inventory and the player could not set it a second time. The wheel locks
  // differ: they go back to their first faces on opening.
  door->Show();
  EXPECT_TRUE(Shown(door->magnifier_image));
  EXPECT_EQ(Held(), "");
}

}  // namespace
}  // namespace zelloran::testing
