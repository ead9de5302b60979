// Rule paths start at a room view, whether the view is a scene root or sits below the
// room's controller object as in the shipped room scenes.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "game/room/RoomPaths.h"

namespace zelloran::testing {
namespace {

TEST(RoomPathsTest, FindsAViewPathFromTheRootsOrOneLevelBelowThem) {
  engine::Scene scene("Room_002");
  engine::GameObject* controller = scene.AddRoot("GameController");
  engine::GameObject* nestedLight =
      controller->AddChild("Background")->AddChild("Door")->AddChild("Door_light");
  controller->AddChild("Background2")->AddChild("Mouse");

  EXPECT_EQ(FindRoomObject(scene, "Background/Door/Door_light"), nestedLight);
  EXPECT_NE(FindRoomObject(scene, "Background2/Mouse"), nullptr);
  EXPECT_EQ(FindRoomObject(scene, "GameController/Background/Door/Door_light"), nestedLight);
  EXPECT_EQ(FindRoomObject(scene, "Background/Door/Exit"), nullptr);
  EXPECT_EQ(FindRoomObject(scene, "Door/Door_light"), nullptr);

  // A view that is itself a root is found first.
  engine::GameObject* rootLight =
      scene.AddRoot("Background")->AddChild("Door")->AddChild("Door_light");
  EXPECT_EQ(FindRoomObject(scene, "Background/Door/Door_light"), rootLight);
}

}  // namespace
}  // namespace zelloran::testing
