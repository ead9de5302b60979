// The balance: either bottle first tips it to that bottle's side, the other one levels it.
#include <gtest/gtest.h>

#include "game/room/Obj_Scale.h"
#include "tests/game/room/obj_device_support_test.h"

namespace zelloran::testing {
namespace {

using Sounds = std::vector<std::string>;

class ScaleTest : public DeviceTest {
 protected:
  // The tests recognise the picture by its name, so the three sprites need different ones.
  ScaleTest() {
    level.name = "level";
    left.name = "left_down";
    right.name = "right_down";
  }

  // Starts at phase Two, one step for each bottle. The objects that the balance can switch start
  // off, so one found on later was put on by a touch.
  Obj_Scale* AddScale(engine::GameObject& bg, const std::string& name) {
    Obj_Scale* scale = AddObject<Obj_Scale>(bg, name, ConditionPhase::Two, MessageType::None);
    // The first child, which the tests read as Child(*scale, 0). It may come on only when the
    // balance is level.
    scale->gameObject()->AddChild("Done")->SetActive(false);
    // The order matters: level, then left down, then right down. The balance keeps the addresses
    // of fixture members, so these sprites must live as long as it is in use.
    scale->scale_sprites = {&level, &left, &right};
    // Each side gets two objects, so a balance that switched only the first one of a list would
    // fail.
    for (auto* objs :
         {&scale->scale_left_down_bottle7_objs, &scale->scale_right_down_bottle10_objs})
      for (int i = 0; i < 2; ++i) {
        objs->push_back(bg.AddChild("Bottle"));
        objs->back()->SetActive(false);
      }
    scale->scale_none_bottles_obj = bg.AddChild("Level");
    scale->scale_none_bottles_obj->SetActive(false);
    return scale;
  }

  // An empty list passes for either value, so the lists have to be filled for this to prove
  // something.
  static bool AllOn(const std::vector<engine::GameObject*>& objs, bool on) {
    for (engine::GameObject* o : objs)
      if (o->activeSelf() != on) return false;
    return true;
  }

  engine::Sprite level, left, right;
};

struct BottleOrder {
  const char* first;
  const char* second;
  const char* tippedSprite;
  // True when the left list is expected on after the first bottle. The right list must then be the
  // opposite.
  bool leftDown;
};

class ScaleOrderTest : public ScaleTest, public ::testing::WithParamInterface<BottleOrder> {};

TEST_P(ScaleOrderTest, TipsToTheFirstBottleAndLevelsWithTheOther) {
  const BottleOrder& c = GetParam();
  Obj_Scale* scale = nullptr;
  EnterRoom(4, [&](engine::GameObject& bg) { scale = AddScale(bg, "Scale"); });
  Hold({"item_coin", "item_7Cup_06", "item_10Cup_06"}, c.first);

  Touch(*scale);
  EXPECT_EQ(scale->m_conditionPhase, ConditionPhase::One);
  // Stops here on a null sprite, as the next line reads its name.
  ASSERT_NE(Sprite(*scale)->sprite, nullptr);
  EXPECT_EQ(Sprite(*scale)->sprite->name, c.tippedSprite);
  EXPECT_TRUE(AllOn(scale->scale_left_down_bottle7_objs, c.leftDown));
  EXPECT_TRUE(AllOn(scale->scale_right_down_bottle10_objs, !c.leftDown));
  EXPECT_EQ(sounds, Sounds{"clip_one"});
  EXPECT_TRUE(scale->b_exist);
  // One bottle is not enough to finish, so the Done child stays off.
  EXPECT_FALSE(Child(*scale, 0)->activeSelf());

  // The empty list leaves the inventory alone and only the item in use changes. That is why the
  // coin is still held after the second bottle.
  Hold({}, c.second);
  Touch(*scale);
  // Both bottles are used up by now, whichever came first.
  EXPECT_EQ(Held(), "item_coin");
  EXPECT_EQ(scale->m_conditionPhase, ConditionPhase::None);
  EXPECT_EQ(Sprite(*scale)->sprite->name, "level");
  EXPECT_TRUE(AllOn(scale->scale_left_down_bottle7_objs, false));
  EXPECT_TRUE(AllOn(scale->scale_right_down_bottle10_objs, false));
  EXPECT_TRUE(scale->scale_none_bottles_obj->activeSelf());
  EXPECT_TRUE(Child(*scale, 0)->activeSelf());
  EXPECT_FALSE(scale->GetComponent<engine::Collider2D>()->enabled());
  EXPECT_FALSE(scale->b_exist);
  EXPECT_EQ(sounds, Sounds{"clip_two"});
  // Unlike a solved puzzle host, the levelled balance reports no find.
  EXPECT_TRUE(finds.found.empty());

  Touch(*scale);
  EXPECT_TRUE(sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ScaleOrderTest,
    ::testing::Values(BottleOrder{"item_7Cup_06", "item_10Cup_06", "left_down", true},
                      BottleOrder{"item_10Cup_06", "item_7Cup_06", "right_down", false}));

// The component, room and phase are the same as above and only the name differs. The bottle must
// stay in the inventory and the phase at Two.
TEST_F(ScaleTest, OnlyTheObjectNamedScaleTakesBottles) {
  Obj_Scale* scale = nullptr;
  EnterRoom(4, [&](engine::GameObject& bg) { scale = AddScale(bg, "Plate"); });
  Hold({"item_7Cup_06"}, "item_7Cup_06");
  Touch(*scale);
  EXPECT_EQ(Held(), "item_7Cup_06");
  EXPECT_EQ(scale->m_conditionPhase, ConditionPhase::Two);
  EXPECT_TRUE(sounds.empty());
}

}  // namespace
}  // namespace zelloran::testing
