// The observe view: an item's picture, a picture note, a text note in the player's
// language with the fixed size for Japanese and Chinese on a sheet sized to its lines, and
// the same button closing it.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "game/core/UserData.h"
#include "game/items/ItemDataBase.h"
#include "tests/game/items/inventory_screen_support_test.h"

namespace zelloran::testing {
namespace {

// The three held items cover the three kinds of view, and slots follow the order of holding: 0 is
// the coin with a plain picture, 1 the photo with a picture note, 2 the letter with a text note.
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

  // The observe button is a toggle, so this opens the view only when it is closed; tests that
  // observe twice click the button in between.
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
  // One digit per button, and only the observe button is left on, since it is also what closes the
  // view.
  EXPECT_EQ(Buttons(), "0010");
  EXPECT_EQ(OneShots(), std::vector<std::string>{"view"});

  screen->ClickObserveButton();
  EXPECT_FALSE(Shown(screen->observe_panel));
  EXPECT_FALSE(Shown(screen->observeItem_image->gameObject()));
  // Closing the view drops the selection too, and with nothing selected every button goes off.
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(Buttons(), "0000");
}

TEST_F(ObserveTest, APictureNoteShowsItsOwnPicture) {
  Observe(1);
  // The photo's note is the object at index 1 of the list. Its neighbour and the plain item
  // picture have to stay hidden, so that only one thing is on show.
  EXPECT_TRUE(Shown(screen->observeNoteImage_objs[1]));
  EXPECT_FALSE(Shown(screen->observeNoteImage_objs[0]));
  EXPECT_FALSE(Shown(screen->observeItem_image->gameObject()));
  screen->ClickObserveButton();
  EXPECT_FALSE(Shown(screen->observeNoteImage_objs[1]));
}

// Japanese and both Chinese forms need a fixed size, and the other languages best fit. The state
// before matters as well as the language, so each case gives best fit before and after along with
// the resulting font size.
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
  // 50 differs from the fixed 36, so the final size shows whether the screen touched it.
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

// With best fit on, Japanese turns it off and sets 36. In the fourth row it is off already, and
// the size stays at 50: the fixed size is set only when best fit is switched off. The other
// languages end with best fit on and their font size unchanged.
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
  // Closes the view first; without this the second Observe would close it instead of showing the
  // English text.
  screen->ClickObserveButton();
  EXPECT_FALSE(Shown(screen->observeNoteText_obj));

  UserData::language(Language::English);
  Observe(2);
  EXPECT_TRUE(noteText->bestFit());
  EXPECT_EQ(noteText->text(), "English letter\nsecond line");
}

// The note's sheet follows its lines: a short note gets the smallest sheet, a longer one
// a taller sheet that holds every line at the full size, and one too long for the tallest
// sheet keeps that height and is set smaller instead, so that no line leaves its box.
struct NoteLengthCase {
  Language language;
  int lines;
  bool b_atMaxHeight;
};

class NoteSheetTest : public ObserveTest, public ::testing::WithParamInterface<NoteLengthCase> {
 protected:
  static constexpr float kMaxHeight = 600;  // the fixture's holder
  static constexpr float kMinHeight = 120;

  float HolderHeight() const {
    return screen->observeNoteText_obj->GetComponent<engine::RectTransform>()->sizeDelta.y;
  }
  // Height of the text's lines at the size it is drawn at, and of one such line.
  float BlockHeight(size_t lines) {
    // Uses the size the text ended up with after any best-fit shrinking, so the height is that of
    // the lines as drawn and not as requested.
    const engine::TextStyle style{static_cast<float>(noteText->resolvedFontSize()),
                                  noteText->face(), true, noteText->lineSpacing()};
    return engine::BlockHeight(lines, style, engine::RenderSystem::fonts());
  }
};

