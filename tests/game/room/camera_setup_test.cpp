// The room camera outside the control loop: the UI drag threshold from the screen's dpi,
// the probe without a camera, and the camera every room scene gets from its frame prefab.
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/room/CameraComponents.h"
#include "game/room/CameraController.h"
#include "tests/game/core/room_test_support.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

class CameraSetupTest : public RoomUITest {};

TEST_F(CameraSetupTest, TheDragThresholdIsHalfACentimetreInWholePixels) {
  CameraController* cam = nullptr;
  // The lambda writes to the local cam, which is read only after Enter has built the scene.
  Enter("Room_001", [&cam](engine::Scene& s) {
    engine::GameObject* eye = s.AddRoot("Main Camera");
    eye->AddComponent<engine::Camera>();
    cam = eye->AddComponent<CameraController>();
  });
  struct Case {
    float dpi;
    int pixels;
  };
  // An inch is 2.54 cm, so the threshold is dpi ÷ 2.54 × 0.5 with the fraction cut off, not
  // rounded: 96 dpi gives 18.9 and is expected as 18.
  for (const Case c : {Case{160, 31}, Case{96, 18}, Case{320, 62}, Case{480, 94}}) {
    backend.headlessPlatform().dotsPerInch = c.dpi;
    cam->SetDragThreshold();
    EXPECT_EQ(engine::EventSystem::current()->pixelDragThreshold(), c.pixels) << c.dpi;
  }
}

// A plain Camera is not enough for the probe. Its answer "none" differs from "0 None", which means
// point 0 at the overview.
TEST_F(CameraSetupTest, TheProbeSaysNoneWithoutACameraController) {
  Enter("Room_001",
        [](engine::Scene& s) { s.AddRoot("Main Camera")->AddComponent<engine::Camera>(); });
  EXPECT_EQ(CameraProbe(), "none");
}

class CameraRoomTest : public RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    // The room's camera comes from a prefab, so the component types are registered before a test
    // enters a room.
    RegisterCameraComponents(engine::ComponentRegistry::instance());
    driver.RegisterProbe("camera", CameraProbe);
  }
};

// Waits for Play before tapping, since touches before it do not steer the camera.
TEST_F(CameraRoomTest, EveryRoomsCameraZoomsOnATapOnceTheRoomIsPlayed) {
  EnterRoom(3);
  engine::GameObject* eye = Frame("Main Camera");
  ASSERT_NE(eye, nullptr);
  auto* cam = eye->GetComponent<CameraController>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->m_cam, eye->GetComponent<engine::Camera>());
  ASSERT_TRUE(RunUntilState(GameState::Play));
  // The order matters as much as the values: items are cast for first, objects second.
  EXPECT_EQ(cam->clickLayerMasks, (std::array<int, 2>{1 << 8, 1 << 9}));
  EXPECT_EQ(Probe("camera"), "0 None");
  ASSERT_TRUE(driver.TapAt({960, 540}));
  EXPECT_EQ(Probe("camera"), "0 Zoom");
  EXPECT_FLOAT_EQ(cam->m_cam->orthographicSize, 3.375f);
  // False closes the fingers, which takes the zoomed camera back to the overview.
  ASSERT_TRUE(driver.Pinch(false));
  EXPECT_EQ(Probe("camera"), "0 None");
  EXPECT_FLOAT_EQ(cam->m_cam->orthographicSize, 5.4f);
}

}  // namespace
}  // namespace zelloran::testing
