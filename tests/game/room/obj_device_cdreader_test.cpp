// The CD reader: each disc's monitor and beep code, the busy time in which touches do
// nothing, and the eject that gives the disc back.
#include <gtest/gtest.h>

#include "game/room/Obj_CDReader.h"
#include "tests/game/room/obj_device_support_test.h"

namespace zelloran::testing {
namespace {

using Sounds = std::vector<std::string>;

// Builds a room 3 with one reader, its light and its monitor, for the tests to touch. The sprites
// and clips belong to the fixture and the reader only points at them, so a test can tell a monitor
// picture by its sprite's name.
class CDReaderTest : public DeviceTest {
 protected:
  CDReaderTest() {
    for (engine::Sprite* s : {&yellow, &blue, &green, &red}) s->name = "monitor";
    yellow.name = "monitor_yellow";
    blue.name = "monitor_blue";
    green.name = "monitor_green";
    red.name = "monitor_red";
  }

  void EnterWithReader() {
    EnterRoom(3, [&](engine::GameObject& bg) {
      reader = AddObject<Obj_CDReader>(bg, "CDReader", ConditionPhase::None, MessageType::None);
      reader->light_obj = bg.AddChild("Light");
      // Off at the start, so that finding it lit after the touch proves the insertion lit it.
      reader->light_obj->SetActive(false);
      monitor = bg.AddChild("Monitor")->AddComponent<engine::SpriteRenderer>();
      reader->monitorObj_spriteRenderer = monitor;
      reader->mornitorView_yellow_sprites = &yellow;
      reader->mornitorView_blue_sprites = &blue;
      reader->mornitorView_green_sprites = &green;
      reader->mornitorView_red_sprites = &red;
      reader->long_beep_audioClip = &longBeep;
      reader->short_beep_audioClip = &shortBeep;
    });
  }

