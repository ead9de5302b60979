// The base touch protocol: when an object speaks, which sound it plays, taking items with
// a full inventory, covered items, the room-6 passage in two touches, the speaking
// passages of room 5, popup pictures by language, and the scene-file fields.
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"
#include "game/room/Obj_ExistHidedItem.h"
#include "game/room/Obj_Item.h"
#include "game/room/Obj_None.h"
#include "game/room/Obj_Passage.h"
#include "game/room/Obj_Popup.h"
#include "game/room/RoomObjectComponents.h"
#include "tests/game/room/obj_support_test.h"

namespace zelloran::testing {
namespace {

using Sounds = std::vector<std::string>;
// Stands for a touch that showed no message at all. It must differ from the empty string, which is
// what a shown but empty bar gives, as in the case of the object called Unlisted.
constexpr char kNothing[] = "<nothing>";
constexpr char kSpeakerText[] = "English Speaker text";

// A covering object whose condition always holds, to drive the covered-item operations.
class Cover : public Obj_ExistHidedItem {
 public:
  // Only the condition is replaced here; hiding, showing and counting the covered items remain the
  // base class's own code.
  ENGINE_COMPONENT(Cover)
  bool CheckCondition_find() override { return true; }
};

TEST_F(ObjTest, APlainObjectSpeaksAndGivesTheTouchSoundOnEveryTouch) {
  Obj_None* obj = nullptr;
  EnterRoom(3, [&](engine::GameObject& bg) { obj = AddObject<Obj_None>(bg, "Speaker"); });
  for (int i = 0; i < 3; ++i) {
    Touch(*obj);
    EXPECT_EQ(shown, kSpeakerText);
    // Exactly one entry on each of the three touches: the list holds what the latest touch played,
    // not a running total.
    EXPECT_EQ(sounds, Sounds{"touch"});
  }
}

// Each step: a message type to change to first (or none), then a touch and what it shows.
struct MessageStep {
  // Left empty, the step touches the object with the type it already has.
  std::optional<MessageType> change;
  const char* shows;
};
struct MessageCase {
  const char* label;
  const char* object;
  MessageType start;
  bool canRepeat;
  std::vector<MessageStep> steps;
};

class ObjMessageTest : public ObjTest, public ::testing::WithParamInterface<MessageCase> {};

// All steps of a case run on one object in order, so what an earlier touch used up still counts in
// the later ones. That is what the one-time cases rely on.
TEST_P(ObjMessageTest, ShowsByTypeAndByItsOneTimeFlags) {
  const MessageCase& c = GetParam();
  Obj_None* obj = nullptr;
  EnterRoom(3, [&](engine::GameObject& bg) {
    obj = AddObject<Obj_None>(bg, c.object, ConditionPhase::None, c.start);
    obj->GetComponent<Obj_Message>()->b_canRepeat = c.canRepeat;
  });
  int n = 0;
  for (const MessageStep& step : c.steps) {
    // Goes through the method instead of writing the field, because changing to OnlyOne also gives
    // the object a new chance to speak. Changing to Special does not.
    if (step.change) obj->ChangeMessageType(*step.change);
    Touch(*obj);
    EXPECT_EQ(shown, step.shows) << c.label << ", touch " << ++n;
    // The touch sound does not depend on the message: it comes even when nothing is shown.
    EXPECT_EQ(sounds, Sounds{"touch"});
  }
}

// Empty braces in a step mean no change of type. In the only-one case the third step turns the
// type back to Special and still gets nothing, though the object may repeat: the single showing
// outlasts the type. In the last case the first, silent touch spends the chance, Special stays
// quiet, OnlyOne speaks once and the touch after it is quiet again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjMessageTest,
    ::testing::Values(
        MessageCase{"default picks an empty-spot text",
                    "Speaker",
                    MessageType::Default,
                    true,
                    {{{}, kEmptySpotText}, {{}, kEmptySpotText}}},
        MessageCase{"none says nothing", "Speaker", MessageType::None, true, {{{}, kNothing}}},
        MessageCase{"no text of its own shows an empty bar",
                    "Unlisted",
                    MessageType::Special,
                    true,
                    {{{}, ""}}},
        MessageCase{"cannot repeat: once",
                    "Speaker",
                    MessageType::Special,
                    false,
                    {{{}, kSpeakerText}, {{}, kNothing}}},
        MessageCase{"only-one shows once although it may repeat",
                    "Speaker",
                    MessageType::Special,
                    true,
                    {{MessageType::OnlyOne, kSpeakerText},
                     {{}, kNothing},
                     {MessageType::Special, kNothing}}},
        MessageCase{"a silent touch uses up the one chance; only-one brings it back",
                    "Speaker",
                    MessageType::None,
                    false,
                    {{{}, kNothing},
                     {MessageType::Special, kNothing},
                     {MessageType::OnlyOne, kSpeakerText},
                     {{}, kNothing}}}));

// The item is taken whole or not at all. The loop tries it with no free slot and then with one,
// and each round ends by removing one filler. Two slots are therefore free at the last touch, and
// both are used, leaving 0.
TEST_F(ObjTest, AnItemStaysUntilEveryOneOfItsDropsFitsAndThePlayerIsToldWhy) {
  // "Item_other" drops two items: neither a full inventory nor one free slot takes it.
  Obj_Item* item = nullptr;
  EnterRoom(3, [&](engine::GameObject& bg) { item = AddObject<Obj_Item>(bg, "Item_other"); });
  Hold(std::vector<std::string>(Inventory::MAX_SLOT_COUNT, "item_filler"));
  for (int freeSlots = 0; freeSlots < 2; ++freeSlots) {
    Touch(*item);
    EXPECT_EQ(shown, "English inventory full") << freeSlots << " free";
    // A refused touch gives the message without any sound.
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(item->IsExist());
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_FALSE(Inventory::instance().ExistItem("item_gem")) << "nothing half-given";
    // Still equal to the loop's count, so the refused touch neither filled a slot nor emptied one.
    EXPECT_EQ(Inventory::instance().GetEmptySlotCount(), freeSlots);
    Inventory::instance().RemoveItem("item_filler");
  }
  Touch(*item);
  EXPECT_EQ(shown, "English Item_other text");
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_TRUE(Inventory::instance().ExistItem("item_gem"));
  EXPECT_TRUE(Inventory::instance().ExistItem("item_shell"));
  EXPECT_EQ(Inventory::instance().GetEmptySlotCount(), 0);
}

TEST_F(ObjTest, RoomEightsRulerFreesItsOwnSlotButIsNotUsedUpForDropsThatWouldNotFit) {
  // The key drops two items here. With the ruler in use and every slot filled, the ruler's
  // slot alone is not enough: the ruler stays held and in use. One more free slot is.
  Obj_Item* key = nullptr;
  EnterRoom(8, [&](engine::GameObject& bg) {
    key = AddObject<Obj_Item>(bg, "Item_key", ConditionPhase::One);
  });
  // Fillers in all slots but one, and the ruler in the last, make the inventory exactly full.
  std::vector<std::string> full(Inventory::MAX_SLOT_COUNT - 1, "item_filler");
  full.push_back("item_ruler");
  Hold(full, "item_ruler");
  Touch(*key);
  EXPECT_TRUE(key->IsExist());
  EXPECT_TRUE(Inventory::instance().IsUsingItem("item_ruler"));
  // The phase must not move on at a refusal, or the later touch would no longer ask for the ruler.
  EXPECT_EQ(key->m_conditionPhase, ConditionPhase::One);
  EXPECT_EQ(shown, "English inventory full");

  // Now the sum works out: one slot from the filler and one from the ruler make two, for two
  // drops. The ruler is given up only in this touch, together with the taking.
  Inventory::instance().RemoveItem("item_filler");
  Touch(*key);
  EXPECT_FALSE(key->IsExist());
  EXPECT_FALSE(Inventory::instance().ExistItem("item_ruler"));
  EXPECT_TRUE(Inventory::instance().ExistItem("item_gem"));
  EXPECT_TRUE(Inventory::instance().ExistItem("item_shell"));
}

TEST_F(ObjTest, AHiddenOrTakenItemIgnoresTouches) {
  Obj_Item* item = nullptr;
  EnterRoom(3, [&](engine::GameObject& bg) { item = AddObject<Obj_Item>(bg, "Item_other"); });
  // Only the flag is set and the object itself remains active, so it is the flag that stops the
  // touch.
  item->b_isHided = true;
  Touch(*item);
  EXPECT_EQ(Held(), "");
  item->b_isHided = false;
  Touch(*item);
  EXPECT_EQ(Held(), "item_gem,item_shell");
  // Taking the item switched its object off. It is switched on again so that the touch reaches it,
  // which shows that the item remembers being taken and does not rely on being inactive.
  item->gameObject()->SetActive(true);
  Touch(*item);
  EXPECT_EQ(Held(), "item_gem,item_shell") << "an item is given once";
  EXPECT_EQ(shown, kNothing);
}

TEST_F(ObjTest, CoveredItemsShowOnlyWhileNotTaken) {
  Cover* cover = nullptr;
  Obj_Item* first = nullptr;
  Obj_Item* second = nullptr;
  EnterRoom(3, [&](engine::GameObject& bg) {
    first = AddObject<Obj_Item>(bg, "Item_knife");
    second = AddObject<Obj_Item>(bg, "Item_other");
    cover = AddObject<Cover>(bg, "Drawer");
  });
  // Asked before the list is filled in, hence the order of these lines.
  EXPECT_FALSE(cover->ExistHidedItem()) << "an empty list covers nothing";
  cover->hided_Obj_Items = {first, second};
  cover->ShowHidedItem(false);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // Hiding sets the item's own flag as well as switching its object off; the two checks look at
  // one side each.
  EXPECT_TRUE(second->isHided());
  EXPECT_FALSE(cover->IsShowingHidedItem());
  cover->ShowHidedItem(true);
  EXPECT_TRUE(cover->IsShowingHidedItem());
  // One item is taken while uncovered. The hide and show that follow must then bring back the
  // second alone, since showing the taken one would offer it twice.
  Touch(*first);
  cover->ShowHidedItem(false);
  cover->ShowHidedItem(true);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "a taken item stays gone";
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_TRUE(cover->ExistHidedItem());
  Touch(*second);
  EXPECT_FALSE(cover->ExistHidedItem());
  // The cover was last told to show, yet it reports nothing showing: the answer depends on items
  // that are still there, not on the last call.
  EXPECT_FALSE(cover->IsShowingHidedItem());
}

TEST_F(ObjTest, RoomSixsLockedPassageOpensOnOneTouchAndMovesOnTheNext) {
  Obj_Passage* passage = nullptr;
  engine::GameObject* guard = nullptr;
  EnterRoom(6, [&](engine::GameObject& bg) {
    passage = AddObject<Obj_Passage>(bg, "Passage", ConditionPhase::One);
    guard = passage->gameObject()->AddChild("Guard");
    guard->SetActive(false);
    passage->gameObject()->AddChild("Move")->SetActive(false);
  });
  // Touched twice while the guard is inactive, to show that a locked touch changes nothing and the
  // second sounds like the first.
  for (int i = 0; i < 2; ++i) {
    Touch(*passage);
    EXPECT_EQ(sounds, Sounds{"clip_three"});
  }
  // The active guard is what lets the passage open. The opening touch plays its own clip and
  // leaves the camera alone; the move waits for the next touch, which plays a third clip.
  guard->SetActive(true);
  Touch(*passage);
  EXPECT_EQ(sounds, Sounds{"clip_two"});
  EXPECT_TRUE(camera->moves.empty());
  Touch(*passage);
  EXPECT_EQ(camera->moves, Sounds{"NextPoint"});
  EXPECT_EQ(sounds, Sounds{"clip_one"});
  EXPECT_EQ(shown, kNothing) << "the opened passage is silent";
}

TEST_F(ObjTest, RoomFivesPassagesSpeakWhenTheyFirstAppearThenFallSilent) {
  Obj_Passage* shownAtStart = nullptr;
  Obj_Passage* later = nullptr;
  EnterRoom(5, [&](engine::GameObject& bg) {
    shownAtStart = AddObject<Obj_Passage>(bg, "Passage");
    later = AddObject<Obj_Passage>(bg, "Speaker");
    // Switched off while the room is being built, so its first appearance comes later, under the
    // test's control.
    later->gameObject()->SetActive(false);
  });
  // Read from the bar itself, because the passage spoke on its own as the room was entered and no
  // touch has happened yet.
  EXPECT_EQ(barText->text(), "English Passage text");
  // The silence is kept in the message type, which turns to None once the passage has spoken.
  EXPECT_EQ(shownAtStart->obj_message->messageType, MessageType::None);
  later->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(barText->text(), kSpeakerText);
  // A second appearance must not bring the speech back. The touch then only moves the camera.
  later->gameObject()->SetActive(false);
  later->gameObject()->SetActive(true);
  Touch(*later);
  EXPECT_EQ(shown, kNothing);
  EXPECT_EQ(camera->moves, Sounds{"NextPoint"});
}

// The name is the one that has a text in the room 5 test, so the quiet bar comes from the room and
// not from a lack of words.
TEST_F(ObjTest, PassagesOfOtherRoomsStayQuietWhenShown) {
  EnterRoom(4, [&](engine::GameObject& bg) { AddObject<Obj_Passage>(bg, "Passage"); });
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(ObjTest, PopupPicturesFollowTheLanguageAndTheChangedLook) {
  auto sprite = [](const char* name) {
    engine::Sprite s;
    s.name = name;
    return s;
  };
  // Each name is short for the field it goes into below, with a leading p for the pictures of the
  // panel. No sprite is made for the object's changed English look, and that gap is tested further
  // down.
  const engine::Sprite dk = sprite("dk"), de = sprite("de"), ck = sprite("ck"), pdk = sprite("pdk"),
                       pde = sprite("pde"), pck = sprite("pck"), pce = sprite("pce");
  Obj_Popup* popup = nullptr;
  engine::GameObject* panel = nullptr;
  EnterRoom(2, [&](engine::GameObject& bg) {
    panel = bg.AddChild("Panel");
    AddBox(panel, "Picture", {100, 100})->AddComponent<engine::Image>();
    panel->SetActive(false);
    popup = AddObject<Obj_Popup>(bg, "Hope_text");
    popup->popup_panel = panel;
    popup->default_kor_sprite = &dk;
    popup->default_eng_sprite = &de;
    popup->change_kor_sprite = &ck;
    popup->popup_default_kor_Sprite = &pdk;
    popup->popup_default_eng_Sprite = &pde;
    popup->popup_change_kor_Sprite = &pck;
    popup->popup_change_eng_Sprite = &pce;
  });
  auto* renderer = popup->GetComponent<engine::SpriteRenderer>();
  // The test sets only the panel, so the popup has found the image by itself, although the panel
  // is inactive.
  ASSERT_NE(popup->popup_image, nullptr);
  // Gives the object's picture, a slash and the panel's picture, so one comparison covers both.
  auto pictures = [&] { return renderer->sprite->name + "/" + popup->popup_image->sprite->name; };
  EXPECT_EQ(pictures(), "de/pde");
  // The notification carries no language, so the new one has to be stored before it is sent.
  UserData::language(Language::Korea);
  GameController::instance()->NotifyChangeLanguage();
  EXPECT_EQ(pictures(), "dk/pdk");
  // Starts at 1 to pass over Korea, the one language with pictures of its own here. The rest share
  // the English ones.
  for (int l = 1; l < kLanguageCount; ++l) {
    UserData::language(static_cast<Language>(l));
    GameController::instance()->NotifyChangeLanguage();
    EXPECT_EQ(pictures(), "de/pde") << "language " << l;
  }
  // The loop ended on a language that uses the English pictures, so the change is first seen
  // there: the panel has a changed picture and the object has none.
  popup->gameObject()->SendMessage("ChangeSprite");
  EXPECT_EQ(pictures(), "de/pce") << "no changed English object sprite: the old one stays";
  UserData::language(Language::Korea);
  GameController::instance()->NotifyChangeLanguage();
  // Both Korean changed sprites exist, so both appear. The changed look therefore survives a
  // switch of language and is picked anew for each.
  EXPECT_EQ(pictures(), "ck/pck");
}

TEST_F(ObjTest, SceneFilesNameTheFieldsAndEnumsExactly) {
  // The scene below names a picture and a sound, so files for both are put into the test's content
  // folder before it loads.
  std::filesystem::create_directories(content / "sprites");
  std::ofstream(content / "sprites" / "obj_pic.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>";
  std::filesystem::create_directories(content / "sounds");
  std::filesystem::copy_file(std::filesystem::path(ZELLORAN_TEST_CONTENT) / ".." / ".." / "engine" /
                                 "content" / "sounds" / "scene_beep.wav",
                             content / "sounds" / "obj_beep.wav");
  engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
  // Has to come before the scene text is read, since the loader finds the component types by name
  // in this registry.
  RegisterRoomObjectComponents(registry);
  std::unique_ptr<engine::Scene> scene = engine::LoadSceneText("Room_003", "fields.xml", R"(
<Scene>
  <Object name="Panel"><Object name="Picture"/></Object>
  <Object name="Item_key">
    <Obj_Message messageType="OnlyOne" b_canRepeat="false"/>
    <Obj_Sound effect_audioClips="obj_beep,,obj_beep"/>
    <Obj_Item m_conditionPhase="Three" b_isHided="true"/>
  </Object>
  <Object name="Arrow"><Obj_Passage m_conditionPhase="None" moveDirection="Previous"/></Object>
  <Object name="Rip">
    <Obj_Popup m_conditionPhase="Four" popup_panel="Panel" default_kor_sprite="obj_pic"
               popup_change_eng_Sprite="obj_pic"/>
  </Object>
</Scene>)");
  ASSERT_NE(scene, nullptr);
  engine::GameObject* key = scene->Find("Item_key");
  EXPECT_EQ(key->GetComponent<Obj_Message>()->messageType, MessageType::OnlyOne);
  EXPECT_FALSE(key->GetComponent<Obj_Message>()->b_canRepeat);
  const auto& clips = key->GetComponent<Obj_Sound>()->effect_audioClips;
  ASSERT_EQ(clips.size(), 3u);
  // The empty entry between the two commas keeps its place as a null clip. Were it dropped, the
  // clips after it would move to other indices.
  EXPECT_EQ(clips[1], nullptr);
  EXPECT_EQ(clips[2]->name, "obj_beep");
  EXPECT_EQ(key->GetComponent<Obj_Item>()->m_conditionPhase, ConditionPhase::Three);
  EXPECT_TRUE(key->GetComponent<Obj_Item>()->b_isHided);
  // Passages that leave this field alone move to NextPoint in the tests above, so Previous shows
  // that the attribute was read.
  EXPECT_EQ(scene->Find("Arrow")->GetComponent<Obj_Passage>()->moveDirection,
            MoveDirection::Previous);
  auto* rip = scene->Find("Rip")->GetComponent<Obj_Popup>();
  EXPECT_EQ(rip->m_conditionPhase, ConditionPhase::Four);
  // The attribute holds an object's name, and loading turns it into a pointer to that object in
  // the same scene.
  EXPECT_EQ(rip->popup_panel, scene->Find("Panel"));
  EXPECT_EQ(rip->default_kor_sprite->name, "obj_pic");
  EXPECT_EQ(rip->popup_change_eng_Sprite->name, "obj_pic");
  // An attribute left out of the scene file leaves its pointer null.
  EXPECT_EQ(rip->default_eng_sprite, nullptr);

  // Enum names must match in case as well: One and Special exist, while one and special make the
  // load throw instead of falling back to a default.
  EXPECT_ANY_THROW(engine::LoadSceneText(
      "Room_003", "bad.xml",
      R"(<Scene><Object name="A"><Obj_None m_conditionPhase="one"/></Object></Scene>)"));
  EXPECT_ANY_THROW(engine::LoadSceneText(
      "Room_003", "bad.xml",
      R"(<Scene><Object name="A"><Obj_Message messageType="special"/></Object></Scene>)"));
}

}  // namespace
}  // namespace zelloran::testing
