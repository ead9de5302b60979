// The observe view: an item's picture, a picture note, a text note in the player's
// language with the fixed size for Japanese and Chinese, and the same button closing it.
#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "tests/game/items/inventory_screen_support_test.h"

namespace zelloran::testing {
namespace {

// Drives the observe view through the screen's own click handlers, with a coin, a photo and a
// letter held in slots 0, 1 and 2. Observe selects a slot and then presses the observe button, so
// a test picks the kind of item by slot number and reads back which objects of the view are
// active. The language has to be set before observing, because text and sizing are checked for the
// view opened after the change. It is state outside the fixture, so TearDown sets English again
// for the tests that follow.
class ObserveTest : public InventoryScreenTest {
 protected:
  void SetUp() override {
    InventoryScreenTest::SetUp();
    Hold({"item_coin", "item_photo", "item_letter"});
    Open();
  }
  void TearDown() override {
    UserData::language(Language::English);
    InventoryScreenTest::TearDown();
  }

  void Observe(int slot) {
    Tap({slot});
    screen->ClickObserveButton();
  }

  bool Shown(const engine::GameObject* o) const { return o->activeSelf(); }
};

TEST_F(ObserveTest, AnItemShowsItsPictureAndOnlyObserveStaysOn) {
  Observe(0);
  EXPECT_TRUE(Shown(screen->observe_panel));
  EXPECT_TRUE(Shown(screen->observeItem_image->gameObject()));
  EXPECT_EQ(PictureName(screen->observeItem_image), "item_1");
  EXPECT_FALSE(Shown(screen->observeNoteText_obj));
  // The digits stand for use, take apart, observe and combine, so only the button that closes the
  // view still responds.
  EXPECT_EQ(Buttons(), "0010");
  EXPECT_EQ(OneShots(), std::vector<std::string>{"view"});

  screen->ClickObserveButton();
  EXPECT_FALSE(Shown(screen->observe_panel));
  EXPECT_FALSE(Shown(screen->observeItem_image->gameObject()));
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(Buttons(), "0000");
}

TEST_F(ObserveTest, APictureNoteShowsItsOwnPicture) {
  Observe(1);
  EXPECT_TRUE(Shown(screen->observeNoteImage_objs[1]));
  EXPECT_FALSE(Shown(screen->observeNoteImage_objs[0]));
  EXPECT_FALSE(Shown(screen->observeItem_image->gameObject()));
  screen->ClickObserveButton();
  EXPECT_FALSE(Shown(screen->observeNoteImage_objs[1]));
}

struct NoteSizeCase {
  Language language;
  bool bestFitBefore;
  bool bestFitAfter;
  int fontSizeAfter;
};

class NoteSizeTest : public ObserveTest, public ::testing::WithParamInterface<NoteSizeCase> {};

TEST_P(NoteSizeTest, TextNotesUseTheLanguagesSizing) {
  const NoteSizeCase& c = GetParam();
  UserData::language(c.language);
  // 50 differs from the fixed size of 36, so the result tells whether the size was replaced or
  // left alone.
  noteText->fontSize(50);
  noteText->bestFit(c.bestFitBefore);
  Observe(2);
  EXPECT_TRUE(Shown(screen->observeNoteText_obj));
  EXPECT_FALSE(Shown(screen->observeItem_image->gameObject()));
  const std::string name(LanguageName(c.language));
  EXPECT_EQ(noteText->text(), name + " letter\nsecond line");
  EXPECT_EQ(noteText->bestFit(), c.bestFitAfter);
  EXPECT_EQ(noteText->fontSize(), c.fontSizeAfter);
}

// The fixed size comes with best fit being switched off: Japanese goes from 50 to 36 when best fit
// was on, but keeps 50 when it was already off. The other languages end with best fit on and the
// size untouched.
INSTANTIATE_TEST_SUITE_P(
    Languages, NoteSizeTest,
    ::testing::Values(NoteSizeCase{Language::Japanese, true, false, 36},
                      NoteSizeCase{Language::Chinese_Simplified, true, false, 36},
                      NoteSizeCase{Language::Chinese_Traditional, true, false, 36},
                      NoteSizeCase{Language::Japanese, false, false, 50},
                      NoteSizeCase{Language::English, false, true, 50},
                      NoteSizeCase{Language::Korea, true, true, 50},
                      NoteSizeCase{Language::Russian, false, true, 50}));

TEST_F(ObserveTest, SwitchingBackFromJapaneseTurnsBestFitOn) {
  noteText->bestFit(true);
  UserData::language(Language::Japanese);
  Observe(2);
  EXPECT_FALSE(noteText->bestFit());
  EXPECT_EQ(noteText->fontSize(), 36);
  screen->ClickObserveButton();
  EXPECT_FALSE(Shown(screen->observeNoteText_obj));

  UserData::language(Language::English);
  // Closing the view emptied the selection, so this tap on slot 2 selects the letter again instead
  // of unselecting it.
  Observe(2);
  EXPECT_TRUE(noteText->bestFit());
  EXPECT_EQ(noteText->text(), "English letter\nsecond line");
}

TEST_F(ObserveTest, HidingTheScreenClosesTheObserveView) {
  Observe(2);
  screen->Close();
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  // The view is checked after reopening because a child keeps its own active flag while its parent
  // is hidden, so a view left open would show up again here.
  Open();
  EXPECT_FALSE(Shown(screen->observe_panel));
  EXPECT_FALSE(Shown(screen->observeNoteText_obj));
}

}  // namespace
}  // namespace zelloran::testing