  Obj_CDReader* reader = nullptr;
  engine::SpriteRenderer* monitor = nullptr;
  engine::Sprite yellow, blue, green, red;
  const engine::AudioClip longBeep = Clip("beep_long");
  const engine::AudioClip shortBeep = Clip("beep_short");
};

struct DiscCase {
  const char* disc;
  const char* monitorSprite;
  Sounds code;
  // When the code ends, counted from the inserting touch. The test looks 0.1 s before and 0.1 s
  // after it: for 0.9 the reader must be busy at 0.8 and free at 1.0.
  double seconds;
};

// Lets a failing case be printed by its disc.
std::ostream& operator<<(std::ostream& os, const DiscCase& c) { return os << c.disc; }

class DiscTest : public CDReaderTest, public ::testing::WithParamInterface<DiscCase> {};

TEST_P(DiscTest, PlaysTheDiscsCodeThenGivesTheDiscBack) {
  const DiscCase& c = GetParam();
  EnterWithReader();
  // The coin is there to show that inserting takes the disc alone out of the inventory.
  Hold({"item_coin", c.disc}, c.disc);

  Touch(*reader);
  EXPECT_EQ(Held(), "item_coin");
  EXPECT_TRUE(reader->b_equipCD);
  EXPECT_TRUE(reader->light_obj->activeSelf());
  ASSERT_NE(monitor->sprite, nullptr);
  EXPECT_EQ(monitor->sprite->name, c.monitorSprite);
  EXPECT_TRUE(reader->b_playingSound);

  // Still busy just before the end: a touch neither ejects nor inserts.
  Seconds(c.seconds - 0.1);
  EXPECT_TRUE(reader->b_playingSound);
  // Sent straight to the object instead of through Touch, so that the sounds compared below still
  // run from the inserting touch.
  reader->gameObject()->SendMessage("Find");
  EXPECT_TRUE(reader->b_equipCD);
  EXPECT_EQ(Held(), "item_coin");

  Seconds(0.2);
  EXPECT_FALSE(reader->b_playingSound);
  // Everything heard since the inserting touch: the code and nothing else.
  EXPECT_EQ(OneShots(), c.code);

  // The same touch that did nothing while busy now ejects. The disc goes back behind the coin, and
  // monitor, light and colour all return to their empty state.
  Touch(*reader);
  EXPECT_EQ(Held(), std::string("item_coin,") + c.disc);
  EXPECT_FALSE(reader->b_equipCD);
  EXPECT_EQ(reader->equipCDColor, engine::Color::clear());
  EXPECT_EQ(monitor->sprite, nullptr);
  EXPECT_FALSE(reader->light_obj->activeSelf());
  EXPECT_FALSE(reader->b_playingSound);
}

const std::string L = "beep_long", S = "beep_short";

// The end times fit 0.3 s for each short beep and 1.0 s for each long one: item_cd_02 takes 1.0 +
// 0.3 + 0.3 = 1.6.
INSTANTIATE_TEST_SUITE_P(Discs, DiscTest,
                         ::testing::Values(DiscCase{"item_cd_01", "monitor_yellow", {S, S, S}, 0.9},
                                           DiscCase{"item_cd_02", "monitor_blue", {L, S, S}, 1.6},
                                           DiscCase{"item_cd_03", "monitor_green", {L, L, S}, 2.3},
                                           DiscCase{"item_cd_04", "monitor_red", {S, S}, 0.6}));

TEST_F(CDReaderTest, WithNoDiscInUseATouchDoesNothing) {
  EnterWithReader();
  // The disc is owned but the coin is the item in use, so the reader must go by what is in use and
  // not by what is held.
  Hold({"item_coin", "item_cd_02"}, "item_coin");
  Touch(*reader);
  EXPECT_EQ(Held(), "item_coin,item_cd_02");
  EXPECT_FALSE(reader->b_equipCD);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(shown, "<nothing>");
}

TEST_F(CDReaderTest, HiddenWhilePlayingItStillAnswersWhenShownAgain) {
  EnterWithReader();
  Hold({"item_coin", "item_cd_03"}, "item_cd_03");
  Touch(*reader);
  ASSERT_TRUE(reader->b_playingSound);
  reader->gameObject()->SetActive(false);  // the code's routine stops with it
  reader->gameObject()->SetActive(true);
  // Longer than this disc's whole code of 2.3 s, so the touch that follows cannot fall within the
  // busy time.
  Seconds(3);
  Touch(*reader);  // ejects: the reader did not stay locked in "playing"
  EXPECT_FALSE(reader->b_equipCD);
  EXPECT_EQ(Held(), "item_coin,item_cd_03");
}

TEST_F(CDReaderTest, AFullInventoryLeavesTheDiscInTheReaderUntilThereIsRoom) {
  EnterWithReader();
  Hold({"item_coin", "item_cd_04"}, "item_cd_04");
  Touch(*reader);
  // This disc's code lasts 0.6 s, so the reader is free again and the refusal below can only come
  // from the inventory.
  Seconds(1);
  ASSERT_FALSE(reader->b_playingSound);
  // Filling has to wait until the disc is in the reader, because inserting it empties its slot.
  // The loop stops when no slot is left for it to return to.
  while (Inventory::instance().CheckExistEmptySlot())
    Inventory::instance().AddItem("item_coin", false);

  Touch(*reader);
  EXPECT_TRUE(reader->b_equipCD) << "the disc was not ejected into nowhere";
  EXPECT_FALSE(Inventory::instance().ExistItem("item_cd_04"));
  EXPECT_EQ(shown, "English inventory full");

  // One coin less is enough: the refused eject kept the disc, so the next touch hands it over.
  Inventory::instance().RemoveItem("item_coin");
  Touch(*reader);
  EXPECT_FALSE(reader->b_equipCD);
  EXPECT_TRUE(Inventory::instance().ExistItem("item_cd_04"));
}

}  // namespace
}  // namespace zelloran::testing