TEST_P(NoteSheetTest, TheSheetGrowsWithTheLinesUpToItsTallest) {
  const NoteLengthCase& c = GetParam();
  UserData::language(c.language);
  // Best fit may choose between 20 and 44 here. The Japanese case switches it off when the note is
  // shown and goes by the fixed font size instead.
  noteText->bestFit(true);
  noteText->minSize(20);
  noteText->maxSize(44);
  // A copy of the catalogue's item, so the long text set below stays with this test's inventory.
  Item note = ItemDataBase::instance()->GetItem("item_letter");
  std::string text = "a line of the note";
  // Counting starts at 1 because the first line is already there; a case of 1 adds no line break.
  for (int k = 1; k < c.lines; ++k) text += "\na line of the note";
  // Fills the three languages the cases use, so whichever is current shows the same number of
  // lines.
  note.noteData.data_english = note.noteData.data_japanese = note.noteData.data_russian = text;
  inv.Clear();
  inv.AddItem(note, false);
  Open();
  Observe(0);
  Frames(1);

  const float height = HolderHeight();
  EXPECT_GE(height, kMinHeight);
  EXPECT_LE(height, kMaxHeight);
  const std::vector<engine::TextLine>& lines = noteText->lines();
  // As many laid-out lines as written ones means that none was wrapped, so the heights below
  // depend on the case's line count alone.
  ASSERT_EQ(lines.size(), static_cast<size_t>(c.lines));
  const float box = noteText->GetComponent<engine::RectTransform>()->rect().height;
  EXPECT_LE(BlockHeight(lines.size()), box + 0.5f) << "the lines run out of their box";
  // The size the text should have when nothing forces it smaller: 44 under best fit, the fixed
  // font size for Japanese.
  const int preferred = noteText->bestFit() ? noteText->maxSize() : noteText->fontSize();
  if (c.b_atMaxHeight) {
    EXPECT_FLOAT_EQ(height, kMaxHeight);
    // At the tallest sheet the text has to give way instead, so it must be below its preferred
    // size.
    EXPECT_LT(noteText->resolvedFontSize(), preferred);
  } else {
    EXPECT_EQ(noteText->resolvedFontSize(), preferred) << "shrunk while the sheet could grow";
    // Snug: no more than a line's worth of paper to spare, unless at the smallest sheet.
    if (height > kMinHeight) {
      // Spare room of a full line or more would mean that the sheet was sized for more lines than
      // it holds. The smallest sheet is exempt, as a one-line note may leave it mostly empty.
      EXPECT_LT(box - BlockHeight(lines.size()), BlockHeight(1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, NoteSheetTest,
                         ::testing::Values(NoteLengthCase{Language::English, 1, false},
                                           NoteLengthCase{Language::English, 6, false},
                                           NoteLengthCase{Language::English, 12, true},
                                           NoteLengthCase{Language::Russian, 8, false},
                                           NoteLengthCase{Language::Japanese, 6, false}));

TEST_F(ObserveTest, ALongerNoteGetsATallerSheet) {
  Item note = ItemDataBase::instance()->GetItem("item_letter");
  inv.Clear();
  std::vector<float> heights;
  // Two, five and seven lines. The strict comparisons below also need the five-line sheet to be
  // above the smallest and below the tallest height, or two of the results would be equal.
  for (const char* text : {"one\ntwo", "one\ntwo\nthree\nfour\nfive", "1\n2\n3\n4\n5\n6\n7"}) {
    note.noteData.data_english = text;
    inv.Clear();
    inv.AddItem(note, false);
    Open();
    Observe(0);
    heights.push_back(
        screen->observeNoteText_obj->GetComponent<engine::RectTransform>()->sizeDelta.y);
    // The view has to be closed before the next round, whose Observe would otherwise only toggle
    // it off.
    screen->ClickObserveButton();
  }
  EXPECT_LT(heights[0], heights[1]);
  EXPECT_LT(heights[1], heights[2]);
}

TEST_F(ObserveTest, HidingTheScreenClosesTheObserveView) {
  Observe(2);
  // The screen is closed with the note still open and the observe button not pressed, so hiding
  // the screen must itself reset the view; otherwise the old note would be there on reopening.
  screen->Close();
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  Open();
  EXPECT_FALSE(Shown(screen->observe_panel));
  EXPECT_FALSE(Shown(screen->observeNoteText_obj));
}

}  // namespace
}  // namespace zelloran::testing
