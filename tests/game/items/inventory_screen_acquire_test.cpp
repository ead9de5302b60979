// The item-acquired popup: each stored item's picture pops in on its card with its sound
// and its name in the player's language, stays for 1.5 s from its showing, then gives way
// to the next; the back key ends a picture early once it has popped in, and hiding empties
// the queue.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/UserData.h"
#include "tests/game/items/inventory_screen_support_test.h"

namespace zelloran::testing {
namespace {

class AcquireTest : public InventoryScreenTest {
 protected:
  int OpeningSounds() {
    const std::vector<std::string> s = OneShots();
    return static_cast<int>(std::count(s.begin(), s.end(), "panel_open"));
  }
  // The language is set through a static call, so it would outlast this fixture and change what
  // later tests read.
  void TearDown() override {
    UserData::language(Language::English);
    InventoryScreenTest::TearDown();
  }
  bool PopupShown() const { return acquire->gameObject()->activeSelf(); }
  // The pop-in is a scaling of the card, so its x scale tells whether the animation is still
  // running: below 1 during it, 1 once it is over.
  float CardScale() const { return acquire->effectObj_rectTransform->gameObject()->localScale.x; }
};

TEST_F(AcquireTest, ThreeItemsAtOnceAppearOneAfterAnother) {
  inv.AddItem("item_lid", true);
  inv.AddItem("item_base", true);
  inv.AddItem("item_screw", true);
  ASSERT_TRUE(PopupShown());
  EXPECT_TRUE(acquire->b_showingItemSprite);
  // All three items are stored by now, but only the first has been shown, so there is one sound;
  // the others follow as their pictures come up.
  EXPECT_EQ(OpeningSounds(), 1);
  EXPECT_EQ(UI_View_Managaer::list().back(), acquire);

  const std::vector<std::string> order{"item_12", "item_13", "item_14"};
  // Each round starts at a picture's showing and takes 1.4 + 0.1 = 1.5 s. The last step crosses
  // into the next picture, which the following round checks first; after the third round the queue
  // is empty and the popup is gone.
  for (size_t k = 0; k < order.size(); ++k) {
    EXPECT_EQ(PictureName(acquire->item_image), order[k]);
    Seconds(1.4);
    EXPECT_EQ(PictureName(acquire->item_image), order[k]) << "still on show at 1.4 s";
    Seconds(0.1);
  }
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(OpeningSounds(), 3);
  EXPECT_FALSE(acquire->b_showingItemSprite);
  EXPECT_EQ(acquire->item_image->sprite, nullptr);
  EXPECT_FALSE(UI_View_Managaer::IsShowingUI());
}

TEST_F(AcquireTest, EachPicturePopsInAgain) {
  inv.AddItem("item_lid", true);
  inv.AddItem("item_base", true);
  Seconds(1.5);
  ASSERT_EQ(PictureName(acquire->item_image), "item_13");
  // At 1.5 s the second picture has just replaced the first. Being back in Enable with the card
  // below full size shows that the animation was restarted and not only the sprite swapped.
  EXPECT_EQ(acquire->state(), UI::State::Enable);
  EXPECT_LT(CardScale(), 1.0f);
  Seconds(0.2);
  EXPECT_EQ(acquire->state(), UI::State::Show);
  EXPECT_FLOAT_EQ(CardScale(), 1.0f);
}

TEST_F(AcquireTest, ThePictureAndTheNameSitOnTheCardThatPopsIn) {
  inv.AddItem("item_lid", true);
  ASSERT_NE(acquire->effectObj_rectTransform, nullptr);
  const engine::GameObject* card = acquire->effectObj_rectTransform->gameObject();
  EXPECT_EQ(card, acquire->gameObject()->child(0));
  ASSERT_NE(acquire->item_image, nullptr);
  ASSERT_NE(acquire->itemName_text, nullptr);
  EXPECT_EQ(acquire->item_image->gameObject()->parent(), card);
  EXPECT_EQ(acquire->itemName_text->gameObject()->parent(), card);
  // The card has an image of its own, and the item's picture must be a different one, or showing
  // an item would overwrite the card's background.
  EXPECT_NE(card->GetComponent<engine::Image>(), acquire->item_image);
}

// Each language shows its own name, and the next picture brings its own name with it.
TEST_F(AcquireTest, EachPictureShowsItsItemsNameInThePlayersLanguage) {
  for (Language language : {Language::Korea, Language::English, Language::Japanese,
                            Language::Russian, Language::Chinese_Traditional, Language::Spanish}) {
    SCOPED_TRACE(std::string(LanguageName(language)));
    UserData::language(language);
    // Every language starts from an empty inventory, as the same two items are added again each
    // time round.
    inv.Clear();
    inv.AddItem("item_lid", true);
    inv.AddItem("item_base", true);
    const std::string prefix = std::string(LanguageName(language)) + " ";
    EXPECT_EQ(acquire->itemName_text->text(), prefix + "lid");
    Seconds(1.5);
    EXPECT_EQ(PictureName(acquire->item_image), "item_13");
    EXPECT_EQ(acquire->itemName_text->text(), prefix + "base");
    Seconds(1.6);
    // This must hold before the loop goes on: with the popup still open, the next language's first
    // picture would queue behind the old one. The 1.6 s above outlasts the second picture's 1.5 s.
    ASSERT_FALSE(PopupShown());
    EXPECT_EQ(acquire->itemName_text->text(), "");
  }
}

TEST_F(AcquireTest, AnItemWithoutANameShowsItsPictureAlone) {
  inv.AddItem("item_lid", true);
  inv.AddItem("item_screw", true);
  Seconds(1.5);
  EXPECT_EQ(PictureName(acquire->item_image), "item_14");
  // The text has to be emptied; otherwise the lid's name would stay under the screw's picture.
  EXPECT_EQ(acquire->itemName_text->text(), "");
  EXPECT_EQ(UI_AcquireItem::ItemNameForSprite(nullptr), "");
}

TEST_F(AcquireTest, BackAfterThePopInShowsTheNextPictureAtOnce) {
  inv.AddItem("item_lid", true);
  inv.AddItem("item_base", true);
  // The pop-in is over by 0.2 s, so at 0.3 s the back key is accepted.
  Seconds(0.3);
  UI_View_Managaer::CloseShowingUI();
  EXPECT_EQ(PictureName(acquire->item_image), "item_13");
  // The new picture has its own full 1.5 s.
  Seconds(1.4);
  // The first picture's own time would have run out 1.2 s after the key press. Still being shown
  // at 1.4 s means that the old timer was dropped and did not cut the second picture short.
  EXPECT_TRUE(PopupShown());
  Seconds(0.1);
  EXPECT_FALSE(PopupShown());
}

TEST_F(AcquireTest, BackDuringThePopInIsRefusedAndThePictureStillGoesOnTime) {
  inv.AddItem("item_lid", true);
  inv.AddItem("item_base", true);
  // Two frames are still inside the pop-in, where Close has to leave the popup, its picture and
  // its timer alone.
  Frames(2);
  acquire->Close();
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(PictureName(acquire->item_image), "item_12");
  // Its timer was not lost: the next picture follows at 1.5 s, and the popup goes after it.
  Seconds(1.5);
  EXPECT_EQ(PictureName(acquire->item_image), "item_13");
  Seconds(1.6);
  EXPECT_FALSE(PopupShown());
}

TEST_F(AcquireTest, HidingEmptiesTheQueueAndTheNextItemShowsAgain) {
  inv.AddItem("item_lid", true);
  inv.AddItem("item_base", true);
  Seconds(0.3);
  // The object is switched off directly, without going through Close, so the clean-up must hang on
  // the hiding itself.
  acquire->gameObject()->SetActive(false);
  EXPECT_TRUE(acquire->itemSprite_buffer.empty());
  EXPECT_EQ(acquire->item_image->sprite, nullptr);
  // Longer than the 1.5 s of a picture, so a timer that survived the hiding would have had time to
  // bring the popup back with item_base.
  Seconds(2);
  EXPECT_FALSE(PopupShown());

  inv.AddItem("item_screw", true);
  EXPECT_TRUE(PopupShown());
  // The new item comes first; a queue that still held item_base would show item_13 here.
  EXPECT_EQ(PictureName(acquire->item_image), "item_14");
}

TEST_F(AcquireTest, ItemsAddedWithoutTheEffectShowNothing) {
  Hold({"item_lid"});
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(acquire->itemSprite_buffer.empty());
}

}  // namespace
}  // namespace zelloran::testing
