// Touch sequences of the stateful room objects: covered items shown and hidden with the
// open look, one-time objects falling silent, the multi-step rules of the rooms, the scene
// objects that other rules reach by path, the diary bookcase, and the scene-file fields.
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "game/room/Obj_ActiveChild.h"
#include "game/room/Obj_Bookcase_Cabinet.h"
#include "game/room/Obj_EnableThisSprite.h"
#include "game/room/Obj_Item.h"
#include "game/room/RoomObjectComponents.h"
#include "game/room/StatefulObjectComponents.h"
#include "tests/game/room/obj_stateful_support_test.h"

namespace zelloran::testing {
namespace {

// Each test builds a room with EnterRoom, puts an item in use with Hold, sends a touch through
// Touch and compares what changed: sprite, children, held items, phase, sounds and find events.
// Touch resets the shown text and the sounds first, so those checks cover the latest touch alone,
// while finds.found grows until a test clears it. State carries over from touch to touch, so the
// order of the steps is part of what is tested. The rule steps count the phase down from Two
// through One to None. The last test touches nothing and checks how scene text fills the fields.
constexpr ConditionPhase None = ConditionPhase::None, One = ConditionPhase::One,
                         Two = ConditionPhase::Two;
using Sounds = std::vector<std::string>;
using Names = std::vector<std::string>;

// The named messages its object received, in order.
class MessageLog : public engine::Component {
 public:
  ENGINE_COMPONENT(MessageLog)
  Names received;
  MessageLog() {
    // The callbacks outlive the loop, so each one copies the name pointer. The pointer stays valid
    // because it refers to a string literal.
    for (const char* name : {"ChangeSprite", "OpenDoor"})
      RegisterMessage(name, [this, name] { received.push_back(name); });
  }
};

// A covered item below `parent`, hidden until its cover opens.
Obj_Item* AddCoveredItem(engine::GameObject& parent, Obj_ExistHidedItem& cover) {
  // The name must match the Item_gem entry that WriteStatefulTables writes, because that entry is
  // the drop list which turns a find into item_gem.
  engine::GameObject* o = parent.AddChild("Item_gem");
  o->AddComponent<engine::BoxCollider2D>();
  auto* item = o->AddComponent<Obj_Item>();
  item->isHided(true);
  // The cover gets a plain pointer; the item itself belongs to the object below the parent.
  cover.hided_Obj_Items.push_back(item);
  return item;
}

// Five touches alternate between open and closed, and the gem is taken after the third. The open
// look is child 0, and the drawer's own sprite is always in the opposite state.
TEST_F(StatefulTest, DrawerShowsItsItemWithTheOpenLookUntilTheItemIsTaken) {
  Obj_ActiveChild* drawer = nullptr;
  Obj_Item* gem = nullptr;
  EnterRoom(1, [&](engine::GameObject& bg) {
    drawer = AddStateful<Obj_ActiveChild>(bg, "Drawer", None);
    drawer->b_repeatableFind = true;
    gem = AddCoveredItem(bg, *drawer);
  });
  engine::GameObject* open = Child(*drawer, 0);

  Touch(*drawer);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(Sprite(*drawer)->enabled());
  EXPECT_TRUE(gem->gameObject()->activeSelf());
  EXPECT_FALSE(gem->isHided());

  // Closing hides the gem again although nobody took it, so it must come back with the next
  // opening.
  Touch(*drawer);
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(Sprite(*drawer)->enabled());
  EXPECT_FALSE(gem->gameObject()->activeSelf());

  Touch(*drawer);
  ASSERT_TRUE(gem->gameObject()->activeSelf());
  Frames(1);  // the shown item reads its drop list on its first frame
  // This goes straight to the item and not through Touch. It adds no entry to finds.found, which
  // is why the final list holds just the drawer's five touches.
  gem->gameObject()->SendMessage("Find");
  EXPECT_EQ(Held(), "item_gem");

  Touch(*drawer);
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(Sprite(*drawer)->enabled());
  EXPECT_FALSE(gem->gameObject()->activeSelf());
  // The fifth touch opens the drawer again. The gem is still in the cover's list, so this checks
  // that opening skips an item already taken.
  Touch(*drawer);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(gem->gameObject()->activeSelf()) << "a taken item stays gone";
  // Closing touches count as finds too: three openings and two closings give five entries.
  EXPECT_EQ(finds.found, (Names{"Drawer", "Drawer", "Drawer", "Drawer", "Drawer"}));
}

// Here the object's own sprite is the cover: the first touch turns it off and shows the gem, the
// second turns it on and hides the gem.
TEST_F(StatefulTest, LidFlipsItsCoveredItemsWithEachTouch) {
  Obj_EnableThisSprite* lid = nullptr;
  Obj_Item* gem = nullptr;
  EnterRoom(1, [&](engine::GameObject& bg) {
    lid = AddStateful<Obj_EnableThisSprite>(bg, "Chest", None);
    lid->b_repeatableFind = true;
    gem = AddCoveredItem(bg, *lid);
  });
  Touch(*lid);
  EXPECT_TRUE(gem->gameObject()->activeSelf());
  EXPECT_FALSE(Sprite(*lid)->enabled());
  Touch(*lid);
  EXPECT_FALSE(gem->gameObject()->activeSelf());
  EXPECT_TRUE(Sprite(*lid)->enabled());
}

// Both objects keep the default b_repeatableFind, unlike the drawer and the lid above, which set
// it to true.
TEST_F(StatefulTest, OneTimeObjectsFallSilentAfterTheirFirstSuccess) {
  Obj_ActiveChild* box = nullptr;
  Obj_EnableThisSprite* safe = nullptr;
  EnterRoom(1, [&](engine::GameObject& bg) {
    box = AddStateful<Obj_ActiveChild>(bg, "Box", None);
    safe = AddStateful<Obj_EnableThisSprite>(bg, "Safe", None);
  });
  // The first success switches the collider off and every later touch is silent.
  auto expectFallsSilent = [this](Obj_ExistHidedItem& obj) {
    Touch(obj);
    EXPECT_FALSE(obj.IsExist());
    EXPECT_FALSE(obj.GetComponent<engine::BoxCollider2D>()->enabled());
    // The sprite state is stored after the first touch instead of being written out, so the check
    // is only that the second touch changes nothing.
    const bool spriteAfterFirst = Sprite(obj)->enabled();
    Touch(obj);
    // Touch records this marker when the message bar stayed inactive.
    EXPECT_EQ(shown, "<nothing>");
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(Sprite(obj)->enabled(), spriteAfterFirst);
    EXPECT_EQ(finds.found, Names{obj.gameObject()->name()});
  };
  expectFallsSilent(*box);
  // Each run expects exactly one name, so the box's find has to go before the safe is touched.
  finds.found.clear();
  expectFallsSilent(*safe);
}

// Nothing is held, so the condition of phase One cannot be met. The object still answers with its
// own text and first clip, and it stays in existence for another try.
TEST_F(StatefulTest, FailedTouchStillSpeaksAndPlays) {
  Obj_EnableThisSprite* closet = nullptr;
  EnterRoom(2, [&](engine::GameObject& bg) {
    closet = AddStateful<Obj_EnableThisSprite>(bg, "Closet", One, MessageType::Special);
  });
  Touch(*closet);
  EXPECT_EQ(shown, OwnText("Closet"));
  EXPECT_EQ(sounds, Sounds{"clip_one"});
  EXPECT_TRUE(closet->IsExist());
}

// The pair holds the language set before the second blow and the sentence expected from it.
class StairsTextTest : public StatefulTest,
                       public ::testing::WithParamInterface<std::pair<Language, const char*>> {};

TEST_P(StairsTextTest, SecondHammerBlowShowsTheStairsInTheCurrentLanguage) {
  Obj_ActiveChild* floor = nullptr;
  EnterRoom(5, [&](engine::GameObject& bg) {
    floor = AddStateful<Obj_ActiveChild>(bg, "Break_01", Two, MessageType::Default);
  });
  // The sprite starts hidden so that the first blow can be seen to turn it on.
  Sprite(*floor)->enabled(false);
  Hold({"item_hammer"}, "item_hammer");

  Touch(*floor);
  EXPECT_EQ(sounds, Sounds{"clip_one"});
  EXPECT_TRUE(Sprite(*floor)->enabled());
  EXPECT_EQ(shown, OwnText("Break_01"));
  // The first blow is only a step. The find is reported once the second blow brings the phase to
  // None.
  EXPECT_TRUE(finds.found.empty());

  // The switch waits until after the first blow, because OwnText gives the English text.
  UserData::language(GetParam().first);
  Touch(*floor);
  // The fixture's table would give "German Break_01 text" for German. Expecting a different
  // sentence shows that the second blow does not use the object's own table text.
  EXPECT_EQ(shown, GetParam().second);
  EXPECT_EQ(sounds, Sounds{"clip_one"});
  EXPECT_EQ(finds.found, Names{"Break_01"});
  EXPECT_TRUE(Child(*floor, 0)->activeSelf());
  EXPECT_EQ(floor->m_conditionPhase, None);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StairsTextTest,
    ::testing::Values(std::pair{Language::English, "There are some stairs."},
                      std::pair{Language::Korea, "아래층으로 내려갈 수 있는 계단이다!"},
                      std::pair{Language::German, "Du kannst die Treppe hinuntergehen."},
                      std::pair{Language::Chinese_Traditional, "你可以下樓梯。"},
                      std::pair{Language::Spanish, "puedes bajar las escaleras."}));

// The tube counts down from Two to None, with a different item for each step: the tape first, then
// the pump. Both are held from the start, so only the item in use decides what a touch does.
TEST_F(StatefulTest, TubeTakesTheTapeBeforeThePumpGivesTheMedal) {
  Obj_ActiveChild* tube = nullptr;
  EnterRoom(9,
            [&](engine::GameObject& bg) { tube = AddStateful<Obj_ActiveChild>(bg, "Tube", Two); });
  Sprite(*tube)->enabled(false);
  Hold({"item_pump", "item_tubeTape"}, "item_pump");

  Touch(*tube);
  EXPECT_EQ(tube->m_conditionPhase, Two) << "the pump does nothing before the tape";
  EXPECT_EQ(Held(), "item_pump,item_tubeTape");

  // An empty list adds nothing and keeps what is held; only the item in use changes.
  Hold({}, "item_tubeTape");
  Touch(*tube);
  EXPECT_EQ(tube->m_conditionPhase, One);
  EXPECT_EQ(Held(), "item_pump");
  EXPECT_TRUE(Sprite(*tube)->enabled());
  EXPECT_TRUE(finds.found.empty());

  Hold({}, "item_pump");
  Touch(*tube);
  EXPECT_EQ(tube->m_conditionPhase, None);
  // The tape was used up by its step, but the pump stays in the inventory and the medal is added
  // behind it.
  EXPECT_EQ(Held(), "item_pump,item_medal_2");
  EXPECT_EQ(sounds, Sounds{"clip_one"});
  EXPECT_EQ(finds.found, Names{"Tube"});
  EXPECT_TRUE(Child(*tube, 0)->activeSelf());
}

// Touches by hand hide and show the sprite without changing phase Two. The cup goes in only while
// the sprite is shown, and the last step needs the sprite hidden at phase One.
TEST_F(StatefulTest, RefrigeratorOpensByHandAroundItsCupStep) {
  Obj_EnableThisSprite* fridge = nullptr;
  EnterRoom(6, [&](engine::GameObject& bg) {
    fridge = AddStateful<Obj_EnableThisSprite>(bg, "Refrigerator", Two);
    fridge->b_repeatableFind = true;
  });
  engine::GameObject* cup = Child(*fridge, 0);
  // The cup is held but the coin is in use, so the first two touches count as touches by hand.
  Hold({"item_coin", "item_5Cup_05"}, "item_coin");

  Touch(*fridge);  // shown, no cup: hides
  EXPECT_FALSE(Sprite(*fridge)->enabled());
  EXPECT_EQ(sounds, Sounds{"clip_two"});
  Touch(*fridge);  // hidden, phase Two: shows
  EXPECT_TRUE(Sprite(*fridge)->enabled());
  EXPECT_EQ(sounds, Sounds{"clip_one"});
  EXPECT_EQ(fridge->m_conditionPhase, Two);

  Hold({}, "item_5Cup_05");
  // The sprite was shown by the touch before. This one does not toggle it, because the cup step
  // takes the touch.
  Touch(*fridge);  // shown with the cup: the cup goes in
  EXPECT_EQ(Held(), "item_coin");
  EXPECT_TRUE(cup->activeSelf());
  EXPECT_TRUE(Sprite(*fridge)->enabled());
  EXPECT_EQ(fridge->m_conditionPhase, One);

  Touch(*fridge);  // shown: hides the sprite and the cup
  EXPECT_FALSE(Sprite(*fridge)->enabled());
  EXPECT_FALSE(cup->activeSelf());
  EXPECT_TRUE(finds.found.empty());

  Touch(*fridge);  // hidden at phase One: done
  EXPECT_EQ(fridge->m_conditionPhase, None);
  EXPECT_TRUE(Sprite(*fridge)->enabled()) << "the toggle shows the sprite again";
  // One touch plays two clips in this order: clip_three for finishing the rule, then clip_one for
  // showing the sprite, as in the second touch.
  EXPECT_EQ(sounds, (Sounds{"clip_three", "clip_one"}));
  EXPECT_EQ(finds.found, Names{"Refrigerator"});
}

// The lighter is tried first and must change nothing. The film then lights child 0 and brings the
// phase to One, and only after that does the lighter finish the rule.
TEST_F(StatefulTest, FireplaceNeedsTheFilmBeforeTheLighterChangesTheHopeText) {
  Obj_EnableThisSprite* fireplace = nullptr;
  MessageLog* hope = nullptr;
  EnterRoom(3, [&](engine::GameObject& bg) {
    fireplace = AddStateful<Obj_EnableThisSprite>(bg, "Fireplace", Two);
    // The rule reaches this object by its name below the background, so renaming it would leave
    // the log empty.
    hope = bg.AddChild("Hope_text")->AddComponent<MessageLog>();
  });
  Hold({"item_film", "item_lighter"}, "item_lighter");

  Touch(*fireplace);
  EXPECT_EQ(fireplace->m_conditionPhase, Two);
  EXPECT_TRUE(hope->received.empty());

  Hold({}, "item_film");
  Touch(*fireplace);
  EXPECT_EQ(fireplace->m_conditionPhase, One);
  EXPECT_TRUE(Child(*fireplace, 0)->activeSelf());
  EXPECT_EQ(Held(), "item_lighter");

  Hold({}, "item_lighter");
  Touch(*fireplace);
  EXPECT_EQ(hope->received, Names{"ChangeSprite"});
  EXPECT_EQ(Held(), "");
  // Child 0 was switched on by the film step and goes off again together with the fireplace's own
  // sprite.
  EXPECT_FALSE(Child(*fireplace, 0)->activeSelf());
  EXPECT_FALSE(Sprite(*fireplace)->enabled());
  EXPECT_EQ(finds.found, Names{"Fireplace"});
}

// There are two mice in two places: one under another root, visible at first, and one in the hole,
// hidden at first. A successful touch swaps them and uses up the disc.
TEST_F(StatefulTest, RecordMovesTheMouseIntoItsHole) {
  Obj_EnableThisSprite* lp = nullptr;
  engine::GameObject* roomMouse = nullptr;
  engine::GameObject* holeMouse = nullptr;
  EnterRoom(3, [&](engine::GameObject& bg) {
    lp = AddStateful<Obj_EnableThisSprite>(bg, "Lp", One);
    holeMouse = bg.AddChild("MouseHole")->AddChild("Mouse");
    holeMouse->SetActive(false);
    roomMouse = bg.scene()->AddRoot("Background2")->AddChild("Mouse");
  });
  Hold({"item_cd"}, "item_cd");
  Touch(*lp);
  EXPECT_FALSE(roomMouse->activeSelf());
  EXPECT_TRUE(holeMouse->activeSelf());
  EXPECT_EQ(Held(), "");
}

TEST_F(StatefulTest, IceOnTheScaleOpensTheDoorEachTime) {
  Obj_EnableThisSprite* scale = nullptr;
  MessageLog* door = nullptr;
  EnterRoom(6, [&](engine::GameObject& bg) {
    scale = AddStateful<Obj_EnableThisSprite>(bg, "Scale", One);
    scale->b_repeatableFind = true;
    engine::GameObject* d = bg.scene()->AddRoot("Background2")->AddChild("Door");
    door = d->AddComponent<MessageLog>();
    // Exit starts inactive so that the check after the touch can show that the rule switched it
    // on.
    d->AddChild("Exit")->SetActive(false);
  });
  Hold({"item_ice"}, "item_ice");
  Touch(*scale);
  EXPECT_EQ(door->received, Names{"OpenDoor"});
  EXPECT_TRUE(door->gameObject()->child(0)->activeSelf());
  EXPECT_EQ(Held(), "");
  EXPECT_EQ(scale->m_conditionPhase, One) << "the phase stays";
  EXPECT_EQ(finds.found, Names{"Scale"});
}

// The Door object is present but has no message receiver and no Exit child. The rule must cope
// with both gaps and still report the find.
TEST_F(StatefulTest, ScaleWithoutADoorStillAnswers) {
  Obj_EnableThisSprite* scale = nullptr;
  EnterRoom(6, [&](engine::GameObject& bg) {
    scale = AddStateful<Obj_EnableThisSprite>(bg, "Scale", One);
    bg.scene()->AddRoot("Background2")->AddChild("Door");
  });
  Hold({"item_ice"}, "item_ice");
  Touch(*scale);
  EXPECT_EQ(finds.found, Names{"Scale"});
}

// One row gives the start of a touch and everything expected after it; answer says whether the
// touch succeeds.
struct BookcaseCase {
  int room;
  const char* object;
  ConditionPhase phase;
  // Null means that no item is in use.
  const char* inUse;
  bool answer;
  // The names are joined by commas in holding order, the form that Held returns.
  const char* held;
  Sounds sounds;
};

// GoogleTest uses this to name a failing row. A null char pointer must not be streamed, so it is
// printed as a dash.
std::ostream& operator<<(std::ostream& os, const BookcaseCase& c) {
  return os << "room " << c.room << " " << c.object << " with " << (c.inUse ? c.inUse : "-");
}

class BookcaseCabinetTest : public StatefulTest,
                            public ::testing::WithParamInterface<BookcaseCase> {};

// The diary works at phase One in room 13 and at phase Two in room 4. The object name is
// case-sensitive: Bookcase_cabinet with the diary in use fails and keeps the diary.
TEST_P(BookcaseCabinetTest, TheDiaryOpensItAndBringsOutTheSecondChild) {
  const BookcaseCase& c = GetParam();
  Obj_Bookcase_Cabinet* bookcase = nullptr;
  EnterRoom(c.room, [&](engine::GameObject& bg) {
    bookcase = AddStateful<Obj_Bookcase_Cabinet>(bg, c.object, c.phase);
  });
  Hold({"item_coin", "item_diary"}, c.inUse);

  Touch(*bookcase);

  EXPECT_EQ(finds.found, c.answer ? Names{c.object} : Names{});
  EXPECT_EQ(Held(), c.held);
  // The row named Other succeeds without a sound, so clip_one depends on the object's name and not
  // on success alone.
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(Child(*bookcase, 0)->activeSelf(), c.answer);
  EXPECT_EQ(Sprite(*bookcase)->enabled(), !c.answer);
  // This uses the phase the row started with. A bookcase that starts at None opens without any
  // item, and its second child stays hidden.
  EXPECT_EQ(Child(*bookcase, 1)->activeSelf(), c.answer && c.phase != None);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, BookcaseCabinetTest,
    ::testing::Values(
        BookcaseCase{13, "Bookcase_Cabinet", One, "item_diary", true, "item_coin", {"clip_one"}},
        BookcaseCase{4, "Bookcase_Cabinet", Two, "item_diary", true, "item_coin", {"clip_one"}},
        BookcaseCase{13, "Bookcase_Cabinet", One, "item_coin", false, "item_coin,item_diary", {}},
        BookcaseCase{13, "Bookcase_cabinet", One, "item_diary", false, "item_coin,item_diary", {}},
        BookcaseCase{13, "Bookcase_Cabinet", None, nullptr,
            true, "item_coin,item_diary", {"clip_one"}},
        BookcaseCase{13, "Other", None, nullptr, true, "item_coin,item_diary", {}}));
// clang-format on

TEST_F(StatefulTest, SceneFilesReadTheCoveringFields) {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
  // Both registrations come before the load, because the loader finds component types by their tag
  // names.
  RegisterRoomObjectComponents(registry);
  RegisterStatefulObjectComponents(registry);
  std::unique_ptr<engine::Scene> scene = engine::LoadSceneText("Room_013", "stateful.xml", R"(
<Scene>
  <Object name="Gem"><Obj_Item b_isHided="true"/></Object>
  <Object name="Drawer">
    <Obj_ActiveChild m_conditionPhase="Two" b_repeatableFind="true" hided_Obj_Items="Gem"/>
    <Object name="Open"/>
  </Object>
  <Object name="Bookcase_Cabinet"><Obj_Bookcase_Cabinet m_conditionPhase="One"/></Object>
  <Object name="Chest"><Obj_EnableThisSprite hided_Obj_Items="Gem,Gem"/></Object>
</Scene>)");
  ASSERT_NE(scene, nullptr);
  auto* drawer = scene->Find("Drawer")->GetComponent<Obj_ActiveChild>();
  EXPECT_EQ(drawer->m_conditionPhase, Two);
  EXPECT_TRUE(drawer->b_repeatableFind);
  // The size check must stop the test on failure, since the next line reads element 0.
  ASSERT_EQ(drawer->hided_Obj_Items.size(), 1u);
  EXPECT_EQ(drawer->hided_Obj_Items[0], scene->Find("Gem")->GetComponent<Obj_Item>());
  auto* bookcase = scene->Find("Bookcase_Cabinet")->GetComponent<Obj_Bookcase_Cabinet>();
  EXPECT_EQ(bookcase->m_conditionPhase, One);
  // The scene text leaves this attribute out, so the value is the default.
  EXPECT_FALSE(bookcase->b_repeatableFind);
  auto* chest = scene->Find("Chest")->GetComponent<Obj_EnableThisSprite>();
  // A name given twice is kept twice; the list is not reduced to distinct items.
  EXPECT_EQ(chest->hided_Obj_Items.size(), 2u);
  // Phase names are case-sensitive, and an unknown one such as "two" makes the load fail instead
  // of falling back to a default.
  EXPECT_ANY_THROW(engine::LoadSceneText(
      "Room_013", "bad.xml",
      R"(<Scene><Object name="A"><Obj_ActiveChild m_conditionPhase="two"/></Object></Scene>)"));
}

}  // namespace
}  // namespace zelloran::testing
